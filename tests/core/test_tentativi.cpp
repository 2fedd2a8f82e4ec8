// The guided trials: the set-up of each mode, the steps of "su Tutti" and "su Doppiette" with
// their endings, and the moves they prove played by "Applica" of the trial panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "coach/consiglia.h"
#include "fixture.h"
#include "model/schema.h"
#include "trials/applica.h"
#include "trials/tentativi.h"
#include "verification/verifica.h"

namespace orv {
namespace {

using test::Partita;

// A schema whose coach stalls (advice 17) with no cell down to one candidate: the trials start
// from there.
constexpr const char* kStallo =
    "37.....6..6..1....9.4....8..1.2.8...68..91..4...4.3...........92....61.8...9.4..6";
constexpr const char* kFacile =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

void Gioca(Gioco& g, std::string_view schema) {
  ASSERT_TRUE(ScriviSchema(g, std::string(schema)));
  Gioca_Click(g);
  ASSERT_TRUE(g.partita.InGioco);
}

// The coach's moves played one after the other until it has none (its advice 17, which also
// turns the advanced functions on).
void FinoAlloStallo(Gioco& g) {
  for (int i = 0; i < kCelle; ++i) {
    g.f.Cons3.onMouseDown(MouseButton::Left, 0, 0, 0);
    g.f.Cons3.onMouseUp(MouseButton::Left, 0, 0, 0);
    if (!g.f.Applica.enabled()) break;
    g.f.Applica.onClick();
  }
  ASSERT_EQ(g.f.ListCons.item(0), "17 Fai un Tentativo libero sullo Schema");
  ASSERT_TRUE(g.f.Sugge8.enabled());
}

char Soluzione(const Gioco& g, int c) {
  return Trim(GrigliaSoluzione(g)[c])[0];
}

// A left press on cell c, then the option of digit d.
void Avvia(Gioco& g, int c, char d) {
  g.f.caN[c].onMouseDown(MouseButton::Left, 0, 0, 0);
  ASSERT_TRUE(g.f.CorVF.visible());
  const int k = static_cast<int>(g.tentativi.Segni[c].Cifre.find(d));
  ASSERT_GE(k, 0);
  g.f.cv1[k].setValue(true);
}

// "Continua" until the trial ends (or `passi` steps); the steps made.
int Continua(Gioco& g, int passi = 500) {
  int n = 0;
  while (g.f.VaiTenta.enabled() && n < passi) {
    g.f.VaiTenta.onClick();
    ++n;
  }
  return n;
}

// A stalled game in one of the trial modes.
struct Stallo : ::testing::Test {
  Partita p;
  Gioco& g = *p;
  void SetUp() override {
    Gioca(g, kStallo);
    FinoAlloStallo(g);
  }
};

TEST(Tentativi, SuTuttiRefusesAGridWithACellOfOneCandidate) {
  Partita p;
  Gioca(*p, kFacile);
  p->f.mFunzAva.onClick();
  p->f.Sugge8.setValue(true);
  EXPECT_EQ(
      p->f.ListCons.items(),
      (std::vector<std::string>{"TENTA SU TUTTI - errore:", "  scelta non disponibile. Risolvere",
                                "  prima le Caselle con un unico", "  'Candidato') ..."}));
  EXPECT_TRUE(p->f.Sugge1.value());
  EXPECT_FALSE(p->f.Sugge8.value());
  EXPECT_TRUE(p->f.Cons1.enabled());
}

TEST_F(Stallo, SuTuttiShowsEachSheetAndTheOptionsOfTheStartCell) {
  // From "Solo se" with a digit chosen: its hold-down displays go with it.
  g.f.Sugge2.setValue(true);
  g.f.Sugge3a.setText(" 5");
  g.f.Sugge3a.onClick();
  ASSERT_TRUE(g.f.Sugge3c.enabled());
  g.f.Sugge8.setValue(true);
  EXPECT_EQ(g.f.ListCons.item(0), "TENTA SU TUTTI - avvio -");
  EXPECT_FALSE(g.f.Sugge3a.enabled());
  EXPECT_FALSE(g.f.Sugge3c.enabled());
  for (int c = 0; c < kCelle; ++c) {
    const std::string cifre(Trim(g.griglia.Can[c]));
    const std::string riga(cifre.size(), '_');
    EXPECT_EQ(g.f.caN[c].caption(), g.HaValore(c) ? "" : cifre + "\n" + riga + "\n" + riga) << c;
  }
  g.f.caN[76].onMouseDown(MouseButton::Left, 0, 0, 0);
  EXPECT_EQ(
      g.f.ListCons.items(),
      (std::vector<std::string>{"TENTA SU TUTTI - passo n.1:", "  clicca il Candidato di partenza",
                                "  (o ESC per terminare) ..."}));
  const std::string cifre(Trim(g.griglia.Can[76]));
  ASSERT_EQ(g.partita.NumOpzioniTentativo, static_cast<int>(cifre.size()));
  for (int k = 0; k < static_cast<int>(cifre.size()); ++k) {
    EXPECT_EQ(g.f.cv1[k].caption(), std::string(1, cifre[k]));
    EXPECT_EQ(g.f.cv1[k].top(), 120 + 400 * k);
  }
  EXPECT_EQ(g.f.CorVF.left(), g.f.caN[76].left() + 440);
  // A value opens nothing; ESC gives the mode back from its start.
  g.f.onKeyDown(tasti::Esc, 0);
  g.f.caN[0].onMouseDown(MouseButton::Left, 0, 0, 0);
  EXPECT_FALSE(g.f.CorVF.visible());
  EXPECT_FALSE(g.consigli.ModoConsigli);
  g.f.onKeyDown(tasti::Esc, 0);
  EXPECT_TRUE(g.f.Sugge8.value());
  EXPECT_EQ(g.f.ListCons.item(0), "TENTA SU TUTTI - avvio -");
}

TEST_F(Stallo, FirstStepOfSuTuttiWorksTheStartCellsRow) {
  g.f.Sugge8.setValue(true);
  Avvia(g, 76, '3');
  EXPECT_EQ(
      g.f.ListCons.items(),
      (std::vector<std::string>{"TENTA SU TUTTI - passo n.2:", "  premi su Continua per iniziare",
                                "  o ESC per interrompere ..."}));
  EXPECT_FALSE(g.f.CorVF.visible());
  EXPECT_EQ(g.f.cv1.upperBound(), 1);
  EXPECT_EQ(g.f.VaiTenta.backColor(), kVerdeEffetto);
  const auto prima = g.tentativi.Segni;
  g.f.VaiTenta.onClick();
  EXPECT_EQ(g.f.ListCons.item(0), "TENTA SU TUTTI - passo n.3");
  EXPECT_EQ(g.f.ListCons.item(1), "  col Cand. 3 ='v' in Casella azzurra :");
  // The start cell: 3 true, every other digit false.
  const SegniCella& s = g.tentativi.Segni[76];
  for (std::size_t k = 0; k < s.Cifre.size(); ++k)
    EXPECT_EQ(s.RigaV[k], s.Cifre[k] == '3' ? 'v' : 'f') << s.Cifre;
  EXPECT_EQ(g.f.caN[76].backColor(), kAzzurroPartenza);
  for (int c = 72; c < 81; ++c) {
    if (c == 76) continue;
    const SegniCella& x = g.tentativi.Segni[c];
    const std::size_t k = x.Cifre.find('3');
    if (k != std::string::npos) {
      EXPECT_EQ(x.RigaV[k], 'f') << c;
    }
    // Changed cells green, the others of the row grey; outside the row nothing is marked.
    EXPECT_EQ(g.f.caN[c].backColor(), x == prima[c] ? kGrigioZona : kVerdeEffetto) << c;
  }
  for (int c = 0; c < 72; ++c) EXPECT_EQ(g.tentativi.Segni[c], prima[c]) << c;
  // Choosing the mode again ends the trial: "Continua" has nothing left to step.
  g.f.Sugge8.setValue(true);
  EXPECT_FALSE(g.f.VaiTenta.enabled());
  EXPECT_EQ(g.f.VaiTenta.backColor(), kFacciaPulsante);
}

// The coach stalls; the scan that stops at the first zone that tells something never looks at
// the column where 5 is true twice: the rescan of every marked cell finds it, and 3 is proved
// false in Ie, as the solution has it.
TEST_F(Stallo, SuTuttiFindsTheContradictionItsFirstScanLeavesBehind) {
  g.f.Sugge8.setValue(true);
  Avvia(g, 76, '3');
  const int bip = p.platform.beeps();
  Continua(g);
  EXPECT_EQ(g.f.ListCons.items(),
            (std::vector<std::string>{
                "TENTA SU TUTTI - fine -", "  Tentare 3 ='v' in Casella azzurra",
                "  genera più 'v' per il Candidato 5", "  nella Zona rosa evidenziata, perciò",
                "  il Cand. 3 d'inizio è \"falso\"", "  (clic Applica per giocare la Mossa)",
                "  o ESC per terminare)"}));
  EXPECT_NE(Soluzione(g, 76), '3');
  EXPECT_EQ(g.tentativi.MosseTentativo, std::vector<std::string>{"76-f-3"});
  EXPECT_TRUE(g.f.AppTenta.enabled());
  EXPECT_TRUE(g.f.mApplica.enabled());
  EXPECT_FALSE(g.f.VaiTenta.enabled());
  EXPECT_EQ(p.platform.beeps() - bip, 6);
}

TEST_F(Stallo, SuTuttiEndsOnTwoTrueDigitsInOneCell) {
  g.f.Sugge8.setValue(true);
  Avvia(g, 76, '7');
  Continua(g);
  EXPECT_EQ(g.f.ListCons.item(2), "  genera più 'v' nella Casella rosa,");
  EXPECT_EQ(g.f.ListCons.item(3), "  perciò il Cand. 7 d'inizio è \"falso\"");
  EXPECT_EQ(g.tentativi.MosseTentativo, std::vector<std::string>{"76-f-7"});
  EXPECT_NE(Soluzione(g, 76), '7');
}

// Assuming 2 in Af true proves nothing: the trial turns round, keeping row V in sight, and the
// inverted run proves nothing either.
TEST_F(Stallo, SuTuttiInvertsKeepingRowVAndMayProveNothing) {
  g.f.Sugge8.setValue(true);
  Avvia(g, 5, '2');
  while (g.tentativi.FaseTentativo == 'v' && g.f.VaiTenta.enabled()) g.f.VaiTenta.onClick();
  ASSERT_EQ(g.f.ListCons.item(0), "TENTA SU TUTTI - inversione:");
  EXPECT_EQ(g.f.ListCons.item(3), "  (perciò si continua con 2 ='f')");
  const SegniCella& s = g.tentativi.Segni[5];
  EXPECT_EQ(s.RigaV.substr(0, 1), "v");
  EXPECT_EQ(s.RigaF, "f" + std::string(s.Cifre.size() - 1, '_'));
  for (int c = 0; c < kCelle; ++c) {
    if (g.HaValore(c)) continue;
    const SegniCella& x = g.tentativi.Segni[c];
    EXPECT_EQ(g.f.caN[c].caption(), x.Cifre + "\n" + x.RigaV + "\n" + x.RigaF) << c;
    EXPECT_EQ(g.f.caN[c].font().size, g.geometria.DimCandidati - 1) << c;
  }
  EXPECT_EQ(g.f.caN[5].backColor(), kAzzurroPartenza);
  Continua(g);
  EXPECT_EQ(
      g.f.ListCons.items(),
      (std::vector<std::string>{"TENTA SU TUTTI - fine -", "  Il Cand. 2 in Casella azzurra non",
                                "  è una Mossa Sicura (nè 'v' nè 'f').", "  (ESC per terminare)"}));
  EXPECT_FALSE(g.f.AppTenta.enabled());
  EXPECT_FALSE(g.f.VaiTenta.enabled());
  // F2 has nothing to play: the list was never filled.
  const Cifre prima = g.griglia.Cifra;
  AppTenta_Click(g);
  EXPECT_EQ(g.griglia.Cifra, prima);
  EXPECT_TRUE(p.platform.messages().empty());
  EXPECT_EQ(g.f.ListCons.items(), std::vector<std::string>{"PRONTO PER I CONSIGLI"});
  EXPECT_TRUE(g.f.Sugge1.value());
}

// "su Doppiette" on the third of the hardest schemas, stalled.
struct Doppiette : ::testing::Test {
  Partita p;
  Gioco& g = *p;
  void SetUp() override {
    Gioca(g, "12..4......5.69.1...9...5.........7.7...52.9..3......2.9.6...5.4..9..8.1..3...9.4");
    FinoAlloStallo(g);
    g.f.Sugge6.setValue(true);
  }
  // The cells of zone z without a value that list d.
  int Posti(int z, char d) {
    int n = 0;
    for (int x : Zona()[z]) n += !g.HaValore(x) && HaCandidato(g.griglia.Can[x], d);
    return n;
  }
  bool Accoppiata(int c, char d) {
    return Posti(ZonaRiga(c), d) == 2 || Posti(ZonaColonna(c), d) == 2 ||
           Posti(ZonaQuadro(c), d) == 2;
  }
};

TEST_F(Doppiette, EachCellShowsOnlyItsPairedDigits) {
  EXPECT_EQ(g.f.ListCons.item(0), "TENTA SU DOPPIETTE - avvio -");
  // Bc lists more than one candidate, and only 4 has two places in one of its zones.
  EXPECT_GT(NumCandidati(g.griglia.Can[10]), 1);
  EXPECT_EQ(g.f.caN[10].caption(), "4\n_\n_");
  for (int c = 0; c < kCelle; ++c) {
    std::string attese;
    for (char d : Trim(g.griglia.Can[c]))
      if (!g.HaValore(c) && Accoppiata(c, d)) attese += d;
    EXPECT_EQ(g.tentativi.Segni[c].Cifre, attese) << c;
  }
  for (const Relazione& r : g.tentativi.Relazioni) EXPECT_EQ(Posti(r.Zona, r.Cifra), 2);
}

TEST_F(Doppiette, CellRuleFirstThenTheRelationOfAFalseDigit) {
  ASSERT_EQ(g.tentativi.Segni[15].Cifre, "24");
  Avvia(g, 15, '4');
  EXPECT_EQ(g.f.ListCons.item(0), "TENTA SU DOPPIETTE - passo n.2:");
  g.f.VaiTenta.onClick();
  EXPECT_EQ(g.tentativi.Segni[15].RigaV, "fv");
  // The effect lies in the start cell: no legend.
  EXPECT_EQ(g.f.ListCons.items(),
            (std::vector<std::string>{
                "TENTA SU DOPPIETTE - passo n.3", "  col Cand. 4 ='v' in Casella azzurra :",
                "  clic Continua per proseguire o ESC", "  per interrompere"}));
  const auto prima = g.tentativi.Segni;
  g.f.VaiTenta.onClick();
  // 2 is false in Bg, so its other place in a zone where it has two is true.
  int effetto = -1;
  for (int c = 0; c < kCelle; ++c)
    if (!(g.tentativi.Segni[c] == prima[c])) effetto = c;
  ASSERT_GE(effetto, 0);
  const SegniCella& s = g.tentativi.Segni[effetto];
  EXPECT_EQ(s.RigaV[s.Cifre.find('2')], 'v');
  bool stessaZona = false;
  for (int z : {ZonaRiga(15), ZonaColonna(15), ZonaQuadro(15)}) {
    const auto& zona = Zona()[z];
    stessaZona = stessaZona ||
                 (std::find(zona.begin(), zona.end(), effetto) != zona.end() && Posti(z, '2') == 2);
  }
  EXPECT_TRUE(stessaZona);
  EXPECT_EQ(g.f.ListCons.items().back(), "  (effetti in verde, cause in grigio).");
  EXPECT_EQ(g.f.caN[effetto].backColor(), kVerdeEffetto);
  EXPECT_EQ(g.f.caN[15].backColor(), kAzzurroPartenza);
  EXPECT_TRUE(g.f.caN[15].border());
}

TEST_F(Doppiette, OutcomeFoundAfterTheInversion) {
  Avvia(g, 2, '6');
  Continua(g);
  EXPECT_EQ(g.tentativi.FaseTentativo, 'f');
  const auto& l = g.f.ListCons.items();
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l[0], "TENTA SU DOPPIETTE - fine -");
  EXPECT_EQ(l[1], "  Il Candidato 6 in Casella azzurra");
  EXPECT_EQ(l[2], "  provato sia per 'v' che per 'f'");
  EXPECT_EQ(l[3], "  mostra che il Candidato 8 nella");
  EXPECT_EQ(l[4], "  Casella rosa è sicuramente falso");
  ASSERT_EQ(g.tentativi.MosseTentativo.size(), 1u);
  const std::string m = g.tentativi.MosseTentativo[0];
  EXPECT_EQ(m.substr(2), "-f-8");
  const int c = std::stoi(m.substr(0, 2));
  EXPECT_EQ(g.f.caN[c].backColor(), kRosaContraddizione);
  EXPECT_NE(Soluzione(g, c), '8');
  EXPECT_TRUE(g.f.AppTenta.enabled());
}

TEST_F(Doppiette, TwoTrueDigitsInOneCellProveTheStartFalse) {
  Avvia(g, 12, '2');
  Continua(g);
  EXPECT_EQ(g.f.ListCons.item(2), "  genera più 'v' nella Casella rosa,");
  EXPECT_EQ(g.tentativi.MosseTentativo, std::vector<std::string>{"12-f-2"});
  EXPECT_NE(Soluzione(g, 12), '2');
}

// On the last of the hardest schemas, assuming 2 in Bb proves five safe moves; the placement of 8
// in Eb takes 8 from Ec and Hb by itself, so those two are not asked about.
TEST(Tentativi, PlacementMakesLaterRemovalsHappenByThemselves) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, "....7..2.8.......6.1.2.5...9.54....8.........3....85.1...3.2.8.4.......9.7..6....");
  FinoAlloStallo(g);
  g.f.Sugge8.setValue(true);
  Avvia(g, 10, '2');
  Continua(g);
  ASSERT_EQ(g.tentativi.MosseTentativo,
            (std::vector<std::string>{"32-f-6", "37-v-8", "38-f-8", "64-f-2", "64-f-8"}));
  const int riempite = g.griglia.Riempite;
  g.f.AppTenta.onClick();
  std::vector<std::string> domande;
  for (const ShownMessage& m : p.platform.messages()) domande.push_back(m.title + ": " + m.text);
  ASSERT_EQ(domande.size(), 4u);
  EXPECT_EQ(domande[1],
            "Applica Mosse Tentativi: Modificare veramente in :\n 8  la Casella 'Eb' ?");
  EXPECT_EQ(domande[3],
            "Applica Mosse Tentativi: Le altre 2 Mosse sono avvenute\nautomaticamente.");
  EXPECT_TRUE(p.platform.messages()[3].buttons == MsgButtons::Ok);
  EXPECT_EQ(g.griglia.Cifra[37], '8');
  EXPECT_EQ(g.griglia.Riempite, riempite + 1);
  EXPECT_EQ(g.f.ListCons.items(), std::vector<std::string>{"PRONTO PER I CONSIGLI"});
  EXPECT_FALSE(g.f.AppTenta.enabled());
  EXPECT_TRUE(g.f.Sugge1.value());
  for (int c : {32, 64}) {
    EXPECT_FALSE(HaCandidato(g.griglia.Can[c], '8')) << c;
    EXPECT_TRUE(HaCandidato(g.griglia.Can[c], Soluzione(g, c))) << c;
  }
}

