#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "fixture.h"
#include "model/celle.h"
#include "model/vista.h"
#include "verification/verifica.h"

namespace orv {
namespace {

using test::CaricaGriglia;
using test::Partita;

// A plain schema, easy enough to verify without trials.
constexpr std::string_view kFacile =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
// The same with every 5 of its solution given: 5 is nowhere a candidate.
constexpr std::string_view kTutti5 =
    "..3.2.65.9..3.5..1.518.64..5.81.29..7..5....8..67.82.5..26.95..8..253..9..5.1.3..";

// The schema verified and opened for play, and the advanced functions on: every view mode can
// be chosen.
void Gioca(Gioco& g, std::string_view schema) {
  ASSERT_TRUE(ScriviSchema(g, std::string(schema)));
  g.f.Gioca.onClick();
  ASSERT_TRUE(g.partita.InGioco);
  g.f.mFunzAva.onClick();
}

// What the cell shows when it lists the digits its row, column and box leave free, worked out
// from the values alone.
std::string CifreLibere(const Gioco& g, int c) {
  std::set<char> viste;
  for (int k = 0; k < kCelle; ++k) {
    const bool vicina =
        k / 9 == c / 9 || k % 9 == c % 9 || (k / 27 == c / 27 && (k % 9) / 3 == (c % 9) / 3);
    if (vicina && g.HaValore(k)) viste.insert(g.griglia.Cifra[k]);
  }
  std::string libere;
  for (char d = '1'; d <= '9'; ++d)
    if (!viste.count(d)) libere += d;
  if (libere.size() > 5) libere.insert(5, " ");
  return libere;
}

void ScegliCifra(Gioco& g, const std::string& voce) {
  g.f.Sugge3a.setText(voce);
  g.f.Sugge3a.onClick();
}

TEST(ModiVista, TuttiShowsTheFreeDigitsOfACreatedGameAndKeepsEveryValue) {
  Partita p;
  Gioco& g = *p;
  g.f.mCrea.onClick();
  ASSERT_TRUE(g.partita.SchemaCreato);
  // A value whose caption went blank gets its digit back.
  const int data = [&] {
    for (int c = 0; c < kCelle; ++c)
      if (g.HaValore(c)) return c;
    return -1;
  }();
  ASSERT_GE(data, 0);
  g.f.caN[data].setCaption("");
  g.f.Sugge1.setValue(true);
  int vuote = 0;
  for (int c = 0; c < kCelle; ++c) {
    if (g.HaValore(c)) {
      EXPECT_EQ(g.f.caN[c].caption(), std::string(1, g.griglia.Cifra[c])) << c;
    } else {
      ++vuote;
      EXPECT_EQ(g.f.caN[c].caption(), CifreLibere(g, c)) << c;
    }
  }
  EXPECT_GT(vuote, 40);
  EXPECT_TRUE(g.f.mSugge1.checked());
  EXPECT_FALSE(g.f.mSugge0.checked());
  EXPECT_EQ(g.Vista(), ModoVista::Tutti);

  // "Nessuno" hides them again; the values stay.
  g.f.Sugge0.setValue(true);
  for (int c = 0; c < kCelle; ++c)
    EXPECT_EQ(g.f.caN[c].caption(), g.HaValore(c) ? std::string(1, g.griglia.Cifra[c]) : "");
  EXPECT_TRUE(g.f.mSugge0.checked());
  EXPECT_FALSE(g.f.mSugge1.checked());
}

TEST(ModiVista, SoloSeWaitsForADigitBeforeItsButtons) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  Form1& f = g.f;
  g.f.caN[7].setBackColor(kRosaMarca);
  f.Sugge2.setValue(true);
  EXPECT_EQ(f.ListCons.items(), std::vector<std::string>{"PRONTO PER I CONSIGLI"});
  EXPECT_TRUE(f.mSugge2.checked());
  EXPECT_EQ(f.caN[7].backColor(), kBianco);
  EXPECT_TRUE(f.Sugge3a.enabled());
  for (const Button* b : {&f.Sugge3b, &f.Sugge3c, &f.Sugge3d}) EXPECT_FALSE(b->enabled());
  ScegliCifra(g, " 4");
  EXPECT_EQ(g.vista.CandidatoScelto, "4");
  for (const Button* b : {&f.Sugge3b, &f.Sugge3c, &f.Sugge3d}) EXPECT_TRUE(b->enabled());
  // Another mode takes them away again, and the chooser with them.
  f.Sugge1.setValue(true);
  for (const Control* c :
       std::initializer_list<const Control*>{&f.Sugge3a, &f.Sugge3b, &f.Sugge3c, &f.Sugge3d})
    EXPECT_FALSE(c->enabled()) << c->name();
}

TEST(ModiVista, AMenuTwinTogglesItsOptionAndRunsItsHandler) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  Form1& f = g.f;
  f.mSugge1.onClick();
  EXPECT_TRUE(f.Sugge1.value());
  EXPECT_FALSE(f.Sugge0.value());
  EXPECT_NE(f.caN[0].caption(), "");
  // Clicked again the option clears; its handler still runs (the blackboard, the mark and the
  // white cells show it) and its item keeps the mark.
  f.Sugge0.setValue(true);
  f.Sugge2.setValue(true);
  f.ListCons.clear();
  f.mSugge2.setChecked(false);
  f.caN[4].setBackColor(kGrigioEsclusione);
  f.mSugge2.onClick();
  EXPECT_FALSE(f.Sugge2.value());
  EXPECT_TRUE(f.mSugge2.checked());
  EXPECT_EQ(f.ListCons.items(), std::vector<std::string>{"PRONTO PER I CONSIGLI"});
  EXPECT_EQ(f.caN[4].backColor(), kBianco);
}

