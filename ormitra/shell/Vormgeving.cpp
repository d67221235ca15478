/*
 * Builds and drives two settings windows: a dialog for the widget style, grid headers, flat
 * buttons and tool bar, with samples beside the choices, and a window for the picture behind the
 * worksheet. In the dialog a handler puts the choice in shared state such as ButtonFlatStyle,
 * StijlIndex or the main window's ToolbarAanwezig first, because the sample and apply routines
 * read it from there. Those routines then update the samples and the main window and write the
 * settings. The picture window works on Werkbladstand: a choice shows at once, while its OK button
 * stores it for the next activation. The dialog can open the picture window too.
 */
#include "ormitra/shell/Vormgeving.h"

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ormitra/input/loads/RadioGroep.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/shell/Werkblad.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/Venstertekst.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/qt/Iconen.h"
#include "ormitra/vensters/Vensternamen.h"
#include "platform/qt/Dialogen.h"
#include "common/Omgeving.h"

namespace ormitra {

namespace {

// The font is copied, made bold and set back, since a widget's own font cannot be changed in
// place. The parent owns the label.
QLabel* Kop(QWidget* ouder, const char* naam, int tekst) {
  auto* l = new QLabel(Tekst(tekst), ouder);
  l->setObjectName(naam);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// A hint of 0 means no tool tip: BitBtn5 gets text 74 with hint 2502, BitBtn1 only text 2303.
QPushButton* Knop(QWidget* ouder, const char* naam, int tekst, int hint = 0) {
  auto* b = new QPushButton(Tekst(tekst), ouder);
  b->setObjectName(naam);
  if (hint) b->setToolTip(Tekst(hint));
  return b;
}

// The platform hook goes first, and when it reports the style as applied Qt is left alone.
// Otherwise Qt creates the style; an unknown name gives null and the running style stays.
// QApplication takes ownership of the new style.
void ToepassenStijl(const QString& naam) {
  if (platform::Haak<common::TOmgeving>().StijlToepassen(naam)) return;
  if (QStyle* s = QStyleFactory::create(naam))
    QApplication::setStyle(s);
}

}  // namespace

// Sorts the names and puts "Windows" in front by a swap, not a move, so the name that stood first
// lands in its place: Breeze, Fusion, Windows becomes Windows, Fusion, Breeze. The order matters
// beyond looks, because the row number in this list is what gets saved as StijlIndex. An index of
// -1 (absent) or 0 (already first) needs no swap.
QStringList StijlLijst(QStringList Namen) {
  Namen.removeDuplicates();
  Namen.sort(Qt::CaseInsensitive);
  const qsizetype w = Namen.indexOf(QStringLiteral("Windows"));
  if (w > 0) Namen.swapItemsAt(0, w);
  return Namen;
}

TForm12::TForm12(QWidget* ouder) : QDialog(ouder, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint) {
  setObjectName("Form12");
  // The dialog deletes itself when closed, so a pointer to it must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Tekst(1693));
  auto* hoofd = new QGridLayout(this);
  hoofd->addWidget(Kop(this, "LabelEffect1", 1693), 0, 0);
  auto* label1 = new QLabel(Tekst(2383), this);
  label1->setObjectName("Label1");
  label1->setWordWrap(true);
  hoofd->addWidget(label1, 1, 0);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setAccessibleName(Tekst(1693));
  hoofd->addWidget(ListBox1, 2, 0, 3, 1);
  CheckBox3 = new QCheckBox(Tekst(2538), this);
  CheckBox3->setObjectName("CheckBox3");
  hoofd->addWidget(CheckBox3, 5, 0);

  hoofd->addWidget(Kop(this, "LabelEffect2", 2382), 0, 1, 1, 2);
  RadioGroup1 = new TRadioGroup(this, "RadioGroup1");
  RadioGroup1->setTitle(Tekst(2375));
  RadioGroup1->Items({Tekst(2376), Tekst(2377), Tekst(2378)});
  hoofd->addWidget(RadioGroup1, 1, 1, 2, 1);
  auto effect = [&](const char* naam) {
    auto* l = new QLabel(Tekst(2379), this);
    l->setObjectName(naam);
    return l;
  };
  auto* grid = new QVBoxLayout;
  grid->addWidget(effect("Label2"));
  StringGrid1 = new QTableWidget(2, 2, this);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->setAccessibleName(Tekst(2375));
  StringGrid1->setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B")});
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setColumnWidth(0, 70);
  StringGrid1->setColumnWidth(1, 70);
  // With both scroll bars off the whole table has to fit: 144 is the two columns of 70 plus 4
  // spare pixels, and the height adds the header and both rows in the same way.
  StringGrid1->setFixedSize(StringGrid1->verticalHeader()->sizeHint().width() + 144,
                            StringGrid1->horizontalHeader()->sizeHint().height() + StringGrid1->rowHeight(0) +
                                StringGrid1->rowHeight(1) + 4);
  StringGrid1->horizontalHeader()->setAccessibleName(Tekst(2375));
  StringGrid1->verticalHeader()->setAccessibleName(Tekst(2375));
  // The table's corner button has no accessor of its own, so it is reached as a child button to
  // get its accessible name.
  for (QAbstractButton* hoek : StringGrid1->findChildren<QAbstractButton*>()) hoek->setAccessibleName(Tekst(2375));
  grid->addWidget(StringGrid1);
  hoofd->addLayout(grid, 1, 2, 2, 1);

  CheckBox1 = new QCheckBox(Tekst(2381), this);
  CheckBox1->setObjectName("CheckBox1");
  hoofd->addWidget(CheckBox1, 3, 1);
  auto* knopVoorbeeld = new QHBoxLayout;
  knopVoorbeeld->addWidget(effect("Label3"));
  SpeedButton1 = new QToolButton(this);
  SpeedButton1->setObjectName("SpeedButton1");
  SpeedButton1->setIcon(platform::qt::ThemaIcoon(QStringLiteral("document-open")));
  SpeedButton1->setToolTip(Tekst(2381));
  SpeedButton1->setAccessibleName(Tekst(2381));
  knopVoorbeeld->addWidget(SpeedButton1);
  knopVoorbeeld->addStretch();
  hoofd->addLayout(knopVoorbeeld, 3, 2);

  CheckBox2 = new QCheckBox(Tekst(68), this);
  CheckBox2->setObjectName("CheckBox2");
  hoofd->addWidget(CheckBox2, 4, 1);
  auto* balkVoorbeeld = new QHBoxLayout;
  balkVoorbeeld->addWidget(effect("Label4"));
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName("ToolBar1");
  ToolBar1->setAccessibleName(Tekst(68));
  for (const char* i : {"document-new", "document-open", "document-save"}) {
    QAction* a = ToolBar1->addAction(platform::qt::ThemaIcoon(QString::fromLatin1(i)), QString::fromLatin1(i));
    a->setObjectName(QStringLiteral("ToolBar1_") + QString::fromLatin1(i));
  }
  ToolBar1->setIconSize(QSize(16, 16));
  // A tool bar narrower than its buttons moves some of them into an extension menu; the minimum
  // width keeps all three in sight.
  ToolBar1->setMinimumWidth(ToolBar1->sizeHint().width() + 24);
  balkVoorbeeld->addWidget(ToolBar1);
  balkVoorbeeld->addStretch();
  hoofd->addLayout(balkVoorbeeld, 4, 2);

  auto* knoppen = new QHBoxLayout;
  auto* bitBtn5 = Knop(this, "BitBtn5", 74, 2502);
  auto* bitBtn1 = Knop(this, "BitBtn1", 2303);
  auto* bitBtn2 = Knop(this, "BitBtn2", 312);
  auto* bitBtn3 = Knop(this, "BitBtn3", 4, 83);
  knoppen->addWidget(bitBtn5);
  knoppen->addStretch();
  knoppen->addWidget(bitBtn1);
  knoppen->addWidget(bitBtn2);
  knoppen->addWidget(bitBtn3);
  hoofd->addLayout(knoppen, 6, 0, 1, 3);

  connect(bitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(bitBtn2, &QPushButton::clicked, this, [this] { close(); });
  connect(bitBtn3, &QPushButton::clicked, this, [] { TonenHelp(333); });
  connect(bitBtn5, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn5Click(); }); });
  // itemClicked comes from the user's click only. Setting the current row from code, as the
  // opening steps and CheckBox3Click do, therefore does not apply a style.
  connect(ListBox1, &QListWidget::itemClicked, this, [this] { BewaaktOverig([this] { ListBox1Click(); }); });
  // Boxes run their handlers also when set from code, but not while the
  // dialog shows the settings as they stand: opening it (and closing it
  // again) changes nothing.
  connect(CheckBox1, &QCheckBox::toggled, this, [this] {
    if (!openen_) BewaaktOverig([this] { CheckBox1Click(); });
  });
  connect(CheckBox2, &QCheckBox::toggled, this, [this] {
    if (!openen_) BewaaktOverig([this] { CheckBox2Click(); });
  });
  connect(CheckBox3, &QCheckBox::toggled, this, [this] {
    if (!openen_) BewaaktOverig([this] { CheckBox3Click(); });
  });
  RadioGroup1->OnClick = [this] { BewaaktOverig([this] { RadioGroup1Click(); }); };

