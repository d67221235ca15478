/*
 * Builds the program's information windows (about, capabilities list, release notes, interface
 * settings and a small web browser) and forgets stored window places when the screen size changes.
 * The two lists are made as plain lines of text and shown by one shared memo window. A global
 * variable per window holds the open one: the about and interface windows are reused while open,
 * the lists and the browser are closed and built anew. The capabilities list is opened from the
 * about window and goes when that window is destroyed.
 */
#include "ormitra/shell/VelstoInformatie.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/BladerBalk.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/shell/ExterneDiensten.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/shell/Versiecontrole.h"
#include "platform/Koppeling.h"
#include "platform/Versie.h"
#include "platform/qt/Iconen.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "platform/Register.h"

namespace ormitra {

namespace {

// A numbered text as std::string, the form in which the list lines and the message calls here take
// it; the widgets get their QString from Tekst.
std::string T(int n) { return ResourceLocalizer::GetString(n); }

// The physical memory of the machine and the share in use, from the
// kernel's own account.
void Geheugen(long long& totaal, int& procent) {
  // Both results start at 0, so an account that cannot be opened leaves 0 for the total and 0 for
  // the share, and the list prints just that.
  totaal = 0;
  procent = 0;
  QFile f(QStringLiteral("/proc/meminfo"));
  if (!f.open(QIODevice::ReadOnly)) return;
  // -1 marks that no MemAvailable line was found; the total is then still reported but the share
  // stays 0.
  long long vrij = -1;
  // The account is read whole, not line by line up to the end of the file: files under /proc give
  // their size as 0, so an end-of-file test would stop before the first line.
  for (const QByteArray& r : f.readAll().split('\n')) {
    const auto delen = r.simplified().split(' ');
    if (delen.size() < 2) continue;
    // The kernel gives these amounts in units of 1024 bytes, so the total leaves here in bytes.
    if (delen[0] == "MemTotal:") totaal = delen[1].toLongLong() * 1024;
    if (delen[0] == "MemAvailable:") vrij = delen[1].toLongLong() * 1024;
  }
  // The share is rounded down: with 8 GiB in all and 2 GiB available, 6 * 100 / 8 gives 75. The
  // test on the total also keeps the division from zero.
  if (totaal > 0 && vrij >= 0) procent = static_cast<int>((totaal - vrij) * 100 / totaal);
}

// The read-only text area that both lists share. The parent owns it; placing it in a layout is
// left to the caller.
QPlainTextEdit* Memo(QWidget* ouder) {
  auto* m = new QPlainTextEdit(ouder);
  m->setObjectName(QStringLiteral("Memo1"));
  m->setReadOnly(true);
  m->setStyleSheet(QStringLiteral("background: #A6CAF0;"));
  m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return m;
}

// Shows lines of text in a closable window within the main frame and keeps that window in var. A
// fixed-width font is needed where the lines form columns, as in the capabilities list.
QWidget* MemoVenster(QPointer<QWidget>& var, const char* naam, const QString& titel,
                     const std::vector<std::string>& regels, bool vasteBreedte) {
  // A list that is still open is replaced, not brought forward, so its text is made up from the
  // present language and memory figures.
  if (var) SluitenKindvenster(var);
  auto* w = new QWidget;
  w->setObjectName(naam);
  w->setWindowTitle(titel);
  w->setAccessibleName(titel);
  auto* lay = new QVBoxLayout(w);
  QPlainTextEdit* m = Memo(w);
  m->setAccessibleName(titel);
  if (vasteBreedte) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSize(10);
    m->setFont(f);
  }
  QStringList tekst;
  for (const std::string& r : regels) tekst << QString::fromStdString(r);
  m->setPlainText(tekst.join('\n'));
  lay->addWidget(m);
  auto* sluit = MaakOnderdeel<QPushButton>(w, "BitBtn1", Tekst(312));
  QObject::connect(sluit, &QPushButton::clicked, w, [w] { SluitenKindvenster(w); });
  lay->addLayout(KnoppenRij({sluit}));
  var = w;
  PlaatsenInFrame(w, QSize(760, 520));
  return w;
}

// The page view of the built-in browser: static pages, local or fetched
// over the network through the program's one way out; history, back,
// forward and reload are the text browser's own.
class TWebBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  // QTextBrowser asks here for each page and for what a page refers to, such as images. It has no
  // network access of its own, so http and https addresses are fetched by InternetOphalen,
  // whatever the kind of resource. A fetch that did not open gives an empty QVariant, which the
  // browser takes as nothing loaded. Other addresses, such as local files, go to the base class.
  QVariant loadResource(int Soort, const QUrl& Adres) override {
    if (Adres.scheme() == QLatin1String("http") || Adres.scheme() == QLatin1String("https")) {
      const TInternetAntwoord a = InternetOphalen(Adres);
      return a.Geopend ? QVariant(a.Inhoud) : QVariant();
    }
    return QTextBrowser::loadResource(Soort, Adres);
  }
};

