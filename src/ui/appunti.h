// The menu "Modifica": the schema or the game copied to the clipboard as one line of 81
// characters, and a schema pasted from it as if the player had typed it.
#pragma once

#include "model/gioco.h"

namespace orv {

inline constexpr const char* kDomandaIncolla = "Salvare il gioco prima di incollare?";

// "Copia Schema": the givens, "." for every other cell.
void mCopia_Click(Gioco& g);

// "Copia Gioco": every value on the grid, "." for an empty cell.
void mCopiaGioco_Click(Gioco& g);

// "Incolla Schema": the clipboard read as a puzzle text. A text that is no schema changes nothing
// and says why; otherwise, after the question about a game in play with unsaved moves, the
// window is reset and the schema typed after "Dati Iniziali", key by key, for "Gioca".
void mIncolla_Click(Gioco& g);

}  // namespace orv
