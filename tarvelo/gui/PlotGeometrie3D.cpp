/*
 * Shows the pile group in three dimensions beside a panel of camera controls, and lets the user
 * zoom, pan, mark a pile, copy and print. Bouwen makes the widgets and ties them to handlers.
 * Camera changes go into the text fields, Toepassen reads the fields into Camera3D, and FormPaint
 * draws a new picture through TekenAlles3D. That drawing can write the camera values back into the
 * fields, so Schrijven and the flag tekent_ guard against endless repainting. Much of the state
 * (Camera3D, ZoomFactor, Verschuiving3D, VergrotingsFactor) is global, so other windows can share
 * it. Tonen keeps the order FormShow, FormActivate, FormPaint.
 */
#include "tarvelo/gui/PlotGeometrie3D.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/GetypteGetallen.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "tarvelo/core/Camera3D.h"
#include "tarvelo/core/Muis3D.h"
#include "tarvelo/core/Palen3D.h"
#include "tarvelo/core/RTFFormatting.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/GetypteGetallen.h"
#include "tarvelo/gui/Instellingslezer.h"
#include "tarvelo/gui/TarveloDialogen.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tarvelo/gui/Tekenen3D.h"

namespace tarvelo {

TBeeld3D::TBeeld3D(TPlotGeometrie3D* venster, QWidget* ouder) : QWidget(ouder), venster_(venster) {
  setObjectName(QStringLiteral("Image1"));
  // Without tracking, Qt reports mouse moves only while a button is down, and the hints of
  // Image1MouseMove would not follow a free pointer.
  setMouseTracking(true);
}
void TBeeld3D::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Drawn one to one from the corner: FormPaint makes the picture at the size BeeldMaat gave this
  // widget, so no scaling is needed here.
  p.drawImage(0, 0, Plaatje);
}
void TBeeld3D::mouseMoveEvent(QMouseEvent* e) {
  venster_->Image1MouseMove(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
}
void TBeeld3D::mouseReleaseEvent(QMouseEvent* e) {
  // The click counts on release, and only with the pointer still over the picture: dragging off it
  // before letting go cancels the click.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) venster_->Image1Click();
}

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString T(int n) { return Q(Tekst(n)); }
QString V(double x, int w, int d) { return Q(Vast(x, w, d)); }

// A screen reader reads the zoom label by its name: the name carries the
// factor shown, or says what the label is for while it shows none.
void ZoomNaam(QLabel* label) { label->setAccessibleName(label->text().isEmpty() ? T(235) : label->text()); }

// The number of a whole text as people type it (blanks around it allowed,
// either separator as the decimal one); none otherwise.
std::optional<double> Getal(const QString& tekst) {
  const platform::GetypteGetal g = platform::LezenGetypteGetal(tekst.toStdString());
  if (!g.IsGetal()) return std::nullopt;
  return g.Waarde;
}

// Runs a handler of the window; an error ends it and is shown, as every
// command's errors are.
template <class F>
void Bewaakt(F&& doen) {
  // Slots run inside Qt's event loop, which is not built to pass exceptions on, so handlers are
  // wrapped here. What they throw must derive from std::exception to be caught and shown.
  try {
    doen();
  } catch (const std::exception& fout) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    platform::Haak().TonenMelding(fout.what(), platform::MeldingSoort::Fout, platform::Knop::OK);
  }
}
// Handlers whose errors end them silently.
template <class F>
void Stil(F&& doen) {
  // What the handler did before the error stays done; nothing is rolled back. A handler run
  // through this must therefore leave its state usable at each point where it can throw.
  try {
    doen();
  } catch (const std::exception&) {
  }
}

// Degrees per radian: multiply to show an angle, divide to store one. A typed 45 becomes 45 /
// 57.296 = 0.785 radians in Toepassen.
constexpr double Graden = 180 / std::numbers::pi;
const std::string Plaatsing = "Tarvelo/PlotGeometrie3D";

// QPointer turns null by itself when the window is destroyed, for instance together with its
// parent, so the next call of PlotGeometrie3D builds a new one instead of using a dead pointer.
QPointer<TPlotGeometrie3D> instantie;

}  // namespace

TPlotGeometrie3D* PlotGeometrie3D() {
  if (!instantie) {
    // The pointer is filled before Bijmaken3D runs, so a hook that asks for PlotGeometrie3D()
    // again gets this same window and no second one is made.
    instantie = new TPlotGeometrie3D(SDIAppForm());
    if (Bijmaken3D) Bijmaken3D(instantie);
  }
  return instantie;
}

TPlotGeometrie3D::TPlotGeometrie3D(QWidget* ouder) : QMainWindow(ouder) {
  setObjectName(QStringLiteral("PlotGeometrie3D"));
  setWindowFlag(Qt::Window);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  // Closing only hides the window. The single instance, its widgets and its timer live on, and
  // Tonen can show it again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Bouwen has to come first: Teksten looks widgets up by object name and uses several of the
  // results without a test, so each name there must match one set in Bouwen.
  Bouwen();
  Teksten();
  resize(801, 519 + menuBar()->sizeHint().height());
  PlaatsingLezen();
}

void TPlotGeometrie3D::PlaatsingLezen() {
  // The position (not the size) of the last run, pulled back onto the screen.
  Stil([&] {
    auto& reg = platform::Instellingen();
    // Both values must be stored; with one missing the window stays where the window system puts
    // it.
    if (!reg.WaardeBestaat(Plaatsing, "Left") || !reg.WaardeBestaat(Plaatsing, "Top")) return;
    long long links = reg.LezenGeheel(Plaatsing, "Left", 0), boven = reg.LezenGeheel(Plaatsing, "Top", 0);
    const QScreen* scherm = QGuiApplication::primaryScreen();
    const QRect s = scherm ? scherm->geometry() : QRect(0, 0, 1024, 768);
    // A position beyond the far edge goes to half the screen: with a height of 1080 a stored top
    // of 1500 becomes 540. A negative top becomes 0, which keeps the title bar within reach, while
    // the left may be negative down to one screen width. The limits are applied in long long,
    // before the narrowing to int.
    if (boven > s.height()) boven = Afronden3D(0.5 * s.height());
    if (links > s.width()) links = Afronden3D(0.5 * s.width());
    if (boven < 0) boven = 0;
    move(static_cast<int>(std::max<long long>(links, -s.width())), static_cast<int>(boven));
  });
}

void TPlotGeometrie3D::PlaatsingSchrijven() {
  Stil([&] {
    // x() and y() include the window frame, as move() does, so a stored position read back by
    // PlaatsingLezen does not creep by the width of the frame at each run.
    platform::Instellingen().SchrijvenGeheel(Plaatsing, "Left", x());
    platform::Instellingen().SchrijvenGeheel(Plaatsing, "Top", y());
  });
}

const QImage& TPlotGeometrie3D::Beeld() const { return Image1->Plaatje; }

