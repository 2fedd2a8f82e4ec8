/*
 * Converts the model's twips and packed colours into Qt pixels and colours, and paints each
 * mirrored control by hand. Each view copies the control's caption, colours, border and font in
 * mirror() and queues a repaint, and its paintEvent draws only from those copies. Views holding a
 * MouseBridge forward press, release, move and double click to the MainWindow together with a
 * Lookup of their control. GridOverlay instead reads the form's line arrays and surface drawings
 * every time it paints, at the scale last given to setScala.
 */
#include "qt/widgets.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "qt/fonts.h"
#include "qt/main_window.h"

namespace orv {

QColor ToQColor(Colore c) {
  // Red sits in bits 16..23, green in 8..15 and blue in 0..7, so 0xFF8000 gives (255, 128, 0).
  return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

int Px(double twips, double scala) {
  // Rounds to the nearest pixel: 1440 twips at scala 1.5 give 144 pixels, and 7 twips at scala 1
  // give 0.
  return static_cast<int>(std::lround(twips * scala / 15.0));
}

QRect PxRect(const Control& c, double scala) {
  const int l = Px(c.left(), scala), t = Px(c.top(), scala);
  // Width and height are far edge minus near edge, each rounded on its own. For left 8 and width 8
  // at scala 1, the left edge is 1 and Px(16) is 1, so the width is 0 where Px(8) alone would give
  // 1.
  return QRect(l, t, Px(c.left() + c.width(), scala) - l, Px(c.top() + c.height(), scala) - t);
}

namespace {

// The toolkit's labels break a caption at blanks when it is wider than the label; the blanks
// of a line that fits are kept, so that "  5  " stays centred on its cell.
QStringList Wrap(const QString& text, const QFontMetrics& fm, int width) {
  QStringList out;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString line;
    qsizetype i = 0;
    const qsizetype n = paragraph.size();
    while (i < n) {
      // The next word with the blanks before it.
      qsizetype j = i;
      while (j < n && paragraph[j] == QLatin1Char(' ')) ++j;
      while (j < n && paragraph[j] != QLatin1Char(' ')) ++j;
      const QString piece = paragraph.mid(i, j - i);
      // A line holding only blanks never breaks, so leading blanks stay with the first word. A
      // single word wider than the label still takes a line of its own, unbroken.
      const bool lineHasWord = !line.trimmed().isEmpty();
      if (lineHasWord && fm.horizontalAdvance(line + piece.trimmed()) > width) {
        out << line;
        // The new line starts at the word itself: the blanks at the break are dropped.
        line = piece.trimmed();
      } else {
        line += piece;
      }
      i = j;
    }
    // Every paragraph emits its last line, even an empty one, so "a\n\nb" still gives three lines.
    out << line;
  }
  return out;
}

}  // namespace

void MouseBridge::press(QMouseEvent* e) {
  window_->mouse(control_, MouseAction::Down, *e);
}

void MouseBridge::release(QMouseEvent* e, bool inside) {
  // The flag is cleared before the handlers run, so the release after the next plain press clicks
  // normally. Up is always sent before Click.
  const bool click = inside && !afterDoubleClick_;
  afterDoubleClick_ = false;
  window_->mouse(control_, MouseAction::Up, *e);
  if (click) window_->mouse(control_, MouseAction::Click, *e);
}

void MouseBridge::move(QMouseEvent* e) {
  window_->mouse(control_, MouseAction::Move, *e);
}

void MouseBridge::doubleClick(QMouseEvent* e) {
  // Set before forwarding, so the release that follows sends Up but no Click.
  afterDoubleClick_ = true;
  window_->mouse(control_, MouseAction::DoubleClick, *e);
}

LabelView::LabelView(MainWindow* window, Lookup control, Qt::Alignment alignment, bool wrap,
                     QWidget* parent)
    : QWidget(parent), mouse_(window, std::move(control)), alignment_(alignment), wrap_(wrap) {
  // Without tracking, Qt delivers moves only while a button is held.
  setMouseTracking(true);
}

int LabelView::textWidth() const {
  // The 2 covers the one-pixel frame on each side that paintEvent draws when the label is framed.
  return QFontMetrics(font()).horizontalAdvance(text_) + (border_ ? 2 : 0);
}

void LabelView::mirror(const Control& c, double scala) {
  text_ = QString::fromStdString(c.caption());
  fore_ = ToQColor(c.foreColor());
  back_ = ToQColor(c.backColor());
  border_ = c.border();
  enabled_ = c.enabled();
  setFont(ToQFont(c.font(), scala));
  update();
}

// Only wrapping labels whose caption holds a newline shrink. The lines are measured unwrapped
// against the widget less one pixel per side: at height 40, three lines need fm.height() of at
// most 12.
QFont LabelView::drawnFont() const {
  QFont f = font();
  if (!wrap_ || !text_.contains(QLatin1Char('\n'))) return f;
  const QStringList lines = text_.split(QLatin1Char('\n'));
  const QRect area = rect().adjusted(1, 1, -1, -1);
  for (;;) {
    const QFontMetrics fm(f);
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
    const bool fits = widest <= area.width() && fm.height() * lines.size() <= area.height();
    // Fonts are sized in pixels (see ToQFont); below seven a digit cannot be read.
    if (fits || f.pixelSize() <= 7) return f;
    f.setPixelSize(f.pixelSize() - 1);
  }
}

void LabelView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), back_);
  QRect area = rect();
  if (border_) {
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Only a framed label loses the frame pixels from its text area.
    area.adjust(1, 1, -1, -1);
  }
  if (text_.isEmpty()) return;
  const QFont f = drawnFont();
  p.setFont(f);
  const QFontMetrics fm(f);
  // Wrapping measures with the same, possibly shrunk, font that draws the text.
  const QStringList lines = wrap_ ? Wrap(text_, fm, area.width()) : text_.split(QLatin1Char('\n'));
  const int lineHeight = fm.height();
  int y = area.top();
  // Integer halving. When the lines are taller than the area the offset is negative, and text
  // starts above the top.
  if (alignment_ & Qt::AlignVCenter) y += (area.height() - lineHeight * lines.size()) / 2;
  p.setPen(enabled_ ? fore_ : QColor(0x80, 0x80, 0x80));
  for (const QString& line : lines) {
    const int w = fm.horizontalAdvance(line);
    int x = area.left();
    if (alignment_ & Qt::AlignHCenter) x += (area.width() - w) / 2;
    if (alignment_ & Qt::AlignRight) x = area.right() + 1 - w;
    // drawText takes the baseline, hence the ascent.
    p.drawText(x, y + fm.ascent(), line);
    y += lineHeight;
  }
}

