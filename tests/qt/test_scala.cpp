// The window at any size: one scale for every widget, its font and the grid; the sizes of
// "Visualizza"; the shortcut keys as real key events; the clock on the status bar; the help
// window's "Chiudi" and ESC.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QtTest>
#include <cmath>
#include <string>

#include "model/orologio.h"
#include "qt/fonts.h"
#include "qt/program.h"
#include "qt/widgets.h"
#include "ui/finestra.h"

using orv::Program;

namespace {

constexpr const char* kFacile =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

// Gives the area under the menus the size asked for, and waits for the window to take it.
bool Resize(Program& p, QSize area) {
  orv::MainWindow& w = p.window();
  w.resize(area + (w.size() - w.area()->size()));
  return QTest::qWaitFor([&] { return w.area()->size() == area; }, 2000);
}

// The whole game in play with "Tutti", the advanced functions and a digit in "Solo se": most of
// the window's controls are shown.
void InGioco(Program& p) {
  orv::Gioco& g = p.gioco();
  QVERIFY(orv::ScriviSchema(g, kFacile));
  g.f.Gioca.onClick();
  g.f.mFunzAva.onClick();
  g.f.Sugge1.setValue(true);
  g.f.Sugge3a.setText(" 5");
  if (g.f.Sugge3a.onClick) g.f.Sugge3a.onClick();
  p.window().sync();
}

// Every edge of `got` within a pixel of `want`.
bool Near(const QRect& got, const QRect& want) {
  return std::abs(got.left() - want.left()) <= 1 && std::abs(got.top() - want.top()) <= 1 &&
         std::abs(got.right() - want.right()) <= 1 && std::abs(got.bottom() - want.bottom()) <= 1;
}

QString Describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class TestScala : public QObject {
  Q_OBJECT

 private slots:
  void everyWidgetIsTheTwipsLayoutTimesOneFactor();
  void theSizesOfVisualizzaResizeTheWindow();
  void theShortcutKeysRunTheMenuHandlersWithTheirEnabling();
  void theStatusBarShowsTheClockAndMinimisingPausesIt();
  void theHelpWindowClosesWithItsButtonAndEscAndOpensOverTheWindow();
};

void TestScala::everyWidgetIsTheTwipsLayoutTimesOneFactor() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  InGioco(p);
  orv::Gioco& g = p.gioco();
  const QSize base(orv::Px(g.f.width), orv::Px(g.f.height));
  QCOMPARE(p.window().scale(), 1.0);

