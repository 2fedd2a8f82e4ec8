#include "qt/main_window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "model/schema.h"
#include "qt/fonts.h"
#include "qt/keys.h"

namespace orv {

namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

// Back colours fill the widget in every state; text colours are set for the active and the
// inactive window only, so that disabled controls keep the style's grey text.
void SetColours(QWidget* w, std::initializer_list<QPalette::ColorRole> backRoles, QColor back,
                std::initializer_list<QPalette::ColorRole> foreRoles, QColor fore) {
  QPalette p = w->palette();
  for (QPalette::ColorRole r : backRoles) p.setColor(r, back);
  for (QPalette::ColorRole r : foreRoles) {
    p.setColor(QPalette::Active, r, fore);
    p.setColor(QPalette::Inactive, r, fore);
  }
  if (p != w->palette()) w->setPalette(p);
}

void SetFont(QWidget* w, const Font& f, double scala) {
  const QFont q = ToQFont(f, scala);
  if (q != w->font()) w->setFont(q);
}

// The ticks of options and check boxes grow with their text; at the design size the style's own
// size stands.
void SetIndicator(QWidget* w, const char* kind, double scala) {
  QString sheet;
  if (std::abs(scala - 1.0) > 1e-9) {
    const int side = static_cast<int>(std::lround(13 * scala));
    sheet = QStringLiteral("%1::indicator { width: %2px; height: %2px; }")
                .arg(QLatin1String(kind))
                .arg(side);
  }
  if (w->styleSheet() != sheet) w->setStyleSheet(sheet);
}

// Under the menus: the surface at the window's scale, in the middle of whatever room the window
// gives it. It asks for the room of the size chosen in "Visualizza".
class Area : public QWidget {
 public:
  Area(std::function<QSize()> hint, std::function<void()> resized, QWidget* parent)
      : QWidget(parent), hint_(std::move(hint)), resized_(std::move(resized)) {}
  QSize sizeHint() const override { return hint_(); }

 protected:
  void resizeEvent(QResizeEvent*) override { resized_(); }

 private:
  std::function<QSize()> hint_;
  std::function<void()> resized_;
};

Qt::Alignment LabelAlignment(const std::string& name) {
  // Cells, headings, the counter and the semaphore caption sit in the middle of their label;
  // every other label reads from its top-left corner.
  if (name == "caN" || name == "ri" || name == "co" || name == "SemaLab" || name == "Fatti")
    return Qt::AlignCenter;
  return Qt::AlignLeft | Qt::AlignTop;
}

bool Lightweight(const Control& c) {
  switch (c.kind()) {
    case Kind::Label:
    case Kind::Shape:
    case Kind::Line:
      return true;
    case Kind::PictureBox:
      return !static_cast<const PictureBox&>(c).picture().empty();
    default:
      return false;
  }
}

// The text box that only kept the keyboard focus on the window: the key filter does that here.
bool NotShown(const Control& c) {
  return c.name() == "Civetta";
}

MouseButton ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return MouseButton::Left;
  }
}

// During a pointer move the toolkit passes the buttons held as bits (0 when none).
MouseButton ButtonsHeld(Qt::MouseButtons b) {
  int bits = 0;
  if (b & Qt::LeftButton) bits |= static_cast<int>(MouseButton::Left);
  if (b & Qt::RightButton) bits |= static_cast<int>(MouseButton::Right);
  if (b & Qt::MiddleButton) bits |= static_cast<int>(MouseButton::Middle);
  return static_cast<MouseButton>(bits);
}

}  // namespace

