// The window's key handler: the entry of the givens, the moves of play checked against the
// solution, and the special keys (ESC, Canc, the arrows, F11).
#pragma once

#include "model/gioco.h"

namespace orv {

// A key pressed on the main window (virtual key code, shift-state bits).
void Form_KeyDown(Gioco& g, int codice, int shift);

// The character a key types: the keypad's 1..9 as the main digits, any other key the character
// of its code (a letter key its capital).
char CarattereDelTasto(int codice);

// F11: ten new schemas, none rated " Facile", each written to NAME.sud in the current folder.
void CreaDieciSchemi(Gioco& g);

}  // namespace orv
