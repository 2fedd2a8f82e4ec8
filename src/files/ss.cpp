#include "files/ss.h"

#include "model/schema.h"

namespace orv {

namespace {

constexpr std::string_view kTrattini = "-----------";

// Characters `da` (from 1) on, at most `quanti`, as far as the text goes.
std::string_view Mezzo(std::string_view s, std::size_t da, std::size_t quanti) {
  if (da > s.size()) return {};
  return s.substr(da - 1, quanti);
}

std::string_view Destra(std::string_view s, std::size_t quanti) {
  return s.size() <= quanti ? s : s.substr(s.size() - quanti);
}

}  // namespace

std::string TestoSS(const RigheRecord& righe) {
  std::string t;
  for (int r = 0; r < 9; ++r) {
    if (r == 3 || r == 6) t += std::string(kTrattini) + "\r\n";
    std::string riga = righe[r];
    riga.resize(9, ' ');
    for (char& c : riga)
      if (c == ' ') c = '.';
    t += riga.substr(0, 3) + "|" + riga.substr(3, 3) + "|" + riga.substr(6, 3) + "\r\n";
  }
  return t + "\r\n";
}

int LeggiSS(std::string_view t, RigheRecord& righe, const std::function<void()>& evento) {
  int n = 0;
  std::size_t p = 0;
  do {
    // A line ends at CR LF; a bare LF, as editors on other systems write it, ends it too.
    std::size_t fine = t.find('\n', p);
    std::size_t dopo = fine == std::string_view::npos ? t.size() : fine + 1;
    if (fine == std::string_view::npos)
      fine = t.size();
    else if (fine > p && t[fine - 1] == '\r')
      --fine;
    std::string_view linea = Trim(t.substr(p, fine - p));
    if (linea != "*-----------*" && linea != "|---+---+---|" && linea != kTrattini) {
      if (!linea.empty() && linea.front() == '|')
        linea = linea.size() < 2 ? std::string_view{} : linea.substr(1, linea.size() - 2);
      std::string riga;
      riga += Mezzo(linea, 1, 3);
      riga += Mezzo(linea, 5, 3);
      riga += Destra(linea, 3);
      for (char& c : riga)
        if (c == '.') c = ' ';
      righe[n++] = std::move(riga);
    }
    p = dopo;
    if (evento) evento();
  } while (n < 9 && t.size() - p >= 3);
  return n;
}

}  // namespace orv