TEST_F(Stallo, RemovalThatLeavesOneCandidatePlacesIt) {
  int c = 0;
  while (g.HaValore(c) || NumCandidati(g.griglia.Can[c]) != 2) ++c;
  const char s = Soluzione(g, c);
  const char altro =
      Trim(g.griglia.Can[c])[0] == s ? Trim(g.griglia.Can[c])[1] : Trim(g.griglia.Can[c])[0];
  g.f.Sugge8.setValue(true);
  g.tentativi.MosseTentativo = {VoceMossa(c, 'f', altro)};
  const int riempite = g.griglia.Riempite;
  g.f.mApplica.setEnabled(true);
  g.f.mApplica.onClick();
  ASSERT_EQ(p.platform.messages().size(), 1u);
  EXPECT_EQ(p.platform.messages()[0].text, std::string("Modificare veramente in :\n ") + s +
                                               "  la Casella '" + NomeCasella(c) + "' ?");
  EXPECT_EQ(g.griglia.Cifra[c], s);
  EXPECT_EQ(g.griglia.Orig[c], Origine::Blu);
  EXPECT_EQ(g.griglia.Riempite, riempite + 1);
}

TEST(Tentativi, TheMoveThatFillsThe81stCellEndsTheGame) {
  Partita p;
  Gioco& g = *p;
  const std::string soluzione =
      "483921657967345821251876493548132976729564138136798245372689514814253769695417382";
  Gioca(g, "." + soluzione.substr(1));
  g.tentativi.MosseTentativo = {VoceMossa(0, 'v', '4')};
  AppTenta_Click(g);
  EXPECT_EQ(g.griglia.Riempite, kCelle);
  EXPECT_EQ(g.f.ListCons.item(2), "        CONGRATULAZIONI !!");
  EXPECT_TRUE(g.f.ImaCompl.visible());
}

}  // namespace
}  // namespace orv
