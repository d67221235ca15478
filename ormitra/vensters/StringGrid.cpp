#include "ormitra/vensters/StringGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <utility>

#include "ormitra/model/Getallen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/vensters/Schaling.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

// Item roles beside the text: the tag slot and the filled number.
constexpr int RolObject = Qt::UserRole + 1;
constexpr int RolWaarde = Qt::UserRole + 2;
constexpr int RolGevuldeTekst = Qt::UserRole + 3;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

bool BewaaktRooster(const std::function<void()>& Handler) {
  try {
    Handler();
    return true;
  } catch (const std::exception&) {
    TonenMelding(ResourceLocalizer::GetString(1067), platform::MeldingSoort::Fout, platform::Knop::OK);
  }
  return false;
}

CtrlOpdracht BepalenCtrlOpdracht(int Key, Qt::KeyboardModifiers Modifiers) {
  if (!(Modifiers & Qt::ControlModifier)) return CtrlOpdracht::Geen;
  switch (Key) {
    case Qt::Key_C: return CtrlOpdracht::Kopieren;
    case Qt::Key_P:
    case Qt::Key_V: return CtrlOpdracht::Plakken;
    case Qt::Key_Z: return CtrlOpdracht::Terugzetten;
    case Qt::Key_Insert:
    case Qt::Key_I: return CtrlOpdracht::Invoegen;
    case Qt::Key_Delete:
    case Qt::Key_D: return CtrlOpdracht::Verwijderen;
    default: return CtrlOpdracht::Geen;
  }
}

// The cell editor: a line edit that reports every change of its text and
// asks the grid for its text when it takes up a cell; fixed cells and the
// DrawCell hook set the look.
class TStringGrid::Delegaat : public QStyledItemDelegate {
 public:
  explicit Delegaat(TStringGrid* g) : QStyledItemDelegate(g), grid_(g) {}

  QWidget* createEditor(QWidget* ouder, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    auto* ed = new QLineEdit(ouder);
    ed->setObjectName(QStringLiteral("InplaceEdit"));
    ed->setFrame(false);
    ed->setAccessibleName(grid_->accessibleName().isEmpty() ? grid_->objectName() : grid_->accessibleName());
    ed->installEventFilter(grid_);
    const int c = index.column(), r = index.row();
    TStringGrid* g = grid_;
    QObject::connect(ed, &QLineEdit::textEdited, g, [g, c, r](const QString& t) { g->EditorTekstGewijzigd(c, r, t); });
    ed->setProperty("ormitraOpgenomen", false);
    grid_->editor_ = ed;
    return ed;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* ed = static_cast<QLineEdit*>(editor);
    const std::string tekst = grid_->Cells(index.column(), index.row());
    if (!ed->property("ormitraOpgenomen").toBool()) {
      // The editor takes up the cell: the window may record it or change
      // the text the editor starts with.
      ed->setProperty("ormitraOpgenomen", true);
      grid_->bewerkKolom_ = index.column();
      grid_->bewerkRij_ = index.row();
      grid_->bewerkBegin_ = grid_->LezenCel(index.column(), index.row());
      std::string waarde = tekst;
      if (grid_->GetEditText) grid_->GetEditText(index.column(), index.row(), waarde);
      // After the window's handler, which may show another set first.
      grid_->BeginTypen(index.column(), index.row());
      ed->setText(Q(waarde));
      return;
    }
    // The cell changed under the editor (a window's cleaning of the typed
    // text, an undo, a paste): show it; typing already matches.
    if (ed->text() != Q(tekst)) ed->setText(Q(tekst));
  }

  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    const std::string tekst = static_cast<QLineEdit*>(editor)->text().toStdString();
    if (grid_->Cells(index.column(), index.row()) != tekst) grid_->Cells(index.column(), index.row(), tekst);
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(o, index);
    const int c = index.column(), r = index.row();
    TCelStijl stijl;
    const bool vast = c < grid_->fixedCols_ || r < grid_->fixedRows_;
    const QColor vastKleur = VasteCelKleur(grid_->tekenStijl_, grid_->palette());
    if (vast) stijl.Achtergrond = vastKleur;
    stijl.Uitlijning = o->displayAlignment;
    if (grid_->DrawCell) grid_->DrawCell(c, r, stijl);
    if (vast && grid_->tekenStijl_ == TGridTekenStijl::Verloop && stijl.Achtergrond == vastKleur) {
      // Light at the top of each fixed cell to the style's colour at its foot;
      // the style paints the cell's brush from the cell's own corner.
      QLinearGradient verloop(0, 0, 0, o->rect.height());
      verloop.setColorAt(0, Qt::white);
      verloop.setColorAt(1, vastKleur);
      o->backgroundBrush = verloop;
    } else if (stijl.Achtergrond.isValid()) {
      o->backgroundBrush = stijl.Achtergrond;
    }
    if (stijl.Voorgrond.isValid()) o->palette.setColor(QPalette::Text, stijl.Voorgrond);
    o->font.setBold(stijl.Vet);
    o->displayAlignment = stijl.Uitlijning;
  }

 private:
  TStringGrid* grid_;
};

