// The editor window: its controls, the file commands, editing, formatting,
// the ruler, find and replace, the close question and its settings.
#include "common/TekstOpmaak.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/output/EditForm.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>
#include <tuple>

#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/output/RecenteTekstbestanden.h"
#include "ormitra/output/Tekstbestand.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/Venstertekst.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/qt/Iconen.h"
#include "platform/qt/MeldingDialoog.h"

namespace ormitra {

namespace {

// The first-line indent every opened file gets, in points.
constexpr int EersteRegelInspringing = 10;
// The window size and the figure scale share this settings key: the constructor and
// LezenSchaalFactor read from it, FormClose and OpslaanSchaalFactor write to it. A change here
// leaves values stored earlier unread.
std::string EditFormSleutel() { return KelvadraSubsleutel("EditForm"); }

// The nearbyint call follows the current rounding mode, by default halves to even: 12.5 becomes 12
// and 13.5 becomes 14. Callers use it for sizes multiplied by the screen scale.
int Afronden(double x) { return static_cast<int>(std::nearbyint(x)); }

using common::AlineasWijzigen, common::Inspringingen, common::LezenInspringingen, common::ZettenInspringingen;

// A filter of the form "Text {*.ext}|*.ext|..." as a file dialog wants it.
QString QtFilter(const QString& filter) {
  // The parts go in pairs of a name and a pattern. "ASCII files|*.*|Rich Text Files (*.RTF)|*.RTF"
  // becomes "ASCII files (*.*);;Rich Text Files (*.RTF)". A last part without a partner is
  // dropped, since the loop needs i + 1 to exist.
  const QStringList delen = filter.split('|');
  QStringList r;
  for (int i = 0; i + 1 < delen.size(); i += 2) {
    QString naam = delen[i];
    // Qt takes the patterns from between round brackets, so braces in the name must become those
    // first.
    naam.replace('{', '(').replace('}', ')');
    // A name that already holds brackets keeps its own patterns, and the second part of the pair
    // is then not used.
    if (!naam.contains('(')) naam += " (" + delen[i + 1] + ")";
    r << naam;
  }
  return r.join(";;");
}

// A file that could not be read or written, as the program's error handler
// reports it: a beep, the input to the safety store, the error dialog with
// the place of the error after its text.
void MeldenFout(const std::exception& e, const char* achtervoegsel) {
  platform::Haak().Piepen(platform::PiepSoort::Fout);
  RekenDiensten().SafetyStore(true, "12");
  TonenMelding(FoutmeldingTekst(e, achtervoegsel), platform::MeldingSoort::Fout, platform::Knop::OK);
}

}  // namespace

// The builders run first, because the later steps look controls up by object name and use several
// of them without a null test. Signals and event filters on the text are connected near the end,
// once the state they read is set.
TEditForm::TEditForm(QWidget* ouder) : QWidget(ouder), common::TTekstBewerker(this) {
  setObjectName("EditForm");
  // An accepted close also deletes the window, so a pointer to it must not be used after that.
  // FormClose clears the global EditForm for this reason.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* hoofd = new QVBoxLayout(this);
  hoofd->setContentsMargins(0, 0, 0, 0);
  hoofd->setSpacing(0);
  RichEdit1 = new QTextEdit(this);
  RichEdit1->setObjectName("RichEdit1");
  RichEdit1->setAcceptRichText(true);
  RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
  RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
  RichEdit1->document()->setDefaultFont(QFont("Courier New", 10));
  // The reports name these fonts; the screen shows their look-alikes.
  Rapportletters = {QStringLiteral("Courier New"), QStringLiteral("Times New Roman"), QStringLiteral("Arial")};
  LettertypeHoudtKleur = true;
  MakenMenus();
  MakenWerkbalk();
  // The ruler has to exist before the window gets a resize event, as resizeEvent passes each one
  // on to it.
  MakenLiniaal();
  MakenZoekvensters();
  hoofd->setMenuBar(MainMenu1);
  hoofd->addWidget(SpeedBar);
  hoofd->addWidget(Ruler);
  // The stretch of 1 gives the text all spare height; the toolbar and the ruler keep their own.
  hoofd->addWidget(RichEdit1, 1);

  // Creation in the window's order.
  MtFileKlembordOorspr = false;
  StoppenAfbeeldingen = false;
  // The event filter looks at this flag at every event, so it gets its value before the filter is
  // installed.
  PlaatjesAfbeelden = false;
  RichEdit1->setReadOnly(false);
  Label2->setEnabled(false);
  // Matches the check box, which starts checked before its signal is connected and so does not set
  // this field itself.
  BewerkingGeheleTekst = true;
  ZettenTeksten();
  // The phase figures need results, the stiffness a diaphragm wall with the
  // complete output.
  const bool stijfheid = !Wand.DamwandGekozen && Runresultaat().UitvoerOmvang == 1;
  // The flags follow the order geometry, forces, pressures, stiffness, all figures. The geometry
  // needs no results, so its flag is set even before a run.
  figuurKnopAan_ = {true, ResultatenActueel, ResultatenActueel, ResultatenActueel && stijfheid, ResultatenActueel};
  ToonFiguurKnoppen();
  // Where a stiffness figure cannot exist its button is hidden altogether; missing results alone
  // only turn its flag off.
  if (auto* k = findChild<QToolButton*>("SpeedButton7")) k->setVisible(stijfheid);
  GetFontNames();
  SelectionChange();
  InstellenLiniaal();
  {
    // A fresh installation has no key and gets 836 by 744. With a key, both sizes are read in one
    // expression, so one unreadable value sends both back to the default.
    const platform::Register& reg = platform::Instellingen();
    const std::string s = EditFormSleutel();
    if (reg.SleutelBestaat(s)) {
      try {
        resize(static_cast<int>(reg.LezenGeheel(s, "Width", 836)), static_cast<int>(reg.LezenGeheel(s, "Height", 744)));
      } catch (const platform::RegisterFout&) {
        resize(836, 744);  // a size stored as text by hand: the default
      }
    } else {
      resize(836, 744);
    }
  }
  BijwerkenBewerkItems();
  // Without a hook from the main program the buttons are flat.
  const bool plat = EditorKoppeling.ButtonFlatStyle ? EditorKoppeling.ButtonFlatStyle() : true;
  for (QToolButton* k : SpeedBar->findChildren<QToolButton*>()) k->setAutoRaise(plat);
  LezenSchaalFactor();

  connect(RichEdit1, &QTextEdit::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenu1->popup(RichEdit1->viewport()->mapToGlobal(p)); });
  // The signal comes when a selection appears or disappears. Its argument is ignored, because
  // BijwerkenBewerkItems reads the selection and the clipboard itself.
  connect(RichEdit1, &QTextEdit::copyAvailable, this, [this](bool) { BijwerkenBewerkItems(); });
  // Keys arrive at the text edit and mouse presses at its viewport, so stopping the figures by
  // Escape or by a click needs the filter on both.
  RichEdit1->installEventFilter(this);
  RichEdit1->viewport()->installEventFilter(this);
  try {
    ActiverenAfdrukInstellingen();
  } catch (const std::exception&) {
    // Unreadable print settings: read again, and reported, when printing.
  }
  // The global points to the window made last; an older window that closes later leaves it alone,
  // see FormClose.
  EditForm = this;
}

