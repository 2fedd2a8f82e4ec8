/*
 * Mirrors the core's window state onto Qt widgets. ShellWindows owns the opening and closing
 * PictureWindow and the AboutBox, and hands each a sync callback that refreshes the main window
 * and then the shell. Each user action handled here first runs the core's handler and then that
 * sync, so the widgets catch up with whatever the handler changed. Each window's mirror() shows or
 * hides it and starts or stops its timer from the core's flags. The main window's close box is
 * caught by an event filter and sent to the core's close handler.
 */
#include "qt/finestre_figura.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "qt/guida.h"
#include "qt/main_window.h"
#include "qt/widgets.h"
#include "ui/avvio_chiusura.h"

namespace orv {

// Each cut is a half-open span [da, a) of one row. Cuts whose y falls outside the shape's height
// are dropped.
QRegion RegionOf(const Sagoma& s) {
  // Built row by row from the pixels left between the cuts: one rectangle a run, united once.
  QList<QRect> rects;
  std::vector<std::vector<std::pair<int, int>>> righe(static_cast<std::size_t>(s.altezza));
  for (const Taglio& t : s.tagli)
    if (t.y >= 0 && t.y < s.altezza) righe[static_cast<std::size_t>(t.y)].push_back({t.da, t.a});
  for (int y = 0; y < s.altezza; ++y) {
    int x = 0;
    // The kept pixels run from x up to the cut's start, then x jumps past the cut. For width 10
    // and one cut {2,5}, a row gives QRect(0,y,2,1) here and QRect(5,y,5,1) after the loop.
    for (const auto& [da, a] : righe[static_cast<std::size_t>(y)]) {
      if (da > x) rects.append(QRect(x, y, da - x, 1));
      x = a;
    }
    if (x < s.larghezza) rects.append(QRect(x, y, s.larghezza - x, 1));
  }
  QRegion r;
  r.setRects(rects.constData(), static_cast<int>(rects.size()));
  return r;
}

// A frameless top-level window with a repeating timer. Each tick runs the core's Timer10 handler
// only while one is set and the timer is still enabled, then syncs so that any window change the
// handler made appears at once.
PictureWindow::PictureWindow(Gioco& g, FinestraFigura& w, std::function<void()> sync)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), g_(g), w_(w), sync_(std::move(sync)) {
  setObjectName(QString::fromStdString(w.nome));
  // What a task bar or a window list shows of a window without a frame.
  setWindowTitle(QStringLiteral("Orvento"));
  // ShellWindows owns this widget through a unique_ptr, so Qt must not delete it on close.
  setAttribute(Qt::WA_DeleteOnClose, false);
  timer_.setSingleShot(false);
  connect(&timer_, &QTimer::timeout, this, [this] {
    const Handler h = w_.Timer10.onTimer;
    if (h && w_.Timer10.enabled()) h();
    sync_();
  });
}

void PictureWindow::mirror() {
  // The timer starts only if it is not already running, so a repeated sync does not restart its
  // count.
  if (w_.Timer10.enabled() && !timer_.isActive()) {
    timer_.start(w_.Timer10.interval());
  } else if (!w_.Timer10.enabled()) {
    timer_.stop();
  }
  // The picture, size and mask are read only when the window goes from hidden to shown.
  if (w_.visibile && !shown_) {
    picture_ = RenderPicture(QString::fromStdString(w_.Picture1.picture()), devicePixelRatioF());
    setFixedSize(Px(w_.width), Px(w_.height));
    // The region of the core's shape; an empty shape leaves nothing to see, and the window is
    // still there for its timer.
    setMask(w_.sagoma.vuota() ? QRegion(-1, -1, 1, 1) : RegionOf(w_.sagoma));
    show();
    shown_ = true;
  } else if (!w_.visibile && shown_) {
    hide();
    shown_ = false;
  }
}

void PictureWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  if (!picture_.isNull()) p.drawImage(0, 0, picture_);
}

void PictureWindow::closeEvent(QCloseEvent* e) {
  e->ignore();
}

void PictureWindow::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  // The core hears of the press before any drag starts, with the position scaled by 15.
  if (const MouseHandler h = w_.Picture1.onMouseDown)
    h(MouseButton::Left, 0, e->position().x() * 15.0, e->position().y() * 15.0);
  if (!w_.trascinata) return;
  // The window manager moves the window with the mouse where it can; else we follow the mouse.
  movingByHand_ = windowHandle() == nullptr || !windowHandle()->startSystemMove();
  // Pressing at global (300,200) with the frame at (250,180) gives grab_ (50,20). A move to
  // (400,260) then places the window at (350,240).
  grab_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void PictureWindow::mouseMoveEvent(QMouseEvent* e) {
  if (movingByHand_ && w_.trascinata && (e->buttons() & Qt::LeftButton))
    move(e->globalPosition().toPoint() - grab_);
}