TEST(ModiVista, NessunoTakesTheDigitChooserAway) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  Form1& f = g.f;
  f.Sugge2.setValue(true);
  ScegliCifra(g, " 3");
  f.caN[10].setBorder(true);
  f.Sugge0.setValue(true);
  for (const Control* c :
       std::initializer_list<const Control*>{&f.Sugge3a, &f.Sugge3b, &f.Sugge3c, &f.Sugge3d})
    EXPECT_FALSE(c->enabled()) << c->name();
  EXPECT_FALSE(f.caN[10].border());
}

TEST(ModiVista, AViewModeClosesAnOpenCorrectionWithoutTakingIt) {
  for (OptionButton Form1::*modo : {&Form1::Sugge0, &Form1::Sugge1, &Form1::Sugge2}) {
    Partita p;
    Gioco& g = *p;
    Gioca(g, kFacile);
    Form1& f = g.f;
    // The strip of the correction open on cell 0 with its second candidate unticked.
    const std::string candidati = g.griglia.Can[0];
    ASSERT_GE(Trim(candidati).size(), 2u);
    for (int k = 1; k < static_cast<int>(Trim(candidati).size()); ++k) f.cM.load(k);
    f.cM[1].setChecked(false);
    f.CorCanF.setVisible(true);
    g.consigli.ModoConsigli = false;
    (f.*modo).setValue(true);
    SCOPED_TRACE((f.*modo).name());
    EXPECT_EQ(f.cM.upperBound(), 1);
    EXPECT_FALSE(f.CorCanF.visible());
    EXPECT_TRUE(g.consigli.ModoConsigli);
    EXPECT_EQ(g.griglia.Can[0], candidati);
  }
}

TEST(ModiVista, AViewModeEndsATrialMode) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  Form1& f = g.f;
  f.mSugge8.setChecked(true);
  f.mSugge0.setChecked(false);
  f.VaiTenta.setEnabled(true);
  f.Cons1.setEnabled(false);
  f.ListCons.clear();
  f.Sugge0.setValue(true);
  EXPECT_EQ(f.ListCons.items(), std::vector<std::string>{"PRONTO PER I CONSIGLI"});
  EXPECT_FALSE(f.VaiTenta.enabled());
  EXPECT_TRUE(f.Cons1.enabled());
  EXPECT_FALSE(f.mSugge8.checked());
  EXPECT_TRUE(f.mSugge0.checked());
}