PictureView::PictureView(MainWindow* window, Lookup control, QWidget* parent)
    : QWidget(parent), mouse_(window, std::move(control)) {}

void PictureView::mirror(const PictureBox& c, double scala) {
  lines_.clear();
  for (const std::string& l : c.lines()) lines_ << QString::fromStdString(l);
  fore_ = ToQColor(c.foreColor());
  back_ = ToQColor(c.backColor());
  border_ = c.border();
  setFont(ToQFont(c.font(), scala));
  // The SVG is reloaded only when the name changes. An empty name loads empty data, which leaves
  // the renderer invalid, so no picture is drawn.
  if (c.picture() != pictureName_) {
    pictureName_ = c.picture();
    if (pictureName_.empty())
      picture_.load(QByteArray());
    else
      picture_.load(QStringLiteral(":/") + QString::fromStdString(pictureName_) +
                    QStringLiteral(".svg"));
  }
  update();
}

void PictureView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Drawing order is background, then the picture stretched over the whole widget, then the lines,
  // then the border last so that nothing covers it.
  p.fillRect(rect(), back_);
  if (picture_.isValid()) {
    p.setRenderHint(QPainter::Antialiasing);
    picture_.render(&p, QRectF(rect()));
  }
  if (!lines_.isEmpty()) {
    p.setFont(font());
    p.setPen(fore_);
    const QFontMetrics fm(font());
    int y = 0;
    for (const QString& line : lines_) {
      // Lines are not clipped: those past the bottom simply fall outside the widget.
      p.drawText(0, y + fm.ascent(), line);
      y += fm.height();
    }
  }
  if (border_) {
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

FrameView::FrameView(QWidget* parent) : QWidget(parent) {}

void FrameView::mirror(const Control& c, double scala) {
  caption_ = QString::fromStdString(c.caption());
  fore_ = ToQColor(c.foreColor());
  back_ = ToQColor(c.backColor());
  setFont(ToQFont(c.font(), scala));
  update();
}

void FrameView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), back_);
  const QFontMetrics fm(font());
  // With a caption, the border's top sits at half the text height, so the caption straddles the
  // edge.
  const int top = caption_.isEmpty() ? 0 : fm.height() / 2;
  // The extra 2 pixels leave room for the white copy shifted by one, which gives the etched look.
  const QRect box(0, top, width() - 2, height() - top - 2);
  p.setPen(QColor(0xA0, 0xA0, 0xA0));
  p.drawRect(box);
  p.setPen(Qt::white);
  p.drawRect(box.translated(1, 1));
  if (caption_.isEmpty()) return;
  const int w = fm.horizontalAdvance(caption_);
  // Blanks the border from x 6 to w + 10 behind the caption; text at 8 leaves two pixels either
  // side.
  p.fillRect(QRect(6, 0, w + 4, fm.height()), back_);
  p.setFont(font());
  // Unlike LabelView, this uses the widget's own enabled state.
  p.setPen(isEnabled() ? fore_ : QColor(0x80, 0x80, 0x80));
  p.drawText(8, fm.ascent(), caption_);
}

