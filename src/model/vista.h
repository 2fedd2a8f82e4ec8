// The display procedures that every subsystem calls: they paint the cell labels and the hint
// panel of the main window from the model.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "model/gioco.h"

namespace orv {

// The candidates of every empty cell, when the hint level or the view mode shows them.
void MostraCandidati(Gioco& g);

// The candidates of every empty cell written in its label, whatever the view.
void ScriviCandidati(Gioco& g);

// Every cell white and without border; the cursor colour white.
void PulisciCaselle(Gioco& g);

// The empty cells show nothing: their candidates go from the grid, the values stay.
void NascondiCandidati(Gioco& g);

// A message block on the blackboard: cleared, then the lines in their order.
void Messaggio(Gioco& g, std::span<const std::string> righe);
inline void Messaggio(Gioco& g, std::initializer_list<std::string> righe) {
  Messaggio(g, std::span<const std::string>(righe.begin(), righe.size()));
}

// The hint panel ready for a new hint: values shown, blackboard "PRONTO PER I CONSIGLI".
void ProntoConsigli(Gioco& g);

// The window repainted at once (a long procedure shows its progress).
void AggiornaPannello(Gioco& g);

// A candidate correction that may be open, closed without taking it: the check boxes beyond the
// first unloaded, the strip hidden, the hint panel live again.
void ChiudiCorrezione(Gioco& g);

// The menu check marks of the view modes: `scelto` checked, the other four of "Visualizza"
// unchecked.
void SpuntaModoVista(Gioco& g, const MenuItem& scelto);

// The trial options cv1 beyond member 0 unloaded.
void ScaricaOpzioniTentativo(Gioco& g);

// A candidate text, already trimmed, as a cell shows it: after five candidates a blank so that
// the rest goes to the second line. The result may live in `buf`.
std::string_view TestoCandidati(std::string_view ridotto, std::string& buf);

}  // namespace orv
