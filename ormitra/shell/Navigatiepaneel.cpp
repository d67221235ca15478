#include "ormitra/shell/Navigatiepaneel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/shell/VelstoVoortgang.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/Vensterregister.h"
#include "ormitra/vensters/Venstertekst.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/qt/Iconen.h"

namespace ormitra {

namespace {

constexpr int Verplicht = 2549;
constexpr int NietVerplicht = 2550;
constexpr int NietKlikbaar = 2555;

int Rond(double x) { return static_cast<int>(std::nearbyint(x)); }

double Schaal() {
  double s = 1;
  BepalenSchaalFactor(s);
  return s;
}

enum Rol { RolOpdracht = Qt::UserRole,
           RolHelp,
           RolBeeld,
           RolTekst };

}  // namespace

const std::vector<TNavigatieKnoop>& InvoerKnopen() {
  static const std::vector<TNavigatieKnoop> knopen = {
      {false, 44, 77, "document-page-setup", "Instellingen", 2000, Verplicht, true, nullptr},
      {false, 46, 78, "format-text-bold", "TekstBovenUitvoer", 1500, Verplicht, false, nullptr},
      {false, 2554, 133, "ormitra-plot-stijfheid", "Eigenschappendamwand1", 3000, Verplicht, true, nullptr},
      {false, 133, 134, "format-justify-center", "Maaiveldpeilen1", 4000, Verplicht, true, nullptr},
      {false, 135, 9, "ormitra-plot-drukken", "Bovenbelastingenverticaal1", 5000, NietVerplicht, false, nullptr},
      {false, 137, 136, "ormitra-plot-krachten", nullptr, 6000, NietVerplicht, false, nullptr},
      {true, 2551, 137, nullptr, "AnkersStempels", 6000, NietVerplicht, false, nullptr},
      {true, 1396, 138, nullptr, "Horizontaleverendesteunpunten1", 6000, NietVerplicht, false, nullptr},
      {true, 1404, 139, nullptr, "Horizontalestarresteunpunten1", 6000, NietVerplicht, false, nullptr},
      {true, 2348, 140, nullptr, "Volledigeinklemming1", 6000, NietVerplicht, false, nullptr},
      {true, 1410, 141, nullptr, "Horizontalekrachten1", 6000, NietVerplicht, false, nullptr},
      {true, 1470, 142, nullptr, "Momenten1", 6000, NietVerplicht, false, nullptr},
      {true, 1471, 143, nullptr, "Onderwaterbeton1", 6000, NietVerplicht, false, nullptr},
      {true, 1435, 144, nullptr, "Willekeurigehorizontalebelasting1", 6000, NietVerplicht, false, nullptr},
      {false, 139, 135, "format-justify-left", "Grondeigenschappen1", 7000, Verplicht, true, nullptr},
      {false, 2553, 32, "edit-copy", "CopieerALLEdatavanbouwfasenaarbouwfase1", 7250, NietVerplicht, false, nullptr},
      {false, 0, -1, nullptr, nullptr, 0, 0, false, nullptr},
      {false, 48, 44, "ormitra-plot-geometrie", "Controleplots1", 7500, NietVerplicht, false, nullptr},
      {false, 50, 43, "x-office-document", "Echoinvoergegevens1", 160, NietVerplicht, false, nullptr},
  };
  return knopen;
}

const std::vector<TNavigatieKnoop>& UitvoerKnopen() {
  static const std::vector<TNavigatieKnoop> knopen = {
      {false, 52, 44, "ormitra-plot-alle", nullptr, 0, NietKlikbaar, false, nullptr},
      {true, 54, 145, "ormitra-plot-krachten", "KrachtverdelingDamwand11", 8000, NietVerplicht, false, nullptr},
      {true, 143, 147, "ormitra-plot-drukken", "Drukverdelingtegendamwand11", 8200, NietVerplicht, false, nullptr},
      {true, 142, 149, "ormitra-plot-geometrie", "Glijvlakkenankerschot11", 7500, NietVerplicht, false,
       "Glijvlakkenankerschot11"},
      {true, 144, 150, "ormitra-plot-drukken", "GlijvlakkenCulmann1", 8300, NietVerplicht, false, "GlijvlakkenCulmann1"},
      {true, 2009, 151, "ormitra-plot-stijfheid", "StijfheidEIdiepwand1", 3030, NietVerplicht, false,
       "StijfheidEIdiepwand1"},
  };
  return knopen;
}

int BegrenzenPaneelBreedte(int Breedte, int ClientBreedte) {
  return std::clamp(Breedte, Rond(0.05 * ClientBreedte), Rond(0.5 * ClientBreedte));
}

int BoomLettergrootte(int Breedte, int ReferentieBreedte) {
  return ReferentieBreedte > 0 ? Rond(static_cast<double>(Breedte) / ReferentieBreedte * 9) : 9;
}

int KopLettergrootte(int BoomGrootte) { return std::min(14, Rond(BoomGrootte / 9.0 * 11)); }

bool InGreepZone(int X, int Breedte, bool Links) {
  return Links ? X > Rond(0.8 * Breedte) : X < Rond(0.2 * Breedte);
}

QString VerkortenLangeWoorden(const QString& Tekst, const QFontMetrics& fm, int Breedte) {
  // The pieces between the places where a line may break, as the text's
  // layout breaks them; the spaces that end a piece hang past the line's
  // end and take no room.
  QString uit;
  QTextBoundaryFinder grenzen(QTextBoundaryFinder::Line, Tekst);
  int begin = 0;
  for (int eind = grenzen.toNextBoundary(); eind != -1; eind = grenzen.toNextBoundary()) {
    if (eind <= begin) continue;
    const QString stuk = Tekst.mid(begin, eind - begin);
    int kern = static_cast<int>(stuk.size());
    while (kern > 0 && stuk[kern - 1].isSpace()) --kern;
    const QString woord = stuk.left(kern);
    uit += fm.horizontalAdvance(woord) > Breedte ? fm.elidedText(woord, Qt::ElideRight, std::max(0, Breedte)) + stuk.mid(kern) : stuk;
    begin = eind;
  }
  return uit;
}

namespace {

// Row heights of a tree that wraps its texts: the toolkit asks a node's size
// without the width it will have, so the node is measured here at the width
// its column leaves it (past its indent and the branch marks).
class TOmbrekendeKnopen : public QStyledItemDelegate {
 public:
  explicit TOmbrekendeKnopen(QTreeView* Boom) : QStyledItemDelegate(Boom), boom_(Boom) {}
  // False while the panel measures what the texts need on one line.
  bool Ombreken = true;
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& index) const override {
    QStyleOptionViewItem optie = o;
    initStyleOption(&optie, index);
    int diepte = boom_->rootIsDecorated() ? 1 : 0;
    for (QModelIndex ouder = index.parent(); ouder.isValid(); ouder = ouder.parent()) ++diepte;
    const int breedte = boom_->viewport()->width() - diepte * boom_->indentation();
    if (!Ombreken)
      optie.features &= ~QStyleOptionViewItem::WrapText;
    else if (breedte > 0)
      optie.rect = QRect(0, 0, breedte, 1);
    const QWidget* w = boom_;
    // A little air between the nodes, so a wrapped second line reads as
    // part of its node and not as the next one.
    return w->style()->sizeFromContents(QStyle::CT_ItemViewItem, &optie, QSize(), w) + QSize(0, 2);
  }
  // A panel dragged narrower than a word leaves that word an ellipsis at
  // its end rather than cutting it off at the panel's edge.
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override {
    QStyleOptionViewItem optie = o;
    initStyleOption(&optie, index);
    const QWidget* w = boom_;
    // The style keeps this margin on either side of the text.
    const int marge = w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    const int breedte = w->style()->subElementRect(QStyle::SE_ItemViewItemText, &optie, w).width() - 2 * marge;
    if (optie.features & QStyleOptionViewItem::WrapText)
      optie.text = VerkortenLangeWoorden(optie.text, QFontMetrics(optie.font), breedte);
    w->style()->drawControl(QStyle::CE_ItemViewItem, &optie, p, w);
  }