TEST(ModiVista, PresenzeShowsTheDigitWhereItIsACandidateUntilReleased) {
  struct Caso {
    std::string_view schema;
    std::string voce;
  };
  for (const Caso& k : {Caso{kFacile, " 4"}, Caso{kTutti5, " 5"}}) {
    SCOPED_TRACE(k.voce);
    Partita p;
    Gioco& g = *p;
    Gioca(g, k.schema);
    Form1& f = g.f;
    f.Sugge2.setValue(true);
    ScegliCifra(g, k.voce);
    const char v = k.voce[1];
    int mostrate = 0;
    f.Sugge3b.onMouseDown(MouseButton::Left, 0, 0, 0);
    for (int c = 0; c < kCelle; ++c) {
      if (g.HaValore(c)) {
        EXPECT_EQ(f.caN[c].caption(), std::string(1, g.griglia.Cifra[c])) << c;
        continue;
      }
      const bool elenca = HaCandidato(g.griglia.Can[c], v);
      mostrate += elenca;
      EXPECT_EQ(f.caN[c].caption(), elenca ? std::string("  ") + v + "  " : "  ") << c;
      EXPECT_EQ(f.caN[c].font().size, g.geometria.DimCandidati);
    }
    // The 5s are all placed in the second schema: no cell lists it.
    EXPECT_EQ(mostrate > 0, v != '5');
    f.Sugge3b.onMouseUp(MouseButton::Left, 0, 0, 0);
    for (int c = 0; c < kCelle; ++c)
      EXPECT_EQ(f.caN[c].caption(), g.HaValore(c) ? std::string(1, g.griglia.Cifra[c]) : "");
  }
}

TEST(ModiVista, EsclusioniGreysWhereTheDigitCannotGo) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  Form1& f = g.f;
  f.Sugge2.setValue(true);
  ScegliCifra(g, " 6");
  f.Sugge3d.onMouseDown(MouseButton::Left, 0, 0, 0);
  int grigie = 0;
  for (int c = 0; c < kCelle; ++c) {
    const Label& l = f.caN[c];
    if (g.Valore(c) == 6) {
      EXPECT_EQ(l.backColor(), kRosaMarca) << c;
      EXPECT_TRUE(l.border()) << c;
    } else if (HaCandidato(g.griglia.Can[c], '6')) {
      EXPECT_EQ(l.backColor(), kBianco) << c;
      EXPECT_FALSE(l.border()) << c;
    } else {
      ++grigie;
      EXPECT_EQ(l.backColor(), kGrigioEsclusione) << c;
    }
  }
  EXPECT_GT(grigie, 0);
  f.Sugge3d.onMouseUp(MouseButton::Left, 0, 0, 0);
  for (int c = 0; c < kCelle; ++c) {
    EXPECT_EQ(f.caN[c].backColor(), kBianco) << c;
    EXPECT_FALSE(f.caN[c].border()) << c;
  }
}

// With full candidates and no 5 placed, every empty cell can take a 5 and every value cannot.
TEST(ModiVista, EsclusioniOnAGridWithoutTheDigit) {
  Partita p;
  Gioco& g = *p;
  std::string senza5(kFacile);
  std::replace(senza5.begin(), senza5.end(), '5', '.');
  CaricaGriglia(g, senza5, false);
  ScegliCifra(g, " 5");
  g.f.Sugge3d.onMouseDown(MouseButton::Left, 0, 0, 0);
  for (int c = 0; c < kCelle; ++c)
    EXPECT_EQ(g.f.caN[c].backColor(), g.HaValore(c) ? kGrigioEsclusione : kBianco) << c;
}

struct Centro {
  int x, y;
  auto operator<=>(const Centro&) const = default;
};

Centro CentroDi(const Gioco& g, int c) {
  return {g.f.caN[c].left() + 320, g.f.caN[c].top() + 320};
}