// One release: its number and its notes in Dutch and in English. WijzigingRegels shows just one of
// the two lists, so a note has to be entered in both to be seen in either language.
struct TVersieBlok {
  const char* versie;
  std::vector<const char*> nl;
  std::vector<const char*> en;
};

// The release notes, oldest first.
const std::vector<TVersieBlok>& Blokken() {
  // Built at the first call and kept for the rest of the program, so the reference handed out
  // stays valid. The order here is the order on screen; a new release goes at the end.
  static const std::vector<TVersieBlok> b = {
      {"1.0", {"Beta versie"}, {"Beta version"}},
      {"1.10",
       {"Het gebruik van EN 1997-1-1 (Eurocode 7) wordt nu door het programma ondersteund (een belangrijke uitbreiding)"},
       {"The use of EN 1997-1-1 (Eurocode 7) is supported by the program now (a major enhancement)"}},
      {"1.12",
       {"Ondersteuning voor de Eurocodes EN 1998-1 en EN 1998-5 is toegevoegd (aardbevingen)"},
       {"Support for the Eurocodes EN 1998-1 and EN 1998-5 has been added (Earthquakes)"}},
      {"1.20",
       {"Ondersteuning voor gewapend betonnen diepwanden is toegevoegd (niet-lineair gedrag van de diepwand inbegrepen)"},
       {"Support for reinforced concrete diaphragm walls has been added (non linear behaviour of the diaphragm wall "
        "included)"}},
      {"1.38",
       {"Ondersteuning van . of , als decimaal scheidingsteken is toegevoegd"},
       {"Support of . or , as decimal separator character has been added"}},
      {"1.43",
       {"Enkele verbeteringen voor de veiligheidscontroles van ankers zijn doorgevoerd."},
       {"Some improvements for the safety checks of anchors are implemented."}},
  };
  return b;
}

}  // namespace

// Makes the lines of the capabilities list: a heading, a row for each limit with its text and
// number, then the memory of the machine. The columns line up only in a fixed-width font.
std::vector<std::string> CapaciteitRegels() {
  std::vector<std::string> r = {T(327), T(328), "", T(329),
                                "----------------------------------------------------------------|--------------"};
  // Pairs of a text number and the limit shown beside it. The limits are written out here and not
  // read from the code that applies them, so a limit that changes there must be changed here too.
  static const std::pair<int, int> grenzen[] = {{330, 25}, {331, 25}, {332, 10}, {333, 10}, {334, 10}, {335, 10}, {336, 10}, {337, 25}, {338, 10}, {339, 20}, {340, 30}, {341, 80}, {342, 50}, {343, 20}, {344, 1000}, {345, 200}};
  for (const auto& [tekst, grens] : grenzen) {
    std::string t = T(tekst);
    // Shorter texts are filled with spaces to 64 so the bars stand under each other; a longer text
    // is kept whole and pushes its bar to the right. The pair {344, 1000} gives text 344, the
    // filling and then "|  1000".
    if (t.size() < 64) t.resize(64, ' ');
    r.push_back(t + "|  " + std::to_string(grens));
  }
  long long totaal = 0;
  int procent = 0;
  Geheugen(totaal, procent);
  r.push_back("");
  r.push_back(T(346) + std::to_string(totaal));
  r.push_back(T(347) + std::to_string(procent));
  return r;
}

// Makes the lines of the release notes: per release a heading, a rule, the notes numbered from 1
// and an empty line. Language 1 gives Dutch, every other number English, so release 1.38 starts
// with "Versie 1.38" or "Version 1.38".
std::vector<std::string> WijzigingRegels() {
  const bool nl = TaalNummer == 1;
  std::vector<std::string> r;
  for (const TVersieBlok& b : Blokken()) {
    r.push_back(std::string(nl ? "Versie " : "Version ") + b.versie);
    r.push_back("-----------------");
    const auto& items = nl ? b.nl : b.en;
    for (size_t i = 0; i < items.size(); ++i) r.push_back(std::to_string(i + 1) + ". " + items[i]);
    r.push_back("");
  }
  return r;
}

