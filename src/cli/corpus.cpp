/*
 * Builds the game files that random sessions open and save: well-formed schemas in the ".sud" and
 * ".ss" forms, short, overlong and oversized files, random bytes, and a folder named like a file.
 * ScriviCorpus writes them into a folder, typically one made by CartellaTemporanea. NomiCorpus
 * lists the names a session answers file dialogs with, and these include names ScriviCorpus does
 * not write. The noise file comes from a generator with a fixed seed, so its bytes are the same in
 * every corpus.
 */
#include "cli/corpus.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "files/ss.h"
#include "files/sud.h"

namespace orv {

namespace {

namespace fs = std::filesystem;

// Easy, solved by the methods alone; and one that one-level trials do not solve.
constexpr std::string_view kFacile =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
constexpr std::string_view kDifficile =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
constexpr std::string_view kIrrisolto =
    "..53.....8......2..7..1.5..4....53...1..7...6..32...8..6.5....9..4....3......97..";

// Reads 81 characters as nine rows of nine, with '.' turned into a blank. Rows after the ninth
// stay empty strings.
RigheRecord Griglia(std::string_view schema) {
  RigheRecord r;
  for (int i = 0; i < 9; ++i) {
    r[i] = std::string(schema.substr(9 * i, 9));
    for (char& c : r[i])
      if (c == '.') c = ' ';
  }
  return r;
}

// Writes only the first n rows of the record, so one record can give a file of 9, 18 or 27 rows.
std::string Sud(const RigheRecord& r, int n) {
  return TestoSud(std::span<const std::string>(r.data(), static_cast<std::size_t>(n)));
}

constexpr std::string_view kNomi[] = {
    "nove.sud",  "diciotto.sud", "ventisette.sud", "piano.ss",          "cornice.ss",
    "corto.ss",  "zeri.ss",      "lettere.sud",    "troppi.sud",        "grande.sud",
    "vuoto.sud", "rumore.sud",   "irrisolto.sud",  "a_capo_lf.sud",     "cartella.sud",
    "manca.sud", "salvato.sud",  "salvato.ss",     "manca/salvato.sud",
};

}  // namespace

std::span<const std::string_view> NomiCorpus() {
  return kNomi;
}

bool ScriviCorpus(const std::string& cartella) {
  std::vector<std::pair<std::string, std::string>> file;
  RigheRecord facile = Griglia(kFacile);
  file.emplace_back("nove.sud", Sud(facile, 9));

  // Moves in blue and a value of the verification in white, with marks on cells without value.
  RigheRecord diciotto = facile;
  // Rows 9 to 17 are blanked first, so only rows 9 and 17 carry marks.
  for (int i = 9; i < 18; ++i) diciotto[i] = std::string(9, ' ');
  diciotto[9] = "bcb c b b";
  diciotto[17] = "b c b c  ";
  file.emplace_back("diciotto.sud", Sud(diciotto, 18));

  // Candidates out of the program's form: unordered, repeated, blanks inside, letters, none, a
  // digit the cell cannot hold, and more pieces than cells.
  RigheRecord ventisette = diciotto;
  ventisette[18] = "4578,  87 ,, ,x9,5 7,1,57,2,";
  ventisette[19] = " ,2678,7, ,47, ,78,278, ,";
  for (int i = 20; i < 26; ++i) ventisette[i] = "123456789,9,88,,7,,6 6,5,4,";
  // Sixty commas followed by a digit make 61 pieces for a row of nine cells.
  ventisette[26] = std::string(60, ',') + "3";
  file.emplace_back("ventisette.sud", Sud(ventisette, 27));

  file.emplace_back("piano.ss", TestoSS(Griglia(kDifficile)));
  // The framed form with LF line ends.
  std::string cornice = "*-----------*\n";
  // TestoSS ends its lines with CRLF. Each line is cut at "\r\n" and wrapped in '|', and the
  // separator line is redrawn with '+' at the box corners. Empty lines are dropped. The loop
  // relies on every line, including the last, ending in CRLF.
  const std::string piano = TestoSS(facile);
  for (std::size_t p = 0; p < piano.size();) {
    const std::size_t fine = piano.find("\r\n", p);
    const std::string linea = piano.substr(p, fine - p);
    p = fine + 2;
    if (linea.empty()) continue;
    cornice += linea == "-----------" ? "|---+---+---|\n" : "|" + linea + "|\n";
  }
  file.emplace_back("cornice.ss", cornice + "*-----------*\n");
  file.emplace_back("corto.ss", "1..|...|...\r\n...|2..|...\r\n..3|...|..4");
  file.emplace_back("zeri.ss", "0.0|...|...\r\n");
  file.emplace_back("lettere.sud", "\"ab  c\"\r\n\"  \x01\x7f\xff  \"\r\n\"\r\n");
  std::string troppi;
  // Thirty rows that cycle over the nine rows of the easy schema, more than the 27 a record holds.
  for (int i = 0; i < 30; ++i) troppi += "\"" + facile[i % 9] + "\"\r\n";
  file.emplace_back("troppi.sud", troppi);
  // Ten bytes over kDimensioneMassimaFile, with the only quoted value placed after the limit.
  file.emplace_back("grande.sud", std::string(kDimensioneMassimaFile + 10, ' ') + "\"1\"");
  file.emplace_back("vuoto.sud", "");
  // Bytes of every kind, quotes and commas among them.
  std::string rumore;
  std::mt19937 caso(7);
  for (int i = 0; i < 400; ++i) {
    const char scelte[] = {'"', ',', '\r', '\n', ' ', '5', '1', 'b', 'c', '\0'};
    // Every third byte takes the low 8 bits of the generator. The other bytes are drawn from the
    // ten listed characters, which include a NUL.
    rumore += i % 3 == 0 ? static_cast<char>(caso() & 0xFF) : scelte[caso() % sizeof scelte];
  }
  file.emplace_back("rumore.sud", rumore);
  file.emplace_back("irrisolto.sud", Sud(Griglia(kIrrisolto), 9));
  std::string lf = Sud(facile, 9);
  // The same nine-row file with every '\r' removed, so its lines end in LF only.
  std::erase(lf, '\r');
  file.emplace_back("a_capo_lf.sud", lf);

  // Every file is tried even after a failure. The result is false if any stream failed or the
  // folder could not be made; a cartella.sud that already exists leaves ec clear.
  bool tutti = true;
  for (const auto& [nome, testo] : file) {
    std::ofstream f(fs::path(cartella) / nome, std::ios::binary | std::ios::trunc);
    f << testo;
    tutti = tutti && static_cast<bool>(f);
  }
  std::error_code ec;
  fs::create_directory(fs::path(cartella) / "cartella.sud", ec);
  return tutti && !ec;
}

std::string CartellaTemporanea(std::uint64_t seme) {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  // The seed is mixed with the steady clock, so two sessions with the same seed still pick
  // different names. create_directory returns false for a name already taken, and after 100 such
  // names the result is empty text.
  std::mt19937_64 nomi(seme ^ static_cast<std::uint64_t>(
                                  std::chrono::steady_clock::now().time_since_epoch().count()));
  for (int tentativo = 0; tentativo < 100; ++tentativo) {
    const fs::path p = base / ("orvento-casuale-" + std::to_string(nomi() % 1000000007));
    if (fs::create_directory(p, ec)) return p.string();
  }
  return {};
}

}  // namespace orv
