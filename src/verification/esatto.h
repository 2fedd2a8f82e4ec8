// An exact solver of our own: how many solutions a grid has (none, one, more than one), and the
// solution when it is one. The verification run asks it only when its methods and its one-level
// trials do not complete the grid, to tell the player what is really wrong.
#pragma once

#include <array>

#include "model/schema.h"

namespace orv {

struct SoluzioniEsatte {
  // 0, 1 or 2 (two means two or more: the search stops at the second).
  int numero = 0;
  // The first solution found, a digit '1'..'9' per cell; meaningful when numero > 0.
  std::array<char, kCelle> soluzione{};
};

// Counts the solutions of a grid up to two. Each cell holds a digit '1'..'9' or anything else
// for an empty one; two equal digits in a zone mean no solution.
SoluzioniEsatte ContaSoluzioniEsatte(const std::array<char, kCelle>& valori);

}  // namespace orv
