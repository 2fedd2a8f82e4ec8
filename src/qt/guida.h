// The program's help: HTML pages of our own, shown in a window of the program.
#pragma once

#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

class QPushButton;

namespace orv {

// Where the help pages are installed with the program: beside it in its build folder ("guida"),
// and in the installed tree (share/orvento/guida).
QStringList InstalledHelpFolders();
// Where F1 looks for the help pages, in order: the installed folders, then the current folder.
QStringList HelpFolders();

// The pages, and under them a "Chiudi" button; ESC closes the window too.
class HelpWindow : public QWidget {
 public:
  HelpWindow();
  // Shows `page` from the first help folder that holds it; false (and a note in the window
  // itself) when none does.
  bool showPage(const QString& page);
  // Shows this page file, its links read from its own folder.
  void showFile(const QFileInfo& file);
  // Shows the window over `over` (the main window), centred on it, or where it was if the player
  // moved it since.
  void showOver(const QWidget* over);
  QTextBrowser* browser() const { return browser_; }
  QPushButton* closeButton() const { return close_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QTextBrowser* browser_;
  QPushButton* close_;
  bool placed_ = false;
};

// A picture of the program (an SVG of the resources) drawn at its own size on white, the colour
// that the picture windows leave out. `ratio`: device pixels per pixel, so that a screen scaled
// up shows the drawing sharp at the same size (its shape is cut from the picture at ratio 1).
QImage RenderPicture(const QString& name, double ratio = 1.0);

}  // namespace orv
