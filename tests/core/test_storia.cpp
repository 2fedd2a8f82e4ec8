// "Annulla" and "Ripeti": each action of the player in play that changes the grid is a step that
// can be undone and done again, back to the start of play; the errors counted stay counted.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixture.h"
#include "model/candidati.h"
#include "model/vista.h"
#include "ui/comodita.h"
#include "ui/finestra.h"
#include "ui/storia.h"

namespace orv {
namespace {

using test::Partita;

constexpr std::string_view kFacile =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
// Cells known only through a trial: a wrong move there takes the Flash.
constexpr std::string_view kTentativi =
    "12..4......5.69.1...9...5.........7.7...52.9..3......2.9.6...5.4..9..8.1..3...9.4";
// The coach stalls here (advice 17): the trials take over.
constexpr std::string_view kStallo =
    "37.....6..6..1....9.4....8..1.2.8...68..91..4...4.3...........92....61.8...9.4..6";

// What an undo must give back: the step as FotoPasso takes it (grid, candidates, labels, view,
// solution tables) and the counters the window shows.
struct Stato {
  PassoStoria passo;
  std::string fatti;
  bool operator==(const Stato&) const = default;
};
Stato Leggi(const Gioco& g) {
  return {FotoPasso(g), g.f.Fatti.caption()};
}

// The first difference between two states, in words; empty when they are the same.
std::string Differenza(const Stato& a, const Stato& b) {
  const PassoStoria& x = a.passo;
  const PassoStoria& y = b.passo;
  for (int c = 0; c < kCelle; ++c) {
    if (x.griglia.Cifra[c] != y.griglia.Cifra[c] || x.griglia.Orig[c] != y.griglia.Orig[c] ||
        x.griglia.Can[c] != y.griglia.Can[c])
      return "griglia in " + std::to_string(c) + ": '" + x.griglia.Can[c] + "' / '" +
             y.griglia.Can[c] + "'";
    const EtichettaStoria& e = x.caselle[c];
    const EtichettaStoria& f = y.caselle[c];
    if (!(e == f))
      return "casella " + std::to_string(c) + ": \"" + e.caption + "\" " + std::to_string(e.testo) +
             "/" + std::to_string(e.sfondo) + " " + std::to_string(e.font.size) +
             (e.bordo ? " bordo" : "") + " / \"" + f.caption + "\" " + std::to_string(f.testo) +
             "/" + std::to_string(f.sfondo) + " " + std::to_string(f.font.size) +
             (f.bordo ? " bordo" : "");
    if (x.Soluzione[c] != y.Soluzione[c] || x.SoluzioneTentativi[c] != y.SoluzioneTentativi[c])
      return "soluzione in " + std::to_string(c);
  }
  if (!(x.griglia == y.griglia)) return "griglia (maschere o Riempite)";
  if (x.vista != y.vista) return "vista";
  if (x.ErroreInGriglia != y.ErroreInGriglia) return "errore in griglia";
  if (x.Completo != y.Completo) return "completo";
  if (x.Cursore != y.Cursore || x.SfondoCursore != y.SfondoCursore)
    return "cursore " + std::to_string(x.Cursore) + "/" + std::to_string(y.Cursore);
  if (x.ValoreMarcato != y.ValoreMarcato) return "valore marcato";
  if (x.NumErrori != y.NumErrori) return "errori";
  if (a.fatti != b.fatti) return "Fatti";
  return {};
}

void Gioca(Gioco& g, std::string_view schema) {
  ASSERT_TRUE(ScriviSchema(g, std::string(schema)));
  g.f.Gioca.onClick();
  ASSERT_TRUE(g.partita.InGioco);
}

// Two cells in one row, column or box.
bool Vicine(int x, int y) {
  return x / 9 == y / 9 || x % 9 == y % 9 || (x / 27 == y / 27 && x % 9 / 3 == y % 9 / 3);
}

char Soluzione(const Gioco& g, int c) {
  const std::string_view s = Trim(g.verifica.Soluzione[c]);
  return s.empty() ? 0 : s[0];
}

// The first empty cell (from `da`) whose solution is known.
int Vuota(const Gioco& g, int da = 0) {
  for (int c = da; c < kCelle; ++c)
    if (!g.HaValore(c) && Soluzione(g, c) != 0) return c;
  return -1;
}

// The player's own events: the pointer on the cell, then a key.
void Tasto(Gioco& g, int c, int codice) {
  g.f.caN[c].onClick();
  g.f.onKeyDown(codice, 0);
}

void MossaGiusta(Gioco& g, int da = 0) {
  const int c = Vuota(g, da);
  ASSERT_GE(c, 0);
  Tasto(g, c, Soluzione(g, c));
  ASSERT_EQ(g.griglia.Orig[c], Origine::Blu);
}

int PrimaMossa(const Gioco& g) {
  for (int c = 0; c < kCelle; ++c)
    if (g.griglia.Orig[c] == Origine::Blu) return c;
  return -1;
}

// One event of the player, after what brings the game to where it can be played (the pointer
// on the cell, a correction's boxes unticked, a hint shown); the history is emptied between the
// two. A trial series is played in its trial mode, which an undo leaves: its sheets do not come
// back, the grid does.
struct Azione {
  const char* nome;
  std::string_view schema;
  std::function<void(Gioco&)> prepara;
  std::function<void(Gioco&)> gioca;
  bool lasciaIlTentativo = false;
};

// The boxes of a correction unticked for a candidate other than the cell's solution.
void ApriCorrezione(Gioco& g) {
  g.f.Sugge1.setValue(true);
  for (int c = 0; c < kCelle; ++c) {
    const std::string_view can = Trim(g.griglia.Can[c]);
    if (g.HaValore(c) || can.size() < 2 || Soluzione(g, c) == 0) continue;
    g.f.caN[c].onMouseDown(MouseButton::Right, 0, 0, 0);
    ASSERT_TRUE(g.f.CorCanF.visible());
    const std::size_t k = can.find(can[0] == Soluzione(g, c) ? can[1] : can[0]);
    g.f.cM[static_cast<int>(k)].setChecked(false);
    return;
  }
  FAIL() << "nessuna cella da correggere";
}

void Correzione(Gioco& g) {
  ApriCorrezione(g);
  g.f.onKeyDown(tasti::Esc, 0);
}

void MostraConsiglio(Gioco& g) {
  g.f.Cons3.onMouseDown(MouseButton::Left, 0, 0, 0);
  g.f.Cons3.onMouseUp(MouseButton::Left, 0, 0, 0);
  ASSERT_TRUE(g.f.Applica.enabled());
}

void Consiglio(Gioco& g) {
  MostraConsiglio(g);
  g.f.Applica.onClick();
}

const std::vector<Azione>& Azioni() {
  static const std::vector<Azione> azioni = {
      {"mossa", kFacile, [](Gioco& g) { g.f.caN[Vuota(g)].onClick(); },
       [](Gioco& g) { g.f.onKeyDown(Soluzione(g, g.partita.Cursore), 0); }},
      {"Canc", kFacile,
       [](Gioco& g) {
         MossaGiusta(g);
         g.f.caN[PrimaMossa(g)].onClick();
       },
       [](Gioco& g) { g.f.onKeyDown(tasti::Canc, 0); }},
      {"correzione", kFacile, ApriCorrezione, [](Gioco& g) { g.f.onKeyDown(tasti::Esc, 0); }},
      {"Applica", kFacile, MostraConsiglio, [](Gioco& g) { g.f.Applica.onClick(); }},
      {"Cancellazione Mosse", kFacile,
       [](Gioco& g) {
         g.f.Sugge1.setValue(true);
         MossaGiusta(g);
         MossaGiusta(g, 40);
       },
       [](Gioco& g) { g.f.mCanMoss.onClick(); }},
      {"Ricarica Flash", kTentativi,
       [](Gioco& g) {
         // A wrong digit in a cell known only through a trial: taken unchecked, with the Flash.
         for (int c = 0; c < kCelle && !g.partita.FlashPreso; ++c) {
           if (g.HaValore(c) || Soluzione(g, c) != 0) continue;
           const char giusta = Trim(g.verifica.SoluzioneTentativi[c])[0];
           for (char d : Trim(g.griglia.Can[c]))
             if (d != giusta) {
               Tasto(g, c, d);
               break;
             }
         }
         ASSERT_TRUE(g.f.mRicFla.enabled());
       },
       [](Gioco& g) { g.f.mRicFla.onClick(); }},
      {"Applica dei tentativi", kStallo,
       [](Gioco& g) {
         for (int i = 0; i < kCelle && g.f.Cons3.enabled(); ++i) {
           g.f.Cons3.onMouseDown(MouseButton::Left, 0, 0, 0);
           g.f.Cons3.onMouseUp(MouseButton::Left, 0, 0, 0);
           if (!g.f.Applica.enabled()) break;
           g.f.Applica.onClick();
         }
         g.f.Sugge8.setValue(true);
         g.f.caN[76].onMouseDown(MouseButton::Left, 0, 0, 0);
         g.f.cv1[static_cast<int>(g.tentativi.Segni[76].Cifre.find('3'))].setValue(true);
         while (g.f.VaiTenta.enabled()) g.f.VaiTenta.onClick();
         ASSERT_TRUE(g.f.AppTenta.enabled());
       },
       [](Gioco& g) { g.f.AppTenta.onClick(); }, true},
  };
  return azioni;
}

// Each kind of action is one step: undone, the state before it comes back exactly; done again,
// the state after it; the two items say what is left to do.
TEST(Storia, EachKindOfActionIsUndoneAndDoneAgainExactly) {
  for (const Azione& a : Azioni()) {
    SCOPED_TRACE(a.nome);
    Partita p;
    Gioco& g = *p;
    Gioca(g, a.schema);
    a.prepara(g);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    g.storia = {};
    AggiornaMenuStoria(g);
    EXPECT_FALSE(g.f.mAnnulla.enabled());
    const Stato prima = Leggi(g);
    a.gioca(g);
    const Stato dopo = Leggi(g);
    ASSERT_FALSE(dopo.passo.griglia == prima.passo.griglia);
    ASSERT_EQ(g.storia.Annullabili.size(), 1u);
    EXPECT_TRUE(g.f.mAnnulla.enabled());
    EXPECT_FALSE(g.f.mRipeti.enabled());

    g.f.mAnnulla.onClick();
    if (a.lasciaIlTentativo) {
      EXPECT_TRUE(g.griglia == prima.passo.griglia);
      EXPECT_EQ(g.Vista(), ModoVista::Tutti);
      std::string buf;
      EXPECT_EQ(g.f.caN[76].caption(), TestoCandidati(g.griglia.Can.ridotto(76), buf));
    } else {
      EXPECT_EQ(Differenza(Leggi(g), prima), "");
    }
    EXPECT_FALSE(g.f.mAnnulla.enabled());
    EXPECT_TRUE(g.f.mRipeti.enabled());
    EXPECT_EQ(g.f.ListCons.item(0), "- ANNULLATA L'ULTIMA AZIONE.");

    g.f.mRipeti.onClick();
    if (a.lasciaIlTentativo)
      EXPECT_TRUE(g.griglia == dopo.passo.griglia);
    else
      EXPECT_EQ(Differenza(Leggi(g), dopo), "");
    EXPECT_TRUE(g.f.mAnnulla.enabled());
    EXPECT_FALSE(g.f.mRipeti.enabled());
    EXPECT_EQ(g.f.ListCons.item(0), "- RIPETUTA L'AZIONE ANNULLATA.");
  }
}

// Twenty actions of every kind mixed (moves, Canc, corrections, hints applied, the view changed
// between them), undone one by one to the start of play and done again to the end, the state
// compared with the one recorded at every step; the keys go through the shortcut table.
TEST(Storia, TwentyMixedActionsUndoneToTheStartAndDoneAgainToTheEnd) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  std::vector<Stato> stati = {Leggi(g)};
  for (int i = 0; i < 20; ++i) {
    switch (i % 5) {
      case 0:
        MossaGiusta(g, (i * 7) % 60);
        break;
      case 1:
        Consiglio(g);
        break;
      case 2:
        Correzione(g);
        break;
      case 3:
        Tasto(g, PrimaMossa(g), tasti::Canc);
        g.f.Sugge0.setValue(true);
        break;
      default:
        MossaGiusta(g, 30);
        break;
    }
    ASSERT_FALSE(HasFatalFailure()) << "azione " << i;
    stati.push_back(Leggi(g));
  }
  ASSERT_EQ(g.storia.Annullabili.size(), 20u);
  for (int i = 19; i >= 0; --i) {
    g.f.onKeyDown('Z', kCtrl);
    // An action that changed the view leaves it changed until the next one: what comes back is
    // the step as it was shown when the next action began.
    EXPECT_TRUE(Leggi(g).passo.griglia == stati[i].passo.griglia) << "annulla " << i;
    EXPECT_EQ(Leggi(g).fatti, stati[i].fatti);
  }
  EXPECT_FALSE(g.f.mAnnulla.enabled());
  EXPECT_EQ(g.griglia.Riempite, stati[0].passo.griglia.Riempite);
  const Stato inizio = Leggi(g);
  g.f.onKeyDown('Z', kCtrl);
  EXPECT_EQ(Differenza(Leggi(g), inizio), "");
  for (int i = 1; i <= 20; ++i) {
    g.f.onKeyDown(i % 2 ? 'Y' : 'Z', i % 2 ? kCtrl : kCtrl | kShift);
    EXPECT_TRUE(Leggi(g).passo.griglia == stati[i].passo.griglia) << "ripeti " << i;
  }
  EXPECT_FALSE(g.f.mRipeti.enabled());
  EXPECT_EQ(Differenza(Leggi(g), stati[20]), "");
}

// A wrong move counts an error and changes nothing else: no step. Undoing the moves around it
// leaves the count; undoing "Cancellazione Mosse", which clears it, brings it back, and doing the
// cancellation again does not clear it a second time.
TEST(Storia, TheErrorsCountedStayCounted) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  MossaGiusta(g);
  const int c = Vuota(g);
  Tasto(g, c, Soluzione(g, c) == '9' ? '8' : Soluzione(g, c) + 1);
  ASSERT_EQ(g.partita.NumErrori, 1);
  EXPECT_EQ(g.storia.Annullabili.size(), 1u);
  g.f.mAnnulla.onClick();
  EXPECT_EQ(g.partita.NumErrori, 1);
  EXPECT_EQ(g.f.NErr.caption(), "1 Errore");
  g.f.mRipeti.onClick();
  g.f.mCanMoss.onClick();
  ASSERT_EQ(g.partita.NumErrori, 0);
  g.f.mAnnulla.onClick();
  EXPECT_EQ(g.partita.NumErrori, 1);
  EXPECT_EQ(g.f.NErr.caption(), "1 Errore");
  EXPECT_EQ(g.griglia.Orig[PrimaMossa(g)], Origine::Blu);
  g.f.mRipeti.onClick();
  EXPECT_EQ(PrimaMossa(g), -1);
  EXPECT_EQ(g.partita.NumErrori, 1);
}