MainWindow::MainWindow(Gioco& g, QWidget* parent) : QMainWindow(parent), g_(g) {
  area_ = new Area(
      [this] {
        const double z = FattoreScala(g_.scala.Livello);
        return QSize(Px(g_.f.width, z), Px(g_.f.height, z));
      },
      [this] { relayout(); }, this);
  area_->setMinimumSize(Px(g.f.width, FattoreScala(kScalaMinima)),
                        Px(g.f.height, FattoreScala(kScalaMinima)));
  area_->setAutoFillBackground(true);
  SetColours(area_, {QPalette::Window}, ToQColor(kFacciaPulsante), {QPalette::WindowText},
             ToQColor(kTestoPulsante));
  richieste_ = g.scala.Richieste;
  surface_ = new QWidget(area_);
  surface_->setGeometry(0, 0, Px(g.f.width), Px(g.f.height));
  surface_->setAutoFillBackground(true);
  SetColours(surface_, {QPalette::Window}, ToQColor(kFacciaPulsante), {QPalette::WindowText},
             ToQColor(kTestoPulsante));
  // Keys go to the window's handlers; the surface keeps the focus so that no button or option
  // takes them for itself.
  surface_->setFocusPolicy(Qt::StrongFocus);
  setCentralWidget(area_);
  // The status line is there from the start, so that the window keeps its size when it first
  // has something to say. The clock and the summary of the game stand on its right.
  clock_ = new QLabel(this);
  clock_->setObjectName(QStringLiteral("orologio"));
  statusBar()->addPermanentWidget(clock_);

  // Bottom to top: the grid lines over nothing, every single control above them; the cells and
  // headings (array members) are slid under the lines as they are made.
  overlay_ = new GridOverlay(g_.f, surface_);
  overlay_->setGeometry(surface_->rect());
  for (Control* c : g_.f.controlli()) {
    if (c->index() >= 0 || c->kind() == Kind::MenuItem || c->kind() == Kind::Timer) continue;
    singles_.push_back(makeMirror(
        *c, [c] { return c; }, false));
  }
  // The priority dialog: its controls are mirrored among the window's, on a modal dialog of their
  // own that shows while the core holds it open (they name no container, so they stay there).
  // Closing it from its frame (or with ESC) is its "OK".
  priorita_ = makeDialog(g.f3.caption, g.f3.width, g.f3.height, g.f3.aperto, g.f3.faiEsci,
                         g.f3.controlli());
  // The level dialog, mirrored the same way; closing it from its frame (or with ESC) is "Annulla".
  livello_ = makeDialog(g.fLiv.caption, g.fLiv.width, g.fLiv.height, g.fLiv.aperto,
                        g.fLiv.livAnnulla, g.fLiv.controlli());
  // Containers can come after what they hold in the list: parent everything once all exist.
  for (Mirror& m : singles_) {
    if (!m.widget) continue;
    m.container = m.control->container();
    if (!m.container.empty()) m.widget->setParent(containerWidget(m.container));
  }
  // As in the toolkit we follow, labels, shapes and pictures lie under the controls that are
  // windows of their own (buttons, lists, boxes, frames) wherever the two overlap.
  for (Mirror& m : singles_)
    if (m.widget && !Lightweight(*m.control)) m.widget->raise();
  buildMenus();
  buildTimers();
  sync();
  // The size the area asks for, whole: left to itself, a window starts no larger than two thirds
  // of a small screen.
  resize(sizeHint());
  qApp->installEventFilter(this);
  surface_->setFocus();
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  if (hourglass_) QApplication::restoreOverrideCursor();
}

QWidget* MainWindow::containerWidget(const std::string& name) const {
  for (const Mirror& m : singles_)
    if (m.widget && m.control->name() == name &&
        (m.control->kind() == Kind::Frame || m.control->kind() == Kind::PictureBox))
      return m.widget;
  return surface_;
}

MainWindow::Mirror MainWindow::makeMirror(Control& c, Lookup find, bool arrayMember) {
  Mirror m;
  m.control = &c;
  m.find = std::move(find);
  m.arrayMember = arrayMember;
  m.widget = createWidget(c, m.find);
  if (m.widget && arrayMember) {
    m.container = c.container();
    QWidget* parent = m.container.empty() ? surface_ : containerWidget(m.container);
    m.widget->setParent(parent);
    if (parent == surface_) m.widget->stackUnder(overlay_);
  }
  return m;
}

