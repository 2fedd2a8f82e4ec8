/*
 * Lays out the priority dialog: the method list on the left and four buttons in a column on its
 * right, all hidden until it opens.
 */
#include "model/form3.h"

namespace orv {

Form3::Form3() {
  Prio.move(120, 120, 4335, 4095);
  Prio.setBackColor(kBianco);
  portaSu.setCaption("^");
  portaSu.move(4575, 120, 1200, 495);
  portaGiu.setCaption("v");
  portaGiu.move(4575, 735, 1200, 495);
  faiStd.setCaption("Standard");
  faiStd.move(4575, 2520, 1200, 495);
  faiEsci.setCaption("OK");
  faiEsci.move(4575, 3720, 1200, 495);
  // Hidden here because aperto starts false, and the controls are visible only while the dialog is
  // open.
  for (Control* c : controlli()) c->setVisible(false);
}

std::vector<Control*> Form3::controlli() {
  return {&Prio, &portaSu, &portaGiu, &faiStd, &faiEsci};
}

}  // namespace orv