// Compares the screen size with the one stored at the last call and, if they differ, removes the
// stored window places, which were meant for the other size. Returns true only if at least one
// value was really removed.
bool ControlerenSchermformaat(int Breedte, int Hoogte) {
  auto& reg = platform::Instellingen();
  const std::string sleutel = KelvadraSubsleutel("Schermformaat");
  // The size is stored and compared as text: 1920 by 1080 becomes "(1920*1080)". Another way of
  // writing it would make every stored size look changed once and cost the user the window places.
  const std::string nu = std::string("(") + std::to_string(Breedte) + "*" + std::to_string(Hoogte) + ")";
  const std::string vorig = reg.SleutelBestaat(sleutel) ? reg.LezenTekst(sleutel, "Schermformaat", "") : "";
  bool gewist = false;
  // With no size stored, as on a first start, there is nothing to compare with and the places are
  // left alone.
  if (!vorig.empty() && vorig != nu) {
    // Every window keeps its place in a key of its own name; only those
    // place values go, the other settings stay.
    const std::string wortel(KelvadraSleutel);
    for (const std::string& sub : reg.Subsleutels(wortel))
      for (const char* waarde : {"Left", "Top", "Width", "Height"})
        if (reg.WaardeBestaat(wortel + "/" + sub, waarde)) {
          reg.WaardeVerwijderen(wortel + "/" + sub, waarde);
          gewist = true;
        }
  }
  // Stored after the comparison, as it overwrites the old size; from here on the same screen
  // counts as unchanged.
  reg.SchrijvenTekst(sleutel, "Schermformaat", nu);
  return gewist;
}

namespace {

// Shows its window (its parent) once the window it watches has been shown,
// then goes.
class TonenNaHoofdvenster : public QObject {
 public:
  // The window to show is also the parent, so if it is destroyed before the main window appears,
  // this filter goes with it and no longer points at it.
  explicit TonenNaHoofdvenster(QWidget* venster) : QObject(venster), venster_(venster) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      // The filter is taken off first, since a window gets further show events, for instance when
      // it is restored after being minimised, and the about window should come up just once.
      o->removeEventFilter(this);
      venster_->show();
      venster_->raise();
      // Deleted later and not at once, because this object is still running its own event handler.
      deleteLater();
    }
    // The event is only watched; passing it on lets the main window handle its own showing.
    return false;
  }

 private:
  QWidget* venster_;
};

// Escape closes the about window as it closes every other window of the
// program that only shows something: the window is a plain widget, which has
// no key of its own to close with, and the key reaches it from whichever of
// its buttons has the focus.
class SluitenMetEscape : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    // Escape together with Shift, Ctrl or another modifier is not taken and goes on to the window
    // as usual.
    if (k->key() != Qt::Key_Escape || k->modifiers() != Qt::NoModifier) return false;
    if (auto* w = qobject_cast<QWidget*>(o)) w->close();
    return true;
  }
};

}  // namespace

