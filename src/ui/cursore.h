// The mouse on the grid: the yellow cell that follows the pointer, the click that places it, and
// the double click that marks a value's cells pink and then greys what one of them excludes.
#pragma once

#include "model/gioco.h"

namespace orv {

// The pointer over cell i; `tenuti` are the mouse buttons held (none: 0).
void SeguiPuntatore(Gioco& g, int i, int tenuti);

// A mouse button pressed on cell i (`shift`: the shift keys held): the cursor goes there, and in
// a trial mode a left press offers the cell's digits to start from.
void PremiCasella(Gioco& g, int i, MouseButton button, int shift);

// A click on cell i.
void CliccaCasella(Gioco& g, int i);

// A double click on cell i.
void MarcaCasella(Gioco& g, int i);

}  // namespace orv
