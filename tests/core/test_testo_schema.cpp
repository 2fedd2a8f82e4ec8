// Puzzle texts in the forms people copy them in, and what is refused with its reason; "Apri" of
// such texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/apri_salva.h"
#include "files/testo_schema.h"
#include "fixture.h"
#include "toolkit/scripted_platform.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// The 81 cells in row order, with '.' for an empty one. Every form below must read back as exactly
// this string, and the cell checks compare against it.
constexpr std::string_view kSchema =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

// The schema in nine rows: `fra` between the groups of three, `separatore` between the bands,
// `vuota` for an empty cell, `fine` after each line ("" gives one line of 81 and more).
std::string Righe(const std::string& fra, const std::string& separatore, char vuota,
                  const std::string& fine = "\n") {
  std::string t;
  for (int r = 0; r < 9; ++r) {
    // A separator line goes only before rows 3 and 6, so it falls between bands and never at the
    // top or bottom. With an empty `fine`, it runs straight on into the cells.
    if (!separatore.empty() && (r == 3 || r == 6)) t += separatore + fine;
    for (int c = 0; c < 9; ++c) {
      // `fra` goes only before columns 3 and 6, so a row never starts or ends with it.
      if (c == 3 || c == 6) t += fra;
      // The index is row-major: r=1, c=0 reads index 9, the '9' that opens the second row.
      const char ch = kSchema[r * 9 + c];
      t += ch == '.' ? vuota : ch;
    }
    t += fine;
  }
  return t;
}

TEST(TestoSchema, EveryCommonFormReadsAsTheSameSchema) {
  std::string uno(kSchema);
  // This is the same schema with '0' for each empty cell, the zero form.
  std::string zeri(kSchema);
  for (char& c : zeri)
    if (c == '.') c = '0';
  const std::vector<std::pair<std::string, std::string>> forme = {
      {"una riga", uno},
      {"una riga, zeri, CR LF e blanks", "  " + zeri + "  \r\n"},
      {"una riga con commenti e righe vuote", "# dal giornale\n\n" + uno + "\n\n# fine\n"},
      {"una riga con trattini bassi", Righe("", "", '_', "")},
      {"una riga con asterischi e separatori", Righe("|", "", '*', "")},
      {"nove righe", Righe("", "", '.')},
      {"nove righe di x", Righe("", "", 'x')},
      {"nove righe di X, CR LF", Righe("", "", 'X', "\r\n")},
      {"nove righe con trattini", Righe("", "", '-')},
      {".ss", Righe("|", "-----------", '.', "\r\n") + "\r\n"},
      {".ss senza separatori", Righe("", "-----------", '.')},
      {".ss con cornice", "*-----------*\n" + Righe("|", "|---+---+---|", '.') + "*-----------*\n"},
      {"con spazi fra le caselle", Righe(" | ", "------+-------+------", '.')},
      {"con segno d'ordine", "\xEF\xBB\xBF" + uno},
  };
  for (const auto& [nome, testo] : forme) {
    const SchemaLetto s = LeggiTestoSchema(testo);
    // `back()` is read only when `errore` has lines, since `back()` on an empty vector is
    // undefined.
    EXPECT_TRUE(s.errore.empty()) << nome << ": " << (s.errore.empty() ? "" : s.errore.back());
    EXPECT_EQ(s.schema, kSchema) << nome;
  }
  // A framed row carries "|" at both ends too.
  std::string cornice = "+-------+-------+-------+\n";
  // This builds a framed layout: a border line on top, then each row as "| " plus cells, each cell
  // followed by a space.
  for (int r = 0; r < 9; ++r) {
    cornice += "| ";
    for (int c = 0; c < 9; ++c) {
      cornice += std::string(1, kSchema[r * 9 + c]) + " ";
      // After columns 2 and 5 a bar closes each group of three, and the row's own "|" closes the
      // third.
      if (c == 2 || c == 5) cornice += "| ";
    }
    cornice += "|\n";
    // A border follows rows 2, 5 and 8, so there are four border lines counting the top one.
    if (r == 2 || r == 5 || r == 8) cornice += "+-------+-------+-------+\n";
  }
  EXPECT_EQ(LeggiTestoSchema(cornice).schema, kSchema);
}

