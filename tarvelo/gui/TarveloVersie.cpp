/*
 * Compares the running version with the number in a version file fetched from the update site, and
 * lets the user download and unpack a newer one. The check at start-up and the one on request
 * share HaalVersieBestand, which stores the answer locally, and LezenLokaal, which reads it into
 * the shared version number, news lines and flag. TForm11 reads those in its constructor, so a
 * check must have ended before the dialog is made. From there BitBtn2Click starts the download,
 * Afronden takes its end and Uitgepakt the end of the unpacking.
 */
#include "tarvelo/gui/TarveloVersie.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <sstream>

#include "common/Bureaublad.h"
#include "common/Internet.h"
#include "common/Programmas.h"
#include "common/ZipArchief.h"
#include "platform/Haak.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "tarvelo/core/QarnDecla.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/InvoerHulp.h"
#include "common/Omgeving.h"

namespace tarvelo {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
common::TProgrammaKoppeling& Programmas() { return platform::Haak<common::TProgrammaKoppeling>(); }

// Trailing slashes of the root are dropped, so a root typed with none, one or several gives the
// same address; pad must therefore begin with its own slash. An empty root would leave the bare
// path, which is why the callers test UpdateAdres first.
std::string WebAdres(const std::string& pad) {
  std::string wortel = UpdateAdres;
  while (!wortel.empty() && wortel.back() == '/') wortel.pop_back();
  return wortel + pad;
}

// IniDirectory is joined without a separator, so it has to end in one.
std::string LokaalVersieBestand() { return IniDirectory + "VersieCheckTarvelo.txt"; }

// Any result other than Yes counts as no.
bool Ja(const std::string& tekst, platform::MeldingSoort soort) {
  return platform::Haak().TonenMelding(tekst, soort, platform::Knop::Ja | platform::Knop::Nee) ==
         platform::Resultaat::Ja;
}

// Reads the fetched file back and takes its number and news.
bool LezenLokaal() {
  QFile f(Q(LokaalVersieBestand()));
  if (!f.open(QIODevice::ReadOnly)) return false;
  return LezenVersieBestand(f.readAll().toStdString());
}

// Keeps one dialog at a time. The old one deletes itself after close(), and Form11 already points
// to its successor by then.
void OpenenNieuweVersie(QWidget* ouder) {
  if (Form11) Form11->close();
  Form11 = new TForm11(ouder);
  Form11->show();
}

}  // namespace

void LezenUpdateAdres() {
  UpdateAdres = platform::Instellingen().LezenTekst("Tarvelo.Instel/AutomaticVersionCheck", "UpdateAddress", "");
}

bool LezenVersieBestand(const std::string& inhoud) {
  // Nothing is stored until the number has passed its tests: a refused file leaves the number,
  // news and flag of the previous check as they were.
  const std::size_t begin = inhoud.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return false;
  std::size_t eind = inhoud.find_first_of(" \t\r\n", begin);
  if (eind == std::string::npos) eind = inhoud.size();
  // The number must be the whole first token, with a point: a web page or
  // a word is no version file.
  const QString token = Q(inhoud.substr(begin, eind - begin));
  bool ok = false;
  const double v = token.toDouble(&ok);
  if (!ok || !std::isfinite(v) || token.contains(QLatin1Char(','))) return false;
  VersieInternetNr = v;
  if (eind < inhoud.size()) {
    // The empty first element keeps the news at index 1 and up, as TForm11 reads it. For "1.3 New"
    // followed by a line "More" the result is "", " New", "More"; when the number stands alone on
    // its line, element 1 is an empty line.
    std::vector<std::string> regels{std::string()};
    std::string rest = inhoud.substr(eind);
    std::istringstream in(rest);
    std::string regel;
    while (std::getline(in, regel)) {
      // getline cuts at the line feed only, so a file with Windows line ends would keep a carriage
      // return on each line.
      if (!regel.empty() && regel.back() == '\r') regel.pop_back();
      regels.push_back(regel);
    }
    if (regels.size() > 1) NieuwsRegels = std::move(regels);
  }
  // The numbers compare as decimal values: against 1.2, a file with 1.3 is newer, while 1.2 is not
  // and 1.10, read as 1.1, is not either.
  NieuweVersieBeschikbaar = EigenVersie < VersieInternetNr;
  return true;
}

