#include "coach/priorita.h"

#include <utility>

namespace orv {

namespace {

// The method entries are slots 1..15 of the list; slot 0 is its title.
constexpr int kUltimaVoce = 15;

void Riempi(Gioco& g, int fino) {
  ListBox& l = g.f3.Prio;
  l.clear();
  for (int i = 0; i <= fino && i < kVociPriorita; ++i) {
    if (g.tabelle.Priorita[i].empty()) break;
    l.addItem(g.tabelle.Priorita[i]);
  }
}

// Line k of the list selected by the program, which the list reports as a click.
void Seleziona(Gioco& g, int k) {
  g.f3.Prio.setListIndex(k);
  Prio_Click(g);
}

// The selected method one place up (-1) or down (+1), and selected where it went.
void Sposta(Gioco& g, int verso) {
  const int k = g.f3.Selezionato;
  const int j = k + verso;
  if (k < 1 || k > kUltimaVoce || j < 1 || j > kUltimaVoce) return;
  std::swap(g.tabelle.Priorita[k], g.tabelle.Priorita[j]);
  Riempi(g, kUltimaVoce);
  Seleziona(g, j);
}

}  // namespace

void mOpzio_Click(Gioco& g) {
  Form3_Load(g);
  g.f3.aperto = true;
  for (Control* c : g.f3.controlli()) c->setVisible(true);
}

void Form3_Load(Gioco& g) {
  Form3& d = g.f3;
  Riempi(g, kVociPriorita - 1);
  d.Selezionato = 0;
  d.portaSu.setEnabled(false);
  d.portaGiu.setEnabled(false);
}

void Prio_Click(Gioco& g) {
  Form3& d = g.f3;
  d.portaSu.setEnabled(false);
  d.portaGiu.setEnabled(false);
  const std::string& testo = d.Prio.item(d.Prio.listIndex());
  d.Selezionato = 0;
  if (d.Prio.listIndex() >= 0)
    for (int i = 1; i <= kUltimaVoce; ++i)
      if (g.tabelle.Priorita[i] == testo) {
        d.Selezionato = i;
        break;
      }
  const int k = d.Selezionato;
  d.portaSu.setEnabled(k > 1);
  d.portaGiu.setEnabled(k >= 1 && k < kUltimaVoce);
}

void portaSu_Click(Gioco& g) {
  Sposta(g, -1);
}

void portaGiu_Click(Gioco& g) {
  Sposta(g, 1);
}

void faiStd_Click(Gioco& g) {
  auto& p = g.tabelle.Priorita;
  // Each pass stops at the first pair out of order, swaps it and starts again from the top.
  bool scambio = true;
  while (scambio) {
    g.platform.processEvents();
    scambio = false;
    for (int i = 1; i < kUltimaVoce; ++i)
      if (p[i] > p[i + 1]) {
        std::swap(p[i], p[i + 1]);
        scambio = true;
        break;
      }
  }
  Riempi(g, kUltimaVoce);
  // The list filled anew has no line selected: the move buttons wait for one.
  Form3& d = g.f3;
  d.Selezionato = 0;
  d.portaSu.setEnabled(false);
  d.portaGiu.setEnabled(false);
}

void faiEsci_Click(Gioco& g) {
  Form3& d = g.f3;
  d.aperto = false;
  d.Selezionato = 0;
  for (Control* c : d.controlli()) c->setVisible(false);
}

}  // namespace orv
