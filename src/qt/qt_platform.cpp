#include "qt/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTime>
#include <QUrl>

#include "qt/guida.h"
#include "qt/pagina_stampa.h"

namespace orv {

namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

// Until randomize() is called the draws follow a fixed sequence, as the toolkit's own generator
// does.
QtPlatform::QtPlatform() : rng_(20051) {}

QtPlatform::~QtPlatform() = default;

QWidget* QtPlatform::helpWindow() const {
  return help_.get();
}

void QtPlatform::setWindow(QWidget* window, std::function<void()> sync,
                           std::function<void()> repaint) {
  window_ = window;
  sync_ = std::move(sync);
  repaint_ = std::move(repaint);
}

void QtPlatform::syncWindow() {
  if (sync_) sync_();
}

MsgResult QtPlatform::messageBox(const std::string& text, const std::string& title,
                                 MsgButtons buttons, bool informationIcon) {
  // The player must see the state the question is about.
  syncWindow();
  QMessageBox box(informationIcon ? QMessageBox::Information : QMessageBox::NoIcon, Q(title),
                  Q(text), QMessageBox::NoButton, window_);
  QPushButton* first = nullptr;
  QPushButton* second = nullptr;
  QPushButton* third = nullptr;
  switch (buttons) {
    case MsgButtons::Ok:
      first = box.addButton(QMessageBox::Ok);
      box.setEscapeButton(first);
      break;
    case MsgButtons::OkCancel:
      first = box.addButton(QMessageBox::Ok);
      second = box.addButton(QMessageBox::Cancel);
      box.setEscapeButton(second);
      break;
    case MsgButtons::YesNo:
      first = box.addButton(QMessageBox::Yes);
      second = box.addButton(QMessageBox::No);
      box.setEscapeButton(second);
      break;
    case MsgButtons::YesNoCancel:
      first = box.addButton(QMessageBox::Yes);
      second = box.addButton(QMessageBox::No);
      third = box.addButton(QMessageBox::Cancel);
      third->setText(QStringLiteral("Annulla"));
      box.setEscapeButton(third);
      break;
  }
  // The program speaks Italian whatever the desktop's language.
  if (buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel)
    first->setText(QStringLiteral("Sì"));
  if (buttons == MsgButtons::OkCancel) second->setText(QStringLiteral("Annulla"));
  box.setDefaultButton(first);
  box.exec();
  const bool secondPressed = second != nullptr && box.clickedButton() == second;
  switch (buttons) {
    case MsgButtons::Ok:
      return MsgResult::Ok;
    case MsgButtons::OkCancel:
      return secondPressed ? MsgResult::Cancel : MsgResult::Ok;
    case MsgButtons::YesNo:
      return secondPressed ? MsgResult::No : MsgResult::Yes;
    case MsgButtons::YesNoCancel:
      if (third != nullptr && box.clickedButton() == third) return MsgResult::Cancel;
      return secondPressed ? MsgResult::No : MsgResult::Yes;
  }
  return MsgResult::Ok;
}

QStringList NameFilters(const std::string& filter) {
  const QStringList parts = Q(filter).split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    const QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
    if (patterns.isEmpty()) {
      out << description;
      continue;
    }
    // Qt reads the patterns from the parentheses at the end, separated by blanks.
    const QString shown = QLatin1Char('(') + patterns + QLatin1Char(')');
    if (description.endsWith(shown)) description = description.chopped(shown.size()).trimmed();
    out << description + QStringLiteral(" (") +
               QString(patterns).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
  }
  return out;
}