QWidget* MainWindow::createWidget(Control& c, const Lookup& find) {
  if (NotShown(c)) return nullptr;
  QWidget* w = nullptr;
  switch (c.kind()) {
    case Kind::Label:
      w = new LabelView(this, find, LabelAlignment(c.name()), c.name() == "caN", surface_);
      break;
    case Kind::Button:
      w = new ButtonView(this, find, surface_);
      break;
    case Kind::OptionButton: {
      auto* r = new QRadioButton(surface_);
      // The group of the controls decides which option is selected, not Qt.
      r->setAutoExclusive(false);
      r->setAutoFillBackground(true);
      connect(r, &QRadioButton::clicked, this, [this, find, r] { optionClicked(find, r); });
      w = r;
      break;
    }
    case Kind::CheckBox: {
      auto* b = new QCheckBox(surface_);
      b->setAutoFillBackground(true);
      connect(b, &QCheckBox::clicked, this, [this, find, b] { checkClicked(find, b); });
      w = b;
      break;
    }
    case Kind::ComboBox: {
      auto* b = new ComboView(surface_);
      b->view()->setMinimumWidth(48);
      connect(b, &QComboBox::activated, this, [this, find, b](int i) { comboChosen(find, b, i); });
      w = b;
      break;
    }
    case Kind::ListBox: {
      auto* l = new QListWidget(surface_);
      l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      l->setSelectionMode(QAbstractItemView::SingleSelection);
      l->setFrameShape(QFrame::NoFrame);
      connect(l, &QListWidget::itemClicked, this,
              [this, find, l](QListWidgetItem* item) { listClicked(find, l, l->row(item)); });
      // A line reached by dragging the pointer or by the keys is selected too, so that the list
      // never shows a line the program does not hold as selected (the mirror blocks this signal
      // while it sets the line itself).
      connect(l, &QListWidget::currentRowChanged, this, [this, find, l](int row) {
        const Control* c = find();
        if (row >= 0 && c != nullptr && static_cast<const ListBox*>(c)->listIndex() != row)
          listClicked(find, l, row);
      });
      w = l;
      break;
    }
    case Kind::TextBox: {
      auto* e = new QLineEdit(surface_);
      connect(e, &QLineEdit::textEdited, this, [this, find](const QString& text) {
        // Typing is the text box's own behaviour; the program reads the text when it needs it.
        if (Control* t = find()) t->setCaption(text.toStdString());
        sync();
      });
      w = e;
      break;
    }
    case Kind::Frame:
      w = new FrameView(surface_);
      break;
    case Kind::PictureBox:
      w = new PictureView(this, find, surface_);
      break;
    case Kind::Shape:
      w = new ShapeView(this, find, surface_);
      break;
    case Kind::Line:
    case Kind::MenuItem:
    case Kind::Timer:
      return nullptr;
  }
  if (c.kind() != Kind::TextBox) w->setFocusPolicy(Qt::NoFocus);
  return w;
}

void MainWindow::buildMenus() {
  std::set<std::string> parents;
  for (const MenuItem* m : g_.f.menu) parents.insert(m->parent());
  std::map<std::string, QMenu*> menus;
  for (std::size_t i = 0; i < g_.f.menu.size(); ++i) {
    MenuItem& m = *g_.f.menu[i];
    QMenu* parent = nullptr;
    if (auto it = menus.find(m.parent()); it != menus.end()) parent = it->second;
    QAction* a = nullptr;
    if (parents.count(m.name()) != 0) {
      QMenu* sub = parent ? parent->addMenu(Q(m.caption())) : menuBar()->addMenu(Q(m.caption()));
      menus[m.name()] = sub;
      a = sub->menuAction();
    } else if (m.separator()) {
      a = parent ? parent->addSeparator() : menuBar()->addSeparator();
    } else {
      a = parent ? parent->addAction(Q(m.caption())) : menuBar()->addAction(Q(m.caption()));
      connect(a, &QAction::triggered, this, [this, i] { menuTriggered(i); });
    }
    menus_.push_back({&m, a, kNever});
  }
}

void MainWindow::buildTimers() {
  std::size_t i = 0;
  for (Control* c : g_.f.controlli()) {
    if (c->kind() != Kind::Timer) continue;
    auto* q = new QTimer(this);
    const std::size_t index = i++;
    connect(q, &QTimer::timeout, this, [this, index] { timerTick(index); });
    timers_.push_back({static_cast<Timer*>(c), q, kNever});
  }
}

void MainWindow::changed(QWidget* w) {
  if (collecting_ && w) changed_.emplace_back(w);
}

void MainWindow::sync() {
  if (syncing_) return;
  syncing_ = true;
  for (Mirror& m : singles_) {
    if (m.widget && m.control->revision() != m.revision) apply(m);
  }
  std::size_t k = 0;
  g_.f.perOgniArray([&](auto& arr) {
    if (arrays_.size() <= k) arrays_.resize(k + 1);
    syncArray(arr, arrays_[k++]);
  });
  for (MenuMirror& m : menus_)
    if (m.item->revision() != m.revision) applyMenu(m);
  for (TimerMirror& t : timers_)
    if (t.timer->revision() != t.revision) applyTimer(t);
  syncOverlay();
  syncWindowState();
  syncing_ = false;
  if (afterSync_) afterSync_();
}

