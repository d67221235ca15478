#include "platform/qt/Raster.h"

#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

namespace platform::qt {


bool IsKopieerToets(int Key, Qt::KeyboardModifiers Modifiers) {
  return Key == Qt::Key_C && (Modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool IsPlakToets(int Key, Qt::KeyboardModifiers Modifiers) {
  return Key == Qt::Key_V && (Modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool IsUndoToets(int Key, Qt::KeyboardModifiers Modifiers) {
  return Key == Qt::Key_Z && (Modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool IsRedoToets(int Key, Qt::KeyboardModifiers Modifiers) {
  const Qt::KeyboardModifiers m = Modifiers & ~Qt::KeypadModifier;
  return (Key == Qt::Key_Y && m == Qt::ControlModifier) ||
         (Key == Qt::Key_Z && m == (Qt::ControlModifier | Qt::ShiftModifier));
}

TRaster::TRaster(QWidget* Ouder) : QTableWidget(Ouder) {
  // A step names its cells by row and column: once rows or columns come or
  // go (a window filling the grid anew), those name other cells; a row
  // command of the log (AlsRijOpdracht) keeps them.
  const auto wissen = [this] {
    if (!rijOpdracht_) WissenUndo();
  };
  QAbstractItemModel* m = model();
  connect(m, &QAbstractItemModel::rowsInserted, this, wissen);
  connect(m, &QAbstractItemModel::rowsRemoved, this, wissen);
  connect(m, &QAbstractItemModel::columnsInserted, this, wissen);
  connect(m, &QAbstractItemModel::columnsRemoved, this, wissen);
  connect(m, &QAbstractItemModel::rowsMoved, this, wissen);
  connect(m, &QAbstractItemModel::columnsMoved, this, wissen);
  connect(m, &QAbstractItemModel::layoutChanged, this, wissen);
  connect(m, &QAbstractItemModel::modelReset, this, wissen);
}

// The table's base deletes the model after this grid's members are gone,
// and the model reports the reset: the log must not hear of it then.
TRaster::~TRaster() { disconnect(model(), nullptr, this, nullptr); }

std::string TRaster::Cells(int ACol, int ARow) const {
  const QTableWidgetItem* it = item(ARow, ACol);
  return it ? it->text().toStdString() : std::string();
}

void TRaster::Cells(int ACol, int ARow, const std::string& Tekst) {
  if (ACol < 0 || ARow < 0 || ACol >= columnCount() || ARow >= rowCount()) return;
  NoterenCel(ACol, ARow);
  QTableWidgetItem* it = item(ARow, ACol);
  if (!it) {
    it = new QTableWidgetItem;
    setItem(ARow, ACol, it);
  }
  const QString t = QString::fromStdString(Tekst);
  if (it->text() != t) it->setText(t);
}

bool TRaster::Bereikbaar(int ACol, int ARow) const {
  if (ACol < 0 || ARow < 0 || ACol >= columnCount() || ARow >= rowCount()) return false;
  const QTableWidgetItem* it = item(ARow, ACol);
  // A cell without an item behaves as a new item would.
  return !it || (it->flags().testFlag(Qt::ItemIsEnabled) && it->flags().testFlag(Qt::ItemIsSelectable));
}

bool TRaster::Bewerkbaar(int ACol, int ARow) const {
  if (editTriggers() == NoEditTriggers || !Bereikbaar(ACol, ARow)) return false;
  const QTableWidgetItem* it = item(ARow, ACol);
  return !it || it->flags().testFlag(Qt::ItemIsEditable);
}

// The selected block that holds the current cell; else the current cell
// alone (a selection left elsewhere is not where the user works).
TGridSelectie TRaster::Selection() const {
  const int r = currentRow(), c = currentColumn();
  for (const QTableWidgetSelectionRange& b : selectedRanges())
    if (r >= b.topRow() && r <= b.bottomRow() && c >= b.leftColumn() && c <= b.rightColumn())
      return {b.leftColumn(), b.topRow(), b.rightColumn(), b.bottomRow()};
  return {c, r, c, r};
}

std::optional<std::string> TRaster::Weigering(int ACol, int ARow, const std::string& Tekst) const {
  return CelWeigering ? CelWeigering(ACol, ARow, Tekst) : std::nullopt;
}

void TRaster::Geplakt(const std::vector<TCelWijziging>& Cellen) {
  if (NaPlakken && !Cellen.empty()) NaPlakken(Cellen);
}

void TRaster::Kopieren() const { KopierenGridNaarKlembord(*this); }

bool TRaster::Plakken() {
  const StapOpname stap(*this);
  return PlakkenKlembordInGrid(*this, plakUndo_);
}

void TRaster::SchrijvenBlok(const std::vector<TCelWijziging>& Cellen) {
  const StapOpname stap(*this);
  std::vector<TCelWijziging> gewijzigd;
  for (const TCelWijziging& w : Cellen) {
    if (!Bewerkbaar(w.ACol, w.ARow)) continue;
    std::string oud = Cells(w.ACol, w.ARow);
    if (oud == w.Nieuw) continue;
    Cells(w.ACol, w.ARow, w.Nieuw);
    gewijzigd.push_back({w.ACol, w.ARow, std::move(oud), w.Nieuw});
  }
  Geplakt(gewijzigd);
}

// ---- the undo log ----------------------------------------------------------------

void TRaster::EigenUndo(bool Aan) {
  eigenUndo_ = Aan;
  if (!Aan) WissenUndo();
}

void TRaster::WissenUndo() {
  log_.clear();
  positie_ = 0;
  if (opnameDiepte_ > 0) vervallen_ = true;
}

TRaster::CelStand TRaster::LezenStand(int ACol, int ARow) const {
  CelStand s;
  const QTableWidgetItem* it = item(ARow, ACol);
  if (!it) return s;
  s.Tekst = it->text();
  const QMap<int, QVariant> rollen = model()->itemData(model()->index(ARow, ACol));
  for (auto i = rollen.cbegin(); i != rollen.cend(); ++i)
    if (i.key() >= Qt::UserRole && i.value().isValid()) s.Eigen.insert(i.key(), i.value());
  return s;
}

// Through the model as the cell editor writes, as one change of the cell:
// the window's handlers see the text and the kept values together.
void TRaster::SchrijvenStand(int ACol, int ARow, const CelStand& Stand) {
  QMap<int, QVariant> rollen;
  for (int rol : LezenStand(ACol, ARow).Eigen.keys()) rollen.insert(rol, QVariant());
  for (auto i = Stand.Eigen.cbegin(); i != Stand.Eigen.cend(); ++i) rollen.insert(i.key(), i.value());
  rollen.insert(Qt::EditRole, Stand.Tekst);
  model()->setItemData(model()->index(ARow, ACol), rollen);
}

void TRaster::BeginStap() {
  if (!eigenUndo_ || zetten_) return;
  if (opnameDiepte_++ > 0) return;
  opname_.clear();
  genoteerd_.clear();
  vervallen_ = false;
}

void TRaster::NoterenCel(int ACol, int ARow) {
  if (opnameDiepte_ == 0 || !genoteerd_.insert({ACol, ARow}).second) return;
  opname_.push_back({ACol, ARow, LezenStand(ACol, ARow), {}});
}

void TRaster::EindeStap() {
  if (opnameDiepte_ == 0 || --opnameDiepte_ > 0) return;
  Stap stap;
  for (CelStap& c : opname_) {
    if (c.ACol >= columnCount() || c.ARow >= rowCount()) continue;
    c.Nieuw = LezenStand(c.ACol, c.ARow);
    if (!(c.Nieuw == c.Oud)) stap.Cellen.push_back(std::move(c));
  }
  opname_.clear();
  genoteerd_.clear();
  if (!vervallen_ && !stap.Cellen.empty()) Toevoegen(std::move(stap));
}

void TRaster::Toevoegen(Stap S) {
  log_.resize(positie_);
  log_.push_back(std::move(S));
  if (log_.size() > MaxStappen) log_.erase(log_.begin());
  positie_ = log_.size();
}

void TRaster::AlsRijOpdracht(const std::function<bool()>& Doen, const std::function<void()>& Terug) {
  if (!eigenUndo_ || zetten_ || opnameDiepte_ > 0) {
    Doen();
    return;
  }
  bool gedaan = false;
  {
    const QScopedValueRollback opdracht(rijOpdracht_, true);
    gedaan = Doen();
  }
  if (gedaan) Toevoegen({{}, Doen, Terug});
}

void TRaster::AlsEenStap(const std::function<void()>& Wijziging) {
  const StapOpname stap(*this);
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) NoterenCel(c, r);
  Wijziging();
}

bool TRaster::Zetten(const Stap& S, bool Terug) {
  const QScopedValueRollback zetten(zetten_, true);
  if (S.Doen) {
    const QScopedValueRollback opdracht(rijOpdracht_, true);
    if (Terug) {
      S.Terug();
      return true;
    }
    // A command that cannot be done again leaves the rows as the undo left
    // them: the steps after it were made on other rows.
    if (S.Doen()) return true;
    WissenUndo();
    return false;
  }
  // The cells must still show what the step left (to redo: what it found);
  // else the window wrote them since, and the log no longer fits the grid.
  for (const CelStap& c : S.Cellen)
    if (c.ACol >= columnCount() || c.ARow >= rowCount() ||
        LezenStand(c.ACol, c.ARow).Tekst != (Terug ? c.Nieuw : c.Oud).Tekst) {
      WissenUndo();
      return false;
    }
  const CelStap& eerste = S.Cellen.front();
  int links = eerste.ACol, rechts = links, boven = eerste.ARow, onder = boven;
  for (const CelStap& c : S.Cellen) {
    SchrijvenStand(c.ACol, c.ARow, Terug ? c.Oud : c.Nieuw);
    links = std::min(links, c.ACol), rechts = std::max(rechts, c.ACol);
    boven = std::min(boven, c.ARow), onder = std::max(onder, c.ARow);
  }
  // The cells that changed back become the selection, so the user sees them;
  // the step's first cell (a block's top left) the current one.
  setCurrentCell(eerste.ARow, eerste.ACol);
  setRangeSelected(QTableWidgetSelectionRange(boven, links, onder, rechts), true);
  return true;
}

bool TRaster::Undo() {
  if (!eigenUndo_ || positie_ == 0 || zetten_) return false;
  const Stap stap = log_[--positie_];
  return Zetten(stap, true);
}

bool TRaster::Redo() {
  if (!eigenUndo_ || positie_ >= log_.size() || zetten_) return false;
  const Stap stap = log_[positie_++];
  return Zetten(stap, false);
}

bool TRaster::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const bool bewerken = QTableWidget::edit(index, trigger, event);
  if (bewerken) bewerkt_ = index;
  return bewerken;
}

// A typed cell is one step: its state before the editor writes it and after
// the window's handlers took it (formatted, or put back when refused, which
// leaves nothing to undo).
void TRaster::commitData(QWidget* editor) {
  const QModelIndex i = bewerkt_.isValid() ? QModelIndex(bewerkt_) : currentIndex();
  const QPointer<QWidget> bewerker = editor;  // the message may close it
  const bool hadFocus = editor && editor->hasFocus();
  {
    const StapOpname stap(*this);
    if (i.isValid()) NoterenCel(i.column(), i.row());
    QTableWidget::commitData(editor);
  }
  // A window that refuses the value shows its message while the editor is
  // open; the message takes the focus, the editor closes without it, and
  // the window's next widget in the tab order (a count field) would get the
  // keys typed next. The grid keeps it instead.
  if (hadFocus && (!bewerker || !bewerker->hasFocus())) setFocus(Qt::OtherFocusReason);
}

// A closed window opens on data filled anew.
void TRaster::hideEvent(QHideEvent* e) {
  if (!e->spontaneous()) WissenUndo();
  QTableWidget::hideEvent(e);
}

// The keyboard steps over cells it cannot reach: Tab and Shift+Tab run
// through the rows (wrapping as Qt's own walk does), the arrows along a row
// or column and stop at its end. Home, End and the page keys go where Qt
// puts them when that cell takes input, else stay.
QModelIndex TRaster::moveCursor(CursorAction Actie, Qt::KeyboardModifiers Modifiers) {
  const QModelIndex nu = currentIndex();
  int dr = 0, dc = 0;
  bool doorlopen = false;
  switch (Actie) {
    case MoveNext:
      dc = 1;
      doorlopen = true;
      break;
    case MovePrevious:
      dc = -1;
      doorlopen = true;
      break;
    case MoveLeft: dc = -1; break;
    case MoveRight: dc = 1; break;
    case MoveUp: dr = -1; break;
    case MoveDown: dr = 1; break;
    default: {
      const QModelIndex i = QTableWidget::moveCursor(Actie, Modifiers);
      return !i.isValid() || Bereikbaar(i.column(), i.row()) ? i : nu;
    }
  }
  if (!nu.isValid()) return QTableWidget::moveCursor(Actie, Modifiers);
  const int rijen = rowCount(), kolommen = columnCount();
  int r = nu.row(), c = nu.column();
  for (int n = rijen * kolommen; n > 0; --n) {
    r += dr;
    c += dc;
    if (doorlopen) {
      if (c >= kolommen) c = 0, ++r;
      if (c < 0) c = kolommen - 1, --r;
      if (r >= rijen) r = 0;
      if (r < 0) r = rijen - 1;
    } else if (r < 0 || c < 0 || r >= rijen || c >= kolommen) {
      return nu;
    }
    if (isRowHidden(r) || isColumnHidden(c)) continue;
    if (Bereikbaar(c, r)) return model()->index(r, c, rootIndex());
  }
  return nu;
}

void TRaster::scrollTo(const QModelIndex& index, ScrollHint hint) {
  const int zijwaarts = horizontalScrollBar()->value();
  const QRect cel = visualRect(index);
  const bool deelsZichtbaar = index.isValid() && cel.right() >= 0 && cel.left() < viewport()->width();
  QTableWidget::scrollTo(index, hint);
  if (deelsZichtbaar) horizontalScrollBar()->setValue(zijwaarts);
  // A data row scrolled into view lands below the fixed rows, not behind them.
  if (vasteRijen_ > 0 && index.isValid() && index.row() >= vasteRijen_) {
    QScrollBar* v = verticalScrollBar();
    if (verticalScrollMode() == ScrollPerItem) {
      const int hoogstens = std::max(index.row() - vasteRijen_, 0);
      if (v->value() > hoogstens) v->setValue(hoogstens);
    } else {
      int kop = 0;
      for (int r = 0; r < vasteRijen_ && r < rowCount(); ++r) kop += rowHeight(r);
      const int y = rowViewportPosition(index.row());
      if (y < kop) v->setValue(v->value() - (kop - y));
    }
  }
}

void TRaster::keyPressEvent(QKeyEvent* e) {
  if (IsKopieerToets(e->key(), e->modifiers())) {
    Kopieren();
    e->accept();
    return;
  }
  if (IsPlakToets(e->key(), e->modifiers())) {
    Plakken();
    e->accept();
    return;
  }
  if (eigenUndo_ && IsUndoToets(e->key(), e->modifiers())) {
    Undo();
    e->accept();
    return;
  }
  if (eigenUndo_ && IsRedoToets(e->key(), e->modifiers())) {
    Redo();
    e->accept();
    return;
  }
  QTableWidget::keyPressEvent(e);
}

// Copy, paste, undo and redo reach the grid as keys, not as a menu's
// shortcuts.
bool TRaster::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    auto* k = static_cast<QKeyEvent*>(e);
    const bool undo = eigenUndo_ && (IsUndoToets(k->key(), k->modifiers()) || IsRedoToets(k->key(), k->modifiers()));
    if (IsKopieerToets(k->key(), k->modifiers()) || IsPlakToets(k->key(), k->modifiers()) || undo) {
      e->accept();
      return true;
    }
  }
  return QTableWidget::event(e);
}

void TRaster::VastzettenRijen(int Aantal) {
  vasteRijen_ = std::max(Aantal, 0);
  if (vasteRijen_ > 0 && !kop_) {
    // A second view of the same cells over the top of the grid, showing only
    // the fixed rows; it takes no focus and follows the grid sideways.
    kop_ = new QTableView(this);
    kop_->setObjectName(QStringLiteral("qt_vasterijen"));
    kop_->setAccessibleName(accessibleName());
    kop_->setModel(model());
    kop_->setItemDelegate(itemDelegate());
    kop_->setSelectionModel(selectionModel());
    kop_->setFocusPolicy(Qt::NoFocus);
    kop_->setEditTriggers(NoEditTriggers);
    kop_->horizontalHeader()->hide();
    kop_->verticalHeader()->hide();
    kop_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kop_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kop_->setFrameStyle(QFrame::NoFrame);
    kop_->setHorizontalScrollMode(horizontalScrollMode());
    kop_->setShowGrid(showGrid());
    kop_->setFont(font());
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, kop_->horizontalScrollBar(), &QScrollBar::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, kop_, [this] { BijwerkenKop(); });
    connect(verticalHeader(), &QHeaderView::sectionResized, kop_, [this] { BijwerkenKop(); });
    connect(model(), &QAbstractItemModel::rowsInserted, kop_, [this] { BijwerkenKop(); });
    connect(model(), &QAbstractItemModel::columnsInserted, kop_, [this] { BijwerkenKop(); });
    connect(model(), &QAbstractItemModel::rowsRemoved, kop_, [this] { BijwerkenKop(); });
    connect(model(), &QAbstractItemModel::columnsRemoved, kop_, [this] { BijwerkenKop(); });
  }
  setVerticalScrollMode(ScrollPerItem);
  BijwerkenKop();
}

void TRaster::BijwerkenKop() {
  if (!kop_) return;
  const int n = std::min(vasteRijen_, rowCount());
  kop_->setVisible(n > 0);
  if (n == 0) return;
  for (int c = 0; c < columnCount(); ++c) {
    kop_->setColumnWidth(c, columnWidth(c));
    kop_->setColumnHidden(c, isColumnHidden(c));
  }
  int hoogte = 0;
  for (int r = 0; r < rowCount(); ++r) {
    kop_->setRowHidden(r, r >= n);
    if (r < n) {
      kop_->setRowHeight(r, rowHeight(r));
      hoogte += rowHeight(r);
    }
  }
  const QRect v = viewport()->geometry();
  kop_->setGeometry(v.left(), v.top(), v.width(), std::min(hoogte, v.height()));
  kop_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
  kop_->raise();
}

void TRaster::resizeEvent(QResizeEvent* e) {
  QTableWidget::resizeEvent(e);
  BijwerkenKop();
}

void TRaster::updateGeometries() {
  QTableWidget::updateGeometries();
  BijwerkenKop();
}

}  // namespace platform::qt
