// The clock of a game and the summary of the status line. The time of play runs from the start
// of play to the end of the game (the grid full), stands still while the window is minimised, and
// is read from the platform's clock, so that a test moves it as it likes.
#pragma once

#include <string>

#include "model/gioco.h"

namespace orv {

// The clock from nothing, running (or paused, if the window is minimised).
void AvviaOrologio(Gioco& g);

// The time of play so far, in seconds; never less than the time last read in this game.
double TempoDiGioco(Gioco& g);

// The window minimised (true) or shown again (false): the clock stops and goes on.
void PausaOrologio(Gioco& g, bool pausa);

// The end of the game: the time of play and the errors stay as they are now.
void FermaOrologio(Gioco& g);

// A hint asked during play.
void ContaConsiglio(Gioco& g);

// 75 -> "1:15", 3725 -> "1:02:05".
std::string TestoDurata(double secondi);

// What the status line says of the game: empty with no game in play, else the time, the errors
// and the hints asked.
std::string TestoOrologio(Gioco& g);

// After every event: starts the clock when a game has come into play, stops it when the grid is
// full, runs its timer only while it runs, and writes the status line.
void SeguiOrologio(Gioco& g);

}  // namespace orv
