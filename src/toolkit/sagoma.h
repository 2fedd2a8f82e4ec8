// The shape of a picture window: the window's rectangle with every run of pure-white pixels cut
// out, row by row. Plain pixel data in, plain runs out: the windowing side only supplies the
// picture and applies the region.
#pragma once

#include <cstdint>
#include <vector>

namespace orv {

// A picture as 0xRRGGBB pixels, row by row from the top.
struct Immagine {
  int larghezza = 0;
  int altezza = 0;
  std::vector<std::uint32_t> pixel;

  std::uint32_t at(int x, int y) const {
    return pixel[static_cast<std::size_t>(y) * static_cast<std::size_t>(larghezza) +
                 static_cast<std::size_t>(x)];
  }
};

// One run of white pixels cut from row y: columns da .. a - 1.
struct Taglio {
  int y = 0;
  int da = 0;
  int a = 0;
  bool operator==(const Taglio&) const = default;
};

// The window region: the rectangle 0, 0, larghezza, altezza less the cuts.
struct Sagoma {
  int larghezza = 0;
  int altezza = 0;
  std::vector<Taglio> tagli;
  bool operator==(const Sagoma&) const = default;

  // Pixels left in the region.
  long visibili() const;
  bool vuota() const { return visibili() == 0; }
  bool contiene(int x, int y) const;
};

// Only this colour is see-through: near-white, #FEFFFF included, stays.
inline constexpr std::uint32_t kTrasparente = 0xFFFFFF;

// Scans each row left to right; every maximal run of #FFFFFF pixels becomes one cut.
Sagoma SagomaFinestra(const Immagine& figura);

}  // namespace orv