TEST(ModiVista, ReticoloJoinsCandidateCellsAlongRowsAndColumnsOnly) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  Form1& f = g.f;
  f.Sugge2.setValue(true);
  ScegliCifra(g, " 7");
  f.Sugge3c.onMouseDown(MouseButton::Left, 0, 0, 0);
  std::map<Centro, int> cella;
  int attese = 0, linee = 0, cerchi = 0;
  for (int c = 0; c < kCelle; ++c) {
    EXPECT_EQ(f.caN[c].caption(), "") << c;
    if (!HaCandidato(g.griglia.Can[c], '7')) continue;
    cella[CentroDi(g, c)] = c;
    for (int k = c + 1; k < kCelle; ++k)
      attese += HaCandidato(g.griglia.Can[k], '7') && (k / 9 == c / 9 || k % 9 == c % 9);
  }
  ASSERT_GT(cella.size(), 3u);
  for (const Disegno& d : f.surface.drawings()) {
    EXPECT_EQ(d.colore, kVerdeReticolo);
    const Centro a{static_cast<int>(d.x1), static_cast<int>(d.y1)};
    ASSERT_TRUE(cella.count(a)) << d.x1 << "," << d.y1;
    if (d.tipo == Disegno::Tipo::Cerchio) {
      ++cerchi;
      EXPECT_EQ(d.raggio, 80);
      // The solution is not on show: every circle is thin and open.
      EXPECT_FALSE(d.pieno);
      EXPECT_EQ(d.spessore, 1);
      continue;
    }
    ++linee;
    const Centro b{static_cast<int>(d.x2), static_cast<int>(d.y2)};
    ASSERT_TRUE(cella.count(b)) << d.x2 << "," << d.y2;
    const int i = cella[a], k = cella[b];
    EXPECT_LT(i, k);
    EXPECT_TRUE(i / 9 == k / 9 || i % 9 == k % 9) << NomeCasella(i) << "-" << NomeCasella(k);
  }
  EXPECT_EQ(cerchi, static_cast<int>(cella.size()));
  EXPECT_EQ(linee, attese);

  // Released: the captions come back, the drawing stays until the reset.
  f.Sugge3c.onMouseUp(MouseButton::Left, 0, 0, 0);
  for (int c = 0; c < kCelle; ++c)
    EXPECT_EQ(f.caN[c].caption(), g.HaValore(c) ? std::string(1, g.griglia.Cifra[c]) : "");
  EXPECT_EQ(f.surface.drawings().size(), static_cast<std::size_t>(cerchi + linee));
  // Pressed again for another digit, it shows that digit's network alone.
  ScegliCifra(g, " 3");
  f.Sugge3c.onMouseDown(MouseButton::Left, 0, 0, 0);
  int cerchi3 = 0;
  for (int c = 0; c < kCelle; ++c) cerchi3 += HaCandidato(g.griglia.Can[c], '3');
  int disegnati = 0;
  for (const Disegno& d : f.surface.drawings()) disegnati += d.tipo == Disegno::Tipo::Cerchio;
  EXPECT_EQ(disegnati, cerchi3);
  f.Azzera.onClick();
  EXPECT_TRUE(f.surface.drawings().empty());
}

TEST(ModiVista, ReticoloFillsTheCirclesOfTheSolutionOnlyWhileItIsShown) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  Form1& f = g.f;
  f.Sugge2.setValue(true);
  ScegliCifra(g, " 2");
  // The solution picture on show, as the command "Soluzione" leaves it.
  f.Peri.setVisible(true);
  f.Sugge3c.onMouseDown(MouseButton::Left, 0, 0, 0);
  std::set<Centro> piene, attese;
  for (int c = 0; c < kCelle; ++c)
    if (HaCandidato(g.griglia.Can[c], '2') && Trim(g.verifica.Soluzione[c]) == "2")
      attese.insert(CentroDi(g, c));
  for (const Disegno& d : f.surface.drawings()) {
    if (d.tipo != Disegno::Tipo::Cerchio) continue;
    EXPECT_EQ(d.spessore, d.pieno ? 2 : 1);
    if (d.pieno) piene.insert({static_cast<int>(d.x1), static_cast<int>(d.y1)});
  }
  EXPECT_FALSE(attese.empty());
  EXPECT_EQ(piene, attese);
}

