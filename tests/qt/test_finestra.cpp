// The main window mirrors the controls of the core, and real events reach the core's handlers.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <set>
#include <tuple>
#include <vector>

#include "creation/modelli.h"
#include "model/schema.h"
#include "qt/program.h"
#include "qt/qt_platform.h"
#include "qt/widgets.h"
#include "ui/finestra.h"

using orv::Program;

namespace {

// Gathers the text of every row of a list widget, top to bottom. A widget that is not a
// QListWidget gives the single entry "<not a list>", so a comparison fails and shows that value
// instead of dereferencing a null pointer.
QStringList Lines(QWidget* w) {
  QStringList out;
  auto* l = qobject_cast<QListWidget*>(w);
  if (l == nullptr) return {QStringLiteral("<not a list>")};
  for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
  return out;
}

// Finds a widget by its core name and casts it to the label view. It returns null when no widget
// has that name or the widget is of another kind, so callers that go on to call text() rely on the
// name being right.
orv::LabelView* Label(Program& p, const char* name) {
  return dynamic_cast<orv::LabelView*>(p.window().widget(name));
}

// What the blackboard shows right after the reset. Start-up and both ways into "Azzera" (the
// button and the menu item) are compared against these three lines.
const QStringList kBenvenuto = {QStringLiteral("- Clic su 'Dati Iniziali' per costruire"),
                                QStringLiteral("  un nuovo gioco o clic su 'Apri' per"),
                                QStringLiteral("  riprendere un gioco salvato.")};

}  // namespace

// QtTest runs each private slot as a test case of its own, in declaration order. Every slot builds
// its own Program, so no state of the core or of the window passes from one case to the next.
class TestFinestra : public QObject {
  Q_OBJECT

 private slots:
  void afterStartUpTheWidgetsShowTheReset();
  void menusFollowTheTree();
  void changesOfTheCoreShowAfterSync();
  void arrayMembersComeAndGo();
  void aClickOnAzzeraReachesItsHandler();
  void aClickOnGiocaVerifiesTheSchema();
  void keysReachTheWindowHandlersAsVirtualKeys();
  void mouseOnACellReachesItsHandlersInTwips();
  void anOptionClickSelectsThroughTheGroup();
  void timersTickWhenEnabled();
  void fileFiltersBecomeQtNameFilters();
  void whatIsNotBuiltYetSaysSo();
  void creatingASchemaOpensAGame();
  void theClockSeedsDrawEveryTemplateWithEverySymmetry();
  void holdingPresenzeShowsTheDigitUntilReleased();
  void reticoloPaintsItsNetworkWhereTheSurfaceSays();
  void theDigitChooserShowsTheDigitChosen();
  void aGameIsPlayedWithTheKeyboardAndTheMouse();
  void theSolutionIsAskedForInARealMessageBox();
  void theCoachsColoursLastWhileDoveIsHeld();
  void thePriorityDialogIsARealModalDialog();
  void theLevelDialogCreatesTheLevelChosen();
  void aGameIsSavedAndOpenedAgainThroughTheRealDialogs();
  void aRightClickOpensTheCorrectionAndEscTakesTheBoxesLeftTicked();
  void aTrialStartsAndStepsWithRealClicks();
  void aPuzzleOnTheRealClipboardIsPastedWithCtrlV();
};

// A freshly built Program, shown and exposed, must show exactly the reset state of the core:
// hidden cells, the green light, the welcome text and the headings.
void TestFinestra::afterStartUpTheWidgetsShowTheReset() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  QCOMPARE(p.window().windowTitle(), QString::fromUtf8(orv::kTitoloFinestra));

  // The 81 cells are the widgets "caN(0)" to "caN(80)"; a missing one is reported with its index
  // before the hidden check runs.
  for (int i = 0; i < 81; ++i) {
    QWidget* cell = p.window().widget("caN(" + std::to_string(i) + ")");
    QVERIFY2(cell != nullptr, qPrintable(QString::number(i)));
    QVERIFY(cell->isHidden());
  }
  QCOMPARE(Label(p, "Fatti")->text(), QStringLiteral("0"));
  QCOMPARE(Label(p, "SemaLab")->text(), QStringLiteral("VAI"));
  QCOMPARE(Label(p, "SemaLab")->background(), QColor(0, 255, 0));
  auto* semaforo = dynamic_cast<orv::ShapeView*>(p.window().widget("Semaf"));
  QVERIFY(semaforo != nullptr);
  QCOMPARE(semaforo->fill(), QColor(0, 255, 0));
  QCOMPARE(Lines(p.window().widget("ListCons")), kBenvenuto);
  QCOMPARE(Label(p, "ri(0)")->text(), QStringLiteral("A"));
  QCOMPARE(Label(p, "co(8)")->text(), QStringLiteral("i"));
  QCOMPARE(Label(p, "co(8)")->foreground(), QColor(0, 128, 0));
  // Only nine row headings are shown, "ri(0)" to "ri(8)"; the tenth exists but stays hidden.
  QVERIFY(p.window().widget("ri(9)")->isHidden());
  QVERIFY(!p.window().widget("Gioca")->isEnabled());
  QVERIFY(p.window().widget("DatIniz")->isEnabled());
  QVERIFY(p.window().widget("Cons1")->isHidden());

  // The blackboard lies in the hint panel, where the reset placed it.
  QWidget* lavagna = p.window().widget("ListCons");
  // The panel's position is the core frame's left and top, converted to pixels with Px. This
  // checks that the parent is placed from the core and not by a Qt layout.
  QCOMPARE(lavagna->parentWidget(), p.window().widget("FraCons"));
  QCOMPARE(lavagna->parentWidget()->pos(),
           QPoint(orv::Px(p.gioco().f.FraCons.left()), orv::Px(p.gioco().f.FraCons.top())));
  QCOMPARE(lavagna->palette().color(QPalette::Base), QColor(0, 0, 0));
  QVERIFY(lavagna->font().bold());

  // A thick grid line crosses the top-left corner of the grid, a thin one the first cell gap;
  // the middle of a hidden cell shows the window's face.
  const QImage shot = p.window().surface()->grab().toImage();
  const orv::Line& top = p.gioco().f.liO[0];
  const orv::Line& thin = p.gioco().f.liV[1];
  const int midX = orv::Px(top.x1() + 320);
  QCOMPARE(shot.pixelColor(midX, orv::Px(top.y1())), QColor(0, 0, 0));
  QCOMPARE(shot.pixelColor(orv::Px(thin.x1()), orv::Px(thin.y1() + 320)), QColor(0, 0, 0));
  QCOMPARE(shot.pixelColor(midX, orv::Px(top.y1() + 320)), orv::ToQColor(orv::kFacciaPulsante));
}

// Each row of the table gives an action's core name, its exact text and whether it starts enabled.
// A tab in the text separates the shortcut that the menu shows, and "&" marks the mnemonic.
void TestFinestra::menusFollowTheTree() {
  Program p;
  struct Voce {
    const char* name;
    const char* text;
    bool enabled;
  };
  for (const Voce& v :
       {Voce{"mFile", "File", true}, Voce{"mSoluz", "Soluzione\tF12", false},
        Voce{"mApplica", "Applica Consiglio o Tentativo\tF2", false},
        Voce{"mRicMan", "Ricalcolo dei Candidati", false}, Voce{"mAzzer", "Azzera Tutto", true},
        Voce{"mInfo", "In&formazioni", true}, Voce{"mPerSuCom", "Per Sudoku con Tentativi:", false},
        Voce{"mStampa", "Stampa...\tCtrl+P", true}}) {
    QAction* a = p.window().action(v.name);
    QVERIFY2(a != nullptr, v.name);
    QCOMPARE(a->text(), QString::fromUtf8(v.text));
    QCOMPARE(a->isEnabled(), v.enabled);
  }
  // "Per Sudoku con Tentativi:" is a submenu: its action carries a QMenu holding two entries, the
  // first of which is the same QAction object as "mMosRiso".
  QMenu* sotto = p.window().action("mPerSuCom")->menu();
  QVERIFY(sotto != nullptr);
  QCOMPARE(sotto->actions().size(), 2);
  QCOMPARE(sotto->actions()[0], p.window().action("mMosRiso"));
  QMenu* guida = p.window().action("n0")->menu();
  QVERIFY(guida != nullptr);
  QCOMPARE(guida->actions().size(), 23);
  QVERIFY(p.window().action("msp1")->isSeparator());
  // The File menu holds eight actions. The position checks pin "mCreaLiv" at index 2 and "mStampa"
  // at index 5, so a new item inserted before them breaks this test.
  QCOMPARE(p.window().action("mFile")->menu()->actions().size(), 8);
  // "Crea un Sudoku per Livello..." comes after "Crea un Sudoku nuovo", "Stampa..." after "Salva".
  QCOMPARE(p.window().action("mFile")->menu()->actions()[2], p.window().action("mCreaLiv"));
  QCOMPARE(p.window().action("mFile")->menu()->actions()[5], p.window().action("mStampa"));
}