  // Opening.
  SchalenFormulier(this);
  // The clamp keeps the shown choice within the three items: a setting of 7 shows item 2, and -1
  // shows item 0. Only the display is limited here; StringGridTekenStijl keeps its value.
  RadioGroup1->ZettenZonderKlik(std::clamp(StringGridTekenStijl, 0, 2));
  GridVoorbeeld();
  ListBox1->addItems(StijlLijst(platform::Haak<common::TOmgeving>().StijlNamen().value_or(QStyleFactory::keys())));
  // The current row is settled in three steps, each overruling the one before: the first row, the
  // running style, then the saved row number.
  if (ListBox1->count() > 0) ListBox1->setCurrentRow(0);
  CheckBox1->setChecked(ButtonFlatStyle);
  // Set directly, because the box's handler is held back while openen_ is true.
  SpeedButton1->setAutoRaise(ButtonFlatStyle);
  CheckBox2->setChecked(Hoofdvenster() ? Hoofdvenster()->ToolbarAanwezig : true);
  WerkbalkVoorbeeld();
  // The match ignores case, because Qt reports the running style in lower case ("fusion") while
  // the list holds names such as "Fusion".
  const auto actief = ListBox1->findItems(QApplication::style()->name(), Qt::MatchFixedString);
  if (!actief.isEmpty()) ListBox1->setCurrentItem(actief.first());
  try {
    LezenSkinNummer();
  } catch (...) {
    // When reading the saved number fails, the first row is chosen, even over the running style
    // found above.
    StijlIndex = 0;
  }
  // The saved number may come from a longer list of styles. Outside the present rows it is ignored
  // and the row found above stays.
  if (StijlIndex >= 0 && StijlIndex < ListBox1->count()) ListBox1->setCurrentRow(StijlIndex);
  AanpassenKnoppenAanDPI(this);
  // Must remain the last step: from here on a change of a box counts as the user's and is written
  // to the settings.
  openen_ = false;
}

