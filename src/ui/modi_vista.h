// The panel "Mostra Candidati": the view modes "Nessuno", "Tutti" and "Solo se", their menu twins,
// the digit chooser and the three displays that show only while their button is held down.
#pragma once

#include "model/gioco.h"

namespace orv {

// The option buttons' click handlers.
void Sugge0_Click(Gioco& g);
void Sugge1_Click(Gioco& g);
void Sugge2_Click(Gioco& g);

// A menu twin: selects its option when it is not selected (which runs the option's handler), or
// clears it and runs the handler.
void mSugge_Click(OptionButton& opzione);

// "Scelta Candidato": the digit for the view "Solo se".
void Sugge3a_Click(Gioco& g);

// "Presenze": the chosen digit in every empty cell that lists it.
void Presenze_Premi(Gioco& g);
void Presenze_Rilascia(Gioco& g);

// "Reticolo": the cells that list the chosen digit as circles joined along rows and columns,
// drawn on the window.
void Reticolo_Premi(Gioco& g);
void Reticolo_Rilascia(Gioco& g);

// "Esclusioni": grey where the chosen digit cannot go.
void Esclusioni_Premi(Gioco& g);
void Esclusioni_Rilascia(Gioco& g);

}  // namespace orv
