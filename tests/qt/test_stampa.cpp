// The page "Stampa..." prints: drawn by the painter into a PDF file through QPrinter, and read
// back with poppler's tools.
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "files/apri_salva.h"
#include "files/stampa.h"
#include "qt/fonts.h"
#include "qt/pagina_stampa.h"
#include "qt/program.h"
#include "toolkit/scripted_platform.h"
#include "ui/finestra.h"

class TestStampa : public QObject {
  Q_OBJECT

 private slots:
  void thePagePrintedToAPdfHoldsTheGridAndTheMoves();
  void ctrlPOpensThePrintDialogAndItsPdfGetsThePage();
};

namespace {

QString Esegui(const QString& programma, const QStringList& argomenti) {
  QProcess p;
  p.start(programma, argomenti);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

void TestStampa::thePagePrintedToAPdfHoldsTheGridAndTheMoves() {
  orv::InstallFontSubstitutions();
  // A saved game with moves made, opened and verified as "Apri" does.
  orv::ScriptedPlatform piattaforma;
  orv::Gioco g(piattaforma);
  orv::CollegaEventi(g);
  orv::Form_Load(g);
  const std::string file = ORVENTO_ESEMPI_DIR "/in_corso.sud";
  orv::GiocoLetto letto = orv::LeggiGioco(file);
  QVERIFY(letto.errore.empty());
  g.file.NomeSchema = file;
  orv::CaricaGioco(g, std::move(letto));
  const orv::DocumentoStampa d = orv::DescriviDocumento(g);
  QVERIFY(d.Mosse.size() > 20);

  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("pagina.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  orv::ImpostaPagina(printer);
  QVERIFY(orv::DisegnaDocumento(printer, d));
  // ORVENTO_PDF_STAMPA=FILE keeps a copy of the page (the picture in docs/ comes from it).
  if (const QString copia = qEnvironmentVariable("ORVENTO_PDF_STAMPA"); !copia.isEmpty()) {
    QFile::remove(copia);
    QFile::copy(pdf, copia);
  }

  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
    QSKIP("pdftotext or pdfinfo (poppler-utils) not installed: the PDF is not read back");
  const QString info = Esegui(QStringLiteral("pdfinfo"), {pdf});
  QVERIFY2(info.contains(QStringLiteral("Pages:           1\n")), qPrintable(info));
  // 7.6 x 9.4 inches: Qt's PDF writer gives the page whole points.
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts")).match(info);
  QVERIFY2(m.hasMatch(), qPrintable(info));
  QVERIFY(qAbs(m.captured(1).toDouble() - 7.6 * 72) < 1);
  QVERIFY(qAbs(m.captured(2).toDouble() - 9.4 * 72) < 1);

  const QString testo =
      Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  QVERIFY(testo.contains(QStringLiteral("File: in_corso.sud")));
  // Each row of the grid reads as its digits in order, on a line of its own.
  QStringList righe;
  for (const QString& l : testo.split(QLatin1Char('\n')))
    righe << QString(l).remove(QLatin1Char(' '));
  for (int r = 0; r < 9; ++r) {
    const QString cifre = QString::fromStdString(d.Righe[r]).remove(QLatin1Char(' '));
    bool trovata = false;
    for (const QString& l : righe) trovata = trovata || l.startsWith(cifre);
    QVERIFY2(trovata, qPrintable(QStringLiteral("row %1: %2").arg(r).arg(cifre)));
  }
  for (std::string_view v : orv::kLegenda) QVERIFY2(testo.contains(QString::fromUtf8(v)), v.data());
  for (const std::string& m : d.Mosse)
    QVERIFY2(testo.contains(QString::fromStdString(m)), m.c_str());
}

// Ctrl+P in the window, as the player presses it: Qt's print dialog comes up, named after the
// game; confirmed with a PDF file as its printer, the file holds the document's page.
void TestStampa::ctrlPOpensThePrintDialogAndItsPdfGetsThePage() {
  orv::Program p;
  p.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.window()));
  orv::Gioco& g = p.gioco();
  g.file.NomeSchema = "/giochi/prova.sud";
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("prova.pdf"));

  QString nome;
  QTimer attesa;
  attesa.setInterval(10);
  QObject::connect(&attesa, &QTimer::timeout, [&] {
    auto* dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (dialogo == nullptr) return;
    attesa.stop();
    nome = dialogo->printer()->docName();
    // Without a printer installed the dialog prints to a PDF file, named in its own field.
    auto* campo = dialogo->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (campo != nullptr) campo->setText(pdf);
    dialogo->accept();
  });
  attesa.start();
  QTest::keyClick(&p.window(), Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(nome, QStringLiteral("prova"));
  QVERIFY(QFile::exists(pdf));
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
    QSKIP("pdfinfo (poppler-utils) not installed: the PDF's page is not read back");
  const QString info = Esegui(QStringLiteral("pdfinfo"), {pdf});
  QVERIFY2(info.contains(QStringLiteral("Page size:       547 x 677 pts")), qPrintable(info));
}

QTEST_MAIN(TestStampa)
#include "test_stampa.moc"
