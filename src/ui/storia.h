// "Annulla" and "Ripeti" (menu "Modifica"): every action of the player in play that changes the
// grid is a step that can be undone and done again, back to the start of play.
#pragma once

#include "model/gioco.h"

namespace orv {

// What an action may change, as it stands now.
PassoStoria FotoPasso(const Gioco& g);

// The game back to a step: the grid, the labels, the filled count, the solution tables, the
// error report and the completion picture, then the view as the window is now showing it. The
// error count stays as it is.
void RipristinaPasso(Gioco& g, const PassoStoria& p);

// "Annulla": the state before the last action; "Ripeti": the state before the last "Annulla".
// A trial mode or a correction open is left first, as choosing the view "Tutti" leaves it.
void mAnnulla_Click(Gioco& g);
void mRipeti_Click(Gioco& g);

// The two items enabled exactly when there is a step to undo or to do again.
void AggiornaMenuStoria(Gioco& g);

// Wraps every handler wired so far (clicks, presses, releases, keys) so that an action in play
// that changes the grid leaves the step it started from in the history, and a new one drops the
// steps undone. Called by CollegaEventi before the shortcut keys are wired.
void CollegaStoria(Gioco& g);

}  // namespace orv