// Setters on the core objects only record state. The Qt widgets take it over when sync() runs,
// which the hidden check just before sync() proves.
void TestFinestra::changesOfTheCoreShowAfterSync() {
  Program p;
  orv::Form1& f = p.gioco().f;
  orv::Label& cella = f.caN[40];
  cella.setVisible(true);
  cella.setCaption("7");
  cella.setBackColor(orv::kGialloCursore);
  cella.setBorder(true);
  f.Fatti.setCaption("12");
  f.ListCons.addItem("PRONTO PER I CONSIGLI");
  f.mSoluz.setEnabled(true);
  f.mFunzAva.setChecked(true);
  f.Semaf.setFillColor(orv::kRossoSemaforo);
  f.caption = "altro titolo";

  // Nothing moves until the window looks.
  QVERIFY(p.window().widget("caN(40)")->isHidden());
  p.window().sync();

  auto* l = Label(p, "caN(40)");
  QVERIFY(!l->isHidden());
  QCOMPARE(l->text(), QStringLiteral("7"));
  // The core's cursor yellow must come out as RGB 255,255,192, and the geometry must be the core
  // rectangle converted with PxRect.
  QCOMPARE(l->background(), QColor(255, 255, 192));
  QVERIFY(l->framed());
  QCOMPARE(l->geometry(), orv::PxRect(cella));
  QCOMPARE(Label(p, "Fatti")->text(), QStringLiteral("12"));
  // Four rows, because the added line goes after the three welcome lines that are still there from
  // start-up.
  QCOMPARE(Lines(p.window().widget("ListCons")).size(), 4);
  QVERIFY(p.window().action("mSoluz")->isEnabled());
  QVERIFY(p.window().action("mFunzAva")->isChecked());
  QVERIFY(!p.window().action("mCrea")->isChecked());
  QCOMPARE(dynamic_cast<orv::ShapeView*>(p.window().widget("Semaf"))->fill(), QColor(255, 0, 0));
  QCOMPARE(p.window().windowTitle(), QStringLiteral("altro titolo"));
}

// A control array creates only the members that are loaded. load(2) makes "cv1(2)" inside "CorVF"
// while "cv1(1)" is never created. unload(2) removes the widget at the next sync, and member 0
// exists from the start and survives.
void TestFinestra::arrayMembersComeAndGo() {
  Program p;
  orv::Form1& f = p.gioco().f;
  f.CorVF.setVisible(true);
  f.cv1.load(2).setCaption("5");
  p.window().sync();
  auto* due = qobject_cast<QRadioButton*>(p.window().widget("cv1(2)"));
  QVERIFY(due != nullptr);
  QCOMPARE(due->text(), QStringLiteral("5"));
  QCOMPARE(due->parentWidget(), p.window().widget("CorVF"));
  QVERIFY(p.window().widget("cv1(1)") == nullptr);

  f.cv1.unload(2);
  p.window().sync();
  QVERIFY(p.window().widget("cv1(2)") == nullptr);
  QVERIFY(p.window().widget("cv1(0)") != nullptr);
}

// The test calls no sync() after the click. The event path itself must run the core handler and
// then bring the widgets up to date, both for the button and for the menu action.
void TestFinestra::aClickOnAzzeraReachesItsHandler() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  p.gioco().f.ListCons.clear();
  p.gioco().f.ListCons.addItem("scritta di prova");
  p.window().sync();
  QCOMPARE(Lines(p.window().widget("ListCons")), QStringList{QStringLiteral("scritta di prova")});

  QTest::mouseClick(p.window().widget("Azzera"), Qt::LeftButton);
  QCOMPARE(Lines(p.window().widget("ListCons")), kBenvenuto);

  // The same through the menu.
  p.gioco().f.ListCons.clear();
  p.window().sync();
  p.window().action("mAzzer")->trigger();
  QCOMPARE(Lines(p.window().widget("ListCons")), kBenvenuto);
}

// A click on an enabled "Gioca" runs the whole verification on an easy schema. The blackboard must
// end with exactly six lines, the rating on line four and "ORA PUOI GIOCARE" on line five.
void TestFinestra::aClickOnGiocaVerifiesTheSchema() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  QVERIFY(orv::ScriviSchema(
      p.gioco(),
      "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3.."));
  p.window().sync();
  QVERIFY(p.window().widget("Gioca")->isEnabled());

  QTest::mouseClick(p.window().widget("Gioca"), Qt::LeftButton);
  const QStringList lavagna = Lines(p.window().widget("ListCons"));
  QVERIFY2(lavagna.size() == 6, qPrintable(lavagna.join('|')));
  QCOMPARE(lavagna[0], QStringLiteral("ESITO DELLA VERIFICA"));
  QCOMPARE(lavagna[3], QStringLiteral("  valutazione Complessiva= Facile."));
  QCOMPARE(lavagna[4], QStringLiteral("ORA PUOI GIOCARE"));
  QVERIFY(!p.window().widget("Gioca")->isEnabled());
  QVERIFY(p.window().widget("Cons1")->isVisible());
  QVERIFY(p.window().widget("Cons1")->isEnabled());
  QVERIFY(p.window().action("mSoluz")->isEnabled());
  // The givens stay, the cells the run solved are empty again.
  QCOMPARE(Label(p, "caN(2)")->text(), QStringLiteral("3"));
  QCOMPARE(Label(p, "caN(0)")->text(), QString());
  // The solution is printed in its picture, one row a line; the picture is hidden until
  // "Soluzione" shows it, and then mirrors what was printed.
  p.gioco().f.Peri.setVisible(true);
  p.window().sync();
  auto* peri = dynamic_cast<orv::PictureView*>(p.window().widget("Peri"));
  QVERIFY(peri != nullptr);
  QCOMPARE(peri->lines().size(), 9);
  QCOMPARE(peri->lines()[0], QStringLiteral("4 8 3 9 2 1 6 5 7 "));
}

