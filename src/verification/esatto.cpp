#include "verification/esatto.h"

#include <bit>
#include <cstdint>

#include "model/schema.h"

namespace orv {

namespace {

constexpr std::uint16_t kTutte = 0x1FF;

// Depth-first search on bit masks of the digits each row, column and box already holds. At each
// step it fills the empty cell with the fewest digits left, so that a forced cell costs no
// branching and a dead end shows at once.
class Ricerca {
 public:
  explicit Ricerca(const std::array<char, kCelle>& valori) {
    for (int c = 0; c < kCelle; ++c) {
      const char d = valori[c];
      if (d < '1' || d > '9') {
        vuote_[numVuote_++] = static_cast<std::int8_t>(c);
        continue;
      }
      const std::uint16_t b = static_cast<std::uint16_t>(1u << (d - '1'));
      if ((righe_[c / 9] | colonne_[c % 9] | quadri_[ZonaQuadro(c) - 18]) & b)
        contraddizione_ = true;
      Segna(c, b);
      griglia_[c] = d;
    }
  }

  SoluzioniEsatte Conta() {
    if (!contraddizione_) Cerca(0);
    return esito_;
  }

 private:
  void Segna(int c, std::uint16_t b) {
    righe_[c / 9] ^= b;
    colonne_[c % 9] ^= b;
    quadri_[ZonaQuadro(c) - 18] ^= b;
  }
  std::uint16_t Libere(int c) const {
    return static_cast<std::uint16_t>(
        ~(righe_[c / 9] | colonne_[c % 9] | quadri_[ZonaQuadro(c) - 18]) & kTutte);
  }

  // Cells vuote_[0..k) are filled; true when the search may stop (the second solution).
  bool Cerca(int k) {
    if (k == numVuote_) {
      if (esito_.numero++ == 0) esito_.soluzione = griglia_;
      return esito_.numero >= 2;
    }
    int scelta = k;
    std::uint16_t libere = 0;
    int minimo = 10;
    for (int i = k; i < numVuote_; ++i) {
      const std::uint16_t m = Libere(vuote_[i]);
      const int n = ContaBit(m);
      if (n < minimo) {
        minimo = n;
        scelta = i;
        libere = m;
        if (n <= 1) break;
      }
    }
    if (minimo == 0) return false;
    std::swap(vuote_[k], vuote_[scelta]);
    const int c = vuote_[k];
    for (std::uint16_t m = libere; m != 0; m &= static_cast<std::uint16_t>(m - 1)) {
      const std::uint16_t b = static_cast<std::uint16_t>(m & -m);
      Segna(c, b);
      griglia_[c] = static_cast<char>('1' + std::countr_zero(b));
      const bool basta = Cerca(k + 1);
      Segna(c, b);
      if (basta) return true;
    }
    griglia_[c] = 0;
    return false;
  }

  std::array<std::uint16_t, 9> righe_{}, colonne_{}, quadri_{};
  std::array<char, kCelle> griglia_{};
  std::array<std::int8_t, kCelle> vuote_{};
  int numVuote_ = 0;
  bool contraddizione_ = false;
  SoluzioniEsatte esito_;
};

}  // namespace

SoluzioniEsatte ContaSoluzioniEsatte(const std::array<char, kCelle>& valori) {
  return Ricerca(valori).Conta();
}

}  // namespace orv
