// "Crea un Sudoku per Livello...": a dialog asks for one of the four levels, and the program
// creates schemas as "Crea un Sudoku nuovo" does until one rates that level, within a bound.
#pragma once

#include "model/gioco.h"

namespace orv {

// The menu item: the dialog shown, modal over the main window, with the last level chosen.
void mCreaLiv_Click(Gioco& g);

// An option of the dialog selected, by the player or by the program: the level to create.
void livOpzione_Click(Gioco& g, int livello);

// "Crea": the dialog closed and a schema of the chosen level created.
void livCrea_Click(Gioco& g);

// "Annulla" (also ESC and the dialog's close box): the dialog closed, nothing else.
void livAnnulla_Click(Gioco& g);

// Creates schemas until the final rating (the one the game opens with) is kLivelli[livello], at
// most g.livello.MaxSchemi of them; each has its progress shown under the line of the silent
// verification. The last schema is open for play either way. True when its level is the one
// asked; otherwise the blackboard says that the bound was reached.
bool CreaPerLivello(Gioco& g, int livello);

}  // namespace orv