// Qt key events must reach the core as Windows virtual-key codes together with a shift-state mask.
// Digits and letters keep their ASCII codes, the keypad digits start at 96 (so 3 gives 99), F11
// gives 122, and the arrows are 37 to 40.
void TestFinestra::keysReachTheWindowHandlersAsVirtualKeys() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  std::vector<std::pair<int, int>> down, up;
  std::vector<int> typed;
  orv::Form1& f = p.gioco().f;
  f.onKeyDown = [&](int k, int s) { down.emplace_back(k, s); };
  f.onKeyUp = [&](int k, int s) { up.emplace_back(k, s); };
  f.onKeyPress = [&](int a) { typed.push_back(a); };

  struct Caso {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int code;
    int shift;
  };
  const Caso casi[] = {
      {Qt::Key_5, Qt::NoModifier, 53, 0},
      {Qt::Key_A, Qt::ShiftModifier, 65, orv::kShift},
      {Qt::Key_3, Qt::KeypadModifier, 99, 0},
      {Qt::Key_0, Qt::KeypadModifier, 96, 0},
      {Qt::Key_F11, Qt::NoModifier, 122, 0},
      {Qt::Key_Escape, Qt::NoModifier, 27, 0},
      {Qt::Key_Delete, Qt::NoModifier, 46, 0},
      {Qt::Key_Space, Qt::NoModifier, 32, 0},
      {Qt::Key_Return, Qt::NoModifier, 13, 0},
      {Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier, 37, orv::kCtrl | orv::kAlt},
      {Qt::Key_Down, Qt::NoModifier, 40, 0},
  };
  // The modifier keys are keys too (16, 17, 18); the key itself comes after them.
  auto senzaModificatori = [](std::vector<std::pair<int, int>> v) {
    std::erase_if(v, [](const auto& e) { return e.first >= 16 && e.first <= 18; });
    return v;
  };
  for (const Caso& c : casi) {
    down.clear();
    up.clear();
    QTest::keyClick(&p.window(), c.key, c.mods);
    const auto giu = senzaModificatori(down), su = senzaModificatori(up);
    QCOMPARE(giu.size(), std::size_t{1});
    QCOMPARE(giu[0].first, c.code);
    // The second value is the modifier mask that came with the key: kShift for Shift+A, and kCtrl
    // with kAlt for Ctrl+Alt+Left.
    QCOMPARE(giu[0].second, c.shift);
    QCOMPARE(su.size(), std::size_t{1});
    QCOMPARE(su[0].first, c.code);
  }
  typed.clear();
  // The key-press handler receives the typed characters themselves, '7' and ' ', not key codes.
  QTest::keyClicks(&p.window(), QStringLiteral("7 "));
  QCOMPARE(typed, (std::vector<int>{'7', ' '}));

  // F12 is the shortcut of "Soluzione": the key handler hears it, the menu runs when enabled.
  int soluzione = 0;
  f.mSoluz.onClick = [&] { ++soluzione; };
  down.clear();
  QTest::keyClick(&p.window(), Qt::Key_F12);
  QCOMPARE(down.size(), std::size_t{1});
  QCOMPARE(soluzione, 0);
  f.mSoluz.setEnabled(true);
  QTest::keyClick(&p.window(), Qt::Key_F12);
  QCOMPARE(soluzione, 1);
}

// Mouse positions reach the core in core units, 15 to a pixel: a press at pixel (3, 4) arrives as
// (45.0, 60.0), together with the button and the modifier mask.
void TestFinestra::mouseOnACellReachesItsHandlersInTwips() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  orv::Label& cella = p.gioco().f.caN[40];
  std::vector<std::string> eventi;
  std::vector<std::tuple<orv::MouseButton, int, double, double>> premuti;
  cella.onMouseDown = [&](orv::MouseButton b, int s, double x, double y) {
    eventi.push_back("down");
    premuti.emplace_back(b, s, x, y);
  };
  cella.onMouseUp = [&](orv::MouseButton, int, double, double) { eventi.push_back("up"); };
  cella.onClick = [&] { eventi.push_back("click"); };
  cella.onDblClick = [&] { eventi.push_back("dbl"); };
  cella.setVisible(true);
  p.window().sync();
  QWidget* w = p.window().widget("caN(40)");

  QTest::mousePress(w, Qt::RightButton, Qt::ShiftModifier, QPoint(3, 4));
  QTest::mouseRelease(w, Qt::RightButton, Qt::ShiftModifier, QPoint(3, 4));
  QCOMPARE(premuti.size(), std::size_t{1});
  QCOMPARE(std::get<0>(premuti[0]), orv::MouseButton::Right);
  QCOMPARE(std::get<1>(premuti[0]), orv::kShift);
  QCOMPARE(std::get<2>(premuti[0]), 45.0);
  QCOMPARE(std::get<3>(premuti[0]), 60.0);
  // A right click is no click for the toolkit.
  QCOMPARE(eventi, (std::vector<std::string>{"down", "up"}));

  eventi.clear();
  // Through the window, as the system delivers it: the second press becomes the double click.
  QTest::mouseDClick(p.window().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                     w->mapTo(&p.window(), QPoint(10, 10)));
  QCOMPARE(eventi, (std::vector<std::string>{"down", "up", "click", "dbl", "up"}));

  // A hidden cell hears nothing.
  eventi.clear();
  cella.setVisible(false);
  p.window().sync();
  QTest::mouseClick(p.window().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    w->mapTo(&p.window(), QPoint(10, 10)));
  QVERIFY(eventi.empty());
}

// The option buttons belong to one exclusive group. Clicking "Sugge1" runs its onClick once, sets
// its core value, clears "Sugge0" and moves the Qt check mark.
void TestFinestra::anOptionClickSelectsThroughTheGroup() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  orv::Form1& f = p.gioco().f;
  int tutti = 0;
  f.Sugge1.onClick = [&] { ++tutti; };
  f.Sugge1.setEnabled(true);
  p.window().sync();
  auto* nessuno = qobject_cast<QRadioButton*>(p.window().widget("Sugge0"));
  auto* opzione = qobject_cast<QRadioButton*>(p.window().widget("Sugge1"));
  QVERIFY(nessuno->isChecked());

  QTest::mouseClick(opzione, Qt::LeftButton);
  QCOMPARE(tutti, 1);
  QVERIFY(f.Sugge1.value());
  QVERIFY(!f.Sugge0.value());
  QVERIFY(opzione->isChecked());
  QVERIFY(!nessuno->isChecked());

  // "su Doppiette" takes the selection from "Tutti" and runs its set-up.
  f.Sugge6.setEnabled(true);
  f.Sugge5.setEnabled(true);
  p.window().sync();
  auto* doppiette = qobject_cast<QRadioButton*>(p.window().widget("Sugge6"));
  QTest::mouseClick(doppiette, Qt::LeftButton);
  QVERIFY(f.Sugge6.value());
  QVERIFY(doppiette->isChecked());
  QVERIFY(!opzione->isChecked());
  QCOMPARE(f.ListCons.item(0), std::string("TENTA SU DOPPIETTE - avvio -"));
}

// A 5 ms timer whose handler disables it on its second tick. QTRY_COMPARE keeps processing events
// until the count reaches 2 or its timeout runs out.
void TestFinestra::timersTickWhenEnabled() {
  Program p;
  orv::Timer& t = p.gioco().f.TempCons;
  int battiti = 0;
  t.onTimer = [&] {
    if (++battiti == 2) t.setEnabled(false);
  };
  t.setInterval(5);
  t.setEnabled(true);
  p.window().sync();
  QTRY_COMPARE(battiti, 2);
  // The handler stopped it: no third tick.
  QTest::qWait(50);
  QCOMPARE(battiti, 2);
}

// Filters in "description|pattern" pairs become Qt name filters. A description without parentheses
// gets its pattern appended in them, semicolons between patterns become spaces, and a string with
// no "|" passes through unchanged.
void TestFinestra::fileFiltersBecomeQtNameFilters() {
  struct Caso {
    const char* filter;
    QStringList expected;
  };
  const Caso casi[] = {
      {"Sudoku (*.sud)|*.sud", {QStringLiteral("Sudoku (*.sud)")}},
      {"Griglie|*.ss|Tutti i file|*.*",
       {QStringLiteral("Griglie (*.ss)"), QStringLiteral("Tutti i file (*.*)")}},
      {"Documenti (*.doc;*.txt)|*.doc;*.txt", {QStringLiteral("Documenti (*.doc *.txt)")}},
      {"Tutto", {QStringLiteral("Tutto")}},
  };
  for (const Caso& c : casi) QCOMPARE(orv::NameFilters(c.filter), c.expected);
}