// Language number 1 gets the first file; every other number gets the second.
std::string VersieBestandAdres() {
  return WebAdres(TaalKeuzeNr == 1 ? "/VersieNedTarvelo.txt" : "/VersieEngTarvelo.txt");
}

common::TOphaalUitkomst HaalVersieBestand() {
  using common::TOphaalUitkomst;
  if (UpdateAdres.empty()) return TOphaalUitkomst::Mislukt;
  const common::TInternetAntwoord a = common::InternetOphalen(
      QUrl(Q(VersieBestandAdres())), QStringLiteral("Tarvelo/") + QString::fromLatin1(EigenVersieTekst));
  // Tested before the status, so that an oversized answer gets its own message and outcome instead
  // of passing for a failed connection.
  if (a.TeGroot) {
    FoutMelden(common::GroterDanGrens(Tekst(7800), VersieBestandAdres(), common::VersieBestandGrens));
    return TOphaalUitkomst::TeGroot;
  }
  // Only status 200 is stored; an error page that the site sends along would otherwise land in the
  // version file.
  if (!a.Geopend || a.Status != 200) return TOphaalUitkomst::Mislukt;
  QDir().mkpath(Q(IniDirectory));
  QFile f(Q(LokaalVersieBestand()));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return TOphaalUitkomst::Mislukt;
  // The file closes when f goes out of scope at the return, so the caller's LezenLokaal opens it
  // with its contents written out.
  f.write(a.Inhoud);
  return TOphaalUitkomst::Opgehaald;
}

void Controlenieuweversie1Click() {
  if (UpdateAdres.empty()) {
    Informeren(Tekst(6067));
    return;
  }
  common::TOphaalUitkomst uitkomst = common::TOphaalUitkomst::Mislukt;
  bool gelukt = false;
  {
    // The block ends the busy state before a message or the dialog comes up.
    platform::BezigBlok bezig;
    uitkomst = HaalVersieBestand();
    // LezenLokaal runs only after a fresh fetch; a file left by an earlier check is never taken
    // for today's answer.
    gelukt = uitkomst == common::TOphaalUitkomst::Opgehaald && LezenLokaal();
  }
  // An answer beyond the bound has had its own sentence: the site was
  // reached, so "no connection possible" would be false.
  if (uitkomst == common::TOphaalUitkomst::TeGroot) return;
  if (!gelukt) {
    FoutMelden(Tekst(303) + WebAdres("/") + Tekst(304));
    return;
  }
  // Opened whether or not there is a newer version: the dialog itself says which of the two it is.
  OpenenNieuweVersie(QApplication::activeWindow());
}

void NieuweVersieAanwezig() {
  if (UpdateAdres.empty()) return;
  bool gelukt = false;
  {
    // The note says what the wait is for; it goes when the check ends.
    common::TBezigNoot noot(QStringLiteral("VoortgangVersieControle"), Q(Tekst(314)));
    gelukt = HaalVersieBestand() == common::TOphaalUitkomst::Opgehaald && LezenLokaal();
  }
  // A failed check passes without a word here, apart from the oversized answer that
  // HaalVersieBestand reports itself. The dialog gets no parent.
  if (gelukt && NieuweVersieBeschikbaar) OpenenNieuweVersie(nullptr);
}

void StartenBereikbaarheidsTest() {
  if (!InternetTestStarten || !AutomatischeVersieControle) return;
  LezenUpdateAdres();
  if (UpdateAdres.empty()) return;
  // Cleared only once the check is on and an address is known. Until then each call looks again,
  // so an address set later in the run still gets its probe.
  InternetTestStarten = false;
  const QUrl adres(Q(UpdateAdres));
  auto antwoord = platform::Haak<common::TOmgeving>().Bereikbaarheid(adres);
  // An answer from the hook takes the place of the real probe; without one the connection attempt
  // starts here.
  InternetBereikbaar = antwoord ? std::move(*antwoord) : common::StartenBereikbaarheid(adres);
}

