/*
 * Cuts each pure-white run of a picture out of its rectangle to give the window region, and reads
 * that region back: each cut removes columns da to a - 1 of its row, and visibili subtracts every
 * cut, so it counts right only while cuts do not overlap.
 */
#include "toolkit/sagoma.h"

namespace orv {

long Sagoma::visibili() const {
  long n = static_cast<long>(larghezza) * altezza;
  for (const Taglio& t : tagli) n -= t.a - t.da;
  return n;
}

bool Sagoma::contiene(int x, int y) const {
  if (x < 0 || y < 0 || x >= larghezza || y >= altezza) return false;
  for (const Taglio& t : tagli)
    if (t.y == y && x >= t.da && x < t.a) return false;
  return true;
}

Sagoma SagomaFinestra(const Immagine& figura) {
  Sagoma s{figura.larghezza, figura.altezza, {}};
  // A picture with no size, or with fewer pixels than its rectangle, keeps the whole rectangle and
  // no cuts.
  if (figura.larghezza <= 0 || figura.altezza <= 0 ||
      figura.pixel.size() <
          static_cast<std::size_t>(figura.larghezza) * static_cast<std::size_t>(figura.altezza))
    return s;
  for (int y = 0; y < figura.altezza; ++y) {
    int x = 0;
    while (x < figura.larghezza) {
      // Masking drops the top byte, so 0xFFFFFFFF also counts as transparent.
      if ((figura.at(x, y) & 0xFFFFFF) != kTrasparente) {
        ++x;
        continue;
      }
      const int inizio = x;
      while (x < figura.larghezza && (figura.at(x, y) & 0xFFFFFF) == kTrasparente) ++x;
      s.tagli.push_back({y, inizio, x});
    }
  }
  return s;
}

}  // namespace orv
