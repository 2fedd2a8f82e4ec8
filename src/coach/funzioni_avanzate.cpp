#include "coach/funzioni_avanzate.h"

namespace orv {

void mFunzAva_Click(Gioco& g) {
  Form1& f = g.f;
  const bool attive = !f.mFunzAva.checked();
  f.mFunzAva.setChecked(attive);
  for (Control* c : std::initializer_list<Control*>{&f.mSugge1, &f.Sugge0, &f.Sugge1})
    c->setEnabled(true);
  for (Control* c : std::initializer_list<Control*>{&f.mSugge2, &f.mSugge6, &f.mSugge8, &f.Sugge2,
                                                    &f.Sugge5, &f.Sugge6, &f.Sugge8})
    c->setEnabled(attive);
  // The digit chooser waits for "Solo se" to be chosen again; the trial buttons for a trial.
  for (Control* c :
       std::initializer_list<Control*>{&f.Sugge3a, &f.Sugge3b, &f.Sugge3c, &f.Sugge3d, &f.AppTenta})
    c->setEnabled(false);
  f.VaiTenta.setEnabled(false);
  f.VaiTenta.setBackColor(kFacciaPulsante);
}

}  // namespace orv
