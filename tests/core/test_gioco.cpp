// Play: the keys during the entry of the givens and during play, the cursor and the marks, the
// Flash, the cancellation of the moves, the decisive move and the solution.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixture.h"
#include "model/partita.h"
#include "model/vista.h"
#include "toolkit/scripted_platform.h"
#include "ui/tasti.h"
#include "verification/verifica.h"

namespace orv {
namespace {

using test::Partita;

constexpr std::string_view kFacile =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
constexpr std::string_view kSoluzioneFacile =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";
// Three trials before it is solved: some cells are known only through a trial.
constexpr std::string_view kTentativi =
    "12..4......5.69.1...9...5.........7.7...52.9..3......2.9.6...5.4..9..8.1..3...9.4";

void Tasto(Gioco& g, int codice, int shift = 0) {
  g.f.onKeyDown(codice, shift);
}

// The digit typed into cell c, the pointer having brought the cursor there.
void Scrivi(Gioco& g, int c, char d) {
  g.f.caN[c].onClick();
  Tasto(g, d);
}

std::vector<std::string> Lavagna(const Gioco& g) {
  return g.f.ListCons.items();
}

// "Dati Iniziali", the schema typed digit by digit ('.' with the space bar), "Gioca".
void DigitaEGioca(Gioco& g, std::string_view schema) {
  g.f.DatIniz.onClick();
  for (char ch : schema) Tasto(g, ch == '.' ? tasti::Spazio : ch);
  g.f.Gioca.onClick();
  ASSERT_TRUE(g.partita.InGioco);
}

TEST(Tasti, BeforeDatiInizialiKeysOnlyAskForIt) {
  Partita p;
  Gioco& g = *p;
  for (int codice : {int{'5'}, tasti::Su, tasti::Canc, int{'A'}}) {
    g.f.ListCons.clear();
    Tasto(g, codice);
    EXPECT_EQ(Lavagna(g), std::vector<std::string>{"- Clicca prima su 'Dati Iniziali'."});
  }
  EXPECT_EQ(g.griglia.Riempite, 0);
  // ESC only removes marks.
  g.f.ListCons.clear();
  g.f.caN[3].setBackColor(kRosaMarca);
  Tasto(g, tasti::Esc);
  EXPECT_TRUE(Lavagna(g).empty());
  EXPECT_EQ(g.f.caN[3].backColor(), kBianco);
}

TEST(Tasti, TypedGivensAdvanceTheCursorAndWrapAround) {
  Partita p;
  Gioco& g = *p;
  g.f.DatIniz.onClick();
  Tasto(g, '5');
  EXPECT_EQ(g.griglia.Cifra[0], '5');
  EXPECT_EQ(g.griglia.Orig[0], Origine::Nera);
  EXPECT_EQ(g.f.caN[0].foreColor(), kTestoPulsante);
  EXPECT_EQ(g.f.Fatti.caption(), "1");
  EXPECT_EQ(g.partita.Cursore, 1);
  EXPECT_EQ(g.f.caN[1].backColor(), kGialloCursore);
  EXPECT_EQ(g.f.caN[0].backColor(), kBianco);
  // The keypad's digits are digits; its 0, the main 0, a letter and the space bar only advance.
  Tasto(g, tasti::Tn0 + 7);
  EXPECT_EQ(g.griglia.Cifra[1], '7');
  for (int codice : {tasti::Tn0, static_cast<int>('0'), static_cast<int>('Q'), tasti::Spazio}) {
    const int prima = g.partita.Cursore;
    Tasto(g, codice);
    EXPECT_EQ(g.partita.Cursore, prima + 1) << codice;
    EXPECT_FALSE(g.HaValore(prima)) << codice;
  }
  // With Shift, Ctrl or Alt held a key does nothing.
  for (int shift : {kShift, kCtrl, kAlt}) {
    Tasto(g, '3', shift);
    EXPECT_EQ(g.partita.Cursore, 6);
    EXPECT_FALSE(g.HaValore(6));
  }
  // Canc takes a given away without any verification.
  g.f.caN[0].onClick();
  Tasto(g, tasti::Canc);
  EXPECT_FALSE(g.HaValore(0));
  EXPECT_EQ(g.f.Fatti.caption(), "1");
  EXPECT_FALSE(g.partita.InGioco);

  struct Passo {
    int da, codice, a;
  };
  for (const Passo& s :
       {Passo{80, tasti::Destra, 0}, Passo{80, '4', 0}, Passo{3, tasti::Su, 75},
        Passo{75, tasti::Giu, 3}, Passo{0, tasti::Sinistra, 80}, Passo{40, tasti::Su, 31},
        Passo{40, tasti::Giu, 49}, Passo{40, tasti::Sinistra, 39}}) {
    g.f.caN[s.da].onClick();
    Tasto(g, s.codice);
    EXPECT_EQ(g.partita.Cursore, s.a) << s.da << " " << s.codice;
  }
}

TEST(Tasti, MovesAreCheckedAgainstTheSolutionAndTheCandidates) {
  Partita p;
  Gioco& g = *p;
  DigitaEGioca(g, kFacile);
  Form1& f = g.f;
  const int riempite = g.griglia.Riempite;
  Scrivi(g, 0, '4');
  EXPECT_EQ(Lavagna(g), std::vector<std::string>{"- MOSSA ESATTA in Aa."});
  EXPECT_EQ(g.griglia.Orig[0], Origine::Blu);
  EXPECT_EQ(f.caN[0].foreColor(), kBluMossa);
  EXPECT_EQ(f.Fatti.caption(), std::to_string(riempite + 1));
  EXPECT_TRUE(f.Cons1.enabled());
  // The candidates of its row, column and box lose the 4.
  EXPECT_FALSE(HaCandidato(g.griglia.Can[1], '4'));
  // In play the cursor stays where it is.
  EXPECT_EQ(g.partita.Cursore, 0);

  // The value already shown: nothing at all.
  f.ListCons.clear();
  Scrivi(g, 0, '4');
  EXPECT_TRUE(Lavagna(g).empty());
  EXPECT_EQ(g.partita.NumErrori, 0);

  // Under "Tutti" a cell with one candidate left shows that digit: typing it is a move.
  f.Sugge1.setValue(true);
  const int sola = [&] {
    for (int c = 0; c < kCelle; ++c)
      if (!g.HaValore(c) && Trim(g.griglia.Can[c]).size() == 1) return c;
    return -1;
  }();
  ASSERT_GE(sola, 0);
  ASSERT_EQ(f.caN[sola].caption(), std::string(Trim(g.griglia.Can[sola])));
  Scrivi(g, sola, f.caN[sola].caption()[0]);
  EXPECT_TRUE(g.HaValore(sola));
  EXPECT_EQ(Lavagna(g), std::vector<std::string>{"- MOSSA ESATTA in " + NomeCasella(sola) + "."});
  f.Sugge0.setValue(true);

  // Another digit on a move whose solution is known: wrong, before any overwrite check.
  Scrivi(g, 0, '5');
  EXPECT_EQ(Lavagna(g),
            (std::vector<std::string>{"- MOSSA ERRATA", "  Valore in Aa NON accettato!!"}));
  EXPECT_EQ(g.griglia.Cifra[0], '4');
  EXPECT_EQ(f.NErr.caption(), "1 Errore");
  EXPECT_EQ(f.SemaLab.caption(), "ERR");
  EXPECT_EQ(f.Semaf.fillColor(), kRossoSemaforo);
  ASSERT_TRUE(f.TempEr.enabled());
  f.TempEr.onTimer();
  EXPECT_EQ(f.SemaLab.caption(), "VAI");
  EXPECT_EQ(f.SemaLab.backColor(), kVerdeSemaforo);
  EXPECT_FALSE(f.TempEr.enabled());

  // A given cannot be changed, and that is no error.
  Scrivi(g, 2, '4');
  EXPECT_EQ(Lavagna(g),
            (std::vector<std::string>{"- Le Caselle Nere NON sono", "  modificabili!"}));
  EXPECT_EQ(g.partita.NumErrori, 1);

  // The right digit struck out of the cell's candidates: exact, then refused.
  g.griglia.Can.togli(1, '8');
  Scrivi(g, 1, '8');
  EXPECT_EQ(Lavagna(g),
            (std::vector<std::string>{"- MOSSA ERRATA", "  Valore in Ab NON accettato!!"}));
  EXPECT_FALSE(g.HaValore(1));
  EXPECT_EQ(f.NErr.caption(), "2 Errori");
}

// The cells the run fixed only through a trial, and their digits.
std::vector<int> CelleDiTentativo(const Gioco& g) {
  std::vector<int> v;
  for (int c = 0; c < kCelle; ++c)
    if (!g.HaValore(c) && Trim(g.verifica.Soluzione[c]).empty()) v.push_back(c);
  return v;
}

// A candidate of cell c that is not the trial solution's.
char CandidatoSbagliato(const Gioco& g, int c) {
  const std::string_view giusta = Trim(g.verifica.SoluzioneTentativi[c]);
  for (char d : Trim(g.griglia.Can[c]))
    if (std::string_view(&d, 1) != giusta) return d;
  return 0;
}

TEST(Tasti, ATrialMoveIsAcceptedInYellowAndTakesTheFlashOnce) {
  Partita p;
  Gioco& g = *p;
  DigitaEGioca(g, kTentativi);
  Form1& f = g.f;
  g.f.Sugge1.setValue(true);
  // An exact move first: the Flash keeps it, blue.
  const int esatta = [&] {
    for (int k = 0; k < kCelle; ++k)
      if (!g.HaValore(k) && !Trim(g.verifica.Soluzione[k]).empty()) return k;
    return -1;
  }();
  ASSERT_GE(esatta, 0);
  Scrivi(g, esatta, Trim(g.verifica.Soluzione[esatta])[0]);
  ASSERT_EQ(g.griglia.Orig[esatta], Origine::Blu);
  const std::vector<int> celle = CelleDiTentativo(g);
  ASSERT_GE(celle.size(), 2u);
  // The trial solution's own digit is accepted in yellow and takes no Flash.
  Scrivi(g, celle.back(), Trim(g.verifica.SoluzioneTentativi[celle.back()])[0]);
  EXPECT_EQ(f.SemaLab.caption(), "???");
  EXPECT_FALSE(g.partita.FlashPreso);
  const int c = celle[0];
  const char d = CandidatoSbagliato(g, c);
  ASSERT_NE(d, 0);
  const std::string prima = f.caN[c].caption();
  const TestiCandidati candidati = g.griglia.Can;
  Scrivi(g, c, d);
  const std::string n = NomeCasella(c);
  EXPECT_EQ(Lavagna(g),
            (std::vector<std::string>{"- MOSSA TENTATIVO", "  Valore in " + n + " accettato."}));
  EXPECT_EQ(f.SemaLab.caption(), "???");
  EXPECT_EQ(f.Semaf.fillColor(), kGialloSemaforo);
  EXPECT_TRUE(f.TempEr.enabled());
  EXPECT_EQ(g.griglia.Cifra[c], d);
  EXPECT_TRUE(g.partita.FlashPreso);
  EXPECT_TRUE(f.mRicFla.enabled());
  EXPECT_EQ(g.partita.CellaSegnalata, c);
  EXPECT_EQ(g.partita.UltimaModifica, prima + " in " + std::string(1, d));
  const auto flash = g.registro.RigheDati;

  // A second wrong trial move takes no new Flash and keeps the first cell.
  const int c2 = celle[1];
  const char d2 = CandidatoSbagliato(g, c2);
  ASSERT_NE(d2, 0);
  Scrivi(g, c2, d2);
  EXPECT_EQ(g.registro.RigheDati, flash);
  EXPECT_EQ(g.partita.CellaSegnalata, c);
  // Another digit on the trial move: no solution to tell it wrong, so it is an overwrite.
  const char altra = d == '9' ? '1' : static_cast<char>(d + 1);
  Scrivi(g, c, altra);
  EXPECT_EQ(Lavagna(g), (std::vector<std::string>{"- SOVRASCRITTURA NON GESTITA",
                                                  "   ... utlizzare il tasto Canc.",
                                                  "  Valore in " + n + " NON accettato."}));

  // The Flash brings back the game as it was before the wrong move.
  f.caN[c].setBackColor(kViola);
  f.caN[celle[1]].setBackColor(kGrigioEsclusione);
  f.mRicFla.onClick();
  EXPECT_FALSE(g.HaValore(c));
  EXPECT_FALSE(g.HaValore(c2));
  EXPECT_EQ(g.griglia.Can, candidati);
  EXPECT_EQ(Lavagna(g),
            (std::vector<std::string>{"FLASH RICARICATO ...", "... riprova con mosse diverse."}));
  EXPECT_EQ(f.SemaLab.caption(), "VAI");
  EXPECT_EQ(f.Semaf.fillColor(), kVerdeSemaforo);
  EXPECT_EQ(f.caN[c].backColor(), kBianco);
  EXPECT_EQ(f.caN[c2].backColor(), kBianco);
  EXPECT_FALSE(f.mRicFla.enabled());
  EXPECT_FALSE(g.partita.FlashPreso);
  EXPECT_EQ(g.partita.CellaSegnalata, kNessunaCella);
  EXPECT_TRUE(f.Sugge1.value());
  EXPECT_EQ(g.griglia.Orig[esatta], Origine::Blu);
  EXPECT_EQ(f.caN[esatta].foreColor(), kBluMossa);
  std::string buf;
  EXPECT_EQ(f.caN[c].caption(), std::string(TestoCandidati(g.griglia.Can.ridotto(c), buf)));
  EXPECT_EQ(f.Fatti.caption(), std::to_string(g.griglia.Riempite));
}

// A verification run in the middle of the game (after Canc) writes its own record, which is the
// Flash's too: the Flash taken in play comes through it whole and still reloads.
TEST(Tasti, TheFlashOfPlayOutlivesAVerificationRun) {
  Partita p;
  Gioco& g = *p;
  DigitaEGioca(g, kTentativi);
  const std::vector<int> celle = CelleDiTentativo(g);
  const int c = celle[0];
  const int altra = celle[1];
  Scrivi(g, altra, Trim(g.verifica.SoluzioneTentativi[altra])[0]);
  Scrivi(g, c, CandidatoSbagliato(g, c));
  ASSERT_TRUE(g.partita.FlashPreso);
  const auto flash = g.registro.RigheDati;
  // Canc on the wrong move itself: the grid is solvable again and the run succeeds.
  g.f.caN[c].onClick();
  Tasto(g, tasti::Canc);
  EXPECT_EQ(Lavagna(g)[0], "DOPO CANCELLAZIONE");
  EXPECT_FALSE(g.HaValore(c));
  EXPECT_EQ(g.registro.RigheDati, flash);
  EXPECT_TRUE(g.f.mRicFla.enabled());
  g.f.mRicFla.onClick();
  // Back to the moment before the wrong move: the right trial move is there, the wrong one is
  // not, and no value has candidates.
  EXPECT_TRUE(g.HaValore(altra));
  EXPECT_FALSE(g.HaValore(c));
  for (int k = 0; k < kCelle; ++k) {
    if (g.HaValore(k)) {
      EXPECT_EQ(g.griglia.Can[k], "  ") << k;
    }
  }
}

// A wrong trial move that leaves a cell of its row without candidates (one struck by hand down to
// that digit): the report names the change, the move stays red, its cell purple; the Flash takes
// it all back.
TEST(Tasti, AWrongTrialMoveThatEmptiesACellIsReportedAndTheFlashUndoesIt) {
  Partita p;
  Gioco& g = *p;
  DigitaEGioca(g, kTentativi);
  Form1& f = g.f;
  const int c = CelleDiTentativo(g)[0];
  const char d = CandidatoSbagliato(g, c);
  int vicina = -1;
  for (int k : Zona()[ZonaRiga(c)])
    if (k != c && !g.HaValore(k)) vicina = k;
  ASSERT_GE(vicina, 0);
  g.griglia.Can.set(vicina, " " + std::string(1, d) + " ");
  const std::string prima = f.caN[c].caption();
  Scrivi(g, c, d);
  EXPECT_FALSE(g.consigli.ModoConsigli);
  EXPECT_EQ(Lavagna(g),
            (std::vector<std::string>{
                "- ERRORE NEL GIOCO ...", "  ... quando nella Casella segnalata,",
                "  hai cambiato " + prima + " in " + std::string(1, d) + ".",
                "  Ricaricare il Flash (o Cancellare", "  tutte le Mosse o Azzerare)."}));
  EXPECT_EQ(g.griglia.Cifra[c], d);
  EXPECT_EQ(f.caN[c].foreColor(), kRosso);
  EXPECT_EQ(f.caN[c].backColor(), kViola);
  EXPECT_EQ(f.SemaLab.caption(), "ERR");
  // Keys wait for the recovery.
  Scrivi(g, vicina, '1');
  EXPECT_FALSE(g.HaValore(vicina));
  f.mRicFla.onClick();
  EXPECT_FALSE(g.HaValore(c));
  EXPECT_EQ(f.caN[c].backColor(), kBianco);
  EXPECT_EQ(f.SemaLab.caption(), "VAI");
  EXPECT_TRUE(g.consigli.ModoConsigli);
}

// Canc on another move makes the grid, with the wrong trial move on it, unsolvable: the game goes
// back to the Flash taken before that move, with its solution, and goes on.
TEST(Tasti, AVerificationThatFailsInPlayReloadsTheFlash) {
  Partita p;
  Gioco& g = *p;
  DigitaEGioca(g, kTentativi);
  const auto soluzione = g.verifica.SoluzioneTentativi;
  const std::vector<int> celle = CelleDiTentativo(g);
  const int c = celle[0];
  const int giusta = celle[1];
  Scrivi(g, giusta, Trim(g.verifica.SoluzioneTentativi[giusta])[0]);
  Scrivi(g, c, CandidatoSbagliato(g, c));
  const int esatta = [&] {
    for (int k = 0; k < kCelle; ++k)
      if (!g.HaValore(k) && !Trim(g.verifica.Soluzione[k]).empty()) return k;
    return -1;
  }();
  Scrivi(g, esatta, Trim(g.verifica.Soluzione[esatta])[0]);
  g.f.caN[esatta].onClick();
  Tasto(g, tasti::Canc);
  EXPECT_TRUE(p.platform.takeMessages().empty());
  EXPECT_EQ(Lavagna(g),
            (std::vector<std::string>{"- VERIFICA NON RIUSCITA: con le mosse",
                                      "  fatte lo schema non ha soluzione.", "FLASH RICARICATO ...",
                                      "... riprova con mosse diverse."}));
  EXPECT_TRUE(g.partita.InGioco);
  EXPECT_FALSE(g.HaValore(c));
  EXPECT_TRUE(g.HaValore(giusta));
  EXPECT_EQ(g.griglia.Orig[giusta], Origine::Blu);
  EXPECT_EQ(g.verifica.SoluzioneTentativi, soluzione);
  EXPECT_FALSE(g.f.mRicFla.enabled());
  // Play goes on against the same solution.
  Scrivi(g, c, Trim(soluzione[c])[0]);
  EXPECT_EQ(g.griglia.Orig[c], Origine::Blu);
}

TEST(Tasti, CancInPlayVerifiesAgainAndCancellingTheMovesReportsInFull) {
  Partita p;
  Gioco& g = *p;
  DigitaEGioca(g, kFacile);
  Scrivi(g, 0, '4');
  Scrivi(g, 1, '8');
  Scrivi(g, 3, '1');  // wrong: the solution has 9
  const int riempite = g.griglia.Riempite;
  g.f.Sugge1.setValue(true);
  g.f.caN[1].onClick();
  Tasto(g, tasti::Canc);
  EXPECT_FALSE(g.HaValore(1));
  EXPECT_EQ(g.griglia.Riempite, riempite - 1);
  ASSERT_FALSE(Lavagna(g).empty());
  EXPECT_EQ(Lavagna(g)[0], "DOPO CANCELLAZIONE");
  EXPECT_FALSE(g.verifica.InCancellazione);
  EXPECT_TRUE(g.partita.InGioco);
  // The run ends on the view "Nessuno", even after "Tutti": the freed cell has its candidates
  // again, and every empty cell shows nothing.
  EXPECT_TRUE(g.f.Sugge0.value());
  EXPECT_TRUE(g.f.mSugge0.checked());
  EXPECT_FALSE(g.f.mSugge1.checked());
  EXPECT_TRUE(HaCandidato(g.griglia.Can[1], '8'));
  for (int c = 0; c < kCelle; ++c) {
    if (!g.HaValore(c)) {
      EXPECT_EQ(g.f.caN[c].caption(), "") << c;
    }
  }

  g.f.mCanMoss.onClick();
  EXPECT_FALSE(g.HaValore(0));
  for (int c = 0; c < kCelle; ++c) EXPECT_EQ(g.HaValore(c), kFacile[c] != '.') << c;
  EXPECT_EQ(g.f.NErr.caption(), "");
  EXPECT_EQ(g.partita.NumErrori, 0);
  EXPECT_EQ(g.f.SemaLab.caption(), "VAI");
  ASSERT_FALSE(Lavagna(g).empty());
  EXPECT_EQ(Lavagna(g)[0], "ESITO DELLA VERIFICA");
  EXPECT_EQ(Lavagna(g).back(), "- usa i tasti qui sotto per i consigli.");
}

TEST(Tasti, TheLastCellEndsTheGame) {
  Partita p;
  Gioco& g = *p;
  DigitaEGioca(g, kFacile);
  for (int c = 0; c < kCelle; ++c)
    if (!g.HaValore(c)) Scrivi(g, c, kSoluzioneFacile[c]);
  EXPECT_EQ(g.griglia.Riempite, kCelle);
  EXPECT_EQ(Lavagna(g), (std::vector<std::string>{"", "", "        CONGRATULAZIONI !!"}));
  EXPECT_TRUE(g.f.ImaCompl.visible());
  EXPECT_EQ(g.partita.NumErrori, 0);
  // After the game the solution shows without a question.
  g.f.mSoluz.onClick();
  EXPECT_TRUE(p.platform.takeMessages().empty());
  EXPECT_TRUE(g.f.Peri.visible());

  // A full grid whose zones do not all add up to 45.
  g.f.caN[0].setCaption("5");
  FineGioco(g);
  EXPECT_EQ(Lavagna(g), (std::vector<std::string>{"", "", "CI SONO ERRORI !!"}));
  EXPECT_FALSE(g.f.ImaCompl.visible());
}

TEST(Soluzione, AskedBeforeShowingAndHiddenWithoutAsking) {
  Partita p;
  Gioco& g = *p;
  DigitaEGioca(g, kFacile);
  Form1& f = g.f;
  p.platform.queueAnswer(MsgResult::No);
  f.mSoluz.onClick();
  std::vector<ShownMessage> domande = p.platform.takeMessages();
  ASSERT_EQ(domande.size(), 1u);
  EXPECT_EQ(domande[0].title, "Attenzione!");
  EXPECT_EQ(domande[0].text, "Vuoi davvero vedere la soluzione?");
  EXPECT_EQ(domande[0].buttons, MsgButtons::YesNo);
  EXPECT_FALSE(f.Peri.visible());
  EXPECT_FALSE(f.mSoluz.checked());
  p.platform.queueAnswer(MsgResult::Yes);
  f.mSoluz.onClick();
  EXPECT_EQ(p.platform.takeMessages().size(), 1u);
  EXPECT_TRUE(f.Peri.visible());
  EXPECT_TRUE(f.mSoluz.checked());
  f.mSoluz.onClick();
  EXPECT_TRUE(p.platform.takeMessages().empty());
  EXPECT_FALSE(f.Peri.visible());
  EXPECT_FALSE(f.mSoluz.checked());
}

TEST(MossaRisolutiva, TheTrialThatSolvedTheSchemaOrNone) {
  {
    Partita p;
    Gioco& g = *p;
    DigitaEGioca(g, kTentativi);
    const VoceTentativo& v = g.verifica.ElencoTentativi[g.verifica.IndiceTentativo];
    g.f.mMosRiso.setEnabled(true);
    g.f.mMosRiso.onClick();
    EXPECT_EQ(Lavagna(g), (std::vector<std::string>{"- MOSSA RISOLUTIVA:",
                                                    "  digita " + std::string(1, v.Cifra) + " in " +
                                                        NomeCasella(v.Casella) + " (Casella num." +
                                                        std::to_string(v.Casella) + ")."}));
    EXPECT_EQ(g.ricerca.Mossa.CodiceMetodo, "ZZZ");
    EXPECT_EQ(g.ricerca.Mossa.CasellaMossa, v.Casella);
    EXPECT_EQ(Trim(g.verifica.SoluzioneTentativi[v.Casella]), std::string(1, v.Cifra));
    EXPECT_TRUE(g.f.Sugge1.value());
  }
  Partita p;
  Gioco& g = *p;
  DigitaEGioca(g, kFacile);
  g.f.mMosRiso.onClick();
  EXPECT_EQ(Lavagna(g),
            (std::vector<std::string>{"- MOSSA RISOLUTIVA:",
                                      "  nessuna: lo schema si risolve senza tentativi."}));
}

TEST(Marcatura, PinkThenGreyAndOtherValuesWaitForEsc) {
  Partita p;
  Gioco& g = *p;
  DigitaEGioca(g, kFacile);
  Form1& f = g.f;
  auto cinque = [&] {
    std::vector<int> v;
    for (int c = 0; c < kCelle; ++c)
      if (g.Valore(c) == 5) v.push_back(c);
    return v;
  }();
  ASSERT_GE(cinque.size(), 2u);
  f.caN[cinque[0]].onDblClick();
  for (int c = 0; c < kCelle; ++c) {
    const bool rosa = g.Valore(c) == 5;
    EXPECT_EQ(f.caN[c].backColor(), rosa ? kRosaMarca : kBianco) << c;
    EXPECT_EQ(f.caN[c].border(), rosa) << c;
  }
  EXPECT_EQ(g.partita.ValoreMarcato, 5);
  // Another value waits.
  const int sette = [&] {
    for (int c = 0; c < kCelle; ++c)
      if (g.Valore(c) == 7) return c;
    return -1;
  }();
  f.caN[sette].onDblClick();
  EXPECT_EQ(f.caN[sette].backColor(), kBianco);
  // A pink 5 again: its row, column and box and every other value grey.
  const int i = cinque[1];
  f.caN[i].onDblClick();
  for (int c = 0; c < kCelle; ++c) {
    const bool zona =
        c / 9 == i / 9 || c % 9 == i % 9 || (c / 27 == i / 27 && c % 9 / 3 == i % 9 / 3);
    Colore atteso = kBianco;
    if (g.Valore(c) == 5)
      atteso = kRosaMarca;
    else if (zona || g.HaValore(c))
      atteso = kGrigioEsclusione;
    EXPECT_EQ(f.caN[c].backColor(), atteso) << c;
  }
  // The pointer across the marks leaves them as they are.
  f.caN[i].onMouseMove(MouseButton{}, 0, 0, 0);
  EXPECT_EQ(f.caN[i].backColor(), kGialloCursore);
  f.caN[sette].onMouseMove(MouseButton{}, 0, 0, 0);
  EXPECT_EQ(f.caN[i].backColor(), kRosaMarca);
  EXPECT_EQ(f.caN[sette].backColor(), kGialloCursore);
  f.caN[cinque[0]].onMouseMove(MouseButton{}, 0, 0, 0);
  EXPECT_EQ(f.caN[sette].backColor(), kGrigioEsclusione);
  // With a button held the cursor stays.
  f.caN[40].onMouseMove(MouseButton::Left, 0, 0, 0);
  EXPECT_EQ(g.partita.Cursore, cinque[0]);
  // A double click on an empty cell clears the colours, not the marked value.
  const int vuota = 0;
  f.caN[vuota].onDblClick();
  for (int c = 0; c < kCelle; ++c) {
    EXPECT_EQ(f.caN[c].backColor(), kBianco) << c;
    EXPECT_FALSE(f.caN[c].border()) << c;
  }
  f.caN[sette].onDblClick();
  EXPECT_FALSE(f.caN[sette].border());
  Tasto(g, tasti::Esc);
  EXPECT_EQ(g.partita.ValoreMarcato, 0);
  f.caN[sette].onDblClick();
  EXPECT_TRUE(f.caN[sette].border());
  EXPECT_EQ(g.partita.ValoreMarcato, 7);
}

TEST(Marcatura, PointingWithdrawsApplica) {
  Partita p;
  Gioco& g = *p;
  DigitaEGioca(g, kFacile);
  g.f.Applica.setEnabled(true);
  g.f.mApplica.setEnabled(true);
  g.f.caN[10].onMouseMove(MouseButton{}, 0, 0, 0);
  EXPECT_FALSE(g.f.Applica.enabled());
  EXPECT_FALSE(g.f.mApplica.enabled());
}

// After the error report keys do nothing and the red light stays, until the player recovers:
// here by cancelling the moves, whose verification gives the panel back.
TEST(Tasti, TheErrorReportStopsPlayUntilTheMovesAreCancelled) {
  Partita p;
  Gioco& g = *p;
  DigitaEGioca(g, kFacile);
  Scrivi(g, 3, '1');  // wrong: a second of red
  SegnalaErrore(g);
  EXPECT_FALSE(g.consigli.ModoConsigli);
  Scrivi(g, 0, '4');
  EXPECT_FALSE(g.HaValore(0));
  // The rejected move's second of red would turn this red green: it cannot.
  EXPECT_FALSE(g.f.TempEr.enabled());
  g.f.mCanMoss.onClick();
  EXPECT_TRUE(g.consigli.ModoConsigli);
  Scrivi(g, 0, '4');
  EXPECT_TRUE(g.HaValore(0));
}

TEST(F11, TenSchemasNotEasyEachInItsFile) {
  const std::filesystem::path cartella =
      std::filesystem::temp_directory_path() / ("orvento-test-f11-" + std::to_string(::getpid()));
  std::filesystem::remove_all(cartella);
  std::filesystem::create_directory(cartella);
  Partita p;
  Gioco& g = *p;
  ASSERT_TRUE(p.platform.setCurrentFolder(cartella.string()));
  Tasto(g, tasti::F11);
  int file = 0;
  for (const auto& e : std::filesystem::directory_iterator(cartella)) {
    ++file;
    EXPECT_EQ(e.path().extension(), ".sud");
    std::ifstream in(e.path(), std::ios::binary);
    std::string testo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(testo.size(), 9u * 13u) << e.path();
    for (int r = 0; r < 9; ++r) {
      const std::string riga = testo.substr(r * 13, 13);
      EXPECT_EQ(riga.front(), '"');
      EXPECT_EQ(riga.substr(10), "\"\r\n");
    }
  }
  EXPECT_EQ(file, 10);
  EXPECT_NE(g.verifica.ValutazioneTesto, " Facile");

  // A folder that no longer takes files: the batch goes on and says which files are missing.
  std::filesystem::remove_all(cartella);
  Tasto(g, tasti::F11);
  const std::vector<std::string> l = Lavagna(g);
  const auto titolo = std::find(l.begin(), l.end(), "- NON HO POTUTO SCRIVERE:");
  ASSERT_NE(titolo, l.end());
  EXPECT_EQ(l.end() - titolo, 11);
}

}  // namespace
}  // namespace orv
