// The controls of the dialog "Gestione Priorità Consigli" as data: the method list in the order
// the move search tries it, and the buttons that reorder it.
#pragma once

#include <string>
#include <vector>

#include "toolkit/controls.h"

namespace orv {

struct Form3 {
  Form3();
  Form3(const Form3&) = delete;
  Form3& operator=(const Form3&) = delete;

  std::string caption = "Gestione Priorità Consigli";
  // The client area (twips).
  int width = 5895;
  int height = 4335;
  // The dialog is shown, modal over the main window, from its load to its unload. Its controls
  // are visible exactly while it is.
  bool aperto = false;

  ListBox Prio{"Prio"};
  Button portaSu{"portaSu"}, portaGiu{"portaGiu"}, faiStd{"faiStd"}, faiEsci{"faiEsci"};

  // The slot of the method list that the selected line shows: 1..15 for a method, 0 for the
  // title. It lives only while the dialog is open.
  int Selezionato = 0;

  // Every control, in a stable order (for the renderer and the session driver).
  std::vector<Control*> controlli();
};

}  // namespace orv
