// The random session and the guided trials: the events that play whole trials, and the checks of
// what a trial may change and what it proves.
#include <string>

#include "cli/casuale.h"
#include "model/schema.h"
#include "verification/verifica.h"

namespace orv {

namespace {

bool ModoTentativo(const Gioco& g) {
  return g.Vista() == ModoVista::SuTutti || g.Vista() == ModoVista::SuDoppiette;
}

// The grid agrees with the solution the verification recorded: every value is the solution's
// and every empty cell lists the solution's digit among `can`.
bool Concorde(const Gioco& g, const Cifre& cifre, const TestiCandidati& can) {
  const std::array<std::string, kCelle>& soluzione = GrigliaSoluzione(g);
  for (int c = 0; c < kCelle; ++c) {
    const std::string_view s = Trim(soluzione[c]);
    if (s.size() != 1) return false;
    const char v = cifre[c];
    if (v != 0 && v != s[0]) return false;
    if (v == 0 && !HaCandidato(can[c], s[0])) return false;
  }
  return true;
}

}  // namespace

bool EventoDiTentativo(const std::string& riga) {
  for (const char* p : {"clic VaiTenta", "clic cv1(", "clic Sugge8", "clic Sugge6", "clic mSugge8",
                        "clic mSugge6", "casella ", "tasto ESC"})
    if (riga.starts_with(p)) return true;
  return false;
}

SessioneCasuale::Evento SessioneCasuale::SuTentativi() {
  Gioco& g = sessione_.gioco();
  Form1& f = g.f;
  if (!sessione_.FinestraLibera() || !g.partita.InGioco) return {};
  // A trial under way goes on most of the time, so that trials reach their ends.
  if (sessione_.Raggiungibile(f.VaiTenta) && Caso(10) != 0) return {"clic VaiTenta", &f.VaiTenta};
  if (f.CorVF.visible() && g.partita.NumOpzioniTentativo > 0 && Caso(4) != 0) {
    OptionButton& o = f.cv1[Caso(g.partita.NumOpzioniTentativo)];
    return {"clic " + o.fullName(), &o};
  }
  if (sessione_.Raggiungibile(f.AppTenta) && Caso(2) == 0) {
    // Now and then the series is cancelled at its first question.
    if (Caso(5) == 0) return {"risposta Annulla", nullptr};
    return {Caso(4) == 0 ? "tasto F2" : "clic AppTenta", &f.AppTenta};
  }
  if (ModoTentativo(g) && g.consigli.ModoConsigli && !f.CorVF.visible() && Caso(2) == 0) {
    std::vector<int> celle;
    for (int c = 0; c < kCelle; ++c)
      if (!g.tentativi.Segni[c].Cifre.empty()) celle.push_back(c);
    if (!celle.empty()) {
      const int c = celle[static_cast<std::size_t>(Caso(static_cast<int>(celle.size())))];
      return {"casella " + std::to_string(c) + " premi", &f.caN[c]};
    }
  }
  if (Caso(12) == 0) {
    Control* scelte[] = {&f.mFunzAva, &f.Sugge8, &f.Sugge6, &f.mSugge8, &f.mSugge6, &f.Sugge8};
    Control* c = scelte[Caso(6)];
    if (c == &f.mFunzAva && f.mFunzAva.checked()) c = &f.Sugge8;
    if (sessione_.Raggiungibile(*c)) return {"clic " + c->fullName(), c};
  }
  return {};
}

// The options of a start candidate stand over the start cell exactly while a start is open, one
// for each digit of its sheet.
std::string ControllaOpzioniTentativo(Gioco& g, const DopoEvento&) {
  Form1& f = g.f;
  const int n = g.partita.NumOpzioniTentativo;
  if (!f.CorVF.visible()) {
    if (n != 0 || f.cv1.upperBound() != 1)
      return "CorVF nascosta con " + std::to_string(n) + " opzioni, cv1 fino a " +
             std::to_string(f.cv1.upperBound());
    return {};
  }
  if (!ModoTentativo(g) || g.consigli.ModoConsigli)
    return "CorVF visibile fuori dall'avvio di un tentativo";
  const std::string& cifre = g.tentativi.Segni[g.tentativi.CasellaTentativo].Cifre;
  if (n != static_cast<int>(cifre.size()) || f.cv1.upperBound() != std::max(n, 1))
    return std::to_string(n) + " opzioni per le cifre \"" + cifre + "\"";
  for (int k = 0; k < n; ++k)
    if (!f.cv1.loaded(k) || !f.cv1[k].visible() ||
        f.cv1[k].caption() != std::string(1, cifre[static_cast<std::size_t>(k)]))
      return "cv1(" + std::to_string(k) + ") non mostra la cifra " +
             std::string(1, cifre[static_cast<std::size_t>(k)]);
  return {};
}

// Picking a start, stepping, choosing a trial mode or leaving it never touch the grid: only the
// moves a trial proved, once applied, do.
std::string ControllaGrigliaNeiTentativi(Gioco& g, const DopoEvento& e) {
  if (!e.tentativo || !e.prima || !e.candidatiPrima) return {};
  for (int c = 0; c < kCelle; ++c) {
    if (g.griglia.Cifra[c] != e.prima->cifre[c] || g.griglia.Orig[c] != e.prima->orig[c])
      return "il valore di " + NomeCasella(c) + " e' cambiato";
    if (g.griglia.Can[c] != (*e.candidatiPrima)[c])
      return "i candidati di " + NomeCasella(c) + " sono cambiati: \"" + g.griglia.Can[c] + "\"";
  }
  return {};
}

// What a trial proves is true: on a grid that agrees with the recorded solution, every move of a
// list the event has just filled agrees with it, and playing the list leaves the grid agreeing.
std::string ControllaMosseProvate(Gioco& g, const DopoEvento& e) {
  if (!e.prima || !g.partita.InGioco) return {};
  const std::vector<std::string>& mosse = g.tentativi.MosseTentativo;
  if (e.mossePrima && mosse != *e.mossePrima && !mosse.empty() &&
      Concorde(g, g.griglia.Cifra, g.griglia.Can)) {
    const std::array<std::string, kCelle>& soluzione = GrigliaSoluzione(g);
    for (const std::string& m : mosse) {
      if (m.size() != 6) return "voce \"" + m + "\" fuori forma";
      const int c = (m[0] - '0') * 10 + (m[1] - '0');
      if (!CellaValida(c)) return "voce \"" + m + "\" fuori dallo schema";
      const char s = Trim(soluzione[c])[0];
      if ((m[3] == 'v') != (m[5] == s))
        return "la mossa " + m + " contraddice la soluzione (" + NomeCasella(c) + " = " +
               std::string(1, s) + ")";
    }
  }
  if (e.appTenta && e.candidatiPrima && Concorde(g, e.prima->cifre, *e.candidatiPrima) &&
      !Concorde(g, g.griglia.Cifra, g.griglia.Can))
    return "le mosse applicate contraddicono la soluzione";
  return {};
}

}  // namespace orv
