/*
 * Finds and shows the help pages and renders the program's SVG pictures. showPage walks
 * HelpFolders in order and passes the first matching file to showFile, which points the browser's
 * search path at that file's folder so relative links and images resolve. showOver places the
 * window only the first time it is shown.
 */
#include "qt/guida.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <algorithm>

namespace orv {

QStringList InstalledHelpFolders() {
  const QString app = QCoreApplication::applicationDirPath();
  return {app + QStringLiteral("/guida"), app + QStringLiteral("/../share/orvento/guida")};
}

QStringList HelpFolders() {
  // The current folder comes last, so installed pages win over a stray copy.
  return InstalledHelpFolders() << QDir::currentPath();
}

HelpWindow::HelpWindow() : browser_(new QTextBrowser(this)), close_(new QPushButton(this)) {
  setObjectName(QStringLiteral("Guida"));
  setWindowTitle(QStringLiteral("Guida di Orvento"));
  browser_->setOpenExternalLinks(false);
  close_->setText(QStringLiteral("Chiudi"));
  close_->setObjectName(QStringLiteral("Chiudi"));
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addLayout(buttons);
  resize(720, 560);
}

void HelpWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void HelpWindow::showOver(const QWidget* over) {
  // Placement happens only on the first showing. After that the window stays where the player left
  // it.
  if (!placed_ && over != nullptr) {
    // On the screen of the main window, centred on it and kept inside that screen.
    QRect r(QPoint(), size());
    r.moveCenter(over->frameGeometry().center());
    if (const QScreen* s = over->screen()) {
      const QRect room = s->availableGeometry();
      r.setSize(r.size().boundedTo(room.size()));
      // On a screen spanning x 0..1919 with the window 720 wide, a left of 1540 is clamped to 1919
      // − 720 + 1 = 1200, so the right edge stays on screen.
      r.moveLeft(std::clamp(r.left(), room.left(), room.right() - r.width() + 1));
      r.moveTop(std::clamp(r.top(), room.top(), room.bottom() - r.height() + 1));
    }
    resize(r.size());
    move(r.topLeft());
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

bool HelpWindow::showPage(const QString& page) {
  for (const QString& folder : HelpFolders()) {
    const QFileInfo file(QDir(folder), page);
    if (!file.isFile()) continue;
    showFile(file);
    return true;
  }
  // When no folder holds the page, the browser shows a note with the escaped page name.
  browser_->setHtml(
      QStringLiteral("<h2>Guida non trovata</h2><p>Manca il file della guida <b>%1</b>.</p>")
          .arg(page.toHtmlEscaped()));
  return false;
}

void HelpWindow::showFile(const QFileInfo& file) {
  browser_->setSearchPaths({file.absolutePath()});
  browser_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
}

QImage RenderPicture(const QString& name, double ratio) {
  QSvgRenderer svg(QStringLiteral(":/") + name + QStringLiteral(".svg"));
  // A missing or invalid resource gives a null image, which PictureWindow::paintEvent leaves
  // undrawn.
  if (!svg.isValid()) return {};
  const QSize size = svg.defaultSize();
  // A 100×50 drawing at ratio 2 becomes a 200×100 image. The ratio set on it makes it paint at
  // 100×50 logical pixels.
  QImage image(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

}  // namespace orv