// Shows the selected header style on the sample table only. The empty third sheet removes an
// earlier one, so the headers are drawn by the running style again.
void TForm12::GridVoorbeeld() {
  // Classic flat headers, a gradient over the headers, or the desktop's own.
  static const char* stijlen[] = {
      "QHeaderView::section { background: #d4d0c8; border: 1px solid #808080; }",
      "QHeaderView::section { border: 1px solid #808080; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
      "stop:0 #ffffff, stop:1 #a0b8d8); }",
      ""};
  // The test guards against an index below the array; the upper end relies on the group having as
  // many items as there are sheets, so the two must grow together.
  const int i = RadioGroup1->ItemIndex();
  if (i >= 0) StringGrid1->setStyleSheet(QString::fromLatin1(stijlen[i]));
}

// Updates more than the sample: with the bar present, the main window's own buttons follow
// ButtonFlatStyle as well. The main window's flag decides on visibility, and the box only when
// there is no main window. With the bar absent it stops after hiding the sample.
void TForm12::WerkbalkVoorbeeld() {
  TMainForm* h = Hoofdvenster();
  const bool aanwezig = h ? h->ToolbarAanwezig : CheckBox2->isChecked();
  ToolBar1->setVisible(aanwezig);
  if (!aanwezig) return;
  for (QToolButton* b : ToolBar1->findChildren<QToolButton*>()) b->setAutoRaise(ButtonFlatStyle);
  if (!h) return;
  for (const char* n : {"SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton7",
                        "SpeedButton8", "SpeedButton9", "SpeedButton10", "SpeedButton16", "SpeedButton17",
                        "SpeedButton18", "SpeedButton1", "SpeedButton25"})
    if (auto* k = h->findChild<QToolButton*>(n)) k->setAutoRaise(ButtonFlatStyle);
}