 private:
  QTreeView* boom_;
};

// The header's controls ask no more width than their box or frame: a panel
// dragged narrow shortens their texts with an ellipsis (the full text stays
// the control's own, for its hint and for screen readers), so no control
// holds the panel wider than the drag asks nor runs past its edge.

// The header title: wrapped at its words as a label wraps them; a word too
// long for the width, or a last line with more text after it, ends in an
// ellipsis.
class TVerkortendeTitel : public QLabel {
 public:
  using QLabel::QLabel;
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    const QRect vlak = contentsRect();
    const QFontMetrics fm(font());
    QTextLayout opmaak(text(), font());
    QTextOption optie;
    optie.setWrapMode(QTextOption::WordWrap);
    opmaak.setTextOption(optie);
    opmaak.beginLayout();
    int y = vlak.top();
    for (QTextLine regel = opmaak.createLine(); regel.isValid(); regel = opmaak.createLine()) {
      regel.setLineWidth(vlak.width());
      const bool laatste = y + 2 * fm.lineSpacing() > vlak.bottom() + 1;
      const QString stuk = laatste ? text().mid(regel.textStart()) : text().mid(regel.textStart(), regel.textLength());
      p.drawText(QPoint(vlak.left(), y + fm.ascent()), fm.elidedText(stuk.trimmed(), Qt::ElideRight, vlak.width()));
      y += fm.lineSpacing();
      if (laatste) break;
    }
    opmaak.endLayout();
  }
};