TEditForm::~TEditForm() = default;

// Searches the whole tree below the window by object name and gives null when nothing matches. The
// names in MakenMenus are therefore keys: a renamed action loses its caption and hint in
// ZettenTeksten, and BijwerkenBewerkItems would call through null.
QAction* TEditForm::Opdracht(const QString& naam) const { return findChild<QAction*>(naam); }

// The name serves as object name and as provisional text until ZettenTeksten puts the real caption
// on. An action with a menu belongs to that menu, otherwise to the window. The returned pointer
// lets the caller add a shortcut or a check mark in the same statement.
QAction* TEditForm::MaakOpdracht(QMenu* menu, const char* naam, std::function<void()> actie) {
  auto* a = new QAction(QString::fromLatin1(naam), menu ? static_cast<QObject*>(menu) : this);
  a->setObjectName(naam);
  if (menu) menu->addAction(a);
  if (actie)
    connect(a, &QAction::triggered, this, [actie = std::move(actie)] { actie(); });
  else
    a->setEnabled(false);  // its command comes with the printing and the figures
  return a;
}

// The button joins the layout of its parent when there is one, so the caller must give the parent
// its layout first; without that the button is made but not placed. An empty action gives a
// disabled button.
QToolButton* TEditForm::MaakKnop(QWidget* ouder, const char* naam, std::function<void()> actie, bool schakel) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(naam);
  k->setCheckable(schakel);
  if (actie)
    connect(k, &QToolButton::clicked, this, [actie = std::move(actie)] { actie(); });
  else
    k->setEnabled(false);
  if (ouder && ouder->layout()) ouder->layout()->addWidget(k);
  return k;
}

void TEditForm::MakenMenus() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName("MainMenu1");
  QMenu* bestanden = MainMenu1->addMenu("Bestanden1");
  bestanden->setObjectName("Bestanden1");
  MaakOpdracht(bestanden, "Nieuwtekstbestand1", [this] { Nieuwtekstbestand1Click(); });
  MaakOpdracht(bestanden, "Inlezentekstbestand1", [this] { Inlezentekstbestand1Click(); });
  MaakOpdracht(bestanden, "Schrijventekstbestand1", [this] { Schrijventekstbestand1Click(); });
  MaakOpdracht(bestanden, "SchrijventekstbestandAls1", [this] { SchrijventekstbestandAls1Click(); });
  MaakOpdracht(bestanden, "Eindeteksteditor1", [this] { Eindeteksteditor1Click(); });
  QMenu* printer = MainMenu1->addMenu("Printer1");
  printer->setObjectName("Printer1");
  // The captions come from ZettenTeksten, but the shortcuts are fixed here and do not depend on
  // the language.
  MaakOpdracht(printer, "Afdrukkentekstfile1", [this] { Afdrukkentekstfile1Click(); })
      ->setShortcut(QKeySequence("Ctrl+P"));
  MaakOpdracht(printer, "Instellenprinter1", [this] { Instellenprinter1Click(); });
  MaakOpdracht(printer, "Kopbovenuitvoeroppapier1", [this] { Kopbovenuitvoeroppapier1Click(); });
  MaakOpdracht(printer, "BitmapLogobovenelkepagina1", [this] { BitmapLogobovenelkepagina1Click(); });
  MaakOpdracht(printer, "Kaderlijnenrondom1", [this] { Kaderlijnenrondom1Click(); })->setCheckable(true);
  MaakOpdracht(printer, "Printpreview1", [this] { Printpreview1Click(); });
  QAction* paginas = MaakOpdracht(printer, "Paginasnummeren1", [this] { Paginasnummeren1Click(); });
  paginas->setCheckable(true);
  // Page numbers are on until the user turns them off.
  paginas->setChecked(true);
  QMenu* edit = MainMenu1->addMenu("Edit1");
  edit->setObjectName("Edit1");
  // Another program can change the clipboard without this window noticing, so Paste is judged
  // again each time the menu opens.
  connect(edit, &QMenu::aboutToShow, this, [this] { BijwerkenBewerkItems(); });
  MaakOpdracht(edit, "Herstel1", [this] { Herstel1Click(); });
  MaakOpdracht(edit, "Zoeken1", [this] { Zoeken1Click(); })->setShortcut(QKeySequence("Ctrl+F"));
  QAction* volgende = MaakOpdracht(edit, "ZoekVolgende1", [this] { FindDialog1Find(); });
  volgende->setShortcut(QKeySequence("Ctrl+N"));
  // There is nothing to repeat yet; Zoeken1Click enables this once the find window has been
  // opened.
  volgende->setEnabled(false);
  MaakOpdracht(edit, "Vervangen1", [this] { Vervangen1Click(); })->setShortcut(QKeySequence("Ctrl+R"));
  MaakOpdracht(edit, "Cut1", [this] { Cut1Click(); })->setShortcut(QKeySequence("Ctrl+T"));
  MaakOpdracht(edit, "Copy1", [this] { Copy1Click(); })->setShortcut(QKeySequence("Ctrl+C"));
  MaakOpdracht(edit, "Paste1", [this] { PasteButtonClick(); })->setShortcut(QKeySequence("Ctrl+V"));
  MaakOpdracht(edit, "Delete1", [this] { Delete1Click(); })->setShortcut(QKeySequence("Ctrl+D"));
  MaakOpdracht(edit, "Tekstschermschoon1", [this] { Tekstschermschoon1Click(); });
  MaakOpdracht(edit, "SelectAll1", [this] { SelectAll1Click(); });
  QMenu* karakters = edit->addMenu("Karakters1");
  karakters->setObjectName("Karakters1");
  MaakOpdracht(karakters, "Left1", [this] { AlignClick(Qt::AlignLeft); });
  MaakOpdracht(karakters, "Center1", [this] { AlignClick(Qt::AlignHCenter); });
  MaakOpdracht(karakters, "Right1", [this] { AlignClick(Qt::AlignRight); });
  MaakOpdracht(karakters, "Wordwrap1", [this] { Wordwrap1Click(); })->setCheckable(true);
  MaakOpdracht(karakters, "Fonts1", [this] { Fonts1Click(); });
  // BoldButton does not exist yet while the menus are built. The lambda holds only this and reads
  // the member when it is triggered, so the toolbar may come later; the same goes for the next
  // two.
  MaakOpdracht(karakters, "Vet1", [this] { StijlOmschakelen(BoldButton); })->setShortcut(QKeySequence("Ctrl+B"));
  MaakOpdracht(karakters, "Schuin1", [this] { StijlOmschakelen(ItalicButton); })->setShortcut(QKeySequence("Ctrl+I"));
  MaakOpdracht(karakters, "Onderstreept1", [this] {
    StijlOmschakelen(UnderlineButton);
  })->setShortcut(QKeySequence("Ctrl+U"));
  // Shortcuts work only while the focus is inside this window. With a wider context, two editors
  // in one frame would both claim Ctrl+F and Qt would treat the key as ambiguous.
  for (QAction* a : findChildren<QAction*>()) a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // A shortcut with this context listens to the widgets that hold the action. Held by its menu
  // alone it would not answer while the text has the focus, so the window holds it as well.
  for (QAction* a : findChildren<QAction*>()) addAction(a);

  // Made after the two loops above, so its items are not added to the window. They have names of
  // their own, such as Cut2, but call the same handlers as the menu bar.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { BijwerkenBewerkItems(); });
  MaakOpdracht(PopupMenu1, "Cut2", [this] { Cut1Click(); });
  MaakOpdracht(PopupMenu1, "Copy2", [this] { Copy1Click(); });
  MaakOpdracht(PopupMenu1, "Paste2", [this] { PasteButtonClick(); });
  MaakOpdracht(PopupMenu1, "Allesselecteren1", [this] { SelectAll1Click(); });
  MaakOpdracht(PopupMenu1, "Printen1", [this] { Afdrukkentekstfile1Click(); });
}

