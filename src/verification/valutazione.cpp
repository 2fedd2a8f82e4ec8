/*
 * Rates a verification from the per-row method counts that pass 2 fills. Valutazione keeps the
 * highest level of the rows with a nonzero count and, when mostra is 1, lists those rows three to
 * a console line. mValuta_Click clears the console, disables both apply controls and shows that
 * list and the overall level.
 */
#include <algorithm>

#include "techniques/catalogo.h"
#include "verification/verifica.h"

namespace orv {

void Valutazione(Gioco& g, int mostra) {
  int contaUso = 0;
  std::string rigaUso = "  ";
  // The highest level among the rows used decides; any trial placement makes it Diabolico.
  Livello livello = Livello::Facile;
  for (int i = 0; i < kRigheUsoMetodi; ++i) {
    const int conta = g.verifica.UsoMetodiConta[i];
    if (conta == 0) continue;
    livello = std::max(livello, LivelloDellaRiga(i, g.creazione.InCreazione));
    if (g.verifica.Tentativi > 0) livello = Livello::Diabolico;
    if (mostra == 1) {
      rigaUso += g.tabelle.UsoMetodiEtichetta[i] + "=" + std::to_string(conta) + "   ";
      // Three entries per line, so seven used rows print as 3, 3 and 1.
      if (++contaUso == 3) {
        g.f.ListCons.addItem(rigaUso);
        rigaUso = "  ";
        contaUso = 0;
      }
    }
  }
  // Flushes the last, partly filled line.
  if (contaUso > 0) g.f.ListCons.addItem(rigaUso);
  g.verifica.ValutazioneTesto = TestoLivello(livello);
}

void mValuta_Click(Gioco& g) {
  ListBox& l = g.f.ListCons;
  l.clear();
  g.f.Applica.setEnabled(false);
  g.f.mApplica.setEnabled(false);
  l.addItem("METODI USATI NELLA VERIFICA:");
  Valutazione(g, 1);
  l.addItem("  Valutazione Complessiva=" + g.verifica.ValutazioneTesto);
  if (g.oltre.Attivo) l.addItem(kOltreITentativi);
  l.addItem(" ");
  l.addItem("ORA PUOI GIOCARE");
}

}  // namespace orv
