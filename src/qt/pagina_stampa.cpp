/*
 * Draws the print document on a paged device, with positions given in points. Pagina wraps the
 * painter and turns points into device units. Testa draws the header lines. DisegnaGriglia draws
 * the grid, its digits, the red row letters and the block lines. DisegnaDocumento centres the page
 * on the paper, draws those two, then breaks the legend, example and moves into lines and lays
 * them out in columns, starting new pages as needed. ImpostaPagina gives the device the document's
 * own page size with zero margins.
 */
#include "qt/pagina_stampa.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace orv {

namespace {

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Everything is placed in points from the paper's corner; `k` turns points into device units.
class Pagina {
 public:
  // Only the horizontal DPI is read, and it scales both axes. At 600 dpi k_ is 600 / 72 ≈ 8.33, so
  // a 10-point length becomes about 83 device units.
  explicit Pagina(QPainter& p) : p_(p), k_(p.device()->logicalDpiX() / 72.0) {}

  QRectF R(double x, double y, double w, double h) const {
    return QRectF(x * k_, y * k_, w * k_, h * k_);
  }
  QPen Penna(double punti, Qt::PenStyle stile = Qt::SolidLine) const {
    QPen pen(Qt::black, punti * k_, stile);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
  }
  void Linea(double x1, double y1, double x2, double y2, const QPen& pen) {
    p_.setPen(pen);
    p_.drawLine(QPointF(x1 * k_, y1 * k_), QPointF(x2 * k_, y2 * k_));
  }
  void Testo(const QRectF& r, int allinea, const QString& t, const QFont& f, QColor colore) {
    p_.setFont(f);
    p_.setPen(colore);
    p_.drawText(r, allinea | Qt::TextSingleLine, t);
  }
  // Font sizes are in points of the device, so they need no scaling of their own.
  QFont Carattere(std::string_view famiglia, double punti, bool grassetto = false) const {
    QFont f(Q(famiglia));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
  }
  double Interlinea(const QFont& f) const {
    // Measured with the device's metrics, then divided by k_, so the result is in points like
    // every coordinate passed to R and Linea.
    return QFontMetricsF(f, p_.device()).lineSpacing() / k_;
  }
  double Larghezza(const QFont& f, const QString& t) const {
    return QFontMetricsF(f, p_.device()).horizontalAdvance(t) / k_;
  }

 private:
  QPainter& p_;
  double k_;
};

struct RigaColonna {
  QString testo;
  bool grassetto = false;
};

// A text broken into lines no wider than `larghezza`, at blanks where it can be.
std::vector<QString> Spezza(const Pagina& pg, const QFont& f, const QString& t, double larghezza) {
  std::vector<QString> righe;
  QString riga;
  // A line that is still empty takes the next word whatever its width. A word wider than the
  // column therefore gets a line of its own rather than being dropped or looping forever.
  for (const QString& parola : t.split(QLatin1Char(' '))) {
    const QString prova = riga.isEmpty() ? parola : riga + QLatin1Char(' ') + parola;
    if (riga.isEmpty() || pg.Larghezza(f, prova) <= larghezza) {
      riga = prova;
    } else {
      righe.push_back(riga);
      riga = parola;
    }
  }
  // The last line is always pushed, so an empty text still yields one empty row. For example, "a b
  // c" with room only for "a b" gives "a b" and "c".
  righe.push_back(riga);
  return righe;
}

void Testa(Pagina& pg, const DocumentoStampa& d) {
  using namespace pagina;
  const QFont arial = pg.Carattere(kCarattereTesto, kCorpoTesta);
  const double larghezza = kLarghezza - kMargineSinistro - kMargineDestro;
  pg.Testo(pg.R(kMargineSinistro, kMargineAlto, larghezza, kInterlineaTesta),
           Qt::AlignLeft | Qt::AlignVCenter, Q(RigaFile(d)), arial, Qt::black);
  pg.Testo(pg.R(kMargineSinistro, kMargineAlto + 2 * kInterlineaTesta, larghezza, kInterlineaTesta),
           Qt::AlignLeft | Qt::AlignVCenter, Q(kLettereColonne), arial, Qt::red);
}

void DisegnaGriglia(Pagina& pg, const DocumentoStampa& d) {
  using namespace pagina;
  QFont cifre = pg.Carattere(kCarattereCifre, kCorpoCifre);
  cifre.setFamilies({Q(kCarattereCifre), Q(kCarattereCifreAlternativo)});
  const double x0 = kSinistraGriglia, y0 = kAltoGriglia, lato = 9 * kLato;
  const QPen punteggiata = pg.Penna(0.5, Qt::DotLine);
  // Only the eight inner lines are dotted. The border and block lines drawn afterwards with
  // thicker pens cover the dotted ones where they meet.
  for (int i = 1; i < 9; ++i) {
    pg.Linea(x0 + i * kLato, y0, x0 + i * kLato, y0 + lato, punteggiata);
    pg.Linea(x0, y0 + i * kLato, x0 + lato, y0 + i * kLato, punteggiata);
  }
  const QPen bordo = pg.Penna(kBordoEsterno);
  pg.Linea(x0, y0, x0 + lato, y0, bordo);
  pg.Linea(x0, y0 + lato, x0 + lato, y0 + lato, bordo);
  pg.Linea(x0, y0, x0, y0 + lato, bordo);
  pg.Linea(x0 + lato, y0, x0 + lato, y0 + lato, bordo);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      const char v = d.Righe[r][c];
      // Any character outside '1'..'9' leaves its cell blank.
      if (v < '1' || v > '9') continue;
      pg.Testo(pg.R(x0 + c * kLato, y0 + r * kLato, kLato, kLato), Qt::AlignCenter,
               QString(QLatin1Char(v)), cifre, Qt::black);
    }
  const QFont arial = pg.Carattere(kCarattereTesto, kCorpoTesta);
  for (int r = 0; r < 9; ++r)
    pg.Testo(pg.R(kSinistraLettere, y0 + r * kLato, kLato, kLato), Qt::AlignLeft | Qt::AlignVCenter,
             QString(QLatin1Char(static_cast<char>('A' + r))), arial, Qt::red);
  const QPen quadri = pg.Penna(kSpessoreLinee);
  for (const pagina::Linea& l : kLineeQuadri) pg.Linea(l.x1, l.y1, l.x2, l.y2, quadri);
}

}  // namespace

