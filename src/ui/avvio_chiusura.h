// The windows around the main one: the opening picture, the closing picture with the question
// about an unsaved game, the about box, the help (F1) and the complete guide.
#pragma once

#include "model/gioco.h"

namespace orv {

inline constexpr const char* kTitoloDomandaChiusura = "Orvento";
inline constexpr const char* kDomandaChiusura = "Salvare il gioco prima di chiudere?";
// The same question before other commands that would throw away a game with unsaved moves.
inline constexpr const char* kDomandaAzzera = "Salvare il gioco prima di azzerare?";
inline constexpr const char* kDomandaF11 = "Salvare il gioco prima di creare i dieci schemi?";
inline constexpr const char* kTitoloAttenzione = "Attenzione";
inline constexpr const char* kGuidaConF1 = "Per la Guida premere F1";
// The first page of the program's help, which F1 opens.
inline constexpr const char* kPaginaGuida = "indice.html";

// Wires the picture windows, the about box, "Chiudi", "Informazioni", "Guida Completa" and F1
// (ui/collega.cpp calls it last).
void CollegaFinestre(Gioco& g);

// Program start: the main window waits hidden while the opening picture shows, shaped, with its
// five-second timer running.
void Form0_Load(Gioco& g);
// The opening picture's timer: the main window is shown and the picture goes.
void Form0_Timer(Gioco& g);
// The closing picture, shaped, with its two-second timer.
void Form9_Load(Gioco& g);
// The closing picture's timer: the program ends (every window gone, every timer stopped).
void Form9_Timer(Gioco& g);

// Gives a picture window the outline of its picture (the platform's pixels); without a picture
// the window keeps its whole rectangle.
void SagomaFinestra(Gioco& g, FinestraFigura& w);

// The main window's close handler, for its close box and for "Chiudi". A game with moves not
// saved since it was last saved or opened asks first: Si saves as "Salva" does and closes only
// when the file was written, No closes, Annulla keeps the window. Closing hides the main window
// and shows the closing picture. True when the window closed.
bool Form_Unload(Gioco& g);

// The close box and "Chiudi": Form_Unload, unless other work is under way (then nothing).
void Chiudi_Click(Gioco& g);

// The game in play holds moves other than those it had when last saved or opened: digits, or
// candidates corrected by hand.
bool MosseNonSalvate(const Gioco& g);

// Before a command throws the game away: when it has moves not saved, asks `domanda` (Sì, No,
// Annulla). True when the command may go on: no question, No, or Sì and the game got saved.
bool PerditaConsentita(Gioco& g, const char* domanda);

// "Azzera Tutto" as the player asks for it: the reset, after the question about unsaved moves.
void Azzera_Click(Gioco& g);
// The moves as they stand are the saved ones.
void RegistraMosse(Gioco& g);
// "Apri" and "Salva", noting the moves of the game opened or saved. SalvaERegistra tells whether
// the file was written.
void ApriERegistra(Gioco& g);
bool SalvaERegistra(Gioco& g);

// "In&formazioni": the about box, not modal; its "OK" unloads it.
void mInfo_Click(Gioco& g);
void Form4_Command1_Click(Gioco& g);
// "Guida Completa": the guide script of the current folder, or a box that points to F1.
void mGuida_Click(Gioco& g);
// F1: the program's help.
void Guida(Gioco& g);

}  // namespace orv