QColor VasteCelKleur(TGridTekenStijl Stijl, const QPalette& Palet) {
  switch (Stijl) {
    case TGridTekenStijl::Klassiek: return QColor(0xD4, 0xD0, 0xC8);
    case TGridTekenStijl::Verloop: return QColor(0xA0, 0xB8, 0xD8);
    case TGridTekenStijl::Thema: break;
  }
  return Palet.color(QPalette::Button);
}

// A grid takes the drawing style chosen in the appearance window when it is
// made; grids already open keep theirs.
TStringGrid::TStringGrid(QWidget* Ouder, const char* Naam)
    : TRaster(Ouder), delegaat_(new Delegaat(this)), tekenStijl_(BepalenGridTekenStijl()) {
  setObjectName(QString::fromLatin1(Naam));
  // A grid takes back only its last paste (Ctrl+Z through the window's
  // KeyDown) until its window gives it the undo log (KoppelenUndo).
  EigenUndo(false);
  Bewaking = [](const std::function<void()>& Handler) { BewaaktRooster(Handler); };
  setItemDelegate(delegaat_);
  // Titles and row numbers are cells of the grid itself; Qt's own headers
  // and corner button stay hidden, marked as Qt's parts for the
  // accessibility check, and carry the grid's name.
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setObjectName(QStringLiteral("qt_kolomkoppen"));
  verticalHeader()->setObjectName(QStringLiteral("qt_rijkoppen"));
  setCornerButtonEnabled(false);
  for (QAbstractButton* b : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
    b->setObjectName(QStringLiteral("qt_hoekknop"));
  Benoemen(objectName());
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setDragEnabled(false);
  viewport()->setMouseTracking(true);
  setMouseTracking(true);
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::Benoemen(const QString& Naam) {
  setAccessibleName(Naam);
  BenoemenDelen();
}

// The parts take the grid's name as it is now: also a name a window gave
// with setAccessibleName, checked again whenever the grid is shown.
void TStringGrid::BenoemenDelen() {
  const QString naam = accessibleName().isEmpty() ? objectName() : accessibleName();
  for (QWidget* deel : {static_cast<QWidget*>(horizontalHeader()), static_cast<QWidget*>(verticalHeader())})
    if (deel->accessibleName() != naam) deel->setAccessibleName(naam);
  for (QAbstractButton* b : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
    if (b->accessibleName() != naam) b->setAccessibleName(naam);
  if (editor_ && editor_->accessibleName() != naam) editor_->setAccessibleName(naam);
}

void TStringGrid::ColCount(int n) {
  setColumnCount(std::max(n, 0));
  AanvullenItems();
}

void TStringGrid::RowCount(int n) {
  setRowCount(std::max(n, 0));
  AanvullenItems();
}

void TStringGrid::FixedCols(int n) {
  fixedCols_ = std::max(n, 0);
  AanvullenItems();
}

void TStringGrid::FixedRows(int n) {
  fixedRows_ = std::max(n, 0);
  AanvullenItems();
}

void TStringGrid::DefaultColWidth(int Breedte) {
  horizontalHeader()->setDefaultSectionSize(Breedte);
  for (int c = 0; c < columnCount(); ++c) PassenKolom(c);
}

// Every cell has an item, so that fixed cells can refuse selection and
// editing; the flags follow the fixed rows and columns.
void TStringGrid::AanvullenItems() {
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) {
      QTableWidgetItem* it = MaakItem(c, r);
      const bool vast = c < fixedCols_ || r < fixedRows_;
      const Qt::ItemFlags f = vast ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
      if (it->flags() != f) it->setFlags(f);
    }
}

QTableWidgetItem* TStringGrid::Item(int ACol, int ARow) const {
  if (ACol < 0 || ARow < 0 || ACol >= columnCount() || ARow >= rowCount()) return nullptr;
  return item(ARow, ACol);
}

// Every write of a cell (text, filled number, tag) comes here first, so a
// step being recorded keeps the cell as it was.
QTableWidgetItem* TStringGrid::MaakItem(int ACol, int ARow) {
  if (ACol < 0 || ARow < 0 || ACol >= columnCount() || ARow >= rowCount()) return nullptr;
  NoterenCel(ACol, ARow);
  QTableWidgetItem* it = item(ARow, ACol);
  if (!it) {
    it = new QTableWidgetItem;
    const bool vast = ACol < fixedCols_ || ARow < fixedRows_;
    it->setFlags(vast ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    setItem(ARow, ACol, it);
  }
  return it;
}

std::string TStringGrid::Cells(int ACol, int ARow) const {
  const QTableWidgetItem* it = Item(ACol, ARow);
  return it ? it->text().toStdString() : std::string();
}

void TStringGrid::Cells(int ACol, int ARow, const std::string& Tekst) {
  if (QTableWidgetItem* it = MaakItem(ACol, ARow)) {
    const QString t = Q(Tekst);
    if (it->text() != t) it->setText(t);
    if (ARow < fixedRows_) PassenKolom(ACol);
  }
}

void TStringGrid::PassenKolom(int ACol) {
  // A heading is never cut: its column is at least as wide as the longest
  // heading text in it, with the cell's margins. A column of no width is
  // one the window hides.
  // What the cell's painter asks, its text margins included (a text
  // measured by its characters alone can be a pixel short, and the painter
  // then wraps it and shows only its first word); the grid line besides.
  if (ACol < 0 || ACol >= columnCount() || columnWidth(ACol) <= 0 || isColumnHidden(ACol)) return;
  QStyleOptionViewItem optie;
  initViewItemOption(&optie);
  int nodig = 0;
  for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r) {
    const QTableWidgetItem* it = item(r, ACol);
    if (!it || it->text().isEmpty()) continue;
    const QModelIndex plek = model()->index(r, ACol);
    nodig = std::max({nodig, fontMetrics().horizontalAdvance(it->text()) + 8,
                      itemDelegateForIndex(plek)->sizeHint(optie, plek).width() + (showGrid() ? 1 : 0)});
  }
  if (columnWidth(ACol) < nodig) setColumnWidth(ACol, nodig);
}

void TStringGrid::ColWidths(int ACol, int Breedte) {
  setColumnWidth(ACol, Breedte);
  PassenKolom(ACol);
}

void TStringGrid::VullenGetal(int ACol, int ARow, double Waarde, const std::string& Tekst) {
  if (QTableWidgetItem* it = MaakItem(ACol, ARow)) {
    it->setData(RolWaarde, Waarde);
    it->setData(RolGevuldeTekst, Q(Tekst));
    Cells(ACol, ARow, Tekst);
  }
}

double TStringGrid::LezenGetal(int ACol, int ARow) const {
  const QTableWidgetItem* it = Item(ACol, ARow);
  if (!it) return 0.0;
  const QVariant gevuld = it->data(RolGevuldeTekst);
  if (gevuld.isValid() && gevuld.toString() == it->text()) return it->data(RolWaarde).toDouble();
  return TekstNaarGetal(it->text().toStdString());
}

TStringGrid::TCel TStringGrid::LezenCel(int ACol, int ARow) const {
  TCel cel;
  const QTableWidgetItem* it = Item(ACol, ARow);
  if (!it) return cel;
  cel.Tekst = it->text().toStdString();
  const QVariant gevuld = it->data(RolGevuldeTekst);
  cel.Gevuld = gevuld.isValid();
  if (cel.Gevuld) {
    cel.GevuldeTekst = gevuld.toString().toStdString();
    cel.Waarde = it->data(RolWaarde).toDouble();
  }
  cel.Object = it->data(RolObject).value<qintptr>();
  return cel;
}

void TStringGrid::SchrijvenCel(int ACol, int ARow, const TCel& Cel) {
  QTableWidgetItem* it = MaakItem(ACol, ARow);
  if (!it) return;
  it->setData(RolWaarde, Cel.Gevuld ? QVariant(Cel.Waarde) : QVariant());
  it->setData(RolGevuldeTekst, Cel.Gevuld ? QVariant(Q(Cel.GevuldeTekst)) : QVariant());
  it->setData(RolObject, QVariant::fromValue<qintptr>(Cel.Object));
  Cells(ACol, ARow, Cel.Tekst);
}

qintptr TStringGrid::Objects(int ACol, int ARow) const {
  const QTableWidgetItem* it = Item(ACol, ARow);
  return it ? it->data(RolObject).value<qintptr>() : 0;
}

void TStringGrid::Objects(int ACol, int ARow, qintptr Waarde) {
  if (QTableWidgetItem* it = MaakItem(ACol, ARow)) it->setData(RolObject, QVariant::fromValue<qintptr>(Waarde));
}

int TStringGrid::Col() const { return currentColumn(); }
int TStringGrid::Row() const { return currentRow(); }

void TStringGrid::ZettenHuidigeCel(int ACol, int ARow) { setCurrentCell(ARow, ACol); }

bool TStringGrid::Bewerkbaar(int ACol, int ARow) const {
  if (ACol < fixedCols_ || ARow < fixedRows_ || ACol >= columnCount() || ARow >= rowCount()) return false;
  return !SelectCell || SelectCell(ACol, ARow);
}

void TStringGrid::Bewerken(bool Aan) { bewerken_ = Aan; }

void TStringGrid::EditorAltijdTonen(bool Aan) {
  altijdEditor_ = Aan;
  EditTriggers t = QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                   QAbstractItemView::AnyKeyPressed;
  if (Aan) t |= QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked;
  setEditTriggers(t);
}

QLineEdit* TStringGrid::Editor() const { return state() == QAbstractItemView::EditingState ? editor_.data() : nullptr; }

bool TStringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (!bewerken_ || !index.isValid() || !Bewerkbaar(index.column(), index.row())) return false;
  if (sleepStand_ != TSleepStand::Handmatig) return false;
  if (trigger != QAbstractItemView::DoubleClicked) return QTableWidget::edit(index, trigger, event);
  // A double click opens the cell with its whole text selected, so that
  // typing replaces the number: handed on, the click would select one word
  // of "0.00E+00" and typing "3" would give "0.00E+3".
  if (!QTableWidget::edit(index, trigger, nullptr)) return false;
  if (editor_) editor_->selectAll();
  return true;
}

bool TStringGrid::IsGetalCel(int ACol, int ARow, TGrootheid& G) const {
  G = TGrootheid::Getal;
  if (GetalCel) return GetalCel(ACol, ARow, G);
  const QTableWidgetItem* it = Item(ACol, ARow);
  return it && it->data(RolGevuldeTekst).isValid();
}

// The column's title and unit as the fixed rows show them, with the row and
// column as the user counts the cells that take input.
std::string TStringGrid::VeldNaam(int ACol, int ARow) const {
  std::string titel;
  for (int r = 0; r < std::min(fixedRows_, 2); ++r) {
    const QString t = QString::fromStdString(Cells(ACol, r)).simplified();
    if (t.isEmpty()) continue;
    if (!titel.empty()) titel += ' ';
    titel += t.toStdString();
  }
  if (titel.empty()) titel = (accessibleName().isEmpty() ? objectName() : accessibleName()).toStdString();
  return CelNaam(titel, ARow - fixedRows_ + 1, ACol - fixedCols_ + 1);
}

std::optional<std::string> TStringGrid::Weigering(int ACol, int ARow, const std::string& Tekst) const {
  TGrootheid g;
  if (!IsGetalCel(ACol, ARow, g)) return std::nullopt;
  TGetypteWaarde w = LezenGetypteWaarde(Tekst, g, VeldNaam(ACol, ARow));
  if (w.Geldig) return std::nullopt;
  return std::move(w.Melding);
}

void TStringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const int c = bewerkKolom_, r = bewerkRij_;
  const TCel begin = bewerkBegin_;
  const bool eigen = editor == editor_;
  // Closed first: a message shown with the editor open would take its focus
  // and close it a second time.
  QTableWidget::closeEditor(editor, hint);
  if (losgemaakt_ || !eigen) return;
  HerstellenNaSluiten(c, r, begin, hint);
  // What the cell holds now ends the typing: an earlier value put back
  // withdraws its step.
  EindeTypen();
}