template <class T>
void MainWindow::syncArray(ControlArray<T>& arr, ArrayMirror& am) {
  // Grid lines are painted by the overlay.
  if constexpr (std::is_same_v<T, Line>) {
    return;
  } else {
    if (arr.changes() == am.changes && arr.structure() == am.structure) return;
    if (arr.structure() != am.structure) {
      // Members were loaded or unloaded: a pointer kept for a member may now belong to another
      // object, so every member past the first gets a new mirror.
      for (std::size_t i = 1; i < am.members.size(); ++i) dropWidget(am.members[i]);
      am.members.resize(1);
      if (!am.members[0].control)
        am.members[0] = makeMirror(
            arr[0], [&arr] { return static_cast<Control*>(&arr[0]); }, true);
      for (int i = 1; i < arr.upperBound(); ++i) {
        am.members.emplace_back();
        if (arr.loaded(i))
          am.members.back() = makeMirror(
              arr[i], [&arr, i]() -> Control* { return arr.loaded(i) ? &arr[i] : nullptr; }, true);
      }
      am.structure = arr.structure();
    }
    for (Mirror& m : am.members)
      if (m.widget && m.control->revision() != m.revision) apply(m);
    am.changes = arr.changes();
  }
}

void MainWindow::dropWidget(Mirror& m) {
  if (m.widget) {
    // A handler of this very widget may be running: it goes once control is back in the loop.
    m.widget->hide();
    m.widget->deleteLater();
  }
  m = Mirror{};
}

void MainWindow::force(QWidget* w) {
  for (Mirror& m : singles_)
    if (m.widget == w) m.revision = kNever;
  for (ArrayMirror& a : arrays_)
    for (Mirror& m : a.members)
      if (m.widget == w) {
        m.revision = kNever;
        a.changes = kNever;
      }
}

