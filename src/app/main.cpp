// Orvento, the Sudoku trainer: the main window.
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "qt/program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // One look on every desktop, and one that honours the colours the program gives its buttons.
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setApplicationName(QStringLiteral("Orvento"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/orvento.svg")));
  QGuiApplication::setDesktopFileName(QStringLiteral("orvento"));
  // Qt's own texts (the file dialogs' columns and places) in Italian, where the translation is
  // installed.
  QTranslator qt;
  if (qt.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qt);
  orv::Program program;
  program.start();
  return app.exec();
}