void TStringGrid::HerstellenNaSluiten(int c, int r, const TCel& begin, QAbstractItemDelegate::EndEditHint hint) {
  if (c < 0 || r < 0 || c >= columnCount() || r >= rowCount()) return;
  const std::string tekst = Cells(c, r);
  if (tekst == begin.Tekst) return;
  if (hint == QAbstractItemDelegate::RevertModelCache) {
    // Escape abandons what was typed, as in every desktop grid: the cell
    // and the window's data get back what the cell held when the editor
    // took it up (the cell followed every keystroke).
    SchrijvenCel(c, r, begin);
    if (SetEditText) SetEditText(c, r, begin.Tekst);
    return;
  }
  const std::optional<std::string> weigering = Weigering(c, r, tekst);
  if (!weigering) return;
  geweigerd_ = true;
  SchrijvenCel(c, r, begin);
  if (SetEditText) SetEditText(c, r, begin.Tekst);
  platform::Haak().Piepen(platform::PiepSoort::Fout);
  TonenMelding(*weigering, platform::MeldingSoort::Fout, platform::Knop::OK);
}

bool TStringGrid::SluitenEditor() {
  if (state() != QAbstractItemView::EditingState || !editor_) return true;
  // The cell already holds the editor's text (it follows every keystroke),
  // so closing commits nothing further. The refusal's message box takes the
  // focus and closes the editor a second time; that second close finds the
  // earlier text back and must not clear the refusal.
  geweigerd_ = false;
  closeEditor(editor_, QAbstractItemDelegate::NoHint);
  return !geweigerd_;
}

