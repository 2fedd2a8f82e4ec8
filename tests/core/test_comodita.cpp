// The clock of the status line, the shortcut keys and the three sizes of the window.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "fixture.h"
#include "model/orologio.h"
#include "ui/comodita.h"

namespace orv {
namespace {

using test::Partita;

constexpr std::string_view kFacile =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
constexpr std::string_view kSoluzione =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

void Gioca(Gioco& g) {
  ASSERT_TRUE(ScriviSchema(g, std::string(kFacile)));
  g.f.Gioca.onClick();
  ASSERT_TRUE(g.partita.InGioco);
}

// The window minimised or shown again, as the toolkit reports it.
void Finestra(Gioco& g, WindowState stato) {
  g.f.windowState = stato;
  g.f.onResize();
}

// One tick of the clock's timer, if it is running.
void Tick(Gioco& g) {
  if (g.f.TempGioco.enabled()) g.f.TempGioco.onTimer();
}

TEST(Orologio, RunsFromGiocaPausesWhileMinimisedAndKeepsTheTotalsAtTheEnd) {
  Partita p;
  Gioco& g = *p;
  EXPECT_EQ(g.f.statusLine, "");
  Gioca(g);
  EXPECT_EQ(g.f.statusLine, "Tempo di gioco 0:00 · Errori 0 · Consigli chiesti 0");
  EXPECT_TRUE(g.f.TempGioco.enabled());

  p.platform.advanceClock(65);
  Tick(g);
  EXPECT_EQ(g.f.statusLine, "Tempo di gioco 1:05 · Errori 0 · Consigli chiesti 0");

  // Ten minutes minimised count nothing; the timer stands still meanwhile.
  Finestra(g, WindowState::Minimized);
  EXPECT_FALSE(g.f.TempGioco.enabled());
  p.platform.advanceClock(600);
  g.f.TempGioco.onTimer();
  EXPECT_EQ(g.f.statusLine, "Tempo di gioco 1:05 (in pausa) · Errori 0 · Consigli chiesti 0");
  Finestra(g, WindowState::Normal);
  EXPECT_EQ(g.f.statusLine, "Tempo di gioco 1:05 · Errori 0 · Consigli chiesti 0");
  p.platform.advanceClock(10);
  // Maximising is no pause.
  Finestra(g, WindowState::Maximized);
  p.platform.advanceClock(3600);
  Tick(g);
  EXPECT_EQ(g.f.statusLine, "Tempo di gioco 1:01:15 · Errori 0 · Consigli chiesti 0");

  // A wrong digit and two hints asked (the release of a hint button asks nothing more).
  const int vuota = static_cast<int>(kFacile.find('.'));
  g.f.caN[vuota].onClick();
  g.f.onKeyDown(kSoluzione[vuota] == '1' ? '2' : '1', 0);
  for (Button* b : {&g.f.Cons1, &g.f.Cons2}) {
    b->onMouseDown(MouseButton::Left, 0, 0, 0);
    b->onMouseUp(MouseButton::Left, 0, 0, 0);
  }
  EXPECT_EQ(g.f.statusLine, "Tempo di gioco 1:01:15 · Errori 1 · Consigli chiesti 2");

  // The last digit ends the game: the totals stay, whatever comes after.
  p.platform.advanceClock(5);
  for (int c = 0; c < kCelle; ++c)
    if (kFacile[c] == '.') {
      g.f.caN[c].onClick();
      g.f.onKeyDown(kSoluzione[c], 0);
    }
  ASSERT_EQ(g.griglia.Riempite, kCelle);
  const std::string fine = "Partita finita in 1:01:20 · Errori 1 · Consigli chiesti 2";
  EXPECT_EQ(g.f.statusLine, fine);
  EXPECT_FALSE(g.f.TempGioco.enabled());
  p.platform.advanceClock(100);
  g.f.Cons1.onMouseDown(MouseButton::Left, 0, 0, 0);
  g.f.Cons1.onMouseUp(MouseButton::Left, 0, 0, 0);
  g.f.onKeyDown('5', 0);
  EXPECT_EQ(g.f.statusLine, fine);

  // The reset forgets the game (asked about the moves first: No); the next "Gioca" starts from
  // nothing.
  p.platform.queueAnswer(MsgResult::No);
  g.f.Azzera.onClick();
  EXPECT_EQ(g.f.statusLine, "");
  EXPECT_FALSE(g.f.TempGioco.enabled());
  Gioca(g);
  EXPECT_EQ(g.f.statusLine, "Tempo di gioco 0:00 · Errori 0 · Consigli chiesti 0");
}

TEST(Orologio, CountsAcrossMidnightAndNeverGoesBack) {
  Partita p;
  Gioco& g = *p;
  p.platform.setClock(86390);
  Gioca(g);
  p.platform.advanceClock(25);  // 00:00:15
  Tick(g);
  EXPECT_EQ(g.f.statusLine, "Tempo di gioco 0:25 · Errori 0 · Consigli chiesti 0");
  // A clock put back by the system shows no less than was shown.
  p.platform.setClock(86380);
  Tick(g);
  EXPECT_GE(TempoDiGioco(g), 25);
}

TEST(Orologio, StartsPausedWhenTheWindowIsMinimisedAndNotDuringACreation) {
  Partita p;
  Gioco& g = *p;
  Finestra(g, WindowState::Minimized);
  Gioca(g);
  p.platform.advanceClock(30);
  Finestra(g, WindowState::Normal);
  EXPECT_EQ(g.f.statusLine, "Tempo di gioco 0:00 · Errori 0 · Consigli chiesti 0");

  // A created schema is verified many times on the way; its clock starts once it is in play.
  g.f.Azzera.onClick();
  g.f.mCrea.onClick();
  ASSERT_TRUE(g.partita.InGioco);
  EXPECT_TRUE(g.orologio.Avviato);
  EXPECT_EQ(g.orologio.Avvio, p.platform.secondsSinceMidnight());
}

TEST(TestoDurata, MinutesThenHours) {
  EXPECT_EQ(TestoDurata(0), "0:00");
  EXPECT_EQ(TestoDurata(59.9), "0:59");
  EXPECT_EQ(TestoDurata(600), "10:00");
  EXPECT_EQ(TestoDurata(3599), "59:59");
  EXPECT_EQ(TestoDurata(3725), "1:02:05");
}

TEST(Scorciatoie, EachKeyRunsItsCommandOnlyWhenTheCommandCouldBeClicked) {
  Partita p;
  Gioco& g = *p;
  Form1& f = g.f;
  struct Caso {
    int codice;
    int shift;
    Control* atteso;
  };
  for (const Caso& c : {Caso{'O', kCtrl, &f.mApri},
                        {'S', kCtrl, &f.mSalva},
                        {'N', kCtrl, &f.DatIniz},
                        {'Q', kCtrl, &f.mChiudi},
                        {kTastoPiu, kCtrl, &f.mIngrandisci},
                        {kTastoPiu, kCtrl | kShift, &f.mIngrandisci},
                        {kTnPiu, kCtrl, &f.mIngrandisci},
                        {kTastoMeno, kCtrl, &f.mRiduci},
                        {kTnMeno, kCtrl, &f.mRiduci},
                        {'0', kCtrl, &f.mDimNormale},
                        {tasti::Tn0, kCtrl, &f.mDimNormale},
                        {'O', 0, nullptr},
                        {'O', kCtrl | kAlt, nullptr},
                        {'O', kCtrl | kShift, nullptr},
                        {'5', kCtrl, nullptr},
                        {tasti::F2, 0, nullptr}})
    EXPECT_EQ(ControlloDelTasto(f, c.codice, c.shift), c.atteso) << c.codice << " " << c.shift;

  // Ctrl+O opens the dialog of "Apri" and goes no further: the key handler would have asked for
  // "Dati Iniziali" first. The press of Ctrl that comes before the O is no key typed either.
  f.onKeyDown(kTastoCtrl, kCtrl);
  f.onKeyDown('O', kCtrl);
  ASSERT_EQ(p.platform.fileDialogs().size(), 1u);
  EXPECT_EQ(f.ListCons.items()[0], "- Clic su 'Dati Iniziali' per costruire");
  // Ctrl+S with "Salva" disabled does nothing.
  f.onKeyDown('S', kCtrl);
  EXPECT_EQ(p.platform.fileDialogs().size(), 1u);
  // Ctrl+N is "Dati Iniziali"; after it "Apri" is disabled, and Ctrl+O with it.
  f.onKeyDown('N', kCtrl);
  EXPECT_TRUE(g.partita.DatiIniziati);
  EXPECT_TRUE(f.caN[40].visible());
  f.onKeyDown('O', kCtrl);
  EXPECT_EQ(p.platform.fileDialogs().size(), 1u);
  // Ctrl+Q closes as "Chiudi" does (nothing to save: no question).
  f.onKeyDown('Q', kCtrl);
  EXPECT_FALSE(g.finestre.Form1Visibile);
  EXPECT_TRUE(g.finestre.form9.visibile);
}

// In play, the modifiers pressed for a shortcut leave the hint's "Applica" as it was; Shift
// alone is still a key of the game's own.
TEST(Scorciatoie, TheModifiersOfAShortcutLeaveTheHintAsItWas) {
  Partita p;
  Gioco& g = *p;
  Form1& f = g.f;
  Gioca(g);
  struct Caso {
    int codice;
    int shift;
    bool applica;
  };
  for (const Caso& c : {Caso{kTastoCtrl, kCtrl, true},
                        {kTastoAlt, kAlt, true},
                        {kTastoMaiusc, kCtrl | kShift, true},
                        {kTastoMaiusc, kShift, false}}) {
    f.Cons3.onMouseDown(MouseButton::Left, 0, 0, 0);
    f.Cons3.onMouseUp(MouseButton::Left, 0, 0, 0);
    ASSERT_TRUE(f.Applica.enabled());
    const std::vector<std::string> lavagna = f.ListCons.items();
    f.onKeyDown(c.codice, c.shift);
    EXPECT_EQ(f.Applica.enabled(), c.applica) << c.codice << " " << c.shift;
    if (c.applica) {
      EXPECT_EQ(f.ListCons.items(), lavagna);
    }
  }
}

TEST(Scala, ThreeCommandsWithinTheLevelsAndOutlivingTheReset) {
  Partita p;
  Gioco& g = *p;
  Form1& f = g.f;
  EXPECT_EQ(FattoreScala(0), 1.0);
  EXPECT_TRUE(f.mIngrandisci.enabled());
  for (int i = 0; i < 20; ++i) f.onKeyDown(kTastoPiu, kCtrl);
  EXPECT_EQ(g.scala.Livello, kScalaMassima);
  EXPECT_FALSE(f.mIngrandisci.enabled());
  EXPECT_TRUE(f.mRiduci.enabled());
  f.Azzera.onClick();
  EXPECT_EQ(g.scala.Livello, kScalaMassima);
  const int richieste = g.scala.Richieste;
  f.mDimNormale.onClick();
  EXPECT_EQ(g.scala.Livello, 0);
  // Asked again at the same level: the window still takes the size (it may have been resized).
  f.mDimNormale.onClick();
  EXPECT_EQ(g.scala.Richieste, richieste + 2);
  for (int i = 0; i < 20; ++i) f.mRiduci.onClick();
  EXPECT_EQ(g.scala.Livello, kScalaMinima);
  EXPECT_FALSE(f.mRiduci.enabled());
  EXPECT_LT(FattoreScala(kScalaMinima), 1.0);
  EXPECT_GT(FattoreScala(kScalaMassima), 2.0);
  for (int l = kScalaMinima; l < kScalaMassima; ++l)
    EXPECT_LT(FattoreScala(l), FattoreScala(l + 1));
}

}  // namespace
}  // namespace orv