void ComboView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  const bool on = isEnabled();
  const QColor ink = on ? QColor(0x20, 0x20, 0x20) : QColor(0xA0, 0xA0, 0xA0);
  p.fillRect(r, on ? QColor(Qt::white) : QColor(0xF0, 0xF0, 0xF0));
  // At scala 1.5 the arrow is lround(16.5) = 17 pixels.
  const int arrow = static_cast<int>(std::lround(kArrow * scala_));
  // For a box 33 wide at scala 1, the button starts at x 22 and is 10 wide, inside the frame's top
  // and bottom pixel.
  const QRect button(r.right() - arrow + 1, 1, arrow - 1, r.height() - 2);
  p.fillRect(button, QColor(0xE4, 0xE4, 0xE4));
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.drawLine(button.topLeft(), button.bottomLeft());
  const QPointF c = QRectF(button).center();
  const double a = scala_;
  // A downward triangle 6a wide and 3.5a tall around the button's centre.
  const QPointF arrowHead[] = {
      {c.x() - 3 * a, c.y() - 1.5 * a}, {c.x() + 3 * a, c.y() - 1.5 * a}, {c.x(), c.y() + 2 * a}};
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPolygon(arrowHead, 3);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(ink);
  p.setFont(font());
  // Index -1, nothing chosen, shows the placeholder.
  const QString text = currentIndex() >= 0 ? currentText() : placeholderText();
  // The text runs from x 2 to one pixel short of the button: 19 pixels in a 33-wide box.
  p.drawText(QRect(2, 0, button.left() - 3, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
}

ShapeView::ShapeView(MainWindow* window, Lookup control, QWidget* parent)
    : QWidget(parent), mouse_(window, std::move(control)) {}

void ShapeView::mirror(const Shape& c) {
  fill_ = ToQColor(c.fillColor());
  outline_ = ToQColor(c.foreColor());
  update();
}

void ShapeView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(outline_, 1));
  p.setBrush(fill_);
  const int side = std::min(width(), height());
  // For 30 by 20, the circle is (5.5, 0.5, 19, 19): centred, and the one-pixel outline stays
  // inside the widget.
  const QRectF circle((width() - side) / 2.0 + 0.5, (height() - side) / 2.0 + 0.5, side - 1.0,
                      side - 1.0);
  p.drawEllipse(circle);
}