// A check box or push button whose text shortens to the room it is given.
template <class Basis, QStyle::SubElement Inhoud, QStyle::ControlElement Tekening, QStyle::ContentsType Soort>
class TVerkortendeKnop : public Basis {
 public:
  explicit TVerkortendeKnop(QWidget* Ouder) : Basis(Ouder) {
    this->setSizePolicy(QSizePolicy::Preferred, this->sizePolicy().verticalPolicy());
  }
  // The box or the button's frame alone.
  QSize minimumSizeHint() const override {
    QStyleOptionButton o;
    this->initStyleOption(&o);
    o.text.clear();
    const QSize s = this->style()->sizeFromContents(Soort, &o, QSize(0, this->fontMetrics().height()), this);
    return {s.width(), Basis::minimumSizeHint().height()};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton o;
    this->initStyleOption(&o);
    const QRect vlak = this->style()->subElementRect(Inhoud, &o, this);
    const int marge = Soort == QStyle::CT_PushButton ? 2 * this->style()->pixelMetric(QStyle::PM_ButtonMargin, &o, this) : 0;
    o.text = this->fontMetrics().elidedText(this->text(), Qt::ElideRight, std::max(0, vlak.width() - marge));
    p.drawControl(Tekening, o);
  }
};
using TVerkortendeKeuze = TVerkortendeKnop<QCheckBox, QStyle::SE_CheckBoxContents, QStyle::CE_CheckBox, QStyle::CT_CheckBox>;
using TVerkortendeDrukknop =
    TVerkortendeKnop<QPushButton, QStyle::SE_PushButtonContents, QStyle::CE_PushButton, QStyle::CT_PushButton>;

// The font-size box: in a narrow panel it asks room for two digits and its
// arrow, no more.
class TLettergrootteKeuze : public QComboBox {
 public:
  using QComboBox::QComboBox;
  QSize minimumSizeHint() const override {
    QStyleOptionComboBox o;
    initStyleOption(&o);
    const QSize tekst(fontMetrics().horizontalAdvance(QStringLiteral("20")), fontMetrics().height());
    return {style()->sizeFromContents(QStyle::CT_ComboBox, &o, tekst, this).width(), QComboBox::minimumSizeHint().height()};
  }
};

// The header is the drag handle: it asks no width of its own beyond its
// margins, so no dock layout keeps the panel wider than the drag asks; its
// rows share what the panel gives.
class TPaneelKop : public QWidget {
 public:
  using QWidget::QWidget;
  QSize minimumSizeHint() const override {
    const QSize s = QWidget::minimumSizeHint();
    if (!layout()) return s;
    const QMargins m = layout()->contentsMargins();
    return {m.left() + m.right(), s.height()};
  }
};

// The toolbar's side-panel button is down while the panel is closed. A
// screen reader takes a button that is down for "checked", that is on, and
// told "checked" of a closed panel. Its accessible state says whether the
// panel is open; what it shows and does stays the button's own.
class TPaneelKnopToegang : public QAccessibleWidget {
 public:
  explicit TPaneelKnopToegang(QToolButton* Knop) : QAccessibleWidget(Knop, QAccessible::Button) {}
  QToolButton* Knop() const { return static_cast<QToolButton*>(widget()); }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.pressed = false;
    s.checked = !Knop()->isChecked();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && Knop()->accessibleName().isEmpty()) return Knop()->toolTip();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()};
  }
  void doAction(const QString& actie) override {
    if (!Knop()->isEnabled()) return;
    if (actie == QAccessibleActionInterface::pressAction())
      Knop()->click();
    else if (actie == QAccessibleActionInterface::toggleAction())
      Knop()->toggle();
  }
};

bool IsPaneelKnop(QObject* o) {
  auto* knop = qobject_cast<QToolButton*>(o);
  if (!knop) return false;
  return knop->objectName() == QLatin1String("SpeedButton19") ||
         (knop->defaultAction() && knop->defaultAction()->objectName() == QLatin1String("SpeedButton19"));
}

QAccessibleInterface* PaneelKnopToegang(const QString&, QObject* o) {
  return IsPaneelKnop(o) ? new TPaneelKnopToegang(static_cast<QToolButton*>(o)) : nullptr;
}

}  // namespace

void InstallerenPaneelKnopToegang() {
  static const bool geinstalleerd = [] {
    QAccessible::installFactory(&PaneelKnopToegang);
    return true;
  }();
  (void)geinstalleerd;
}

