#include "qt/guida.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

namespace orv {

QStringList InstalledHelpFolders() {
  const QString app = QCoreApplication::applicationDirPath();
  return {app + QStringLiteral("/guida"), app + QStringLiteral("/../share/orvento/guida")};
}

QStringList HelpFolders() {
  return InstalledHelpFolders() << QDir::currentPath();
}

HelpWindow::HelpWindow() {
  setObjectName(QStringLiteral("Guida"));
  setWindowTitle(QStringLiteral("Guida di Orvento"));
  setOpenExternalLinks(false);
  resize(720, 560);
}

bool HelpWindow::showPage(const QString& page) {
  for (const QString& folder : HelpFolders()) {
    const QFileInfo file(QDir(folder), page);
    if (!file.isFile()) continue;
    showFile(file);
    return true;
  }
  setHtml(QStringLiteral("<h2>Guida non trovata</h2><p>Manca il file della guida <b>%1</b>.</p>")
              .arg(page.toHtmlEscaped()));
  return false;
}

void HelpWindow::showFile(const QFileInfo& file) {
  setSearchPaths({file.absolutePath()});
  setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
}

QImage RenderPicture(const QString& name) {
  QSvgRenderer svg(QStringLiteral(":/") + name + QStringLiteral(".svg"));
  if (!svg.isValid()) return {};
  QImage image(svg.defaultSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  svg.render(&p);
  return image;
}

}  // namespace orv
