/*
 * Writes a cell's value or emptiness into the grid model and onto its label together, and manages
 * the label writes that can be held back. ImpostaValore and SvuotaCella change Cifra, Orig and the
 * label at once. Between SospendiEtichette and ScriviEtichetteSospese, provisional values are
 * recorded in cache.Sospese instead of painted, while the model is still updated at once.
 * SfondiBianchi compares the label array's change counter with the one it saved, and skips the
 * repaint when they match.
 */
#include "model/celle.h"

namespace orv {

// Origine::Nessuna, or any value outside the cases, ends in red.
Colore ColoreOrigine(const Gioco& g, Origine o) {
  switch (o) {
    case Origine::Blu:
      return kBluMossa;
    case Origine::Provvisoria:
      return g.verifica.ColoreMossa;
    case Origine::Nera:
      return kTestoPulsante;
    case Origine::Nessuna:
      break;
  }
  return kRosso;
}

void ImpostaValore(Gioco& g, int c, char v, Origine o) {
  // A null character or a space counts as no value: neither the model nor the label changes.
  if (!CellaValida(c) || v == 0 || v == ' ') return;
  g.griglia.Cifra.set(c, v);
  g.griglia.Orig[c] = o;
  // A filled cell keeps no candidates.
  g.griglia.Can.setDaMaschera(c, 0);
  EtichetteSospese& s = g.cache.Sospese;
  // Only provisional values wait while suspension is on; blue and black values are painted at
  // once.
  if (s.attive && o == Origine::Provvisoria) {
    s.tipo[c] = EtichetteSospese::Tipo::Valore;
    s.cifra[c] = v;
    return;
  }
  // A direct write voids what was held back, so a later flush cannot overwrite it with older
  // content.
  s.tipo[c] = EtichetteSospese::Tipo::Nessuna;
  Label& l = g.f.caN[c];
  l.setCaption(std::string_view(&v, 1));
  l.setFont(CarattereValore(g));
  l.setForeColor(ColoreOrigine(g, o));
}

void SfondiBianchi(Gioco& g) {
  if (SfondiGiaBianchi(g)) return;
  for (int c = 0; c < kCelle; ++c) g.f.caN[c].setBackColor(kBianco);
  // Read after the 81 writes, which themselves advance the counter, so SfondiGiaBianchi sees
  // equality until some background changes.
  g.cache.BiancheDa = g.f.caN.backColorChanges();
}

void SvuotaCella(Gioco& g, int c) {
  if (!CellaValida(c)) return;
  g.griglia.Cifra.set(c, 0);
  g.griglia.Orig[c] = Origine::Nessuna;
  AnnullaSospesa(g, c);
  Label& l = g.f.caN[c];
  l.setCaption("");
  l.setFont(CarattereCandidati(g));
  l.setForeColor(kRosso);
  l.setBackColor(kBianco);
}

void SospendiEtichette(Gioco& g) {
  g.cache.Sospese.tipo.fill(EtichetteSospese::Tipo::Nessuna);
  g.cache.Sospese.attive = true;
}

void ScriviEtichetteSospese(Gioco& g) {
  EtichetteSospese& s = g.cache.Sospese;
  // Suspension ends first, so later calls paint straight away.
  s.attive = false;
  for (int c = 0; c < kCelle; ++c) {
    Label& l = g.f.caN[c];
    switch (s.tipo[c]) {
      case EtichetteSospese::Tipo::Nessuna:
        continue;
      case EtichetteSospese::Tipo::Valore:
        l.setCaption(std::string_view(&s.cifra[c], 1));
        l.setFont(CarattereValore(g));
        // The colour is taken now, so it is the ColoreMossa at flush time, not at hold time.
        l.setForeColor(ColoreOrigine(g, Origine::Provvisoria));
        break;
      case EtichetteSospese::Tipo::Candidati:
        l.setCaption(s.candidati[c]);
        break;
    }
    // Each entry is cleared once written, so a second call writes nothing.
    s.tipo[c] = EtichetteSospese::Tipo::Nessuna;
  }
}

}  // namespace orv
