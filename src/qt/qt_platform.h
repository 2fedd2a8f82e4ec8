// The Platform of the real program: Qt dialogs, the system clock, the event loop.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "toolkit/platform.h"

class QPrinter;

namespace orv {

class HelpWindow;

class QtPlatform : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;

  // The window that parents the dialogs and the sync that mirrors the controls into it; the
  // program sets both once the window exists.
  void setWindow(QWidget* window, std::function<void()> sync, std::function<void()> repaint);

  MsgResult messageBox(const std::string& text, const std::string& title, MsgButtons buttons,
                       bool informationIcon) override;
  std::optional<std::string> openFileDialog(const FileDialog& d) override;
  std::optional<std::string> saveFileDialog(const FileDialog& d) override;
  // Qt's print dialog (a printer, or a PDF file); once confirmed, the page the program set with
  // setPrintPage is drawn on the printer chosen.
  PrintResult print(const std::string& title) override;
  void setPrintPage(std::function<bool(QPrinter&)> page) { printPage_ = std::move(page); }
  void beep() override;
  void processEvents() override;
  void repaintNow() override;
  double secondsSinceMidnight() override;
  void randomize() override;
  double random() override;
  std::string currentFolder() override;
  bool setCurrentFolder(const std::string& folder) override;
  // The help pages installed with the program, in the system's browser, or in the program's
  // own help window when no browser starts.
  bool showGuide(const std::string& firstPage) override;
  // Where the installed guide is looked for (InstalledHelpFolders() until set).
  void setGuideFolders(QStringList folders) { guideFolders_ = std::move(folders); }
  // The help window of the program, opened on the page asked for.
  bool showHelp(const std::string& helpFile) override;
  std::optional<Immagine> picture(const std::string& name) override;
  // The system clipboard.
  std::string clipboardText() override;
  void setClipboardText(const std::string& text) override;
  // The help window, once F1 has opened it.
  QWidget* helpWindow() const;

  // How often pending events may run at most while a long procedure asks for it.
  static constexpr int kPumpIntervalMs = 25;

 private:
  std::optional<std::string> fileDialog(const FileDialog& d, bool save);
  void syncWindow();

  QPointer<QWidget> window_;
  std::unique_ptr<HelpWindow> help_;
  std::optional<QStringList> guideFolders_;
  std::function<void()> sync_;
  std::function<void()> repaint_;
  std::function<bool(QPrinter&)> printPage_;
  QElapsedTimer sincePump_;
  bool pumping_ = false;
  std::mt19937_64 rng_;
  std::uint64_t semine_ = 0;
};

// "Sudoku (*.sud)|*.sud" (pairs of description and pattern) as Qt's name filters.
QStringList NameFilters(const std::string& filter);

}  // namespace orv
