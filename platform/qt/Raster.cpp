#include "platform/qt/Raster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTimerEvent>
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
  // go (a window filling the grid anew), those name other cells of the
  // shown set; a row command of the log (AlsRijOpdracht) keeps them, and so
  // does a refill for another set, whose rows the set's steps were made on.
  const auto wissen = [this] {
    if (!rijOpdracht_ && !Onderdrukt()) WissenGetoond();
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
  if (NaPlakken && !Cellen.empty()) Bewaakt([&] { NaPlakken(Cellen); });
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
  BijwerkenUndoKnoppen();
}

std::size_t TRaster::GetoondeSet() const {
  return UndoSet ? static_cast<std::size_t>(std::max(UndoSet(), 0)) : 0;
}

// A set beyond the known ones (the phase count grew under the window) gets
// steps of its own rather than another set's.
TRaster::StapSet& TRaster::Getoond() {
  const std::size_t n = GetoondeSet();
  if (n >= sets_.size()) sets_.resize(n + 1);
  return sets_[n];
}

void TRaster::AantalUndoSets(int Aantal) {
  sets_.resize(static_cast<std::size_t>(std::max(Aantal, 1)));
  if (typen_.Set >= sets_.size()) StoppenTypen();
  BijwerkenUndoKnoppen();
}

int TRaster::UndoStappen() const {
  const std::size_t n = GetoondeSet();
  return eigenUndo_ && n < sets_.size() ? static_cast<int>(sets_[n].Positie) : 0;
}

int TRaster::RedoStappen() const {
  const std::size_t n = GetoondeSet();
  return eigenUndo_ && n < sets_.size() ? static_cast<int>(sets_[n].Stappen.size() - sets_[n].Positie) : 0;
}

// Also while the window holding the grid goes: the buttons are set without
// asking the window which set it shows.
void TRaster::WissenUndo() {
  for (StapSet& s : sets_) s = {};
  StoppenTypen();
  if (opnameDiepte_ > 0) vervallen_ = true;
  for (QAbstractButton* k : {undoKnop_.data(), redoKnop_.data()})
    if (k) k->setEnabled(false);
}

void TRaster::WissenGetoond() {
  Getoond() = {};
  if (typen_.Set == GetoondeSet()) StoppenTypen();
  if (opnameDiepte_ > 0) vervallen_ = true;
  BijwerkenUndoKnoppen();
}

void TRaster::KoppelenUndoKnoppen(QAbstractButton* UndoKnop, QAbstractButton* RedoKnop) {
  // A window that couples its grid again (filled anew) gets one step per
  // click, not one per coupling.
  for (QAbstractButton* k : {undoKnop_.data(), redoKnop_.data()})
    if (k) disconnect(k, nullptr, this, nullptr);
  undoKnop_ = UndoKnop;
  redoKnop_ = RedoKnop;
  if (UndoKnop) connect(UndoKnop, &QAbstractButton::clicked, this, [this] { UitvoerenUndo(true); });
  if (RedoKnop) connect(RedoKnop, &QAbstractButton::clicked, this, [this] { UitvoerenUndo(false); });
  BijwerkenUndoKnoppen();
}

void TRaster::BijwerkenUndoKnoppen() {
  if (undoKnop_) undoKnop_->setEnabled(UndoMogelijk());
  if (redoKnop_) redoKnop_->setEnabled(RedoMogelijk());
}

void TRaster::Bewaakt(const std::function<void()>& Handler) {
  if (Bewaking)
    Bewaking(Handler);
  else
    Handler();
}