bool TStringGrid::WeigerenOngeldigeCel(int EersteRij, int LaatsteRij) {
  for (int r = std::max(EersteRij, 0); r <= LaatsteRij && r < rowCount(); ++r) {
    for (int c = 0; c < columnCount(); ++c) {
      TGrootheid g;
      if (!IsGetalCel(c, r, g)) continue;
      const std::string tekst = Cells(c, r);
      // A cell filled with a number holds it, whatever range it lies in.
      const TCel cel = LezenCel(c, r);
      if (cel.Gevuld && cel.GevuldeTekst == tekst) continue;
      const TGetypteWaarde w = LezenGetypteWaarde(tekst, g, VeldNaam(c, r));
      if (w.Geldig) continue;
      ZettenHuidigeCel(c, r);
      const std::string veld = VeldNaam(c, r);
      const std::string melding =
          tekst.empty() ? Invullen(ResourceLocalizer::GetString(6616), {veld})
                        : Invullen(ResourceLocalizer::GetString(6615), {veld, tekst});
      platform::Haak().Piepen(platform::PiepSoort::Fout);
      TonenMelding(melding, platform::MeldingSoort::Fout, platform::Knop::OK);
      return true;
    }
  }
  return false;
}

void TStringGrid::LosmakenHaken() {
  losgemaakt_ = true;
  GetEditText = nullptr;
  SetEditText = nullptr;
  KeyDown = nullptr;
  SelectCell = nullptr;
  Hint = nullptr;
  DrawCell = nullptr;
  MouseDown = nullptr;
  GetalCel = nullptr;
  DragOver = nullptr;
  DragDrop = nullptr;
  NaPlakken = nullptr;
  NaUndo = nullptr;
  UndoSet = nullptr;
  UndoCel = nullptr;
  UndoOnderdrukt = nullptr;
  CelWeigering = nullptr;
}