void MainWindow::apply(Mirror& m) {
  Control& c = *m.control;
  QWidget* w = m.widget;
  m.revision = c.revision();
  changed(w);
  if (c.container() != m.container) {
    m.container = c.container();
    QWidget* parent = m.container.empty() ? surface_ : containerWidget(m.container);
    w->setParent(parent);
    if (parent == surface_ && m.arrayMember) w->stackUnder(overlay_);
  }
  if (!c.visible()) {
    // A hidden control is brought fully up to date when it shows again (that is a change too).
    w->hide();
    return;
  }
  const QRect r = InsideFrames(c, PxRect(c, scala_));
  if (w->geometry() != r) w->setGeometry(r);
  w->setEnabled(c.enabled());
  const QString tip = Q(c.tooltip());
  if (w->toolTip() != tip) w->setToolTip(tip);
  const QColor back = ToQColor(c.backColor()), fore = ToQColor(c.foreColor());
  switch (c.kind()) {
    case Kind::Label: {
      auto* l = static_cast<LabelView*>(w);
      l->mirror(c, scala_);
      // A caption longer than its label widens it, as a label sized to its caption would be:
      // " 2 Errori" and the counter must be read whole.
      const int extra = l->wraps() ? 0 : l->textWidth() - r.width();
      if (extra > 0) {
        QRect wide = r;
        if (l->alignment() & Qt::AlignHCenter)
          wide.adjust(-extra / 2, 0, extra - extra / 2, 0);
        else
          wide.setWidth(r.width() + extra);
        w->setGeometry(wide);
      }
      break;
    }
    case Kind::Button: {
      auto* b = static_cast<QPushButton*>(w);
      if (b->text() != Q(c.caption())) b->setText(Q(c.caption()));
      SetFont(b, c.font(), scala_);
      SetColours(b, {QPalette::Button}, back, {QPalette::ButtonText}, fore);
      break;
    }
    case Kind::OptionButton: {
      auto* r = static_cast<QRadioButton*>(w);
      const QSignalBlocker block(r);
      if (r->text() != Q(c.caption())) r->setText(Q(c.caption()));
      r->setChecked(static_cast<OptionButton&>(c).value());
      SetFont(r, c.font(), scala_);
      SetIndicator(r, "QRadioButton", scala_);
      SetColours(r, {QPalette::Window, QPalette::Button}, back,
                 {QPalette::WindowText, QPalette::ButtonText}, fore);
      break;
    }
    case Kind::CheckBox: {
      auto* b = static_cast<QCheckBox*>(w);
      const QSignalBlocker block(b);
      if (b->text() != Q(c.caption())) b->setText(Q(c.caption()));
      b->setChecked(static_cast<CheckBox&>(c).checked());
      SetFont(b, c.font(), scala_);
      SetIndicator(b, "QCheckBox", scala_);
      SetColours(b, {QPalette::Window}, back, {QPalette::WindowText, QPalette::ButtonText}, fore);
      break;
    }
    case Kind::ComboBox: {
      auto* b = static_cast<QComboBox*>(w);
      const auto& combo = static_cast<ComboBox&>(c);
      const QSignalBlocker block(b);
      QStringList items;
      for (const std::string& s : combo.items()) items << Q(s);
      QStringList shown;
      for (int i = 0; i < b->count(); ++i) shown << b->itemText(i);
      if (items != shown) {
        b->clear();
        b->addItems(items);
      }
      const int index = b->findText(Q(combo.text()));
      if (index < 0 && b->placeholderText() != Q(combo.text()))
        b->setPlaceholderText(Q(combo.text()));
      if (b->currentIndex() != index) b->setCurrentIndex(index);
      SetFont(b, c.font(), scala_);
      static_cast<ComboView*>(b)->setScala(scala_);
      b->view()->setMinimumWidth(Px(720, scala_));
      break;
    }
    case Kind::ListBox: {
      auto* l = static_cast<QListWidget*>(w);
      const auto& list = static_cast<ListBox&>(c);
      const QSignalBlocker block(l);
      // Lines are mostly appended: keep what is already there when it still matches.
      int same = 0;
      while (same < l->count() && same < list.count() &&
             l->item(same)->text() == Q(list.item(same)))
        ++same;
      const bool cambiate = same < l->count() || same < list.count();
      while (l->count() > same) delete l->takeItem(l->count() - 1);
      for (int i = same; i < list.count(); ++i) l->addItem(Q(list.item(i)));
      // The view lays out its items on a zero timer, which the next sync would restart: during a
      // long run that lets events through every few milliseconds the new lines would never show.
      if (cambiate) l->doItemsLayout();
      if (list.listIndex() < 0) {
        l->clearSelection();
        l->setCurrentRow(-1);
      } else if (l->currentRow() != list.listIndex()) {
        l->setCurrentRow(list.listIndex());
      }
      SetFont(l, c.font(), scala_);
      SetColours(l, {QPalette::Base, QPalette::Window}, back,
                 {QPalette::Text, QPalette::WindowText}, fore);
      break;
    }
    case Kind::TextBox: {
      auto* e = static_cast<QLineEdit*>(w);
      const QSignalBlocker block(e);
      if (e->text() != Q(c.caption())) e->setText(Q(c.caption()));
      SetFont(e, c.font(), scala_);
      SetColours(e, {QPalette::Base}, back, {QPalette::Text}, fore);
      break;
    }
    case Kind::Frame:
      static_cast<FrameView*>(w)->mirror(c, scala_);
      break;
    case Kind::PictureBox:
      static_cast<PictureView*>(w)->mirror(static_cast<PictureBox&>(c), scala_);
      break;
    case Kind::Shape:
      static_cast<ShapeView*>(w)->mirror(static_cast<Shape&>(c));
      break;
    case Kind::Line:
    case Kind::MenuItem:
    case Kind::Timer:
      break;
  }
  w->show();
}

QRect MainWindow::InsideFrames(const Control& c, QRect r) const {
  // A frame's etched border is two pixels wide on every side but the top, where its caption
  // runs. What it holds stays within; a box lying on the window across its border (the digit
  // chooser across "Mostra Candidati") stops short of it.
  for (const Mirror& m : singles_) {
    if (m.control->kind() != Kind::Frame || !m.control->visible()) continue;
    const QRect frame = PxRect(*m.control, scala_);
    if (c.container() == m.control->name()) {
      return r.intersected(QRect(2, 0, frame.width() - 4, frame.height() - 2));
    }
    if (c.container().empty() && c.kind() == Kind::ComboBox && frame.contains(r.topLeft()) &&
        r.right() > frame.right() - 2)
      r.setRight(frame.right() - 2);
  }
  return r;
}

void MainWindow::applyMenu(MenuMirror& m) {
  MenuItem& item = *m.item;
  QAction* a = m.action;
  m.revision = item.revision();
  const QSignalBlocker block(a);
  a->setVisible(item.visible());
  if (item.separator()) return;
  QString text = Q(item.caption());
  if (!item.shortcut().empty()) text += QLatin1Char('\t') + Q(item.shortcut());
  if (a->text() != text) a->setText(text);
  a->setEnabled(item.enabled());
  // Only a ticked item shows a mark; an unticked one looks like any other.
  a->setCheckable(item.checked());
  a->setChecked(item.checked());
}

