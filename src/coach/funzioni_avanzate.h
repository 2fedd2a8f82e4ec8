// "Attiva Funzioni Avanzate": the view "Solo se" and the two trial modes, switched on and off.
#pragma once

#include "model/gioco.h"

namespace orv {

// Toggles the menu item's check mark and enables or disables what it governs.
void mFunzAva_Click(Gioco& g);

}  // namespace orv