void TestFinestra::whatIsNotBuiltYetSaysSo() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  const QString nota = QStringLiteral(": non ancora disponibile");
  QCOMPARE(p.window().statusText(), QString());

  // A behaviour that exists says nothing.
  QTest::mouseClick(p.window().widget("Azzera"), Qt::LeftButton);
  QCOMPARE(p.window().statusText(), QString());

  // The commands that once said so are built now: the print document, a trial mode, the
  // correction of a cell's candidates.
  const std::vector<std::function<void()>> costruiti = {
      [&] { p.window().action("mCreaDoc")->trigger(); },
      [&] {
        p.window().action("mFunzAva")->trigger();
        QTest::mouseClick(p.window().widget("Sugge8"), Qt::LeftButton);
      },
      [&] {
        // "DatIniz" is clicked first so that a right click on a cell takes the path of the
        // candidate correction.
        QTest::mouseClick(p.window().widget("DatIniz"), Qt::LeftButton);
        QTest::mouseClick(p.window().widget("caN(4)"), Qt::RightButton);
      },
  };
  for (const auto& evento : costruiti) {
    p.window().statusBar()->clearMessage();
    evento();
    QCOMPARE(p.window().statusText(), QString());
  }

  // What only shows (the blackboard, a label, a heading of the grid) answers no click, silently.
  p.window().statusBar()->clearMessage();
  // The click lands in the middle of the blackboard's first row, inside the viewport, which is the
  // widget that receives mouse events in a list view.
  auto* lavagna = qobject_cast<QListWidget*>(p.window().widget("ListCons"));
  QTest::mouseClick(lavagna->viewport(), Qt::LeftButton, {},
                    lavagna->visualItemRect(lavagna->item(0)).center());
  QTest::mouseClick(p.window().widget("Fatti"), Qt::LeftButton);
  QTest::mouseClick(p.window().widget("ri(0)"), Qt::LeftButton);
  QCOMPARE(p.window().statusText(), QString());

  // A disabled menu item says nothing: it cannot be chosen.
  p.window().statusBar()->clearMessage();
  // QAction::trigger() on a disabled action does nothing, so neither the handler nor a status
  // message may appear.
  p.window().action("mSoluz")->trigger();
  QCOMPARE(p.window().statusText(), QString());
}

// "Crea" builds and verifies a schema at once. Every cell becomes visible, at least 27 of them
// hold a given, "Fatti" counts exactly those, and "Crea" is then disabled.
void TestFinestra::creatingASchemaOpensAGame() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  p.window().action("mCrea")->trigger();
  const QStringList lavagna = Lines(p.window().widget("ListCons"));
  QVERIFY(!lavagna.isEmpty());
  QCOMPARE(lavagna.front(), QStringLiteral("ESITO DELLA VERIFICA"));
  int date = 0;
  for (int i = 0; i < 81; ++i) {
    orv::LabelView* cella = Label(p, ("caN(" + std::to_string(i) + ")").c_str());
    QVERIFY(cella != nullptr);
    QVERIFY(!cella->isHidden());
    if (!cella->text().isEmpty()) ++date;
  }
  QVERIFY(date >= 27);
  QCOMPARE(Label(p, "Fatti")->text(), QString::number(date));
  QVERIFY(p.window().windowTitle().contains(QStringLiteral("Cr")));
  QVERIFY(!p.window().action("mCrea")->isEnabled());
}

// The creation seeds the random source three times within microseconds: each seeding must start
// a sequence of its own, or the symmetry would follow from the template.
void TestFinestra::theClockSeedsDrawEveryTemplateWithEverySymmetry() {
  orv::QtPlatform piattaforma;
  std::set<std::pair<int, int>> coppie;
  // Each pass builds a new game on the same platform and draws a solution. The loop stops as soon
  // as 18 distinct pairs of template and symmetry have turned up, and the test fails if 400 draws
  // are not enough.
  for (int i = 0; i < 400 && coppie.size() < 18; ++i) {
    orv::Gioco g(piattaforma);
    orv::GeneraSoluzione(g);
    coppie.insert({g.creazione.NumModello, g.creazione.Simmetria});
  }
  QCOMPARE(coppie.size(), std::size_t{18});
}

namespace {

// A verified game with the advanced functions on, "Solo se" chosen and 5 picked from the
// chooser, all through the widgets.
void SoloSeCinque(Program& p) {
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  QVERIFY(orv::ScriviSchema(
      p.gioco(),
      "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3.."));
  p.window().sync();
  QTest::mouseClick(p.window().widget("Gioca"), Qt::LeftButton);
  QVERIFY(p.gioco().partita.InGioco);
  p.window().action("mFunzAva")->trigger();
  auto* soloSe = qobject_cast<QRadioButton*>(p.window().widget("Sugge2"));
  QVERIFY(soloSe != nullptr && soloSe->isEnabled());
  QTest::mouseClick(soloSe, Qt::LeftButton);
  auto* scelta = qobject_cast<QComboBox*>(p.window().widget("Sugge3a"));
  QVERIFY(scelta != nullptr && scelta->isEnabled());
  // The chooser lists nine digits. Index 4 is the fifth entry, "5", which the core must record as
  // the chosen candidate.
  QCOMPARE(scelta->count(), 9);
  // Picking from the list is what the popup reports.
  emit scelta->activated(4);
  QCOMPARE(p.gioco().vista.CandidatoScelto, std::string("5"));
  QVERIFY(p.window().widget("Sugge3b")->isEnabled());
}

// The texts of all 81 cell widgets in cell order. The cast assumes that every "caN(i)" is a label
// view.
QStringList CellTexts(Program& p) {
  QStringList out;
  for (int i = 0; i < 81; ++i)
    out << dynamic_cast<orv::LabelView*>(p.window().widget("caN(" + std::to_string(i) + ")"))
               ->text();
  return out;
}

}  // namespace

// While "Presenze" is held down, cells with a value keep their text, empty cells that have 5 among
// their candidates show "  5  ", and the other empty cells show "  ". Releasing the button
// restores every cell exactly.
void TestFinestra::holdingPresenzeShowsTheDigitUntilReleased() {
  Program p;
  SoloSeCinque(p);
  const QStringList before = CellTexts(p);
  QWidget* presenze = p.window().widget("Sugge3b");
  QTest::mousePress(presenze, Qt::LeftButton);
  const QStringList held = CellTexts(p);
  const orv::Gioco& g = p.gioco();
  int shown = 0;
  for (int i = 0; i < 81; ++i) {
    if (g.HaValore(i)) {
      QCOMPARE(held[i], before[i]);
    } else if (orv::HaCandidato(g.griglia.Can[i], '5')) {
      QCOMPARE(held[i], QStringLiteral("  5  "));
      ++shown;
    } else {
      QCOMPARE(held[i], QStringLiteral("  "));
    }
  }
  QVERIFY(shown > 0);
  QTest::mouseRelease(presenze, Qt::LeftButton);
  QCOMPARE(CellTexts(p), before);
}