TEST(TestoSchema, WhatIsNoSchemaIsRefusedWithItsReason) {
  const std::string uno(kSchema);
  // Each nine-row line is 10 characters long. `substr(10)` drops the whole first row, leaving 8
  // rows, and `erase(12, 1)` takes one cell from row 2, leaving 8 cells in it.
  const std::vector<std::pair<std::string, std::string>> casi = {
      {"", "  non c'è alcuna casella."},
      {"# solo un commento\n\n", "  non c'è alcuna casella."},
      {uno.substr(0, 80), "  una riga di 80 caselle: ne servono 81."},
      {uno + ".", "  una riga di 82 caselle: ne servono 81."},
      {uno.substr(0, 40) + "a" + uno.substr(41), "  il carattere \"a\" non è una cifra."},
      {uno.substr(0, 40) + "\xff" + uno.substr(41), "  il byte 0xFF non è una cifra."},
      {uno + "\n" + uno, "  contiene più di uno schema."},
      {uno + "\n1234\n" + uno, "  contiene più di uno schema."},
      {uno + "\n1234", "  la riga 2 ha 4 caselle: ne servono 81."},
      {Righe("", "", '.') + Righe("", "", '.'), "  contiene più di uno schema."},
      {Righe("", "", '.').substr(10), "  8 righe di 9 caselle: ne servono 9."},
      {Righe("", "", '.').erase(12, 1), "  la riga 2 ha 8 caselle: ne servono 9."},
  };
  for (const auto& [testo, motivo] : casi) {
    const SchemaLetto s = LeggiTestoSchema(testo);
    // On refusal no schema is returned, and `errore` is exactly the heading line followed by the
    // one reason.
    EXPECT_TRUE(s.schema.empty()) << testo;
    EXPECT_EQ(s.errore, (std::vector<std::string>{"- il testo non è uno schema:", motivo}))
        << testo;
  }
}

class TestoApri : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name takes the test run's random seed, and `TearDown` deletes the whole folder
    // after each test.
    cartella_ =
        fs::temp_directory_path() /
        ("orvento-testo-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(cartella_);
  }
  void TearDown() override { fs::remove_all(cartella_); }
  std::string Scrivi(const std::string& nome, const std::string& testo) {
    const fs::path p = cartella_ / nome;
    // Binary mode keeps "\r\n" and "\n" exactly as given. The temporary stream is flushed and
    // closed at the end of this statement, before the path is handed out.
    std::ofstream(p, std::ios::binary) << testo;
    return p.string();
  }
  fs::path cartella_;
};

TEST_F(TestoApri, APuzzleTextOpensAsASchemaToPlay) {
  // A line of 81 in a text file, nine lines with dots in a game file's name, and a ".ss" without
  // the "|" between the groups: each is the schema, never dots drawn as values.
  for (const std::string& percorso : {Scrivi("giornale.txt", std::string(kSchema) + "\n"),
                                      Scrivi("righe.sud", Righe("", "", '.')),
                                      Scrivi("senza.ss", Righe("", "-----------", '.'))}) {
    test::Partita p;
    Gioco& g = *p;
    // The path is queued so that the file dialog opened by `Apri_Click` answers with it.
    p.platform.queueFile(percorso);
    Apri_Click(g);
    ASSERT_TRUE(g.partita.InGioco) << percorso;
    for (int c = 0; c < kCelle; ++c)
      EXPECT_EQ(g.griglia.Cifra[c], kSchema[c] == '.' ? 0 : kSchema[c]) << percorso << " " << c;
    // `Riempite` counts the givens, 81 minus the dots, which is 32 for this schema.
    EXPECT_EQ(g.griglia.Riempite, 81 - std::count(kSchema.begin(), kSchema.end(), '.')) << percorso;
    EXPECT_EQ(g.f.ListCons.items().front(), "GIOCO RICARICATO E VERIFICATO") << percorso;
  }
}

TEST_F(TestoApri, ATextThatIsNoSchemaIsRefusedAndTheFilterOffersTexts) {
  test::Partita p;
  Gioco& g = *p;
  // Two valid schemas on two lines must be refused as a whole, not read as the first one.
  p.platform.queueFile(Scrivi("due.txt", std::string(kSchema) + "\n" + std::string(kSchema)));
  Apri_Click(g);
  EXPECT_FALSE(g.partita.InGioco);
  EXPECT_EQ(g.f.ListCons.items(),
            (std::vector<std::string>{"FILE NON APERTO", "- il testo non è uno schema:",
                                      "  contiene più di uno schema.", "  due.txt"}));
  // Nothing of the refused text reaches the grid.
  EXPECT_EQ(g.griglia.Riempite, 0);
  ASSERT_FALSE(p.platform.fileDialogDetails().empty());
  // The text-schema entry must be the last one of the dialog's filter.
  EXPECT_TRUE(p.platform.fileDialogDetails().back().filter.ends_with(
      "|Schemi di testo (*.txt *.sdk)|*.txt *.sdk"));
}

}  // namespace
}  // namespace orv