TNavigatiePaneel::TNavigatiePaneel(TMainForm* Hoofd) : QDockWidget(Hoofd), hoofd_(Hoofd) {
  setObjectName("SplitView1");
  setFeatures(QDockWidget::NoDockWidgetFeatures);
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

  Panel13 = new TPaneelKop(this);
  Panel13->setObjectName("Panel13");
  Panel13->setMouseTracking(true);
  Panel13->installEventFilter(this);
  auto* kop = new QVBoxLayout(Panel13);
  kop->setContentsMargins(4, 2, 4, 2);
  kop->setSpacing(2);
  LabelEffect1 = new TVerkortendeTitel(Panel13);
  LabelEffect1->setObjectName("LabelEffect1");
  QFont f = LabelEffect1->font();
  f.setBold(true);
  f.setPointSize(11);
  LabelEffect1->setFont(f);
  LabelEffect1->setAttribute(Qt::WA_TransparentForMouseEvents);
  LabelEffect1->setWordWrap(true);
  kop->addWidget(LabelEffect1);
  auto* rij = new QHBoxLayout;
  CheckBox1 = new TVerkortendeKeuze(Panel13);
  CheckBox1->setObjectName("CheckBox1");
  Image6 = new QToolButton(Panel13);
  Image6->setObjectName("Image6");
  Image6->setIcon(platform::qt::ThemaIcoon(QStringLiteral("help-contents")));
  Image6->setAutoRaise(true);
  Image6->setVisible(false);
  BitBtn1 = new TVerkortendeDrukknop(Panel13);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setVisible(false);
  ToggleSwitch1 = new TVerkortendeKeuze(Panel13);
  ToggleSwitch1->setObjectName("ToggleSwitch1");
  ComboBox1 = new TLettergrootteKeuze(Panel13);
  ComboBox1->setObjectName("ComboBox1");
  // The box shows the size a drag gives, also one outside its list.
  ComboBox1->setEditable(true);
  rij->addWidget(CheckBox1);
  rij->addWidget(Image6);
  rij->addWidget(BitBtn1);
  rij->addStretch(1);
  kop->addLayout(rij);
  auto* rij2 = new QHBoxLayout;
  rij2->addWidget(ComboBox1);
  rij2->addStretch(1);
  rij2->addWidget(ToggleSwitch1);
  kop->addLayout(rij2);
  setTitleBarWidget(Panel13);

  ScrollBox1 = new QWidget(this);
  ScrollBox1->setObjectName("ScrollBox1");
  auto* lay = new QVBoxLayout(ScrollBox1);
  lay->setContentsMargins(0, 0, 0, 0);
  TreeView1 = new QTreeWidget(ScrollBox1);
  TreeView1->setObjectName("TreeView1");
  TreeView1->setHeaderHidden(true);
  TreeView1->setIndentation(19);
  TreeView1->setMouseTracking(true);
  TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A panel narrower than a node's text wraps the text onto a second line
  // rather than cutting it short or hiding its end behind a scroll bar: the
  // panel keeps its width and the work area its room.
  TreeView1->setTextElideMode(Qt::ElideNone);
  TreeView1->setWordWrap(true);
  TreeView1->setUniformRowHeights(false);
  TreeView1->header()->setSectionResizeMode(QHeaderView::Stretch);
  // Stretched as the one section it is, not as the last one: a stretched
  // last section keeps at least its default width, wider than a panel
  // dragged narrow, and its texts ran on past the panel's edge.
  TreeView1->header()->setStretchLastSection(false);
  TreeView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The tree wraps its texts at any width the panel has, so it asks none
  // of its own (its scroll bars' would keep a narrow panel wider).
  TreeView1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
  TreeView1->setItemDelegate(new TOmbrekendeKnopen(TreeView1));
  TreeView1->viewport()->installEventFilter(this);
  lay->addWidget(TreeView1);
  setWidget(ScrollBox1);

  connect(TreeView1, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* k) { BewaaktOverig([this, k] { TreeView1Click(k); }); });
  connect(TreeView1, &QTreeWidget::itemEntered, this, [this](QTreeWidgetItem* k) { TreeView1HelpContext(k); });
  connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { BewaaktOverig([this] { Panel13DblClick(); }); });
  connect(TreeView1, &QTreeWidget::itemExpanded, this, [this] { UpdateDimensionsScrollBox1(); });
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
  connect(ToggleSwitch1, &QCheckBox::toggled, this, [this] { BewaaktOverig([this] { ToggleSwitch1Click(); }); });
  connect(ComboBox1, &QComboBox::activated, this, [this] { BewaaktOverig([this] { ComboBox1Change(); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] {
    BewaaktOverig([this] {
      hoofd_->InvoerControleClick();
      hoofd_->ModeAanpassen(0);
      hoofd_->InvoerDataSplitView = true;
      hoofd_->InstellenSplitView1(true);
    });
  });
  connect(Image6, &QToolButton::clicked, this, [this] {
    if (QAction* a = hoofd_->Opdracht("HulpIndex1"); a && a->isEnabled())
      a->trigger();
    else
      TonenHelp(0);
  });
  ZettenBreedte(breedte_);
  Hoofd->installEventFilter(this);
}

int TNavigatiePaneel::Modus() const { return hoofd_->InvoerDataSplitView ? 0 : 1; }

int TNavigatiePaneel::BoomFont() const { return TreeView1->font().pointSize(); }

void TNavigatiePaneel::ZettenBoomFont(int grootte) {
  QFont f = TreeView1->font();
  f.setPointSize(std::max(1, grootte));
  TreeView1->setFont(f);
}

void TNavigatiePaneel::ZettenBreedte(int b) {
  breedte_ = b;
  // The header and the tree follow the panel; the window's own splitter is
  // not used, the header is the drag handle.
  setFixedWidth(std::max(b, 1));
}

int TNavigatiePaneel::Referentiebreedte() const {
  const int referentie = hoofd_->SplitView1WidthDefault > 0 ? hoofd_->SplitView1WidthDefault : OpenBreedteStandaard;
  // The main window as it is, or before it is shown or given a size the
  // screen it opens on.
  const QScreen* scherm = hoofd_->screen();
  const bool maat = hoofd_->isVisible() || hoofd_->testAttribute(Qt::WA_Resized) || !scherm;
  const int venster = maat ? hoofd_->width() : scherm->availableGeometry().width();
  return std::max(referentie, std::min(nodenBreedte_, venster - WerkbladRuimte));
}

bool TNavigatiePaneel::EigenBreedte(int Breedte) const {
  return Breedte > 0 && Breedte != hoofd_->SplitView1WidthDefault;
}

void TNavigatiePaneel::MetenNodenBreedte() {
  // Every node's text whole on one line as the tree lays it out (indent,
  // icon and margins, each node in its own font), with the tree's frame and
  // room for its scroll bar; measured unwrapped, or the wrapping at the
  // present width would decide what the width should be.
  auto* knopen = dynamic_cast<TOmbrekendeKnopen*>(TreeView1->itemDelegate());
  if (knopen) knopen->Ombreken = false;
  nodenBreedte_ = TreeView1->topLevelItemCount() == 0
                      ? 0
                      : static_cast<const QAbstractItemView*>(TreeView1)->sizeHintForColumn(0) + 2 * TreeView1->frameWidth() +
                            TreeView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, TreeView1);
  if (knopen) knopen->Ombreken = true;
}