void TPlotGeometrie3D::Bouwen() {
  QMenu* menu = menuBar()->addMenu(QString());
  menu->setObjectName(QString::fromLatin1(Naam(TPlotOpdracht::PlottenGeometrie1)));
  acties_.Zetten(TPlotOpdracht::PlottenGeometrie1, menu->menuAction());
  // Makes a menu command whose handler runs under Bewaakt. The tool buttons trigger these same
  // actions, so errors from menu, button and shortcut are reported alike.
  auto actie = [&](TPlotOpdracht o, std::function<void()> doen) {
    QAction* a = acties_.Zetten(o, menu->addAction(QString()));
    connect(a, &QAction::triggered, this, [doen = std::move(doen)] { Bewaakt(doen); });
    return a;
  };
  actie(TPlotOpdracht::INzoemen1, [this] { ZoomIn(); });
  actie(TPlotOpdracht::UITzoemen1, [this] { ZoomUit(); });
  menu->addSeparator();
  actie(TPlotOpdracht::NaarKlembord1, [this] { Kopieren(); });
  actie(TPlotOpdracht::NaarPrinter1, [this] { Afdrukken(); })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  // Adding the action to the window as well ties its shortcut to the whole window and not just to
  // the menu.
  addAction(&Opdracht(TPlotOpdracht::NaarPrinter1));

  auto* midden = new QWidget(this);
  setCentralWidget(midden);
  auto* hoofd = new QHBoxLayout(midden);
  hoofd->setContentsMargins(2, 2, 2, 2);

  // Left: tool bar, zoom label, image, tabs.
  auto* links = new QVBoxLayout;
  hoofd->addLayout(links, 1);
  auto* balk = new QFrame(midden);
  balk->setObjectName(QStringLiteral("DocPanel1"));
  auto* balkVak = new QHBoxLayout(balk);
  balkVak->setContentsMargins(0, 0, 0, 0);
  auto knop = [&](const char* naam, std::optional<TPlotOpdracht> opdracht, QStyle::StandardPixmap icoon) {
    auto* k = new QToolButton(balk);
    k->setObjectName(QString::fromLatin1(naam));
    k->setIcon(style()->standardIcon(icoon));
    balkVak->addWidget(k);
    // The button triggers the action but does not follow its enabled state. Code that switches
    // UITzoemen1 on or off must therefore switch SpeedButton9 too, as FormActivate, Standaard,
    // ZoomLabel and ZoomUit do.
    if (opdracht) connect(k, &QToolButton::clicked, &Opdracht(*opdracht), &QAction::trigger);
    return k;
  };
  SpeedButton8 = knop("SpeedButton8", TPlotOpdracht::INzoemen1, QStyle::SP_ArrowUp);
  SpeedButton9 = knop("SpeedButton9", TPlotOpdracht::UITzoemen1, QStyle::SP_ArrowDown);
  SpeedButton10 = knop("SpeedButton10", TPlotOpdracht::NaarKlembord1, QStyle::SP_DialogSaveButton);
  // A settings button without a command of its own: shown, but not offered as
  // one that does something.
  knop("SpeedButton11", std::nullopt, QStyle::SP_FileDialogDetailedView)->setEnabled(false);
  SpeedButton12 = knop("SpeedButton12", TPlotOpdracht::NaarPrinter1, QStyle::SP_FileDialogContentsView);
  balkVak->addSpacing(12);
  Label9 = new QLabel(balk);
  Label9->setObjectName(QStringLiteral("Label9"));
  balkVak->addWidget(Label9);
  balkVak->addStretch(1);
  links->addWidget(balk);

  ScrollBox1 = new QScrollArea(midden);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  // The scroll area must leave the size of the picture alone: BeeldMaat sets it from the zoom
  // factor.
  ScrollBox1->setWidgetResizable(false);
  ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Image1 = new TBeeld3D(this, ScrollBox1);
  ScrollBox1->setWidget(Image1);
  links->addWidget(ScrollBox1, 1);
  TabSet1 = new QTabBar(midden);
  TabSet1->setObjectName(QStringLiteral("TabSet1"));
  TabSet1->setShape(QTabBar::RoundedSouth);
  TabSet1->setExpanding(false);
  connect(TabSet1, &QTabBar::currentChanged, this, [this](int i) { TabSet1Click(i); });
  links->addWidget(TabSet1);

  // Right: the camera panel and the other controls.
  auto* rechts = new QVBoxLayout;
  hoofd->addLayout(rechts, 0);
  auto* kop = new QLabel(QStringLiteral("Camera model"), midden);
  kop->setObjectName(QStringLiteral("Label3D1"));
  QFont vet = kop->font();
  vet.setBold(true);
  vet.setPointSize(vet.pointSize() + 3);
  kop->setFont(vet);
  rechts->addWidget(kop);
  auto* kader = new QFrame(midden);
  kader->setObjectName(QStringLiteral("Bevel6"));
  kader->setFrameShape(QFrame::Box);
  rechts->addWidget(kader);
  auto* rooster = new QGridLayout(kader);
  rooster->setContentsMargins(3, 3, 3, 3);
  rooster->setHorizontalSpacing(2);
  int rij = 0;
  auto label = [&](const char* naam) {
    auto* l = new QLabel(kader);
    l->setObjectName(QString::fromLatin1(naam));
    rooster->addWidget(l, rij++, 0, 1, 3);
    return l;
  };
  // Adds three fields with consecutive numbers, for X, Y and Z. The number is also the index in
  // edits_: 1 to 3 are the view point, 4 to 6 the eye point, 7 to 9 the rotation vector.
  auto editRij = [&](int eerste) {
    for (int k = 0; k < 3; ++k) {
      auto* e = new QLineEdit(kader);
      e->setObjectName(QStringLiteral("Edit%1").arg(eerste + k));
      // The view and eye points hold coordinates of a site plan in metres
      // (national-grid values of six digits and three decimals, and a sign):
      // their fields show all of it.
      if (eerste <= 4)
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-9999999.000")) + 10);
      else
        e->setMaximumWidth(66);
      edits_[static_cast<std::size_t>(eerste + k)] = e;
      const int nummer = eerste + k;
      // textEdited comes only from the user's typing and not from setText. Text set by the program
      // goes through Schrijven, which calls the change handler itself.
      connect(e, &QLineEdit::textEdited, this, [this, nummer] { Stil([&] { EditGewijzigd(nummer); }); });
      rooster->addWidget(e, rij, k);
    }
    ++rij;
  };
  auto schuifRij = [&](std::initializer_list<int> nummers, int min, int max, int start) {
    int k = 0;
    for (int nummer : nummers) {
      auto* s = new QSlider(Qt::Horizontal, kader);
      s->setObjectName(QStringLiteral("TrackBar%1").arg(nummer));
      s->setRange(min, max);
      // The start value is set before the signal is connected, so building the window runs no
      // handler and draws nothing.
      s->setValue(start);
      s->setPageStep(1);
      s->setMaximumWidth(66);
      schuiven_[static_cast<std::size_t>(nummer)] = s;
      connect(s, &QSlider::valueChanged, this, [this, nummer](int p) {
        // schuivenStil_ lets Standaard move the sliders back without each of them writing a field
        // and repainting.
        if (!schuivenStil_) Stil([&] { SchuifGewijzigd(nummer, p); });
      });
      rooster->addWidget(s, rij, k++);
    }
    ++rij;
  };
  label("Label3");
  label("Label4");
  editRij(1);
  schuifRij({6, 7, 8}, -5, 5, 0);
  label("Label5");
  editRij(4);
  schuifRij({9, 10, 11}, -5, 5, 0);
  const char* projectieNamen[] = {"BitBtn5", "BitBtn6", "BitBtn4"};
  const int projectieKnop[] = {5, 6, 4};
  for (int k = 0; k < 3; ++k) {
    auto* b = new QPushButton(kader);
    b->setObjectName(QString::fromLatin1(projectieNamen[k]));
    const int nr = projectieKnop[k];
    connect(b, &QPushButton::clicked, this, [this, nr] { Bewaakt([&] { Projectie(nr); }); });
    // Stored by button number less 4, not by place in the row: the row shows 5, 6, 4, and these
    // land at index 1, 2 and 0. Teksten counts on this order when it hands out the captions.
    projecties_[static_cast<std::size_t>(nr - 4)] = b;
    rooster->addWidget(b, rij, k);
  }
  ++rij;
  label("Label6");
  editRij(7);
  // Connected before GetalBeoordelen is tied to the same signal further down. Qt calls slots in
  // the order of connection, so a rotation is first limited to its range and then judged.
  for (int e = 7; e <= 9; ++e)
    connect(edits_[static_cast<std::size_t>(e)], &QLineEdit::editingFinished, this,
            [this, e] { Stil([&] { RotatieVerlaten(e); }); });
  schuifRij({3, 4, 5}, 0, 10, 5);

  // Eye angle.
  auto* hoekPaneel = new QFrame(midden);
  hoekPaneel->setObjectName(QStringLiteral("Panel13"));
  auto* hoekVak = new QGridLayout(hoekPaneel);
  hoekVak->setContentsMargins(2, 2, 2, 2);
  auto hoekLabel = [&](const char* naam, int r, int k) {
    auto* l = new QLabel(hoekPaneel);
    l->setObjectName(QString::fromLatin1(naam));
    hoekVak->addWidget(l, r, k);
    return l;
  };
  auto* schuif = new QSlider(Qt::Vertical, hoekPaneel);
  schuif->setObjectName(QStringLiteral("TrackBar12"));
  schuif->setRange(0, 30);
  // The middle position, 15, stands for the automatic eye angle; SchuifGewijzigd counts its steps
  // from there.
  schuif->setValue(15);
  schuif->setInvertedAppearance(true);  // 0 at the top
  schuif->setPageStep(1);
  schuiven_[12] = schuif;
  connect(schuif, &QSlider::valueChanged, this, [this](int p) {
    if (!schuivenStil_) Stil([&] { SchuifGewijzigd(12, p); });
  });
  hoekVak->addWidget(schuif, 0, 0, 4, 1);
  hoekLabel("Label1", 0, 1);
  hoekLabel("Label16", 1, 1);
  auto* hoekEdit = new QLineEdit(hoekPaneel);
  hoekEdit->setObjectName(QStringLiteral("Edit10"));
  hoekEdit->setMaximumWidth(70);
  edits_[10] = hoekEdit;
  connect(hoekEdit, &QLineEdit::textEdited, this, [this] { Stil([&] { EditGewijzigd(10); }); });
  hoekVak->addWidget(hoekEdit, 2, 1);
  hoekLabel("Label7", 2, 2);
  hoekLabel("Label10", 3, 1);
  rechts->addWidget(hoekPaneel);

  // Pan control and Default.
  auto* pan = new QWidget(midden);
  pan->setObjectName(QStringLiteral("EnhRombButtons1"));
  auto* panVak = new QGridLayout(pan);
  panVak->setContentsMargins(0, 0, 0, 0);
  panVak->setSpacing(0);
  const Qt::ArrowType pijlen[] = {Qt::LeftArrow, Qt::RightArrow, Qt::UpArrow, Qt::DownArrow};
  const char* pijlNamen[] = {"PanLinks", "PanRechts", "PanOmhoog", "PanOmlaag"};
  const int plaats[4][2] = {{1, 0}, {1, 2}, {0, 1}, {2, 1}};
  for (int r = 0; r < 4; ++r) {
    auto* b = new QToolButton(pan);
    b->setObjectName(QString::fromLatin1(pijlNamen[r]));
    b->setArrowType(pijlen[r]);
    b->setStyleSheet(QStringLiteral("QToolButton { color: #800000; }"));
    // A pan button works in two ways. Press and release set a flag that Timer1Timer polls, so a
    // held button keeps panning; the click on release adds one step, so a tap shorter than a timer
    // tick still moves the picture.
    connect(b, &QToolButton::clicked, this, [this, r] { Bewaakt([&] { Verschuiven(r); }); });
    connect(b, &QToolButton::pressed, this, [this, r] { KnopIndrukken(r, true); });
    connect(b, &QToolButton::released, this, [this, r] { KnopIndrukken(r, false); });
    Pijlen[static_cast<std::size_t>(r)] = b;
    panVak->addWidget(b, plaats[r][0], plaats[r][1]);
  }
  BitBtn3 = new QPushButton(QStringLiteral("Default"), midden);
  BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
  connect(BitBtn3, &QPushButton::clicked, this, [this] { Bewaakt([&] { Standaard(); }); });
  auto* panRij = new QHBoxLayout;
  panRij->addWidget(pan);
  panRij->addStretch(1);
  panRij->addWidget(BitBtn3);
  rechts->addLayout(panRij);

  // Load kind, magnification, pile marking.
  RadioGroup1 = new QGroupBox(midden);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  auto* radioVak = new QVBoxLayout(RadioGroup1);
  for (int k = 0; k < 2; ++k) {
    auto* r = new QRadioButton(RadioGroup1);
    r->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(k));
    radioVak->addWidget(r);
    RadioKeuze[static_cast<std::size_t>(k)] = r;
    // The choice follows the state, however it was set; only the item that
    // becomes checked answers.
    connect(r, &QRadioButton::toggled, this, [this](bool aan) {
      if (aan) Bewaakt([&] { RadioGroup1Click(); });
    });
  }
  rechts->addWidget(RadioGroup1);

  // A panel holding a row: its label first.
  struct Paneel {
    QFrame* vak;
    QHBoxLayout* rij;
    QLabel* label;
  };
  auto paneel = [&](const char* naam, const char* labelNaam) {
    auto* vak = new QFrame(midden);
    vak->setObjectName(QString::fromLatin1(naam));
    auto* regel = new QHBoxLayout(vak);
    regel->setContentsMargins(2, 2, 2, 2);
    auto* opschrift = new QLabel(vak);
    opschrift->setObjectName(QString::fromLatin1(labelNaam));
    regel->addWidget(opschrift);
    return Paneel{vak, regel, opschrift};
  };
  const Paneel vergroting = paneel("Panel1", "Label8");
  Panel1 = vergroting.vak;
  QHBoxLayout* vergrotingVak = vergroting.rij;
  QLabel* label8 = vergroting.label;
  auto* edit12 = new QLineEdit(Panel1);
  edit12->setObjectName(QStringLiteral("Edit12"));
  edit12->setMaximumWidth(60);
  label8->setBuddy(edit12);
  edits_[12] = edit12;
  connect(edit12, &QLineEdit::textEdited, this, [this] { Stil([&] { Edit12Change(); }); });
  // Every number field refuses what is no number as it is left (after the
  // rotation's own handler, which holds a number to -1..1).
  for (int e : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12})
    connect(edits_[static_cast<std::size_t>(e)], &QLineEdit::editingFinished, this,
            [this, e] { Bewaakt([&] { GetalBeoordelen(e); }); });
  vergrotingVak->addWidget(edit12);
  UpDown3 = new QSpinBox(Panel1);
  UpDown3->setObjectName(QStringLiteral("UpDown3"));
  UpDown3->setRange(0, 500);
  UpDown3->setValue(15);
  UpDown3->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  UpDown3->setFixedWidth(20);
  vorigeSpinner_ = 15;
  connect(UpDown3, &QSpinBox::valueChanged, this, [this](int nieuw) {
    // The handler gets the position from before the change, not the new one: a step from 15 to 16
    // passes 15. vorigeSpinner_ is updated first, so it is right even if the handler fails.
    const int voor = vorigeSpinner_;
    vorigeSpinner_ = nieuw;
    Bewaakt([&] { UpDown3Changing(voor); });
  });
  vergrotingVak->addWidget(UpDown3);
  rechts->addWidget(Panel1);

  const Paneel markeren = paneel("Panel7", "Label11");
  Panel7 = markeren.vak;
  QHBoxLayout* markeerVak = markeren.rij;
  QLabel* label11 = markeren.label;
  ComboBox1 = new QComboBox(Panel7);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  label11->setBuddy(ComboBox1);
  // Picking from the list and typing take separate signals: activated does not come at each
  // keystroke, and textEdited does not come from a pick.
  connect(ComboBox1, &QComboBox::activated, this, [this] { Bewaakt([&] { ComboBox1Change(); }); });
  connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { Bewaakt([&] { ComboBox1Change(); }); });
  markeerVak->addWidget(ComboBox1);
  auto* image2 = new QToolButton(Panel7);
  image2->setObjectName(QStringLiteral("Image2"));
  image2->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  image2->setAutoRaise(true);
  connect(image2, &QToolButton::clicked, this, [this] {
    Bewaakt([&] { Hulp(3040); });
  });
  markeerVak->addWidget(image2);
  rechts->addWidget(Panel7);
  rechts->addStretch(1);

  auto* knoppen = new QHBoxLayout;
  BitBtn2 = new QPushButton(midden);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  connect(BitBtn2, &QPushButton::clicked, this, [this] { Bewaakt([&] { HelpClick(); }); });
  BitBtn8 = new QPushButton(midden);
  BitBtn8->setObjectName(QStringLiteral("BitBtn8"));
  connect(BitBtn8, &QPushButton::clicked, this, [this] { close(); });
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn8);
  rechts->addLayout(knoppen);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // The timer runs from construction on, also while the window is hidden. Its ticks do nothing
  // unless a flag in KnopIngedrukt3D is set, which is why closeEvent clears those flags.
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] { Bewaakt([&] { Timer1Timer(); }); });
  Timer1->start();
}

