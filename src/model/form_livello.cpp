/*
 * Lays out the level dialog: a title, the four level options in one group, and the Crea and
 * Annulla buttons, all hidden until it opens.
 */
#include "model/form_livello.h"

namespace orv {

FormLivello::FormLivello() {
  livTitolo.setCaption("Livello dello schema da creare:");
  livTitolo.move(240, 180, 3600, 255);
  const std::array<OptionButton*, 4> o = opzioni();
  for (std::size_t i = 0; i < o.size(); ++i) {
    // Captions come from kLivelli by index, so option i stands for level i.
    o[i]->setCaption(kLivelli[i]);
    // Options stack 360 twips apart: Facile at 600, Diabolico at 600 + 3 × 360 = 1680, level with
    // Annulla.
    o[i]->move(360, 600 + static_cast<int>(i) * 360, 1695, 315);
    gruppoLivello.add(*o[i]);
  }
  livCrea.setCaption("Crea");
  livCrea.move(2520, 600, 1335, 435);
  livAnnulla.setCaption("Annulla");
  livAnnulla.move(2520, 1680, 1335, 435);
  for (Control* c : controlli()) c->setVisible(false);
}

std::vector<Control*> FormLivello::controlli() {
  return {&livTitolo, &livFacile, &livMedio, &livDifficile, &livDiabolico, &livCrea, &livAnnulla};
}

}  // namespace orv