void ImpostaPagina(QPagedPaintDevice& device) {
  // QPageSize is given inches here, so the point sizes are divided by 72.
  device.setPageLayout(QPageLayout(QPageSize(QSizeF(pagina::kLarghezza / 72, pagina::kAltezza / 72),
                                             QPageSize::Inch, QStringLiteral("Orvento")),
                                   QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

bool DisegnaDocumento(QPagedPaintDevice& device, const DocumentoStampa& d) {
  using namespace pagina;
  QPainter p;
  if (!p.begin(&device)) return false;
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // On paper larger than the document's page (a printer's A4 or Letter), the page stands in its
  // middle.
  const QRectF carta = device.pageLayout().fullRectPoints();
  const double k = device.logicalDpiX() / 72.0;
  // Half the spare paper goes on each side: paper 100 points wider than the page puts it 50 points
  // in. max(0) keeps paper smaller than the page from shifting the drawing off its top-left
  // corner.
  p.translate(std::max(0.0, (carta.width() - kLarghezza) / 2) * k,
              std::max(0.0, (carta.height() - kAltezza) / 2) * k);
  Pagina pg(p);
  Testa(pg, d);
  DisegnaGriglia(pg, d);

  // The legend, the example and the moves, in six columns filled one after the other and as
  // even as the page allows.
  const QFont normale = pg.Carattere(kCarattereTesto, kCorpoColonne);
  const QFont grassetto = pg.Carattere(kCarattereTesto, kCorpoColonne, true);
  const double interlinea = pg.Interlinea(normale);
  // The usable width, less the gaps between columns, shared equally among the columns.
  const double larghezza =
      (kLarghezza - kMargineSinistro - kMargineDestro - (kColonne - 1) * kSpazioColonne) / kColonne;
  std::vector<RigaColonna> righe;
  const auto aggiungi = [&](std::string_view t, bool b) {
    for (QString& r : Spezza(pg, b ? grassetto : normale, Q(t), larghezza))
      righe.push_back({std::move(r), b});
  };
  aggiungi(kTitoloLegenda, true);
  for (std::string_view v : kLegenda) aggiungi(v, false);
  aggiungi(kTitoloEsempio, true);
  aggiungi(kRigaEsempio, false);
  aggiungi(kTitoloMosse, true);
  for (const std::string& m : d.Mosse) aggiungi(m, false);

  // The columns begin three bold line heights below the grid's bottom edge.
  double alto = kAltoGriglia + 9 * kLato + 3 * pg.Interlinea(grassetto);
  std::size_t i = 0;
  while (i < righe.size()) {
    // The number of lines that fit between alto and the bottom margin. It is at least 1, so each
    // pass draws something and the loop always ends.
    const int posto = std::max(1, static_cast<int>((kAltezza - kMargineBasso - alto) / interlinea));
    const std::size_t resto = righe.size() - i;
    // This keeps the columns even instead of filling the first one to the bottom. With 20 lines
    // left and 6 columns, each gets ceil(20/6) = 4, so 5 columns are used. A page with room for
    // only 3 lines per column caps it at 3.
    const int perColonna = std::min(posto, static_cast<int>((resto + kColonne - 1) / kColonne));
    for (int c = 0; c < kColonne && i < righe.size(); ++c)
      for (int n = 0; n < perColonna && i < righe.size(); ++n, ++i) {
        const double x = kMargineSinistro + c * (larghezza + kSpazioColonne);
        pg.Testo(pg.R(x, alto + n * interlinea, larghezza, interlinea),
                 Qt::AlignLeft | Qt::AlignVCenter, righe[i].testo,
                 righe[i].grassetto ? grassetto : normale, Qt::black);
      }
    if (i < righe.size()) {
      // A failed new page stops the drawing. Later pages start their columns at the top margin,
      // since they have no grid.
      if (!device.newPage()) return false;
      alto = kMargineAlto;
    }
  }
  // The result of end() is what the caller sees, so a failure while finishing also reports false.
  return p.end();
}

}  // namespace orv
