// The main window: every control of Form1 as a real widget, kept in step with the controls.
//
// The core changes plain data; this window mirrors it lazily. After every handler it calls
// returns (and when the core asks for a repaint, lets events run or opens a dialog) it walks the
// controls and updates only the widgets whose control changed since the last look. Real events
// go the other way: clicks, presses, releases, pointer moves, double clicks, keys and timer ticks
// become calls of the handlers the core set on its controls.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "model/gioco.h"
#include "qt/widgets.h"

class QAction;
class QDialog;
class QLabel;

namespace orv {

enum class MouseAction { Down, Up, Move, Click, DoubleClick };

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(Gioco& g, QWidget* parent = nullptr);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Brings every widget whose control changed up to date.
  void sync();
  // Runs after every sync: the windows around this one follow the same controls.
  void setAfterSync(std::function<void()> f) { afterSync_ = std::move(f); }
  // sync(), then paints the widgets it changed before returning.
  void repaintNow();

  // From the widgets: a click, or a mouse event in the toolkit's terms.
  void click(const Lookup& control);
  void mouse(const Lookup& control, MouseAction action, const QMouseEvent& e);

  // The widget mirroring a control ("Azzera", "caN(40)"), the action of a menu item ("mSoluz").
  QWidget* widget(const std::string& fullName) const;
  QAction* action(const std::string& menuName) const;
  // The dialog "Gestione Priorità Consigli", shown modal while the core holds it open.
  QDialog* dialogoPriorita() const { return priorita_; }
  QDialog* dialogoLivello() const { return livello_; }
  // The area the controls are placed on (twips / 15 from its top-left corner).
  QWidget* surface() const { return surface_; }
  // What the status line shows now: empty, or the note that an action is not built yet.
  QString statusText() const;
  // The clock and the summary of the game, on the right of the status bar.
  QString clockText() const;
  // How many times its design size the window shows everything at: one factor from the size of
  // the area under the menus, for every position, size, font and line.
  double scale() const { return scala_; }
  // The area that holds the surface and follows the window's size.
  QWidget* area() const { return area_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  static constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

  struct Mirror {
    Lookup find;
    // Valid while the array it belongs to keeps its structure (sync checks that first).
    Control* control = nullptr;
    QPointer<QWidget> widget;
    std::string container;
    bool arrayMember = false;
    std::uint64_t revision = kNever;
  };
  struct ArrayMirror {
    std::uint64_t structure = kNever;
    // The array's change count at the last sync: while it stands, no member needs looking at.
    std::uint64_t changes = kNever;
    std::vector<Mirror> members;
  };
  struct MenuMirror {
    MenuItem* item;
    QAction* action;
    std::uint64_t revision = kNever;
  };
  struct TimerMirror {
    Timer* timer;
    QTimer* qtimer;
    std::uint64_t revision = kNever;
  };

  void buildMenus();
  void buildTimers();
  Mirror makeMirror(Control& c, Lookup find, bool arrayMember);
  QWidget* createWidget(Control& c, const Lookup& find);
  QWidget* containerWidget(const std::string& name) const;
  void apply(Mirror& m);
  // Where a control's widget goes: its rectangle, kept off the borders of the frames.
  QRect InsideFrames(const Control& c, QRect r) const;
  void applyMenu(MenuMirror& m);
  void applyTimer(TimerMirror& m);
  template <class T>
  void syncArray(ControlArray<T>& arr, ArrayMirror& am);
  void syncOverlay();
  void syncWindowState();
  // A modal dialog of the core: its controls mirrored among the window's on a dialog of their own,
  // shown while the core holds `aperto`; closing it from its frame (or with ESC) clicks `chiudi`.
  QDialog* makeDialog(const std::string& caption, const int& width, const int& height,
                      const bool& aperto, Button& chiudi, const std::vector<Control*>& controls);
  // The scale taken from the area's size; every widget placed again when it changed.
  void relayout();
  // The window resized to the size "Ingrandisci", "Riduci" or "Dimensione normale" asked for.
  void applyZoom();
  void dropWidget(Mirror& m);
  // The widget shows what the user did to it; after the handler it must show the control again
  // even when the control did not change.
  void force(QWidget* w);
  void changed(QWidget* w);

  void optionClicked(const Lookup& find, QWidget* w);
  void checkClicked(const Lookup& find, QWidget* w);
  void comboChosen(const Lookup& find, QWidget* w, int index);
  void listClicked(const Lookup& find, QWidget* w, int row);
  void menuTriggered(std::size_t index);
  void timerTick(std::size_t index);
  bool shortcut(const std::string& key);
  // A click, key or menu item that reached no behaviour: the player is told so on the status
  // line instead of seeing nothing happen.
  void notAvailable(const std::string& what);

  Gioco& g_;
  QWidget* area_ = nullptr;
  QWidget* surface_ = nullptr;
  QLabel* clock_ = nullptr;
  double scala_ = 1.0;
  int richieste_ = 0;
  GridOverlay* overlay_ = nullptr;
  QDialog* priorita_ = nullptr;
  // The dialog of "Crea un Sudoku per Livello...".
  QDialog* livello_ = nullptr;
  // The core's modal dialogs: their size in twips and whether the core holds them open.
  struct DialogMirror {
    QDialog* dialog;
    const int* width;
    const int* height;
    const bool* aperto;
  };
  std::vector<DialogMirror> dialogs_;
  std::vector<Mirror> singles_;
  std::vector<ArrayMirror> arrays_;
  std::vector<MenuMirror> menus_;
  std::vector<TimerMirror> timers_;
  std::vector<std::uint64_t> overlaySignature_;
  std::string caption_;
  bool hourglass_ = false;
  bool syncing_ = false;
  // While repaintNow() runs: the widgets sync changed.
  bool collecting_ = false;
  std::vector<QPointer<QWidget>> changed_;
  // A key event ignored by a widget travels on to its parents; it reaches the handlers once.
  const QEvent* lastKey_ = nullptr;
  QPointer<QWidget> lastKeyReceiver_;
  std::function<void()> afterSync_;
};

}  // namespace orv
