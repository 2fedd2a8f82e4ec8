// The guided trials: "su Tutti" (every candidate of every cell) and "su Doppiette" (the digits
// with two places in a zone). The player picks a cell and one of its digits, assumes it true
// and, one "Continua" at a time, watches the consequences spread; a contradiction proves the
// digit false, and when the consequences run out the assumption is turned round. What a trial
// proves goes to its move list, which "Applica" of the trial panel plays.
#pragma once

#include <string>

#include "model/gioco.h"

namespace orv {

// The colours of a trial.
inline constexpr Colore kVerdeEffetto = 0xC0FFC0;
inline constexpr Colore kRosaContraddizione = 0xFFC0C0;
inline constexpr Colore kGrigioZona = 0xC0C0C0;
inline constexpr Colore kAzzurroPartenza = 0xC0C0FF;
inline constexpr Colore kGrigioCausa = 0xE0E0E0;
inline constexpr Colore kGialloConferma = 0xFFFFC0;

// The option "su Tutti" and its menu twin: the set-up of the mode.
void Sugge8_Click(Gioco& g);
void mSugge8_Click(Gioco& g);
// The option "su Doppiette" and its menu twin.
void Sugge6_Click(Gioco& g);
void mSugge6_Click(Gioco& g);

// Every cell's sheet from its candidates, every mark undetermined.
void PreparaSegni(Gioco& g);
// The digits of cell c that have exactly two places in its row, else its column, else its box.
std::string CifreAccoppiate(const Gioco& g, int c);
// The strong relations of the grid, by zone, digit and first cell.
void PreparaRelazioni(Gioco& g);
// The relation as text: zone, the two cells (two digits each) and the digit, e.g. 03-27-29-5.
std::string TestoRelazione(const Relazione& r);

// The press on cell i in a trial mode: the options of a start candidate over the cell.
void PremiCasellaTentativo(Gioco& g, int i, MouseButton button, int shift);
// The start candidate chosen: option k.
void cv1_Click(Gioco& g, int k);
// "Continua": one step of the trial.
void VaiTenta_click(Gioco& g);
// "Applica" of the trial panel: the moves the trial proved, each after a question.
void AppTenta_Click(Gioco& g);

// One step of each engine, after PassoTentativo has grown.
void PassoTentaTutti(Gioco& g);
void PassoTentaDoppiette(Gioco& g);

// Shared by the two engines.
// The row of marks the trial works on now (row V, or row F after the inversion).
std::string& RigaCorrente(StatoTentativi& t, int c);
// The sheet as the cell shows it: digits, row V, row F on three lines; empty without a sheet.
std::string TestoSegni(const SegniCella& s);
// Writes mark m at position k of cell c's current row: the cell shows it, is to be examined
// and turns green.
void ScriviSegno(Gioco& g, int c, int k, char m);
// A move entry: 05-f-3.
std::string VoceMossa(int c, char lettera, char cifra);
// An ending that proves one move: the move list, the hint's move record and the buttons.
void ProvaUnaMossa(Gioco& g, int c, char lettera, char cifra);
// The inversion: the start candidate now assumed false, the sheets one point smaller.
void Inverti(Gioco& g);
// "Continua" can no longer be pressed.
void FermaContinua(Gioco& g);
void Bip(Gioco& g, int volte);

}  // namespace orv
