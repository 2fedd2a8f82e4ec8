// Playing a move on the grid: the hint that "Dove ?" found, by the button "Applica" of the hint
// panel or by F2.
#pragma once

#include "model/gioco.h"

namespace orv {

// "Applica": the move of the last hint. A value one digit long is put in its cell (also when its
// method took candidates away and one was left); any other value becomes the cell's candidates.
void Applica_click(Gioco& g);

// "Applica Consiglio o Tentativo" (F2): in a trial mode the moves the trial proved, elsewhere the
// hint's move.
void mApplica_Click(Gioco& g);

}  // namespace orv