void TEditForm::MakenWerkbalk() {
  SpeedBar = new QWidget(this);
  SpeedBar->setObjectName("SpeedBar");
  auto* rijen = new QVBoxLayout(SpeedBar);
  rijen->setContentsMargins(2, 2, 2, 2);
  rijen->setSpacing(2);
  auto* rij1 = new QWidget(SpeedBar);
  auto* rij2 = new QWidget(SpeedBar);
  rij2->setObjectName("SpeedBarRij2");
  auto* l1 = new QHBoxLayout(rij1);
  auto* l2 = new QHBoxLayout(rij2);
  for (auto* l : {l1, l2}) {
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
  }
  rijen->addWidget(rij1);
  rijen->addWidget(rij2);
  // Each button's icon by the freedesktop name of what it does.
  const auto icoon = [](const char* naam) { return platform::qt::ThemaIcoon(QString::fromLatin1(naam)); };
  MaakKnop(rij1, "OpenButton", [this] { Inlezentekstbestand1Click(); })->setIcon(icoon("document-open"));
  // The button goes to Save As and so asks for a name each time, unlike the menu command
  // Schrijventekstbestand1, which reuses the known name.
  MaakKnop(rij1, "SaveButton", [this] { SchrijventekstbestandAls1Click(); })->setIcon(icoon("document-save"));
  MaakKnop(rij1, "UndoButton", [this] { Herstel1Click(); })->setIcon(icoon("edit-undo"));
  MaakKnop(rij1, "PrintButton", [this] { Afdrukkentekstfile1Click(); })->setIcon(icoon("document-print"));
  MaakKnop(rij1, "SpeedButton1", [this] { SpeedButton1Click(); })->setIcon(icoon("document-page-setup"));
  MaakKnop(rij1, "CutButton", [this] { Cut1Click(); })->setIcon(icoon("edit-cut"));
  MaakKnop(rij1, "CopyButton", [this] { Copy1Click(); })->setIcon(icoon("edit-copy"));
  MaakKnop(rij1, "PasteButton", [this] { PasteButtonClick(); })->setIcon(icoon("edit-paste"));
  MaakKnop(rij1, "PDFKnop", [this] { PDFKnopClick(); })->setIcon(icoon("application-pdf"));
  MaakKnop(rij1, "SpeedButton17", [this] { SpeedButton17Click(); })->setIcon(icoon("text-html"));
  MaakKnop(rij1, "WordEditor", [this] { WordEditorClick(); })->setIcon(icoon("x-office-document"));
  // The Writer's own icon where LibreOffice is installed.
  QIcon writer = platform::qt::ThemaIcoon(QStringLiteral("libreoffice-writer"));
  MaakKnop(rij1, "OpenOfficeWriter", [this] { OpenOfficeWriterClick(); })->setIcon(writer.isNull() ? icoon("x-office-document") : writer);
  // The base class makes the formatting controls, and the function passed in puts each of them in
  // the first row, behind the Writer button. UpDown1 is used right after, so the call cannot move
  // below that line.
  MakenOpmaakKnoppen(rij1, [l1](QWidget* w) { l1->addWidget(w); });
  UpDown1->setRange(0, 1638);
  // The stretch pushes the help and close buttons to the right end of the row.
  l1->addStretch(1);
  auto* help = new QPushButton(rij1);
  help->setObjectName("BitBtn3");
  help->setEnabled(false);  // the help pages are not part of this program yet
  l1->addWidget(help);
  auto* sluiten = new QPushButton(rij1);
  sluiten->setObjectName("BitBtn1");
  connect(sluiten, &QPushButton::clicked, this, [this] { Eindeteksteditor1Click(); });
  l1->addWidget(sluiten);

  // The figure insertions: the geometry, the forces, the pressures, the
  // stiffness and all figures, with the plot pictures of the main window.
  const std::tuple<const char*, const char*, void (TEditForm::*)()> figuren[] = {
      {"SpeedButton5", "ormitra-plot-geometrie", &TEditForm::SpeedButton5Click},
      {"SpeedButton3", "ormitra-plot-krachten", &TEditForm::SpeedButton3Click},
      {"SpeedButton4", "ormitra-plot-drukken", &TEditForm::SpeedButton4Click},
      {"SpeedButton7", "ormitra-plot-stijfheid", &TEditForm::SpeedButton7Click},
      {"SpeedButton6", "ormitra-plot-alle", &TEditForm::SpeedButton6Click},
  };
  // One lambda serves all figure buttons. It copies the method pointer out of the table, since the
  // table is gone when this method returns. The inner lambda may capture by reference because it
  // is used within the same click.
  for (const auto& [naam, plaatje, opdracht] : figuren)
    MaakKnop(rij2, naam, [this, opdracht] { BewaaktOverig([&] { (this->*opdracht)(); }); })->setIcon(icoon(plaatje));
  Label2 = new QLabel(rij2);
  Label2->setObjectName("Label2");
  l2->addWidget(Label2);
  CheckBox1 = new QCheckBox(rij2);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setChecked(true);
  // Connected after setChecked, so the initial check mark does not pass through here; the
  // constructor sets the field to the same value.
  connect(CheckBox1, &QCheckBox::toggled, this, [this](bool aan) { BewerkingGeheleTekst = aan; });
  l2->addWidget(CheckBox1);
  Label1 = new QLabel(rij2);
  Label1->setObjectName("Label1");
  l2->addWidget(Label1);
  Edit2 = new QLineEdit(rij2);
  Edit2->setObjectName("Edit2");
  Edit2->setMaximumWidth(60);
  // This signal also comes when the program sets the text. The two arrows rely on it: they only
  // change the field, and the scale is taken over and stored from here.
  connect(Edit2, &QLineEdit::textChanged, this, [this] { OpslaanSchaalFactor(); });
  l2->addWidget(Edit2);
  Label1->setBuddy(Edit2);
  auto* spin = new QWidget(rij2);
  spin->setObjectName("SpinButton1");
  auto* ls = new QVBoxLayout(spin);
  ls->setContentsMargins(0, 0, 0, 0);
  ls->setSpacing(0);
  // The arrows step the scale by five percent; their names say so.
  QToolButton* op = MaakKnop(spin, "SpinButton1Up", [this] { SpinButton1UpClick(); });
  op->setArrowType(Qt::UpArrow);
  op->setAccessibleName(QStringLiteral("+5%"));
  QToolButton* neer = MaakKnop(spin, "SpinButton1Down", [this] { SpinButton1DownClick(); });
  neer->setArrowType(Qt::DownArrow);
  neer->setAccessibleName(QString::fromUtf8("\u22125%"));
  l2->addWidget(spin);
  l2->addStretch(1);
}