ButtonView::ButtonView(MainWindow* window, Lookup control, QWidget* parent)
    : QPushButton(parent), mouse_(window, std::move(control)) {
  setMouseTracking(true);
  // Clicking never takes keyboard focus.
  setFocusPolicy(Qt::NoFocus);
  // This signal is the button's only source of Click: mouseReleaseEvent passes inside as false, so
  // the bridge never sends its own.
  connect(this, &QPushButton::clicked, this, [this] { mouse_.window()->click(mouse_.control()); });
}

// The toolkit reports the press first, then the release, then the click; QPushButton emits its
// click from inside the release, so the release is passed on before it.
void ButtonView::mousePressEvent(QMouseEvent* e) {
  mouse_.press(e);
  QPushButton::mousePressEvent(e);
}

void ButtonView::mouseReleaseEvent(QMouseEvent* e) {
  // Sent first, so handlers see Up before QPushButton's release emits clicked.
  mouse_.release(e, false);
  QPushButton::mouseReleaseEvent(e);
}

void ButtonView::mouseMoveEvent(QMouseEvent* e) {
  mouse_.move(e);
  QPushButton::mouseMoveEvent(e);
}

// A double click on a button is a second press, unless the program listens for double clicks.
void ButtonView::mouseDoubleClickEvent(QMouseEvent* e) {
  // A null result (control unloaded) is handled like a press.
  Control* c = mouse_.control()();
  if (c != nullptr && c->onDblClick)
    mouse_.doubleClick(e);
  else
    mousePressEvent(e);
}

GridOverlay::GridOverlay(const Form1& f, QWidget* parent) : QWidget(parent), f_(f) {
  // Mouse events pass through to the cells beneath, and only what is painted covers them.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void GridOverlay::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Axis-parallel lines as filled bands centred on their coordinate, stretched by half their
  // width at both ends so that thick lines meet in clean corners.
  auto band = [&](const Line& l) {
    // Never thinner than one pixel.
    const int w = std::max(1, static_cast<int>(std::lround(l.borderWidth() * scala_)));
    const QColor colour = ToQColor(l.foreColor());
    const int x1 = Px(std::min(l.x1(), l.x2()), scala_), x2 = Px(std::max(l.x1(), l.x2()), scala_);
    const int y1 = Px(std::min(l.y1(), l.y2()), scala_), y2 = Px(std::max(l.y1(), l.y2()), scala_);
    // A horizontal line from x 10 to 50 with w 3 fills x 9 to 51 and rows y1 - 1 to y1 + 1.
    if (y1 == y2)
      p.fillRect(QRect(x1 - w / 2, y1 - w / 2, x2 - x1 + w, w), colour);
    else if (x1 == x2)
      p.fillRect(QRect(x1 - w / 2, y1 - w / 2, w, y2 - y1 + w), colour);
    else {
      // Slanted lines fall back to a pen between the endpoints in their given order.
      p.setPen(QPen(colour, w));
      p.drawLine(Px(l.x1(), scala_), Px(l.y1(), scala_), Px(l.x2(), scala_), Px(l.y2(), scala_));
    }
  };
  // liO is painted first, then liV, so vertical bands cover horizontal ones where they cross.
  for (const ControlArray<Line>* lines : {&f_.liO, &f_.liV}) {
    for (int i = 0; i < lines->upperBound(); ++i)
      if (lines->loaded(i) && (*lines)[i].visible()) band((*lines)[i]);
  }
  // No antialiasing: every pixel of a shape has its colour.
  for (const Disegno& d : f_.surface.drawings()) {
    p.setPen(
        QPen(ToQColor(d.colore), std::max(1, static_cast<int>(std::lround(d.spessore * scala_)))));
    if (d.tipo == Disegno::Tipo::Cerchio) {
      // A full circle is filled in its own line colour.
      p.setBrush(d.pieno ? QBrush(ToQColor(d.colore)) : QBrush(Qt::NoBrush));
      const int r = Px(d.raggio, scala_);
      p.drawEllipse(QPoint(Px(d.x1, scala_), Px(d.y1, scala_)), r, r);
    } else {
      p.drawLine(Px(d.x1, scala_), Px(d.y1, scala_), Px(d.x2, scala_), Px(d.y2, scala_));
    }
  }
}

}  // namespace orv