void MainWindow::applyTimer(TimerMirror& t) {
  t.revision = t.timer->revision();
  const bool run = t.timer->enabled() && t.timer->interval() > 0;
  if (!run) {
    t.qtimer->stop();
  } else if (!t.qtimer->isActive() || t.qtimer->interval() != t.timer->interval()) {
    t.qtimer->start(t.timer->interval());
  }
}

void MainWindow::syncOverlay() {
  std::vector<std::uint64_t> signature;
  signature.reserve(48);
  for (const ControlArray<Line>* lines : {&g_.f.liO, &g_.f.liV}) {
    signature.push_back(lines->structure());
    for (int i = 0; i < lines->upperBound(); ++i)
      signature.push_back(lines->loaded(i) ? (*lines)[i].revision() : kNever);
  }
  signature.push_back(g_.f.surface.revision());
  if (signature != overlaySignature_) {
    overlaySignature_ = std::move(signature);
    overlay_->update();
    changed(overlay_);
  }
}

QDialog* MainWindow::makeDialog(const std::string& caption, const int& width, const int& height,
                                const bool& aperto, Button& chiudi,
                                const std::vector<Control*>& controls) {
  auto* d = new QDialog(this);
  d->setModal(true);
  d->setFixedSize(Px(width, scala_), Px(height, scala_));
  d->setWindowTitle(Q(caption));
  connect(d, &QDialog::rejected, this, [this, &aperto, &chiudi] {
    if (!aperto) return;
    if (const Handler h = chiudi.onClick) h();
    sync();
  });
  for (Control* c : controls) {
    Mirror m = makeMirror(
        *c, [c] { return c; }, false);
    if (m.widget) m.widget->setParent(d);
    singles_.push_back(std::move(m));
  }
  dialogs_.push_back({d, &width, &height, &aperto});
  return d;
}

void MainWindow::syncWindowState() {
  for (const DialogMirror& d : dialogs_)
    if (*d.aperto != d.dialog->isVisible()) d.dialog->setVisible(*d.aperto);
  if (g_.f.caption != caption_) {
    caption_ = g_.f.caption;
    setWindowTitle(Q(caption_));
  }
  if (const QString clock = Q(g_.f.statusLine); clock_->text() != clock) clock_->setText(clock);
  if (g_.scala.Richieste != richieste_) {
    richieste_ = g_.scala.Richieste;
    applyZoom();
  }
  const bool busy = g_.f.mousePointer == MousePointer::Hourglass;
  if (busy != hourglass_) {
    hourglass_ = busy;
    if (busy)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  }
}

void MainWindow::repaintNow() {
  collecting_ = true;
  sync();
  collecting_ = false;
  std::vector<QPointer<QWidget>> widgets;
  widgets.swap(changed_);
  for (const QPointer<QWidget>& w : widgets) {
    if (!w || !w->isVisible()) continue;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w.data()))
      area->viewport()->repaint();
    else
      w->repaint();
  }
}

void MainWindow::notAvailable(const std::string& what) {
  statusBar()->showMessage(
      QString::fromStdString(what) + QStringLiteral(": non ancora disponibile"), 5000);
}

QString MainWindow::statusText() const {
  return statusBar()->currentMessage();
}

QString MainWindow::clockText() const {
  return clock_->text();
}

void MainWindow::relayout() {
  if (surface_ == nullptr || overlay_ == nullptr) return;
  const double w = Px(g_.f.width), h = Px(g_.f.height);
  const double s = std::max(0.25, std::min(area_->width() / w, area_->height() / h));
  const QSize size(Px(g_.f.width, s), Px(g_.f.height, s));
  surface_->setGeometry(QRect(
      QPoint((area_->width() - size.width()) / 2, (area_->height() - size.height()) / 2), size));
  overlay_->setGeometry(surface_->rect());
  if (std::abs(s - scala_) < 1e-9) return;
  scala_ = s;
  overlay_->setScala(s);
  overlay_->update();
  for (const DialogMirror& d : dialogs_) d.dialog->setFixedSize(Px(*d.width, s), Px(*d.height, s));
  // Every widget placed and lettered again at the new scale.
  for (Mirror& m : singles_) m.revision = kNever;
  for (ArrayMirror& a : arrays_) {
    a.changes = kNever;
    for (Mirror& m : a.members) m.revision = kNever;
  }
  if (syncing_)
    QTimer::singleShot(0, this, [this] { sync(); });
  else
    sync();
}