// Sets all texts in the current language. FormActivate calls it each time the window becomes
// active, so a change of language shows without building the window again.
void TPlotGeometrie3D::Teksten() {
  setWindowTitle(T(HuidigeWeergave3D() == Weergave3D::Vervormingen ? 239 : 205));
  // Sets a label by its object name; an unknown name is passed over without an error, so a
  // mistyped name shows only as an empty label.
  auto zet = [this](const char* naam, const QString& tekst) {
    if (auto* l = findChild<QLabel*>(QString::fromLatin1(naam))) l->setText(tekst);
  };
  auto hint = [](QWidget* w, const QString& tekst) {
    w->setToolTip(tekst);
    w->setAccessibleName(tekst);
  };
  Image1->setToolTip(T(6130));
  Image1->setAccessibleName(T(205));
  findChild<QWidget*>(QStringLiteral("DocPanel1"))->setToolTip(T(193));
  hint(SpeedButton8, T(189));
  hint(SpeedButton9, T(190));
  hint(SpeedButton10, T(191));
  hint(findChild<QToolButton*>(QStringLiteral("SpeedButton11")), T(6110));
  hint(SpeedButton12, T(192));
  Opdracht(TPlotOpdracht::PlottenGeometrie1).setText(T(206));
  Opdracht(TPlotOpdracht::INzoemen1).setText(T(207));
  Opdracht(TPlotOpdracht::UITzoemen1).setText(T(209));
  Opdracht(TPlotOpdracht::NaarKlembord1).setText(T(211));
  Opdracht(TPlotOpdracht::NaarPrinter1).setText(T(213));
  ZoomNaam(Label9);
  findChild<QWidget*>(QStringLiteral("Bevel6"))->setToolTip(T(199));
  zet("Label3", T(194));
  zet("Label4", T(195) + QStringLiteral(":"));
  zet("Label5", T(196) + QStringLiteral(":"));
  zet("Label6", T(197) + QStringLiteral(" [-1..1]:"));
  const QString as[] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
  for (int k = 0; k < 3; ++k) {
    Edit(1 + k)->setAccessibleName(T(195) + as[k]);
    Edit(4 + k)->setAccessibleName(T(196) + as[k]);
    Edit(7 + k)->setAccessibleName(T(197) + QStringLiteral(" ") + as[k]);
    TrackBar(6 + k)->setAccessibleName(T(195) + as[k]);
    TrackBar(9 + k)->setAccessibleName(T(196) + as[k]);
    hint(TrackBar(3 + k), T(215 + k));
  }
  const int projectieTekst[] = {218, 219, 220};
  for (int k = 0; k < 3; ++k) {
    projecties_[static_cast<std::size_t>(k)]->setText(T(projectieTekst[k]));
    projecties_[static_cast<std::size_t>(k)]->setToolTip(T(221 + k));
  }
  zet("Label16", T(228));
  zet("Label1", T(226));
  zet("Label10", T(227));
  zet("Label7", T(229));
  Edit(10)->setAccessibleName(T(228));
  TrackBar(12)->setAccessibleName(T(228));
  const QString panHint = T(198);
  const char* richting[] = {"<", ">", "^", "v"};
  for (int r = 0; r < 4; ++r) {
    Pijlen[static_cast<std::size_t>(r)]->setToolTip(panHint);
    Pijlen[static_cast<std::size_t>(r)]->setAccessibleName(panHint + QStringLiteral(" ") + QLatin1String(richting[r]));
  }
  BitBtn3->setToolTip(T(202));
  RadioGroup1->setTitle(T(181));
  RadioKeuze[0]->setText(T(182));
  RadioKeuze[1]->setText(T(183));
  Panel1->setToolTip(T(201));
  zet("Label8", T(85));
  Panel7->setToolTip(T(225));
  zet("Label11", T(230));
  // The typing field inside the marking list, named as the list.
  ComboBox1->lineEdit()->setAccessibleName(T(230));
  hint(findChild<QToolButton*>(QStringLiteral("Image2")), T(204));
  BitBtn2->setText(T(5));
  BitBtn8->setText(T(17));
  TabSet1->setAccessibleName(T(181));
  // The tabs of the cases or combinations shown follow a change of language too.
  for (int i = 0; i < TabSet1->count(); ++i)
    TabSet1->setTabText(i, T(PlotCombinatie ? 180 : 86) + QString::number(i + 1));
  UpDown3->setAccessibleName(T(85));
}

