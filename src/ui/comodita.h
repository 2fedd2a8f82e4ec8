// The comforts of a desktop program around the game: the usual shortcut keys, the size of the
// window ("Ingrandisci", "Riduci", "Dimensione normale"), and the clock of the status line with
// the window minimised and shown again.
#pragma once

#include "model/gioco.h"

namespace orv {

// Virtual keys of the zoom shortcuts: the main keyboard's "+" ("=" unshifted) and "-", and the
// keypad's.
inline constexpr int kTastoPiu = 187;
inline constexpr int kTastoMeno = 189;
inline constexpr int kTnPiu = 107;
inline constexpr int kTnMeno = 109;

// Virtual keys of the modifiers themselves.
inline constexpr int kTastoMaiusc = 16;
inline constexpr int kTastoCtrl = 17;
inline constexpr int kTastoAlt = 18;

// The press of a modifier that begins a shortcut or a menu's key: Ctrl or Alt, or Shift with one
// of them held. It goes to no handler.
bool PrimaMetaDiUnTasto(int codice, int shift);

// The menu item or button a shortcut key runs: Ctrl+O "Apri", Ctrl+S "Salva", Ctrl+N "Dati
// Iniziali", Ctrl+Q "Chiudi", Ctrl+P "Stampa...", Ctrl+C "Copia Schema", Ctrl+V "Incolla
// Schema", Ctrl+Z "Annulla", Ctrl+Y and Ctrl+Shift+Z "Ripeti", Ctrl++ "Ingrandisci", Ctrl+-
// "Riduci", Ctrl+0 "Dimensione normale"; nullptr for any other key.
Control* ControlloDelTasto(Form1& f, int codice, int shift);

// A menu item takes a click when it and every menu above it are enabled and visible; any other
// control when it and its containers are.
bool Cliccabile(Form1& f, const Control& c);

// "Ingrandisci", "Riduci", "Dimensione normale".
void mIngrandisci_Click(Gioco& g);
void mRiduci_Click(Gioco& g);
void mDimNormale_Click(Gioco& g);

// The window minimised or shown again (f.windowState says which).
void Form_Resize(Gioco& g);

// Wires the shortcuts, the three sizes, the resize and the clock, around the handlers already
// wired: called last by CollegaEventi.
void CollegaComodita(Gioco& g);

}  // namespace orv
