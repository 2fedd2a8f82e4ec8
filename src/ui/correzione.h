// The correction of a cell's candidates by hand, in the view "Tutti": a right press on an empty
// cell opens a strip of ticked boxes over it, one per candidate; ESC takes the boxes left ticked
// as the cell's new candidates, checked like a move against the solution.
#pragma once

#include "model/gioco.h"

namespace orv {

// The strip over cell i, every box ticked, and the blackboard telling what to do.
void ApriCorrezione(Gioco& g, int i);

// A key reaching the hidden text box CorCan: Enter checks the candidates it holds.
void CorCan_KeyDown(Gioco& g, int codice);

// The candidates in CorCan checked for the corrected cell and, when sound, taken; the strip
// closed either way.
void VerificaCorrezione(Gioco& g);

// ESC on an open correction: the digits whose box is still ticked go to CorCan, Enter checks
// them, and the strip goes.
void TerminaCorrezione(Gioco& g);

}  // namespace orv