// ---- Showing and drawing --------------------------------------------------------

void TPlotGeometrie3D::Tonen(bool eerstSluiten) {
  // A visible window is left as it is, unless the caller wants a fresh start. Then close() runs
  // closeEvent first, which stores the position and stops any panning.
  if (isVisible()) {
    if (!eerstSluiten) return;
    close();
  }
  FormShow();
  show();
  raise();
  activateWindow();
  // Called directly because activateWindow is only a request that the window system may refuse or
  // carry out later. When the activation does come, changeEvent does the same work again. It
  // follows show(), so that BeeldMaat measures a scroll box that has been laid out.
  FormActivate();
  FormPaint();
}

void TPlotGeometrie3D::changeEvent(QEvent* e) {
  // Activation resets the view and resizes the image; the paint that
  // follows it draws the automatic view.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Bewaakt([&] {
    FormActivate();
    FormPaint();
  });
  QMainWindow::changeEvent(e);
}

void TPlotGeometrie3D::closeEvent(QCloseEvent* e) {
  Camera3D.WaardenGetoond = false;
  KnopIngedrukt3D.fill(false);  // no pan keeps running unseen
  PlaatsingSchrijven();
  QMainWindow::closeEvent(e);
}

void TPlotGeometrie3D::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  Bewaakt([&] { FormResize(); });
}

