#include "qt/program.h"

#include <QApplication>

#include "qt/fonts.h"
#include "ui/avvio_chiusura.h"
#include "ui/finestra.h"

namespace orv {

Program::Program() : g_(platform_) {
  InstallFontSubstitutions();
  CollegaEventi(g_);
  Form_Load(g_);
  window_ = std::make_unique<MainWindow>(g_);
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