// Saves the selected row and applies the style by its name, then applies the button and tool bar
// settings. Without a selected row the style part is skipped and the rest still runs.
void TForm12::BitBtn1Click() {
  SkinningBijStart = false;
  if (QListWidgetItem* item = ListBox1->currentItem()) {
    StijlIndex = ListBox1->row(item);
    OpslaanSkinNummer(StijlIndex);
    ToepassenStijl(item->text());
  }
  // The worksheet background command is enabled only for the first row, or with no row selected
  // (-1).
  TMainForm* h = Hoofdvenster();
  if (h)
    if (QAction* a = h->Opdracht("Achtergrondwerkblad1"))
      a->setEnabled(ListBox1->currentRow() <= 0);
  ToepassenKnoppen();
}

// Brings the main window in line with ButtonFlatStyle and ToolbarAanwezig, writes both settings
// and ends with a beep. It reads the shared values, not the boxes, so callers must set those
// first.
void TForm12::ToepassenKnoppen() {
  TMainForm* h = Hoofdvenster();
  platform::Register& reg = platform::Instellingen();
  if (h)
    for (const char* n : {"SpeedButton1", "SpeedButton25"})
      if (auto* k = h->findChild<QToolButton*>(n)) k->setAutoRaise(ButtonFlatStyle);
  reg.SchrijvenLogisch(KelvadraSubsleutel("ButtonsFlatStyle"), "ButtonFlatStyle", ButtonFlatStyle);
  if (h) {
    h->Panel6->setVisible(h->ToolbarAanwezig);
    if (QAction* a = h->Opdracht("HorizontaleToolbar1")) a->setChecked(h->ToolbarAanwezig);
  }
  // Without a main window the tool bar is stored as present, the same default the constructor uses
  // for CheckBox2.
  reg.SchrijvenLogisch(KelvadraSubsleutel("ToolbarPresent"), "ToolbarPresent", h ? h->ToolbarAanwezig : true);
  platform::Haak().Piepen(platform::PiepSoort::Uitroep);
}

// A click in the list applies the style at once. Clearing CheckBox3 does not come back here, since
// its handler returns immediately when the box is off.
void TForm12::ListBox1Click() {
  BitBtn1Click();
  CheckBox3->setChecked(false);
}

// Only ticking the box does something: it selects the "Windows" row and applies it. If the list
// has no such name, the row already selected is applied instead.
void TForm12::CheckBox3Click() {
  if (!CheckBox3->isChecked()) return;
  const auto w = ListBox1->findItems(QStringLiteral("Windows"), Qt::MatchExactly);
  if (!w.isEmpty()) {
    ListBox1->setCurrentItem(w.first());
    StijlIndex = ListBox1->row(w.first());
    OpslaanSkinNummer(StijlIndex);
  }
  BitBtn1Click();
}

void TForm12::RadioGroup1Click() {
  const int i = RadioGroup1->ItemIndex();
  // Anything outside 0 to 2, such as no selection, is stored as 0.
  StringGridTekenStijl = i >= 0 && i <= 2 ? i : 0;
  platform::Instellingen().SchrijvenGeheel(KelvadraSubsleutel("StringGridDrawingStyle"), "gdsDrawingStyle",
                                           StringGridTekenStijl);
  GridVoorbeeld();
}

