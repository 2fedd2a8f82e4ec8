#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "cartella.h"
#include "creation/crea.h"
#include "files/apri_salva.h"
#include "files/ss.h"
#include "files/sud.h"
#include "fixture.h"
#include "model/registro.h"
#include "verification/verifica.h"

namespace orv {
namespace {

namespace fs = std::filesystem;
using test::Partita;

// Facile, solved without trials.
constexpr const char* kSchema =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

// A folder of its own for each test, removed after it.
using test::Cartella;
using test::InGioco;

// Plays the solution's digit in the first empty cell (the last with `ultima`): a move in blue.
int UnaMossa(Gioco& g, bool ultima = false) {
  for (int k = 0; k < kCelle; ++k)
    if (const int c = ultima ? kCelle - 1 - k : k; !g.HaValore(c)) {
      // The pointer on the cell, then the digit typed, as the window delivers them.
      g.f.caN[c].onMouseMove(MouseButton{}, 0, 0, 0);
      const char d = g.verifica.Soluzione[c][0];
      if (g.f.onKeyDown) g.f.onKeyDown(d, 0);
      if (g.f.onKeyPress) g.f.onKeyPress(d);
      EXPECT_EQ(g.griglia.Orig[c], Origine::Blu);
      return c;
    }
  return -1;
}

std::vector<std::string> Lavagna(const Gioco& g) {
  return g.f.ListCons.items();
}

// The window as the reset leaves it: no value, no game, nothing in the record.
void ComeDopoAzzera(const Gioco& g) {
  EXPECT_EQ(g.griglia.Cifra.piene(), 0);
  EXPECT_FALSE(g.partita.InGioco);
  EXPECT_EQ(g.registro.RigheUsate, 0);
  EXPECT_TRUE(g.f.Apri.enabled());
  EXPECT_FALSE(g.f.Gioca.enabled());
  EXPECT_EQ(g.f.caption, kTitoloFinestra);
}

TEST(CampiSud, FieldsAsACommaDelimitedReaderTakesThem) {
  struct Caso {
    const char* testo;
    std::vector<std::string> campi;
  };
  const Caso casi[] = {
      // Quoted fields keep every blank; CR LF ends a line.
      {"\"  5 6 12 \"\r\n\"b        \"\r\n", {"  5 6 12 ", "b        "}},
      // Commas inside quotes stay in the field.
      {"\"3,18, ,, ,\"\r\n", {"3,18, ,, ,"}},
      // Unquoted fields are trimmed and end at a comma or a line end.
      {"  12 3 ,45\r\n 6\r\n", {"12 3", "45", "6"}},
      // A bare LF and a bare CR end a line too; the last line needs no line end.
      {"\"1\"\n\"2\"\r\"3\"", {"1", "2", "3"}},
      // Empty lines and trailing empty fields count.
      {"\"1\"\r\n\r\n\"\"\r\n", {"1", "", ""}},
      // What follows a closing quote up to the comma is dropped; an unclosed quote runs to the
      // end of the text.
      {"\"12\"xy,\"3", {"12", "3"}},
      {"", {}},
  };
  for (const Caso& k : casi) {
    RigheRecord r;
    const int n = LeggiCampiSud(k.testo, r);
    ASSERT_EQ(n, static_cast<int>(k.campi.size())) << k.testo;
    for (int i = 0; i < n; ++i) EXPECT_EQ(r[i], k.campi[i]) << k.testo << " campo " << i;
  }
}

TEST(CampiSud, MoreFieldsThanTheRecordHoldsAreRefused) {
  std::string t;
  for (int i = 0; i < 27; ++i) t += "\"123456789\"\r\n";
  RigheRecord r;
  EXPECT_EQ(LeggiCampiSud(t, r), 27);
  EXPECT_EQ(LeggiCampiSud(t + "\"1\"\r\n", r), -1);
  // 28 fields on one line, the commas outside quotes.
  EXPECT_EQ(LeggiCampiSud(std::string(27, ',') + "1", r), -1);
}

TEST(FileSS, WrittenTextAndItsReadingBack) {
  RigheRecord r;
  r[0] = "53  7    ";
  for (int i = 1; i < 9; ++i) r[i] = std::string(9, ' ');
  r[8] = "123456789";
  const std::string t = TestoSS(r);
  EXPECT_EQ(t.substr(0, 13), "53.|.7.|...\r\n");
  EXPECT_EQ(t.substr(3 * 13, 13), "-----------\r\n");
  EXPECT_TRUE(t.ends_with("123|456|789\r\n\r\n"));
  EXPECT_EQ(t.size(), 11u * 13 + 2);
  RigheRecord letto;
  EXPECT_EQ(LeggiSS(t, letto), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(letto[i], r[i]) << i;
}

TEST(FileSS, ReaderForms) {
  const std::string piano =
      "53.|.7.|...\r\n6..|195|...\r\n.98|...|.6.\r\n-----------\r\n8..|.6.|..3\r\n"
      "4..|8.3|..1\r\n7..|.2.|..6\r\n-----------\r\n.6.|...|28.\r\n...|419|..5\r\n"
      "...|.8.|.79\r\n\r\n";
  const std::vector<std::string> righe = {"53  7    ", "6  195   ", " 98    6 ",
                                          "8   6   3", "4  8 3  1", "7   2   6",
                                          " 6    28 ", "   419  5", "    8  79"};
  std::string lf = piano;
  std::erase(lf, '\r');
  const std::string cornice =
      "*-----------*\r\n|53.|.7.|...|\r\n|6..|195|...|\r\n|.98|...|.6.|\r\n|---+---+---|\r\n"
      "|8..|.6.|..3|\r\n|4..|8.3|..1|\r\n|7..|.2.|..6|\r\n|---+---+---|\r\n|.6.|...|28.|\r\n"
      "|...|419|..5|\r\n|...|.8.|.79|\r\n*-----------*\r\n";
  struct Caso {
    std::string nome, testo;
    int n;
    std::vector<std::string> righe;
  };
  const Caso casi[] = {
      {"piano", piano, 9, righe},
      {"solo LF", lf, 9, righe},
      {"con cornice", cornice, 9, righe},
      // No final line break: the last digit is still read.
      {"senza a capo finale", "123|456|789", 1, {"123456789"}},
      // An empty line is an empty row; fewer than nine lines give fewer rows.
      {"riga vuota", "1..|...|...\r\n\r\n..3|...|...\r\n", 3, {"1        ", "", "  3      "}},
      // Lines after the ninth are never read.
      {"oltre la nona",
       piano.substr(0, 4 * 13) + "111|111|111\r\n222|222|222\r\n" +
           "333|333|333\r\n444|444|444\r\n555|555|555\r\n666|666|666\r\n" + "777|777|777\r\n",
       9,
       {"53  7    ", "6  195   ", " 98    6 ", "111111111", "222222222", "333333333", "444444444",
        "555555555", "666666666"}},
      // Only "." is an empty cell: a zero stays; separators go by position, whatever they are.
      {"zero e separatori", "103x406y709\r\n", 1, {"103406709"}},
      // Short lines and a lone "|" read as far as they go.
      {"righe corte", "12\r\n|\r\n", 2, {"1212", ""}},
  };
  for (const Caso& k : casi) {
    RigheRecord r;
    ASSERT_EQ(LeggiSS(k.testo, r), k.n) << k.nome;
    for (int i = 0; i < k.n; ++i) EXPECT_EQ(r[i], k.righe[i]) << k.nome << " riga " << i;
    for (int i = k.n; i < 9; ++i) EXPECT_EQ(r[i], "") << k.nome << " riga " << i;
  }
}

TEST_F(Cartella, SafeWriteReplacesTheFileOrLeavesTheOldOneWhole) {
  const std::string f = Percorso("gioco.sud");
  ASSERT_TRUE(ScriviFileSicuro(f, "vecchio"));
  ASSERT_TRUE(ScriviFileSicuro(f, "nuovo"));
  EXPECT_EQ(Leggi(f), "nuovo");
  // The temporary file cannot be made: the old file stays, and nothing else is left.
  fs::create_directory(FileTemporaneo(f));
  EXPECT_FALSE(ScriviFileSicuro(f, "terzo"));
  EXPECT_EQ(Leggi(f), "nuovo");
  fs::remove(FileTemporaneo(f));
  // The target cannot be replaced (a folder stands there): no temporary file is left behind.
  const std::string d = Percorso("cartella.sud");
  fs::create_directory(d);
  EXPECT_FALSE(ScriviFileSicuro(d, "x"));
  EXPECT_FALSE(fs::exists(FileTemporaneo(d)));
  EXPECT_FALSE(ScriviFileSicuro(Percorso("manca/gioco.sud"), "x"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(Cartella, SaveWritesAsManyLinesAsTheGameNeeds) {
  struct Caso {
    const char* nome;
    bool gioca, mossa;
    std::optional<MsgResult> risposta;  // nothing: no question expected
    int linee;
  };
  const Caso casi[] = {
      {"solo digitato", false, false, std::nullopt, 9},
      {"in gioco senza mosse", true, false, std::nullopt, 9},
      {"con una mossa, No", true, true, MsgResult::No, 18},
      {"con una mossa, Si", true, true, MsgResult::Yes, 27},
  };
  for (const Caso& k : casi) {
    Partita p;
    Gioco& g = *p;
    if (k.gioca) {
      InGioco(g);
    } else {
      DatIniz_Click(g);
      ImpostaValore(g, 0, '5', Origine::Nera);
    }
    if (k.mossa) UnaMossa(g);
    p.platform.takeMessages();
    if (k.risposta) p.platform.queueAnswer(*k.risposta);
    const std::string f = Percorso(std::string(k.nome) + ".sud");
    p.platform.queueFile(f);
    Salva_Click(g);
    EXPECT_EQ(Linee(f), k.linee) << k.nome;
    EXPECT_EQ(p.platform.takeMessages().size(), k.risposta ? 1u : 0u) << k.nome;
    EXPECT_EQ(g.file.NomeSchema, f);
    EXPECT_EQ(g.f.caption, std::string(kTitoloFinestra) + " - Sudoku file=" + f);
    EXPECT_FALSE(g.registro.InSalvataggio);
  }
}

TEST_F(Cartella, TheNameProposedAndTheExtensionAdded) {
  struct Caso {
    std::string nome;      // NomeSchema before the save
    bool ss;               // "Salva come File *.ss" checked
    std::string proposto;  // the name the dialog offers
    std::string scelto;    // the name typed in the dialog
    std::string scritto;   // the file written
  };
  const Caso casi[] = {
      {"/a/b/partita.sud", false, "partita.sud", "x.SUD", "x.SUD.sud"},
      {"uno.due.tre", false, "uno.sud", "uno.sud", "uno.sud"},
      {" ", false, "Nuovo1", "", ""},  // filled below: the number depends on the game
      {"C:\\giochi\\vecchio.sud", true, "vecchio.ss", "griglia", "griglia.ss"},
      {"Nuovo3", true, "Nuovo3.ss", "g.SS", "g.SS.ss"},
  };
  for (const Caso& k0 : casi) {
    Caso k = k0;
    Partita p;
    Gioco& g = *p;
    DatIniz_Click(g);
    ImpostaValore(g, 0, '5', Origine::Nera);
    const int numero = g.creazione.NumSchemi + 1;
    if (k.nome == " ") {
      k.proposto = "Nuovo" + std::to_string(numero) + ".sud";
      k.scelto = k.scritto = k.proposto;
    }
    g.file.NomeSchema = k.nome;
    if (k.ss) g.f.mUsaSS.onClick();
    p.platform.queueFile(Percorso(k.scelto));
    Salva_Click(g);
    const FileDialog& d = p.platform.fileDialogDetails().back();
    EXPECT_EQ(d.title, "Seleziona il file in cui salvare");
    EXPECT_EQ(d.fileName, k.proposto) << k.nome;
    EXPECT_EQ(d.filter, k.ss ? "File sudoku *.ss|*.ss" : "File sudoku *.sud|*.sud");
    EXPECT_TRUE(fs::exists(Percorso(k.scritto))) << k.nome << " -> " << k.scritto;
    EXPECT_EQ(g.file.NomeSchema, Percorso(k.scritto));
    if (k.nome == " ") {
      EXPECT_EQ(g.creazione.NumSchemi, numero);
    }
  }
}

TEST_F(Cartella, ACancelledOrFailedSaveKeepsTheGameTheRecordAndTheOldFile) {
  Partita p;
  Gioco& g = *p;
  InGioco(g);
  const std::string f = Percorso("partita.sud");
  Scrivi("partita.sud", "\"vecchio\"\r\n");
  g.file.NomeSchema = "/altrove/partita.sud";
  const std::string titolo = g.f.caption;

  // Cancelled: the name is the one proposed.
  Salva_Click(g);
  EXPECT_EQ(g.file.NomeSchema, "partita.sud");
  EXPECT_FALSE(g.registro.InSalvataggio);

  // Failed: a message, the old file, the grid and the record as they were.
  fs::create_directory(FileTemporaneo(f));
  const Griglia griglia = g.griglia;
  p.platform.queueFile(f);
  Salva_Click(g);
  const RegistroFlash registro = g.registro;
  EXPECT_EQ(Leggi(f), "\"vecchio\"\r\n");
  EXPECT_EQ(g.griglia, griglia);
  EXPECT_EQ(g.f.caption, titolo);
  EXPECT_EQ(g.file.NomeSchema, "partita.sud");
  EXPECT_FALSE(g.registro.InSalvataggio);
  EXPECT_EQ(Lavagna(g),
            (std::vector<std::string>{"FILE NON SALVATO", "- non riesco a scrivere il file",
                                      "  partita.sud", "- il gioco resta com'era; un file con",
                                      "  lo stesso nome non è stato toccato."}));
  // The failure wrote nothing into the record after the save had written it.
  fs::remove(FileTemporaneo(f));
  p.platform.queueFile(f);
  Salva_Click(g);
  EXPECT_EQ(g.registro.RigheDati, registro.RigheDati);
  EXPECT_EQ(Linee(f), 9);
}

TEST_F(Cartella, AGameSavedWithItsCandidatesComesBackAsItWas) {
  Partita p;
  Gioco& g = *p;
  InGioco(g);
  const int c = UnaMossa(g);
  // A candidate struck by hand, in blue: the file keeps it, the verification would not.
  int corretta = -1;
  for (int k = 0; k < kCelle && corretta < 0; ++k)
    if (!g.HaValore(k) && Trim(g.griglia.Can[k]).size() >= 2) corretta = k;
  ASSERT_GE(corretta, 0);
  const std::string tolto(Trim(g.griglia.Can[corretta]).substr(1));
  g.griglia.Can.set(corretta, " " + tolto + " ");
  g.f.caN[corretta].setForeColor(kBluMossa);
  g.registro.CandidatiModificati = true;

  const Griglia prima = g.griglia;
  const std::string f = Percorso("partita.sud");
  p.platform.queueAnswer(MsgResult::Yes);
  p.platform.queueFile(f);
  Salva_Click(g);
  ASSERT_EQ(Linee(f), 27);

  Azzera(g);
  p.platform.queueFile(f);
  Apri_Click(g);
  EXPECT_EQ(g.griglia.Cifra, prima.Cifra);
  EXPECT_EQ(g.griglia.Orig, prima.Orig);
  EXPECT_EQ(g.griglia.Orig[c], Origine::Blu);
  EXPECT_EQ(g.griglia.Can, prima.Can);
  EXPECT_EQ(g.f.caN[corretta].foreColor(), kBluMossa);
  EXPECT_EQ(g.registro.RigheUsate, 27);
  EXPECT_EQ(g.registro.RigheLette, 26);
  EXPECT_FALSE(g.registro.Ricaricato);
  EXPECT_TRUE(g.partita.InGioco);
  EXPECT_EQ(Lavagna(g).front(), "GIOCO RICARICATO E VERIFICATO");
  EXPECT_EQ(g.f.caption, std::string(kTitoloFinestra) + " - Sudoku file=" + f);
  const FileDialog& d = p.platform.fileDialogDetails().back();
  EXPECT_EQ(d.title, "Seleziona il file da aprire");
  EXPECT_EQ(
      d.filter,
      "File sudoku *.sud|*.sud|File sudoku *.ss|*.ss|Schemi di testo (*.txt *.sdk)|*.txt *.sdk");
  EXPECT_EQ(d.initialFolder, g.file.CartellaLavoro);
}

TEST_F(Cartella, WithoutCandidatesTheVerificationComputesThem) {
  Partita p;
  Gioco& g = *p;
  InGioco(g);
  // A move in the last row: the last origin row is not blank.
  const int c = UnaMossa(g, true);
  p.platform.queueAnswer(MsgResult::No);
  p.platform.queueFile(Percorso("diciotto.sud"));
  Salva_Click(g);
  ASSERT_EQ(Linee(Percorso("diciotto.sud")), 18);
  // Trailing empty fields count as rows read but not as rows of the game.
  Scrivi("vuoti.sud", Leggi(Percorso("diciotto.sud")) + "\"\"\r\n\"  \"\r\n");

  for (const char* nome : {"diciotto.sud", "vuoti.sud"}) {
    Azzera(g);
    p.platform.queueFile(Percorso(nome));
    Apri_Click(g);
    EXPECT_EQ(g.registro.RigheLette, 17) << nome;
    EXPECT_EQ(g.registro.RigheUsate, std::string(nome) == "vuoti.sud" ? 20 : 18);
    EXPECT_EQ(g.griglia.Orig[c], Origine::Blu);
    // The candidates are the verification's: those of the grid as it stands.
    Partita q;
    test::CaricaGriglia(*q, [&] {
      std::string s(kCelle, '.');
      for (int k = 0; k < kCelle; ++k)
        if (g.HaValore(k)) s[k] = g.griglia.Cifra[k];
      return s;
    }());
    EXPECT_EQ(g.griglia.Can, q->griglia.Can) << nome;
  }
}

TEST_F(Cartella, AnSSFileOpensWhateverTheOptionSays) {
  Partita p;
  Gioco& g = *p;
  InGioco(g);
  UnaMossa(g);
  g.f.mUsaSS.onClick();
  p.platform.queueAnswer(MsgResult::Yes);
  p.platform.queueFile(Percorso("griglia"));
  Salva_Click(g);
  const Cifre cifre = g.griglia.Cifra;
  ASSERT_EQ(Linee(Percorso("griglia.ss")), 12);
  g.f.mUsaSS.onClick();
  p.platform.queueFile(Percorso("griglia.ss"));
  Apri_Click(g);
  // Every value comes back, as a given: the format keeps no origin.
  EXPECT_EQ(g.griglia.Cifra, cifre);
  for (int c = 0; c < kCelle; ++c)
    if (g.HaValore(c)) {
      EXPECT_EQ(g.griglia.Orig[c], Origine::Nera) << c;
    }
  EXPECT_EQ(g.registro.RigheUsate, 9);
  EXPECT_TRUE(g.partita.InGioco);
  // Checked, the option puts the ".ss" filter first.
  g.f.mUsaSS.onClick();
  Apri_Click(g);
  EXPECT_EQ(
      p.platform.fileDialogDetails().back().filter,
      "File sudoku *.ss|*.ss|File sudoku *.sud|*.sud|Schemi di testo (*.txt *.sdk)|*.txt *.sdk");
}

TEST_F(Cartella, ACancelledOrRefusedOpenLeavesTheGridAsTheResetLeftIt) {
  std::string troppi;
  for (int i = 0; i < 28; ++i) troppi += "\"123456789\"\r\n";
  Scrivi("troppi.sud", troppi);
  Scrivi("grande.sud", std::string(kDimensioneMassimaFile + 1, '1'));
  Scrivi("vuoto.sud", "");
  Scrivi("bianco.ss", "...|...|...\r\n\r\n");
  fs::create_directory(Percorso("cartella.sud"));
  struct Caso {
    std::optional<std::string> file;
    std::vector<std::string> lavagna;  // empty: the reset's own
  };
  const Caso casi[] = {
      {std::nullopt, {}},
      {Percorso("manca.sud"), {"FILE NON APERTO", "- non riesco a leggere il file", "  manca.sud"}},
      {Percorso("cartella.sud"),
       {"FILE NON APERTO", "- non riesco a leggere il file", "  cartella.sud"}},
      {Percorso("troppi.sud"),
       {"FILE NON APERTO", "- il file ha più di 27 righe: non è", "  un gioco salvato.",
        "  troppi.sud"}},
      {Percorso("grande.sud"),
       {"FILE NON APERTO", "- il file supera gli 8 KB: non è un", "  gioco salvato.",
        "  grande.sud"}},
      {Percorso("vuoto.sud"),
       {"FILE NON APERTO", "- nel file non c'è alcun valore", "  dello schema.", "  vuoto.sud"}},
      {Percorso("bianco.ss"),
       {"FILE NON APERTO", "- nel file non c'è alcun valore", "  dello schema.", "  bianco.ss"}},
  };
  for (const Caso& k : casi) {
    Partita p;
    Gioco& g = *p;
    InGioco(g);
    UnaMossa(g);
    p.platform.queueFile(k.file);
    Apri_Click(g);
    ComeDopoAzzera(g);
    for (int c = 0; c < kCelle; ++c) EXPECT_TRUE(g.f.caN[c].visible());
    if (k.lavagna.empty())
      EXPECT_EQ(Lavagna(g).front(), "- Clic su 'Dati Iniziali' per costruire");
    else
      EXPECT_EQ(Lavagna(g), k.lavagna) << *k.file;
    EXPECT_TRUE(Trim(g.file.NomeSchema).empty());
    EXPECT_EQ(p.platform.takeMessages().size(), 0u);
  }
}

TEST_F(Cartella, StrayCharactersEndInAReportOrAGame) {
  std::string schema;
  for (int r = 0; r < 9; ++r) {
    std::string riga(kSchema + 9 * r, 9);
    std::replace(riga.begin(), riga.end(), '.', ' ');
    schema += "\"" + riga + "\"\r\n";
  }
  struct Caso {
    const char* nome;
    std::string testo;
    bool inGioco;
  };
  const Caso casi[] = {
      // Letters and zeros stand as values and meet the duplicate check.
      {"lettere.sud", "\"xx0\"\r\n\"         \"\r\n", false},
      {"zeri.ss", "00.|...|...\r\n", false},
      // Origins on cells without a value and a row of letters: a game like any other.
      {"origini.sud", schema + "\"bcbcbcbcb\"\r\n\"zzz\"\r\n" + std::string(7, '\n'), true},
      // Bytes that are no digits as candidates, and 99 pieces in a block of 81 cells: the game
      // opens and keeps the text the file gave the first cell.
      {"candidati.sud",
       schema + std::string(9, '\n') + "\"\x01\xff,987,,\"\r\n\"" + std::string(99 * 2, ',') +
           "\"\r\n",
       true},
      // A value marked "c", as only a hand-made file marks one: the verification takes it for
      // one of its own placements, the restore that follows brings it back, and the counter
      // counts it.
      {"provvisorie.sud",
       schema + "\"  c      \"\r\n" + std::string(8, '\n') + "\"" + std::string(81, ',') +
           "\"\r\n" + std::string(8, '\n'),
       true},
  };
  for (const Caso& k : casi) {
    Scrivi(k.nome, k.testo);
    Partita p;
    Gioco& g = *p;
    p.platform.queueFile(Percorso(k.nome));
    Apri_Click(g);
    EXPECT_EQ(g.partita.InGioco, k.inGioco) << k.nome;
    EXPECT_EQ(g.f.Fatti.caption(), std::to_string(g.griglia.Cifra.piene())) << k.nome;
    if (k.inGioco)
      EXPECT_EQ(Lavagna(g).front(), "GIOCO RICARICATO E VERIFICATO") << k.nome;
    else
      EXPECT_EQ(Lavagna(g),
                (std::vector<std::string>{"ERRORE NEI DATI CORRENTI!", "- correggi o Azzera."}))
          << k.nome;
    if (std::string_view(k.nome) == "candidati.sud") {
      EXPECT_EQ(g.griglia.Can[0], " \x01\xff ");
      EXPECT_EQ(g.griglia.Can[1], " 987 ");
    }
    if (std::string_view(k.nome) == "provvisorie.sud") {
      EXPECT_EQ(g.griglia.Orig[2], Origine::Provvisoria);
      EXPECT_EQ(g.griglia.Cifra.piene(), 32);
    }
  }
}

}  // namespace
}  // namespace orv
