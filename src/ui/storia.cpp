#include "ui/storia.h"

#include <memory>
#include <optional>
#include <utility>

#include "model/candidati.h"
#include "model/partita.h"
#include "model/vista.h"

namespace orv {

namespace {

// The oldest step goes when a list is full: a game that long keeps its last kPassiStoria steps.
void Aggiungi(Gioco& g, std::vector<PassoStoria>& passi, PassoStoria p) {
  if (passi.size() >= kPassiStoria) {
    passi.erase(passi.begin());
    g.storia.Troncata = g.storia.Troncata || &passi == &g.storia.Annullabili;
  }
  passi.push_back(std::move(p));
}

// A trial mode or a correction left as choosing "Tutti" leaves them, so that a step comes back
// on a window that shows the grid and takes keys again.
void LasciaTentativiECorrezione(Gioco& g) {
  const ModoVista v = g.Vista();
  if (v == ModoVista::SuTutti || v == ModoVista::SuDoppiette) g.f.Sugge1.setValue(true);
  if (!g.consigli.ModoConsigli || g.f.CorCanF.visible()) ChiudiCorrezione(g);
}

void Scrivi(Gioco& g, const char* prima) {
  const StatoStoria& s = g.storia;
  std::vector<std::string> righe = {
      prima, "  Passi da annullare: " + std::to_string(s.Annullabili.size()) +
                 ", da ripetere: " + std::to_string(s.Ripetibili.size()) + "."};
  if (g.partita.ErroreInGriglia) righe.push_back("  C'è ancora l'errore segnalato.");
  Messaggio(g, righe);
}

// The givens are not the same: play changes moves only.
bool AltriDati(const Griglia& a, const Griglia& b) {
  for (int c = 0; c < kCelle; ++c)
    if ((a.Orig[c] == Origine::Nera) != (b.Orig[c] == Origine::Nera) ||
        (a.Orig[c] == Origine::Nera && a.Cifra[c] != b.Cifra[c]))
      return true;
  return false;
}

// One action: the outermost handler takes the step; handlers it runs (an option selected by the
// program, events let through by a long procedure) go straight through, and so do those that
// work started outside any handler runs (the batch tool's verification selects the views many
// times a schema): they are the work's, not the player's.
template <class... A>
std::function<void(A...)> ConStoria(Gioco& g, const std::shared_ptr<int>& livello,
                                    std::function<void(A...)> dentro) {
  if (!dentro) return dentro;
  return [&g, livello, dentro = std::move(dentro)](A... a) {
    if (*livello > 0 || g.Occupato) {
      dentro(a...);
      return;
    }
    std::optional<PassoStoria> prima;
    if (g.partita.InGioco) prima = FotoPasso(g);
    ++*livello;
    g.storia.InAzione = true;
    dentro(a...);
    --*livello;
    // The reset makes the history anew: the action ended another game (an open, a paste, a
    // reset, F11) and its step belongs to none.
    const bool stessoGioco = g.storia.InAzione;
    g.storia.InAzione = false;
    if (prima && stessoGioco && g.partita.InGioco && !(g.griglia == prima->griglia)) {
      if (AltriDati(prima->griglia, g.griglia)) {
        // "Verifica Solvibilità" takes the moves among the givens: a new schema, whose play
        // starts here.
        g.storia = {};
      } else {
        Aggiungi(g, g.storia.Annullabili, std::move(*prima));
        g.storia.Ripetibili.clear();
      }
    }
    AggiornaMenuStoria(g);
  };
}

}  // namespace

PassoStoria FotoPasso(const Gioco& g) {
  PassoStoria p;
  p.griglia = g.griglia;
  for (int c = 0; c < kCelle; ++c) {
    const Label& l = g.f.caN[c];
    p.caselle[c] = {l.caption(), l.font(), l.foreColor(), l.backColor(), l.border()};
  }
  p.Soluzione = g.verifica.Soluzione;
  p.SoluzioneTentativi = g.verifica.SoluzioneTentativi;
  p.vista = g.Vista();
  p.ErroreInGriglia = g.partita.ErroreInGriglia;
  p.Completo = g.f.ImaCompl.visible();
  p.Cursore = g.partita.Cursore;
  p.SfondoCursore = g.partita.SfondoCursore;
  p.ValoreMarcato = g.partita.ValoreMarcato;
  p.NumErrori = g.partita.NumErrori;
  return p;
}

void RipristinaPasso(Gioco& g, const PassoStoria& p) {
  Form1& f = g.f;
  // The view the step was shown in comes back with it, when it is one a player chooses; a trial
  // mode was left before, and its sheets are no step's. A view the player could not choose again
  // ("Solo se" once the advanced functions are off) is kept: leaving it would lose it for good,
  // and the redo that follows could not give it back.
  ModoVista vista = g.Vista();
  const auto opzioneDi = [&f](ModoVista v) -> OptionButton* {
    return v == ModoVista::Nessuno  ? &f.Sugge0
           : v == ModoVista::Tutti  ? &f.Sugge1
           : v == ModoVista::SoloSe ? &f.Sugge2
                                    : nullptr;
  };
  const OptionButton* attuale = opzioneDi(vista);
  if (p.vista != vista && (!attuale || attuale->enabled())) {
    OptionButton* opzione = opzioneDi(p.vista);
    if (opzione && opzione->enabled()) {
      opzione->setValue(true);
      vista = g.Vista();
    }
  }
  g.griglia = p.griglia;
  for (int c = 0; c < kCelle; ++c) {
    Label& l = f.caN[c];
    const EtichettaStoria& e = p.caselle[c];
    l.setCaption(e.caption);
    l.setFont(e.font);
    l.setForeColor(e.testo);
    l.setBackColor(e.sfondo);
    l.setBorder(e.bordo);
  }
  f.Fatti.setCaption(std::to_string(g.griglia.Riempite));
  g.verifica.Soluzione = p.Soluzione;
  g.verifica.SoluzioneTentativi = p.SoluzioneTentativi;
  g.partita.Cursore = p.Cursore;
  g.partita.CursorePrecedente = p.Cursore;
  g.partita.SfondoCursore = p.SfondoCursore;
  g.partita.ValoreMarcato = p.ValoreMarcato;
  f.ImaCompl.setVisible(p.Completo);
  // The step was shown in another view: the empty cells show what this one shows.
  if (p.vista != vista) {
    if (vista == ModoVista::Tutti)
      ScriviCandidati(g);
    else
      NascondiCandidati(g);
  }
  // The error report goes with the grid that had it: a step from before it is a sound game
  // again, with the hint panel live and the light green; a step that had it gets the red light
  // and the panel held back again. The errors counted stay counted: the count the step had
  // comes back only when it is the greater (the cancellation of the moves clears it, and undoing
  // it must not make those errors go away), and nothing else ever lowers it.
  if (p.NumErrori > g.partita.NumErrori) {
    g.partita.NumErrori = p.NumErrori;
    f.NErr.setCaption(TestoErrori(p.NumErrori));
  }
  g.partita.ErroreInGriglia = p.ErroreInGriglia;
  f.TempEr.setEnabled(false);
  g.consigli.ModoConsigli = !p.ErroreInGriglia;
  if (p.ErroreInGriglia)
    SemaforoRosso(g);
  else
    SemaforoVerde(g);
  const bool consigli = !p.ErroreInGriglia && g.griglia.Riempite < kCelle;
  for (Button* b : {&f.Cons1, &f.Cons2, &f.Cons3}) b->setEnabled(consigli);
  // The hint or the trial's moves were found on another grid.
  f.Applica.setEnabled(false);
  f.mApplica.setEnabled(false);
  f.AppTenta.setEnabled(false);
}

namespace {

// Undo and redo are one move: the last step of `da` comes back on the grid, and the grid as it
// stands goes onto `a`.
void Sposta(Gioco& g, std::vector<PassoStoria>& da, std::vector<PassoStoria>& a, const char* riga) {
  if (da.empty()) return;
  LasciaTentativiECorrezione(g);
  PassoStoria p = std::move(da.back());
  da.pop_back();
  Aggiungi(g, a, FotoPasso(g));
  RipristinaPasso(g, p);
  Scrivi(g, riga);
  AggiornaMenuStoria(g);
}

}  // namespace

void mAnnulla_Click(Gioco& g) {
  Sposta(g, g.storia.Annullabili, g.storia.Ripetibili, "- ANNULLATA L'ULTIMA AZIONE.");
}

void mRipeti_Click(Gioco& g) {
  Sposta(g, g.storia.Ripetibili, g.storia.Annullabili, "- RIPETUTA L'AZIONE ANNULLATA.");
}

void AggiornaMenuStoria(Gioco& g) {
  g.f.mAnnulla.setEnabled(!g.storia.Annullabili.empty());
  g.f.mRipeti.setEnabled(!g.storia.Ripetibili.empty());
}

void CollegaStoria(Gioco& g) {
  Form1& f = g.f;
  auto livello = std::make_shared<int>(0);
  for (Control* c : f.controlli()) {
    if (c == &f.mAnnulla || c == &f.mRipeti) continue;
    c->onClick = ConStoria(g, livello, std::move(c->onClick));
    c->onDblClick = ConStoria(g, livello, std::move(c->onDblClick));
    c->onMouseDown = ConStoria(g, livello, std::move(c->onMouseDown));
    c->onMouseUp = ConStoria(g, livello, std::move(c->onMouseUp));
  }
  f.onKeyDown = ConStoria(g, livello, std::move(f.onKeyDown));
  // Neither starts while work runs: they put back a grid the work is using.
  const auto fuoriDalLavoro = [&g, livello](void (*azione)(Gioco&)) {
    return [&g, livello, azione] {
      Occupazione o(g);
      if (!o.attivo() || *livello > 0) return;
      ++*livello;
      azione(g);
      --*livello;
    };
  };
  f.mAnnulla.onClick = fuoriDalLavoro(mAnnulla_Click);
  f.mRipeti.onClick = fuoriDalLavoro(mRipeti_Click);
  AggiornaMenuStoria(g);
}

}  // namespace orv