void TEditForm::MakenLiniaal() {
  // The base class makes the ruler, so its texts can only be set after this call.
  common::TTekstBewerker::MakenLiniaal();
  const auto t = [](int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)); };
  Ruler->Benoemen(t(6360), t(6361), t(6362));
}

// One lambda builds both windows; the flag adds the replacement field and its two buttons. Both
// are children of the editor and go with it, and they are not modal, so the text can be edited
// while they are open.
void TEditForm::MakenZoekvensters() {
  auto maak = [this](const char* naam, bool vervangen) {
    auto* d = new QDialog(this);
    d->setObjectName(naam);
    d->setModal(false);
    auto* rooster = new QGridLayout(d);
    auto* zoek = new QLineEdit(d);
    // The text fields need different names because ZettenTeksten looks them up from the editor,
    // across both windows. MatchCase, WholeWord and Find occur in both and must be looked up from
    // their own window.
    zoek->setObjectName(vervangen ? "ReplaceFindText" : "FindText");
    rooster->addWidget(zoek, 0, 0, 1, 2);
    // Counts the grid rows as they fill. The find window has its options in row 1 and its button
    // in row 2; the replace window has the new text in row 1, the options in row 2 and the buttons
    // in rows 3 to 5.
    int rij = 1;
    if (vervangen) {
      auto* door = new QLineEdit(d);
      door->setObjectName("ReplaceText");
      rooster->addWidget(door, rij++, 0, 1, 2);
    }
    auto* kast = new QCheckBox("Aa", d);
    kast->setObjectName("MatchCase");
    auto* woord = new QCheckBox("[ ]", d);
    woord->setObjectName("WholeWord");
    rooster->addWidget(kast, rij, 0);
    rooster->addWidget(woord, rij++, 1);
    // The helper uses the row counter and the window by reference, which is right only while maak
    // runs. The action is moved into the connected lambda, so it stays valid for later clicks.
    auto knop = [&](const char* n, std::function<void()> actie) {
      auto* k = new QPushButton(QString::fromLatin1(n), d);
      k->setObjectName(n);
      connect(k, &QPushButton::clicked, this, [actie = std::move(actie)] { actie(); });
      rooster->addWidget(k, rij++, 0, 1, 2);
    };
    if (vervangen) {
      knop("Find", [this] { ReplaceDialog1Find(); });
      knop("Replace", [this] { ReplaceDialog1Replace(); });
      knop("ReplaceAll", [this] { ReplaceDialog1ReplaceAll(); });
    } else {
      knop("Find", [this] { FindDialog1Find(); });
    }
    return d;
  };
  FindDialog1 = maak("FindDialog1", false);
  ReplaceDialog1 = maak("ReplaceDialog1", true);
}

// Captions and hints come from the text resources by number, matched to controls by object name.
// The tables skip a name that is not found, but the separate lookups below them use the result at
// once, so those controls must have been built.
void TEditForm::ZettenTeksten() {
  const struct {
    const char* naam;
    int tekst;
  } opschriften[] = {
      {"Nieuwtekstbestand1", 212},
      {"Inlezentekstbestand1", 213},
      {"Schrijventekstbestand1", 214},
      {"SchrijventekstbestandAls1", 215},
      {"Eindeteksteditor1", 216},
      {"Afdrukkentekstfile1", 219},
      {"Instellenprinter1", 220},
      {"Kopbovenuitvoeroppapier1", 221},
      {"BitmapLogobovenelkepagina1", 222},
      {"Kaderlijnenrondom1", 223},
      {"Printpreview1", 224},
      {"Herstel1", 225},
      {"Zoeken1", 226},
      {"ZoekVolgende1", 227},
      {"Vervangen1", 228},
      {"Cut1", 229},
      {"Copy1", 230},
      {"Paste1", 231},
      {"Delete1", 232},
      {"Tekstschermschoon1", 233},
      {"SelectAll1", 234},
      {"Left1", 236},
      {"Right1", 237},
      {"Center1", 238},
      {"Wordwrap1", 239},
      {"Fonts1", 240},
      {"Vet1", 241},
      {"Schuin1", 242},
      {"Onderstreept1", 243},
      {"Paginasnummeren1", 294},
      {"Cut2", 229},
      {"Copy2", 230},
      {"Paste2", 231},
      {"Allesselecteren1", 234},
      {"Printen1", 219},
  };
  for (const auto& o : opschriften)
    if (QAction* a = Opdracht(o.naam)) a->setText(Tekst(o.tekst));
  const std::pair<const char*, int> menus[] = {{"Bestanden1", 211}, {"Edit1", 217}, {"Printer1", 218}, {"Karakters1", 235}};
  for (const auto& [naam, tekst] : menus)
    if (auto* m = findChild<QMenu*>(naam)) m->setTitle(Tekst(tekst));
  const struct {
    const char* naam;
    int tekst;
  } hints[] = {
      {"Afdrukkentekstfile1", 244},
      {"Allesselecteren1", 245},
      {"BitmapLogobovenelkepagina1", 246},
      {"BoldButton", 247},
      {"Center1", 248},
      {"CenterAlign", 249},
      {"Copy1", 250},
      {"Copy2", 251},
      {"CopyButton", 252},
      {"Cut1", 253},
      {"Cut2", 254},
      {"CutButton", 255},
      {"Delete1", 256},
      {"Eindeteksteditor1", 258},
      {"FontName", 259},
      {"Fonts1", 260},
      {"FontSize", 261},
      {"Herstel1", 262},
      {"Inlezentekstbestand1", 263},
      {"Instellenprinter1", 264},
      {"ItalicButton", 265},
      {"Karakters1", 266},
      {"Kopbovenuitvoeroppapier1", 267},
      {"Left1", 268},
      {"LeftAlign", 269},
      {"Nieuwtekstbestand1", 270},
      {"OpenButton", 271},
      {"Paste1", 272},
      {"Paste2", 273},
      {"PasteButton", 274},
      {"PrintButton", 275},
      {"Printen1", 276},
      {"Printpreview1", 277},
      {"RichEdit1", 278},
      {"Right1", 279},
      {"RightAlign", 279},
      {"SaveButton", 281},
      {"SchrijventekstbestandAls1", 281},
      {"Schrijventekstbestand1", 282},
      {"SelectAll1", 284},
      {"Tekstschermschoon1", 286},
      {"UnderlineButton", 287},
      {"UndoButton", 288},
      {"Vervangen1", 289},
      {"Wordwrap1", 290},
      {"Zoeken1", 291},
      {"ZoekVolgende1", 292},
      {"SpeedButton1", 108},
      {"Paginasnummeren1", 295},
      {"PDFKnop", 2219},
      {"SpeedButton5", 2273},
      {"SpeedButton3", 2274},
      {"SpeedButton4", 2275},
      {"SpeedButton7", 2276},
      {"SpeedButton6", 2277},
      {"WordEditor", 2335},
      {"OpenOfficeWriter", 2336},
      {"CheckBox1", 2508},
      {"SpeedButton17", 2582},
  };
  // Actions are tried first, then widgets. "Cut1" is found as an action, while "CutButton" and the
  // submenu "Karakters1" are not actions and get their hint as widgets.
  for (const auto& h : hints) {
    if (QAction* a = Opdracht(h.naam))
      a->setToolTip(Tekst(h.tekst));
    else if (auto* w = findChild<QWidget*>(h.naam))
      w->setToolTip(Tekst(h.tekst));
  }
  setToolTip(Tekst(257));
  findChild<QPushButton*>("BitBtn3")->setText(Tekst(82));
  findChild<QPushButton*>("BitBtn1")->setText(Tekst(312));
  // The font-size arrows belong to the size field; the search fields are
  // named by their commands.
  UpDown1->setToolTip(Tekst(261));
  findChild<QLineEdit*>("FindText")->setAccessibleName(Tekst(226));
  findChild<QLineEdit*>("ReplaceFindText")->setAccessibleName(Tekst(226));
  findChild<QLineEdit*>("ReplaceText")->setAccessibleName(Tekst(228));
  for (QDialog* d : {FindDialog1, ReplaceDialog1}) {
    d->findChild<QPushButton*>("Find")->setText(Tekst(292));
    d->findChild<QCheckBox*>("MatchCase")->setText(Tekst(5023));
    d->findChild<QCheckBox*>("WholeWord")->setText(Tekst(5024));
  }
  FindDialog1->setWindowTitle(Tekst(291));
  ReplaceDialog1->setWindowTitle(Tekst(289));
  ReplaceDialog1->findChild<QPushButton*>("Replace")->setText(Tekst(289));
  ReplaceDialog1->findChild<QPushButton*>("ReplaceAll")->setText(Tekst(5022));
  Label2->setText(Tekst(2372));
  Label1->setText(Tekst(2386));
  CheckBox1->setText(QString::fromUtf8("\u2191 ") + Tekst(2507) + QString::fromUtf8(" \u2191"));
}