// ButtonFlatStyle is set first, because both routines called below read it instead of the box.
void TForm12::CheckBox1Click() {
  ButtonFlatStyle = CheckBox1->isChecked();
  SpeedButton1->setAutoRaise(ButtonFlatStyle);
  WerkbalkVoorbeeld();
  // The box applies itself, not the style chosen in the list: that waits
  // for Apply.
  ToepassenKnoppen();
}

// The flag goes to the main window before the calls, since both take it from there when that
// window exists.
void TForm12::CheckBox2Click() {
  if (TMainForm* h = Hoofdvenster()) h->ToolbarAanwezig = CheckBox2->isChecked();
  WerkbalkVoorbeeld();
  ToepassenKnoppen();
}

// An open picture window is closed first, because OpenenVelstoWerkblad1 merely activates a window
// that VelstoWerkblad1 still points to.
void TForm12::BitBtn5Click() {
  if (VelstoWerkblad1) VelstoWerkblad1->Sluiten();
  OpenenVelstoWerkblad1();
}

// Shows the dialog without waiting for it, and each call makes a new one. The result is valid only
// until the dialog closes.
TForm12* OpenenForm12() {
  auto* v = new TForm12(Hoofdvenster());
  v->show();
  return v;
}

TVelstoWerkblad1::TVelstoWerkblad1(QWidget* ouder) : TInvoerVenster(Vensternaam::VelstoWerkblad1, ouder) {
  HelpContext = 11500;
  auto* hoofd = new QVBoxLayout(this);
  RadioGroup1 = new TRadioGroup(this, "RadioGroup1");
  RadioGroup1->setTitle(Tekst(1641));
  // The position of an item is the number saved as Type_Afbeelding and the case in
  // RadioGroup1Click, so reordering them changes the meaning of saved settings.
  RadioGroup1->Items({Tekst(1642), Tekst(956), Tekst(1643), Tekst(6363), Tekst(2412)});
  hoofd->addWidget(RadioGroup1);
  BitBtn1 = Knop(this, "BitBtn1", 1649);
  hoofd->addWidget(BitBtn1);
  auto* knoppen = new QHBoxLayout;
  auto* ok = Knop(this, "BitBtn2", 2407);
  ok->setDefault(true);
  auto* help = Knop(this, "BitBtn3", 4, 83);
  knoppen->addStretch();
  knoppen->addWidget(ok);
  knoppen->addWidget(help);
  hoofd->addLayout(knoppen);
  setWindowTitle(Tekst(1640));
  setToolTip(Tekst(1640));
  SchalenFormulier(this);
  RadioGroup1->OnClick = [this] { BewaaktOverig([this] { RadioGroup1Click(); }); };
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(ok, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn2Click(); }); });
  connect(help, &QPushButton::clicked, this, [] { TonenHelp(11500); });
}

// Starts from choice 2 and then takes over the saved one. A saved 2 is already selected, so its
// handler is called directly; a saved 0 goes through ItemIndex. A missing value reads as 4, and
// one outside 0 to 4, such as 7, leaves choice 2.
void TVelstoWerkblad1::FormActivate() {
  RadioGroup1->ItemIndex(2);
  const std::string sub = KelvadraSubsleutel("WeergaveWerkblad");
  const platform::Register& reg = platform::Instellingen();
  if (reg.SleutelBestaat(sub)) {
    const long long type = reg.LezenGeheel(sub, "Type_Afbeelding", 4);
    if (type >= 0 && type <= 4) {
      const int keuze = static_cast<int>(type);
      // The same choice applies once more (the wallpaper is read again).
      if (keuze == RadioGroup1->ItemIndex())
        RadioGroup1Click();
      else
        RadioGroup1->ItemIndex(keuze);
    }
  }
}