void PictureWindow::mouseReleaseEvent(QMouseEvent* e) {
  movingByHand_ = false;
  // The release is always reported as the left button, whichever button went up.
  if (const MouseHandler h = w_.Picture1.onMouseUp)
    h(MouseButton::Left, 0, e->position().x() * 15.0, e->position().y() * 15.0);
}

AboutBox::AboutBox(Gioco& g, std::function<void()> sync)
    : QWidget(nullptr, Qt::Dialog), g_(g), sync_(std::move(sync)) {
  Form4& f = g.finestre.form4;
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QString::fromStdString(f.caption));
  setFixedSize(Px(f.width), Px(f.height));
  auto* icon = new QLabel(this);
  icon->setPixmap(QPixmap::fromImage(RenderPicture(QString::fromStdString(f.Picture1.picture()))
                                         .scaled(Px(f.Picture1.width()), Px(f.Picture1.height()),
                                                 Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  widgets_.push_back({&f.Picture1, icon});
  for (Label* l : {&f.Label1, &f.Label2, &f.Label3, &f.Label4}) {
    auto* w = new QLabel(QString::fromStdString(l->caption()), this);
    // Only Label1 wraps its text.
    w->setWordWrap(l == &f.Label1);
    w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = w->font();
    font.setBold(l->font().bold);
    w->setFont(font);
    widgets_.push_back({l, w});
  }
  auto* ok = new QPushButton(QString::fromStdString(f.Command1.caption()), this);
  ok->setObjectName(QStringLiteral("Form4.Command1"));
  ok->setDefault(true);
  // The core closes the box by clearing its visibile flag, and the sync that follows lets mirror()
  // hide it.
  connect(ok, &QPushButton::clicked, this, [this] {
    const Handler h = g_.finestre.form4.Command1.onClick;
    if (h) h();
    sync_();
  });
  widgets_.push_back({&f.Command1, ok});
  // Every core control gets its name and rectangle in one pass over the pairs.
  for (auto& [c, w] : widgets_) {
    w->setObjectName(QString::fromStdString(c->name()));
    w->setGeometry(PxRect(*c));
  }
}

void AboutBox::mirror() {
  const bool visibile = g_.finestre.form4.visibile;
  // Show and raise happen only on a change, so a repeated sync does not pull the box to the front
  // again.
  if (visibile && !isVisible()) {
    show();
    raise();
  } else if (!visibile && isVisible()) {
    hide();
  }
}

void AboutBox::closeEvent(QCloseEvent* e) {
  // Its close box unloads it as "OK" does.
  Form4_Command1_Click(g_);
  e->accept();
  // Accepting hides the widget now, and the sync then brings the other windows in line with the
  // core.
  sync_();
}

ShellWindows::ShellWindows(Gioco& g, MainWindow& main, std::function<void()> end)
    : g_(g), main_(main), end_(std::move(end)), mainShown_(g.finestre.Form1Visibile) {
  auto sync = [this] {
    main_.sync();
    this->sync();
  };
  opening_ = std::make_unique<PictureWindow>(g, g.finestre.form0, sync);
  closing_ = std::make_unique<PictureWindow>(g, g.finestre.form9, sync);
  about_ = std::make_unique<AboutBox>(g, sync);
  main_.installEventFilter(this);
}

ShellWindows::~ShellWindows() {
  main_.removeEventFilter(this);
}

void ShellWindows::sync() {
  // A sync started while another is running returns at once, so a handler reached through the
  // mirrors cannot recurse into it.
  if (syncing_) return;
  syncing_ = true;
  const StatoFinestre& w = g_.finestre;
  opening_->mirror();
  closing_->mirror();
  about_->mirror();
  if (w.Form1Visibile != mainShown_) {
    mainShown_ = w.Form1Visibile;
    if (mainShown_) {
      main_.show();
      main_.raise();
      main_.activateWindow();
    } else {
      main_.hide();
    }
  }
  syncing_ = false;
  // The end callback runs at most once, and only after the guard is released. An empty callback is
  // skipped.
  if (w.Terminato && !ended_) {
    ended_ = true;
    if (end_) end_();
  }
}

bool ShellWindows::eventFilter(QObject* watched, QEvent* event) {
  // Other objects and events pass through untouched.
  if (watched != &main_ || event->type() != QEvent::Close) return false;
  // The window stays open unless the core closes it, and then it is hidden, not destroyed.
  event->ignore();
  Chiudi_Click(g_);
  main_.sync();
  sync();
  return true;
}

}  // namespace orv
