#include "ui/modi_vista.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "model/celle.h"
#include "model/schema.h"
#include "model/vista.h"
#include "techniques/tecniche.h"

namespace orv {

namespace {

// The radius of a network's circle and half a cell step (twips).
constexpr int kRaggioReticolo = 80;
constexpr int kMezzaCasella = 320;

// A trial mode was active when its menu item is checked.
bool ModoTentativoAttivo(const Gioco& g) {
  return g.f.mSugge6.checked() || g.f.mSugge8.checked();
}

// What the three view modes do first: the cells white (and, but for "Solo se", without border),
// an open correction closed, the hint panel back if a trial was under way, the menu mark moved.
// The background the cursor cell had is left as it was: a cell marked pink under the cursor gets
// its pink back when the cursor leaves it.
void InizioModo(Gioco& g, const MenuItem& voce, bool togliBordi) {
  // The verification selects three modes a run and mostly finds the grid white already. The
  // whitening is recorded by SfondiBianchi alone.
  if (!SfondiGiaBianchi(g))
    for (int i = 0; i < kCelle; ++i) g.f.caN[i].setBackColor(kBianco);
  if (togliBordi)
    for (int i = 0; i < kCelle; ++i) g.f.caN[i].setBorder(false);
  ChiudiCorrezione(g);
  if (ModoTentativoAttivo(g)) ProntoConsigli(g);
  SpuntaModoVista(g, voce);
}

// A value shows its digit, an empty cell nothing.
void SoloValori(Gioco& g) {
  for (int i = 0; i < kCelle; ++i) {
    const char v = g.griglia.Cifra[i];
    g.f.caN[i].setCaption(v != 0 ? std::string_view(&v, 1) : std::string_view());
  }
}

void AbilitaScelta(Gioco& g, bool combo, bool pulsanti) {
  g.f.Sugge3a.setEnabled(combo);
  for (Button* b : {&g.f.Sugge3b, &g.f.Sugge3c, &g.f.Sugge3d}) b->setEnabled(pulsanti);
}

// The chooser's text without its blanks (" 5" is "5").
std::string SenzaSpazi(std::string_view s) {
  std::string r(s);
  std::erase(r, ' ');
  return r;
}

// Whether a candidate text lists v. An empty v lists nowhere: nothing was chosen.
bool Elenca(std::string_view can, std::string_view v) {
  return !v.empty() && can.find(v) != std::string_view::npos;
}

// The solution digit of a cell as the solution picture shows it: the run's own, or the one the
// trials found where the run left the cell blank.
std::string_view CifraSoluzione(const Gioco& g, int c) {
  const std::string_view s = Trim(g.verifica.Soluzione[c]);
  return s.empty() ? Trim(g.verifica.SoluzioneTentativi[c]) : s;
}

}  // namespace

void Sugge0_Click(Gioco& g) {
  InizioModo(g, g.f.mSugge0, true);
  AbilitaScelta(g, false, false);
  SoloValori(g);
}

void Sugge1_Click(Gioco& g) {
  InizioModo(g, g.f.mSugge1, true);
  MostraCandidati(g);
  for (int i = 0; i < kCelle; ++i) {
    const char v = g.griglia.Cifra[i];
    if (v != 0 && g.f.caN[i].caption().empty()) g.f.caN[i].setCaption(std::string_view(&v, 1));
  }
  AbilitaScelta(g, false, false);
}

void Sugge2_Click(Gioco& g) {
  g.f.ListCons.clear();
  g.f.ListCons.addItem("PRONTO PER I CONSIGLI");
  InizioModo(g, g.f.mSugge2, false);
  AbilitaScelta(g, true, false);
  SoloValori(g);
}

void mSugge_Click(OptionButton& opzione) {
  if (!opzione.value()) {
    opzione.setValue(true);
    return;
  }
  opzione.setValue(false);
  if (opzione.onClick) opzione.onClick();
}

void Sugge3a_Click(Gioco& g) {
  ChiudiCorrezione(g);
  PulisciCaselle(g);
  g.platform.repaintNow();
  g.vista.CandidatoScelto = SenzaSpazi(g.f.Sugge3a.text());
  for (Button* b : {&g.f.Sugge3b, &g.f.Sugge3c, &g.f.Sugge3d}) b->setEnabled(true);
  AggiornaPannello(g);
}

void Presenze_Premi(Gioco& g) {
  ChiudiCorrezione(g);
  const std::string v = SenzaSpazi(g.f.Sugge3a.text());
  for (int i = 0; i < kCelle; ++i) {
    if (g.HaValore(i)) continue;
    Label& l = g.f.caN[i];
    l.setFontSize(g.geometria.DimCandidati);
    l.setCaption(Elenca(g.griglia.Can[i], v) ? "  " + v + "  " : "  ");
  }
  AggiornaPannello(g);
}

void Presenze_Rilascia(Gioco& g) {
  NascondiCandidati(g);
  AggiornaPannello(g);
}

void Reticolo_Premi(Gioco& g) {
  Form1& f = g.f;
  ChiudiCorrezione(g);
  PulisciCaselle(g);
  // The network of an earlier digit goes: two networks on one grid could not be told apart.
  f.surface.clear();
  g.platform.repaintNow();
  const std::string& v = g.vista.CandidatoScelto;
  std::array<bool, kCelle> segnata{};
  for (int i = 0; i < kCelle; ++i) {
    segnata[i] = Elenca(g.griglia.Can[i], v);
    f.caN[i].setCaption("");
  }
  g.platform.repaintNow();
  const bool soluzioneMostrata = f.Peri.visible();
  auto centro = [&f](int i) {
    const Label& l = f.caN[i];
    return std::pair{l.left() + kMezzaCasella, l.top() + kMezzaCasella};
  };
  for (int i = 0; i < kCelle; ++i) {
    if (!segnata[i]) continue;
    const auto [x, y] = centro(i);
    const bool pieno = soluzioneMostrata && CifraSoluzione(g, i) == v;
    // The pen stays as the circle set it for the lines drawn from the same cell.
    const int penna = pieno ? 2 : 1;
    f.surface.circle(x, y, kRaggioReticolo, kVerdeReticolo, penna, pieno);
    for (int k = i + 1; k < (i / 9 + 1) * 9; ++k)
      if (segnata[k]) {
        const auto [xk, yk] = centro(k);
        f.surface.line(x, y, xk, yk, kVerdeReticolo, penna);
      }
    for (int k = i + 9; k < kCelle; k += 9)
      if (segnata[k]) {
        const auto [xk, yk] = centro(k);
        f.surface.line(x, y, xk, yk, kVerdeReticolo, penna);
      }
  }
  AggiornaPannello(g);
}

void Reticolo_Rilascia(Gioco& g) {
  SoloValori(g);
  AggiornaPannello(g);
}

void Esclusioni_Premi(Gioco& g) {
  ChiudiCorrezione(g);
  PulisciCaselle(g);
  const std::string& v = g.vista.CandidatoScelto;
  const int cifra = v.size() == 1 && v[0] >= '1' && v[0] <= '9' ? v[0] - '0' : 0;
  g.ricerca.ValoreIniziale = cifra;
  g.ricerca.ValoreFinale = cifra;
  Incrocia(g);
  for (int i = 0; i < kCelle; ++i) {
    Label& l = g.f.caN[i];
    if (cifra != 0 && g.Valore(i) == cifra) {
      l.setBorder(true);
      l.setBackColor(kRosaMarca);
    }
    if (Elenca(g.griglia.Can[i], v)) l.setBackColor(kBianco);
  }
}

void Esclusioni_Rilascia(Gioco& g) {
  PulisciCaselle(g);
  AggiornaPannello(g);
}

}  // namespace orv