void VersieControleBijStart() {
  // Read even when the automatic check is off: the check on request and the home page button use
  // UpdateAdres without reading the setting themselves.
  LezenUpdateAdres();
  if (AutomatischeVersieControle && !UpdateAdres.empty()) NieuweVersieAanwezig();
}

// Returns at once with the dialog showing, not modal. It deletes itself when closed, so a caller
// must not keep the pointer beyond that or delete it.
QDialog* OpenenUpdateAdres(QWidget* ouder) {
  auto* d = new QDialog(ouder);
  d->setObjectName(QStringLiteral("UpdateAdres"));
  d->setAttribute(Qt::WA_DeleteOnClose);
  d->setWindowFlag(Qt::WindowStaysOnTopHint);
  QString titel = Q(Tekst(6450));
  titel.remove(QStringLiteral("..."));
  d->setWindowTitle(titel);
  d->setAccessibleName(titel);
  auto* lay = new QVBoxLayout(d);
  auto* label = MaakLabel(d, "Label1");
  label->setText(Q(Tekst(6451)));
  auto* veld = new QLineEdit(d);
  veld->setObjectName(QStringLiteral("Edit1"));
  veld->setAccessibleName(label->text());
  veld->setMinimumWidth(420);
  // Read again so that the field starts from the stored address.
  LezenUpdateAdres();
  veld->setText(Q(UpdateAdres));
  label->setBuddy(veld);
  lay->addWidget(label);
  lay->addWidget(veld);
  auto* rij = new QHBoxLayout;
  auto* ok = MaakKnop(d, "BitBtn1");
  ok->setText(QStringLiteral("OK"));
  ok->setDefault(true);
  auto* annuleren = MaakKnop(d, "BitBtn2");
  annuleren->setText(Q(Tekst(4)));
  rij->addStretch();
  rij->addWidget(ok);
  rij->addWidget(annuleren);
  lay->addLayout(rij);
  QObject::connect(annuleren, &QPushButton::clicked, d, &QDialog::reject);
  // OK is not tied to accept(): the address is tested first, and a refused one leaves the dialog
  // open with the text selected for retyping.
  QObject::connect(ok, &QPushButton::clicked, d, [d, veld] {
    Bewaakt([&] {
      if (!common::GeldigUpdateAdres(veld->text())) {
        Waarschuwen(Tekst(6452));
        veld->setFocus();
        veld->selectAll();
        return;
      }
      // The variable and the setting change together, so the new address counts at once in this
      // run and again in the next.
      UpdateAdres = veld->text().trimmed().toStdString();
      platform::Instellingen().SchrijvenTekst("Tarvelo.Instel/AutomaticVersionCheck", "UpdateAddress", UpdateAdres);
      d->accept();
    });
  });
  d->show();
  return d;
}

// This folder is emptied before each unpacking and removed after a failed one, so nothing else may
// be kept in it.
std::string UitpakMap() { return DownloadDirectory + "Brenlo"; }

// ---- the dialog -----------------------------------------------------------------