void TestFinestra::reticoloPaintsItsNetworkWhereTheSurfaceSays() {
  Program p;
  SoloSeCinque(p);
  QWidget* reticolo = p.window().widget("Sugge3c");
  QTest::mousePress(reticolo, Qt::LeftButton);
  // The core's surface keeps the list of shapes it drew, in core units; dividing by 15 gives
  // pixels on the grabbed image.
  const std::vector<orv::Disegno>& disegni = p.gioco().f.surface.drawings();
  QVERIFY(!disegni.empty());
  const QImage shot = p.window().surface()->grab().toImage();
  const QColor verde = orv::ToQColor(orv::kVerdeReticolo);
  // Every circle shows green on its rim; the middle of every line is green.
  auto greenNear = [&](QPointF at) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (shot.pixelColor(qRound(at.x()) + dx, qRound(at.y()) + dy) == verde) return true;
    return false;
  };
  int cerchi = 0;
  for (const orv::Disegno& d : disegni) {
    const QPointF a(d.x1 / 15.0, d.y1 / 15.0);
    if (d.tipo == orv::Disegno::Tipo::Cerchio) {
      ++cerchi;
      // The sampled rim point lies straight above the centre, one radius away.
      QVERIFY2(greenNear(a + QPointF(0, -d.raggio / 15.0)), "circle rim");
    } else {
      QVERIFY2(greenNear((a + QPointF(d.x2 / 15.0, d.y2 / 15.0)) / 2), "line");
    }
  }
  QVERIFY(cerchi > 0);
  // Where nothing is drawn the cells are white: the middle of a cell holding a value that no
  // line crosses.
  int white = 0;
  // Only cells holding a value are sampled, at 320 units in from their top-left corner. A cell is
  // skipped when that point falls inside any line's bounding box widened by 3 pixels, so a line
  // cannot be mistaken for a failure; more than five cells must be left to check.
  for (int i = 0; i < 81; ++i) {
    if (!p.gioco().HaValore(i)) continue;
    const orv::Label& l = p.gioco().f.caN[i];
    const QPointF mid((l.left() + 320) / 15.0, (l.top() + 320) / 15.0);
    bool crossed = false;
    for (const orv::Disegno& d : disegni) {
      if (d.tipo != orv::Disegno::Tipo::Linea) continue;
      const QRectF band =
          QRectF(QPointF(d.x1 / 15.0, d.y1 / 15.0), QPointF(d.x2 / 15.0, d.y2 / 15.0))
              .normalized()
              .adjusted(-3, -3, 3, 3);
      crossed = crossed || band.contains(mid);
    }
    if (crossed) continue;
    ++white;
    QCOMPARE(shot.pixelColor(mid.toPoint()), QColor(Qt::white));
  }
  QVERIFY(white > 5);
  QTest::mouseRelease(reticolo, Qt::LeftButton);
}

void TestFinestra::theDigitChooserShowsTheDigitChosen() {
  Program p;
  SoloSeCinque(p);
  auto* scelta = p.window().widget("Sugge3a");
  // The chooser stops short of the frame's right border, which stays drawn beside it.
  QWidget* cornice = p.window().widget("SuggeFrame");
  // The frame's rectangle in surface coordinates, obtained by mapping its origin into the surface.
  const QRect frame(cornice->mapTo(p.window().surface(), QPoint(0, 0)), cornice->size());
  // The chooser must end at least two pixels inside the frame's right edge, and the pixel just
  // inside that edge must still have the border grey A0A0A0.
  QVERIFY(scelta->geometry().right() <= frame.right() - 2);
  const QImage shot = p.window().surface()->grab().toImage();
  QCOMPARE(shot.pixelColor(frame.right() - 1, scelta->geometry().center().y()),
           QColor(0xA0, 0xA0, 0xA0));
  // Its text area, left of the arrow, holds dark pixels: the digit.
  const QImage box = scelta->grab().toImage();
  int dark = 0;
  // Only the text area is scanned: a 2-pixel margin on each side and the arrow's width kArrow left
  // out. Pixels with lightness below 100 count as ink, and more than five of them mean a digit was
  // drawn.
  for (int x = 2; x < box.width() - orv::ComboView::kArrow - 1; ++x)
    for (int y = 2; y < box.height() - 2; ++y) dark += box.pixelColor(x, y).lightness() < 100;
  QVERIFY(dark > 5);
}

namespace {

// The easy schema used by several tests has 32 givens; kSoluzione[c] is the digit that belongs in
// cell c.
constexpr char kFacile[] =
    "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
constexpr char kSoluzione[] =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

Qt::Key DigitKey(char d) {
  // Qt's key codes for the digits are consecutive, as in ASCII, so '7' gives Qt::Key_7.
  return static_cast<Qt::Key>(Qt::Key_0 + (d - '0'));
}

}  // namespace

void TestFinestra::aGameIsPlayedWithTheKeyboardAndTheMouse() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  orv::Gioco& g = p.gioco();
  // "DatIniz" puts the grid into input mode. The 81 characters of kFacile are then typed one key
  // each, Space for a blank.
  QTest::mouseClick(p.window().widget("DatIniz"), Qt::LeftButton);
  // Keys reach the window's handler whichever widget they are sent to.
  QWidget* bersaglio = p.window().widget("Apri");
  for (const char* c = kFacile; *c; ++c)
    QTest::keyClick(bersaglio, *c == '.' ? Qt::Key_Space : DigitKey(*c));
  QCOMPARE(g.griglia.Riempite, 32);
  QCOMPARE(Label(p, "caN(2)")->text(), QStringLiteral("3"));
  QTest::mouseClick(p.window().widget("Gioca"), Qt::LeftButton);
  QVERIFY(g.partita.InGioco);

  // The yellow cell follows the pointer.
  auto* cella = Label(p, "caN(0)");
  // Hovering a cell makes it the cursor. The colour change can arrive after the move event, hence
  // QTRY_COMPARE.
  QTest::mouseMove(cella, cella->rect().center());
  QTRY_COMPARE(cella->background(), orv::ToQColor(orv::kGialloCursore));
  QCOMPARE(g.partita.Cursore, 0);
  // The solution of cell 0 is 4, so the move is right: the blackboard names the cell "Aa" and the
  // digit is drawn in the move blue.
  QTest::keyClick(p.window().surface(), Qt::Key_4);
  QCOMPARE(Lines(p.window().widget("ListCons")),
           QStringList{QStringLiteral("- MOSSA ESATTA in Aa.")});
  QCOMPARE(cella->text(), QStringLiteral("4"));
  QCOMPARE(cella->foreground(), orv::ToQColor(orv::kBluMossa));
  // A keypad digit that the solution refuses: the red light for a second of real time.
  auto* altra = Label(p, "caN(1)");
  QTest::mouseMove(altra, altra->rect().center());
  QTRY_COMPARE(g.partita.Cursore, 1);
  // Cell 1's solution is 8, so the keypad 5 is an error. "ERR" must turn back to "VAI" within
  // three seconds of real time.
  QTest::keyClick(p.window().surface(), Qt::Key_5, Qt::KeypadModifier);
  QCOMPARE(Label(p, "NErr")->text(), QStringLiteral("1 Errore"));
  QCOMPARE(Label(p, "SemaLab")->text(), QStringLiteral("ERR"));
  QTRY_COMPARE_WITH_TIMEOUT(Label(p, "SemaLab")->text(), QStringLiteral("VAI"), 3000);

  // A double click on a given marks its value pink.
  auto* data = Label(p, "caN(14)");
  // Cell 14 holds the given 5. Marking it also frames cell 60, the 5 of the seventh row, and
  // Escape clears the pink mark.
  QTest::mouseDClick(data, Qt::LeftButton);
  QCOMPARE(data->background(), orv::ToQColor(orv::kRosaMarca));
  QVERIFY(Label(p, "caN(60)")->framed());
  QTest::keyClick(p.window().surface(), Qt::Key_Escape);
  QCOMPARE(data->background(), QColor(Qt::white));

  // The rest of the solution: the congratulations and the completion picture.
  for (int c = 1; c < 81; ++c) {
    if (g.HaValore(c)) continue;
    QTest::mouseClick(Label(p, ("caN(" + std::to_string(c) + ")").c_str()), Qt::LeftButton);
    QTest::keyClick(p.window().surface(), DigitKey(kSoluzione[c]));
  }
  QCOMPARE(Lines(p.window().widget("ListCons")).last(),
           QStringLiteral("        CONGRATULAZIONI !!"));
  auto* figura = dynamic_cast<orv::PictureView*>(p.window().widget("ImaCompl"));
  QVERIFY(figura != nullptr);
  QVERIFY(figura->isVisible());
  QVERIFY(figura->hasPicture());
}

// The window shown, the easy schema on the grid and "Gioca" clicked: true once the game is in play.
bool GiocaFacile(Program& p) {
  p.window().show();
  if (!QTest::qWaitForWindowExposed(&p.window())) return false;
  if (!orv::ScriviSchema(p.gioco(), kFacile)) return false;
  p.window().sync();
  QTest::mouseClick(p.window().widget("Gioca"), Qt::LeftButton);
  return p.gioco().partita.InGioco;
}

