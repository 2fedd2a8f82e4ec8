#include "ui/cursore.h"

#include "model/schema.h"
#include "trials/tentativi.h"
#include "ui/correzione.h"

namespace orv {

namespace {

void RitiraApplica(Gioco& g) {
  g.f.Applica.setEnabled(false);
  g.f.mApplica.setEnabled(false);
}

void Rosa(Label& l) {
  l.setBorder(true);
  l.setBackColor(kRosaMarca);
}

}  // namespace

void SeguiPuntatore(Gioco& g, int i, int tenuti) {
  if (!CellaValida(i)) return;
  StatoPartita& p = g.partita;
  RitiraApplica(g);
  p.CursorePrecedente = p.Cursore;
  // The cursor stays put during a correction, while a trial step waits and while a button is
  // held.
  if (!g.consigli.ModoConsigli || g.f.VaiTenta.enabled() || tenuti != 0) return;
  g.f.caN[p.Cursore].setBackColor(p.SfondoCursore);
  p.Cursore = i;
  if (i != p.CursorePrecedente) p.SfondoCursore = g.f.caN[i].backColor();
  g.f.caN[i].setBackColor(kGialloCursore);
}

void CliccaCasella(Gioco& g, int i) {
  if (!CellaValida(i)) return;
  StatoPartita& p = g.partita;
  RitiraApplica(g);
  p.Cursore = i;
  p.CursorePrecedente = i;
  if (!g.consigli.ModoConsigli) return;
  p.SfondoCursore = kBianco;
  g.f.caN[i].setBackColor(kGialloCursore);
}

void PremiCasella(Gioco& g, int i, MouseButton pulsante, int shift) {
  if (!CellaValida(i)) return;
  StatoPartita& p = g.partita;
  RitiraApplica(g);
  p.Cursore = i;
  p.CursorePrecedente = i;
  if (!g.consigli.ModoConsigli || !p.InGioco) return;
  const bool soloPulsante = (shift & (kShift | kCtrl | kAlt)) == 0;
  switch (g.Vista()) {
    case ModoVista::Tutti:
      // A cell with nothing to strike out (a value, or no candidate left) opens nothing.
      if (pulsante != MouseButton::Right || !soloPulsante || g.HaValore(i) ||
          Trim(g.griglia.Can[i]).empty())
        return;
      ApriCorrezione(g, i);
      return;
    case ModoVista::SuTutti:
    case ModoVista::SuDoppiette:
      // A left press here starts a trial on the cell: the trial engine takes it.
      PremiCasellaTentativo(g, i, pulsante, shift);
      return;
    case ModoVista::Nessuno:
    case ModoVista::SoloSe:
      return;
  }
}

void MarcaCasella(Gioco& g, int i) {
  if (!CellaValida(i)) return;
  Form1& f = g.f;
  StatoPartita& p = g.partita;
  p.Cursore = i;
  p.CursorePrecedente = i;
  if (!g.HaValore(i)) {
    for (int c = 0; c < kCelle; ++c) {
      f.caN[c].setBackColor(kBianco);
      f.caN[c].setBorder(false);
    }
    p.SfondoCursore = kBianco;
    return;
  }
  const int v = g.Valore(i);
  // Another value can be marked only once ESC has cleared the marks.
  if (p.ValoreMarcato != 0 && v != p.ValoreMarcato) return;
  const std::string didascalia = f.caN[i].caption();
  if (!f.caN[i].border()) {
    for (int c = 0; c < kCelle; ++c)
      if (f.caN[c].caption() == didascalia) Rosa(f.caN[c]);
    p.ValoreMarcato = v;
    p.SfondoCursore = kRosaMarca;
    return;
  }
  // A pink cell double-clicked again: what this occurrence excludes turns grey.
  for (int c : Zona()[ZonaRiga(i)]) f.caN[c].setBackColor(kGrigioEsclusione);
  for (int c : Zona()[ZonaColonna(i)]) f.caN[c].setBackColor(kGrigioEsclusione);
  f.caN[i].setBackColor(kGrigioEsclusione);
  for (int c : Zona()[ZonaQuadro(i)]) f.caN[c].setBackColor(kGrigioEsclusione);
  p.SfondoCursore = kRosaMarca;
  for (int c = 0; c < kCelle; ++c) {
    if (!g.HaValore(c)) continue;
    if (f.caN[c].caption() == didascalia)
      Rosa(f.caN[c]);
    else
      f.caN[c].setBackColor(kGrigioEsclusione);
  }
}

}  // namespace orv
