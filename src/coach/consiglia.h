// The hint coach: the buttons "Metodo ?", "Valore ?" and "Dove ?" search the position afresh for
// the next move and tell it on the blackboard, more of it the further the button goes; "Dove ?"
// also paints the reasoning on the grid for as long as it is held.
#pragma once

#include <string>
#include <vector>

#include "model/gioco.h"

namespace orv {

// A hint button pressed (Metodo: "Metodo ?", Valore: "Valore ?", Dove: "Dove ?"): with the hint
// panel live, its level becomes the hint level and the hint is built.
void Consiglio_Premi(Gioco& g, LivelloConsiglio livello);

// The button of `livello` released. "Metodo ?" and "Valore ?" leave the grid white; "Dove ?"
// takes its colours away and puts the cursor on the move's cell. A release that arrives while
// the hint's search still runs is kept and done when the hint is there.
void Consiglio_Rilascia(Gioco& g, LivelloConsiglio livello);

// One hint at the level of the last button pressed.
void Consiglia(Gioco& g);

// The reasoning of the found move painted on the grid, as "Dove ?" shows it while held (the
// move's own cell apart).
void SpiegaConsiglio(Gioco& g);

// The lines that tell the method of the found move (every level), its group and what to put or
// take away (Valore and Dove), as the blackboard shows them.
std::vector<std::string> RigheConsiglio(const MossaTrovata& m, LivelloConsiglio livello);

}  // namespace orv