  // Twice the design size; then 0.9 of it, with room to spare across (the surface stands in the
  // middle).
  struct Size {
    QSize area;
    double scale;
  };
  for (const Size& size :
       {Size{base * 2, 2.0}, Size{QSize(base.width() + 200, base.height() * 9 / 10), 0.9}}) {
    QVERIFY(Resize(p, size.area));
    const double s = p.window().scale();
    QVERIFY2(std::abs(s - size.scale) < 0.01, qPrintable(QString::number(s)));
    QWidget* surface = p.window().surface();
    QCOMPARE(surface->size(), QSize(orv::Px(g.f.width, s), orv::Px(g.f.height, s)));
    QVERIFY(std::abs(surface->geometry().center().x() - p.window().area()->width() / 2) <= 1);

    int checked = 0, fonts = 0;
    for (orv::Control* c : g.f.controlli()) {
      QWidget* w = p.window().widget(c->fullName());
      if (w == nullptr || !w->isVisible()) continue;
      QRect want = orv::PxRect(*c, s);
      // What a frame holds stays inside its border (two pixels, none at the top); the digit
      // chooser lying across "Mostra Candidati" stops at its border too.
      if (dynamic_cast<orv::FrameView*>(w->parentWidget()) != nullptr) {
        const QSize f = w->parentWidget()->size();
        want = want.intersected(QRect(2, 0, f.width() - 4, f.height() - 2));
      }
      if (c->name() == "Sugge3a") want.setRight(orv::PxRect(g.f.SuggeFrame, s).right() - 2);
      // A label wider than its design width is one whose caption needs the room (" 1 Errore").
      auto* label = dynamic_cast<orv::LabelView*>(w);
      if (label != nullptr && !label->wraps() && w->width() > want.width() + 1) {
        QCOMPARE(w->width(), label->textWidth());
        want.setLeft(w->x());
        want.setWidth(w->width());
      }
      QVERIFY2(
          Near(w->geometry(), want),
          qPrintable(QString::fromStdString(c->fullName()) + QStringLiteral(": ") +
                     Describe(w->geometry()) + QStringLiteral(" instead of ") + Describe(want)));
      ++checked;
      // The text is drawn at the scaled size, not stretched (the light and the pictures have
      // none).
      if (c->kind() == orv::Kind::Shape || dynamic_cast<orv::PictureView*>(w) != nullptr) continue;
      const int px = w->font().pixelSize();
      const int designPx = orv::ToQFont(c->font()).pixelSize();
      QVERIFY2(std::abs(px - designPx * s) <= 1,
               qPrintable(QString::fromStdString(c->fullName()) + QStringLiteral(" font ") +
                          QString::number(px)));
      ++fonts;
    }
    // The 81 cells, the headings, the buttons, the panels.
    QVERIFY2(checked > 120, qPrintable(QString::number(checked)));
    QVERIFY2(fonts > 110, qPrintable(QString::number(fonts)));

    // The grid's thick top line crosses the grid's top-left corner, scaled with the rest.
    const QImage shot = surface->grab().toImage();
    const orv::Line& top = g.f.liO[0];
    QCOMPARE(shot.pixelColor(orv::Px(top.x1() + 320, s), orv::Px(top.y1(), s)), QColor(0, 0, 0));
    // The chooser of "Solo se" shows its digit.
    auto* chooser = qobject_cast<QComboBox*>(p.window().widget("Sugge3a"));
    QVERIFY(chooser != nullptr);
    QCOMPARE(chooser->currentText().trimmed(), QStringLiteral("5"));
  }
}

void TestScala::theSizesOfVisualizzaResizeTheWindow() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  // Ctrl+- makes the window 0.9 of its design size, Ctrl+0 brings it back.
  QTest::keyClick(&p.window(), Qt::Key_Minus, Qt::ControlModifier);
  QCOMPARE(p.gioco().scala.Livello, -1);
  QTRY_VERIFY(std::abs(p.window().scale() - 0.9) < 0.01);
  QTest::keyClick(&p.window(), Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(p.gioco().scala.Livello, 0);
  QTRY_COMPARE(p.window().scale(), 1.0);
  // "Dimensione normale" again after the window was resized by hand: the design size comes back.
  QVERIFY(Resize(p, p.window().area()->size() * 2));
  QVERIFY(p.window().scale() > 1.5);
  p.window().action("mDimNormale")->trigger();
  QTRY_COMPARE(p.window().scale(), 1.0);
  // A maximised window gives way to the size asked for.
  p.window().showMaximized();
  QTRY_COMPARE(p.gioco().f.windowState, orv::WindowState::Maximized);
  p.window().action("mRiduci")->trigger();
  QTRY_VERIFY(!p.window().isMaximized());
  QTRY_VERIFY(std::abs(p.window().scale() - 0.9) < 0.01);
}