// Puts the picture of the choice in Werkbladstand and redraws the worksheet right away, before OK
// is pressed. The browse button is visible for choice 2 only.
void TVelstoWerkblad1::RadioGroup1Click() {
  BitBtn1->hide();
  TWerkbladToestand& s = Werkbladstand;
  switch (RadioGroup1->ItemIndex()) {
    // A null image means no picture.
    case 0: s.Beeld = QImage(); break;
    case 1: s.Beeld = ProgrammaAfbeelding(); break;
    // The current picture stays until BitBtn1Click loads another.
    case 2: BitBtn1->show(); break;
    case 3: {
      // The file depends on the hour and on KeuzePlaatjeAchtergrond. If it does not exist, the
      // picture shown so far is kept.
      const QString naam = BepalenStandaardSchilderij(HuidigUur(), s.KeuzePlaatjeAchtergrond);
      if (QFileInfo::exists(naam)) s.Beeld = LadenAfbeelding(naam);
      break;
    }
    case 4: LadenWindowsAchtergrond(Werkblad); break;
    default: break;
  }
  TonenWerkbladAchtergrond(Werkblad);
}

void TVelstoWerkblad1::BitBtn1Click() {
  std::optional<QString> naam;
  const QString titel = Tekst(1649), filter = QStringLiteral("*.png *.jpg *.jpeg *.bmp *.gif *.svg");
  const QString map = QString::fromStdString(Werkbladstand.DirectoryWerkblad);
  // An answer from the hook takes the place of Qt's file dialog. In Qt's dialog an empty name
  // means cancelled, and naam then stays unset.
  if (auto antwoord = platform::Haak<platform::qt::TDialogen>().BestandKiezen(titel, filter, map)) {
    naam = *antwoord;
  } else {
    const QString n = QFileDialog::getOpenFileName(this, titel, map, filter);
    if (!n.isEmpty()) naam = n;
  }
  if (naam) {
    GekozenBestand = *naam;
    QImage beeld = LadenAfbeelding(*naam);
    // A file that cannot be read as an image gives a null image, and the worksheet keeps its
    // earlier picture.
    if (!beeld.isNull()) {
      Werkbladstand.Beeld = beeld;
      TonenWerkbladAchtergrond(Werkblad);
    }
  }
  Werkbladstand.KeuzePlaatjeAchtergrond = 3;
}

// Saves the choice and closes the window; the picture itself is already on the worksheet. For a
// chosen file /foto/zee.png the folder saved is /foto, and without a chosen file it is the current
// directory.
void TVelstoWerkblad1::BitBtn2Click() {
  // The folder of the chosen picture (the program has no current folder of
  // pictures of its own).
  Werkbladstand.DirectoryWerkblad =
      GekozenBestand.isEmpty() ? QDir::currentPath().toStdString() : QFileInfo(GekozenBestand).absolutePath().toStdString();
  const int keuze = RadioGroup1->ItemIndex();
  // Choice 3 picks its file by the hour, so a fixed name is stored for it instead of a chosen
  // file.
  const std::string naam = keuze == 3 ? std::string(DefaultAchtergrond) : GekozenBestand.toStdString();
  platform::Register& reg = platform::Instellingen();
  const std::string sub = KelvadraSubsleutel("WeergaveWerkblad");
  reg.SchrijvenGeheel(sub, "Type_Afbeelding", keuze);
  reg.SchrijvenTekst(sub, "WerkbladDirectory", Werkbladstand.DirectoryWerkblad);
  reg.SchrijvenTekst(sub, "NaamWerkbladBitmap", naam);
  // Keeps the value in memory equal to the one just written.
  Werkbladstand.NaamWerkbladAchtergrond = naam;
  Sluiten();
}

// Runs for every way of closing, so the worksheet is redrawn from Werkbladstand without OK too;
// the choice made is not undone.
void TVelstoWerkblad1::closeEvent(QCloseEvent* e) {
  TonenWerkbladAchtergrond(Werkblad);
  TInvoerVenster::closeEvent(e);
}

// Keeps to one picture window: while VelstoWerkblad1 is set, that window is brought forward and
// returned, and otherwise a new one is made, remembered and placed.
TVelstoWerkblad1* OpenenVelstoWerkblad1() {
  if (VelstoWerkblad1) {
    VelstoWerkblad1->activateWindow();
    return VelstoWerkblad1;
  }
  auto* v = new TVelstoWerkblad1;
  VelstoWerkblad1 = v;
  v->Plaatsen(QSize(360, 300));
  return v;
}

}  // namespace ormitra
