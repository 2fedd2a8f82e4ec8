// The windows around the main one: the shape of the picture windows, their timers, closing with
// its question about an unsaved game, the about box, the help and the complete guide.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "files/apri_salva.h"
#include "fixture.h"
#include "toolkit/sagoma.h"
#include "ui/avvio_chiusura.h"
#include "verification/verifica.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Rows of a picture: 'W' pure white, 'E' the near-white #FEFFFF, any other character a dark
// pixel.
Immagine Figura(std::initializer_list<std::string_view> righe) {
  Immagine f;
  f.altezza = static_cast<int>(righe.size());
  for (std::string_view r : righe) {
    f.larghezza = static_cast<int>(r.size());
    for (char ch : r) f.pixel.push_back(ch == 'W' ? 0xFFFFFF : ch == 'E' ? 0xFEFFFF : 0x203040);
  }
  return f;
}

TEST(SagomaFinestra, EveryRunOfPureWhiteIsCutRowByRow) {
  struct Caso {
    const char* nome;
    Immagine figura;
    std::vector<Taglio> tagli;
  };
  const Caso casi[] = {
      {"tutta bianca", Figura({"WWW", "WWW"}), {{0, 0, 3}, {1, 0, 3}}},
      {"nessun bianco", Figura({"x.x", "EEE"}), {}},
      // The near-white pixel splits the run and stays.
      {"quasi bianco", Figura({"WEW"}), {{0, 0, 1}, {0, 2, 3}}},
      // A run that reaches the end of its row, and one that starts it.
      {"a fine riga", Figura({"xWW", "Wxx"}), {{0, 1, 3}, {1, 0, 1}}},
      {"piu' corse",
       Figura({"WxWWxW", "xxxxxx", "xWWWWx"}),
       {{0, 0, 1}, {0, 2, 4}, {0, 5, 6}, {2, 1, 5}}},
  };
  for (const Caso& k : casi) {
    const Sagoma s = SagomaFinestra(k.figura);
    EXPECT_EQ(s.tagli, k.tagli) << k.nome;
    EXPECT_EQ(s.larghezza, k.figura.larghezza) << k.nome;
    long bianchi = 0;
    for (int y = 0; y < k.figura.altezza; ++y)
      for (int x = 0; x < k.figura.larghezza; ++x) {
        const bool bianco = k.figura.at(x, y) == 0xFFFFFF;
        bianchi += bianco;
        EXPECT_EQ(s.contiene(x, y), !bianco) << k.nome << " " << x << "," << y;
      }
    EXPECT_EQ(s.visibili(), static_cast<long>(k.figura.pixel.size()) - bianchi) << k.nome;
  }
  EXPECT_TRUE(SagomaFinestra(Figura({"WWW", "WWW"})).vuota());
}

// A picture all white, of the window's size.
Immagine TuttaBianca(const FinestraFigura& w) {
  Immagine f;
  f.larghezza = w.width / 15;
  f.altezza = w.height / 15;
  f.pixel.assign(static_cast<std::size_t>(f.larghezza) * f.altezza, 0xFFFFFF);
  return f;
}

TEST(Avvio, TheOpeningPictureGivesWayToTheMainWindowOnItsTimerEvenWhenAllWhite) {
  for (bool bianca : {false, true}) {
    test::Partita p;
    Gioco& g = *p;
    if (bianca) p.platform.setPicture("apertura", TuttaBianca(g.finestre.form0));
    Form0_Load(g);
    FinestraFigura& w = g.finestre.form0;
    EXPECT_TRUE(w.visibile);
    EXPECT_FALSE(g.finestre.Form1Visibile);
    EXPECT_TRUE(w.Timer10.enabled());
    EXPECT_EQ(w.Timer10.interval(), 5000);
    EXPECT_EQ(w.sagoma.vuota(), bianca);
    EXPECT_EQ(w.sagoma.larghezza, 273);
    EXPECT_EQ(w.sagoma.altezza, 313);
    // Dragging it does not hold it back.
    w.Picture1.onMouseDown(MouseButton::Left, 0, 10, 10);
    EXPECT_TRUE(w.trascinata);
    w.Timer10.onTimer();
    EXPECT_TRUE(g.finestre.Form1Visibile);
    EXPECT_FALSE(w.visibile);
    EXPECT_FALSE(w.trascinata);
    EXPECT_FALSE(w.Timer10.enabled());
  }
}

// Puts a schema in play and makes one right move.
void InGiocoConUnaMossa(Gioco& g) {
  ASSERT_TRUE(ScriviSchema(
      g, "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3.."));
  g.f.Gioca.onClick();
  ASSERT_TRUE(g.partita.InGioco);
  const int c = 0;
  g.f.caN[c].onMouseMove(MouseButton{}, 0, 0, 0);
  const char d = g.verifica.Soluzione[c][0];
  g.f.onKeyDown(d, 0);
  if (g.f.onKeyPress) g.f.onKeyPress(d);
  ASSERT_EQ(g.griglia.Orig[c], Origine::Blu);
}