// trigger() does not return while the modal box is open. A 10 ms timer, whose ticks are served by
// the box's own event loop, finds the visible QMessageBox, records its title, text and buttons,
// and clicks the answer for this round.
void TestFinestra::theSolutionIsAskedForInARealMessageBox() {
  Program p;
  QVERIFY(GiocaFacile(p));
  // The question is a modal box with "Sì" and "No"; the answer comes from its buttons.
  for (const char* risposta : {"No", "Sì"}) {
    QString titolo, testo;
    QStringList pulsanti;
    QTimer attesa;
    attesa.setInterval(10);
    QObject::connect(&attesa, &QTimer::timeout, [&] {
      QMessageBox* box = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) box = m;
      if (box == nullptr) return;
      attesa.stop();
      titolo = box->windowTitle();
      testo = box->text();
      // A mnemonic's "&" is no part of what the player reads.
      auto testoDi = [](QAbstractButton* b) { return b->text().remove(QLatin1Char('&')); };
      for (QAbstractButton* b : box->buttons()) pulsanti << testoDi(b);
      for (QAbstractButton* b : box->buttons())
        if (testoDi(b) == QString::fromUtf8(risposta)) b->click();
    });
    attesa.start();
    p.window().action("mSoluz")->trigger();
    QCOMPARE(titolo, QStringLiteral("Attenzione!"));
    QCOMPARE(testo, QStringLiteral("Vuoi davvero vedere la soluzione?"));
    pulsanti.sort();
    QCOMPARE(pulsanti, (QStringList{QStringLiteral("No"), QStringLiteral("Sì")}));
    // "Peri", the picture of the solution, becomes visible only when the answer is "Sì".
    QCOMPARE(p.window().widget("Peri")->isVisible(), QString::fromUtf8(risposta) != "No");
  }
}

void TestFinestra::theCoachsColoursLastWhileDoveIsHeld() {
  Program p;
  QVERIFY(GiocaFacile(p));
  // "Dove" works while it is held down: its tooltip says so, and the press alone must find the
  // move and show it.
  QWidget* dove = p.window().widget("Cons3");
  QCOMPARE(dove->toolTip(), QStringLiteral("\"Tieni premuto\""));
  QTest::mousePress(dove, Qt::LeftButton);
  const orv::Gioco& g = p.gioco();
  QVERIFY(g.ricerca.Trovata);
  // The found move's cell index; it is dereferenced right after Trovata was checked.
  const int mossa = *g.ricerca.Mossa.CasellaMossa;
  // Held: the move's cell blue with its frame, its box grey, the hint on the blackboard.
  auto* cella = Label(p, ("caN(" + std::to_string(mossa) + ")").c_str());
  QCOMPARE(cella->background(), QColor(0xC0, 0xC0, 0xFF));
  QVERIFY(cella->framed());
  int grigie = 0;
  for (int i = 0; i < 81; ++i)
    grigie += Label(p, ("caN(" + std::to_string(i) + ")").c_str())->background() ==
              QColor(0xC0, 0xC0, 0xC0);
  // The move's cell sits in a box of nine, so at least its eight other cells are painted grey
  // while the button is held.
  QVERIFY(grigie >= 8);
  QCOMPARE(Lines(p.window().widget("ListCons")).first(),
           QStringLiteral("1 Incrocia Righe, Colonne e Quadri"));
  QVERIFY(p.window().widget("Applica")->isEnabled());
  // Let go: white everywhere but the cursor, yellow on the move's cell.
  QTest::mouseRelease(dove, Qt::LeftButton);
  // After the release only the move's cell keeps a colour, the cursor yellow FFFFC0, and no cell
  // keeps its frame.
  for (int i = 0; i < 81; ++i) {
    auto* l = Label(p, ("caN(" + std::to_string(i) + ")").c_str());
    QCOMPARE(l->background(), i == mossa ? QColor(0xFF, 0xFF, 0xC0) : QColor(Qt::white));
    QVERIFY(!l->framed());
  }
  // "Applica" plays it.
  QTest::mouseClick(p.window().widget("Applica"), Qt::LeftButton);
  QCOMPARE(cella->text(), QString(QChar(g.griglia.Cifra[mossa])));
  QCOMPARE(cella->foreground(), QColor(0, 0, 0xC0));
}

void TestFinestra::thePriorityDialogIsARealModalDialog() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  // The dialog object exists from the start and stays hidden until "mOpzio" opens it modally.
  QDialog* dialogo = p.window().dialogoPriorita();
  QVERIFY(!dialogo->isVisible());
  p.window().action("mOpzio")->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(dialogo));
  QCOMPARE(dialogo->windowTitle(), QStringLiteral("Gestione Priorità Consigli"));
  QVERIFY(dialogo->isModal());
  QCOMPARE(QApplication::activeModalWidget(), dialogo);
  auto* lista = qobject_cast<QListWidget*>(p.window().widget("Prio"));
  QVERIFY(lista != nullptr && lista->window() == dialogo);
  QCOMPARE(lista->count(), 16);
  QWidget* su = p.window().widget("portaSu");
  QCOMPARE(qobject_cast<QPushButton*>(su)->text(), QStringLiteral("^"));
  // "^" stays disabled until a row is selected.
  QVERIFY(!su->isEnabled());
  // The X-Wing, line 12, clicked and moved up once.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(12)).center());
  QVERIFY(su->isEnabled());
  QTest::mouseClick(su, Qt::LeftButton);
  QCOMPARE(lista->item(11)->text(), QStringLiteral("13   - Rettangolo X-Wing"));
  QCOMPARE(lista->currentRow(), 11);
  QCOMPARE(p.gioco().tabelle.Priorita[11], std::string("13   - Rettangolo X-Wing"));
  // "Standard" puts it back; "OK" closes the dialog and gives the window back.
  QTest::mouseClick(p.window().widget("faiStd"), Qt::LeftButton);
  // "Standard" puts the entry back on row 12. "faiEsci" closes the dialog and clears the core's
  // open flag.
  QCOMPARE(lista->item(12)->text(), QStringLiteral("13   - Rettangolo X-Wing"));
  QTest::mouseClick(p.window().widget("faiEsci"), Qt::LeftButton);
  QVERIFY(!dialogo->isVisible());
  QVERIFY(!p.gioco().f3.aperto);
  // Opened again and closed from its frame: the same as "OK".
  p.window().action("mOpzio")->trigger();
  QVERIFY(dialogo->isVisible());
  // reject() is what closing from the frame does; it must leave the same state as "faiEsci".
  dialogo->reject();
  QVERIFY(!p.gioco().f3.aperto);
  QVERIFY(!dialogo->isVisible());
}

// The level dialog: a real modal dialog whose options and buttons reach the core; ESC (its
// frame) gives it up, "Crea" makes a schema of the level clicked.
void TestFinestra::theLevelDialogCreatesTheLevelChosen() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  QDialog* dialogo = p.window().dialogoLivello();
  QVERIFY(!dialogo->isVisible());
  p.window().action("mCreaLiv")->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(dialogo));
  QCOMPARE(dialogo->windowTitle(), QStringLiteral("Crea un Sudoku per Livello"));
  QCOMPARE(QApplication::activeModalWidget(), dialogo);
  auto* facile = qobject_cast<QRadioButton*>(p.window().widget("livFacile"));
  QVERIFY(facile != nullptr && facile->window() == dialogo);
  QVERIFY(facile->isChecked());
  // Escape closes the dialog without creating anything: the core's open flag is cleared and no
  // game starts.
  QTest::keyClick(dialogo, Qt::Key_Escape);
  QVERIFY(!dialogo->isVisible());
  QVERIFY(!p.gioco().fLiv.aperto);
  QVERIFY(!p.gioco().partita.InGioco);

  p.window().action("mCreaLiv")->trigger();
  QVERIFY(dialogo->isVisible());
  QTest::mouseClick(p.window().widget("livDifficile"), Qt::LeftButton, {}, QPoint(8, 8));
  // Clicking "livDifficile" sets level 2 in the core before anything is created.
  QCOMPARE(p.gioco().livello.Livello, 2);
  // While it creates, the window is brought up to date as events get through, and the
  // blackboard says which schema it is at.
  QStringList progressi;
  QWidget* lavagna = p.window().widget("ListCons");
  // The hook runs after each sync during the creation. It keeps the second blackboard line
  // whenever the first starts with "CREAZIONE IN CORSO", skipping a line equal to the last one
  // kept. The hook is removed right after the click.
  p.window().setAfterSync([&] {
    const QStringList righe = Lines(lavagna);
    if (righe.size() == 2 && righe[0].startsWith(QStringLiteral("CREAZIONE IN CORSO")) &&
        (progressi.isEmpty() || progressi.back() != righe[1]))
      progressi << righe[1];
  });
  QTest::mouseClick(p.window().widget("livCrea"), Qt::LeftButton);
  p.window().setAfterSync(nullptr);
  // How many syncs fall inside the run depends on its length (events get through every 25 ms).
  for (const QString& r : progressi)
    QVERIFY2(QRegularExpression(QStringLiteral("^- livello Difficile: schema [0-9]+$"))
                 .match(r)
                 .hasMatch(),
             qPrintable(r));
  QVERIFY(!dialogo->isVisible());
  // The created schema must carry the level picked and be in play.
  QCOMPARE(p.gioco().verifica.ValutazioneTesto, std::string(" Difficile"));
  QVERIFY(p.gioco().partita.InGioco);
}

