// The windows around the main one, mirrored from the core: the opening and closing pictures
// (frameless, cut to their picture's region, dragged by a press anywhere), the about box, and the
// main window's own showing, hiding and closing.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "model/gioco.h"

namespace orv {

class MainWindow;

// The region a shape leaves of its rectangle.
QRegion RegionOf(const Sagoma& s);

class PictureWindow : public QWidget {
 public:
  PictureWindow(Gioco& g, FinestraFigura& w, std::function<void()> sync);
  // Takes the core's state: shown or not, the picture, the region, the timer.
  void mirror();
  FinestraFigura& form() { return w_; }
  QTimer& timer() { return timer_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  // A picture window goes on its timer alone: a close asked by the desktop is refused.
  void closeEvent(QCloseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  Gioco& g_;
  FinestraFigura& w_;
  std::function<void()> sync_;
  QImage picture_;
  QTimer timer_;
  bool shown_ = false;
  // Where the press caught the window, when the system does not move it for us.
  QPoint grab_;
  bool movingByHand_ = false;
};

class AboutBox : public QWidget {
 public:
  AboutBox(Gioco& g, std::function<void()> sync);
  void mirror();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Gioco& g_;
  std::function<void()> sync_;
  std::vector<std::pair<Control*, QWidget*>> widgets_;
};

class ShellWindows : public QObject {
 public:
  // `end` ends the program (the application quits unless a test says otherwise).
  ShellWindows(Gioco& g, MainWindow& main, std::function<void()> end);
  ~ShellWindows() override;
  // Shows and hides the windows as the core says, and ends the program once it has ended.
  void sync();
  // What ends the program from now on.
  void setEnd(std::function<void()> end) { end_ = std::move(end); }
  PictureWindow& opening() { return *opening_; }
  PictureWindow& closing() { return *closing_; }
  AboutBox& about() { return *about_; }

 protected:
  // The main window's close box runs the core's close handler; the core decides.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Gioco& g_;
  MainWindow& main_;
  std::function<void()> end_;
  std::unique_ptr<PictureWindow> opening_;
  std::unique_ptr<PictureWindow> closing_;
  std::unique_ptr<AboutBox> about_;
  bool mainShown_;
  bool ended_ = false;
  bool syncing_ = false;
};

}  // namespace orv
