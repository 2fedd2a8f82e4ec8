// The session driver and the windows around the main one: which window a control belongs to,
// and whether that window takes events now.
#pragma once

#include <vector>

#include "model/gioco.h"

namespace orv {

// The controls of the opening picture, the closing picture and the about box.
std::vector<Control*> ControlliFinestre(Gioco& g);

// The window of `c` is shown and the program has not ended: Form0's, Form9's and Form4's controls
// by their window, every other by the main window.
bool FinestraAttiva(const Gioco& g, const Control& c);

}  // namespace orv
