// The mouse on the grid: the yellow cell that follows the pointer, the click that places it, the
// double click that marks a value's cells pink and then greys what one of them excludes, and the
// press that opens a candidate correction or starts a trial.
#pragma once

#include "model/gioco.h"

namespace orv {

// The pointer over cell i; `tenuti` are the mouse buttons held (none: 0).
void SeguiPuntatore(Gioco& g, int i, int tenuti);

// A click on cell i.
void CliccaCasella(Gioco& g, int i);

// A double click on cell i.
void MarcaCasella(Gioco& g, int i);

// A mouse button pressed on cell i (`shift`: the shift-state bits). In play, in "Tutti", a right
// press on an empty cell opens its candidate correction; in the trial modes a left press starts
// a trial there; in any other case it only places the cursor.
void PremiCasella(Gioco& g, int i, MouseButton pulsante, int shift);

}  // namespace orv