// A new action after an undo drops the steps undone; the reset empties the history.
TEST(Storia, ANewActionDropsTheRedoStepsAndTheResetEmptiesTheHistory) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  MossaGiusta(g);
  MossaGiusta(g, 40);
  g.f.mAnnulla.onClick();
  g.f.mAnnulla.onClick();
  ASSERT_EQ(g.storia.Ripetibili.size(), 2u);
  MossaGiusta(g, 60);
  EXPECT_TRUE(g.storia.Ripetibili.empty());
  EXPECT_FALSE(g.f.mRipeti.enabled());
  EXPECT_EQ(g.storia.Annullabili.size(), 1u);
  g.f.mAnnulla.onClick();
  ASSERT_TRUE(g.f.mRipeti.enabled());

  p.platform.queueAnswer(MsgResult::No);
  g.f.Azzera.onClick();
  EXPECT_TRUE(g.storia == StatoStoria{});
  EXPECT_FALSE(g.f.mAnnulla.enabled());
  EXPECT_FALSE(g.f.mRipeti.enabled());
  // A new game starts with nothing to undo: its verification is no step.
  Gioca(g, kFacile);
  EXPECT_TRUE(g.storia.Annullabili.empty());
  EXPECT_FALSE(g.f.mAnnulla.enabled());
}