// --- Opening -------------------------------------------------------------

void TEditForm::Open(const QString& AFilename) {
  // Name and title are set before the file is read, so a missing or unreadable file still leaves
  // the window under that name, with the text it already had.
  Filename = AFilename;
  RichEdit1->setReadOnly(false);
  setWindowTitle("Editor:  " + QFileInfo(AFilename).fileName());
  RichEdit1->viewport()->setBackgroundRole(QPalette::Base);
  // The file goes into a document of its own and gets its indents there,
  // away from the window's layout, which then lays it out once.
  QTextDocument* doc = RichEdit1->document();
  // Null means that there is no file to show; the steps below then work on the document already in
  // the control.
  QTextDocument* nieuw = nullptr;
  if (QFileInfo(AFilename).isFile()) {
    // The control is made the parent, and the parent test after setDocument uses that to recognise
    // a document made here.
    nieuw = new QTextDocument(RichEdit1);
    // A new document starts with Qt's own font and text options, so those of the current one are
    // copied. A caller that wants another font sets it on the current document before calling
    // Open.
    nieuw->setDefaultFont(doc->defaultFont());
    nieuw->setDefaultTextOption(doc->defaultTextOption());
    try {
      LezenTekstbestand(AFilename.toStdString(), *nieuw);
    } catch (const std::exception&) {
      // An unreadable file is shown as a missing one: the text stays.
      delete nieuw;
      nieuw = nullptr;
    }
  }
  // Every paragraph starts its first line at the opening indent.
  {
    QTextDocument* d = nieuw ? nieuw : doc;
    // Undo is off during the change, so that indenting a long text does not record a step for its
    // paragraphs. The old setting returns afterwards.
    const bool undo = d->isUndoRedoEnabled();
    d->setUndoRedoEnabled(false);
    QTextCursor alles(d);
    alles.select(QTextCursor::Document);
    AlineasWijzigen(alles, [](QTextBlockFormat& f) {
      // The indents are read and handed back together, with only the first line changed: a
      // paragraph whose first line stood at 0 or 25 points gets 10, and its other indents are
      // passed on as they were read.
      Inspringingen i = LezenInspringingen(f);
      i.Eerste = EersteRegelInspringing;
      ZettenInspringingen(f, i);
    });
    d->setUndoRedoEnabled(undo);
  }
  if (nieuw) {
    // Whatever state reading left behind, the text can be undone once it is on show.
    nieuw->setUndoRedoEnabled(true);
    // The control frees a document of its own making; one of ours goes here.
    const QPointer<QTextDocument> oud(doc);
    RichEdit1->setDocument(nieuw);
    // At the first Open the old document belongs to the control, which deletes it in setDocument,
    // and the guarded pointer turns null. At a second Open the old one was made here and is still
    // alive, so it is released, but only when control is back in the event loop.
    if (oud && oud->parent() == RichEdit1) oud->deleteLater();
    doc = nieuw;
  }
  // Made only now, because a cursor belongs to one document and doc may just have been replaced.
  QTextCursor begin(doc);
  RichEdit1->setTextCursor(begin);
  // Reading and indenting count as changes for Qt. Without this reset, closing an untouched file
  // would ask whether to save it, and undo could reach back into the loading.
  doc->setModified(false);
  doc->clearUndoRedoStacks();
  RichEdit1->viewport()->setCursor(Qt::IBeamCursor);
  // Qt counts the closing paragraph mark as a character, so this is the last caret position: 3 for
  // a text "abc", whose count is 4, and 0 for an empty text.
  ToEndDocument = doc->characterCount() - 1;
}

// Changes the list of recent files and stores it at once. Showing the new list is separate, so
// callers follow this with MRUDisplay.
void TEditForm::MRUUpdate() {
  RecenteTekstbestanden().MRUUpdate(Filename.toStdString());
  RecenteTekstbestanden().Opslaan();
}

void TEditForm::MRUDisplay() {
  if (EditorKoppeling.MRUDisplay) EditorKoppeling.MRUDisplay();
}

// --- File commands -------------------------------------------------------

void TEditForm::Nieuwtekstbestand1Click() {
  // A new text gets a window of its own through the hook that InstallerenRapportViewer sets; the
  // text in this window is not touched. Without the hook nothing happens.
  if (EditorKoppeling.BekijkenFileClick) EditorKoppeling.BekijkenFileClick();
}

void TEditForm::Inlezentekstbestand1Click() {
  // The report filter names its own pattern: reports, not projects.
  QString filter = "ASCII files|*.*|Rich Text Files (*.RTF)|*.RTF";
  // While the hook reports a started calculation, the filter comes from the text resources with
  // its second part replaced. A text without a bar has no second part and is used as it is.
  if (EditorKoppeling.BerekeningGestart && EditorKoppeling.BerekeningGestart()) {
    QStringList delen = Tekst(296).split('|');
    if (delen.size() >= 2) delen[1] = "*.ormrep";
    filter = delen.join('|');
  }
  std::optional<QString> naam;
  // A hook, when set, takes the place of the file dialog and gets the filter in its unconverted
  // form. No value from the hook and an empty name from the dialog both mean cancelled.
  if (OpenDialoogHaak)
    naam = OpenDialoogHaak(filter);
  else {
    const QString n = QFileDialog::getOpenFileName(this, QString(), QFileInfo(Filename).path(), QtFilter(filter));
    if (!n.isEmpty()) naam = n;
  }
  if (!naam) return;
  try {
    // Has to come before Open, which copies the default font of the current document to the one it
    // loads.
    RichEdit1->document()->setDefaultFont(QFont("Courier New", 10));
    Open(*naam);
    show();
    MRUUpdate();
    MRUDisplay();
  } catch (const std::exception& e) {
    // Open deals with an unreadable file itself, so an error that arrives here comes from another
    // step, such as updating the recent files.
    MeldenFout(e, "(11)");
  }
}

