/*
 * Maps the window's named fonts onto Qt: missing families get a free substitute, and point sizes
 * become pixel sizes.
 */
#include "qt/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <algorithm>
#include <cmath>

namespace orv {

void InstallFontSubstitutions() {
  struct Twin {
    const char* named;
    const char* twin;
  };
  for (const Twin& t :
       {Twin{"MS Sans Serif", "Liberation Sans"}, Twin{"Arial", "Liberation Sans"},
        Twin{"Courier New", "Liberation Mono"}, Twin{"Comic Sans MS", "Comic Neue"}}) {
    const QString named = QString::fromUtf8(t.named);
    // A substitute is added only for a family that is missing, so an installed original is still
    // used.
    if (!QFontDatabase::hasFamily(named))
      QFont::insertSubstitution(named, QString::fromUtf8(t.twin));
  }
}

QFont ToQFont(const Font& f, double scala) {
  QFont q(QString::fromStdString(f.name));
  // At scale 1.5, 8 pt gives 8 × 96/72 × 1.5 = 16 px. The floor of 1 keeps a zero or tiny size
  // valid.
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * 96.0 / 72.0 * scala))));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  return q;
}

}  // namespace orv