// Two cells known only through a trial, in one zone, with a candidate in common: a correction
// leaves the first that candidate alone (taken unchecked), a move puts it in the second, and the
// first has no candidate left: the grid's error is reported, with the panel held back and the
// light red. Undone, the game is sound again: the light green, the hints live, the errors
// counted as they were; done again, the report is back.
TEST(Storia, UndoingTheErrorReportLeavesASoundGame) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kTentativi);
  g.f.Sugge1.setValue(true);
  int a = -1, b = -1;
  char d = 0;
  auto soloTentativo = [&g](int c) { return !g.HaValore(c) && Soluzione(g, c) == 0; };
  for (int x = 0; x < kCelle && a < 0; ++x)
    for (int y = 0; y < kCelle && a < 0; ++y) {
      if (x == y || !soloTentativo(x) || !soloTentativo(y) || !Vicine(x, y)) continue;
      for (char k : Trim(g.griglia.Can[x]))
        if (g.griglia.Can.ha(y, k) && Trim(g.griglia.Can[x]).size() >= 2) {
          a = x;
          b = y;
          d = k;
          break;
        }
    }
  ASSERT_GE(a, 0) << "nessuna coppia di caselle da tentativo";
  // The correction of a: only d kept.
  g.f.caN[a].onMouseDown(MouseButton::Right, 0, 0, 0);
  ASSERT_TRUE(g.f.CorCanF.visible());
  const std::string can(Trim(g.griglia.Can[a]));
  for (std::size_t k = 0; k < can.size(); ++k)
    if (can[k] != d) g.f.cM[static_cast<int>(k)].setChecked(false);
  g.f.onKeyDown(tasti::Esc, 0);
  ASSERT_EQ(g.griglia.Can[a], std::string(" ") + d + " ");
  g.f.caN[b].onClick();
  const Stato prima = Leggi(g);
  const int errori = g.partita.NumErrori;
  g.f.onKeyDown(d, 0);
  ASSERT_TRUE(g.partita.ErroreInGriglia);
  ASSERT_FALSE(g.consigli.ModoConsigli);
  ASSERT_TRUE(g.f.mAnnulla.enabled());
  const int errate = g.partita.NumErrori;
  EXPECT_GT(errate, errori);
  g.f.onKeyDown('Z', kCtrl);
  EXPECT_EQ(Differenza(Leggi(g), prima), "errori");
  EXPECT_FALSE(g.partita.ErroreInGriglia);
  EXPECT_TRUE(g.consigli.ModoConsigli);
  EXPECT_EQ(g.f.SemaLab.caption(), "VAI");
  EXPECT_TRUE(g.f.Cons1.enabled());
  EXPECT_EQ(g.partita.NumErrori, errate);
  g.f.onKeyDown('Y', kCtrl);
  EXPECT_TRUE(g.partita.ErroreInGriglia);
  EXPECT_FALSE(g.consigli.ModoConsigli);
  EXPECT_EQ(g.f.SemaLab.caption(), "ERR");
  EXPECT_FALSE(g.f.Cons1.enabled());
  EXPECT_EQ(g.f.ListCons.item(2), "  C'è ancora l'errore segnalato.");
}

// The history is bounded: a game of more actions than it keeps loses its oldest steps, says so,
// and still undoes the newest.
TEST(Storia, TheHistoryKeepsItsNewestStepsOnly) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  const int c = Vuota(g);
  const char d = Soluzione(g, c);
  for (std::size_t i = 0; i < kPassiStoria / 2 + 1; ++i) {
    Tasto(g, c, d);
    Tasto(g, c, tasti::Canc);
  }
  EXPECT_EQ(g.storia.Annullabili.size(), kPassiStoria);
  EXPECT_TRUE(g.storia.Troncata);
  g.f.mAnnulla.onClick();
  EXPECT_EQ(g.griglia.Cifra[c], d);
}

}  // namespace
}  // namespace orv
