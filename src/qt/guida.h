// The program's help: HTML pages of our own, shown in a window of the program.
#pragma once

#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextBrowser>

namespace orv {

// Where the help pages are installed with the program: beside it in its build folder ("guida"),
// and in the installed tree (share/orvento/guida).
QStringList InstalledHelpFolders();
// Where F1 looks for the help pages, in order: the installed folders, then the current folder.
QStringList HelpFolders();

class HelpWindow : public QTextBrowser {
 public:
  HelpWindow();
  // Shows `page` from the first help folder that holds it; false (and a note in the window
  // itself) when none does.
  bool showPage(const QString& page);
  // Shows this page file, its links read from its own folder.
  void showFile(const QFileInfo& file);
};

// A picture of the program (an SVG of the resources) drawn at its own size on white, the colour
// that the picture windows leave out.
QImage RenderPicture(const QString& name);

}  // namespace orv