void TStringGrid::focusInEvent(QFocusEvent* e) {
  QTableWidget::focusInEvent(e);
  if (altijdEditor_ && state() != QAbstractItemView::EditingState && currentIndex().isValid())
    edit(currentIndex(), QAbstractItemView::CurrentChanged, nullptr);
}

void TStringGrid::EditorTekstGewijzigd(int ACol, int ARow, const QString& Tekst) {
  const std::string t = Tekst.toStdString();
  // The cell follows the editor at every keystroke, as the window's stores
  // read the cell while the user types.
  Cells(ACol, ARow, t);
  if (SetEditText) SetEditText(ACol, ARow, t);
  // The step follows the cell as the window's handler left it (cleaned of
  // characters a number cannot hold, say).
  GetyptBijwerken();
}

// Keys of the grid and of its editor go to KeyDown first; a key it sets to
// 0 goes no further (the editor would otherwise paste or undo by itself).
bool TStringGrid::ToetsAfgevangen(QKeyEvent* e) {
  if (!KeyDown) return false;
  int key = e->key();
  KeyDown(key, e->modifiers());
  if (key != 0) return false;
  e->accept();
  return true;
}

// Copy in every grid; paste, undo and redo in a grid with an undo log.
bool TStringGrid::IsEigenOpdracht(int Key, Qt::KeyboardModifiers Modifiers) const {
  if (!(Modifiers & Qt::ControlModifier)) return false;
  if (Key == Qt::Key_C) return true;
  if (!UndoAan()) return false;
  return Key == Qt::Key_Y || BepalenCtrlOpdracht(Key, Modifiers) == CtrlOpdracht::Plakken ||
         BepalenCtrlOpdracht(Key, Modifiers) == CtrlOpdracht::Terugzetten;
}