std::optional<std::string> QtPlatform::fileDialog(const FileDialog& d, bool save) {
  syncWindow();
  QFileDialog dialog(window_, Q(d.title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The same dialog on every desktop (and under a bare X server); a save replaces an existing
  // file without asking, as the program always did.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setObjectName(save ? QStringLiteral("DialogoSalva") : QStringLiteral("DialogoApri"));
  // The program speaks Italian whatever the desktop's language (the rest of the dialog follows the
  // Qt translation the program loads, where installed).
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Cerca in:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nome file:"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo file:"));
  dialog.setLabelText(QFileDialog::Accept, save ? QStringLiteral("Salva") : QStringLiteral("Apri"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Annulla"));
  const QStringList filters = NameFilters(d.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!d.defaultExtension.empty()) dialog.setDefaultSuffix(Q(d.defaultExtension));
  if (!d.initialFolder.empty()) dialog.setDirectory(Q(d.initialFolder));
  if (!d.fileName.empty()) dialog.selectFile(Q(d.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(dialog.selectedFiles().constFirst()).toStdString();
}

std::optional<std::string> QtPlatform::openFileDialog(const FileDialog& d) {
  return fileDialog(d, false);
}

std::optional<std::string> QtPlatform::saveFileDialog(const FileDialog& d) {
  return fileDialog(d, true);
}

PrintResult QtPlatform::print(const std::string& title) {
  QPrinter printer(QPrinter::HighResolution);
  ImpostaPagina(printer);
  printer.setDocName(QString::fromStdString(title));
  QPrintDialog dialog(&printer, window_);
  dialog.setWindowTitle(QStringLiteral("Stampa"));
  if (dialog.exec() != QDialog::Accepted) return PrintResult::Cancelled;
  // The dialog puts back its printer's paper: a PDF file gets the document's own page, a real
  // printer keeps its paper, and the page is drawn in the middle of it.
  if (printer.outputFormat() == QPrinter::PdfFormat) ImpostaPagina(printer);
  printer.setFullPage(true);
  return printPage_ && printPage_(printer) ? PrintResult::Printed : PrintResult::Failed;
}

void QtPlatform::beep() {
  QApplication::beep();
}

void QtPlatform::processEvents() {
  // A handler run from here may itself ask for events: the outer pump is still running, so the
  // inner request returns at once instead of nesting event loops without end.
  if (pumping_) return;
  if (sincePump_.isValid() && sincePump_.elapsed() < kPumpIntervalMs) return;
  pumping_ = true;
  syncWindow();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  sincePump_.restart();
  pumping_ = false;
}

void QtPlatform::repaintNow() {
  // A creation resets the window hundreds of times a second, and each reset asks for a repaint:
  // painted every time, the window would show nothing but resets (and cost more than the work).
  // Within a pump interval the next pump, or the return to the event loop, paints it anyway.
  if (sincePump_.isValid() && sincePump_.elapsed() < kPumpIntervalMs) return;
  if (repaint_) repaint_();
  sincePump_.restart();
}

double QtPlatform::secondsSinceMidnight() {
  return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void QtPlatform::randomize() {
  // Calls a few microseconds apart read the same clock: a count of the calls and the last draw
  // go into the seed too, so that each call starts a sequence of its own.
  const auto now = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
  const std::uint64_t prima = rng_();
  ++semine_;
  std::seed_seq seed{static_cast<std::uint32_t>(now),
                     static_cast<std::uint32_t>(now >> 32),
                     static_cast<std::uint32_t>(QCoreApplication::applicationPid()),
                     static_cast<std::uint32_t>(semine_),
                     static_cast<std::uint32_t>(prima),
                     static_cast<std::uint32_t>(prima >> 32)};
  rng_.seed(seed);
}

double QtPlatform::random() {
  // 53 random bits scaled into [0, 1): never 1, whatever the rounding.
  return static_cast<double>(rng_() >> 11) * 0x1.0p-53;
}

std::string QtPlatform::currentFolder() {
  return QDir::toNativeSeparators(QDir::currentPath()).toStdString();
}

bool QtPlatform::setCurrentFolder(const std::string& folder) {
  return QDir::setCurrent(Q(folder));
}

bool QtPlatform::showGuide(const std::string& firstPage) {
  for (const QString& folder : guideFolders_.value_or(InstalledHelpFolders())) {
    const QFileInfo file(QDir(folder), Q(firstPage));
    if (!file.isFile()) continue;
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))) return true;
    if (!help_) help_ = std::make_unique<HelpWindow>();
    help_->showFile(file);
    help_->showOver(window_);
    return true;
  }
  return false;
}

bool QtPlatform::showHelp(const std::string& helpFile) {
  if (!help_) help_ = std::make_unique<HelpWindow>();
  const bool found = help_->showPage(Q(helpFile));
  help_->showOver(window_);
  return found;
}

std::string QtPlatform::clipboardText() {
  return QGuiApplication::clipboard()->text().toStdString();
}

void QtPlatform::setClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(Q(text));
}

std::optional<Immagine> QtPlatform::picture(const std::string& name) {
  const QImage image = RenderPicture(Q(name));
  if (image.isNull()) return std::nullopt;
  Immagine out;
  out.larghezza = image.width();
  out.altezza = image.height();
  out.pixel.reserve(static_cast<std::size_t>(out.larghezza) * out.altezza);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) out.pixel.push_back(image.pixel(x, y) & 0xFFFFFF);
  return out;
}

}  // namespace orv