void TNavigatiePaneel::KopFontsVolgen() {
  const int kopGrootte = KopLettergrootte(BoomFont());
  QFont f = LabelEffect1->font();
  f.setPointSize(std::max(1, kopGrootte));
  LabelEffect1->setFont(f);
  for (QWidget* w : {static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(ToggleSwitch1)}) {
    QFont g = w->font();
    g.setPointSize(std::max(1, kopGrootte - 1));
    w->setFont(g);
  }
}

void TNavigatiePaneel::OpslaanModus() {
  // The width the panel measured for its nodes is kept as the screen's
  // default, so the next start measures again (in its language and font)
  // rather than taking it as one the user chose.
  const int breedte = breedte_ == Referentiebreedte() ? hoofd_->SplitView1WidthDefault : breedte_;
  if (Modus() == 0) {
    Schermweergave.TreeViewBreedteInvoer = breedte;
    Schermweergave.TreeView1_Font_Size_Invoer = BoomFont();
  } else {
    Schermweergave.TreeViewBreedteUitvoer = breedte;
    Schermweergave.TreeView1_Font_Size_Uitvoer = BoomFont();
  }
  OpslaanTreeViewInstellingen(Modus());
}

void TNavigatiePaneel::VullenComboBox() {
  ComboBox1->clear();
  for (int i = 6; i <= 20; ++i) ComboBox1->addItem(QString::number(i));
}

void TNavigatiePaneel::LezenGeopendZijnSplitView1() {
  SplitView1Geopend = LezenInstellingVlag("SplitView1Open", "SplitView1Open", true);
  if (!platform::Instellingen().SleutelBestaat(KelvadraSubsleutel("SplitView1Open")))
    Schermweergave.SplitView1Linkerzijde = true;
  else
    Schermweergave.SplitView1Linkerzijde = LezenInstellingVlag("SplitView1Open/SplitView1OpenZijde",
                                                               "SplitView1OpenZijde",
                                                               Schermweergave.SplitView1Linkerzijde);
}

void TNavigatiePaneel::BewarenGeopendZijnSplitView1() {
  platform::Register& reg = platform::Instellingen();
  reg.SchrijvenTekst(KelvadraSubsleutel("SplitView1Open"), "SplitView1Open", SplitView1Geopend ? "1" : "0");
  Schermweergave.SplitView1Linkerzijde = !ToggleSwitch1->isChecked();
  reg.SchrijvenTekst(KelvadraSubsleutel("SplitView1Open/SplitView1OpenZijde"), "SplitView1OpenZijde",
                     Schermweergave.SplitView1Linkerzijde ? "1" : "0");
}

void TNavigatiePaneel::Starten() {
  LezenGeopendZijnSplitView1();
  {
    const QSignalBlocker blok(ToggleSwitch1);
    ToggleSwitch1->setChecked(!Schermweergave.SplitView1Linkerzijde);
  }
  hoofd_->addDockWidget(Schermweergave.SplitView1Linkerzijde ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea,
                        this);
  hoofd_->PlaatsPanel14(Schermweergave.SplitView1Linkerzijde);
  setVisible(SplitView1Geopend);
  // The button shows the state read; the panel already has it.
  if (QAction* knop = hoofd_->Opdracht("SpeedButton19")) {
    const QSignalBlocker blok(knop);
    knop->setChecked(!SplitView1Geopend);
  }
}

