// The menu "Modifica": the schema and the game copied as one line, a schema pasted as if typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixture.h"
#include "toolkit/scripted_platform.h"
#include "ui/appunti.h"
#include "ui/avvio_chiusura.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// 81 cells in row order, '.' for an empty one.
constexpr std::string_view kFacile =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
// A second schema whose cell 8 holds 5, where kFacile has nothing. It is used to tell which schema
// the grid ended with.
constexpr std::string_view kAltro =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// The reference entry: every one of the 81 cells is keyed in turn, with a space for each empty
// cell, just as a player types it.
void Digita(Gioco& g, std::string_view schema) {
  g.f.DatIniz.onClick();
  for (char ch : schema) g.f.onKeyDown(ch == '.' ? tasti::Spazio : ch, 0);
}

// What the window shows of the grid and its counters.
struct Vista {
  std::vector<std::string> caselle;
  std::string fatti;
  int cursore;
  bool operator==(const Vista&) const = default;
};
// Each cell becomes caption, fore colour, back colour and origin in one string, so a comparison
// catches a difference in any of them.
Vista Guarda(const Gioco& g) {
  Vista v{{}, g.f.Fatti.caption(), g.partita.Cursore};
  for (int c = 0; c < kCelle; ++c) {
    const Label& l = g.f.caN[c];
    v.caselle.push_back(l.caption() + "|" + std::to_string(l.foreColor()) + "|" +
                        std::to_string(l.backColor()) + "|" +
                        std::to_string(static_cast<int>(g.griglia.Orig[c])));
  }
  return v;
}

TEST(Appunti, CopiaSchemaTakesTheGivensAndCopiaGiocoEveryValue) {
  test::Partita p;
  Gioco& g = *p;
  Digita(g, kFacile);
  g.f.Gioca.onClick();
  ASSERT_TRUE(g.partita.InGioco);
  g.f.caN[0].onClick();
  // The first digit of cell 0's solution, keyed on the selected cell: a right move, shown in blue.
  g.f.onKeyDown(g.verifica.Soluzione[0][0], 0);
  ASSERT_EQ(g.griglia.Orig[0], Origine::Blu);
  g.f.mCopia.onClick();
  EXPECT_EQ(p.platform.clipboardText(), kFacile);
  g.f.mCopiaGioco.onClick();
  std::string gioco(kFacile);
  // The game's line differs from the schema's only at cell 0, which holds the played digit.
  gioco[0] = g.verifica.Soluzione[0][0];
  EXPECT_EQ(p.platform.clipboardText(), gioco);
}

TEST(Appunti, APastedSchemaIsTheOneTypedKeyByKey) {
  test::Partita battuto;
  Digita(*battuto, kFacile);
  // Pasted during the entry of other givens, and after the reset: the same window as typing.
  for (bool inImmissione : {true, false}) {
    test::Partita p;
    Gioco& g = *p;
    if (inImmissione) Digita(g, kAltro.substr(0, 20));
    // A line starting with '#' and a trailing line end surround the schema, and the paste still
    // finds its 81 cells.
    p.platform.setClipboardText("# dal giornale\n" + std::string(kFacile) + "\n");
    g.f.mIncolla.onClick();
    EXPECT_TRUE(p.platform.messages().empty());
    EXPECT_EQ(Guarda(g), Guarda(*battuto)) << inImmissione;
    std::vector<std::string> lavagna = battuto->f.ListCons.items();
    // The blackboard matches the typed one, with "SCHEMA INCOLLATO" added on top.
    lavagna.insert(lavagna.begin(), "SCHEMA INCOLLATO");
    EXPECT_EQ(g.f.ListCons.items(), lavagna);
    EXPECT_TRUE(g.f.Gioca.enabled());
    g.f.Gioca.onClick();
    EXPECT_TRUE(g.partita.InGioco);
  }
}

TEST(Appunti, AClipboardThatIsNoSchemaChangesNothing) {
  // An empty text and one 80 cells long: each is refused with its own reason, and the game in play
  // is left as it was.
  for (const std::string& testo : {std::string(), std::string(kFacile.substr(0, 80))}) {
    test::Partita p;
    Gioco& g = *p;
    Digita(g, kFacile);
    g.f.Gioca.onClick();
    const Vista prima = Guarda(g);
    p.platform.setClipboardText(testo);
    g.f.mIncolla.onClick();
    EXPECT_EQ(Guarda(g), prima);
    EXPECT_TRUE(g.partita.InGioco);
    EXPECT_TRUE(p.platform.messages().empty());
    const std::string motivo =
        testo.empty() ? "  non c'è alcuna casella." : "  una riga di 80 caselle: ne servono 81.";
    EXPECT_EQ(
        g.f.ListCons.items(),
        (std::vector<std::string>{"SCHEMA NON INCOLLATO", "- il testo non è uno schema:", motivo}));
  }
}

TEST(Appunti, PastingOverAGameWithUnsavedMovesAsksFirst) {
  // The random seed keeps the folder apart from other runs of the tests.
  const fs::path cartella =
      fs::temp_directory_path() /
      ("orvento-appunti-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(cartella);
  struct Caso {
    MsgResult risposta;
    bool incollato;
  };
  // Cancel keeps the game. No pastes without saving. Yes saves first and then pastes.
  for (const Caso& k :
       {Caso{MsgResult::Cancel, false}, Caso{MsgResult::No, true}, Caso{MsgResult::Yes, true}}) {
    test::Partita p;
    Gioco& g = *p;
    Digita(g, kFacile);
    g.f.Gioca.onClick();
    g.f.caN[0].onClick();
    g.f.onKeyDown(g.verifica.Soluzione[0][0], 0);
    ASSERT_TRUE(MosseNonSalvate(g));
    p.platform.takeMessages();
    p.platform.queueAnswer(k.risposta);
    if (k.risposta == MsgResult::Yes) {
      // The second answer replies No to the save's question about the candidates, and the queued
      // file is where the save writes.
      p.platform.queueAnswer(MsgResult::No);
      p.platform.queueFile((cartella / "prima.sud").string());
    }
    p.platform.setClipboardText(std::string(kAltro));
    g.f.mIncolla.onClick();
    const std::vector<ShownMessage> m = p.platform.takeMessages();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m[0].title, "Orvento");
    EXPECT_EQ(m[0].text, "Salvare il gioco prima di incollare?");
    EXPECT_EQ(m[0].buttons, MsgButtons::YesNoCancel);
    // Cell Ai holds 5 in the pasted schema, and nothing in the game played.
    EXPECT_EQ(g.griglia.Cifra[8], k.incollato ? '5' : 0);
    EXPECT_EQ(g.griglia.Orig[0], k.incollato ? Origine::Nera : Origine::Blu);
    EXPECT_EQ(g.partita.InGioco, !k.incollato);
    // Only the Yes answer writes the game to disk.
    EXPECT_EQ(fs::exists(cartella / "prima.sud"), k.risposta == MsgResult::Yes);
  }
  fs::remove_all(cartella);
}

}  // namespace
}  // namespace orv
