// How a cell's value and origin show on its label.
#pragma once

#include "model/gioco.h"

namespace orv {

// The font of a cell's value and the font of its candidates.
inline Font CarattereValore(const Gioco& g) {
  return Font{"MS Sans Serif", g.geometria.DimValore, false, false};
}
inline Font CarattereCandidati(const Gioco& g) {
  return Font{"Courier New", g.geometria.DimCandidati, false, false};
}

// Gives cell c the value v with origin o: the digit in the value font and the origin's colour,
// and the candidate text "  ". Riempite is the caller's to keep.
void ImpostaValore(Gioco& g, int c, char v, Origine o);

// Cell c loses its value and shows nothing: candidate font, red text, white background.
void SvuotaCella(Gioco& g, int c);

// Every cell's background white. The techniques paint cells while they look, and the move search
// and the verification run whiten the grid after every method; when no cell label has changed
// since the last whitening there is nothing to do.
void SfondiBianchi(Gioco& g);

// No cell background changed since the last whitening: every cell is white already.
inline bool SfondiGiaBianchi(const Gioco& g) {
  return g.f.caN.backColorChanges() == g.cache.BiancheDa;
}

// Holds back the cell label writes of provisional values and of the error check's candidate
// texts (see EtichetteSospese) until ScriviEtichetteSospese, which writes what is left.
void SospendiEtichette(Gioco& g);
void ScriviEtichetteSospese(Gioco& g);

// Cell k shows the candidate text `ridotto`, its trimmed text in the program's form or not.
// Inline: the error check calls it for every cell it strikes a digit from.
inline void MostraCandidatiCella(Gioco& g, int k, std::string_view ridotto, bool canonico) {
  EtichetteSospese& s = g.cache.Sospese;
  // A text in another form lives in the candidate table and may change under the view.
  if (s.attive && canonico) {
    s.tipo[k] = EtichetteSospese::Tipo::Candidati;
    s.candidati[k] = ridotto;
    return;
  }
  s.tipo[k] = EtichetteSospese::Tipo::Nessuna;
  g.f.caN[k].setCaption(ridotto);
}

// A writer of cell c's caption, font and text colour: what was held back for it is void.
inline void AnnullaSospesa(Gioco& g, int c) {
  g.cache.Sospese.tipo[c] = EtichetteSospese::Tipo::Nessuna;
}

// The text colour of a value of origin o.
Colore ColoreOrigine(const Gioco& g, Origine o);

}  // namespace orv
