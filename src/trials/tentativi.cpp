#include "trials/tentativi.h"

#include <algorithm>

#include "model/celle.h"
#include "model/schema.h"
#include "model/vista.h"
#include "trials/applica.h"

namespace orv {

namespace {

// The option frame grows by one option's step for every digit.
constexpr int kPassoOpzione = 400;

void AbilitaConsigli(Gioco& g, bool si) {
  for (Button* b : {&g.f.Cons1, &g.f.Cons2, &g.f.Cons3}) b->setEnabled(si);
}

// The trial options put away: the frame hidden, the options beyond the first unloaded.
void ChiudiOpzioni(Gioco& g) {
  g.f.CorVF.setVisible(false);
  ScaricaOpzioniTentativo(g);
}

// What a set-up does first in both modes: the chooser of "Solo se" put away, a correction closed
// without taking it, the hint panel live, the cells white, the options of an earlier start put
// away, and the trial state
// fresh (a move list from an earlier trial was proved on another grid, and is not played again).
void InizioModoTentativo(Gioco& g) {
  // The digit chooser and its hold-down displays belong to "Solo se": over the sheets they
  // would leave the cells showing what a trial never shows.
  g.f.Sugge3a.setEnabled(false);
  for (Button* b : {&g.f.Sugge3b, &g.f.Sugge3c, &g.f.Sugge3d}) b->setEnabled(false);
  ChiudiCorrezione(g);
  PulisciCaselle(g);
  ChiudiOpzioni(g);
  // A set-up ends the trial under way, also when it is this mode's own: its steps would run on
  // the fresh state below.
  FermaContinua(g);
  g.f.AppTenta.setEnabled(false);
  g.tentativi = StatoTentativi{};
}

// The digits of a candidate text, ascending and each once, whatever the text holds.
std::string CifreDi(std::string_view can) {
  std::string r;
  for (char ch = '1'; ch <= '9'; ++ch)
    if (HaCandidato(can, ch)) r += ch;
  return r;
}

SegniCella SegniNuovi(std::string cifre) {
  SegniCella s;
  s.RigaV.assign(cifre.size(), '_');
  s.RigaF.assign(cifre.size(), '_');
  s.Cifre = std::move(cifre);
  return s;
}

// Each cell shows its sheet in the candidate font at `dimensione`; a cell without one shows
// nothing.
void MostraTuttiISegni(Gioco& g, double dimensione) {
  Font carattere = CarattereCandidati(g);
  carattere.size = dimensione;
  for (int c = 0; c < kCelle; ++c) {
    Label& l = g.f.caN[c];
    const SegniCella& s = g.tentativi.Segni[c];
    l.setCaption(TestoSegni(s));
    if (!s.Cifre.empty()) l.setFont(carattere);
  }
}

// The menu twin of a trial option: it takes the mode away when it is on (the trial buttons
// with it), puts it on otherwise, and the set-up runs in both cases.
void mSuggeTentativo_Click(Gioco& g, OptionButton& opzione, void (*impostazione)(Gioco&)) {
  if (!opzione.value()) {
    // Selecting it runs its set-up.
    opzione.setValue(true);
    return;
  }
  opzione.setValue(false);
  // The set-up stops the trial under way and takes "Applica" away first thing.
  impostazione(g);
}

// The text that plays entry (c, lettera, cifra) through "Applica": the digit between blanks to
// put it, the candidates without it to take it away. Empty when the move has already happened.
std::string ValoreDellaVoce(const Gioco& g, int c, char lettera, char cifra) {
  if (lettera == 'v') {
    if (g.HaValore(c) && g.griglia.Cifra[c] == cifra) return {};
    return std::string(" ") + cifra + " ";
  }
  if (!HaCandidato(g.griglia.Can[c], cifra)) return {};
  std::string can = g.griglia.Can[c];
  TogliCandidato(can, cifra);
  return can;
}

}  // namespace

std::string& RigaCorrente(StatoTentativi& t, int c) {
  return t.FaseTentativo == 'f' ? t.Segni[c].RigaF : t.Segni[c].RigaV;
}

std::string TestoSegni(const SegniCella& s) {
  if (s.Cifre.empty()) return {};
  return s.Cifre + "\n" + s.RigaV + "\n" + s.RigaF;
}

void ScriviSegno(Gioco& g, int c, int k, char m) {
  StatoTentativi& t = g.tentativi;
  RigaCorrente(t, c)[static_cast<std::size_t>(k)] = m;
  g.f.caN[c].setCaption(TestoSegni(t.Segni[c]));
  t.DaEsaminare[c] = true;
  g.f.caN[c].setBackColor(kVerdeEffetto);
}

std::string VoceMossa(int c, char lettera, char cifra) {
  std::string s = c < 10 ? "0" + std::to_string(c) : std::to_string(c);
  return s + "-" + lettera + "-" + cifra;
}

void Bip(Gioco& g, int volte) {
  for (int i = 0; i < volte; ++i) g.platform.beep();
}

void FermaContinua(Gioco& g) {
  g.f.VaiTenta.setEnabled(false);
  g.f.VaiTenta.setBackColor(kFacciaPulsante);
}

void ProvaUnaMossa(Gioco& g, int c, char lettera, char cifra) {
  StatoTentativi& t = g.tentativi;
  t.MosseTentativo = {VoceMossa(c, lettera, cifra)};
  t.NumeroMosse = 0;
  // The hint's record holds the same move, as "Applica" would play it: F2 from another view
  // plays it, and a digit proved false must never be put in its cell.
  g.ricerca.Mossa.CasellaMossa = c;
  g.ricerca.Mossa.ValoreMossa = ValoreDellaVoce(g, c, lettera, cifra);
  g.f.AppTenta.setEnabled(true);
  g.f.mApplica.setEnabled(true);
  FermaContinua(g);
}

void Inverti(Gioco& g) {
  StatoTentativi& t = g.tentativi;
  Form1& f = g.f;
  for (int c = 0; c < kCelle; ++c) {
    f.caN[c].setBackColor(kBianco);
    if (!g.HaValore(c)) f.caN[c].setFontSize(g.geometria.DimCandidati - 1);
  }
  t.FaseTentativo = 'f';
  const int s = t.CasellaTentativo;
  const std::size_t k = t.Segni[s].Cifre.find(t.CandidatoPartenza);
  if (k != std::string::npos) t.Segni[s].RigaF[k] = 'f';
  f.caN[s].setCaption(TestoSegni(t.Segni[s]));
  t.DaEsaminare[s] = true;
  f.caN[s].setBackColor(kAzzurroPartenza);
}

void PreparaSegni(Gioco& g) {
  for (int c = 0; c < kCelle; ++c)
    g.tentativi.Segni[c] = g.HaValore(c) ? SegniCella{} : SegniNuovi(CifreDi(g.griglia.Can[c]));
}

void Sugge8_Click(Gioco& g) {
  Form1& f = g.f;
  InizioModoTentativo(g);
  if (f.mSugge6.checked()) ProntoConsigli(g);
  MostraCandidati(g);
  for (int c = 0; c < kCelle; ++c) {
    if (g.HaValore(c) || NumCandidati(g.griglia.Can[c]) != 1) continue;
    Messaggio(g, {"TENTA SU TUTTI - errore:", "  scelta non disponibile. Risolvere",
                  "  prima le Caselle con un unico", "  'Candidato') ..."});
    AbilitaConsigli(g, true);
    // Choosing "Tutti" takes "su Tutti" away and runs its own click.
    f.Sugge1.setValue(true);
    return;
  }
  SpuntaModoVista(g, f.mSugge8);
  PreparaSegni(g);
  MostraTuttiISegni(g, g.geometria.DimCandidati);
  Messaggio(g, {"TENTA SU TUTTI - avvio -", "  scegli con clic sinistro la Casella",
                "  di partenza", "  (o scegli un'altra visualizzazione)."});
  AbilitaConsigli(g, false);
}

void mSugge8_Click(Gioco& g) {
  mSuggeTentativo_Click(g, g.f.Sugge8, Sugge8_Click);
}

void Sugge6_Click(Gioco& g) {
  Form1& f = g.f;
  InizioModoTentativo(g);
  if (f.mSugge8.checked()) ProntoConsigli(g);
  SpuntaModoVista(g, f.mSugge6);
  for (int c = 0; c < kCelle; ++c) {
    if (!g.HaValore(c)) f.caN[c].setFontSize(g.geometria.DimCandidati);
    g.tentativi.Segni[c] = g.HaValore(c) ? SegniCella{} : SegniNuovi(CifreAccoppiate(g, c));
  }
  MostraTuttiISegni(g, g.geometria.DimCandidati);
  PreparaRelazioni(g);
  Messaggio(g, {"TENTA SU DOPPIETTE - avvio -", "  Scegli con clic sinistro la Casella",
                "  di partenza", "  (o scegli un'altra visualizzazione)."});
  AbilitaConsigli(g, false);
}

void mSugge6_Click(Gioco& g) {
  mSuggeTentativo_Click(g, g.f.Sugge6, Sugge6_Click);
}

void PremiCasellaTentativo(Gioco& g, int i, MouseButton button, int shift) {
  Form1& f = g.f;
  if (!CellaValida(i) || button != MouseButton::Left || shift != 0) return;
  const bool tutti = g.Vista() == ModoVista::SuTutti;
  if (!tutti && g.Vista() != ModoVista::SuDoppiette) return;
  g.consigli.ModoConsigli = false;
  // A value in "su Tutti", a cell that shows no digit in "su Doppiette": nothing to start from.
  const std::string cifre = g.tentativi.Segni[i].Cifre;
  if (cifre.empty()) return;
  ScaricaOpzioniTentativo(g);
  // A new start leaves the trial under way: its steps and its moves wait for the new candidate.
  FermaContinua(g);
  f.AppTenta.setEnabled(false);
  g.tentativi.CasellaTentativo = i;
  const Label& cella = f.caN[i];
  f.CorVF.move(cella.left() + 440, cella.top() + 120, f.CorVF.width(), 0);
  f.CorVF.setVisible(true);
  OptionButton& prima = f.cv1[0];
  prima.move(0, 120, prima.width(), prima.height());
  prima.setValue(false);
  int& n = g.partita.NumOpzioniTentativo;
  for (char d : cifre) {
    ++n;
    f.CorVF.setHeight(f.CorVF.height() + kPassoOpzione);
    OptionButton& o = n == 1 ? prima : f.cv1.load(n - 1);
    if (n > 1) {
      const OptionButton& sopra = f.cv1[n - 2];
      o.move(0, sopra.top() + kPassoOpzione, prima.width(), prima.height());
    }
    // A new member copies the first one's handler: each answers for its own index.
    o.onClick = [&g, k = n - 1] { cv1_Click(g, k); };
    o.setCaption(std::string(1, d));
    o.setVisible(true);
    o.setValue(false);
  }
  if (tutti)
    Messaggio(g, {"TENTA SU TUTTI - passo n.1:", "  clicca il Candidato di partenza",
                  "  (o ESC per terminare) ..."});
  else
    Messaggio(g, {"TENTA SU DOPPIETTE - passo n.1", "  Clicca il Candidato di partenza",
                  "  (o ESC per terminare) ..."});
  AbilitaConsigli(g, false);
}

void cv1_Click(Gioco& g, int k) {
  Form1& f = g.f;
  StatoTentativi& t = g.tentativi;
  const int s = t.CasellaTentativo;
  // Only an option that stands for a digit of the start cell starts a trial.
  if (!f.CorVF.visible() || k < 0 || k >= g.partita.NumOpzioniTentativo ||
      static_cast<std::size_t>(k) >= t.Segni[s].Cifre.size())
    return;
  const std::string cifra = f.cv1[k].caption();
  // A new start begins on clean sheets: marks of an earlier trial in this mode would mix with
  // the new ones and prove what neither proves.
  for (SegniCella& x : t.Segni) {
    std::fill(x.RigaV.begin(), x.RigaV.end(), '_');
    std::fill(x.RigaF.begin(), x.RigaF.end(), '_');
  }
  t.MosseTentativo.clear();
  t.NumeroMosse = 0;
  f.AppTenta.setEnabled(false);
  MostraTuttiISegni(g, g.geometria.DimCandidati);
  for (int c = 0; c < kCelle; ++c) f.caN[c].setBackColor(kBianco);

  t.Segni[s].RigaV[static_cast<std::size_t>(k)] = 'v';
  t.CandidatoPartenza = cifra;
  t.PassoTentativo = 2;
  t.DaEsaminare.fill(false);
  f.caN[s].setCaption(TestoSegni(t.Segni[s]));
  t.DaEsaminare[s] = true;
  // The option clicked may be one of those unloaded here: nothing of it is read after this.
  ChiudiOpzioni(g);
  const bool tutti = f.Sugge8.value();
  if (tutti || f.Sugge6.value()) {
    f.VaiTenta.setBackColor(kVerdeEffetto);
    t.FaseTentativo = 'v';
  }
  const std::string passo = std::to_string(t.PassoTentativo);
  if (tutti) Messaggio(g, {"TENTA SU TUTTI - passo n." + passo + ":"});
  if (f.Sugge6.value()) Messaggio(g, {"TENTA SU DOPPIETTE - passo n." + passo + ":"});
  f.ListCons.addItem("  premi su Continua per iniziare");
  f.ListCons.addItem("  o ESC per interrompere ...");
  f.VaiTenta.setEnabled(true);
}

void VaiTenta_click(Gioco& g) {
  // No step without a start candidate.
  if (g.tentativi.CandidatoPartenza.empty()) return;
  for (int i = g.f.cM.upperBound() - 1; i >= 1; --i) g.f.cM.unload(i);
  g.f.CorCanF.setVisible(false);
  g.consigli.ModoConsigli = true;
  ++g.tentativi.PassoTentativo;
  if (g.f.Sugge6.value())
    PassoTentaDoppiette(g);
  else
    PassoTentaTutti(g);
}

void AppTenta_Click(Gioco& g) {
  Form1& f = g.f;
  StatoTentativi& t = g.tentativi;
  f.Sugge1.setValue(true);
  // The list is played as it stands now; it is then spent, so that it cannot be played twice.
  const std::vector<std::string> voci = std::move(t.MosseTentativo);
  t.MosseTentativo.clear();
  const std::size_t m = t.NumeroMosse == 0
                            ? std::min<std::size_t>(voci.size(), 1)
                            : std::min(voci.size(), static_cast<std::size_t>(t.NumeroMosse));
  t.NumeroMosse = 0;
  int avvenute = 0;
  for (std::size_t i = 0; i < m; ++i) {
    const std::string& v = voci[i];
    if (v.size() < 6) continue;
    const int c = (v[0] - '0') * 10 + (v[1] - '0');
    const char lettera = v[3];
    const char cifra = v.back();
    if (!CellaValida(c)) continue;
    Messaggio(g, {"APPLICA MOSSE SICURE",
                  "  " + std::to_string(i + 1) + " di " + std::to_string(m == 0 ? 1 : m)});
    const std::string valore = ValoreDellaVoce(g, c, lettera, cifra);
    if (valore.empty()) {
      ++avvenute;
      continue;
    }
    g.ricerca.Mossa.CasellaMossa = c;
    g.ricerca.Mossa.ValoreMossa = valore;
    f.caN[c].setBackColor(kGialloConferma);
    const MsgResult r = g.platform.messageBox(
        "Modificare veramente in :\n" + valore + " la Casella '" + NomeCasella(c) + "' ?",
        "Applica Mosse Tentativi", MsgButtons::OkCancel, false);
    if (r != MsgResult::Ok) break;
    Applica_click(g);
  }
  f.AppTenta.setEnabled(false);
  if (avvenute > 0)
    g.platform.messageBox(
        "Le altre " + std::to_string(avvenute) + " Mosse sono avvenute\nautomaticamente.",
        "Applica Mosse Tentativi", MsgButtons::Ok, true);
  // The game a move completed keeps its last words on the blackboard.
  if (g.griglia.Riempite == kCelle && g.f.ImaCompl.visible()) return;
  Messaggio(g, {"PRONTO PER I CONSIGLI"});
}

}  // namespace orv
