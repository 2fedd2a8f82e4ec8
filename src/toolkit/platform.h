// What lies outside the program: dialogs, the clock, randomness, the event loop, the shell.
#pragma once

#include <optional>
#include <string>

#include "toolkit/sagoma.h"

namespace orv {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };
enum class PrintResult { Printed, Cancelled, Failed };

struct FileDialog {
  std::string title;
  // Filter as the dialog shows it, e.g. "Sudoku (*.sud)|*.sud".
  std::string filter;
  std::string defaultExtension;
  std::string initialFolder;
  std::string fileName;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Modal; returns the button pressed.
  virtual MsgResult messageBox(const std::string& text, const std::string& title,
                               MsgButtons buttons, bool informationIcon) = 0;
  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<std::string> openFileDialog(const FileDialog& d) = 0;
  virtual std::optional<std::string> saveFileDialog(const FileDialog& d) = 0;
  // The print dialog for the document `title`; once confirmed, the program's page goes to the
  // printer (or file) chosen there. The page itself is the program's own drawing, which the
  // platform holds: the core only asks for it to be printed.
  virtual PrintResult print(const std::string& title) = 0;
  virtual void beep() = 0;
  // Let pending window events run (timers, buttons, keys may be handled right here).
  virtual void processEvents() = 0;
  // False for a platform that never shows the window (the batch tool): no label is seen, so
  // the core may write some of them late.
  virtual bool showsWindow() const { return true; }
  // Repaint the window now, before control returns to the event loop.
  virtual void repaintNow() = 0;
  virtual double secondsSinceMidnight() = 0;
  // Seeds the random source from the clock.
  virtual void randomize() = 0;
  // Uniform in [0, 1).
  virtual double random() = 0;
  virtual std::string currentFolder() = 0;
  virtual bool setCurrentFolder(const std::string& folder) = 0;
  // Opens the complete guide installed with the program (its help pages, whole) at `firstPage`;
  // false when the pages cannot be found. It never runs a program: a guide looked up beside a
  // game, or in the current folder, could be anything that happens to lie there.
  virtual bool showGuide(const std::string& firstPage) = 0;
  // Opens the application help file; false when it cannot be shown.
  virtual bool showHelp(const std::string& helpFile) = 0;
  // The system clipboard's text, and a text put there. A platform without one keeps its own.
  virtual std::string clipboardText() { return clipboard_; }
  virtual void setClipboardText(const std::string& text) { clipboard_ = text; }
  // The pixels of a picture of the program ("apertura", "chiusura"); nothing when the platform
  // has no pictures (the batch tool), and the window then keeps its whole rectangle.
  virtual std::optional<Immagine> picture(const std::string& name) {
    (void)name;
    return std::nullopt;
  }

 private:
  std::string clipboard_;
};

}  // namespace orv