namespace {

// Answers the next modal box or file dialog as a player would: the Yes of a message box, a name
// typed into the file dialog's name box and Enter. What the dialog showed is kept.
struct Risponditore {
  // The name typed into the file dialog. The fields below keep what the dialog showed, and domanda
  // records whether a message box came first.
  QString nome;
  QString titolo, cartella, proposto;
  QStringList filtri;
  bool domanda = false;
  QTimer attesa;

  // The timer polls the active modal widget every 20 ms. A message box gets its Yes-role button
  // clicked and polling goes on, so the file dialog that follows is answered too. On a visible
  // file dialog the timer stops, the dialog's title, folder, filters and proposed name are kept,
  // and the name is typed over the proposal and confirmed with Return.
  explicit Risponditore(QString n) : nome(std::move(n)) {
    attesa.setInterval(20);
    QObject::connect(&attesa, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        domanda = true;
        for (QAbstractButton* b : box->buttons())
          if (box->buttonRole(b) == QMessageBox::YesRole) b->click();
        return;
      }
      auto* d = qobject_cast<QFileDialog*>(w);
      if (d == nullptr || !d->isVisible()) return;
      attesa.stop();
      titolo = d->windowTitle();
      cartella = d->directory().absolutePath();
      filtri = d->nameFilters();
      // The name box is looked up by its object name inside the widget-based QFileDialog.
      auto* campo = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      proposto = campo->text();
      campo->selectAll();
      QTest::keyClicks(campo, nome);
      QTest::keyClick(campo, Qt::Key_Return);
    });
    attesa.start();
  }
};

}  // namespace

void TestFinestra::aGameIsSavedAndOpenedAgainThroughTheRealDialogs() {
  QTemporaryDir cartella;
  QVERIFY(cartella.isValid());
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  orv::Gioco& g = p.gioco();
  // Both dialogs must open in this temporary folder, which is removed when the test ends.
  g.file.CartellaLavoro = cartella.path().toStdString();
  QVERIFY(orv::ScriviSchema(g, kFacile));
  p.window().sync();
  QTest::mouseClick(p.window().widget("Gioca"), Qt::LeftButton);
  auto* cella = Label(p, "caN(0)");
  QTest::mouseMove(cella, cella->rect().center());
  QTRY_COMPARE(g.partita.Cursore, 0);
  QTest::keyClick(p.window().surface(), Qt::Key_4);
  // The correct move in cell 0 is recorded as a blue move, which the saved file must keep.
  QCOMPARE(g.griglia.Orig[0], orv::Origine::Blu);

  // Saved with its candidates under the name typed: the program adds ".sud".
  {
    // The responder exists only inside this block, and its timer stops when the block ends. Saving
    // asks a question first, which the responder answers Yes, and then proposes "Nuovo1.sud"; the
    // program adds ".sud" to the name typed.
    Risponditore r(QStringLiteral("partita"));
    QTest::mouseClick(p.window().widget("Salva"), Qt::LeftButton);
    QVERIFY(r.domanda);
    QCOMPARE(r.titolo, QStringLiteral("Seleziona il file in cui salvare"));
    QCOMPARE(r.cartella, QDir(cartella.path()).absolutePath());
    QCOMPARE(r.proposto, QStringLiteral("Nuovo1.sud"));
    QCOMPARE(r.filtri, QStringList{QStringLiteral("File sudoku *.sud (*.sud)")});
  }
  const QString file = cartella.filePath(QStringLiteral("partita.sud"));
  QFile f(file);
  QVERIFY(f.open(QIODevice::ReadOnly));
  // The saved file holds 27 CRLF line ends, a count that changes if the layout of a ".sud" file
  // changes.
  QCOMPARE(f.readAll().count("\r\n"), 27);

  // Reset, opened again from the same folder: the move is there, and the game goes on.
  QTest::mouseClick(p.window().widget("Azzera"), Qt::LeftButton);
  QCOMPARE(g.griglia.Riempite, 0);
  {
    Risponditore r(QStringLiteral("partita.sud"));
    QTest::mouseClick(p.window().widget("Apri"), Qt::LeftButton);
    QCOMPARE(r.titolo, QStringLiteral("Seleziona il file da aprire"));
    QCOMPARE(r.cartella, QDir(cartella.path()).absolutePath());
    QCOMPARE(r.proposto, QString());
    QCOMPARE(r.filtri, (QStringList{QStringLiteral("File sudoku *.sud (*.sud)"),
                                    QStringLiteral("File sudoku *.ss (*.ss)"),
                                    QStringLiteral("Schemi di testo (*.txt *.sdk)")}));
  }
  // The title names the file opened, with the platform's native separators.
  QCOMPARE(p.window().windowTitle(), QString::fromUtf8(orv::kTitoloFinestra) +
                                         QStringLiteral(" - Sudoku file=") +
                                         QDir::toNativeSeparators(file));
  QCOMPARE(cella->text(), QStringLiteral("4"));
  QCOMPARE(cella->foreground(), orv::ToQColor(orv::kBluMossa));
  QCOMPARE(Lines(p.window().widget("ListCons")).value(0),
           QStringLiteral("GIOCO RICARICATO E VERIFICATO"));
  auto* altra = Label(p, "caN(1)");
  QTest::mouseMove(altra, altra->rect().center());
  QTRY_COMPARE(g.partita.Cursore, 1);
  // After the reload the game goes on: 8 is cell 1's solution, reported as a correct move in "Ab".
  QTest::keyClick(p.window().surface(), Qt::Key_8);
  QCOMPARE(Lines(p.window().widget("ListCons")),
           QStringList{QStringLiteral("- MOSSA ESATTA in Ab.")});
  QCOMPARE(altra->text(), QStringLiteral("8"));
}

