// The windows around the main one as real windows: the pictures cut to the core's shape and
// their timers, the close box reaching the core's close handler and its question, the about box
// and the help window.
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "qt/finestre_figura.h"
#include "qt/program.h"
#include "qt/qt_platform.h"
#include "ui/avvio_chiusura.h"
#include "ui/finestra.h"

using orv::Program;

// Answers the next real message box with the button named `pulsante` (its default when empty),
// keeping its title, text and buttons.
struct RispostaAlBox {
  explicit RispostaAlBox(QString pulsante = {}) {
    attesa.setInterval(10);
    QObject::connect(&attesa, &QTimer::timeout, [this, pulsante] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      attesa.stop();
      titolo = box->windowTitle();
      testo = box->text();
      for (QAbstractButton* b : box->buttons()) pulsanti << b->text().remove(QLatin1Char('&'));
      if (pulsante.isEmpty()) {
        box->accept();
        return;
      }
      for (QAbstractButton* b : box->buttons())
        if (b->text() == pulsante) b->click();
    });
    attesa.start();
  }
  QTimer attesa;
  QString titolo, testo;
  QStringList pulsanti;
};

// Takes the addresses the program asks the system to open, in place of a browser.
class Indirizzi : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> aperti;

 public slots:
  void apri(const QUrl& url) { aperti << url; }
};

class TestFinestreFigura : public QObject {
  Q_OBJECT

 private slots:
  void theOpeningPictureIsCutToItsShapeAndOpensTheMainWindow();
  void aPressAnywhereDragsThePicture();
  void theCloseBoxAndChiudiShowTheClosingPictureThatEndsTheProgram();
  void closingAGameWithMovesAsksInItalian();
  void theAboutBoxAndTheHelp();
  void theCompleteGuideOpensTheInstalledPagesAndRunsNothing();
};

void TestFinestreFigura::theOpeningPictureIsCutToItsShapeAndOpensTheMainWindow() {
  Program p;
  // The real timer, shortened: the main window must come from its tick.
  p.gioco().finestre.form0.Timer10.setInterval(50);
  p.start();
  orv::PictureWindow& w = p.shell().opening();
  QVERIFY(w.isVisible());
  QVERIFY(!p.window().isVisible());
  QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
  QCOMPARE(w.size(), QSize(273, 313));
  // The picture's white is cut out: its corners and the gaps of its grid; its disc stays.
  const orv::Sagoma& s = p.gioco().finestre.form0.sagoma;
  QVERIFY(!s.tagli.empty());
  QCOMPARE(w.mask(), orv::RegionOf(s));
  QVERIFY(!w.mask().contains(QPoint(1, 1)));
  QVERIFY(!w.mask().contains(QPoint(113, 120)));
  QVERIFY(w.mask().contains(QPoint(136, 200)));
  QTRY_VERIFY(p.window().isVisible());
  QVERIFY(!w.isVisible());
  QVERIFY(p.gioco().finestre.Form1Visibile);
}

void TestFinestreFigura::aPressAnywhereDragsThePicture() {
  Program p;
  p.start();
  orv::PictureWindow& w = p.shell().opening();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  const QPoint prima = w.pos();
  QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(136, 200));
  QVERIFY(p.gioco().finestre.form0.trascinata);
  QTest::mouseMove(&w, QPoint(176, 230));
  QTRY_COMPARE(w.pos(), prima + QPoint(40, 30));
  QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(176, 230));
  QVERIFY(!p.gioco().finestre.form0.trascinata);
  // The drag holds nothing back: the timer still runs.
  QVERIFY(w.timer().isActive());
}

void TestFinestreFigura::theCloseBoxAndChiudiShowTheClosingPictureThatEndsTheProgram() {
  for (bool menu : {false, true}) {
    Program p;
    bool ended = false;
    p.shell().setEnd([&ended] { ended = true; });
    p.gioco().finestre.form9.Timer10.setInterval(50);
    p.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
    if (menu)
      p.window().action("mChiudi")->trigger();
    else
      QVERIFY(!p.window().close());
    orv::PictureWindow& w = p.shell().closing();
    QVERIFY(w.isVisible());
    QVERIFY(!p.window().isVisible());
    QCOMPARE(w.size(), QSize(190, 115));
    QCOMPARE(w.mask(), orv::RegionOf(p.gioco().finestre.form9.sagoma));
    QVERIFY(!ended);
    QTRY_VERIFY(ended);
    QVERIFY(!w.isVisible());
  }
}