// After a run that needed a trial, the cells fixed only by the trial have a blank Soluzione: their
// digit is SoluzioneTentativi's.
TEST(ModiVista, ReticoloReadsTheTrialSolutionWhereTheRunLeftACellBlank) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  Form1& f = g.f;
  f.Sugge2.setValue(true);
  ScegliCifra(g, " 2");
  f.Peri.setVisible(true);
  int cella = -1;
  for (int c = 0; c < kCelle && cella < 0; ++c)
    if (HaCandidato(g.griglia.Can[c], '2') && Trim(g.verifica.Soluzione[c]) == "2") cella = c;
  ASSERT_GE(cella, 0);
  g.verifica.SoluzioneTentativi = g.verifica.Soluzione;
  g.verifica.Soluzione[cella] = " ";
  f.Sugge3c.onMouseDown(MouseButton::Left, 0, 0, 0);
  bool piena = false;
  for (const Disegno& d : f.surface.drawings())
    piena = piena || (d.tipo == Disegno::Tipo::Cerchio && d.pieno &&
                      Centro{static_cast<int>(d.x1), static_cast<int>(d.y1)} == CentroDi(g, cella));
  EXPECT_TRUE(piena);
}

TEST(FunzioniAvanzate, SwitchOnAndOffWhatTheyGovern) {
  Partita p;
  Gioco& g = *p;
  Gioca(g, kFacile);
  Form1& f = g.f;
  ASSERT_TRUE(f.mFunzAva.checked());
  for (const Control* c : std::initializer_list<const Control*>{
           &f.mSugge1, &f.mSugge2, &f.mSugge6, &f.mSugge8, &f.Sugge0, &f.Sugge1, &f.Sugge2,
           &f.Sugge5, &f.Sugge6, &f.Sugge8})
    EXPECT_TRUE(c->enabled()) << c->name();
  f.Sugge2.setValue(true);
  ScegliCifra(g, " 1");
  f.VaiTenta.setEnabled(true);
  f.mFunzAva.onClick();
  EXPECT_FALSE(f.mFunzAva.checked());
  for (const Control* c : std::initializer_list<const Control*>{
           &f.mSugge2, &f.mSugge6, &f.mSugge8, &f.Sugge2, &f.Sugge5, &f.Sugge6, &f.Sugge8,
           &f.Sugge3a, &f.Sugge3b, &f.Sugge3c, &f.Sugge3d, &f.VaiTenta, &f.AppTenta})
    EXPECT_FALSE(c->enabled()) << c->name();
  for (const Control* c : std::initializer_list<const Control*>{&f.mSugge1, &f.Sugge0, &f.Sugge1})
    EXPECT_TRUE(c->enabled()) << c->name();
  // The selected view stays.
  EXPECT_TRUE(f.Sugge2.value());
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// While label writes are held back the candidate texts wait with them: written at the end they
// are what writing them at once gives, blank after the fifth digit included, for texts of every
// length and for one not in the program's form.
TEST(ScriviCandidati, HeldBackTextsAreWrittenAsAtOnce) {
  auto riempi = [](Gioco& g) {
    CaricaGriglia(g, "");
    for (int c = 0; c < kCelle; ++c)
      g.griglia.Can.setDaMaschera(c, static_cast<std::uint16_t>((c * 37 + 5) % 512 << 1));
    g.griglia.Can.setDaMaschera(0, 0x3FE);
    g.griglia.Can.set(80, " 1 23 ");
  };
  Partita subito, dopo;
  riempi(*subito);
  ScriviCandidati(*subito);
  riempi(*dopo);
  SospendiEtichette(*dopo);
  ScriviCandidati(*dopo);
  ScriviEtichetteSospese(*dopo);
  for (int c = 0; c < kCelle; ++c) {
    EXPECT_EQ((*dopo).f.caN[c].caption(), (*subito).f.caN[c].caption()) << c;
    EXPECT_EQ((*dopo).f.caN[c].font(), (*subito).f.caN[c].font()) << c;
  }
  EXPECT_EQ((*subito).f.caN[0].caption(), "12345 6789");
}

}  // namespace
}  // namespace orv