void TRaster::UitvoerenUndo(bool Terug) {
  Bewaakt([&] {
    if (!(Terug ? Undo() : Redo())) return;
    if (NaUndo) NaUndo();
  });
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

bool TRaster::ToontNog(int ACol, int ARow, const CelStand& Stand) const {
  return LezenStand(ACol, ARow).Tekst == Stand.Tekst;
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

bool TRaster::Opneembaar(int ACol, int ARow) const {
  return eigenUndo_ && !zetten_ && !Onderdrukt() && (!UndoCel || UndoCel(ACol, ARow));
}

void TRaster::BeginStap() {
  if (!eigenUndo_ || zetten_ || Onderdrukt()) return;
  if (opnameDiepte_++ > 0) return;
  opname_.clear();
  genoteerd_.clear();
  vervallen_ = false;
}

void TRaster::NoterenCel(int ACol, int ARow) {
  if (opnameDiepte_ == 0 || (UndoCel && !UndoCel(ACol, ARow)) || !genoteerd_.insert({ACol, ARow}).second) return;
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
  if (!vervallen_ && !stap.Cellen.empty()) {
    // A typed step below a new one is no longer the newest to follow.
    StoppenTypen();
    Toevoegen(std::move(stap));
  }
}

void TRaster::Toevoegen(Stap S) {
  StapSet& s = Getoond();
  s.Stappen.resize(s.Positie);
  s.Stappen.push_back(std::move(S));
  if (s.Stappen.size() > MaxStappen) s.Stappen.erase(s.Stappen.begin());
  s.Positie = s.Stappen.size();
  BijwerkenUndoKnoppen();
}

void TRaster::BeginTypen(int ACol, int ARow) {
  StoppenTypen();
  if (!Opneembaar(ACol, ARow) || opnameDiepte_ > 0) return;
  typen_.Actief = true;
  typen_.ACol = ACol;
  typen_.ARow = ARow;
  typen_.Set = GetoondeSet();
  typen_.Oud = LezenStand(ACol, ARow);
}

void TRaster::GetyptBijwerken() {
  if (!typen_.Actief || zetten_) return;
  // A refill or another set shown under the editor: what it shows now is
  // no typing of the user's.
  if (Onderdrukt() || GetoondeSet() != typen_.Set || typen_.ACol >= columnCount() || typen_.ARow >= rowCount()) {
    StoppenTypen();
    return;
  }
  StapSet& s = Getoond();
  const CelStand nu = LezenStand(typen_.ACol, typen_.ARow);
  const bool terug = nu.Tekst == typen_.Oud.Tekst;
  if (typen_.InLog) {
    if (terug) {
      // Typed back to what the cell held (or abandoned): the step changes
      // nothing, so it goes, and the cell waits for its first change again.
      s.Stappen.resize(--s.Positie);
      typen_.InLog = false;
    } else {
      s.Stappen[s.Positie - 1].Cellen.front().Nieuw = nu;
    }
  } else if (!terug) {
    Toevoegen({{CelStap{typen_.ACol, typen_.ARow, typen_.Oud, nu}}, {}, {}});
    typen_.InLog = true;
  }
  BijwerkenUndoKnoppen();
}

void TRaster::EindeTypen() {
  GetyptBijwerken();
  StoppenTypen();
}

void TRaster::AlsRijOpdracht(const std::function<bool()>& Doen, const std::function<void()>& Terug) {
  if (!eigenUndo_ || zetten_ || opnameDiepte_ > 0 || Onderdrukt()) {
    Doen();
    return;
  }
  bool gedaan = false;
  {
    const QScopedValueRollback opdracht(rijOpdracht_, true);
    gedaan = Doen();
  }
  if (gedaan) {
    StoppenTypen();
    Toevoegen({{}, Doen, Terug});
  }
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
    WissenGetoond();
    return false;
  }
  // The cells must still show what the step left (to redo: what it found);
  // else the window wrote them since, and the log no longer fits the grid.
  for (const CelStap& c : S.Cellen)
    if (c.ACol >= columnCount() || c.ARow >= rowCount() || !ToontNog(c.ACol, c.ARow, Terug ? c.Nieuw : c.Oud)) {
      WissenGetoond();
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

bool TRaster::Undo() { return Nemen(true); }

bool TRaster::Redo() { return Nemen(false); }

bool TRaster::Nemen(bool Terug) {
  if (!(Terug ? UndoMogelijk() : RedoMogelijk()) || zetten_) return false;
  StoppenTypen();
  StapSet& s = Getoond();
  // A copy: a step that no longer fits the grid empties the set it came from.
  const Stap stap = Terug ? s.Stappen[--s.Positie] : s.Stappen[s.Positie++];
  const bool gezet = Zetten(stap, Terug);
  BijwerkenUndoKnoppen();
  if (gezet) Gezet();
  return gezet;
}

bool TRaster::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // A second click on the current cell waits for the time of a double click
  // before it opens the editor. Qt's own wait turned away a key typed in that
  // time and then opened the editor over it, on the old text, so the typing
  // was lost or merged into that text; here any other way of opening an
  // editor (the key, a double click) ends the wait and opens it at once.
  if (trigger == SelectedClicked) {
    if (!(editTriggers() & SelectedClicked) || !index.isValid()) return false;
    geklikt_ = index;
    klikWacht_.start(QApplication::doubleClickInterval(), this);
    return true;
  }
  klikWacht_.stop();
  const bool bewerken = QTableWidget::edit(index, trigger, event);
  if (bewerken) bewerkt_ = index;
  return bewerken;
}

void TRaster::timerEvent(QTimerEvent* e) {
  if (e->timerId() != klikWacht_.timerId()) {
    QTableWidget::timerEvent(e);
    return;
  }
  klikWacht_.stop();
  // The cell clicked is still the current one and nothing edits it yet.
  if (geklikt_.isValid() && geklikt_ == currentIndex() && state() != EditingState)
    edit(geklikt_, AllEditTriggers, nullptr);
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

// A closed window opens on data filled anew. A page of the window hidden
// for another page (a tab of the window) keeps its grid's log: its data
// stay. What was hidden is the outermost part that no longer shows.
void TRaster::hideEvent(QHideEvent* e) {
  if (!e->spontaneous()) {
    const QWidget* verborgen = this;
    while (!verborgen->isWindow() && verborgen->parentWidget() && !verborgen->parentWidget()->isVisible())
      verborgen = verborgen->parentWidget();
    if (verborgen->isWindow() || !qobject_cast<const QStackedWidget*>(verborgen->parentWidget())) WissenUndo();
  }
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
    UitvoerenUndo(true);
    e->accept();
    return;
  }
  if (eigenUndo_ && IsRedoToets(e->key(), e->modifiers())) {
    UitvoerenUndo(false);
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
    // It draws with the grid's delegate but edits nothing: the delegate's
    // editors are the grid's, and their commits and closes reached this
    // view too, which warned at every typed cell that the editor was not
    // its own.
    disconnect(itemDelegate(), nullptr, kop_, nullptr);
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
