// The dialog "Gestione Priorità Consigli": the order in which the move search tries the methods,
// and so which method the coach proposes first. The order lives in memory until the program ends.
#pragma once

#include "model/gioco.h"

namespace orv {

// "Priorità dei Consigli...": the dialog loaded and shown, modal over the main window.
void mOpzio_Click(Gioco& g);

// The dialog's list filled from the method list, the move buttons disabled.
void Form3_Load(Gioco& g);

// A line of the list selected, by the player or by the program.
void Prio_Click(Gioco& g);

// "^" and "v": the selected method one place up or down.
void portaSu_Click(Gioco& g);
void portaGiu_Click(Gioco& g);

// "Standard": the methods back in the order of their numbers.
void faiStd_Click(Gioco& g);

// "OK": the dialog unloaded.
void faiEsci_Click(Gioco& g);

}  // namespace orv