TEST(Chiusura, ChiudiAndTheCloseBoxBothShowTheClosingPictureThatEndsTheProgram) {
  for (bool menu : {true, false}) {
    for (bool bianca : {false, true}) {
      test::Partita p;
      Gioco& g = *p;
      if (bianca) p.platform.setPicture("chiusura", TuttaBianca(g.finestre.form9));
      g.f.TempCons.setEnabled(true);
      if (menu)
        g.f.mChiudi.onClick();
      else
        EXPECT_TRUE(Form_Unload(g));
      FinestraFigura& w = g.finestre.form9;
      EXPECT_FALSE(g.finestre.Form1Visibile);
      EXPECT_TRUE(w.visibile);
      EXPECT_EQ(w.Timer10.interval(), 2000);
      EXPECT_TRUE(w.Timer10.enabled());
      EXPECT_EQ(w.sagoma.vuota(), bianca);
      EXPECT_EQ(w.sagoma.larghezza, 190);
      EXPECT_FALSE(g.finestre.Terminato);
      // Nothing asked: there was no game.
      EXPECT_TRUE(p.platform.messages().empty());
      w.Timer10.onTimer();
      EXPECT_TRUE(g.finestre.Terminato);
      EXPECT_FALSE(w.visibile);
      EXPECT_FALSE(w.Timer10.enabled());
      EXPECT_FALSE(g.f.TempCons.enabled());
      // An ended program closes nothing again.
      EXPECT_FALSE(Form_Unload(g));
    }
  }
}