TForm11::TForm11(QWidget* ouder) : QWidget(ouder, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Form11"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(Tekst(305)));
  setAccessibleName(windowTitle());
  setToolTip(Q(Tekst(343)));
  auto* lay = new QVBoxLayout(this);
  LabelEffect1 = MaakLabel(this, "LabelEffect1");
  LabelEffect1->setWordWrap(true);
  LabelEffect1->setFont(QFont(QStringLiteral("Times New Roman"), 12, QFont::Bold));
  lay->addWidget(LabelEffect1);
  Panel2 = new QGroupBox(Q(Tekst(309)), this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setAccessibleName(Q(Tekst(309)));
  auto* p2 = new QVBoxLayout(Panel2);
  RichEdit1 = new QTextEdit(Panel2);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setReadOnly(true);
  RichEdit1->setAccessibleName(Q(Tekst(309)));
  p2->addWidget(RichEdit1);
  lay->addWidget(Panel2);
  BitBtn2 = MaakKnop(this, "BitBtn2");
  BitBtn2->setText(Q(Tekst(310)));
  BitBtn2->setToolTip(Q(Tekst(340)));
  lay->addWidget(BitBtn2);
  Panel3 = new QWidget(this);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  auto* p3 = new QVBoxLayout(Panel3);
  Label1 = MaakLabel(Panel3, "Label1");
  Label1->setText(Q(Tekst(333)));
  ProgressBar1 = new QProgressBar(Panel3);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setAccessibleName(Q(Tekst(333)));
  p3->addWidget(Label1);
  p3->addWidget(ProgressBar1);
  // Hidden until BitBtn2Click starts a download; Afronden hides it again.
  Panel3->hide();
  lay->addWidget(Panel3);
  auto* knoppen = new QHBoxLayout;
  BitBtn3 = MaakKnop(this, "BitBtn3");
  BitBtn3->setText(QStringLiteral("Homepage"));
  BitBtn3->setToolTip(Q(Tekst(341)));
  BitBtn1 = MaakKnop(this, "BitBtn1");
  BitBtn1->setText(Q(Tekst(62)));
  knoppen->addWidget(BitBtn3);
  knoppen->addStretch();
  knoppen->addWidget(BitBtn1);
  lay->addLayout(knoppen);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(500);

  if (NieuweVersieBeschikbaar) {
    LabelEffect1->setText(Q(Tekst(307)) + QString::fromLatin1(EigenVersieTekst) + QStringLiteral(". ") + Q(Tekst(308)) +
                          Getal(VersieInternetNr, 2, 5) + QStringLiteral("."));
    QStringList regels;
    // Starts at 1 because element 0 is the placeholder that LezenVersieBestand puts in front.
    for (std::size_t i = 1; i < NieuwsRegels.size(); ++i) regels << Q(NieuwsRegels[i]);
    RichEdit1->setPlainText(regels.join(QLatin1Char('\n')));
    Timer1->start();
    resize(560, 354);
  } else {
    LabelEffect1->setText(Q(Tekst(306)));
    RichEdit1->hide();
    // With the button hidden and the timer not started, this form offers no download.
    BitBtn2->hide();
    Panel2->hide();
    resize(560, 145);
  }
  connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { Bewaakt([this] { BitBtn2Click(); }); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { Bewaakt([this] { BitBtn3Click(); }); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

TForm11::~TForm11() {
  // A download still running ends with its dialog, without questions; its
  // partial archive goes.
  if (download_ && download_->Bezig()) {
    // Deleted here and not left to the parent's clean-up, which runs after this body: the download
    // has to let go of the archive before the file is removed.
    delete download_;
    QFile::remove(Q(DownloadDirectory + UpdateArchief));
  }
}

// Runs every 500 ms, so the glyph returns to the same side once a second. LinksRechts starts
// false: the first tick sets left to right, the second right to left.
void TForm11::Timer1Timer() {
  // The glyph side follows the flag before the change.
  BitBtn2->setLayoutDirection(LinksRechts ? Qt::RightToLeft : Qt::LeftToRight);
  LinksRechts = !LinksRechts;
}

void TForm11::BitBtn3Click() {
  // A missing address and a browser that will not open end in the same message.
  if (UpdateAdres.empty() || !Programmas().OpenenAdres(QUrl(Q(WebAdres("/"))))) FoutMelden(Tekst(332));
}

void TForm11::BitBtn2Click() {
  // DownLoadGestart covers the transfer, DownLoadCompleet also the unpacking after it, so a second
  // click is ignored until both are over.
  if (DownLoadGestart || !DownLoadCompleet) return;
  if (UpdateAdres.empty()) {
    Informeren(Tekst(6067));
    return;
  }
  // Set only after the address test; set earlier, a missing address would block the button for
  // good.
  DownLoadCompleet = false;
  UpdateBezig = true;
  SourceFile = WebAdres("/") + UpdateArchief;
  QDir().mkpath(Q(DownloadDirectory));
  // An archive left from before must not be taken for the new one.
  QFile::remove(Q(DownloadDirectory + UpdateArchief));
  // The download object and its callbacks are made once and reused for a retry in the same dialog.
  if (!download_) {
    download_ = new common::TDownload(this);
    download_->Voortgang = [this](qint64 ontvangen, qint64 totaal) {
      // The bar takes int values, so larger sizes are cut to 2147483647. A total of zero or less
      // leaves the maximum as it was.
      if (totaal > 0) ProgressBar1->setMaximum(static_cast<int>(std::min<qint64>(totaal, INT32_MAX)));
      ProgressBar1->setValue(static_cast<int>(std::min<qint64>(ontvangen, INT32_MAX)));
    };
    download_->Klaar = [this](bool gelukt) { Bewaakt([this, gelukt] { Afronden(gelukt); }); };
  }
  Panel3->show();
  // Cleared before the start, because Afronden counts a download with this flag set as failed.
  FCanceled = false;
  DownLoadGestart = true;
  ProgressBar1->setValue(0);
  // A start that is refused takes the same ending as a failed download, which restores the flags
  // and hides the panel.
  if (!download_->Starten(QUrl(Q(SourceFile)), Q(DownloadDirectory + UpdateArchief),
                          QStringLiteral("Tarvelo/") + QString::fromLatin1(EigenVersieTekst)))
    Afronden(false);
}

void TForm11::Stoppen() {
  if (!DownLoadGestart) return;
  // Both flags change before the message appears: a download that ends meanwhile counts as
  // cancelled, and another Esc does nothing. DownLoadCompleet stays false until Afronden has run,
  // so no new download starts in between.
  FCanceled = true;
  DownLoadGestart = false;
  Waarschuwen(Tekst(342));
  if (download_) download_->Afbreken();
}

void TForm11::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && DownLoadGestart) {
    Bewaakt([this] { Stoppen(); });
    return;
  }
  QWidget::keyPressEvent(e);
}

// Takes every end of a download: success, failure, cancelling and a refused start. DownloadKlaar
// is called here after a failure and from Uitgepakt after a success.
void TForm11::Afronden(bool gelukt) {
  gelukt = gelukt && !FCanceled;
  DownLoadGestart = false;
  const QString archief = Q(DownloadDirectory + UpdateArchief);
  Panel3->hide();
  if (!gelukt) {
    QFile::remove(archief);
    // Set before the messages, so the button accepts a retry.
    DownLoadCompleet = true;
    if (download_ && download_->TeGroot())
      FoutMelden(common::GroterDanGrens(Tekst(7801), SourceFile, download_->Grens()));
    if (Ja(Tekst(336), platform::MeldingSoort::Waarschuwing) && !Programmas().OpenenAdres(QUrl(Q(WebAdres("/")))))
      FoutMelden(Tekst(337));
    if (DownloadKlaar) DownloadKlaar();
    return;
  }
  // Emptied first, so files of an earlier update do not mix with the new ones.
  QDir(Q(UitpakMap())).removeRecursively();
  // Unpacked on a thread of its own: the dialog and the program stay
  // responsive, and a second download waits for the end (the download
  // counts as unfinished until then).
  common::UitpakkenZipInDraad(archief.toStdString(), UitpakMap(), this, {},
                              [this, archief](const common::TZipUitpakResultaat& r) {
                                Bewaakt([&] { Uitgepakt(archief, r); });
                              });
}

// The archive goes whether or not the unpacking succeeded; after a success only the unpacked
// folder stays.
void TForm11::Uitgepakt(const QString& archief, const common::TZipUitpakResultaat& r) {
  QFile::remove(archief);
  DownLoadCompleet = true;
  if (!r.Gelukt) {
    // Whatever an unsafe or damaged archive held is not left behind.
    QDir(Q(UitpakMap())).removeRecursively();
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    FoutMelden(Tekst(6068) + common::ZipFoutTekst(r, Tekst, 6071));
  } else if (Ja(Tekst(6069) + UitpakMap() + Tekst(6070), platform::MeldingSoort::Informatie)) {
    Programmas().OpenenAdres(QUrl::fromLocalFile(Q(UitpakMap())));
  }
  if (DownloadKlaar) DownloadKlaar();
}

}  // namespace tarvelo
