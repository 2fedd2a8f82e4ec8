#include "ui/appunti.h"

#include <string>
#include <vector>

#include "creation/crea.h"
#include "files/testo_schema.h"
#include "model/azzera.h"
#include "model/vista.h"
#include "ui/avvio_chiusura.h"
#include "ui/tasti.h"

namespace orv {

namespace {

// The values of the cells that `prendi` takes, as one line.
template <class F>
std::string Linea(const Gioco& g, F prendi) {
  std::string cifre(kCelle, 0);
  for (int c = 0; c < kCelle; ++c)
    if (g.HaValore(c) && prendi(c)) cifre[c] = g.griglia.Cifra[c];
  return LineaSchema(cifre);
}

}  // namespace

void mCopia_Click(Gioco& g) {
  g.platform.setClipboardText(Linea(g, [&g](int c) { return g.griglia.Orig[c] == Origine::Nera; }));
}

void mCopiaGioco_Click(Gioco& g) {
  g.platform.setClipboardText(Linea(g, [](int) { return true; }));
}

void mIncolla_Click(Gioco& g) {
  const SchemaLetto letto = LeggiTestoSchema(g.platform.clipboardText());
  if (!letto.errore.empty()) {
    std::vector<std::string> righe{"SCHEMA NON INCOLLATO"};
    righe.insert(righe.end(), letto.errore.begin(), letto.errore.end());
    Messaggio(g, righe);
    return;
  }
  if (!PerditaConsentita(g, kDomandaIncolla)) return;
  Azzera(g);
  DatIniz_Click(g);
  // Typed through the window's own key handler, the schema is exactly what the player would
  // have typed.
  for (char ch : letto.schema) Form_KeyDown(g, ch == '.' ? tasti::Spazio : ch, 0);
  std::vector<std::string> righe = g.f.ListCons.items();
  righe.insert(righe.begin(), "SCHEMA INCOLLATO");
  Messaggio(g, righe);
}

}  // namespace orv
