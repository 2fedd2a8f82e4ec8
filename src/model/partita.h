// What every way of playing a move shares: the error count with its red light, the light back to
// green, the check of a full grid, and the Flash taken before the first wrong trial move.
#pragma once

#include <initializer_list>

#include "model/gioco.h"

namespace orv {

// A rejected move or correction: the light red with "ERR" for a second (TempEr), one more error
// in NumErrori and in its label.
void ContaErrore(Gioco& g);

// The traffic light green with "VAI".
void SemaforoVerde(Gioco& g);

// The traffic light red with "ERR": an error on the grid.
void SemaforoRosso(Gioco& g);

// A move or correction that nothing can check (the cell is known only through a trial): the
// light yellow with "???" for a second (TempEr).
void SemaforoGiallo(Gioco& g);

// Every cell is filled: every row, column and box must add up to 45. Congratulations and the
// completion picture, or "CI SONO ERRORI !!".
void FineGioco(Gioco& g);

// The whole game recorded as the Flash, before a trial move the solution does not bear out;
// "Ricarica Flash prima dell' Errore" can then bring it back.
void FlashPrimaErrore(Gioco& g);

// The game back to the Flash taken in play, with `messaggio` on the blackboard: the light green,
// the report's cell forgotten, the hint panel live, every candidate shown.
void RicaricaFlash(Gioco& g, std::initializer_list<const char*> messaggio);

}  // namespace orv
