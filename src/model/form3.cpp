#include "model/form3.h"

namespace orv {

Form3::Form3() {
  Prio.move(120, 120, 3735, 4095);
  Prio.setFont(Font{"Courier New", 9.75});
  Prio.setBackColor(kBianco);
  portaSu.setCaption("^");
  portaSu.move(3975, 120, 1200, 495);
  portaGiu.setCaption("v");
  portaGiu.move(3975, 735, 1200, 495);
  faiStd.setCaption("Standard");
  faiStd.move(3975, 2520, 1200, 495);
  faiEsci.setCaption("OK");
  faiEsci.move(3975, 3720, 1200, 495);
  for (Control* c : controlli()) c->setVisible(false);
}

std::vector<Control*> Form3::controlli() {
  return {&Prio, &portaSu, &portaGiu, &faiStd, &faiEsci};
}

}  // namespace orv