// Name, format, title and the changed mark are altered only after the file has been written. The
// next plain save then uses the same name and format. True means written, and FormCloseQuery lets
// the window go on that answer.
bool TEditForm::Schrijven(const QString& naam, bool plat, const char* achtervoegsel) {
  try {
    OpslaanTekstbestand(naam.toStdString(), *RichEdit1->document(), plat);
  } catch (const std::exception& e) {
    // The text stays as it is, still marked as changed.
    MeldenFout(e, achtervoegsel);
    return false;
  }
  Filename = naam;
  PlatteTekst = plat;
  setWindowTitle(QFileInfo(naam).fileName());
  RichEdit1->document()->setModified(false);
  MRUUpdate();
  MRUDisplay();
  return true;
}

bool TEditForm::Schrijventekstbestand1Click() {
  // A text without a name cannot be written directly, so the question for a name takes over and
  // its answer is passed on.
  if (Filename.isEmpty()) return SchrijventekstbestandAls1Click();
  return Schrijven(Filename, PlatteTekst, "(12)");
}

bool TEditForm::SchrijventekstbestandAls1Click() {
  std::optional<TOpslagKeuze> keuze;
  if (SaveDialoogHaak) {
    keuze = SaveDialoogHaak(Filename);
  } else {
    const QString rijk = "Rich Text Files (*.RTF *.ormrep)", plat = "ASCII files (*.*)";
    // Goes into the dialog as the filter to preselect and comes out as the one the user chose.
    QString gekozen = PlatteTekst ? plat : rijk;
    const QString n = QFileDialog::getSaveFileName(this, QString(), Filename, rijk + ";;" + plat, &gekozen);
    // The chosen filter decides the format, not the extension: "verslag.RTF" saved under the ASCII
    // filter is written as plain text.
    if (!n.isEmpty()) keuze = TOpslagKeuze{n, gekozen == plat};
  }
  // A cancelled choice counts as not saved, which also keeps the window open when the save came
  // from the close question.
  if (!keuze || keuze->Bestandsnaam.isEmpty()) return false;
  return Schrijven(keuze->Bestandsnaam, keuze->PlatteTekst, "(12)");
}

void TEditForm::Eindeteksteditor1Click() {
  // In the frame the window sits inside a sub window. Closing that one closes this widget in turn,
  // so both ways end in closeEvent and its question.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sub->close();
  else
    close();
}

// Tells whether the window may close. An unchanged text passes without a question; otherwise the
// answer decides, and Yes depends on whether the save succeeds.
bool TEditForm::FormCloseQuery() {
  if (!RichEdit1->document()->isModified()) return true;
  QString naam = windowTitle();
  // A title that is empty or a single space would leave a gap in the question, so a standard text
  // stands in for the name.
  if (naam.isEmpty() || naam == " ") naam = Tekst(159);
  const int antwoord = TonenMelding(
      Tekst(209).replace("%s", naam).toStdString(),
      platform::MeldingSoort::Bevestiging, platform::Knop::Ja | platform::Knop::Nee | platform::Knop::Annuleren);
  // A question left without an answer counts as Cancel, so edits are dropped only after an
  // explicit No.
  if (antwoord == platform::Resultaat::Annuleren || antwoord == platform::Resultaat::Geen) return false;
  if (antwoord == platform::Resultaat::Nee) return true;
  // Yes: only a text that was written may go; a cancelled or failed save
  // keeps the window and its edits.
  return Schrijventekstbestand1Click();
}

void TEditForm::closeEvent(QCloseEvent* e) {
  // A close that was already accepted is not asked about again, and the settings are not written
  // twice.
  if (gesloten_) {
    e->accept();
    return;
  }
  if (!FormCloseQuery()) {
    e->ignore();
    return;
  }
  // Only after the question has been passed, because FormClose marks the window as closed for
  // good.
  FormClose();
  e->accept();
}

void TEditForm::FormClose() {
  // Set before the settings are written, so an error there cannot bring the close question back.
  gesloten_ = true;
  try {
    platform::Register& reg = platform::Instellingen();
    // The constructor reads these two values again as the size of the next window.
    reg.SchrijvenGeheel(EditFormSleutel(), "Height", height());
    reg.SchrijvenGeheel(EditFormSleutel(), "Width", width());
    MRUDisplay();
  } catch (...) {
    // Closing goes on whatever the settings store says.
  }
  // A window made later has already put itself here; its pointer must stay when an older one
  // closes.
  if (EditForm == this) EditForm = nullptr;
}

// --- Editing -------------------------------------------------------------

void TEditForm::Herstel1Click() { RichEdit1->undo(); }

void TEditForm::Cut1Click() {
  RichEdit1->cut();
  // Cutting removes the selection and fills the clipboard, so both the selection commands and
  // Paste can change state.
  BijwerkenBewerkItems();
}

void TEditForm::Copy1Click() {
  RichEdit1->copy();
  BijwerkenBewerkItems();
}

void TEditForm::PasteButtonClick() {
  platform::Haak().Piepen(platform::PiepSoort::Sterretje);
  try {
    const QMimeData* m = QApplication::clipboard()->mimeData();
    if (!m) return;
    // Text goes before a picture: clipboard content that offers both is pasted as plain text, in
    // the format at the caret.
    if (m->hasText()) {
      RichEdit1->textCursor().insertText(m->text());
    } else if (m->hasImage()) {
      const QImage beeld = qvariant_cast<QImage>(m->imageData());
      if (beeld.isNull()) return;
      // The counter is shared by all editor windows and runs as long as the program, so each
      // pasted picture gets a new name: geplakt1, geplakt2 and so on. A name used twice in one
      // document would replace the earlier picture.
      static int nummer = 0;
      const QString naam = QStringLiteral("geplakt%1").arg(++nummer);
      // The text stores only the name of the picture. The image is registered under that name
      // first, so the layout finds it as soon as it is inserted.
      RichEdit1->document()->addResource(QTextDocument::ImageResource, QUrl(naam), beeld);
      QTextImageFormat f;
      f.setName(naam);
      f.setWidth(beeld.width());
      f.setHeight(beeld.height());
      RichEdit1->textCursor().insertImage(f);
    }
  } catch (...) {
    // Nothing that the clipboard holds is worth stopping for.
  }
}

void TEditForm::Delete1Click() {
  // Leaves the clipboard alone and does nothing without a selection.
  RichEdit1->textCursor().removeSelectedText();
  BijwerkenBewerkItems();
}

