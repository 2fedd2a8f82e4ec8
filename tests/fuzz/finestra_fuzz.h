// The window a fuzz target opens its inputs in: one for the whole run, started as the program
// starts it.
#pragma once

#include "model/gioco.h"
#include "toolkit/scripted_platform.h"
#include "ui/finestra.h"

namespace orv::fuzz {

struct Finestra {
  ScriptedPlatform piattaforma;
  Gioco g{piattaforma};
  Finestra() {
    CollegaEventi(g);
    Form_Load(g);
  }
};

}  // namespace orv::fuzz
