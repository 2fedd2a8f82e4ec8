// The print document: its page read back with a Rich Text reader, the place it is written to,
// the command "Prepara per la Stampa (file *.doc)", "Stampa..." and the document as LibreOffice
// lays it out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "cartella.h"
#include "cli/stampa_cli.h"
#include "creation/crea.h"
#include "files/apri_salva.h"
#include "files/stampa.h"
#include "files/sud.h"
#include "fixture.h"
#include "model/azzera.h"
#include "model/schema.h"
#include "rtf.h"
#include "verification/verifica.h"

namespace orv {
namespace {

namespace fs = std::filesystem;
using test::Partita;
using test::Rtf;

// Facile, solved without trials.
constexpr const char* kSchema =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

using CartellaStampa = test::Cartella;
using test::InGioco;

// The paragraphs of the section `s`.
std::vector<Rtf::Paragrafo> DellaSezione(const Rtf& r, int s) {
  // Keeps the paragraphs in the order the reader found them.
  std::vector<Rtf::Paragrafo> v;
  for (const Rtf::Paragrafo& p : r.paragrafi)
    if (p.sezione == s) v.push_back(p);
  return v;
}

TEST(DocumentoStampa, ThePageReadBackElementByElement) {
  Partita p;
  Gioco& g = *p;
  InGioco(g);
  g.file.NomeSchema = "/giochi/facile.sud";
  // More than 20 moves make sure the move list compared at the end is not trivially short.
  ASSERT_GT(g.verifica.NumMosse, 20);
  // The document is built from the game, rendered as RTF text and parsed back; the reader's
  // bilanciato flag must hold before the elements are compared.
  const Rtf r = Rtf::Leggi(TestoRTF(DescriviDocumento(g)));
  ASSERT_TRUE(r.bilanciato);

  // The page: 7.6 x 9.4 inches, margins 0.5, 0.5, 0.75, 0.5 inch (twips).
  EXPECT_EQ(r.documento, (std::map<std::string, int>{{"paperw", 10944},
                                                     {"paperh", 13536},
                                                     {"margl", 720},
                                                     {"margr", 720},
                                                     {"margt", 1080},
                                                     {"margb", 720}}));
  // Fonts and colours: Arial for the text, the digits' font with its alternative; black, red.
  ASSERT_EQ(r.colori.size(), 3u);
  // Colour index 0 is the RTF default entry, so cf 1 is black and cf 2 red in the formats below.
  EXPECT_EQ(r.colori[1], 0x000000u);
  EXPECT_EQ(r.colori[2], 0xFF0000u);
  // at() fails the test on a font number absent from the font table instead of reading past it.
  const auto carattere = [&](int f) { return r.caratteri.at(f); };

  // The first section: file line, empty line, column letters, then the nine row letters.
  const std::vector<Rtf::Paragrafo> prima = DellaSezione(r, 0);
  // At least 12 paragraphs: the file line, the empty line, the column letters and the nine row
  // letters; the three empty lines checked later also belong to this section.
  ASSERT_GE(prima.size(), 12u);
  // Formato holds font, size in half-points, colour index and bold: 24 half-points is 12 points.
  const Rtf::Formato arial12{0, 24, 1, false}, rosso12{0, 24, 2, false};
  // Only the last component of NomeSchema appears on the file line.
  EXPECT_EQ(prima[0].testo, "File: facile.sud         ORVENTO 2.3 - Team Orvento, dicembre 2026");
  EXPECT_EQ(prima[0].formato, arial12);
  EXPECT_EQ(prima[1].testo, "");
  EXPECT_EQ(prima[2].testo,
            "    a          b          c          d          e           f          g          h"
            "          i");
  EXPECT_EQ(prima[2].formato, rosso12);
  EXPECT_EQ(carattere(0), "Arial");
  for (int i = 0; i < 9; ++i) {
    const Rtf::Paragrafo& l = prima[3 + i];
    EXPECT_EQ(l.testo, std::string(1, static_cast<char>('A' + i)));
    EXPECT_EQ(l.formato, rosso12);
    // Level with its row: the letter's line lies within the row's 40 points, right of the grid.
    ASSERT_TRUE(l.posx && l.posy);
    // Positions are in twips, 20 per point. The grid spans 32 to 32 + 9*40 = 392 points, so each
    // letter starts past 7840 twips. For row E (i = 4) its top lies between 260 and 300 − 14 = 286
    // points.
    EXPECT_GT(*l.posx, (32 + 360) * 20);
    EXPECT_GE(*l.posy, (100 + 40 * i) * 20);
    EXPECT_LE(*l.posy + 14 * 20, (100 + 40 * (i + 1)) * 20);
  }

  // The table: 9 rows of 9 cells of 40 x 40 points from x = 32 points on the page, the schema's
  // characters in row order (a blank prints as an empty cell), centred, 28 points.
  ASSERT_EQ(r.righe.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    const Rtf::Riga& riga = r.righe[i];
    EXPECT_EQ(riga.trrh, -800);  // exactly 40 points
    // trleft is measured from the left margin of 720 twips, so it must be −80 to put the grid's
    // edge at 32 points = 640 twips.
    EXPECT_EQ(720 + riga.trleft, 32 * 20);
    ASSERT_EQ(riga.celle.size(), 9u);
    for (int j = 0; j < 9; ++j) {
      const Rtf::Cella& c = riga.celle[j];
      SCOPED_TRACE(NomeCasella(9 * i + j));
      // cellx is a cell's right edge; its distance from the previous edge (or from trleft for the
      // first cell) is the width, 800 twips = 40 points.
      EXPECT_EQ(c.cellx - (j ? riga.celle[j - 1].cellx : riga.trleft), 800);
      const char atteso = kSchema[9 * i + j];
      // A '.' in kSchema is an empty cell.
      EXPECT_EQ(c.testo, atteso == '.' ? "" : std::string(1, atteso));
      EXPECT_TRUE(c.centrato);
      // 56 half-points are the 28-point digits.
      EXPECT_EQ(c.formato.fs, 56);
      EXPECT_EQ(c.formato.cf, 1);
      EXPECT_FALSE(c.formato.b);
      EXPECT_EQ(carattere(c.formato.f), "Comic Neue");
      EXPECT_EQ(r.alternativi.at(c.formato.f), "Comic Sans MS");
      // Single 2.25-point lines outside, dotted ones inside.
      const std::pair<char, bool> lati[] = {
          {'t', i == 0}, {'b', i == 8}, {'l', j == 0}, {'r', j == 8}};
      for (auto [lato, esterno] : lati) {
        const Rtf::Bordo& b = c.bordi.at(lato);
        EXPECT_EQ(b.stile, esterno ? "brdrs" : "brdrdot") << lato;
        if (esterno) {
          // Border widths are in twips: 45 is 2.25 points; the dotted inner lines' width is not
          // checked.
          EXPECT_EQ(b.larghezza, 45) << lato;
        }
      }
    }
  }

  // The four box lines: black, 2 points, at their coordinates on the page (points).
  ASSERT_EQ(r.forme.size(), 4u);
  // Each row is left, top, right, bottom in points; the vertical lines at x = 152 and 272 are 32 +
  // 3*40 and 32 + 6*40, between the boxes.
  const int attese[4][4] = {
      {152, 97, 152, 462}, {272, 97, 272, 462}, {32, 220, 392, 220}, {32, 341, 392, 341}};
  for (int i = 0; i < 4; ++i) {
    const Rtf::Forma& f = r.forme[i];
    EXPECT_TRUE(f.pagina);
    EXPECT_EQ(f.proprieta.at("shapeType"), "20");
    EXPECT_EQ(f.proprieta.at("lineColor"), "0");
    // Line width is in EMU, 12700 per point: 25400 is 2 points.
    EXPECT_EQ(f.proprieta.at("lineWidth"), "25400");
    EXPECT_EQ(
        (std::array{f.posizione.at("shpleft"), f.posizione.at("shptop"), f.posizione.at("shpright"),
                    f.posizione.at("shpbottom")}),
        (std::array{attese[i][0] * 20, attese[i][1] * 20, attese[i][2] * 20, attese[i][3] * 20}));
  }

  // Three empty bold lines, a continuous break, six columns 0.23 inch apart.
  const std::vector<Rtf::Paragrafo> vuote(prima.end() - 3, prima.end());
  for (const Rtf::Paragrafo& v : vuote) {
    EXPECT_EQ(v.testo, "");
    EXPECT_EQ(v.formato, (Rtf::Formato{0, 16, 1, true}));
  }
  ASSERT_EQ(r.sezioni.size(), 2u);
  EXPECT_EQ(r.sezioni[1].colonne, 6);
  // Column spacing is in twips: 0.23 inch is 0.23*1440 = 331.2.
  EXPECT_EQ(r.sezioni[1].spazio, 331);
  EXPECT_TRUE(r.sezioni[1].continua);

  // Legend, example and moves in Arial 8, the headings bold.
  std::vector<std::pair<std::string, bool>> attese2 = {{"LEGENDA", true},
                                                       {"XX= Incrociare", false},
                                                       {"US=Una Cas.sola", false},
                                                       {"1n=Cand.nudo", false},
                                                       {"1h=Cand.nasc.", false},
                                                       {"2n=Coppia nuda", false},
                                                       {"2h=Coppia nasc.", false},
                                                       {"PR=Cand.prig.", false},
                                                       {"3S=3Cand.3Cas.", false},
                                                       {"4S=4Cand.4Cas.", false},
                                                       {"3n=Terna nuda", false},
                                                       {"3h=Terna nasc.", false},
                                                       {"XW=XWing", false},
                                                       {"SW=SwordFish", false},
                                                       {"4n=Quat.nuda", false},
                                                       {"4h=Quat.nasc.", false},
                                                       {"TT=Tentativi", false},
                                                       {"-R =su Riga", false},
                                                       {"-C =su Colonna", false},
                                                       {"-Q =su Quadro", false},
                                                       {"ESEMPIO", true},
                                                       {"XX-R: 'Aa'=9 vuol dire \"Incrociando su "
                                                        "una Riga si trova che in 'Aa' va 9\"",
                                                        false},
                                                       {"MOSSE", true}};
  // After the legend, the example and the MOSSE heading come the game's moves in order, one plain
  // paragraph each.
  for (const std::string& m : g.verifica.ElencoMosse) attese2.push_back({m, false});
  std::vector<std::pair<std::string, bool>> lette;
  // Every paragraph of the second section must be font 0 at 16 half-points; only the bold flag
  // varies.
  for (const Rtf::Paragrafo& q : DellaSezione(r, 1)) {
    EXPECT_EQ(q.formato.f, 0);
    EXPECT_EQ(q.formato.fs, 16);
    lette.push_back({q.testo, q.formato.b});
  }
  EXPECT_EQ(lette, attese2);
}

TEST(DocumentoStampa, WithoutMovesItEndsWithTheHeadingAndEscapesWhatIsNotAscii) {
  DocumentoStampa d;
  // The name mixes an accented letter, braces, a backslash and a four-byte UTF-8 character, each
  // of which needs escaping in RTF.
  d.NomeFile = "perché {1}\\𝄞.sud";
  // Nine blank rows, so every cell of the table must come out empty.
  d.Righe.fill("         ");
  const std::string t = TestoRTF(d);
  // No byte has its high bit set: any non-ASCII text can appear only as escapes.
  EXPECT_TRUE(std::all_of(t.begin(), t.end(), [](char c) { return (c & 0x80) == 0; }));
  const Rtf r = Rtf::Leggi(t);
  ASSERT_TRUE(r.bilanciato);
  // 26 bytes cover "File: " and the whole name read back: 6 + 7 ("perché", é taking two bytes) + 1
  // + 3 + 1 + 4 (the last character) + 4 (".sud").
  EXPECT_EQ(r.paragrafi.front().testo.substr(0, 26), "File: perché {1}\\𝄞.sud");
  // With no moves the document ends with the MOSSE heading itself.
  EXPECT_EQ(r.paragrafi.back().testo, "MOSSE");
  EXPECT_TRUE(r.paragrafi.back().formato.b);
  for (const Rtf::Riga& riga : r.righe)
    for (const Rtf::Cella& c : riga.celle) EXPECT_EQ(c.testo, "");
}

TEST(DocumentoStampa, WhereTheDocumentGoes) {
  struct Caso {
    std::string nome, cartella;
    std::optional<std::string> atteso;
    std::string mostrato;
  };
  // The extension is replaced with .doc, or .doc is appended when there is none, and backslashes
  // count as separators. A folder with a trailing slash still gives one separator. A blank name,
  // an empty one, or a path ending in a separator gives no document, and the shown name is then
  // the last component as it stands.
  const Caso casi[] = {
      // Only the game file's own extension goes, whatever dots its folders have.
      {"/home/anna/giochi.2024/prova.sud", "/cwd", "/home/anna/giochi.2024/prova.doc", "prova.sud"},
      {"/home/anna/giochi.2024/prova", "/cwd", "/home/anna/giochi.2024/prova.doc", "prova"},
      {"giochi.v1/uno.due.ss", "/cwd", "giochi.v1/uno.due.doc", "uno.due.ss"},
      {"C:\\giochi.v1\\a.sud", "/cwd", "C:\\giochi.v1\\a.doc", "a.sud"},
      // A bare name goes into the folder.
      {"Nuovo3", "/cwd", "/cwd/Nuovo3.doc", "Nuovo3"},
      {"Dif012Cr30.sud", "/cwd/", "/cwd/Dif012Cr30.doc", "Dif012Cr30.sud"},
      {"/città/perché.sud", "/cwd", "/città/perché.doc", "perché.sud"},
      // A hidden file keeps its name.
      {"/g/.sud", "/cwd", "/g/.sud.doc", ".sud"},
      // No file name, no document.
      {" ", "/cwd", std::nullopt, " "},
      {"", "/cwd", std::nullopt, ""},
      {"/home/anna/", "/cwd", std::nullopt, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(PercorsoDocumento(c.nome, c.cartella), c.atteso);
    EXPECT_EQ(NomeFileMostrato(c.nome), c.mostrato);
  }
}

// A platform that keeps what the blackboard showed at every repaint, and the pointer then.
class PiattaformaCheGuarda : public ScriptedPlatform {
 public:
  // Each repaint records the blackboard lines and the mouse pointer at that moment, so the test
  // sees the progress shown before the command ends; while g is unset nothing is kept.
  void repaintNow() override {
    if (g) lavagne.push_back(g->f.ListCons.items()), puntatori.push_back(g->f.mousePointer);
  }
  Gioco* g = nullptr;
  std::vector<std::vector<std::string>> lavagne;
  std::vector<MousePointer> puntatori;
};

TEST_F(CartellaStampa, TheCommandWritesBesideTheGameAndSaysSo) {
  PiattaformaCheGuarda piattaforma;
  Gioco g(piattaforma);
  CollegaEventi(g);
  Form_Load(g);
  InGioco(g);
  // g is attached only after loading and entering play, so their repaints are not recorded.
  piattaforma.g = &g;
  // A game in a folder with a dot, a document of the same name already there.
  fs::create_directories(dir_ / "giochi.2024");
  const std::string gioco = Percorso("giochi.2024/prova.sud");
  const std::string doc = Percorso("giochi.2024/prova.doc");
  // A document already at the target path, which the command must replace.
  std::ofstream(doc) << "vecchio";
  g.file.NomeSchema = gioco;
  g.file.CartellaLavoro = dir_.string();
  // The progress names the folder current when the command starts; the working folder becomes
  // the current one after.
  const std::string corrente = piattaforma.currentFolder();
  // The two folders must differ so the test can tell which one the progress names, and that the
  // command switches to the working folder.
  ASSERT_NE(corrente, dir_.string());
  g.f.mCreaDoc.onClick();

  // The progress, then the busy pointer while the document is written.
  ASSERT_EQ(piattaforma.lavagne.size(), 2u);
  // Two repaints: the first with the normal pointer and the progress text, the second after the
  // pointer turns to the hourglass.
  EXPECT_EQ(piattaforma.puntatori, (std::vector{MousePointer::Normal, MousePointer::Hourglass}));
  EXPECT_EQ(piattaforma.lavagne[0],
            (std::vector<std::string>{"CREAZIONE DOC IN CORSO", "  file " + gioco + ".doc",
                                      "  in " + corrente, "  ...attendere..."}));
  EXPECT_EQ(g.f.ListCons.items(),
            (std::vector<std::string>{"CREAZIONE DOC TERMINATA", "ORA PUOI GIOCARE",
                                      "  usa i tasti qui sotto per i consigli."}));
  // The pointer is back to normal once the document is written.
  EXPECT_EQ(g.f.mousePointer, MousePointer::Normal);
  EXPECT_EQ(piattaforma.currentFolder(), dir_.string());
  // The dot in the folder's name is not taken as an extension: no giochi.doc appears beside the
  // folder.
  EXPECT_FALSE(fs::exists(Percorso("giochi.doc")));
  const Rtf r = Rtf::Leggi(Leggi(doc));
  ASSERT_TRUE(r.bilanciato);
  EXPECT_TRUE(r.paragrafi[0].testo.starts_with("File: prova.sud "));
  // The document's last paragraph is the game's last move.
  EXPECT_EQ(r.paragrafi.back().testo, g.verifica.ElencoMosse.back());

  // A typed game goes into the working folder, which becomes the current one.
  g.file.NomeSchema = "Nuovo7";
  g.f.mCreaDoc.onClick();
  EXPECT_TRUE(fs::exists(Percorso("Nuovo7.doc")));
  EXPECT_EQ(piattaforma.currentFolder(), dir_.string());
}

TEST_F(CartellaStampa, NoNameOrAFailedWriteLeavesNoDocumentAndTheOldOneWhole) {
  Partita p;
  Gioco& g = *p;
  InGioco(g);
  g.file.CartellaLavoro = dir_.string();

  // A blank name means the game has no file: the command returns nullopt and writes nothing into
  // the folder.
  g.file.NomeSchema = " ";
  EXPECT_EQ(mCreaDoc_Click(g), std::nullopt);
  EXPECT_EQ(g.f.ListCons.items(),
            (std::vector<std::string>{"DOCUMENTO NON CREATO", "- il gioco non ha un nome di file:",
                                      "  salvalo o aprilo, poi riprova."}));
  EXPECT_TRUE(fs::is_empty(dir_));

  const std::string doc = Percorso("prova.doc");
  std::ofstream(doc) << "vecchio";
  // A directory at the temporary file's path makes the write fail, and the existing document must
  // keep its old content.
  fs::create_directory(FileTemporaneo(doc));
  g.file.NomeSchema = Percorso("prova.sud");
  EXPECT_EQ(mCreaDoc_Click(g), std::nullopt);
  EXPECT_EQ(Leggi(doc), "vecchio");
  EXPECT_EQ(g.f.ListCons.items(),
            (std::vector<std::string>{"DOCUMENTO NON CREATO", "- non riesco a scrivere il file",
                                      "  prova.doc", "- un documento con lo stesso nome",
                                      "  non è stato toccato."}));
  // The pointer is normal again after a failure too.
  EXPECT_EQ(g.f.mousePointer, MousePointer::Normal);
}

TEST(Stampa, ThePrintDialogPrintsCancelsOrReportsAFailure) {
  Partita p;
  Gioco& g = *p;
  InGioco(g);
  g.file.NomeSchema = "/g/facile.sud";
  const std::vector<std::string> lavagna = g.f.ListCons.items();

  g.f.mStampa.onClick();
  // The first click prints with the platform's default answer; the queued Cancel answers the
  // second dialog.
  p.platform.queueAnswer(MsgResult::Cancel);
  g.f.mStampa.onClick();
  const auto& stampe = p.platform.prints();
  ASSERT_EQ(stampe.size(), 2u);
  // The print job's title is the game's file name without its folder or extension.
  EXPECT_EQ(stampe[0].title, "facile");
  EXPECT_EQ(stampe[0].result, PrintResult::Printed);
  EXPECT_EQ(stampe[1].result, PrintResult::Cancelled);
  // Printing or cancelling leaves the blackboard as it was; only a failure writes to it.
  EXPECT_EQ(g.f.ListCons.items(), lavagna);

  p.platform.setPrintFails(true);
  g.f.mStampa.onClick();
  EXPECT_EQ(g.f.ListCons.items(),
            (std::vector<std::string>{"STAMPA NON RIUSCITA", "- la stampante non ha accettato",
                                      "  la pagina: riprova."}));
}

// A command's standard output, standard error and status.
struct Uscita {
  std::string out, err;
  int stato;
};
// Runs the print command in-process, capturing both streams and its return status.
Uscita Stampa(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int stato = ComandoStampa(args, out, err);
  return {out.str(), err.str(), stato};
}

// Runs a shell command and returns everything it wrote to standard output; if popen fails the
// result is empty, and the exit status is ignored.
std::string Esegui(const std::string& comando) {
  std::string r;
  if (FILE* f = popen(comando.c_str(), "r")) {
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, f)) r.append(buf, n);
    pclose(f);
  }
  return r;
}

// LibreOffice opens the document and lays out the page: 7.6 x 9.4 inches, holding the file
// line, the legend, the example and every move.
TEST_F(CartellaStampa, LibreOfficeLaysOutThePage) {
  // The check needs soffice, pdftotext and pdfinfo on the PATH; without any of them the test is
  // skipped, not failed.
  if (std::system("command -v soffice >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1 && "
                  "command -v pdfinfo >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "LibreOffice (soffice) or poppler-utils not installed: conversion not checked";
  // An accented file name checks that non-ASCII paths survive the command and the conversion.
  const std::string gioco = Percorso("città.sud");
  fs::copy_file(fs::path(ORVENTO_SRC_DIR) / ".." / "esempi" / "in_corso.sud", gioco);
  // On success the command prints each document's path on its own line and returns 0.
  const Uscita u = Stampa({gioco});
  ASSERT_EQ(u.stato, 0) << u.err;
  ASSERT_EQ(u.out, Percorso("città.doc") + "\n");

  const std::string d = dir_.string();
  // A user profile inside the test folder keeps the headless conversion away from the user's own
  // settings.
  Esegui("cd '" + d + "' && soffice -env:UserInstallation=file://" + d +
         "/profilo --headless --convert-to pdf città.doc >/dev/null 2>&1");
  const std::string pdf = Percorso("città.pdf");
  ASSERT_TRUE(fs::exists(pdf)) << "soffice did not convert the document";
  const std::string info = Esegui("pdfinfo '" + pdf + "'");
  // 547.2 x 676.8 points is 7.6 x 9.4 inches at 72 points per inch, and all of it must fit on one
  // page.
  EXPECT_NE(info.find("Page size:       547.2 x 676.8 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  // The text, one line at a time as pdftotext reads the columns.
  std::string testo = Esegui("pdftotext -layout '" + pdf + "' -");
  Partita p;
  Gioco& g = *p;
  // The game is read again and loaded the same way to get the move list the document should hold.
  ASSERT_TRUE(LeggiGioco(gioco).errore.empty());
  g.file.NomeSchema = gioco;
  CaricaGioco(g, LeggiGioco(gioco));
  // From the example line only "Incrociando" is looked for, since the line may wrap in the PDF's
  // narrow columns.
  std::vector<std::string> attesi = {"File: città.sud", "LEGENDA", "ESEMPIO", "MOSSE",
                                     "Incrociando"};
  for (std::string_view v : kLegenda) attesi.emplace_back(v);
  attesi.insert(attesi.end(), g.verifica.ElencoMosse.begin(), g.verifica.ElencoMosse.end());
  ASSERT_GT(g.verifica.ElencoMosse.size(), 20u);
  for (const std::string& a : attesi) EXPECT_NE(testo.find(a), std::string::npos) << a;
}

TEST_F(CartellaStampa, TheBatchToolWritesEveryDocumentItCan) {
  const fs::path esempi = fs::path(ORVENTO_SRC_DIR) / ".." / "esempi";
  fs::copy_file(esempi / "difficile.ss", dir_ / "difficile.ss");
  // A file whose only row is blank has no schema value, so no document is written for it.
  std::ofstream(Percorso("vuoto.sud")) << "\"         \"\r\n";
  // manca.sud does not exist.
  const Uscita u = Stampa({Percorso("difficile.ss"), Percorso("vuoto.sud"), Percorso("manca.sud")});
  // Status 2 when any file fails, while the others are still written.
  EXPECT_EQ(u.stato, 2);
  EXPECT_EQ(u.out, Percorso("difficile.doc") + "\n");
  EXPECT_EQ(u.err, "orvento-cli: " + Percorso("vuoto.sud") +
                       ": nel file non c'è alcun valore dello schema.\norvento-cli: " +
                       Percorso("manca.sud") + ": non riesco a leggere il file\n");
  EXPECT_FALSE(fs::exists(Percorso("vuoto.doc")));
  EXPECT_EQ(Rtf::Leggi(Leggi(Percorso("difficile.doc"))).righe.size(), 9u);
  // No arguments, or an unknown option, also gives status 2.
  EXPECT_EQ(Stampa({}).stato, 2);
  EXPECT_EQ(Stampa({"--boh", "x.sud"}).stato, 2);
}

}  // namespace
}  // namespace orv