void TestFinestreFigura::closingAGameWithMovesAsksInItalian() {
  Program p;
  orv::Gioco& g = p.gioco();
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  QVERIFY(orv::ScriviSchema(
      g, "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3.."));
  g.f.Gioca.onClick();
  g.f.caN[0].onMouseMove(orv::MouseButton{}, 0, 0, 0);
  g.f.onKeyDown(g.verifica.Soluzione[0][0], 0);
  p.window().sync();
  QVERIFY(orv::MosseNonSalvate(g));

  RispostaAlBox box(QStringLiteral("Annulla"));
  QVERIFY(!p.window().close());
  QCOMPARE(box.titolo, QStringLiteral("Orvento"));
  QCOMPARE(box.testo, QStringLiteral("Salvare il gioco prima di chiudere?"));
  QStringList pulsanti = box.pulsanti;
  pulsanti.sort();
  QCOMPARE(pulsanti,
           (QStringList{QStringLiteral("Annulla"), QStringLiteral("No"), QStringLiteral("Sì")}));
  // Annulla: the window and its game stay.
  QVERIFY(p.window().isVisible());
  QVERIFY(!p.shell().closing().isVisible());
  QCOMPARE(g.griglia.Orig[0], orv::Origine::Blu);
}

void TestFinestreFigura::theAboutBoxAndTheHelp() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  p.window().action("mInfo")->trigger();
  orv::AboutBox& about = p.shell().about();
  QVERIFY(about.isVisible());
  QCOMPARE(about.windowTitle(), QStringLiteral("Informazioni - Orvento"));
  auto* versione = about.findChild<QLabel*>(QStringLiteral("Form4.Label2"));
  QVERIFY(versione != nullptr);
  QCOMPARE(versione->text(), QStringLiteral("Orvento Versione 2.3"));
  // Not modal: the main window still takes its menus.
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  auto* ok = about.findChild<QPushButton*>(QStringLiteral("Form4.Command1"));
  QVERIFY(ok != nullptr);
  QCOMPARE(ok->text(), QStringLiteral("OK"));
  QTest::mouseClick(ok, Qt::LeftButton);
  QVERIFY(!about.isVisible());
  QVERIFY(!p.gioco().finestre.form4.visibile);

  // F1 opens the help pages of the folder the program finds them in.
  const QString prima = QDir::currentPath();
  QDir::setCurrent(QStringLiteral(ORVENTO_GUIDA_DIR));
  QTest::keyClick(&p.window(), Qt::Key_F1);
  QDir::setCurrent(prima);
  QWidget* finestra = p.platform().helpWindow();
  QVERIFY(finestra != nullptr);
  auto* guida = finestra->findChild<QTextBrowser*>();
  QVERIFY(guida != nullptr);
  QVERIFY(finestra->isVisible());
  QCOMPARE(guida->documentTitle(), QStringLiteral("Guida di Orvento"));
  QVERIFY(guida->toPlainText().contains(QStringLiteral("Dati Iniziali")));
}

void TestFinestreFigura::theCompleteGuideOpensTheInstalledPagesAndRunsNothing() {
  Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  // The folder a game was opened from holds a script named as the old guide's and a page named
  // as the guide's first one: neither is the program's.
  QTemporaryDir cartella;
  QVERIFY(cartella.isValid());
  const QString segno = cartella.filePath(QStringLiteral("eseguito"));
  QFile script(cartella.filePath(QStringLiteral("ORVENTO.sh")));
  QVERIFY(script.open(QIODevice::WriteOnly));
  script.write(QStringLiteral("#!/bin/sh\ntouch \"%1\"\n").arg(segno).toUtf8());
  script.close();
  script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
  QFile pagina(cartella.filePath(QStringLiteral("indice.html")));
  QVERIFY(pagina.open(QIODevice::WriteOnly));
  pagina.write("<p>altro</p>");
  pagina.close();
  const QString prima = QDir::currentPath();
  QDir::setCurrent(cartella.path());

  Indirizzi indirizzi;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &indirizzi, "apri");
  p.platform().setGuideFolders({QStringLiteral(ORVENTO_GUIDA_DIR)});
  p.window().action("mGuida")->trigger();
  QCOMPARE(indirizzi.aperti,
           QList<QUrl>{QUrl::fromLocalFile(
               QDir(QStringLiteral(ORVENTO_GUIDA_DIR)).absoluteFilePath("indice.html"))});
  QVERIFY(QApplication::activeModalWidget() == nullptr);

  // No installed pages: the box points to F1, and still nothing of the folder is opened or run.
  p.platform().setGuideFolders({cartella.filePath(QStringLiteral("manca"))});
  RispostaAlBox box;
  p.window().action("mGuida")->trigger();
  QCOMPARE(box.titolo, QStringLiteral("Attenzione"));
  QCOMPARE(box.testo, QStringLiteral("Per la Guida premere F1"));
  QCOMPARE(indirizzi.aperti.size(), 1);
  QTest::qWait(300);
  QVERIFY(!QFile::exists(segno));
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  QDir::setCurrent(prima);
}

QTEST_MAIN(TestFinestreFigura)
#include "test_finestre_figura.moc"