void TNavigatiePaneel::TaalKeuze() {
  ToggleSwitch1->setText(ToggleSwitch1->isChecked() ? Tekst(1951) : Tekst(1952));
  ToggleSwitch1->setToolTip(Tekst(2541));
  ToggleSwitch1->setAccessibleName(Tekst(2541));
  CheckBox1->setText(Tekst(2542));
  CheckBox1->setToolTip(Tekst(2543));
  ComboBox1->setToolTip(Tekst(2544));
  ComboBox1->setAccessibleName(Tekst(2544));
  BitBtn1->setText(Tekst(2547));
  BitBtn1->setToolTip(Tekst(2548));
  Image6->setToolTip(Tekst(98));
  Image6->setAccessibleName(Tekst(98));
  TreeView1->setAccessibleName(Tekst(2545));
  TreeView1->header()->setAccessibleName(Tekst(2545));
  Panel13->setToolTip(Tekst(2540));
  setWindowTitle(LabelEffect1->text().isEmpty() ? Tekst(2545) : LabelEffect1->text());
}

void TNavigatiePaneel::ToevoegenKnopen(const std::vector<TNavigatieKnoop>& knopen, bool invoer) {
  QTreeWidgetItem* ouder = nullptr;
  for (const TNavigatieKnoop& k : knopen) {
    if (k.ZichtbaarAls) {
      QAction* a = hoofd_->Opdracht(k.ZichtbaarAls);
      if (!a || !a->isVisible()) continue;
    }
    const QString tekst = k.Tekst ? Tekst(k.Tekst) : QString::fromStdString(hoofd_->ScheidingsLijn);
    auto* item = k.Kind && ouder ? new QTreeWidgetItem(ouder) : new QTreeWidgetItem(TreeView1);
    if (!k.Kind) ouder = item;
    item->setText(0, tekst);
    item->setData(0, RolOpdracht, k.Opdracht ? QString::fromLatin1(k.Opdracht) : QString());
    item->setData(0, RolHelp, k.HelpContext);
    item->setData(0, RolBeeld, k.Beeld);
    item->setData(0, RolTekst, k.Tekst);
    if (k.Icoon) item->setIcon(0, platform::qt::ThemaIcoon(QString::fromLatin1(k.Icoon)));
    // The hint names the node and says whether its input is needed.
    if (k.Tekst && k.HintAchtervoegsel) item->setToolTip(0, tekst + ": " + Tekst(k.HintAchtervoegsel));
    if (k.Vet) {
      QFont f = item->font(0);
      f.setBold(true);
      item->setFont(0, f);
      item->setForeground(0, QColor(0, 0, 0x80));
    }
  }
  (void)invoer;
}

void TNavigatiePaneel::InstellenSplitView1(bool Invoer) {
  LezenGeopendZijnSplitView1();
  SplitView1Geopend = !isHidden();
  hoofd_->InvoerDataSplitView = Invoer;
  if (SplitView1Geopend) {
    platform::BezigBlok bezig;
    try {
      Schermweergave.HoofdmenuIconenZichtbaar = LezenInstellingVlag("HoofdMenuIconenTonen", "HoofdMenuIconenTonen", true);
      LezenTreeViewInstellingen(Invoer ? 0 : 1);
      const int grootte = Invoer ? Schermweergave.TreeView1_Font_Size_Invoer : Schermweergave.TreeView1_Font_Size_Uitvoer;
      const int breedte = Invoer ? Schermweergave.TreeViewBreedteInvoer : Schermweergave.TreeViewBreedteUitvoer;
      ZettenBoomFont(grootte);
      // A stored width of none (0 or less), or the screen's default the
      // settings give where none is stored, opens at the reference width,
      // once the nodes are there to measure.
      const bool eigen = EigenBreedte(breedte);
      if (eigen) ZettenBreedte(breedte);
      // The node set follows the mode label, whatever the argument says.
      const bool invoerKnopen = hoofd_->Panel16->text().contains(Tekst(2504), Qt::CaseInsensitive);
      TreeView1->clear();
      uitvoerKnopen_ = !invoerKnopen;
      if (invoerKnopen) {
        BitBtn1->setVisible(false);
        LabelEffect1->setText(Tekst(2545));
        ToevoegenKnopen(InvoerKnopen(), true);
      } else {
        setVisible(true);
        BitBtn1->setVisible(true);
        LabelEffect1->setText(Tekst(2546));
        ToevoegenKnopen(UitvoerKnopen(), false);
      }
      setWindowTitle(LabelEffect1->text());
      TreeView1->expandAll();
      MetenNodenBreedte();
      opReferentie_ = !eigen;
      if (!eigen) ZettenBreedte(Referentiebreedte());
    } catch (...) {
      TreeView1->expandAll();
      throw;
    }
  }
  TreeView1->expandAll();
}

QTreeWidgetItem* TNavigatiePaneel::Knoop(int tekst) const {
  for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
    if ((*it)->data(0, RolTekst).toInt() == tekst) return *it;
  return nullptr;
}

void TNavigatiePaneel::TreeView1HelpContext(QTreeWidgetItem* Knoop) {
  try {
    if (CheckBox1->isChecked() && Knoop) {
      const int context = Knoop->data(0, RolHelp).toInt();
      if (context) HelpContext = context;
    }
    delete Formvariabele(Vensternaam::VelstoAbout1).data();
  } catch (...) {
    // The help context stays as it was.
  }
}