// Opens the about window, or brings forward the one already open. The window is returned in either
// case, but at start it may still be hidden, waiting for the main window.
QWidget* OpenenAbout() {
  if (VelstoAbout1) {
    // It may have stepped back behind the main window for its capabilities
    // list: asked for again, it comes to the front.
    VelstoAbout1->raise();
    VelstoAbout1->activateWindow();
    return VelstoAbout1;
  }
  auto* w = new QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
  w->setObjectName(Vensternaam::VelstoAbout1.c_str());
  // Closing destroys the window, which sets off the destroyed handler below that also closes the
  // capabilities list.
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setWindowTitle(Tekst(301) + QStringLiteral(" Ormitra"));
  w->setAccessibleName(w->windowTitle());
  w->setToolTip(Tekst(302));
  // 210 of 255 is about 82 percent opaque.
  w->setWindowOpacity(210.0 / 255.0);
  auto* lay = new QVBoxLayout(w);
  auto* banner = MaakOnderdeel<QLabel>(w, "Panel1", QStringLiteral("Ormitra"));
  QFont groot = banner->font();
  groot.setPointSize(groot.pointSize() * 2);
  groot.setBold(true);
  banner->setFont(groot);
  banner->setToolTip(Tekst(317));
  banner->setAlignment(Qt::AlignCenter);
  lay->addWidget(banner);
  auto* versie = MaakOnderdeel<QPushButton>(w, "Label3D2", Tekst(300) + QString::fromStdString(ProgrammaVersie));
  // Flat, so the version reads as a line of text, though a click on it starts the check for a
  // newer version.
  versie->setFlat(true);
  versie->setCursor(Qt::PointingHandCursor);
  versie->setToolTip(Tekst(2574));
  auto* bestandsversie = MaakOnderdeel<QLabel>(w, "Label2", QString::fromLatin1(platform::ProgrammaVersieNummer));
  auto* bits = MaakOnderdeel<QLabel>(w, "Label4", Tekst(2483));
  auto* auteur = MaakOnderdeel<QLabel>(w, "Label3", Tekst(308) + QStringLiteral(" Ormitra"));
  auto* plaatsen = MaakOnderdeel<QLabel>(w, "Label1", Tekst(2380));
  plaatsen->setWordWrap(true);
  const QByteArray gebruiker = qgetenv("USER");
  auto* welkom = MaakOnderdeel<QLabel>(w, "Label6", Tekst(2410) + QString::fromLocal8Bit(gebruiker));
  welkom->setToolTip(Tekst(316));
  for (QWidget* l : {static_cast<QWidget*>(versie), static_cast<QWidget*>(bestandsversie),
                     static_cast<QWidget*>(bits), static_cast<QWidget*>(auteur), static_cast<QWidget*>(plaatsen),
                     static_cast<QWidget*>(welkom)})
    lay->addWidget(l);
  auto* voorbeelden = MaakOnderdeel<QPushButton>(w, "SpeedButton1", Tekst(314));
  voorbeelden->setToolTip(Tekst(315));
  auto* capaciteiten = MaakOnderdeel<QPushButton>(w, "BitBtn2", Tekst(306));
  capaciteiten->setToolTip(Tekst(305));
  auto* help = MaakOnderdeel<QPushButton>(w, "BitBtn1", Tekst(4));
  help->setToolTip(Tekst(304));
  auto* sluit = MaakOnderdeel<QPushButton>(w, "OKButton", Tekst(312));
  sluit->setToolTip(Tekst(311));
  lay->addLayout(KnoppenRij({voorbeelden, capaciteiten, help, sluit}));
  // The button works through the main window's own menu command, so the example is loaded along
  // the same path as from the menu. Without a main window there is no command and the button stays
  // disabled. Whether it is enabled is looked up once, when the window is made.
  QAction* voorbeeld = Hoofdvenster() ? Hoofdvenster()->Opdracht(QStringLiteral("Voorbeeldinitialiseren2")) : nullptr;
  voorbeelden->setEnabled(voorbeeld && voorbeeld->isEnabled());
  QObject::connect(versie, &QPushButton::clicked, w, [] { BewaaktOverig([] { Checkfornewerversion1Click(); }); });
  QObject::connect(voorbeelden, &QPushButton::clicked, w, [w, voorbeeld] {
    if (voorbeeld) voorbeeld->trigger();
    w->close();
  });
  QObject::connect(capaciteiten, &QPushButton::clicked, w, [w] {
    BewaaktOverig([w] {
      // The list lies in the main window's frame, which this window, kept on
      // top, would half cover: it steps back behind the main window so the
      // list it opened is read whole.
      if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        w->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        // Qt hides a window whose flags are changed, so it has to be shown again. On a later click
        // the flag is already off and the window only steps back.
        w->show();
      }
      w->lower();
      if (QWidget* lijst = OpenenCapaciteiten()) {
        QWidget* boven = lijst->window();
        boven->raise();
        boven->activateWindow();
      }
    });
  });
  // The number picks the help topic for this window.
  QObject::connect(help, &QPushButton::clicked, w, [] { TonenHelp(12200); });
  QObject::connect(sluit, &QPushButton::clicked, w, &QWidget::close);
  w->installEventFilter(new SluitenMetEscape(w));
  // The capabilities window belongs to the about window.
  QObject::connect(w, &QObject::destroyed, [] {
    if (Form68) SluitenKindvenster(Form68);
  });
  if (const QScreen* scherm = QGuiApplication::primaryScreen()) {
    // The size is in Qt's device-independent pixels, so a change of display scaling can count as
    // another screen size too.
    const QSize maat = scherm->size();
    // A width of exactly 640 still counts as too small and gives the message; the window opens all
    // the same.
    if (maat.width() <= 640)
      TonenMelding(T(319) + T(320), platform::MeldingSoort::Fout, platform::Knop::OK);
    ControlerenSchermformaat(maat.width(), maat.height());
  }
  VelstoAbout1 = w;
  w->resize(480, 360);
  // At start the window is made before the main window shows. Shown first,
  // it would lie under the main window wherever no window manager keeps it
  // on top: it waits until the main window is up and comes above it.
  QWidget* hoofd = Hoofdvenster();
  if (hoofd && !hoofd->isVisible()) {
    auto* wacht = new TonenNaHoofdvenster(w);
    // The filter shows the window later; until then it exists but stays hidden, and it is already
    // known as the open about window.
    hoofd->installEventFilter(wacht);
  } else {
    w->show();
    w->raise();
  }
  return w;
}