void TPlotGeometrie3D::FormActivate() {
  // Print orientation: portrait unless the setting names another.
  Staand = LezenGeheelInstelling("Tarvelo.Instel/GrafischeRichting", "CodeDirectionGrafics", 1) == 1;
  TrackBar(12)->setFocus();
  ZoomFactor = 1.0;
  const bool verv = HuidigeWeergave3D() == Weergave3D::Vervormingen;
  Panel7->setVisible(true);
  Panel1->setVisible(verv);
  Teksten();
  Opdracht(TPlotOpdracht::UITzoemen1).setEnabled(false);
  SpeedButton9->setEnabled(false);
  ZoomLabel();
  const int n = std::clamp<int>(AantalPalen, 0, MaxPalen);
  // Piles count from 1, so the list has one entry more than there are piles and entry 0 goes
  // unused. The count is first held to 0..MaxPalen.
  TekenenStaven.resize(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) TekenenStaven[static_cast<std::size_t>(i)] = {true, 0};
  TellerKlikUp = TellerKlikDown = TellerKlikLeft = TellerKlikRight = 1;
  Camera3D.WaardenGetoond = false;
  Camera3D.Vastgelegd.fill(false);
  Camera3D.InvoerGewijzigd = false;
  Camera3D.StartBeeldBewaren = true;
  Verschuiving3D = {0, 0};
  {
    const QSignalBlocker stil(ComboBox1);
    ComboBox1->clear();
    QStringList items;
    for (int i = 1; i <= n; ++i) items << QString::number(i);
    ComboBox1->addItems(items);
    // No pile is chosen at the start: without this the first item would show as if it were marked.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
  }
  // Only after ZoomFactor is back at 1, since the size of the picture and the scroll bars follow
  // from it.
  BeeldMaat();
  if (verv) {
    // When the text differs, Schrijven runs Edit12Change, which reads the rounded text back into
    // VergrotingsFactor and repaints. The base is set afterwards, so that it equals the factor
    // that is in force by then.
    Schrijven(12, V(VergrotingsFactor, 6, 2));
    VergrotingsBasis3D = VergrotingsFactor;
  }
}

void TPlotGeometrie3D::FormShow() {
  const Weergave3D w = HuidigeWeergave3D();
  if (w == Weergave3D::Geometrie) {
    TabSet1->hide();
    RadioGroup1->hide();
  } else {
    RadioGroup1->setVisible(AantalCombinaties > 0);
    if (AantalCombinaties > 0) {
      const int keuze = PlotCombinatie ? 1 : 0;
      // The buttons do not yet match PlotCombinatie. Both are silenced, since checking one
      // unchecks the other, and RadioGroup1Click is called by hand. It calls FormShow again, but
      // now the button matches, so the nesting stops after one level and that inner call also sets
      // HelpContext.
      if (!RadioKeuze[static_cast<std::size_t>(keuze)]->isChecked()) {
        {
          const QSignalBlocker stil0(RadioKeuze[0]), stil1(RadioKeuze[1]);
          RadioKeuze[static_cast<std::size_t>(keuze)]->setChecked(true);
        }
        RadioGroup1Click();
        return;  // the choice showed the tabs again
      }
    }
    TabSet1->show();
    {
      // Removing and adding tabs changes the current tab, and each change would call TabSet1Click
      // and draw a picture. With the signals held back, the first tab is chosen once, by hand,
      // after the row is complete.
      const QSignalBlocker stil(TabSet1);
      while (TabSet1->count() > 0) TabSet1->removeTab(0);
      if (PlotCombinatie)
        for (int i = 1; i <= AantalCombinaties; ++i) TabSet1->addTab(T(180) + QString::number(i));
      else
        for (int i = 1; i <= AantalBelastingGevallen; ++i) TabSet1->addTab(T(86) + QString::number(i));
      TabSet1->setCurrentIndex(TabSet1->count() > 0 ? 0 : -1);
    }
    // The combination kind with no combinations leaves no tab to select.
    if (TabSet1->count() > 0) TabSet1Click(0);
  }
  if (w == Weergave3D::Geometrie && !PlotModus.PlotVervormingen)
    HelpContext = 1075;
  else if (PlotModus.PlotBelastingen && !PlotModus.PlotVervormingen)
    HelpContext = 1062;
  else
    HelpContext = 1085;
}

QSize TPlotGeometrie3D::VakMaat() const {
  // The scroll box's inside without its scroll bars, which come and go with
  // the zoom.
  const int rand = 2 * ScrollBox1->frameWidth();
  // At least 1 by 1, so that a collapsed scroll box still gives a size that an image can have.
  return {std::max(ScrollBox1->width() - rand, 1), std::max(ScrollBox1->height() - rand, 1)};
}

void TPlotGeometrie3D::BeeldMaat() {
  // The exact comparison with 1.0 works because the callers set the factor to 1 outright, and
  // ZoomUit holds anything lower to 1. At 1 the picture fills the box and needs no bars; at 1.25 a
  // box of 600 x 400 gets a picture of 750 x 500 with both bars on.
  const Qt::ScrollBarPolicy schuifbalk = ZoomFactor != 1.0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
  ScrollBox1->setHorizontalScrollBarPolicy(schuifbalk);
  ScrollBox1->setVerticalScrollBarPolicy(schuifbalk);
  const QSize vak = VakMaat();
  if (ZoomFactor == 1.0) {
    Image1->resize(vak);
  } else {
    Image1->resize(Afronden3D(vak.width() * ZoomFactor), Afronden3D(vak.height() * ZoomFactor));
  }
}

void TPlotGeometrie3D::FormResize() {
  if (!Image1) return;
  {
    const QSignalBlocker stil(ComboBox1);
    // A marked pile is red for one drawing only, so the number is wiped: the coming repaint shows
    // no mark, and the field should not claim one.
    ComboBox1->setEditText(QString());
  }
  BeeldMaat();
  // While the window is hidden only the size is adapted; Tonen draws once it is shown.
  if (isVisible()) FormPaint();
}

TTekenKader3D TPlotGeometrie3D::Kader() const {
  TTekenKader3D k;
  k.TabIndex = TabSet1->currentIndex();
  // 0 for the first kind of load, 1 for the second, and -1 while neither button is checked.
  k.LastSoort = RadioKeuze[0]->isChecked() ? 0 : RadioKeuze[1]->isChecked() ? 1
                                                                            : -1;
  if (TSDIAppForm* h = SDIAppForm()) k.Logo = QString::fromStdString(h->StartDirectory) + QStringLiteral("/Tarvelo.bmp");
  // Pixels per point on a 96-dpi screen: 9 points make 12 pixels. Printing uses the same value,
  // because Afdrukken scales the painter to units of 96 per inch.
  k.Schrift = 96.0 / 72.0;
  return k;
}

void TPlotGeometrie3D::Tekenen(QImage& beeld) {
  QPainter p(&beeld);
  TTekenKader3D k = Kader();
  // Only the screen drawing gets this callback. Afdrukken takes the frame from Kader without it,
  // so printing leaves the camera fields alone.
  k.ToonCameraWaarden = [this] { ToonCameraWaarden(); };
  TekenAlles3D(p, beeld.width(), beeld.height(), k);
}

