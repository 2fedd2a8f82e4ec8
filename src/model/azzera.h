// The reset "Azzera Tutto" and the grid layout it starts with. Every subsystem may reset the
// window (a failed verification, opening or creating a game), so the reset lives beside the
// model it empties.
#pragma once

#include "model/gioco.h"

namespace orv {

// "Orvento Versione X.Y - ..." (X.Y the project version) as the window and the about box show it.
extern const char* const kTitoloFinestra;

// "Azzera Tutto".
void Azzera(Gioco& g);

// The window ready for the givens, as "Dati Iniziali" leaves it: every cell shown, "Gioca" and
// "Salva" enabled, "Apri", "Crea" and "Dati Iniziali" disabled. (While a creation runs the cells
// stay as they are.)
void ApriDatiIniziali(Gioco& g);

// Places the cell labels, the grid lines and headings and the controls that follow the grid.
void DisponiGriglia(Gioco& g);

}  // namespace orv