void TNavigatiePaneel::TreeView1Click(QTreeWidgetItem* Knoop) {
  if (!Knoop) return;
  const bool scheiding = Knoop->data(0, RolTekst).toInt() == 0;
  if (CheckBox1->isChecked()) {
    if (scheiding) return;
    TreeView1HelpContext(Knoop);
    TonenHelp(HelpContext);
    return;
  }
  if (scheiding || Knoop->data(0, RolTekst).toInt() == 52) return;
  TreeView1Aangeklikt(Knoop);
}

void TNavigatiePaneel::TreeView1Aangeklikt(QTreeWidgetItem* Knoop) {
  if (!hoofd_->InvoerDataSplitView) {
    // At most one window makes room for the plot: the calculation messages,
    // else the first open plot.
    if (VelstoVoortgangRekenen1) {
      // Closed with its frame: freeing the window alone left an empty frame
      // in the work area, which came back to the front later.
      SluitenKindvenster(VelstoVoortgangRekenen1);
    } else {
      for (TVensterNaam naam : {Vensternaam::VelstoPlotKrachtsVerdeling1, Vensternaam::VelstoPlotDrukken1, Vensternaam::VelstoPlotGeometry1}) {
        if (QWidget* w = Formvariabele(naam)) {
          SluitenKindvenster(w);
          break;
        }
      }
    }
  } else {
    // The open input window is confirmed first; when it refuses, its
    // message has been shown and it stays open with what it shows: the
    // chosen window does not open over it.
    if (!InvoerVensterBevestigd()) return;
    // With no input window open the chain ends at the geometry plot, which
    // makes room for the chosen window.
    NavigatieKetenOK();
  }
  const QString opdracht = Knoop->data(0, RolOpdracht).toString();
  if (opdracht.isEmpty()) return;
  if (QAction* a = hoofd_->Opdracht(opdracht); a && a->isEnabled()) a->trigger();
}

void TNavigatiePaneel::UpdateDimensionsScrollBox1() {
  if (TreeView1->topLevelItemCount() == 0 || isHidden()) return;
  try {
    const double s = Schaal();
    if (ComboBox1->count() == 0) {
      VullenComboBox();
      ComboBox1->setCurrentText(QStringLiteral("9"));
    }
    ZettenBoomFont(Rond(9 * s));
    int W = -1;
    if (!RedrawDimensionsScrollBox1) {
      LezenTreeViewInstellingen(Modus());
      const int b = Modus() == 0 ? Schermweergave.TreeViewBreedteInvoer : Schermweergave.TreeViewBreedteUitvoer;
      const int g = Modus() == 0 ? Schermweergave.TreeView1_Font_Size_Invoer : Schermweergave.TreeView1_Font_Size_Uitvoer;
      if (b > 0) ZettenBoomFont(g);
      if (EigenBreedte(b)) W = b;
    } else {
      // The widest node decides: its text and its indent, a child one and a
      // half indents further in.
      const QFontMetrics fm(TreeView1->font());
      const int inspringen = TreeView1->indentation();
      const int icoon = TreeView1->iconSize().width() > 0 ? TreeView1->iconSize().width() : 16;
      for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        const int tekst = fm.horizontalAdvance((*it)->text(0)) + icoon;
        const double factor = (*it)->parent() ? 3.1 * 1.5 : 3.1;
        W = std::max(W, tekst + Rond(factor * inspringen));
      }
      RedrawDimensionsScrollBox1 = false;
    }
    // No stored width (also for output mode): the reference width rather
    // than a panel of no width.
    opReferentie_ = W <= 0;
    if (W <= 0) W = Referentiebreedte();
    ZettenBreedte(W);
    OpslaanModus();
  } catch (...) {
    // The previous sizes stay.
  }
}

void TNavigatiePaneel::Panel13MouseDown(Qt::MouseButton Knop) {
  if (Knop == Qt::RightButton)
    Panel13Click();
  else
    RedrawDimensionsScrollBox1 = false;
  MouseDown = true;
  geklikt_ = true;
}

void TNavigatiePaneel::Panel13MouseMove(int X) {
  const bool links = !ToggleSwitch1->isChecked();
  geklikt_ = false;
  if (InGreepZone(X, breedte_, links)) {
    Panel13->setCursor(Qt::SizeHorCursor);
    Panel13->setToolTip(Tekst(2539));
    if (MouseDown) {
      const int nieuw = BegrenzenPaneelBreedte(links ? X : breedte_ - X, hoofd_->width());
      opReferentie_ = false;
      ZettenBreedte(nieuw);
      if (!SplitViewFontAangepast) {
        ZettenBoomFont(BoomLettergrootte(nieuw, Referentiebreedte()));
        ComboBox1->setCurrentText(QString::number(BoomFont()));
      }
    }
  } else {
    Panel13->unsetCursor();
    Panel13->setToolTip(Tekst(2540));
  }
  KopFontsVolgen();
  OpslaanModus();
}