// The grid's own commands act on the grid as it stands once the open
// editor is closed as leaving the cell would close it: what was typed is
// one step, and a text the cell refuses is put back (that is all Ctrl+Z
// then does, as a click on the Undo button would).
bool TStringGrid::UitvoerenEigenOpdracht(QKeyEvent* e) {
  if (!IsEigenOpdracht(e->key(), e->modifiers())) return false;
  e->accept();
  const CtrlOpdracht opdracht = BepalenCtrlOpdracht(e->key(), e->modifiers());
  if (opdracht == CtrlOpdracht::Kopieren) {
    Kopieren();
    return true;
  }
  if (!SluitenEditor()) return true;
  if (opdracht == CtrlOpdracht::Plakken)
    Plakken();
  else
    UitvoerenUndo(opdracht == CtrlOpdracht::Terugzetten);
  return true;
}

void TStringGrid::keyPressEvent(QKeyEvent* e) {
  if (UitvoerenEigenOpdracht(e) || ToetsAfgevangen(e)) return;
  // Not TRaster's: a window's KeyDown has had the clipboard keys.
  QTableWidget::keyPressEvent(e);
}

// The Ctrl commands of the grids reach the grid (and its editor) as key
// presses rather than as shortcuts of a menu or of the editor itself.
static bool IsGridOpdracht(QEvent* e) {
  if (e->type() != QEvent::ShortcutOverride) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  return BepalenCtrlOpdracht(k->key(), k->modifiers()) != CtrlOpdracht::Geen;
}