void TestFinestra::aRightClickOpensTheCorrectionAndEscTakesTheBoxesLeftTicked() {
  Program p;
  QVERIFY(GiocaFacile(p));
  orv::Gioco& g = p.gioco();
  // "Sugge1" is selected first, so empty cells show their candidates as text.
  QTest::mouseClick(p.window().widget("Sugge1"), Qt::LeftButton);
  QVERIFY(g.f.Sugge1.value());
  // An empty cell with three candidates, and one of them that is not its solution.
  int c = 0;
  while (c < 81 && (g.HaValore(c) || orv::Trim(g.griglia.Can[c]).size() != 3)) ++c;
  QVERIFY(c < 81);
  const std::string candidati(orv::Trim(g.griglia.Can[c]));
  const std::size_t tolto = candidati[0] == kSoluzione[c] ? 1 : 0;
  const std::string nome = "caN(" + std::to_string(c) + ")";
  QWidget* cella = p.window().widget(nome);

  QTest::mousePress(cella, Qt::RightButton, Qt::NoModifier, cella->rect().center());
  QTest::mouseRelease(cella, Qt::RightButton, Qt::NoModifier, cella->rect().center());
  QWidget* striscia = p.window().widget("CorCanF");
  QVERIFY(striscia->isVisible());
  // Over the cell: its corner lies inside the cell, and it covers part of it.
  QWidget* superficie = p.window().surface();
  const QRect suCella(cella->mapTo(superficie, QPoint(0, 0)), cella->size());
  const QRect suStriscia(striscia->mapTo(superficie, QPoint(0, 0)), striscia->size());
  // The strip opens over the cell: its top-left corner lies inside the cell, and it is 600 units
  // wide.
  QVERIFY(suCella.contains(suStriscia.topLeft()));
  QCOMPARE(suStriscia.width(), orv::Px(600));
  QCOMPARE(Label(p, "CorCanT")->text(), QString::fromStdString(candidati));
  std::vector<QCheckBox*> caselle;
  // One check box per candidate, "cM(0)" to "cM(2)", all ticked to start with and parented to the
  // strip.
  for (int k = 0; k < 3; ++k) {
    auto* b = qobject_cast<QCheckBox*>(p.window().widget("cM(" + std::to_string(k) + ")"));
    QVERIFY(b != nullptr);
    QVERIFY(b->isVisible());
    QVERIFY(b->isChecked());
    QCOMPARE(b->parentWidget(), striscia);
    caselle.push_back(b);
  }
  // Each box under its digit, left to right.
  QVERIFY(caselle[0]->x() < caselle[1]->x() && caselle[1]->x() < caselle[2]->x());

  QTest::mouseClick(caselle[tolto], Qt::LeftButton, Qt::NoModifier,
                    caselle[tolto]->rect().center());
  QVERIFY(!caselle[tolto]->isChecked());
  QVERIFY(!g.f.cM[static_cast<int>(tolto)].checked());
  // Escape closes the strip and keeps the candidates whose boxes are still ticked. The cell then
  // shows the two that are left, drawn in the move blue, and members 1 and 2 of the box array are
  // unloaded.
  QTest::keyClick(superficie, Qt::Key_Escape);

  std::string nuovi = candidati;
  nuovi.erase(tolto, 1);
  QVERIFY(!striscia->isVisible());
  QCOMPARE(p.window().widget("cM(1)"), nullptr);
  QCOMPARE(p.window().widget("cM(2)"), nullptr);
  QCOMPARE(Label(p, nome.c_str())->text(), QString::fromStdString(nuovi));
  QCOMPARE(Label(p, nome.c_str())->foreground(), orv::ToQColor(orv::kBluMossa));
  QCOMPARE(Lines(p.window().widget("ListCons")),
           QStringList{QString::fromStdString("- MOSSA ESATTA in " + orv::NomeCasella(c) + ".")});
}

void TestFinestra::aPuzzleOnTheRealClipboardIsPastedWithCtrlV() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  const QString schema = QStringLiteral(
      "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..");
  // The line starting with "#" before the schema must be skipped by the reader, so the grid gets
  // exactly the 81 cells of the second line.
  QGuiApplication::clipboard()->setText(QStringLiteral("# dal giornale\n") + schema + "\n");
  QTest::keyClick(&p.window(), Qt::Key_V, Qt::ControlModifier);
  for (int c = 0; c < 81; ++c)
    QCOMPARE(Label(p, ("caN(" + std::to_string(c) + ")").c_str())->text(),
             schema[c] == QLatin1Char('.') ? QString() : QString(schema[c]));
  QVERIFY(p.window().widget("Gioca")->isEnabled());
  // Ctrl+C puts the givens back on the clipboard as one line.
  QGuiApplication::clipboard()->clear();
  // Ctrl+C writes the 81 characters with no line end, so the text equals the schema exactly.
  QTest::keyClick(&p.window(), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), schema);
}

// QTEST_MAIN creates the application object and runs every private slot. The moc output included
// next is what a class with Q_OBJECT defined in a .cpp file needs.
QTEST_MAIN(TestFinestra)
#include "test_finestra.moc"

// A schema whose coach stalls: "su Tutti" starts from a real press on a cell, the options stand
// over it, and real clicks pick one and step the trial, the sheets drawn whole in the cells.
void TestFinestra::aTrialStartsAndStepsWithRealClicks() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  orv::Gioco& g = p.gioco();
  QVERIFY(orv::ScriviSchema(
      g, "37.....6..6..1....9.4....8..1.2.8...68..91..4...4.3...........92....61.8...9.4..6"));
  p.window().sync();
  QTest::mouseClick(p.window().widget("Gioca"), Qt::LeftButton);
  QVERIFY(g.partita.InGioco);
  // The coach is driven through its core handlers: a press and release of "Dove", then "Applica",
  // as long as "Applica" stays enabled. At most 81 rounds are run, one per cell; the schema is
  // chosen so that the coach stalls before the grid is full.
  for (int i = 0; i < 81; ++i) {
    g.f.Cons3.onMouseDown(orv::MouseButton::Left, 0, 0, 0);
    g.f.Cons3.onMouseUp(orv::MouseButton::Left, 0, 0, 0);
    if (!g.f.Applica.enabled()) break;
    g.f.Applica.onClick();
  }
  p.window().sync();
  QTest::mouseClick(p.window().widget("Sugge8"), Qt::LeftButton);
  QCOMPARE(Lines(p.window().widget("ListCons")).first(),
           QStringLiteral("TENTA SU TUTTI - avvio -"));
  // Before any cell is pressed, no option of the trial is shown.
  QVERIFY(p.window().widget("cv1(1)") == nullptr || !p.window().widget("cv1(1)")->isVisible());
  QWidget* cella = p.window().widget("caN(76)");
  QTest::mouseClick(cella, Qt::LeftButton);
  // Cell 76 offers more than one digit, and the options frame must overlap the cell.
  const std::string cifre = g.tentativi.Segni[76].Cifre;
  QVERIFY(cifre.size() > 1);
  QWidget* cornice = p.window().widget("CorVF");
  QVERIFY(cornice->isVisible());
  QVERIFY(cornice->geometry().intersects(cella->geometry()));
  // One option button per digit, in the order of Cifre, each labelled with its digit.
  for (int k = 0; k < static_cast<int>(cifre.size()); ++k) {
    auto* o =
        qobject_cast<QRadioButton*>(p.window().widget(("cv1(" + std::to_string(k) + ")").c_str()));
    QVERIFY(o != nullptr && o->isVisible());
    QCOMPARE(o->text(), QString(QChar(cifre[static_cast<std::size_t>(k)])));
  }
  // The option for 3 is found by the position of '3' in Cifre. processEvents() lets the frame's
  // hiding go through before it is checked.
  QTest::mouseClick(p.window().widget(("cv1(" + std::to_string(cifre.find('3')) + ")").c_str()),
                    Qt::LeftButton);
  QCoreApplication::processEvents();
  QVERIFY(!cornice->isVisible());
  QWidget* continua = p.window().widget("VaiTenta");
  QVERIFY(continua->isEnabled());
  QTest::mouseClick(continua, Qt::LeftButton);
  QCOMPARE(Lines(p.window().widget("ListCons")).first(),
           QStringLiteral("TENTA SU TUTTI - passo n.3"));
  // Every sheet is drawn whole inside its cell: three lines, none wider than the cell.
  for (int i = 0; i < 81; ++i) {
    auto* l = Label(p, ("caN(" + std::to_string(i) + ")").c_str());
    const QStringList righe = l->text().split(QLatin1Char('\n'));
    if (righe.size() != 3) continue;
    const QFontMetrics fm(l->drawnFont());
    for (const QString& r : righe) QVERIFY(fm.horizontalAdvance(r) <= l->width());
    QVERIFY(fm.height() * 3 <= l->height());
  }
}
