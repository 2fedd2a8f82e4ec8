#include "ui/correzione.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "model/partita.h"
#include "model/schema.h"
#include "model/vista.h"

namespace orv {

namespace {

// Where the strip stands over its cell, how wide it is per candidate, and the step between two
// boxes (each box sits under its digit).
constexpr int kStrisciaGiu = 200;
constexpr int kStrisciaDestra = 380;
constexpr int kLarghezzaCandidato = 200;
constexpr int kPassoCasella = 195;

// The cell being corrected: the one the strip was opened on.
int CasellaCorretta(const Gioco& g) {
  return CellaValida(g.correzione.Casella) ? g.correzione.Casella : g.partita.Cursore;
}

// The digits of a text, ascending, each once, framed by a blank on each side.
std::string Normalizza(std::string_view t) {
  std::string cifre;
  for (char ch : t)
    if (ch != ' ') cifre += ch;
  std::sort(cifre.begin(), cifre.end());
  cifre.erase(std::unique(cifre.begin(), cifre.end()), cifre.end());
  return " " + cifre + " ";
}

bool Contiene(std::string_view testo, std::string_view parte) {
  return testo.find(parte) != std::string_view::npos;
}

// The checks of the new candidates `nuovi` of cell c, in their order, with their messages. False
// when the correction is refused (the error is counted).
bool Accettabile(Gioco& g, int c, const std::string& nuovi) {
  Form1& f = g.f;
  const std::string n = NomeCasella(c);
  const std::string& vecchi = g.griglia.Can[c];
  for (char ch : Trim(nuovi))
    if (!Contiene(vecchi, std::string_view(&ch, 1))) {
      Messaggio(g, {"- MOSSA ERRATA", "  i Candidati si possono solo togliere",
                    "  ... correggi o clic su ESC per", "  chiudere i Candidati.",
                    "  Mossa in " + n + " NON accettata!!"});
      ContaErrore(g);
      return false;
    }
  if (Trim(nuovi).empty()) {
    Messaggio(g, {"- MOSSA ERRATA", "  deve restare almeno un Candidato.",
                  "  Mossa in " + n + " NON accettata!!"});
    ContaErrore(g);
    return false;
  }
  const std::string_view s = Trim(g.verifica.Soluzione[c]);
  if (!s.empty() && !Contiene(nuovi, s)) {
    Messaggio(g, {"- MOSSA ERRATA", "  Candidati di " + n + " NON accettati!!"});
    ContaErrore(g);
    return false;
  }
  if (!s.empty()) {
    Messaggio(g, {"- MOSSA ESATTA in " + n + "."});
    return true;
  }
  // Known only through a trial: nothing to check it against. The first correction that strikes
  // out the trial's digit takes the Flash, so that the player can come back to before it.
  Messaggio(g, {"- MOSSA NON CONTROLLABILE", "  Candidati in " + n + " accettati."});
  SemaforoGiallo(g);
  StatoPartita& p = g.partita;
  if (!p.FlashPreso && !Contiene(nuovi, Trim(g.verifica.SoluzioneTentativi[c]))) {
    f.ListCons.addItem("  (ho preso un flash).");
    FlashPrimaErrore(g);
    if (p.CellaSegnalata == kNessunaCella) {
      p.CellaSegnalata = c;
      p.UltimaModifica = f.caN[c].caption() + " in " + nuovi;
    }
  }
  return true;
}

// The strip and its boxes gone, the trial options too, the hint panel live again.
void Chiudi(Gioco& g) {
  Form1& f = g.f;
  ChiudiCorrezione(g);
  f.CorVF.setVisible(false);
  ScaricaOpzioniTentativo(g);
  for (Button* b : {&f.Cons1, &f.Cons2, &f.Cons3}) b->setEnabled(true);
}

}  // namespace

void ApriCorrezione(Gioco& g, int i) {
  Form1& f = g.f;
  const std::string candidati(Trim(g.griglia.Can[i]));
  const int n = static_cast<int>(candidati.size());
  g.consigli.ModoConsigli = false;
  g.correzione.Casella = i;
  const Label& cella = f.caN[i];
  f.CorCanF.setTop(cella.top() + kStrisciaGiu);
  f.CorCanF.setLeft(cella.left() + kStrisciaDestra);
  f.CorCanF.setWidth(kLarghezzaCandidato * n);
  f.CorCanF.setVisible(true);
  f.CorCanT.setCaption(candidati);
  f.CorCanT.setWidth(f.CorCanF.width() - 40);
  f.CorCanT.setForeColor(cella.foreColor());
  f.CorCanT.setVisible(true);
  f.cM[0].setVisible(true);
  f.cM[0].setChecked(true);
  for (int k = 1; k < n; ++k) {
    CheckBox& b = f.cM.load(k);
    b.setLeft(f.cM[k - 1].left() + kPassoCasella);
    b.setVisible(true);
    b.setChecked(true);
  }
  Messaggio(g, {"CORREZIONE CANDIDATI", "  Lascia la V ai Candidati validi e", "  premi ESC."});
}

void CorCan_KeyDown(Gioco& g, int codice) {
  if (codice == tasti::Invio) VerificaCorrezione(g);
}

void VerificaCorrezione(Gioco& g) {
  const int c = CasellaCorretta(g);
  const std::string& t = g.f.CorCan.caption();
  // Every box still ticked: nothing was struck out, nothing to check.
  if (g.Vista() == ModoVista::Tutti && t != Trim(g.griglia.Can[c])) {
    const std::string nuovi = Normalizza(t);
    if (Accettabile(g, c, nuovi)) {
      g.griglia.Can.set(c, nuovi);
      Label& l = g.f.caN[c];
      // As every candidate text shows: more than five go on two lines.
      std::string buf;
      l.setCaption(TestoCandidati(Trim(nuovi), buf));
      // Blue until the cell changes: the game file keeps it as corrected by hand.
      l.setForeColor(kBluMossa);
      g.registro.CandidatiModificati = true;
      // A game whose only change is a correction is no longer its givens alone: saving it asks
      // about the candidates.
      g.registro.DatiRegistrati = false;
    }
  }
  Chiudi(g);
}

void TerminaCorrezione(Gioco& g) {
  Form1& f = g.f;
  // The digits over the boxes, as the strip showed them when it opened.
  const std::string& cifre = f.CorCanT.caption();
  std::string scelti;
  for (std::size_t k = 0; k < cifre.size(); ++k) {
    const int i = static_cast<int>(k);
    if (f.cM.loaded(i) && f.cM[i].checked()) scelti += cifre[k];
  }
  f.CorCan.setCaption(scelti);
  VerificaCorrezione(g);
}

}  // namespace orv
