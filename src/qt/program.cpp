#include "qt/program.h"

#include <QApplication>
#include <QPrinter>

#include "qt/fonts.h"
#include "qt/pagina_stampa.h"
#include "ui/avvio_chiusura.h"
#include "ui/finestra.h"

namespace orv {

Program::Program() : g_(platform_) {
  InstallFontSubstitutions();
  CollegaEventi(g_);
  Form_Load(g_);
  window_ = std::make_unique<MainWindow>(g_);
  // "Stampa..." prints the page of the game as it stands when the dialog is confirmed.
  platform_.setPrintPage(
      [this](QPrinter& printer) { return DisegnaDocumento(printer, DescriviDocumento(g_)); });
  platform_.setWindow(
      window_.get(), [this] { window_->sync(); }, [this] { window_->repaintNow(); });
  // The end of the program is the application's end.
  shell_ = std::make_unique<ShellWindows>(g_, *window_, [] { QCoreApplication::quit(); });
  window_->setAfterSync([this] { shell_->sync(); });
}

void Program::start() {
  Form0_Load(g_);
  window_->sync();
}

}  // namespace orv
