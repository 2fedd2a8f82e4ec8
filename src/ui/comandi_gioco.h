// The ways back during play: the Flash reloaded, the moves cancelled, the decisive trial move, the
// solution shown; and the two timers of the traffic light and of the coach's waiting line.
#pragma once

#include "model/gioco.h"

namespace orv {

// "Ricarica Flash prima dell' Errore".
void mRicFla_Click(Gioco& g);
// "Cancellazione Mosse (Caselle Blu)".
void mCanMoss_Click(Gioco& g);
// "Mostra Mossa Risolutiva".
void mMosRiso_Click(Gioco& g);
// "Soluzione" (F12).
void mSoluz_Click(Gioco& g);
// One second after an error or a trial move: the light green again.
void TempEr_Timer(Gioco& g);
// Every half second while the coach searches: one more dot on the waiting line.
void TempCons_Timer(Gioco& g);

}  // namespace orv