// F2 edits the current cell, as in every desktop grid: it reaches the grid
// and its editor as a key, not as the main window's shortcut of the same key.
static bool IsBewerkToets(QEvent* e) {
  if (e->type() != QEvent::ShortcutOverride) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  return k->key() == Qt::Key_F2 && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool TStringGrid::IsEigenToets(QEvent* e) const {
  if (e->type() != QEvent::ShortcutOverride) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  return IsEigenOpdracht(k->key(), k->modifiers());
}

bool TStringGrid::event(QEvent* e) {
  if (e->type() == QEvent::Show) BenoemenDelen();
  if ((KeyDown && IsGridOpdracht(e)) || IsBewerkToets(e) || IsEigenToets(e)) {
    e->accept();
    return true;
  }
  return TRaster::event(e);
}

bool TStringGrid::eventFilter(QObject* o, QEvent* e) {
  if (o == editor_) {
    if ((KeyDown && IsGridOpdracht(e)) || IsBewerkToets(e) || IsEigenToets(e)) {
      e->accept();
      return true;
    }
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (UitvoerenEigenOpdracht(k) || ToetsAfgevangen(k)) return true;
    }
  }
  return QTableWidget::eventFilter(o, e);
}

void TStringGrid::BeginnenSlepen() { sleepStand_ = TSleepStand::Automatisch; }

void TStringGrid::mousePressEvent(QMouseEvent* e) {
  const QModelIndex index = indexAt(e->position().toPoint());
  if (e->button() == Qt::LeftButton && sleepStand_ == TSleepStand::Automatisch) {
    // Armed: the press starts the drag instead of selecting.
    sleepStand_ = TSleepStand::Slepen;
    e->accept();
    return;
  }
  if (index.isValid() && !(index.column() < fixedCols_ || index.row() < fixedRows_) && SelectCell &&
      !SelectCell(index.column(), index.row())) {
    e->accept();
  } else {
    QTableWidget::mousePressEvent(e);
  }
  if (e->button() == Qt::LeftButton && MouseDown && index.isValid()) MouseDown(index.column(), index.row());
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* e) {
  if (sleepStand_ == TSleepStand::Slepen) {
    SleepEinde(e);
    e->accept();
    return;
  }
  QTableWidget::mouseReleaseEvent(e);
}

void TStringGrid::mouseMoveEvent(QMouseEvent* e) {
  const QModelIndex index = indexAt(e->position().toPoint());
  if (Hint) {
    const QString hint = index.isValid() ? Q(Hint(index.column(), index.row())) : QString();
    if (hint != toolTip()) setToolTip(hint);
  }
  if (sleepStand_ == TSleepStand::Slepen) {
    e->accept();
    return;
  }
  QTableWidget::mouseMoveEvent(e);
}

// The release of a drag: over a cell of this grid, or of another grid.
void TStringGrid::SleepEinde(QMouseEvent* e) {
  const QPoint hier = e->position().toPoint();
  if (viewport()->rect().contains(hier)) {
    const QModelIndex index = indexAt(hier);
    LoslatenBoven(this, index.isValid() ? index.column() : -1, index.isValid() ? index.row() : -1);
    return;
  }
  const QPoint globaal = e->globalPosition().toPoint();
  for (QWidget* w = QApplication::widgetAt(globaal); w; w = w->parentWidget()) {
    if (auto* doel = dynamic_cast<TStringGrid*>(w)) {
      const QModelIndex index = doel->indexAt(doel->viewport()->mapFromGlobal(globaal));
      doel->LoslatenBoven(this, index.isValid() ? index.column() : -1, index.isValid() ? index.row() : -1);
      return;
    }
  }
  sleepStand_ = TSleepStand::Handmatig;
}

void TStringGrid::LoslatenBoven(TStringGrid* Bron, int ACol, int ARow) {
  const bool genomen = ACol >= 0 && ARow >= 0 && DragOver && DragOver(Bron, ACol, ARow);
  // Back to manual before the drop runs, whatever it does: a grid left armed
  // would turn every later press into a drag.
  if (Bron) Bron->sleepStand_ = TSleepStand::Handmatig;
  sleepStand_ = TSleepStand::Handmatig;
  if (genomen && DragDrop) DragDrop(Bron, ACol, ARow);
}

