// The controls of the dialog "Crea un Sudoku per Livello" as data: the four levels a created
// schema may be asked to reach, and the buttons that start the creation or give it up.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "toolkit/controls.h"

namespace orv {

// The levels in rising order, as the rating writes them (without its leading blank).
inline constexpr std::array<const char*, 4> kLivelli = {"Facile", "Medio", "Difficile",
                                                        "Diabolico"};

struct FormLivello {
  FormLivello();
  FormLivello(const FormLivello&) = delete;
  FormLivello& operator=(const FormLivello&) = delete;

  std::string caption = "Crea un Sudoku per Livello";
  // The client area (twips).
  int width = 4095;
  int height = 2415;
  // Shown, modal over the main window, while it is open; its controls are visible exactly then.
  bool aperto = false;

  Label livTitolo{"livTitolo"};
  OptionGroup gruppoLivello;
  // One option per level, in the order of kLivelli.
  OptionButton livFacile{"livFacile"}, livMedio{"livMedio"}, livDifficile{"livDifficile"},
      livDiabolico{"livDiabolico"};
  Button livCrea{"livCrea"}, livAnnulla{"livAnnulla"};

  std::array<OptionButton*, 4> opzioni() {
    return {&livFacile, &livMedio, &livDifficile, &livDiabolico};
  }

  // Every control, in a stable order (for the renderer and the session driver).
  std::vector<Control*> controlli();
};

}  // namespace orv
