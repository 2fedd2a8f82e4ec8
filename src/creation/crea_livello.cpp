/*
 * Shows or hides the level dialog by toggling the visibility of all its controls, and stores the
 * chosen option in g.livello.Livello. "Crea" closes the dialog, then CreaPerLivello calls Crea
 * repeatedly until the final rating equals the asked level or MaxSchemi tries are spent. Progresso
 * is set for each try, so Crea shows progress, and is cleared at the end.
 */
#include "creation/crea_livello.h"

#include "creation/crea.h"
#include "model/azzera.h"

namespace orv {

namespace {

void ChiudiDialogo(Gioco& g) {
  FormLivello& d = g.fLiv;
  d.aperto = false;
  for (Control* c : d.controlli()) c->setVisible(false);
}

}  // namespace

void mCreaLiv_Click(Gioco& g) {
  FormLivello& d = g.fLiv;
  d.aperto = true;
  for (Control* c : d.controlli()) c->setVisible(true);
  d.opzioni()[static_cast<std::size_t>(g.livello.Livello)]->setValue(true);
}

void livOpzione_Click(Gioco& g, int livello) {
  g.livello.Livello = livello;
}

void livCrea_Click(Gioco& g) {
  ChiudiDialogo(g);
  CreaPerLivello(g, g.livello.Livello);
}

void livAnnulla_Click(Gioco& g) {
  ChiudiDialogo(g);
}

bool CreaPerLivello(Gioco& g, int livello) {
  StatoLivello& l = g.livello;
  // The level names carry no leading space, while ValutazioneTesto does (" Diabolico"), so
  // `voluto` adds one before comparing.
  const std::string nome = kLivelli[static_cast<std::size_t>(livello)];
  const std::string voluto = " " + nome;
  // Each try counts as the same new schema: the one kept takes the next number.
  const int numSchemi = g.creazione.NumSchemi;
  l.Schemi = 0;
  l.Chiesto = livello;
  l.Raggiunto = false;
  l.InCorso = true;
  // Diabolico is rare where removals stop at Difficile: for it, they go on.
  const bool soloDiabolico = voluto == " Diabolico";
  while (l.Schemi < l.MaxSchemi && !l.Raggiunto) {
    ++l.Schemi;
    l.Progresso = "- livello " + nome + ": schema " + std::to_string(l.Schemi);
    // Crea increments NumSchemi, so it is reset before each try; only the last try's increment
    // remains.
    g.creazione.NumSchemi = numSchemi;
    Crea(g, soloDiabolico);
    g.platform.processEvents();
    l.Raggiunto = g.verifica.ValutazioneTesto == voluto;
  }
  // An empty Progresso makes MostraProgresso in crea.cpp show nothing.
  l.Progresso.clear();
  l.InCorso = false;
  l.Nome = g.file.NomeSchema;
  if (!l.Raggiunto) {
    ListBox& lc = g.f.ListCons;
    lc.clear();
    lc.addItem("LIVELLO " + nome + " NON RAGGIUNTO");
    lc.addItem("- dopo " + std::to_string(l.Schemi) + " schemi creati, nessuno");
    lc.addItem("  è " + nome + ": resta in gioco");
    lc.addItem("  l'ultimo, valutato" + g.verifica.ValutazioneTesto + ".");
    lc.addItem("ORA PUOI GIOCARE");
  }
  return l.Raggiunto;
}

}  // namespace orv
