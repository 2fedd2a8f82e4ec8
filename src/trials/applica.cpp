#include "trials/applica.h"

#include "model/candidati.h"
#include "model/celle.h"
#include "model/partita.h"
#include "model/schema.h"
#include "model/vista.h"
#include "trials/tentativi.h"

namespace orv {

void Applica_click(Gioco& g) {
  Form1& f = g.f;
  for (Button* b : {&f.Sugge3b, &f.Sugge3c, &f.Sugge3d}) b->setEnabled(false);
  const std::optional<int> casella = g.ricerca.Mossa.CasellaMossa;
  const std::string v(Trim(g.ricerca.Mossa.ValoreMossa));
  // A hint always names a cell and what goes in it; a record without them plays nothing.
  if (!casella || !CellaValida(*casella) || v.empty()) return;
  const int c = *casella;
  Label& l = f.caN[c];
  const bool piazza = v.size() == 1;
  if (piazza) {
    if (g.HaValore(c)) --g.griglia.Riempite;
    ImpostaValore(g, c, v[0], Origine::Blu);
    ++g.griglia.Riempite;
    f.Fatti.setCaption(std::to_string(g.griglia.Riempite));
    // Blue only once the grid has taken it: a value that contradicts it stays red.
    l.setForeColor(kRosso);
    ControlloErrori(g, c, v[0]);
  } else {
    const bool aveva = g.HaValore(c);
    if (aveva) {
      g.griglia.Cifra.set(c, 0);
      g.griglia.Orig[c] = Origine::Nessuna;
      --g.griglia.Riempite;
      f.Fatti.setCaption(std::to_string(g.griglia.Riempite));
    }
    g.griglia.Can.set(c, " " + v + " ");
    l.setFont(CarattereCandidati(g));
    std::string buf;
    if (f.Sugge1.value())
      l.setCaption(TestoCandidati(g.griglia.Can.ridotto(c), buf));
    else if (aveva)
      // A value taken away is not shown any more, whatever the view.
      l.setCaption("");
  }
  // An error report has taken the hint panel away: the move stays as it is.
  if (!g.consigli.ModoConsigli) return;
  l.setForeColor(kBluMossa);
  f.Applica.setEnabled(false);
  f.mApplica.setEnabled(false);
  SfondiBianchi(g);
  for (int k = 0; k < kCelle; ++k)
    g.verifica.ValoriInizio[k] = g.HaValore(k) ? std::string(1, g.griglia.Cifra[k]) : "";
  AggiornaPannello(g);
  if (g.griglia.Riempite == kCelle) FineGioco(g);
}

void mApplica_Click(Gioco& g) {
  // The trial modes play the moves their trial proved instead.
  if (g.f.Sugge6.value() || g.f.Sugge8.value()) {
    AppTenta_Click(g);
    return;
  }
  Applica_click(g);
}

}  // namespace orv