void TEditForm::Tekstschermschoon1Click() {
  RichEdit1->selectAll();
  // Removing the text through the cursor keeps it in the undo history, which the clear method of
  // the control would empty.
  RichEdit1->textCursor().removeSelectedText();
  // The emptied text counts as unchanged, so closing the window straight after this asks nothing.
  RichEdit1->document()->setModified(false);
}

void TEditForm::SelectAll1Click() { RichEdit1->selectAll(); }

// Paste follows the clipboard, by the same two kinds of content that PasteButtonClick accepts;
// cut, copy and delete follow the selection. The lookups are used without a null test, so this may
// run only after the menus and the toolbar have been built.
void TEditForm::BijwerkenBewerkItems() {
  const QMimeData* m = QApplication::clipboard()->mimeData();
  const bool plakken = m && (m->hasText() || m->hasImage());
  Opdracht("Paste1")->setEnabled(plakken);
  Opdracht("Paste2")->setEnabled(plakken);
  findChild<QToolButton*>("PasteButton")->setEnabled(plakken);
  const bool selectie = RichEdit1->textCursor().hasSelection();
  for (const char* n : {"Cut1", "Cut2", "Copy1", "Copy2", "Delete1"}) Opdracht(n)->setEnabled(selectie);
  for (const char* n : {"CutButton", "CopyButton"}) findChild<QToolButton*>(n)->setEnabled(selectie);
}

// --- Ruler ---------------------------------------------------------------

void TEditForm::InstellenLiniaal() {
  QString tabs;
  // Gives a string of 200 characters, a tab and a bar for each of the hundred steps.
  for (int i = 0; i < 100; ++i) tabs += "\t|";
  Ruler->setToolTip(QString());
  Ruler->setProperty("Caption", tabs);
  RulerResize();
}

void TEditForm::RulerResize() { Ruler->RulerResize(); }

bool TEditForm::eventFilter(QObject* o, QEvent* e) {
  if (PlaatjesAfbeelden && (o == RichEdit1 || o == RichEdit1->viewport())) {
    // While figures go in, Escape or a click (not the right button) asks
    // whether to stop.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
      // Returning true keeps the key from the text edit. The same holds for the click below, which
      // would otherwise move the caret while figures are going in.
      StopVraag();
      return true;
    }
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() != Qt::RightButton) {
      StopVraag();
      return true;
    }
  }
  if (o == RichEdit1 && (e->type() == QEvent::KeyRelease || e->type() == QEvent::MouseButtonRelease))
    BijwerkenBewerkItems();
  return QWidget::eventFilter(o, e);
}

void TEditForm::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const double f = platform::qt::SchaalFactor();
  // The limit grows with the screen scale: 400 pixels at factor 1 and 600 at 1.5. A narrower
  // window only gives a beep; its size is not corrected.
  if (width() < Afronden(400 * f)) platform::Haak().Piepen(platform::PiepSoort::Uitroep);
  RulerResize();
}

// --- Find and replace ----------------------------------------------------