void TStringGrid::InstellenRijSlepen(int EersteRij, int EersteKolom, int LaatsteKolom) {
  MouseDown = [this, EersteRij, EersteKolom, LaatsteKolom](int c, int r) {
    if (c != 0 || r < EersteRij) return;
    sleepRij_.clear();
    for (int k = EersteKolom; k <= LaatsteKolom; ++k) sleepRij_.push_back(LezenCel(k, r));
    BeginnenSlepen();
  };
  DragOver = [this, EersteRij](TStringGrid* bron, int c, int r) {
    return bron == this && c == 0 && r >= EersteRij && r < rowCount();
  };
  DragDrop = [this, EersteKolom](TStringGrid*, int, int r) {
    for (std::size_t i = 0; i < sleepRij_.size(); ++i)
      SchrijvenCel(EersteKolom + static_cast<int>(i), r, sleepRij_[i]);
    platform::Haak().Piepen(platform::PiepSoort::Sterretje);
  };
}

bool TStringGrid::ToontNog(int ACol, int ARow, const CelStand& Stand) const {
  if (TRaster::ToontNog(ACol, ARow, Stand)) return true;
  TGrootheid g;
  const std::string tekst = Cells(ACol, ARow);
  // An empty cell shows no number, whatever 0 a text would read as.
  if (tekst.empty() || Stand.Tekst.isEmpty() || !IsGetalCel(ACol, ARow, g)) return false;
  const QVariant gevuld = Stand.Eigen.value(RolGevuldeTekst);
  const double toen = gevuld.isValid() && gevuld.toString() == Stand.Tekst ? Stand.Eigen.value(RolWaarde).toDouble()
                                                                           : TekstNaarGetal(Stand.Tekst.toStdString());
  return LezenGetal(ACol, ARow) == toen;
}

void TStringGrid::Gezet() {
  if (Editor() && bewerkKolom_ >= 0 && bewerkRij_ >= 0) BeginTypen(bewerkKolom_, bewerkRij_);
}

void KoppelenUndo(TStringGrid& Grid, QAbstractButton* UndoKnop, QAbstractButton* RedoKnop,
                  std::function<void()> NaSchrijven, std::function<bool(int ACol)> UndoKolom) {
  Grid.EigenUndo(true);
  Grid.UndoCel = [UndoKolom = std::move(UndoKolom)](int c, int r) {
    return r >= TStringGrid::EersteDataRij && (!UndoKolom || UndoKolom(c));
  };
  Grid.NaUndo = NaSchrijven;
  Grid.NaPlakken = [NaSchrijven = std::move(NaSchrijven)](const std::vector<TCelWijziging>&) {
    if (NaSchrijven) NaSchrijven();
  };
  Grid.KoppelenUndoKnoppen(UndoKnop, RedoKnop);
}

void KoppelenSchoonTypen(TStringGrid& Grid) {
  TStringGrid* g = &Grid;
  Grid.SetEditText = [g](int c, int r, const std::string& v) {
    BewaaktRooster([&] {
      std::string schoon;
      if (VerwijderenOngeldigeTekens(v, schoon)) g->Cells(c, r, schoon);
    });
  };
}

void ZettenUndoHints(QAbstractButton* UndoKnop, QAbstractButton* RedoKnop, bool UitTekstTabel) {
  // Both forms follow the language: the table's words keep their quoted
  // key names, the others are texts of their own.
  const QString undo = UitTekstTabel ? Q(ResourceLocalizer::GetString(1859)) + " (cltr-Z)"
                                     : Q(ResourceLocalizer::GetString(6358));
  const QString redo = UitTekstTabel ? Q(ResourceLocalizer::GetString(1858)) + " (cltr-Y)"
                                     : Q(ResourceLocalizer::GetString(6359));
  if (UndoKnop) UndoKnop->setToolTip(undo);
  if (RedoKnop) RedoKnop->setToolTip(redo);
}

bool UitvoerenKlembordOpdracht(TStringGrid& Grid, CtrlOpdracht Opdracht) {
  switch (Opdracht) {
    case CtrlOpdracht::Kopieren:
      KopierenGridNaarKlembord(Grid);
      return false;
    case CtrlOpdracht::Plakken:
      return PlakkenMetUndo(Grid);
    case CtrlOpdracht::Terugzetten:
      return TerugzettenPlakken(Grid);
    default:
      return false;
  }
}

}  // namespace ormitra
