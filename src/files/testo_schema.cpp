#include "files/testo_schema.h"

#include <algorithm>

namespace orv {

namespace {

constexpr std::string_view kBianchi = " \t\r";
constexpr std::string_view kSegniSeparatore = "-+*|= \t";
constexpr std::string_view kTitoloErrore = "- il testo non è uno schema:";

std::string_view Pulita(std::string_view s) {
  const std::size_t a = s.find_first_not_of(kBianchi);
  if (a == std::string_view::npos) return {};
  const std::size_t b = s.find_last_not_of(kBianchi);
  return s.substr(a, b - a + 1);
}

bool Vuota(char c) {
  return kVuoteSchema.find(c) != std::string_view::npos;
}

bool Cifra(char c) {
  return c >= '1' && c <= '9';
}

// How a message names a character: itself when it prints, else its code.
std::string NomeCarattere(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u > 32 && u < 127) return "il carattere \"" + std::string(1, c) + "\"";
  static constexpr char kEsa[] = "0123456789ABCDEF";
  return std::string("il byte 0x") + kEsa[u >> 4] + kEsa[u & 15];
}

SchemaLetto Rifiuto(std::string motivo) {
  return {{}, {std::string(kTitoloErrore), "  " + std::move(motivo)}};
}

// A line of separators only: between the bands of a grid or around it. A line of empty-cell
// marks as long as a row is a row of empty cells.
bool Separatore(std::string_view linea, std::string_view celle) {
  if (linea.find_first_not_of(kSegniSeparatore) != std::string_view::npos) return false;
  const bool soloVuote = std::all_of(celle.begin(), celle.end(), Vuota);
  return !(soloVuote && (celle.size() == 9 || celle.size() == 81));
}

}  // namespace

std::string LineaSchema(std::string_view cifre) {
  std::string s(81, '.');
  for (std::size_t c = 0; c < 81 && c < cifre.size(); ++c)
    if (Cifra(cifre[c])) s[c] = cifre[c];
  return s;
}

SchemaLetto LeggiTestoSchema(std::string_view testo) {
  // A byte-order mark, as some editors write at the start of a text.
  if (testo.starts_with("\xEF\xBB\xBF")) testo.remove_prefix(3);
  std::vector<std::string> righe;
  std::size_t p = 0;
  while (p <= testo.size()) {
    std::size_t fine = testo.find('\n', p);
    if (fine == std::string_view::npos) fine = testo.size();
    const std::string_view linea = Pulita(testo.substr(p, fine - p));
    p = fine + 1;
    if (linea.empty() || linea.front() == '#') continue;
    std::string celle;
    for (char c : linea)
      if (c != '|' && c != ' ' && c != '\t') celle += c;
    if (Separatore(linea, celle)) continue;
    for (char c : celle)
      if (!Cifra(c) && !Vuota(c)) return Rifiuto(NomeCarattere(c) + " non è una cifra.");
    righe.push_back(std::move(celle));
  }

  const auto lunghe = [](const std::string& r) { return r.size() == 81; };
  const auto corte = [](const std::string& r) { return r.size() == 9; };
  if (righe.empty()) return Rifiuto("non c'è alcuna casella.");
  if (std::all_of(righe.begin(), righe.end(), lunghe)) {
    if (righe.size() > 1) return Rifiuto("contiene più di uno schema.");
    return {LineaSchema(righe[0]), {}};
  }
  if (righe.size() == 1)
    return Rifiuto("una riga di " + std::to_string(righe[0].size()) + " caselle: ne servono 81.");
  // Lines of 81 among others: a collection, or one schema and lines that are none.
  const auto n81 = std::count_if(righe.begin(), righe.end(), lunghe);
  if (n81 > 1) return Rifiuto("contiene più di uno schema.");
  if (n81 == 1)
    for (std::size_t r = 0; r < righe.size(); ++r)
      if (!lunghe(righe[r]))
        return Rifiuto("la riga " + std::to_string(r + 1) + " ha " +
                       std::to_string(righe[r].size()) + " caselle: ne servono 81.");
  for (std::size_t r = 0; r < righe.size(); ++r)
    if (!corte(righe[r]))
      return Rifiuto("la riga " + std::to_string(r + 1) + " ha " + std::to_string(righe[r].size()) +
                     " caselle: ne servono 9.");
  if (righe.size() > 9 && righe.size() % 9 == 0) return Rifiuto("contiene più di uno schema.");
  if (righe.size() != 9)
    return Rifiuto(std::to_string(righe.size()) + " righe di 9 caselle: ne servono 9.");
  std::string tutte;
  for (const std::string& r : righe) tutte += r;
  return {LineaSchema(tutte), {}};
}

}  // namespace orv