bool TEditForm::Zoeken(const QString& tekst, int vanaf, bool hoofdletters, bool heelWoord, bool melden) {
  // Selects the first match from the given position on and tells whether there was one. Qt
  // searches paragraph by paragraph, so a match does not run across a paragraph end.
  QTextDocument::FindFlags vlaggen;
  if (hoofdletters) vlaggen |= QTextDocument::FindCaseSensitively;
  if (heelWoord) vlaggen |= QTextDocument::FindWholeWords;
  // An empty search text gives a null cursor and is thus handled as not found.
  const QTextCursor gevonden = tekst.isEmpty() ? QTextCursor() : RichEdit1->document()->find(tekst, vanaf, vlaggen);
  if (gevonden.isNull()) {
    // The caller can switch the message off, which ReplaceDialog1Replace needs for a first attempt
    // that may still be followed by a second.
    if (melden)
      TonenMelding(ResourceLocalizer::GetString(210) + "\"" + tekst.toStdString() + "\"",
                   platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
    return false;
  }
  RichEdit1->setFocus();
  // The cursor that was found has the match selected. Find continues from the end of that
  // selection, and Replace writes over it.
  RichEdit1->setTextCursor(gevonden);
  return true;
}

void TEditForm::Zoeken1Click() {
  auto* tekst = FindDialog1->findChild<QLineEdit*>("FindText");
  const QTextCursor c = RichEdit1->textCursor();
  // The selection is the first choice for the search text, then text on the clipboard. With
  // neither, the field keeps what was searched before.
  if (c.hasSelection())
    tekst->setText(c.selectedText());
  else if (const QMimeData* m = QApplication::clipboard()->mimeData(); m && m->hasText())
    tekst->setText(m->text());
  FindDialog1->show();
  Opdracht("ZoekVolgende1")->setEnabled(true);
}

void TEditForm::ZoekenVolgende(QDialog* venster, const char* tekstveld) {
  const QTextCursor c = RichEdit1->textCursor();
  // With a match selected from 12 to 16 the search goes on at 16; with nothing selected it starts
  // at the top. After the last match the message appears and the selection stays, so the search
  // does not wrap round. A click in the text drops the selection and so starts again from the
  // beginning.
  const int vanaf = c.hasSelection() ? c.selectionEnd() : 0;
  Zoeken(venster->findChild<QLineEdit*>(tekstveld)->text(), vanaf,
         venster->findChild<QCheckBox*>("MatchCase")->isChecked(),
         venster->findChild<QCheckBox*>("WholeWord")->isChecked(), true);
}

void TEditForm::FindDialog1Find() { ZoekenVolgende(FindDialog1, "FindText"); }

void TEditForm::Vervangen1Click() { ReplaceDialog1->show(); }

void TEditForm::ReplaceDialog1Find() { ZoekenVolgende(ReplaceDialog1, "ReplaceFindText"); }

void TEditForm::ReplaceDialog1Replace() {
  // The whole current text is searched, from the caret on and then from the
  // start, so text typed after opening is found and each click moves on.
  const QString zoek = ReplaceDialog1->findChild<QLineEdit*>("ReplaceFindText")->text();
  const QString door = ReplaceDialog1->findChild<QLineEdit*>("ReplaceText")->text();
  const bool kast = ReplaceDialog1->findChild<QCheckBox*>("MatchCase")->isChecked();
  const bool woord = ReplaceDialog1->findChild<QCheckBox*>("WholeWord")->isChecked();
  // The start of the selection is used, not its end, so a match just selected by Find is found
  // again and replaced instead of passed over.
  const int vanaf = RichEdit1->textCursor().selectionStart();
  // From position 0 one search covers the whole text and may report at once. From position 40,
  // say, the first search is silent and a second one runs from 0 with the message on; the method
  // gives up only when both fail.
  if (!Zoeken(zoek, vanaf, kast, woord, vanaf == 0) && (vanaf == 0 || !Zoeken(zoek, 0, kast, woord, true))) return;
  // Writes over the match that Zoeken selected and leaves the caret behind the new text, where the
  // next click continues.
  RichEdit1->textCursor().insertText(door);
}

void TEditForm::ReplaceDialog1ReplaceAll() {
  const QString zoek = ReplaceDialog1->findChild<QLineEdit*>("ReplaceFindText")->text();
  const QString door = ReplaceDialog1->findChild<QLineEdit*>("ReplaceText")->text();
  QTextDocument::FindFlags vlaggen;
  if (ReplaceDialog1->findChild<QCheckBox*>("MatchCase")->isChecked()) vlaggen |= QTextDocument::FindCaseSensitively;
  if (ReplaceDialog1->findChild<QCheckBox*>("WholeWord")->isChecked()) vlaggen |= QTextDocument::FindWholeWords;
  QTextDocument* doc = RichEdit1->document();
  QTextCursor bewerking(doc);
  // The block joins all replacements into a single undo step. This cursor only opens and closes
  // the block, while the cursor in the loop does the edits; each begin needs its end on the same
  // document.
  bewerking.beginEditBlock();
  int aantal = 0;
  // Each search starts behind the last replacement, so a replacement that
  // holds the searched text is not searched again.
  for (QTextCursor c = zoek.isEmpty() ? QTextCursor() : doc->find(zoek, 0, vlaggen); !c.isNull();
       c = doc->find(zoek, c.position(), vlaggen)) {
    // Puts the cursor behind the new text. Replacing "a" by "aa" in "aba" gives "aaba" with the
    // cursor at 2, then "aabaa" with the cursor at 5, and the loop ends after two replacements.
    c.insertText(door);
    ++aantal;
  }
  bewerking.endEditBlock();
  // An empty search text skips the loop and so ends in this message as well.
  if (aantal == 0)
    TonenMelding(ResourceLocalizer::GetString(210) + "\"" + zoek.toStdString() + "\"",
                 platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
}

// --- Figure scale --------------------------------------------------------

void TEditForm::LezenSchaalFactor() {
  const platform::Register& reg = platform::Instellingen();
  SchaalFactorFiguren = 100;
  if (reg.SleutelBestaat(EditFormSleutel())) {
    try {
      SchaalFactorFiguren = static_cast<int>(reg.LezenGeheel(EditFormSleutel(), "SchaalFactorFiguren", 100));
    } catch (const platform::RegisterFout&) {
      SchaalFactorFiguren = 100;
    }
  }
  // Without the blocker, setting the text would run OpslaanSchaalFactor and write the value just
  // read straight back to the settings.
  const QSignalBlocker stil(Edit2);
  Edit2->setText(QString::number(SchaalFactorFiguren) + "%");
}

// Runs at each change of the field, so typing 120 stores 1, 12 and 120 in turn. "75%" gives 75; an
// empty field, letters, 0 or a negative number give 100, while the field itself keeps what was
// typed.
void TEditForm::OpslaanSchaalFactor() {
  QString tekst = Edit2->text();
  tekst.remove('%');
  bool ok = false;
  int waarde = tekst.trimmed().toInt(&ok);
  if (!ok || waarde <= 0) waarde = 100;
  SchaalFactorFiguren = waarde;
  try {
    platform::Instellingen().SchrijvenGeheel(EditFormSleutel(), "SchaalFactorFiguren", waarde);
  } catch (...) {
    // The factor holds for this window even when it cannot be kept.
  }
}

void TEditForm::SpinButton1DownClick() {
  int waarde = SchaalFactorFiguren - 5;
  // Keeps the scale above zero: 100 goes to 95, and 5 stays at 5.
  if (waarde <= 0) waarde = 5;
  Edit2->setText(QString::number(waarde) + "%");
}

// Only the field is changed; its signal updates SchaalFactorFiguren, from which the next click
// counts on. There is no upper limit here.
void TEditForm::SpinButton1UpClick() { Edit2->setText(QString::number(SchaalFactorFiguren + 5) + "%"); }

// --- Reaching the window -------------------------------------------------

namespace {

// A new window in the frame (or on its own), in the place the frame gives it.
TEditForm* MakenEditor(QMdiArea* Frame, int Grootte) {
  auto* venster = new TEditForm;
  venster->RichEdit1->clear();
  // A window that has just been made must not ask to be saved when it is closed.
  venster->RichEdit1->document()->setModified(false);
  venster->RichEdit1->document()->setDefaultFont(QFont("Courier New", Grootte));
  venster->FontName->setCurrentText("Courier New");
  // Without a frame the window keeps the size that the constructor read from the settings.
  if (Frame) {
    QMdiSubWindow* sub = Frame->addSubWindow(venster);
    const double f = platform::qt::SchaalFactor();
    const QSize werk = Frame->viewport()->size();
    // At scale 1 in a work area of 800 by 600 the window comes at 5,5 and measures 800 by 585: the
    // width of 895 is capped at the area, and 15 goes off the height, which does not drop below
    // 200.
    sub->setGeometry(Afronden(5 * f), Afronden(5 * f), std::min(Afronden(895 * f), werk.width()),
                     std::max(200, werk.height() - Afronden(15 * f)));
  }
  return venster;
}

void Tonen(TEditForm* venster) {
  // In a frame it is the sub window that must be shown and made active; a window on its own is
  // simply shown.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(venster->parentWidget())) {
    sub->show();
    if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
  } else {
    venster->show();
  }
}

}  // namespace

// The text is loaded before the window is shown, so the user does not first see an empty editor.
// The window deletes itself on closing, so a caller may use the returned pointer only as long as
// it is open.
TEditForm* TonenInEditor(QMdiArea* Frame, const std::string& Bestandsnaam, int Grootte) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TEditForm* venster = MakenEditor(Frame, Grootte);
  venster->Open(QString::fromStdString(Bestandsnaam));
  Tonen(venster);
  // Qt stacks override cursors, so the one set above needs exactly one restore.
  QApplication::restoreOverrideCursor();
  return venster;
}

TEditForm* OpenenLeegEditor(QMdiArea* Frame) {
  // Making the viewer and reading its fonts takes a moment: the user sees
  // the program at work.
  platform::BezigBlok bezig;
  // The letter size grows with the screen scale: 10 at factor 1 and 15 at 1.5. At 1.25 the 12.5 is
  // rounded to the even 12.
  TEditForm* venster = MakenEditor(Frame, Afronden(10 * platform::qt::SchaalFactor()));
  Tonen(venster);
  venster->MRUDisplay();
  // A text opened by hand gets no figures of a run: the tool panel keeps
  // its first row, as for a text from the recent list.
  if (auto* rij = venster->SpeedBar->findChild<QWidget*>("SpeedBarRij2")) rij->hide();
  return venster;
}

// Connects the editor to the main window in two ways: the hook set here opens an empty editor for
// a new text, and the returned function shows a file by name. The hook is global, so a second call
// replaces the first one's frame for new texts.
std::function<void(const std::string& Bestandsnaam)> InstallerenRapportViewer(QMdiArea* Frame) {
  // Both lambdas hold a guarded pointer that turns null when the frame is destroyed. A call after
  // that does nothing, where a plain pointer would reach into freed memory.
  const QPointer<QMdiArea> frame(Frame);
  EditorKoppeling.BekijkenFileClick = [frame] {
    if (frame) OpenenLeegEditor(frame);
  };
  return [frame](const std::string& Bestandsnaam) {
    if (frame) TonenInEditor(frame, Bestandsnaam);
  };
}

}  // namespace ormitra