void TNavigatiePaneel::Panel13MouseUp() {
  if (MouseDown) {
    OpslaanModus();
    VullenComboBox();
    ComboBox1->setCurrentText(QString::number(BoomFont()));
  }
  MouseDown = false;
}

void TNavigatiePaneel::Panel13Click() {
  const double s = Schaal();
  ZettenBoomFont(Rond(9 * s));
  QFont f = LabelEffect1->font();
  f.setPointSize(Rond(11 * s));
  LabelEffect1->setFont(f);
  QFont c = CheckBox1->font();
  c.setPointSize(Rond(9 * s));
  CheckBox1->setFont(c);
  RedrawDimensionsScrollBox1 = true;
  UpdateDimensionsScrollBox1();
  OpslaanModus();
  ComboBox1->setCurrentText(QString::number(BoomFont()));
  SplitViewFontAangepast = false;
}

void TNavigatiePaneel::Panel13DblClick() {
  const int helft = Rond(0.5 * hoofd_->width());
  if (!isHidden() && breedte_ > helft) {
    opReferentie_ = false;
    ZettenBreedte(helft);
  }
  Panel13Click();
}

void TNavigatiePaneel::ComboBox1Change() {
  // The leading number of the text; 0 when there is none.
  const QString t = ComboBox1->currentText().trimmed();
  int n = 0;
  for (QChar c : t) {
    if (!c.isDigit()) break;
    n = n * 10 + c.digitValue();
  }
  if (Modus() == 0)
    Schermweergave.TreeView1_Font_Size_Invoer = n;
  else
    Schermweergave.TreeView1_Font_Size_Uitvoer = n;
  OpslaanTreeViewInstellingen(Modus());
  UpdateDimensionsScrollBox1();
  KopFontsVolgen();
  SplitViewFontAangepast = true;
}

void TNavigatiePaneel::CheckBox1Click() { Image6->setVisible(CheckBox1->isChecked()); }

void TNavigatiePaneel::ToggleSwitch1Click() {
  const bool links = !ToggleSwitch1->isChecked();
  hoofd_->addDockWidget(links ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, this);
  hoofd_->PlaatsPanel14(links);
  ToggleSwitch1->setText(ToggleSwitch1->isChecked() ? Tekst(1951) : Tekst(1952));
  SplitView1Geopend = !isHidden();
  if (SplitView1Geopend) BewarenGeopendZijnSplitView1();
}

void TNavigatiePaneel::SpeedButton19Click(bool Neer) {
  if (Neer) {
    setVisible(false);
    SplitView1Geopend = false;
    BewarenGeopendZijnSplitView1();
    return;
  }
  setVisible(true);
  SplitView1Geopend = true;
  if (breedte_ <= 0) ZettenBreedte(OpenBreedteStandaard);
  QAction* grafisch = hoofd_->Opdracht("GrafischeUitvoer1");
  hoofd_->InvoerDataSplitView = !(grafisch && grafisch->isEnabled());
  InstellenSplitView1(hoofd_->InvoerDataSplitView);
  RedrawDimensionsScrollBox1 = true;
  UpdateDimensionsScrollBox1();
  BewarenGeopendZijnSplitView1();
  InstellenSplitView1(hoofd_->InvoerDataSplitView);
}

bool TNavigatiePaneel::eventFilter(QObject* o, QEvent* e) {
  // Another width wraps the texts anew, so the rows take new heights.
  if (TreeView1 && o == TreeView1->viewport() && e->type() == QEvent::Resize &&
      static_cast<QResizeEvent*>(e)->size().width() != static_cast<QResizeEvent*>(e)->oldSize().width())
    QTimer::singleShot(0, TreeView1, [boom = TreeView1] { boom->doItemsLayout(); });
  // A main window made narrower or wider: the reference width follows, so
  // the work area keeps its room.
  if (o == hoofd_ && e->type() == QEvent::Resize && opReferentie_ && breedte_ != Referentiebreedte())
    ZettenBreedte(Referentiebreedte());
  if (o == Panel13) {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        BewaaktOverig([this, e] { Panel13MouseDown(static_cast<QMouseEvent*>(e)->button()); });
        return true;
      case QEvent::MouseMove:
        BewaaktOverig([this, e] { Panel13MouseMove(static_cast<int>(static_cast<QMouseEvent*>(e)->position().x())); });
        return true;
      case QEvent::MouseButtonRelease: {
        // A press and release without a drag is a click on the header; a
        // drag is not, so it keeps the width it gave.
        const bool klik = geklikt_ && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
        BewaaktOverig([this, klik] {
          Panel13MouseUp();
          if (klik) Panel13Click();
        });
        return true;
      }
      case QEvent::MouseButtonDblClick:
        BewaaktOverig([this] { Panel13DblClick(); });
        return true;
      default: break;
    }
  }
  return QDockWidget::eventFilter(o, e);
}

}  // namespace ormitra