void MainWindow::applyZoom() {
  area_->updateGeometry();
  if (!isVisible()) {
    adjustSize();
    return;
  }
  // A maximised window gives up its maximised state for the size asked for.
  if (isMaximized() || isFullScreen()) showNormal();
  QSize whole = area_->sizeHint() + (size() - area_->size());
  if (const QScreen* s = screen()) whole = whole.boundedTo(s->availableGeometry().size());
  resize(whole);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const Qt::WindowStates s = windowState();
  const WindowState state = (s & Qt::WindowMinimized) ? WindowState::Minimized
                            : (s & (Qt::WindowMaximized | Qt::WindowFullScreen))
                                ? WindowState::Maximized
                                : WindowState::Normal;
  if (state == g_.f.windowState) return;
  g_.f.windowState = state;
  if (const Handler h = g_.f.onResize) h();
  sync();
}

namespace {

// How the status line names a control: by what the player reads on it.
std::string NameForPlayer(const Control& c) {
  if (c.name() == "caN") return "Casella " + NomeCasella(c.index());
  if (c.name() == "ListCons") return "Lavagna";
  std::string s = c.caption();
  s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
  // A caption that lines its shortcut up with blanks ("Guida Completa      F1") is read without
  // them.
  if (const std::size_t gap = s.find("  "); gap != std::string::npos) s.erase(gap);
  return s.empty() ? c.name() : s;
}

}  // namespace

void MainWindow::click(const Lookup& control) {
  Control* c = control();
  if (c == nullptr) return;
  if (!c->onClick) {
    // A control that answers to presses and releases (the hold-down buttons) has its behaviour
    // there.
    if (!c->onMouseDown && !c->onMouseUp) notAvailable(NameForPlayer(*c));
    return;
  }
  // A copy: the handler may rewire the very control it belongs to.
  const Handler h = c->onClick;
  h();
  sync();
}

void MainWindow::mouse(const Lookup& control, MouseAction action, const QMouseEvent& e) {
  Control* c = control();
  if (c == nullptr) return;
  // Back to twips at the design size, whatever the scale the window shows it at.
  const double x = e.position().x() * 15.0 / scala_, y = e.position().y() * 15.0 / scala_;
  const int shift = ShiftState(e.modifiers());
  MouseHandler h;
  MouseButton button = ButtonOf(e.button());
  switch (action) {
    case MouseAction::Down:
      h = c->onMouseDown;
      break;
    case MouseAction::Up:
      h = c->onMouseUp;
      break;
    case MouseAction::Move:
      h = c->onMouseMove;
      button = ButtonsHeld(e.buttons());
      break;
    case MouseAction::Click:
      if (e.button() == Qt::LeftButton)
        click(control);
      else if (!c->onMouseDown && !c->onMouseUp)
        notAvailable(NameForPlayer(*c));
      return;
    case MouseAction::DoubleClick:
      if (e.button() == Qt::LeftButton && c->onDblClick) {
        const Handler d = c->onDblClick;
        d();
        sync();
      }
      return;
  }
  if (!h) return;
  h(button, shift, x, y);
  sync();
}

void MainWindow::optionClicked(const Lookup& find, QWidget* w) {
  force(w);
  if (Control* c = find(); c != nullptr && c->onClick)
    static_cast<OptionButton*>(c)->setValue(true);
  else if (c != nullptr)
    notAvailable(NameForPlayer(*c));
  sync();
}

void MainWindow::checkClicked(const Lookup& find, QWidget* w) {
  force(w);
  if (Control* c = find(); c != nullptr && c->onClick) {
    auto* b = static_cast<CheckBox*>(c);
    b->setChecked(!b->checked());
    const Handler h = c->onClick;
    h();
  } else if (c != nullptr) {
    notAvailable(NameForPlayer(*c));
  }
  sync();
}

void MainWindow::comboChosen(const Lookup& find, QWidget* w, int index) {
  force(w);
  if (Control* c = find()) {
    auto* combo = static_cast<ComboBox*>(c);
    // Choosing from the list is the combo's click; a program that only listens for changes of
    // its text hears it as that.
    const Handler h = combo->onClick ? combo->onClick : combo->onChange;
    if (h && index >= 0 && index < static_cast<int>(combo->items().size())) {
      combo->setText(combo->items()[static_cast<std::size_t>(index)]);
      h();
    } else if (!h) {
      notAvailable(NameForPlayer(*c));
    }
  }
  sync();
}

