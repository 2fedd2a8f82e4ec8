// "Annulla" and "Ripeti" through real key events: Ctrl+Z takes the last move back and the cell
// shows it at once, Ctrl+Y and Ctrl+Shift+Z play it again; the menu shows the keys and follows the
// history.
#include <QAction>
#include <QApplication>
#include <QtTest>
#include <string>

#include "qt/program.h"
#include "qt/widgets.h"
#include "ui/finestra.h"

using orv::Program;

namespace {

constexpr const char* kFacile =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";

QString Cella(Program& p, int c) {
  auto* l = dynamic_cast<orv::LabelView*>(p.window().widget("caN(" + std::to_string(c) + ")"));
  return l == nullptr ? QStringLiteral("<nessuna>") : l->text();
}

}  // namespace

class TestStoria : public QObject {
  Q_OBJECT

 private slots:
  void ctrlZAndCtrlYUndoAndRedoAMove();
};

void TestStoria::ctrlZAndCtrlYUndoAndRedoAMove() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  orv::Gioco& g = p.gioco();
  QVERIFY(orv::ScriviSchema(g, kFacile));
  g.f.Gioca.onClick();
  QVERIFY(g.partita.InGioco);
  p.window().sync();
  QVERIFY(!p.window().action("mAnnulla")->isEnabled());
  QVERIFY(p.window().action("mAnnulla")->text().endsWith(QStringLiteral("\tCtrl+Z")));

  // A right digit typed into the first empty cell, as the player types it.
  int c = 0;
  while (g.HaValore(c)) ++c;
  const char d = g.verifica.Soluzione[c].find_first_not_of(' ') == std::string::npos
                     ? 0
                     : g.verifica.Soluzione[c][g.verifica.Soluzione[c].find_first_not_of(' ')];
  QVERIFY(d != 0);
  g.f.caN[c].onClick();
  QTest::keyClick(&p.window(), static_cast<Qt::Key>(Qt::Key_0 + (d - '0')));
  p.window().sync();
  QCOMPARE(Cella(p, c), QString(QChar(d)));
  QVERIFY(p.window().action("mAnnulla")->isEnabled());

  QTest::keyClick(&p.window(), Qt::Key_Z, Qt::ControlModifier);
  p.window().sync();
  QVERIFY(!g.HaValore(c));
  QCOMPARE(Cella(p, c), QString());
  QVERIFY(!p.window().action("mAnnulla")->isEnabled());
  QVERIFY(p.window().action("mRipeti")->isEnabled());

  QTest::keyClick(&p.window(), Qt::Key_Y, Qt::ControlModifier);
  p.window().sync();
  QCOMPARE(Cella(p, c), QString(QChar(d)));
  QVERIFY(g.HaValore(c));
  QVERIFY(!p.window().action("mRipeti")->isEnabled());

  // Ctrl+Shift+Z does again what Ctrl+Z undid, too.
  QTest::keyClick(&p.window(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(&p.window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  p.window().sync();
  QCOMPARE(Cella(p, c), QString(QChar(d)));
  QCOMPARE(g.storia.Annullabili.size(), std::size_t{1});
}

QTEST_MAIN(TestStoria)
#include "test_storia.moc"