QWidget* OpenenCapaciteiten() {
  return MemoVenster(Form68, "Form68", Tekst(326), CapaciteitRegels(), true);
}

QWidget* OpenenWijzigingen() {
  const QString titel = TaalNummer == 1 ? QStringLiteral("Recente wijzigingen in het het programma")
                                        : QStringLiteral("Recent modifications to the program");
  return MemoVenster(VelstoWijzigen, "VelstoWijzigen", titel, WijzigingRegels(), false);
}

// Lets the user choose the word processor, the spreadsheet and the address for the version check.
// An open window is returned as it stands, with the choices not yet confirmed. Those three take
// effect at OK, the check box at once.
QWidget* OpenenExterneProgrammas() {
  if (Form96) return Form96;
  auto* w = new QWidget;
  w->setObjectName(QStringLiteral("Form96"));
  w->setWindowTitle(QStringLiteral("Interface"));
  w->setAccessibleName(w->windowTitle());
  auto* lay = new QVBoxLayout(w);
  auto* g1 = new QGroupBox(w);
  g1->setObjectName(QStringLiteral("RadioGroup1"));
  g1->setAccessibleName(Tekst(121));
  auto* l1 = new QVBoxLayout(g1);
  auto* k1 = new QButtonGroup(g1);
  k1->setObjectName(QStringLiteral("RadioGroup1Knoppen"));
  const QString items1[] = {Tekst(121), QStringLiteral("Microsoft Word"), QStringLiteral("Open Office Writer")};
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(items1[i], g1);
    r->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
    // The button's id is its place in the list, and that id is also the value kept in the
    // settings. Changing the order of the items would give stored choices another meaning.
    k1->addButton(r, i);
    l1->addWidget(r);
  }
  auto* g2 = MaakOnderdeel<QGroupBox>(w, "RadioGroup2", Tekst(2140));
  g2->setAccessibleName(Tekst(2140));
  auto* l2 = new QVBoxLayout(g2);
  auto* k2 = new QButtonGroup(g2);
  k2->setObjectName(QStringLiteral("RadioGroup2Knoppen"));
  const QString items2[] = {QStringLiteral("Microsoft Excel"), QStringLiteral("Open Office Calc")};
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(items2[i], g2);
    r->setObjectName(QStringLiteral("RadioGroup2_%1").arg(i));
    k2->addButton(r, i);
    l2->addWidget(r);
  }
  auto* box = MaakOnderdeel<QCheckBox>(w, "CheckBox1", Tekst(2141));
  // The version check's site is set here, beside the other programs the
  // program reaches, instead of only in the settings file.
  auto* adresLabel = MaakOnderdeel<QLabel>(w, "Label1", Tekst(6451));
  auto* adres = MaakOnderdeel<QLineEdit>(w, "Edit1", {});
  adres->setText(QString::fromStdString(UpdateAdres));
  adres->setAccessibleName(Tekst(6451));
  adresLabel->setBuddy(adres);
  auto* ok = MaakOnderdeel<QPushButton>(w, "BitBtn1", Tekst(2407));
  ok->setToolTip(Tekst(2578));
  ok->setDefault(true);
  auto* help = MaakOnderdeel<QPushButton>(w, "BitBtn3", Tekst(4));
  help->setToolTip(Tekst(83));
  lay->addWidget(g1);
  lay->addWidget(g2);
  lay->addWidget(box);
  lay->addStretch();
  lay->addWidget(adresLabel);
  lay->addWidget(adres);
  lay->addLayout(KnoppenRij({ok, help}));
  // A stored value outside the list has no button; then none is marked, and OK without a choice
  // stores 0.
  if (auto* b = k1->button(ExterneEditorKeuze)) b->setChecked(true);
  if (auto* b = k2->button(CodeExterneSpreadSheet)) b->setChecked(true);
  box->setChecked(SpreadsheetBovenop);
  // Connected after the box got its starting state, so filling the window does not count as a
  // change by the user.
  QObject::connect(box, &QCheckBox::toggled, w, [](bool aan) { SpreadsheetBovenop = aan; });
  QObject::connect(help, &QPushButton::clicked, w, [] { TonenHelp(3044); });
  QObject::connect(ok, &QPushButton::clicked, w, [w, k1, k2, adres] {
    BewaaktOverig([&] {
      // A mistyped address keeps the window open with the field to mend.
      if (!GeldigUpdateAdres(adres->text().toStdString())) {
        TonenMelding(T(6452), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
        adres->setFocus();
        adres->selectAll();
        return;
      }
      SchrijvenUpdateAdres(adres->text().toStdString());
      // checkedId gives -1 when no button is marked; that becomes 0, the first item.
      ExterneEditorKeuze = std::max(0, k1->checkedId());
      CodeExterneSpreadSheet = std::max(0, k2->checkedId());
      if (TMainForm* h = Hoofdvenster()) h->TaalKeuze();
      // The spreadsheet's value lives below the editor's key, where the
      // start-up reader looks for it.
      const std::string editor = KelvadraSubsleutel("ExterneEditor");
      platform::Instellingen().SchrijvenGeheel(editor, "ExterneEditor", ExterneEditorKeuze);
      platform::Instellingen().SchrijvenGeheel(editor + "/ExterneSpreadSheet", "ExterneSpreadSheet",
                                               CodeExterneSpreadSheet);
      // Closed last, as the buttons and the address field read above belong to this window.
      SluitenKindvenster(w);
    });
  });
  Form96 = w;
  PlaatsenInFrame(w, QSize(420, 400));
  return w;
}