void MainWindow::listClicked(const Lookup& find, QWidget* w, int row) {
  force(w);
  if (Control* c = find(); c != nullptr && c->onClick) {
    static_cast<ListBox*>(c)->setListIndex(row);
    const Handler h = c->onClick;
    h();
  } else if (c != nullptr) {
    notAvailable(NameForPlayer(*c));
  }
  sync();
}

void MainWindow::menuTriggered(std::size_t index) {
  MenuMirror& m = menus_[index];
  m.revision = kNever;
  const Handler h = m.item->onClick;
  if (h && m.item->enabled())
    h();
  else if (m.item->enabled())
    notAvailable(NameForPlayer(*m.item));
  sync();
}

void MainWindow::timerTick(std::size_t index) {
  Timer& t = *timers_[index].timer;
  const Handler h = t.onTimer;
  if (h && t.enabled()) h();
  sync();
}

bool MainWindow::shortcut(const std::string& key) {
  for (MenuItem* mp : g_.f.menu) {
    MenuItem& m = *mp;
    if (m.shortcut() != key) continue;
    if (m.enabled() && m.visible() && m.onClick) {
      const Handler h = m.onClick;
      h();
    } else if (m.enabled() && m.visible()) {
      notAvailable(NameForPlayer(m));
    }
    return true;
  }
  return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  if (!watched->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(watched);
  if (w->window() != this) return false;
  if (event == lastKey_ && lastKeyReceiver_ && w != lastKeyReceiver_ &&
      w->isAncestorOf(lastKeyReceiver_))
    return false;
  lastKey_ = event;
  lastKeyReceiver_ = w;

  const auto* ke = static_cast<const QKeyEvent*>(event);
  int code = VirtualKey(ke->key(), ke->modifiers());
  int shift = ShiftState(ke->modifiers());
  StandardShortcut(*ke, code, shift);
  // A modifier key pressed holds itself, whatever the system reports with its press.
  if (type == QEvent::KeyPress) {
    if (code == 16) shift |= kShift;
    if (code == 17) shift |= kCtrl;
    if (code == 18) shift |= kAlt;
  }
  // The window's handlers have the key; only a text box goes on to type it. A key kept from
  // the widgets goes no further, so the next one, which may come in the same memory, is new.
  const bool consume = qobject_cast<QLineEdit*>(w) == nullptr;
  if (consume) lastKey_ = nullptr;
  if (type == QEvent::KeyRelease) {
    // Auto-repeat sends releases between the repeated presses; the key is still down.
    if (ke->isAutoRepeat()) return consume;
    if (const KeyHandler up = g_.f.onKeyUp; up && code >= 0) {
      up(code, shift);
      sync();
    }
    return consume;
  }
  if (const KeyHandler down = g_.f.onKeyDown; down && code >= 0) down(code, shift);
  if (const KeyPressHandler press = g_.f.onKeyPress; press) {
    if (const int ascii = TypedCharacter(*ke); ascii >= 0) press(ascii);
  }
  // Keys are the window's: without its handlers a key does nothing yet (modifiers alone never
  // do anything, and the shortcut keys speak for themselves below).
  const bool modifier = code == 16 || code == 17 || code == 18;
  if (!g_.f.onKeyDown && !g_.f.onKeyPress && !g_.f.onKeyUp && code >= 0 && !modifier &&
      code != tasti::F2 && code != tasti::F12)
    notAvailable("Tasto");
  bool consumed = consume;
  if (code == tasti::F2)
    consumed = shortcut("F2") || consumed;
  else if (code == tasti::F12)
    consumed = shortcut("F12") || consumed;
  sync();
  return consumed;
}

QWidget* MainWindow::widget(const std::string& fullName) const {
  for (const Mirror& m : singles_)
    if (m.control->fullName() == fullName) return m.widget;
  for (const ArrayMirror& a : arrays_)
    for (const Mirror& m : a.members) {
      const Control* c = m.find ? m.find() : nullptr;
      if (c != nullptr && c == m.control && c->fullName() == fullName) return m.widget;
    }
  return nullptr;
}

QAction* MainWindow::action(const std::string& menuName) const {
  for (const MenuMirror& m : menus_)
    if (m.item->name() == menuName) return m.action;
  return nullptr;
}

}  // namespace orv