void TestScala::theShortcutKeysRunTheMenuHandlersWithTheirEnabling() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  orv::Form1& f = p.gioco().f;
  struct Shortcut {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    orv::Control* control;
    const char* menu;
  };
  for (const Shortcut& k :
       {Shortcut{Qt::Key_O, Qt::ControlModifier, &f.mApri, "mApri"},
        Shortcut{Qt::Key_S, Qt::ControlModifier, &f.mSalva, "mSalva"},
        Shortcut{Qt::Key_N, Qt::ControlModifier, &f.DatIniz, nullptr},
        Shortcut{Qt::Key_Q, Qt::ControlModifier, &f.mChiudi, "mChiudi"},
        Shortcut{Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, &f.mIngrandisci,
                 "mIngrandisci"},
        Shortcut{Qt::Key_Equal, Qt::ControlModifier, &f.mIngrandisci, "mIngrandisci"},
        Shortcut{Qt::Key_Minus, Qt::ControlModifier, &f.mRiduci, "mRiduci"},
        Shortcut{Qt::Key_0, Qt::ControlModifier, &f.mDimNormale, "mDimNormale"}}) {
    const QString what = QString::fromStdString(k.control->fullName());
    int runs = 0;
    k.control->onClick = [&runs] { ++runs; };
    k.control->setEnabled(true);
    p.window().sync();
    QTest::keyClick(&p.window(), k.key, k.modifiers);
    QVERIFY2(runs == 1, qPrintable(what));
    // The menu item runs the same handler.
    if (k.menu != nullptr) {
      p.window().action(k.menu)->trigger();
      QVERIFY2(runs == 2, qPrintable(what));
    }
    // Disabled, it takes the key no more than the click.
    k.control->setEnabled(false);
    p.window().sync();
    const int before = runs;
    QTest::keyClick(&p.window(), k.key, k.modifiers);
    QVERIFY2(runs == before, qPrintable(what));
    k.control->setEnabled(true);
  }
  // The menus show the keys.
  QVERIFY(p.window().action("mApri")->text().endsWith(QStringLiteral("\tCtrl+O")));
  QVERIFY(p.window().action("mIngrandisci")->text().endsWith(QStringLiteral("\tCtrl++")));
}

void TestScala::theStatusBarShowsTheClockAndMinimisingPausesIt() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  QCOMPARE(p.window().clockText(), QString());
  QVERIFY(orv::ScriviSchema(p.gioco(), kFacile));
  p.window().sync();
  QTest::mouseClick(p.window().widget("Gioca"), Qt::LeftButton);
  QVERIFY(p.window().clockText().startsWith(QStringLiteral("Tempo di gioco 0:0")));
  QCOMPARE(p.window().clockText(), QString::fromStdString(p.gioco().f.statusLine));
  // The clock's timer is a real timer while the game runs.
  QVERIFY(p.gioco().f.TempGioco.enabled());
  p.window().showMinimized();
  QTRY_COMPARE(p.gioco().f.windowState, orv::WindowState::Minimized);
  QVERIFY(p.window().clockText().contains(QStringLiteral("(in pausa)")));
  QVERIFY(!p.gioco().f.TempGioco.enabled());
  p.window().showNormal();
  QTRY_COMPARE(p.gioco().f.windowState, orv::WindowState::Normal);
  QVERIFY(!p.window().clockText().contains(QStringLiteral("(in pausa)")));
}

void TestScala::theHelpWindowClosesWithItsButtonAndEscAndOpensOverTheWindow() {
  Program p;
  p.window().move(40, 30);
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  QTest::keyClick(&p.window(), Qt::Key_F1);
  QWidget* help = p.platform().helpWindow();
  QVERIFY(help != nullptr);
  QVERIFY(help->isVisible());
  // Over the main window: its middle within the main window's frame.
  QVERIFY2(p.window().frameGeometry().contains(help->frameGeometry().center()),
           qPrintable(Describe(help->frameGeometry()) + QStringLiteral(" over ") +
                      Describe(p.window().frameGeometry())));
  auto* close = help->findChild<QPushButton*>(QStringLiteral("Chiudi"));
  QVERIFY(close != nullptr);
  QCOMPARE(close->text(), QStringLiteral("Chiudi"));
  QTest::mouseClick(close, Qt::LeftButton);
  QVERIFY(!help->isVisible());
  QTest::keyClick(&p.window(), Qt::Key_F1);
  QVERIFY(help->isVisible());
  QTest::keyClick(help->findChild<QTextBrowser*>(), Qt::Key_Escape);
  QVERIFY(!help->isVisible());
}

QTEST_MAIN(TestScala)
#include "test_scala.moc"