// Opens the built-in browser at an address. One that is still open is closed first, so the new
// window starts with an empty history.
QWidget* OpenenWebBrowser(const QString& Adres) {
  if (BrenikWebBrowser) SluitenKindvenster(BrenikWebBrowser);
  auto* w = new QWidget;
  w->setObjectName(QStringLiteral("BrenikWebBrowser"));
  // The caption and the buttons' hints read the same in every language.
  w->setWindowTitle(QStringLiteral("Built in WebBrowser"));
  w->setAccessibleName(w->windowTitle());
  auto* lay = new QVBoxLayout(w);
  auto* browser = new TWebBrowser(w);
  browser->setObjectName(QStringLiteral("WebBrowser1"));
  browser->setAccessibleName(w->windowTitle());
  const common::TBladerBalk balk =
      common::MaakBladerBalk(w, browser, "SpeedButton1", "SpeedButton2", {"SpeedButton3"}, "BitBtn1", Tekst(312));
  const auto kleden = [](QToolButton* k, const char* icoon, const QString& hint) {
    k->setIcon(platform::qt::ThemaIcoon(QString::fromLatin1(icoon)));
    k->setToolTip(hint);
    k->setAccessibleName(hint);
  };
  // The first and only extra button, the one asked for above as SpeedButton3.
  QToolButton* opnieuw = balk.Meer[0];
  kleden(balk.Terug, "go-previous", QStringLiteral("Backwards"));
  kleden(balk.Vooruit, "go-next", QStringLiteral("Forwards"));
  kleden(opnieuw, "view-refresh", QStringLiteral("Refresh"));
  // Where the icon theme has no such icon the button still shows what it does.
  if (opnieuw->icon().isNull()) opnieuw->setText(QStringLiteral("\u21bb"));
  lay->addLayout(balk.Balk);
  lay->addWidget(browser);
  QObject::connect(opnieuw, &QToolButton::clicked, browser, &QTextBrowser::reload);
  QObject::connect(balk.Sluiten, &QPushButton::clicked, w, [w] { SluitenKindvenster(w); });
  // The address may be typed loosely: a bare host name gets the http scheme and an absolute path
  // becomes a file address. The page is loaded within this call, through loadResource, so the
  // fetch is over before the window is placed in the frame.
  browser->setSource(QUrl::fromUserInput(Adres));
  BrenikWebBrowser = w;
  PlaatsenInFrame(w, QSize(800, 600));
  return w;
}

}  // namespace ormitra
