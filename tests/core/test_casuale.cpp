/*
 * Tests the table of checks that runs after each event of a random session, along with the random
 * session itself, its schemas and its command-line options. Most tests follow one path: a Sessione
 * loads kFacile and runs "clic Gioca", Istantanea::Di takes the model as it stands, a case changes
 * it, and a DopoEvento carrying that snapshot and the case's flags goes to PrimoGuasto.
 * PrimoGuasto then names the first check in Invarianti() that reports. The random-session tests
 * replay a run's session file in a plain Sessione and compare both windows through Fotografia.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>

#include "cli/casuale.h"
#include "cli/cli.h"
#include "cli/sessione.h"
#include "creation/crea.h"
#include "model/candidati.h"
#include "model/celle.h"
#include "model/partita.h"
#include "model/vista.h"
#include "risolutore.h"
#include "ui/finestra.h"
#include "verification/verifica.h"

namespace orv {
namespace {

// The schema the invariant cases start from: 81 characters, '.' for an empty cell. After "clic
// Gioca" the verification has filled verifica.Soluzione, which CifraSbagliata and the exact-move
// cases read.
constexpr std::string_view kFacile =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

// The first check of the table that reports, "" when every one holds.
std::string PrimoGuasto(Gioco& g, const DopoEvento& e) {
  // The checks are tried in table order, so when one change trips several checks only the earliest
  // is named, and each case's expected name depends on that order.
  for (const Invariante& i : Invarianti())
    if (!i.controlla(g, e).empty()) return std::string(i.nome);
  // An empty result is what cases write as "" for a model that passes every check.
  return {};
}

// Returns the lowest-numbered cell with no value, or -1 on a full grid; callers index with it, so
// they need at least one empty cell.
int PrimaVuota(const Gioco& g) {
  for (int c = 0; c < kCelle; ++c)
    if (!g.HaValore(c)) return c;
  return -1;
}

// Returns the lowest-numbered cell holding a value, or -1 on an empty grid; the cases use it to
// find a given to tamper with.
int PrimaPiena(const Gioco& g) {
  for (int c = 0; c < kCelle; ++c)
    if (g.HaValore(c)) return c;
  return -1;
}

// A digit placed as play places it: value, count and label together.
void Piazza(Gioco& g, int c, char v) {
  // The digit goes in as a player's move (Blu), not as a given.
  ImpostaValore(g, c, v, Origine::Blu);
  // Riempite is recounted from the grid and Fatti is set to match, so the "Riempite" and "Fatti"
  // checks stay quiet and only the check under test can report.
  g.griglia.Riempite = g.griglia.Cifra.piene();
  g.f.Fatti.setCaption(std::to_string(g.griglia.Riempite));
}

// A digit sure to differ from the solution's: for example '4' gives '5', and '9' wraps to '1'.
char CifraSbagliata(const Gioco& g, int c) {
  // The solution text may carry blanks, so it is trimmed before its first character is taken.
  const char giusta = Trim(GrigliaSoluzione(g)[c])[0];
  return giusta == '9' ? '1' : static_cast<char>(giusta + 1);
}

// One row of the invariant table: a change applied to a verified game and the check expected to
// name it.
struct Caso {
  const char* descrizione;
  // Applies the fault, or the program's own action, to the live model after the snapshot is taken.
  std::function<void(Gioco&)> cambia;
  // The check that must report first; "" when the model must pass them all.
  const char* atteso;
  // How the event went, for the checks that read it.
  bool irraggiungibile = false;
  bool ignorato = false;
  bool nonDisponibile = false;
};

// Each case starts from a verified game on the driver, changes the model as a fault would (or as
// the program may), and runs the checks with the model as it was before the change.
TEST(Invarianti, EachCheckCatchesItsFaultAndAcceptsWhatTheProgramDoes) {
  // Faults and legitimate actions sit side by side, so each check is shown both to catch its fault
  // and to accept what the program really does.
  const std::vector<Caso> casi = {
      {"a verified game", [](Gioco&) {}, ""},
      {"Riempite counts one too many", [](Gioco& g) { ++g.griglia.Riempite; }, "Riempite"},
      {"a given taken away without counting", [](Gioco& g) { SvuotaCella(g, PrimaPiena(g)); },
       "Riempite"},
      {"Fatti left behind", [](Gioco& g) { g.f.Fatti.setCaption("0"); }, "Fatti"},
      {"digits not ascending", [](Gioco& g) { g.griglia.Can.set(PrimaVuota(g), " 31 "); },
       "candidati"},
      {"a digit twice", [](Gioco& g) { g.griglia.Can.set(PrimaVuota(g), " 33 "); }, "candidati"},
      {"no closing blank", [](Gioco& g) { g.griglia.Can.set(PrimaVuota(g), " 13"); }, "candidati"},
      {"not a digit", [](Gioco& g) { g.griglia.Can.set(PrimaVuota(g), " 1a "); }, "candidati"},
      {"a zero", [](Gioco& g) { g.griglia.Can.set(PrimaVuota(g), " 04 "); }, "candidati"},
      {"no candidate and no error shown", [](Gioco& g) { g.griglia.Can.set(PrimaVuota(g), "  "); },
       "candidati"},
      {"no candidate while the error is shown",
       [](Gioco& g) {
         // An empty candidate text is accepted here only because SegnalaErrore shows the error
         // right after it.
         g.griglia.Can.set(PrimaVuota(g), "  ");
         SegnalaErrore(g);
       },
       ""},
      {"no candidate after a refused move only",
       [](Gioco& g) {
         // Counting an error alone does not show it, so the empty candidates that follow still
         // trip "candidati".
         ContaErrore(g);
         g.griglia.Can.set(PrimaVuota(g), "  ");
       },
       "candidati"},
      {"candidates not computed", [](Gioco& g) { g.griglia.Can.set(PrimaVuota(g), ""); }, ""},
      {"all nine", [](Gioco& g) { g.griglia.Can.set(PrimaVuota(g), " 123456789 "); }, ""},
      {"candidates on a cell with a value",
       [](Gioco& g) { g.griglia.Can.set(PrimaPiena(g), " 5 "); }, "candidati"},
      {"nothing on a cell with a value", [](Gioco& g) { g.griglia.Can.set(PrimaPiena(g), ""); },
       "candidati"},
      {"a cell label beyond the grid", [](Gioco& g) { g.f.caN.load(kCelle); }, "caselle 0..80"},
      {"a tenth correction box", [](Gioco& g) { g.f.cM.load(9); }, "caselle 0..80"},
      {"nine correction boxes and no correction open", [](Gioco& g) { g.f.cM.load(8); },
       "striscia di correzione"},
      {"a correction opened by a right press",
       [](Gioco& g) {
         // Sugge1 selects the view Tutti, in which a right press on an empty cell's label opens
         // the correction strip as play does.
         g.f.Sugge1.setValue(true);
         g.f.caN[PrimaVuota(g)].onMouseDown(MouseButton::Right, 0, 0, 0);
       },
       ""},
      {"the strip shown with no correction open", [](Gioco& g) { g.f.CorCanF.setVisible(true); },
       "striscia di correzione"},
      {"a correction whose box under a candidate went",
       [](Gioco& g) {
         g.f.Sugge1.setValue(true);
         g.f.caN[PrimaVuota(g)].onMouseDown(MouseButton::Right, 0, 0, 0);
         // Unloading box 1 leaves the strip with fewer boxes than the cell has candidates.
         g.f.cM.unload(1);
       },
       "striscia di correzione"},
      {"a correction open with the hint panel live",
       [](Gioco& g) {
         g.f.Sugge1.setValue(true);
         g.f.caN[PrimaVuota(g)].onMouseDown(MouseButton::Right, 0, 0, 0);
         // Hint mode is switched on while the correction stays open, a pairing the strip check
         // rejects.
         g.consigli.ModoConsigli = true;
       },
       "striscia di correzione"},
      {"a tenth trial option", [](Gioco& g) { g.f.cv1.load(9); }, "caselle 0..80"},
      {"an eleventh grid line", [](Gioco& g) { g.f.liO.load(10); }, "caselle 0..80"},
      {"the cursor past the last cell", [](Gioco& g) { g.partita.Cursore = kCelle; },
       "caselle 0..80"},
      {"the cursor before the first", [](Gioco& g) { g.partita.Cursore = -1; }, "caselle 0..80"},
      {"the cursor on the last cell", [](Gioco& g) { g.partita.Cursore = kCelle - 1; }, ""},
      {"no cell signalled", [](Gioco& g) { g.partita.CellaSegnalata = kNessunaCella; }, ""},
      {"a signalled cell off the grid", [](Gioco& g) { g.partita.CellaSegnalata = 81; },
       "caselle 0..80"},
      {"a move off the grid", [](Gioco& g) { g.ricerca.Mossa.CasellaMossa = 81; }, "caselle 0..80"},
      {"a move in zone 27", [](Gioco& g) { g.ricerca.Mossa.ZonaMossa = kZone; }, "caselle 0..80"},
      {"a trial off the grid",
       [](Gioco& g) {
         // One trial entry is declared; entries are read from index 1, and this one names cell 81.
         g.verifica.NumVociTentativi = 1;
         g.verifica.ElencoTentativi[1] = {81, '1', -1};
       },
       "caselle 0..80"},
      {"a failed trial, as the run marks it",
       [](Gioco& g) {
         // No cell, with 40 in the last field, is how the run records a failed trial, so it
         // passes.
         g.verifica.NumVociTentativi = 1;
         g.verifica.ElencoTentativi[1] = {kNessunaCella, '1', 40};
       },
       ""},
      {"an exact move that is not the solution's",
       [](Gioco& g) {
         // The "MOSSA ESATTA" line naming the cell claims the digit is right, so a wrong digit
         // there trips "mossa esatta".
         const int c = PrimaVuota(g);
         Piazza(g, c, CifraSbagliata(g, c));
         g.f.ListCons.addItem("- MOSSA ESATTA in " + NomeCasella(c) + ".");
       },
       "mossa esatta"},
      {"an exact move that is the solution's",
       [](Gioco& g) {
         const int c = PrimaVuota(g);
         // The solution's own digit with the same line passes.
         Piazza(g, c, Trim(GrigliaSoluzione(g)[c])[0]);
         g.f.ListCons.addItem("- MOSSA ESATTA in " + NomeCasella(c) + ".");
       },
       ""},
      {"an exact digit then rejected: no cell changes",
       [](Gioco& g) { g.f.ListCons.addItem("- MOSSA ESATTA in Aa."); }, ""},
      {"a wrong digit without the exact line",
       [](Gioco& g) {
         // Without the exact-move line nothing claims the digit is right, so a wrong digit alone
         // passes.
         const int c = PrimaVuota(g);
         Piazza(g, c, CifraSbagliata(g, c));
       },
       ""},
      {"an ignored event that enables a button", [](Gioco& g) { g.f.Gioca.setEnabled(true); },
       "evento senza effetto", true, true},
      {"an ignored event that writes on the blackboard",
       [](Gioco& g) { g.f.ListCons.addItem("x"); }, "evento senza effetto", true, true},
      {"an ignored event that changes a candidate",
       [](Gioco& g) {
         // Removes the first digit of the cell's reduced candidate text, a change that an ignored
         // event may not make.
         g.griglia.Can.togli(PrimaVuota(g), g.griglia.Can.ridotto(PrimaVuota(g))[0]);
       },
       "evento senza effetto", true, true},
      {"an ignored event that loads a trial option", [](Gioco& g) { g.f.cv1.load(1); },
       "evento senza effetto", true, true},
      {"an ignored event that changes nothing", [](Gioco&) {}, "", true, true},
      {"an event on an unreachable control that the driver let through", [](Gioco&) {},
       "evento senza effetto", true, false},
      {"an event ignored on a reachable control", [](Gioco&) {}, "evento senza effetto", false,
       true},
      {"a behaviour not built yet that beeps", [](Gioco& g) { g.platform.beep(); },
       "evento senza effetto", false, false, true},
      {"an ignored event that moves the priorities",
       [](Gioco& g) { std::swap(g.tabelle.Priorita[1], g.tabelle.Priorita[2]); },
       "evento senza effetto", true, true},
      {"an ignored event that moves the cursor", [](Gioco& g) { g.partita.Cursore = 5; },
       "evento senza effetto", true, true},
      {"a behaviour not built yet that places a value",
       [](Gioco& g) { Piazza(g, PrimaVuota(g), '5'); }, "evento senza effetto", false, false, true},
      {"a behaviour not built yet that changes a view option",
       [](Gioco& g) { g.f.Sugge1.setValue(true); }, "evento senza effetto", false, false, true},
      {"a behaviour not built yet that changes nothing", [](Gioco&) {}, "", false, false, true},
      {"the busy guard left on", [](Gioco& g) { g.Occupato = true; }, "lavoro finito"},
      {"two view modes checked", [](Gioco& g) { g.f.mSugge1.setChecked(true); },
       "segni di Visualizza"},
      {"the mark of a mode other than the one selected",
       [](Gioco& g) {
         // Clearing mSugge0 and checking mSugge2 puts the mark on a mode other than the one
         // selected.
         g.f.mSugge0.setChecked(false);
         g.f.mSugge2.setChecked(true);
       },
       "segni di Visualizza"},
      {"a mode's twin cleared and its mark kept",
       [](Gioco& g) {
         // The option is cleared while its menu mark stays, and this passes, unlike a second mark
         // or a mark on an unselected mode.
         g.f.Sugge0.setValue(false);
         g.f.mSugge0.setChecked(true);
       },
       ""},
      {"a hold-down button with no digit chosen",
       [](Gioco& g) {
         // Two of the four hold-down buttons are enabled while no candidate digit is chosen.
         g.f.Sugge3a.setEnabled(true);
         g.f.Sugge3c.setEnabled(true);
       },
       "scelta del candidato"},
      {"a hold-down button with the chooser off",
       [](Gioco& g) {
         // A digit is chosen, but only Sugge3d is enabled, which the check reads as the chooser
         // being off.
         g.vista.CandidatoScelto = "5";
         g.f.Sugge3d.setEnabled(true);
       },
       "scelta del candidato"},
      {"the hold-down buttons with a digit chosen",
       [](Gioco& g) {
         // All four hold-down buttons enabled together with a chosen digit is the accepted state.
         g.vista.CandidatoScelto = "5";
         for (Control* c : std::initializer_list<Control*>{&g.f.Sugge3a, &g.f.Sugge3b, &g.f.Sugge3c,
                                                           &g.f.Sugge3d})
           c->setEnabled(true);
       },
       ""},
      {"an error counted and not shown", [](Gioco& g) { ++g.partita.NumErrori; },
       "contatore degli errori"},
      {"an error counted as play counts it", [](Gioco& g) { ContaErrore(g); }, ""},
      {"a given changed in play",
       [](Gioco& g) {
         // A given rewritten as Nera with a different digit ('9' wraps to '1') trips "dati
         // intoccabili".
         const int c = PrimaPiena(g);
         ImpostaValore(g, c, g.griglia.Cifra[c] == '9' ? '1' : g.griglia.Cifra[c] + 1,
                       Origine::Nera);
       },
       "dati intoccabili"},
      {"a given turned into a move", [](Gioco& g) { g.griglia.Orig[PrimaPiena(g)] = Origine::Blu; },
       "dati intoccabili"},
      {"a new game on the grid", [](Gioco& g) { g.f.mCrea.onClick(); }, ""},
      {"the Flash reloaded gives a given back as the move it was",
       [](Gioco& g) {
         // A given turned into a move is accepted only when the blackboard shows the Flash reload
         // line.
         g.griglia.Orig[PrimaPiena(g)] = Origine::Blu;
         g.f.ListCons.addItem("FLASH RICARICATO ...");
       },
       ""},
      {"a light of no meaning", [](Gioco& g) { g.f.SemaLab.setCaption("OK"); }, "semaforo"},
      {"a red light that reads VAI", [](Gioco& g) { g.f.Semaf.setFillColor(kRossoSemaforo); },
       "semaforo"},
      {"the clock running on with the window minimised",
       [](Gioco& g) { g.f.windowState = WindowState::Minimized; }, "orologio"},
      {"the window minimised as the window reports it",
       [](Gioco& g) {
         // Minimising and then delivering the resize event, as the window reports it, lets the
         // clock stop, so this passes, while minimising alone trips "orologio".
         g.f.windowState = WindowState::Minimized;
         g.f.onResize();
       },
       ""},
      {"the clock's timer stopped while the clock runs",
       [](Gioco& g) { g.f.TempGioco.setEnabled(false); }, "orologio"},
      {"the time of play going back", [](Gioco& g) { g.orologio.Mostrati = -1; }, "orologio"},
      {"a status line without the hints asked", [](Gioco& g) { ++g.orologio.ConsigliChiesti; },
       "orologio"},
      {"a hint asked as the coach takes it",
       [](Gioco& g) {
         // A full press and release of Cons1 asks for a hint the way the coach takes it, keeping
         // the hint count in step.
         g.f.Cons1.onMouseDown(MouseButton::Left, 0, 0, 0);
         g.f.Cons1.onMouseUp(MouseButton::Left, 0, 0, 0);
       },
       ""},
      {"a size past the largest", [](Gioco& g) { g.scala.Livello = kScalaMassima + 1; }, "scala"},
      {"the largest size with Ingrandisci still enabled",
       [](Gioco& g) { g.scala.Livello = kScalaMassima; }, "scala"},
      {"Ingrandisci as the menu runs it", [](Gioco& g) { g.f.mIngrandisci.onClick(); }, ""},
      {"the yellow light of a trial move",
       [](Gioco& g) {
         g.f.Semaf.setFillColor(kGialloSemaforo);
         g.f.SemaLab.setBackColor(kGialloSemaforo);
         g.f.SemaLab.setCaption("???");
       },
       ""},
  };
  // Each case runs on a fresh session with seed 1, so no change leaks into the next case.
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.descrizione);
    std::ostringstream out, err;
    Sessione s(out, err, 1);
    ASSERT_EQ(s.Riga("schema " + std::string(kFacile)), kSessioneOk);
    ASSERT_EQ(s.Riga("clic Gioca"), kSessioneOk);
    Gioco& g = s.gioco();
    // As the run takes it: the whole model only before an event on an unreachable control.
    const Istantanea prima = Istantanea::Di(g, caso.irraggiungibile);
    caso.cambia(g);
    DopoEvento e;
    e.prima = &prima;
    e.irraggiungibile = caso.irraggiungibile;
    e.ignorato = caso.ignorato;
    e.nonDisponibile = caso.nonDisponibile;
    // The snapshot is taken before cambia runs, so the checks compare the model before and after
    // the change.
    EXPECT_EQ(PrimoGuasto(g, e), caso.atteso);
  }
}

// ESC ends a correction as the check expects: every box ticked changes nothing, a refusal counts
// one error and keeps the candidates, an acceptance keeps the solution's digit.
TEST(Invarianti, ACorrectionEndedByEscKeepsTheSolutionOrCountsAnError) {
  // A row of the ESC test: which correction boxes to untick, how ESC is handled, and the check
  // expected to report.
  struct Caso {
    const char* descrizione;
    // Which candidates to untick: the solution's digit, another one, or none.
    bool togliSoluzione;
    bool togliAltro;
    // What happens at ESC: the program's own handler, or a fault.
    void (*esc)(Gioco& g, int c);
    const char* atteso;
    // The view "Tutti" left before ESC, as a verification stopped on an error leaves it.
    bool senzaVista = false;
  };
  // The program's own ESC handling, sent through the window's key handler.
  const auto programma = [](Gioco& g, int) { g.f.onKeyDown(tasti::Esc, 0); };
  const Caso casi[] = {
      {"every box ticked", false, false, programma, ""},
      {"another candidate struck out", false, true, programma, ""},
      {"the solution struck out, refused", true, false, programma, ""},
      {"the solution struck out out of Tutti, closed unchecked", true, false, programma, "", true},
      {"the solution struck out out of Tutti and refused", true, false,
       [](Gioco& g, int) {
         // A refusal done by hand outside Tutti, counting an error and closing, trips the check,
         // whereas the program closes unchecked there.
         ContaErrore(g);
         ChiudiCorrezione(g);
       },
       "correzione dei candidati", true},
      {"the solution struck out and taken", true, false,
       [](Gioco& g, int c) {
         // Striking the solution's digit from the cell and closing accepts a candidate list that
         // lacks the solution.
         g.griglia.Can.togli(c, Trim(g.verifica.Soluzione[c])[0]);
         ChiudiCorrezione(g);
       },
       "correzione dei candidati"},
      {"a refusal without its error", true, false, [](Gioco& g, int) { ChiudiCorrezione(g); },
       "correzione dei candidati"},
      {"an error counted with every box ticked", false, false,
       [](Gioco& g, int) {
         ContaErrore(g);
         ChiudiCorrezione(g);
       },
       "correzione dei candidati"},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.descrizione);
    std::ostringstream out, err;
    Sessione s(out, err, 1);
    ASSERT_EQ(s.Riga("schema " + std::string(kFacile)), kSessioneOk);
    ASSERT_EQ(s.Riga("clic Gioca"), kSessioneOk);
    ASSERT_EQ(s.Riga("clic Sugge1"), kSessioneOk);
    Gioco& g = s.gioco();
    // Finds the first empty cell with at least two candidates; a trimmed text such as "37" has
    // length 2. kFacile must offer such a cell.
    int c = 0;
    while (g.HaValore(c) || Trim(g.griglia.Can[c]).size() < 2) ++c;
    // A right press on that cell opens its correction strip, with one box per candidate.
    ASSERT_EQ(s.Riga("casella " + std::to_string(c) + " premi destro"), kSessioneOk);
    // The strip's caption lists the candidates in box order, so box i stands for cifre[i].
    const std::string& cifre = g.f.CorCanT.caption();
    const char soluzione = Trim(g.verifica.Soluzione[c])[0];
    // The "other" box is 0 unless the first digit is the solution's. For example, cifre "37" with
    // solution '3' gives altro 1, so '7' is unticked.
    const std::size_t altro = cifre[0] == soluzione ? 1 : 0;
    for (std::size_t i = 0; i < cifre.size(); ++i)
      if ((cifre[i] == soluzione && k.togliSoluzione) || (i == altro && k.togliAltro))
        g.f.cM[static_cast<int>(i)].setChecked(false);
    // Clearing Sugge1 leaves the view Tutti while the strip is still open.
    if (k.senzaVista) g.f.Sugge1.setValue(false);
    // The snapshot is taken after the unticking, so only ESC's own effects are judged.
    const Istantanea prima = Istantanea::Di(g, false);
    k.esc(g, c);
    // The line "tasto ESC" tells the checks which event ran, which the correction check reads.
    const std::string riga = "tasto ESC";
    DopoEvento e;
    e.prima = &prima;
    e.riga = &riga;
    EXPECT_EQ(PrimoGuasto(g, e), k.atteso);
  }
}

// A hold-down display released right after its press leaves every caption as it found it.
TEST(Invarianti, AReleaseUndoesItsDisplay) {
  std::ostringstream out, err;
  Sessione s(out, err, 1);
  ASSERT_EQ(s.Riga("schema " + std::string(kFacile)), kSessioneOk);
  Gioco& g = s.gioco();
  std::array<std::string, kCelle> prima;
  for (int c = 0; c < kCelle; ++c) prima[c] = g.f.caN[c].caption();
  DopoEvento e;
  // didascaliePrima holds the cell captions from just before a hold-down press, and the check
  // compares them after the release.
  e.didascaliePrima = &prima;
  EXPECT_EQ(PrimoGuasto(g, e), "");
  // A caption left changed after the release trips "rilascio".
  g.f.caN[PrimaVuota(g)].setCaption("  5  ");
  EXPECT_EQ(PrimoGuasto(g, e), "rilascio");
  // Only the event right after the press is held to it.
  e.didascaliePrima = nullptr;
  EXPECT_EQ(PrimoGuasto(g, e), "");
}

// A created game keeps its solution's digits as givens and its symmetry, until a reset.
TEST(Invarianti, ACreatedGameKeepsItsSolutionAndItsSymmetry) {
  struct CasoCreato {
    const char* descrizione;
    std::function<void(Gioco&)> cambia;
    const char* atteso;
  };
  // The created game's solution digit for cell c, read from the chosen model's row c / 9 and
  // column c % 9.
  auto soluzione = [](const Gioco& g, int c) {
    return g.creazione.Modelli[g.creazione.NumModello][c / 9][c % 9];
  };
  const std::vector<CasoCreato> casi = {
      {"as created", [](Gioco&) {}, ""},
      {"a given that is not the solution's",
       [&](Gioco& g) {
         const int c = PrimaPiena(g);
         ImpostaValore(g, c, soluzione(g, c) == '9' ? '1' : soluzione(g, c) + 1, Origine::Nera);
       },
       "schema creato"},
      {"a given whose partner is empty",
       [&](Gioco& g) {
         // Skips cells that are their own partner under the symmetry, because only a cell with a
         // separate partner can leave that partner empty.
         int c = 0;
         while (g.HaValore(c) || Partner(c, g.creazione.Simmetria) == c) ++c;
         // The solution's digit is made a given while its partner stays empty, breaking the
         // symmetry.
         Piazza(g, c, soluzione(g, c));
         g.griglia.Orig[c] = Origine::Nera;
       },
       "schema creato"},
      {"the reset ends the created game", [](Gioco& g) { g.f.Azzera.onClick(); }, ""},
  };
  for (const CasoCreato& caso : casi) {
    SCOPED_TRACE(caso.descrizione);
    std::ostringstream out, err;
    // Seed 3, and "clic mCrea" creates a game, which the assertion confirms through SchemaCreato.
    Sessione s(out, err, 3);
    ASSERT_EQ(s.Riga("clic mCrea"), kSessioneOk);
    Gioco& g = s.gioco();
    ASSERT_TRUE(g.partita.SchemaCreato);
    const Istantanea prima = Istantanea::Di(g, false);
    caso.cambia(g);
    DopoEvento e;
    e.prima = &prima;
    EXPECT_EQ(PrimoGuasto(g, e), caso.atteso);
  }
}

// After the reset the grid is empty and no candidate was computed: the checks hold there too.
TEST(Invarianti, HoldOnTheWindowAfterTheReset) {
  std::ostringstream out, err;
  Sessione s(out, err, 1);
  // No schema is loaded: the window is as the reset leaves it, and the whole model is taken.
  const Istantanea prima = Istantanea::Di(s.gioco(), true);
  DopoEvento e;
  e.prima = &prima;
  EXPECT_EQ(PrimoGuasto(s.gioco(), e), "");
}

// Everything that can tell two windows apart, as the driver shows it.
std::string Fotografia(Sessione& s) {
  // Builds one text of every cell's description and candidates, every control in the driver's name
  // table, each PictureBox's drawn lines, the blackboard and Riempite, so equal texts mean equal
  // windows.
  Gioco& g = s.gioco();
  std::string t;
  for (int c = 0; c < kCelle; ++c) t += DescriviCasella(g, c) + "|" + g.griglia.Can[c] + "\n";
  s.nomi().perOgni([&t](Control& c) {
    t += DescriviControllo(c) + "\n";
    if (c.kind() == Kind::PictureBox)
      for (const std::string& l : static_cast<PictureBox&>(c).lines()) t += "> " + l + "\n";
  });
  for (const std::string& l : g.f.ListCons.items()) t += "| " + l + "\n";
  t += "Riempite " + std::to_string(g.griglia.Riempite) + "\n";
  // Each session writes its game files in a folder of its own, which the caption may name.
  const std::string& cartella = s.cartellaCorpus();
  for (std::size_t p = 0; !cartella.empty() && (p = t.find(cartella, p)) != std::string::npos;)
    t.replace(p, cartella.size(), "CORPUS");
  return t;
}

// The session file of a run, played by a plain session with the same seed, gives the same window:
// the file printed for a failure replays it, and the events kept as comments changed nothing. The
// file written as the run goes is the same file.
TEST(SessioneCasuale, ItsSessionFileReplaysTheRunExactly) {
  // Three seeds; each run of 3000 events writes its session file into registro as it goes.
  for (std::uint64_t seme : {3u, 11u, 2026u}) {
    SCOPED_TRACE(seme);
    SessioneCasuale casuale(seme);
    std::stringstream registro;
    casuale.Registra(registro);
    ASSERT_TRUE(casuale.Gioca(3000)) << casuale.guasto();
    // The file streamed during the run must equal the one rebuilt at its end.
    EXPECT_TRUE(registro.str() == casuale.FileSessione());
    std::istringstream file(casuale.FileSessione());
    std::ostringstream out, err;
    // A plain session with the same seed replays the file, and its window, verification state and
    // count of ignored events must equal the run's.
    Sessione replica(out, err, seme);
    ASSERT_EQ(replica.Esegui(file), kSessioneOk) << err.str();
    EXPECT_TRUE(Fotografia(replica) == Fotografia(casuale.sessione()));
    EXPECT_TRUE(replica.gioco().verifica == casuale.sessione().gioco().verifica);
    EXPECT_EQ(replica.ignorati(), casuale.ignorati());
  }
}

// The run draws its names from the driver's table: every control there, and every command of the
// session language, comes up in a run of some thousands of events.
TEST(SessioneCasuale, DrawsEveryControlOfTheDriversTableAndEveryCommand) {
  SessioneCasuale casuale(5);
  // Ten thousand events with seed 5 are enough for every command and control to come up.
  ASSERT_TRUE(casuale.Gioca(10000)) << casuale.guasto();
  const std::string commento = "# non ancora disponibile: ";
  std::set<std::string> comandi, nomi;
  for (std::string riga : casuale.righe()) {
    // Events not built yet are kept as comments with this prefix, which is stripped so they still
    // count.
    if (riga.starts_with(commento)) riga.erase(0, commento.size());
    std::istringstream parole(riga);
    std::string comando, nome;
    parole >> comando >> nome;
    comandi.insert(comando);
    nomi.insert(nome);
    // Names are also kept without their "(...)" index: for example "caN(12)" adds both "caN(12)"
    // and "caN", so arrays match the table's base names.
    nomi.insert(nome.substr(0, nome.find('(')));
  }
  for (const char* c :
       {"clic", "premi", "rilascia", "casella", "tasto", "scrivi", "scegli", "spunta", "risposta",
        "file", "timer", "mostra", "schema", "corpus", "chiudi", "avvio"})
    EXPECT_TRUE(comandi.count(c)) << c;
  std::ostringstream out, err;
  Sessione fresca(out, err, 1);
  // Every control a fresh session lists must have been drawn at least once.
  fresca.nomi().perOgni([&nomi](Control& c) { EXPECT_TRUE(nomi.count(c.name())) << c.name(); });
  EXPECT_GT(casuale.ignorati(), 0);
  EXPECT_GT(casuale.nonDisponibili(), 0);
  EXPECT_GT(casuale.schemi(), 1);
  // Corrections are opened and ended often enough that some are taken and some refused.
  EXPECT_GT(casuale.correzioniAccettate(), 0);
  EXPECT_GT(casuale.correzioniRifiutate(), 0);
}

// The schemas are puzzles with one solution each, and between them the verification solves with
// the methods alone, needs trials, and stops beyond them (the box asks, and a yes plays it).
TEST(SessioneCasuale, SchemasAreValidPuzzlesThatCoverEveryOutcomeOfTheVerification) {
  std::set<std::string> esiti;
  // Each schema must be valid and have exactly one solution before it is played.
  for (std::string_view schema : SchemiCasuali()) {
    SCOPED_TRACE(schema);
    EXPECT_EQ(MotivoSchemaNonValido(schema), "");
    EXPECT_EQ(test::ContaSoluzioni(schema).Conta(), 1);
    std::ostringstream out, err;
    Sessione s(out, err, 1);
    ASSERT_EQ(s.Riga("schema " + std::string(schema)), kSessioneOk);
    const EsitoVerifica esito = Gioca_Click(s.gioco());
    // The outcome is "oltre i metodi" when the box beyond the methods is active, and otherwise
    // "metodi" or "tentativi" depending on the trial count of a successful verification. Any other
    // result is "errore".
    if (s.gioco().oltre.Attivo)
      esiti.insert("oltre i metodi");
    else if (esito.tipo == EsitoVerifica::Tipo::Riuscita)
      esiti.insert(esito.tentativi == 0 ? "metodi" : "tentativi");
    else
      esiti.insert("errore");
  }
  // The expected set has no "errore", so one failing schema makes the sets differ.
  EXPECT_EQ(esiti, (std::set<std::string>{"oltre i metodi", "metodi", "tentativi"}));
}

// args is taken by value and the program name is inserted first; argv points into args, which
// outlives the MainCli call.
int Cli(std::vector<std::string> args) {
  args.insert(args.begin(), "orvento-cli");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return MainCli(static_cast<int>(argv.size()), argv.data());
}

// The options of the random session: a number of events, no session file beside it, and
// `--salva` only with it.
TEST(SessioneCasuale, CommandLineTakesOnlyWellFormedOptions) {
  // A command line and the exit status it must give: 0 when it runs, 2 when it is refused.
  struct Riga {
    std::vector<std::string> args;
    int stato;
  };
  const std::vector<Riga> righe = {
      {{"sessione", "--casuale", "40", "--seme", "3"}, 0},
      {{"sessione", "--seme", "3", "--casuale", "40"}, 0},
      {{"sessione", "--casuale", "0"}, 2},
      {{"sessione", "--casuale", "-5"}, 2},
      {{"sessione", "--casuale", "molti"}, 2},
      {{"sessione", "--casuale"}, 2},
      {{"sessione", "--casuale", "40", "sessione.ses"}, 2},
      {{"sessione", "--salva", "x.ses", "sessione.ses"}, 2},
      {{"sessione", "--casuale", "40", "--salva"}, 2},
  };
  for (const Riga& r : righe) {
    SCOPED_TRACE(testing::PrintToString(r.args));
    // Both streams are captured to keep the CLI's output out of the test log; stderr is read and
    // then dropped.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int stato = Cli(r.args);
    const std::string out = testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(stato, r.stato);
    // Only a successful run prints its header, naming the seed and the event count whatever the
    // order of the options.
    if (stato == 0) {
      EXPECT_TRUE(out.starts_with("# sessione casuale, seme 3: 40 eventi,")) << out;
    }
  }
}

}  // namespace
}  // namespace orv