void TPlotGeometrie3D::FormPaint() {
  // An image without width or height is null and cannot be painted on, hence the minimum of one
  // pixel each way.
  QImage beeld(Image1->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  beeld.fill(Qt::white);
  const bool stijl = SDIAppForm() && SDIAppForm()->Form12 && SDIAppForm()->Form12->StijlWordtToegepast;
  // While a style is being applied the scene is not drawn and the picture stays plain white.
  if (!stijl) {
    // While this is true a changed eye angle is only noted by EditGewijzigd and not applied, or
    // the drawing would start a second drawing inside itself. It is cleared on an error too;
    // otherwise later edits would wait for a drawing that has already ended.
    tekent_ = true;
    try {
      Tekenen(beeld);
    } catch (...) {
      tekent_ = false;
      throw;
    }
    tekent_ = false;
  }
  Image1->Plaatje = beeld;
  Image1->update();
  Camera3D.InvoerGewijzigd = false;
  // The eye-angle edit changed while drawing: its change applies now that
  // the picture is done.
  if (toepassenNaTekenen_) {
    // Cleared before Toepassen, because that draws again and may set it anew. InvoerGewijzigd has
    // just been reset above and must be true for Toepassen to do anything. The repetition ends
    // once the drawing writes a text the field already shows, since Schrijven then calls no
    // handler.
    toepassenNaTekenen_ = false;
    Camera3D.InvoerGewijzigd = true;
    Toepassen();
  }
}

void TPlotGeometrie3D::ToonCameraWaarden() {
  // The order of the points fixes the field numbers: point k fills fields 1 + 3k to 3 + 3k, so the
  // eye point (k = 1) fills 4, 5 and 6. Toepassen reads them back by the same numbers.
  const Punt3D* v[] = {&Camera3D.Kijkpunt, &Camera3D.Oogpunt, &Camera3D.Draaiingsvector};
  for (int k = 0; k < 3; ++k) {
    Schrijven(1 + 3 * k, V(v[k]->X, 8, 3));
    Schrijven(2 + 3 * k, V(v[k]->Y, 8, 3));
    Schrijven(3 + 3 * k, V(v[k]->Z, 8, 3));
  }
  Schrijven(10, V(Camera3D.Ooghoek * Graden, 7, 3));
}

void TPlotGeometrie3D::Schrijven(int edit, const QString& tekst) {
  QLineEdit* e = Edit(edit);
  // Recorded even when the field already shows this text: a value the program writes counts as
  // accepted, and it is what GetalBeoordelen falls back on.
  vorige_[static_cast<std::size_t>(edit)] = tekst;
  // This stops the circle of drawing, writing the fields, running their handlers and drawing
  // again. The handler is called explicitly below because setText does not send textEdited.
  if (e->text() == tekst) return;
  e->setText(tekst);
  if (edit == 12)
    Edit12Change();
  else
    EditGewijzigd(edit);
}

// ---- Camera edits ----------------------------------------------------------------

void TPlotGeometrie3D::EditGewijzigd(int nummer) {
  // Fields 1 to 9 are only marked as changed here. They take effect with the next Toepassen, from
  // a click on the picture or a slider for instance, so half a typed coordinate does not move the
  // camera.
  Camera3D.InvoerGewijzigd = true;
  if (nummer != 10) return;
  // The eye angle applies as it is typed while it reads as a number; any
  // other text waits for the field to be left, where it is judged.
  if (!Getal(Edit(10)->text())) return;
  if (tekent_)
    toepassenNaTekenen_ = true;
  else
    Toepassen();
}

void TPlotGeometrie3D::RotatieVerlaten(int edit) {
  const auto x = Getal(Edit(edit)->text());
  if (!x) return;
  // A typed 1.7 becomes 1, and -3 becomes -1. Schrijven also records the text, so GetalBeoordelen,
  // which runs next on the same signal, finds nothing left to judge. Text that is no number is
  // left for it to refuse.
  Schrijven(edit, V(std::clamp(*x, -1.0, 1.0), 6, 3));
}

bool TPlotGeometrie3D::GetalBeoordelen(int edit) {
  QLineEdit* e = Edit(edit);
  QString& vorige = vorige_[static_cast<std::size_t>(edit)];
  const QString tekst = e->text();
  // Text equal to the last accepted one is not judged again, so merely passing through a field
  // gives no message.
  if (tekst == vorige) return true;
  // The magnification has its range; the camera's points, rotation and eye
  // angle take any number (the rotation is held to -1..1 as it is left).
  QString naam = e->accessibleName();
  // The message needs a name for the field. The camera fields have an accessible name from
  // Teksten; the magnification field has none, so it takes the text of the label tied to it,
  // without the & that marks a shortcut letter.
  for (const QLabel* l : findChildren<QLabel*>())
    if (naam.isEmpty() && l->buddy() == e) naam = l->text().remove(QLatin1Char('&'));
  const auto x = edit == 12 ? LezenGetal(tekst, Grootheid::Vergroting, naam) : LezenGetal(tekst, naam);
  if (x) {
    vorige = tekst;
    return true;
  }
  // Refused (with a beep and a message naming the field): the earlier text
  // comes back and its change handler runs again.
  const QString terug = vorige;
  vorige = QString();
  Schrijven(edit, terug);
  return false;
}

void TPlotGeometrie3D::Image1Click() {
  // A click applies what the fields show; a field still being typed in is
  // judged first, as leaving it would.
  for (int edit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) GetalBeoordelen(edit);
  Stil([&] { Toepassen(); });
}

void TPlotGeometrie3D::Toepassen() {
  if (!Camera3D.InvoerGewijzigd) return;
  Stil([&] {
    {
      const QSignalBlocker stil(ComboBox1);
      ComboBox1->setEditText(QString());
    }
    Camera3D.WaardenGetoond = false;
    // Reads three fields into a point. A field that holds no number leaves its coordinate and its
    // flag as they were. The flags in Vastgelegd run 0 to 2 for the view point, 3 to 5 for the eye
    // point, 6 to 8 for the rotation and 9 for the eye angle. The eye point is also copied to
    // AutoOogpunt.
    auto lezen = [&](int eerste, Punt3D& p, int vlag, Punt3D* kopie) {
      double* c[] = {&p.X, &p.Y, &p.Z};
      double* k[] = {kopie ? &kopie->X : nullptr, kopie ? &kopie->Y : nullptr, kopie ? &kopie->Z : nullptr};
      for (int i = 0; i < 3; ++i)
        if (const auto x = Getal(Edit(eerste + i)->text())) {
          *c[i] = *x;
          if (k[i]) *k[i] = *x;
          Camera3D.Vastgelegd[static_cast<std::size_t>(vlag + i)] = true;
        }
    };
    lezen(1, Camera3D.Kijkpunt, 0, nullptr);
    lezen(4, Camera3D.Oogpunt, 3, &Camera3D.AutoOogpunt);
    const auto r7 = Getal(Edit(7)->text()), r8 = Getal(Edit(8)->text()), r9 = Getal(Edit(9)->text());
    // A rotation vector of three zeros has no direction, so Z becomes 0.001. The field is
    // rewritten before it is read, so that field and camera agree.
    if (r7 && r8 && r9 && *r7 == 0 && *r8 == 0 && *r9 == 0) Schrijven(9, QStringLiteral("0.001"));
    lezen(7, Camera3D.Draaiingsvector, 6, nullptr);
    if (const auto h = Getal(Edit(10)->text())) {
      Camera3D.Ooghoek = *h / Graden;
      Camera3D.Vastgelegd[9] = true;
    }
    FormPaint();
  });
  // Outside Stil, so the change counts as handled even when the drawing failed; another edit is
  // needed before it is tried again.
  Camera3D.InvoerGewijzigd = false;
}

void TPlotGeometrie3D::SchuifGewijzigd(int schuif, int p) {
  if (schuif == 12) {
    // The angle moves in sixteenths of the automatic angle A: A at position 15, A/16 at 0 and A +
    // 15A/16 at 30. With A = 32 degrees a step is 2 degrees, so position 10 gives 22 and position
    // 30 gives 62. The lower limit of one step keeps the angle from reaching zero.
    const double A = Camera3D.AutoOoghoek, s = A / 16;
    double hoek;
    if (p <= 15) {
      hoek = A - (15 - p) * s;
      if (hoek <= s) hoek = s;
    } else {
      hoek = A + (p - 15) * s;
      if (std::fabs(hoek) <= s) hoek = s;
    }
    Camera3D.Ooghoek = hoek;
    Camera3D.InvoerGewijzigd = true;
    Schrijven(10, V(hoek * Graden, 5, 3));
    // Schrijven normally applies the angle already through EditGewijzigd, but it does nothing when
    // the rounded text is unchanged. Setting the flag and drawing here covers that case too.
    Camera3D.Vastgelegd[9] = true;
    Camera3D.WaardenGetoond = false;
    FormPaint();
    return;
  }
  Camera3D.InvoerGewijzigd = true;
  if (schuif >= 6 && schuif <= 11) {
    const bool kijk = schuif <= 8;
    const Punt3D& start = kijk ? Camera3D.StartKijkpunt : Camera3D.StartOogpunt;
    // Maps a slider to its axis: 6 to 8 give X, Y and Z of the view point, 9 to 11 those of the
    // eye point. Slider 10 gives axis 1 and so writes field 5.
    const int as = (schuif - 6) % 3;
    // The start coordinate times 1 + p: a start of 20 gives 60 at p = 2, 0 at p = -1 and -40 at p
    // = -3. A start coordinate of 0 stays 0 at each position.
    const double waarde = (as == 0 ? start.X : as == 1 ? start.Y
                                                       : start.Z) *
                          (1 + p);
    Schrijven((kijk ? 1 : 4) + as, V(waarde, 8, 3));
  } else {
    // Sliders 3 to 5 write fields 7 to 9, with 0..10 spread over -1..1: position 5 gives 0 and
    // position 8 gives 0.6.
    Schrijven(7 + (schuif - 3), V((p - 5) / 5.0, 5, 3));
  }
  Toepassen();
}

void TPlotGeometrie3D::Standaard() {
  {
    // Moving the sliders would otherwise write fields and repaint for each of the seven. The
    // picture is drawn once, at the end, when camera flags, pan and zoom are all reset.
    schuivenStil_ = true;
    for (int s = 6; s <= 11; ++s) TrackBar(s)->setValue(0);
    for (int s = 3; s <= 5; ++s) TrackBar(s)->setValue(5);
    TrackBar(12)->setValue(15);
    schuivenStil_ = false;
  }
  Camera3D.Vastgelegd.fill(false);
  Camera3D.WaardenGetoond = false;
  Verschuiving3D = {0, 0};
  ZoomFactor = 1.0;
  ZoomLabel();
  Opdracht(TPlotOpdracht::UITzoemen1).setEnabled(false);
  SpeedButton9->setEnabled(false);
  BeeldMaat();
  {
    const QSignalBlocker stil(ComboBox1);
    ComboBox1->setEditText(QString());
  }
  FormPaint();
}

void TPlotGeometrie3D::Projectie(int knop) {
  // Each projection starts from the default view. The fields not written below keep the text they
  // have after this, and Toepassen reads them along with the others.
  Standaard();
  const Punt3D& B = Camera3D.BoxMidden;
  const QString klein = QStringLiteral("0.00001");
  // In the plan the eye and the view point stand a hundred-thousandth apart
  // beside the middle of the group, wherever it lies, so that the view
  // looks along the axis; both are written to that precision, or the
  // rounding of a coordinate in national-grid metres would tilt it.
  const auto plan = [](double x, double naast = 0) { return QString::number(x + naast, 'f', 5); };
  constexpr double naast = 0.00001;
  switch (knop) {
    case 4:
      Schrijven(4, plan(B.X, naast));
      Schrijven(5, plan(B.Y, naast));
      Schrijven(1, plan(B.X));
      Schrijven(2, plan(B.Y));
      Schrijven(3, QStringLiteral("0.001"));
      Schrijven(8, QStringLiteral("-1.0"));
      break;
    case 5:
      Schrijven(4, plan(B.X, naast));
      Schrijven(6, klein);
      Schrijven(1, plan(B.X));
      Schrijven(2, plan(B.Y, naast));
      Schrijven(3, V(B.Z, 10, 3));
      Schrijven(9, QStringLiteral("1.000"));
      break;
    default:
      Schrijven(5, plan(B.Y, naast));
      Schrijven(6, klein);
      Schrijven(1, plan(B.X, naast));
      Schrijven(2, plan(B.Y));
      Schrijven(3, V(B.Z, 10, 3));
      break;
  }
  // Set here as well, because Schrijven skips the handler of a field that already shows the wanted
  // text; with no field changed Toepassen would return without drawing.
  Camera3D.InvoerGewijzigd = true;
  Toepassen();
}

// ---- Zoom, copy, print -----------------------------------------------------------

void TPlotGeometrie3D::ZoomLabel() {
  // Zooming out is switched on here, but not off: callers that return to factor 1 do that
  // themselves.
  if (ZoomFactor > 1) {
    Label9->setText(T(235) + V(ZoomFactor, 6, 3));
    Opdracht(TPlotOpdracht::UITzoemen1).setEnabled(true);
    SpeedButton9->setEnabled(true);
  } else {
    Label9->clear();
  }
  ZoomNaam(Label9);
}

void TPlotGeometrie3D::ZoomIn() {
  ZoomFactor *= 1.25;
  const QSize vak = VakMaat();
  const long long pixels =
      static_cast<long long>(Afronden3D(vak.width() * ZoomFactor)) * Afronden3D(vak.height() * ZoomFactor);
  // Too large an image: back by one step, as a zoom step that ran out of
  // graphic resources does.
  if (pixels > MaxBeeldPixels3D) ZoomFactor = ZoomFactor / 1.5625 * 1.25;
  ZoomLabel();
  BeeldMaat();
  FormPaint();
}

void TPlotGeometrie3D::ZoomUit() {
  ZoomFactor /= 1.25;
  if (ZoomFactor < 1) ZoomFactor = 1;
  if (ZoomFactor > 1) {
    ZoomLabel();
  } else {
    Opdracht(TPlotOpdracht::UITzoemen1).setEnabled(false);
    SpeedButton9->setEnabled(false);
    ZoomLabel();
  }
  BeeldMaat();
  FormPaint();
}

// Copies the picture as it was last drawn, so at the zoomed size and not just the part in view.
void TPlotGeometrie3D::Kopieren() { QApplication::clipboard()->setImage(Image1->Plaatje); }

void TPlotGeometrie3D::Afdrukken() {
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog, which then opens with the orientation from the settings and can still
  // change it.
  printer.setPageOrientation(Staand ? QPageLayout::Portrait : QPageLayout::Landscape);
  const bool akkoord = PrintDialoogHaak ? PrintDialoogHaak(printer) : QPrintDialog(&printer, this).exec() == QDialog::Accepted;
  if (!akkoord) return;
  // The job carries the view's caption; the report's header text stays the user's.
  printer.setDocName(windowTitle());
  QPainter p;
  // The menu command runs under Bewaakt, which shows this message to the user.
  if (!p.begin(&printer)) throw std::runtime_error(Tekst(6090));
  // The scene drawn again at the page's size, in pixels of a 96-dpi screen,
  // so that pens and letters keep the proportions they have on screen.
  const QRect pagina = printer.pageLayout().paintRectPixels(printer.resolution());
  // Printer pixels per screen pixel: at 1200 dpi it is 12.5, so a page 9600 pixels wide is drawn
  // as 768 units and the painter enlarges it again.
  const double schaal = printer.resolution() / 96.0;
  const int breedte = Afronden3D(pagina.width() / schaal), hoogte = Afronden3D(pagina.height() / schaal);
  p.scale(schaal, schaal);
  const TTekenKader3D k = Kader();
  // The positions the mouse tests use stay those of the screen picture.
  const WaardenOpSchermTypeN posities = SchermPosities3D;
  const TBeeldvlak3D vlak = Beeldvlak3D;
  TekenAlles3D(p, breedte, hoogte, k);
  SchermPosities3D = posities;
  Beeldvlak3D = vlak;
  p.end();
  FormPaint();
}

// ---- Load case, magnification, marking, pan ------------------------------------------

void TPlotGeometrie3D::RadioGroup1Click() {
  PlotCombinatie = RadioKeuze[1]->isChecked();
  if (PlanLastSoort) PlanLastSoort(PlotCombinatie ? 1 : 0);
  // FormShow fills the tab row for the new kind and draws its first case. The buttons already
  // match PlotCombinatie here, so it does not call back.
  FormShow();
}

void TPlotGeometrie3D::TabSet1Click(int index) {
  Stil([&] {
    // Tabs count from 0 and load cases from 1. The number must be set before FormPaint, which
    // draws the chosen case.
    GekozenBelastingGeval = index + 1;
    if (!PlotModus.PlotBelastingen && PlanTab) PlanTab(index);
    FormPaint();
  });
}

void TPlotGeometrie3D::Edit12Change() {
  // Applied as it is typed while it is a magnification the plots take; any
  // other text is judged when the field is left.
  if (const auto x = Getal(Edit(12)->text()); x && BinnenBereik(Grootheid::Vergroting, *x)) {
    VergrotingsFactor = *x;
    VergrotingsBasis3D = VergrotingsFactor;
  }
  // The raw text is passed on even when it is no valid magnification; the repaint then still uses
  // the last accepted factor.
  if (PlanVergroting) PlanVergroting(Edit(12)->text());
  FormPaint();
}

void TPlotGeometrie3D::UpDown3Changing(int P) {
  if (P > VorigeSpinnerPositie3D)
    VergrotingsBasis3D *= 2;
  else
    VergrotingsBasis3D /= 2;
  // The fraction is (P + 1) / 15: 1/15 at P = 0, 1 at P = 14 and 16/15 at P = 15. With a base of
  // 10 and an upward step to P = 15 the base doubles to 20 and the factor becomes about 21.33.
  VergrotingsFactor = (1 - (14 - P) / 15.0) * VergrotingsBasis3D;
  if (VergrotingsFactor <= 0) VergrotingsFactor = 0.001;
  // Schrijven runs Edit12Change, which repaints and, for a value in range, takes the rounded text
  // as both factor and base. The next step thus doubles or halves the factor shown and not the
  // base computed above.
  Schrijven(12, V(VergrotingsFactor, 6, 2));
  VorigeSpinnerPositie3D = P;
}

void TPlotGeometrie3D::ComboBox1Change() {
  const int n = std::clamp<int>(AantalPalen, 0, MaxPalen);
  const QString tekst = ComboBox1->currentText().trimmed();
  // The items are the pile numbers from 1, so the place in the list plus one is the pile. An empty
  // text gives pile 1.
  int k = ComboBox1->findText(tekst) >= 0 ? ComboBox1->findText(tekst) + 1 : 1;
  if (ComboBox1->findText(tekst) < 0 && !tekst.isEmpty()) {
    // The whole number the text begins with.
    int i = 0;
    if (i < tekst.size() && (tekst[i] == QLatin1Char('-') || tekst[i] == QLatin1Char('+'))) ++i;
    while (i < tekst.size() && tekst[i].isDigit()) ++i;
    bool goed = false;
    const long long getal = tekst.left(i).toLongLong(&goed);
    // "12a" gives 12, while "x" or a row of digits too long to read gives 1. The value is limited
    // before the cast to int, and then to the existing piles: with 20 piles, 35 becomes 20 and -3
    // becomes 1. Without piles it stays 1.
    k = goed ? static_cast<int>(std::clamp<long long>(getal, -1, MaxPalen + 1)) : 1;
  }
  k = std::clamp(k, 1, std::max(n, 1));
  MarkeerAparteStaafInRood3D(k);
}

void TPlotGeometrie3D::MarkeerAparteStaafInRood3D(int paal) {
  // The mark holds for this one drawing and is taken off again even after an error, so later
  // repaints show the pile in its normal colour.
  MarkeerStaafInRood = true;
  GemarkeerdeStaaf = paal;
  try {
    FormPaint();
  } catch (...) {
    MarkeerStaafInRood = false;
    throw;
  }
  MarkeerStaafInRood = false;
}

void TPlotGeometrie3D::Verschuiven(int richting) {
  // The order of the counters must match the direction numbers of the pan buttons: left, right,
  // up, down.
  int* tellers[] = {&TellerKlikLeft, &TellerKlikRight, &TellerKlikUp, &TellerKlikDown};
  for (int r = 0; r < 4; ++r)
    if (r != richting) *tellers[r] = 1;
  // Steps grow while the direction stays the same: the first moves 1 step, the second 2, the third
  // 3, so 6 in all. Another direction sets the other counters back to 1; letting go of the button
  // does not.
  const int k = (*tellers[richting])++;
  switch (richting) {
    case 0: Verschuiving3D.X -= k * VerschuivingStap3D.X; break;
    case 1: Verschuiving3D.X += k * VerschuivingStap3D.X; break;
    case 2: Verschuiving3D.Y -= k * VerschuivingStap3D.Y; break;
    default: Verschuiving3D.Y += k * VerschuivingStap3D.Y; break;
  }
  FormPaint();
}

void TPlotGeometrie3D::KnopIndrukken(int richting, bool ingedrukt) {
  KnopIngedrukt3D[static_cast<std::size_t>(richting)] = ingedrukt;
  // The pan control took the focus: the eye angle stays while panning.
  if (ingedrukt) Camera3D.Vastgelegd[9] = true;
}

void TPlotGeometrie3D::Timer1Timer() {
  for (int r = 0; r < 4; ++r)
    if (KnopIngedrukt3D[static_cast<std::size_t>(r)]) Verschuiven(r);
}

// ---- Mouse, help ------------------------------------------------------------------

void TPlotGeometrie3D::Image1MouseMove(int x, int y) {
  Image1->unsetCursor();
  Stil([&] {
    const TMuisVondst3D v = ZoekenOnderMuis3D(x, y, Image1->width(), Image1->height(), TabSet1->currentIndex());
    // The last pile found is kept when the pointer is over nothing; only a hit replaces it.
    if (v.GevondenKnoop || v.GevondenBelasting) Camera3D.GevondenPaal = v.GevondenPaal;
    Image1->setCursor(v.Kruis ? Qt::CrossCursor : Qt::ArrowCursor);
    // The values show in the picture's hint, as this window has no status
    // line; a hint already open follows the mouse.
    Image1->setToolTip(Q(v.Hint));
    // Setting the tool tip alone changes only the next hint to open, so one already on screen is
    // shown again with the new text at the pointer.
    if (QToolTip::isVisible()) QToolTip::showText(Image1->mapToGlobal(QPoint(x, y)), Q(v.Hint), Image1);
  });
}

void TPlotGeometrie3D::HelpClick() { Hulp(HelpContext); }

// The help service of the input windows (InvoerHulp.h, whose other helpers
// clash with the report formatting this window uses).
void HulpTonen(int context);

void TPlotGeometrie3D::Hulp(int context) {
  // A hook, when set, takes the place of the help service altogether; the service is not called as
  // well.
  if (HulpHaak) {
    HulpHaak(context);
    return;
  }
  tarvelo::HulpTonen(context);
}

}  // namespace tarvelo