class ChiusuraConGioco : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("orvento-chiusura-" + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ChiusuraConGioco, UnsavedMovesAskFirstAndTheAnswerDecides) {
  struct Caso {
    const char* nome;
    MsgResult risposta;
    // The save dialog's answer after Si: a file in the folder, a path that cannot be written,
    // or nothing (cancelled).
    const char* file;
    bool chiusa;
  };
  const Caso casi[] = {
      {"Annulla", MsgResult::Cancel, nullptr, false},
      {"No", MsgResult::No, nullptr, true},
      {"Si, salvato", MsgResult::Yes, "gioco.sud", true},
      {"Si, dialogo annullato", MsgResult::Yes, nullptr, false},
      {"Si, file non scrivibile", MsgResult::Yes, "manca/gioco.sud", false},
  };
  for (const Caso& k : casi) {
    test::Partita p;
    Gioco& g = *p;
    InGiocoConUnaMossa(g);
    ASSERT_TRUE(MosseNonSalvate(g));
    p.platform.takeMessages();
    p.platform.queueAnswer(k.risposta);
    // The save asks about the candidates first.
    if (k.risposta == MsgResult::Yes) p.platform.queueAnswer(MsgResult::No);
    if (k.file) p.platform.queueFile((dir_ / k.file).string());
    EXPECT_EQ(Form_Unload(g), k.chiusa) << k.nome;
    const std::vector<ShownMessage> m = p.platform.takeMessages();
    ASSERT_FALSE(m.empty()) << k.nome;
    EXPECT_EQ(m[0].title, "Orvento");
    EXPECT_EQ(m[0].text, "Salvare il gioco prima di chiudere?");
    EXPECT_EQ(m[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(g.finestre.Form1Visibile, !k.chiusa) << k.nome;
    EXPECT_EQ(g.finestre.form9.visibile, k.chiusa) << k.nome;
    const bool scritto = k.file && fs::exists(dir_ / k.file);
    EXPECT_EQ(scritto, k.chiusa && k.risposta == MsgResult::Yes) << k.nome;
    // A game kept open still holds its move.
    EXPECT_EQ(g.griglia.Orig[0], Origine::Blu) << k.nome;
  }
}

// "Azzera Tutto" and F11 throw the game away as closing does, and ask the same question first.
TEST_F(ChiusuraConGioco, TheResetAndF11AskAboutUnsavedMovesAsClosingDoes) {
  struct Caso {
    const char* nome;
    bool f11;
    MsgResult risposta;
    const char* file;
    bool avanti;
  };
  const Caso casi[] = {
      {"Azzera, Annulla", false, MsgResult::Cancel, nullptr, false},
      {"Azzera, No", false, MsgResult::No, nullptr, true},
      {"Azzera, Si, salvato", false, MsgResult::Yes, "gioco.sud", true},
      {"Azzera, Si, dialogo annullato", false, MsgResult::Yes, nullptr, false},
      {"Azzera, Si, file non scrivibile", false, MsgResult::Yes, "manca/gioco.sud", false},
      {"F11, Annulla", true, MsgResult::Cancel, nullptr, false},
      {"F11, No", true, MsgResult::No, nullptr, true},
  };
  for (const Caso& k : casi) {
    test::Partita p;
    Gioco& g = *p;
    ASSERT_TRUE(p.platform.setCurrentFolder(dir_.string()));
    InGiocoConUnaMossa(g);
    const int schemi = g.creazione.NumSchemi;
    p.platform.takeMessages();
    p.platform.queueAnswer(k.risposta);
    if (k.risposta == MsgResult::Yes) p.platform.queueAnswer(MsgResult::No);
    if (k.file) p.platform.queueFile((dir_ / k.file).string());
    if (k.f11)
      g.f.onKeyDown(tasti::F11, 0);
    else
      g.f.Azzera.onClick();
    const std::vector<ShownMessage> m = p.platform.takeMessages();
    ASSERT_FALSE(m.empty()) << k.nome;
    EXPECT_EQ(m[0].title, "Orvento");
    EXPECT_EQ(m[0].text, k.f11 ? "Salvare il gioco prima di creare i dieci schemi?"
                               : "Salvare il gioco prima di azzerare?");
    EXPECT_EQ(m[0].buttons, MsgButtons::YesNoCancel);
    const bool tenuto = g.griglia.Orig[0] == Origine::Blu;
    EXPECT_EQ(tenuto, !k.avanti) << k.nome;
    // F11 goes on to create its schemas; the reset leaves no game.
    if (k.f11) {
      EXPECT_EQ(g.creazione.NumSchemi > schemi, k.avanti) << k.nome;
    } else {
      EXPECT_EQ(g.partita.InGioco, !k.avanti) << k.nome;
    }
  }
  // Without moves, or saved ones, the reset asks nothing.
  test::Partita p;
  Gioco& g = *p;
  InGiocoConUnaMossa(g);
  p.platform.queueAnswer(MsgResult::No);
  p.platform.queueFile((dir_ / "salvato.sud").string());
  g.f.Salva.onClick();
  p.platform.takeMessages();
  g.f.mAzzer.onClick();
  EXPECT_TRUE(p.platform.takeMessages().empty());
  EXPECT_FALSE(g.partita.InGioco);
}

TEST_F(ChiusuraConGioco, OnlyMovesMadeSinceTheLastSaveOrOpenAreAskedAbout) {
  test::Partita p;
  Gioco& g = *p;
  // A game in play without moves, and one typed but not played, lose nothing.
  ASSERT_TRUE(ScriviSchema(
      g, "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3.."));
  EXPECT_FALSE(MosseNonSalvate(g));
  g.f.Gioca.onClick();
  EXPECT_FALSE(MosseNonSalvate(g));

  InGiocoConUnaMossa(g);
  const std::string f = (dir_ / "partita.sud").string();
  p.platform.queueAnswer(MsgResult::No);
  p.platform.queueFile(f);
  g.f.Salva.onClick();
  ASSERT_TRUE(fs::exists(f));
  EXPECT_FALSE(MosseNonSalvate(g));

  // Opened again, its moves are the file's.
  g.f.Azzera.onClick();
  p.platform.queueFile(f);
  g.f.Apri.onClick();
  ASSERT_TRUE(g.partita.InGioco);
  ASSERT_EQ(g.griglia.Orig[0], Origine::Blu);
  EXPECT_FALSE(MosseNonSalvate(g));
  p.platform.takeMessages();
  EXPECT_TRUE(Form_Unload(g));
  EXPECT_TRUE(p.platform.takeMessages().empty());
}

TEST_F(ChiusuraConGioco, AMoveTakenBackSinceTheSaveIsUnsavedToo) {
  test::Partita p;
  Gioco& g = *p;
  InGiocoConUnaMossa(g);
  p.platform.queueAnswer(MsgResult::No);
  p.platform.queueFile((dir_ / "partita.sud").string());
  g.f.mSalva.onClick();
  ASSERT_FALSE(MosseNonSalvate(g));
  g.f.caN[0].onMouseMove(MouseButton{}, 0, 0, 0);
  g.f.onKeyDown(tasti::Canc, 0);
  ASSERT_FALSE(g.HaValore(0));
  EXPECT_TRUE(MosseNonSalvate(g));
}

// Candidates struck out by hand are work a save keeps: the reset asks before it throws them
// away, and not once they are saved.
TEST_F(ChiusuraConGioco, CandidatesCorrectedByHandAreUnsavedWorkToo) {
  test::Partita p;
  Gioco& g = *p;
  ASSERT_TRUE(ScriviSchema(
      g, "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3.."));
  g.f.Gioca.onClick();
  ASSERT_TRUE(g.partita.InGioco);
  g.f.Sugge1.setValue(true);
  // Ab: candidates 4578, its solution kept, one other digit struck out.
  const int c = 1;
  const std::string prima(Trim(g.griglia.Can[c]));
  const char soluzione = g.verifica.Soluzione[c][0];
  const std::size_t k = prima.find_first_not_of(soluzione);
  ASSERT_NE(k, std::string::npos);
  g.f.caN[c].onMouseDown(MouseButton::Right, 0, 0, 0);
  g.f.cM[static_cast<int>(k)].setChecked(false);
  g.f.onKeyDown(tasti::Esc, 0);
  ASSERT_NE(std::string(Trim(g.griglia.Can[c])), prima);
  EXPECT_TRUE(MosseNonSalvate(g));

  p.platform.takeMessages();
  p.platform.queueAnswer(MsgResult::Cancel);
  g.f.Azzera.onClick();
  const std::vector<ShownMessage> m = p.platform.takeMessages();
  ASSERT_FALSE(m.empty());
  EXPECT_EQ(m[0].text, "Salvare il gioco prima di azzerare?");
  ASSERT_TRUE(g.partita.InGioco);

  // Saved with its candidates, the correction asks nothing more.
  p.platform.queueAnswer(MsgResult::Yes);
  p.platform.queueFile((dir_ / "corretto.sud").string());
  g.f.Salva.onClick();
  EXPECT_FALSE(MosseNonSalvate(g));
  p.platform.takeMessages();
  g.f.Azzera.onClick();
  EXPECT_TRUE(p.platform.takeMessages().empty());
  EXPECT_FALSE(g.partita.InGioco);
}

TEST(Aiuto, InformazioniF1AndTheCompleteGuide) {
  test::Partita p;
  Gioco& g = *p;
  g.f.mInfo.onClick();
  EXPECT_TRUE(g.finestre.form4.visibile);
  // Not modal: the main window goes on.
  EXPECT_TRUE(g.finestre.Form1Visibile);
  g.finestre.form4.Command1.onClick();
  EXPECT_FALSE(g.finestre.form4.visibile);

  g.f.onKeyDown(tasti::F1, 0);
  ASSERT_FALSE(p.platform.commands().empty());
  EXPECT_EQ(p.platform.commands().back(), "help indice.html");

  // In play, on a given, F1 opens the help and nothing else: no message on the blackboard, the
  // hint's "Applica" and the marks kept.
  ASSERT_TRUE(ScriviSchema(
      g, "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3.."));
  Gioca_Click(g);
  ASSERT_TRUE(g.partita.InGioco);
  g.f.caN[2].onDblClick();
  g.f.Applica.setEnabled(true);
  const std::vector<std::string> lavagna = g.f.ListCons.items();
  g.f.onKeyDown(tasti::F1, 0);
  EXPECT_EQ(p.platform.commands().back(), "help indice.html");
  EXPECT_EQ(g.f.ListCons.items(), lavagna);
  EXPECT_TRUE(g.f.Applica.enabled());
  EXPECT_EQ(g.partita.ValoreMarcato, 3);

  // The complete guide is the installed one, opened at its first page, even with a script named
  // as the old guide's waiting in the current folder: nothing there is run. Without the installed
  // pages the box points to F1.
  const fs::path cartella =
      fs::temp_directory_path() / ("orvento-guida-test-" + std::to_string(::getpid()));
  fs::create_directories(cartella);
  const fs::path script = cartella / "ORVENTO.sh";
  std::ofstream(script) << "#!/bin/sh\ntouch \"" << (cartella / "eseguito").string() << "\"\n";
  fs::permissions(script, fs::perms::owner_all, fs::perm_options::add);
  ASSERT_TRUE(p.platform.setCurrentFolder(cartella.string()));
  for (bool installata : {false, true}) {
    p.platform.setGuideInstalled(installata);
    p.platform.takeMessages();
    const std::size_t prima = p.platform.commands().size();
    g.f.mGuida.onClick();
    EXPECT_EQ(std::vector<std::string>(p.platform.commands().begin() + prima,
                                       p.platform.commands().end()),
              std::vector<std::string>{"guida indice.html"});
    const std::vector<ShownMessage> m = p.platform.takeMessages();
    if (installata) {
      EXPECT_TRUE(m.empty());
    } else {
      ASSERT_EQ(m.size(), 1u);
      EXPECT_EQ(m[0].title, "Attenzione");
      EXPECT_EQ(m[0].text, "Per la Guida premere F1");
      EXPECT_EQ(m[0].buttons, MsgButtons::Ok);
    }
  }
  EXPECT_FALSE(fs::exists(cartella / "eseguito"));
  fs::remove_all(cartella);
}

}  // namespace
}  // namespace orv
