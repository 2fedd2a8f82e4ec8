// The program's help: HTML pages of our own, shown in a window of the program.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextBrowser>

namespace orv {

// Where the help pages are looked for, in order: beside the program in its build folder
// ("guida"), in the installed tree (share/orvento/guida), and in the current folder.
QStringList HelpFolders();

class HelpWindow : public QTextBrowser {
 public:
  HelpWindow();
  // Shows `page` from the first help folder that holds it; false (and a note in the window
  // itself) when none does.
  bool showPage(const QString& page);
};

// A picture of the program (an SVG of the resources) drawn at its own size on white, the colour
// that the picture windows leave out.
QImage RenderPicture(const QString& name);

}  // namespace orv
