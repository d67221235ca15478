/*
 * Shows whether a newer program version exists and, when it does, fetches its archive and unpacks
 * it on the user's request. The constructor reads the version globals once, so
 * NieuweVersieBeschikbaar, VersieInternetNr and VersieInformatieRegels have to be filled in before
 * the dialog is made. A click on BitBtn2 clears the old archive, starts the transfer and returns;
 * the Klaar callback leads to Afronden, which either cleans up after a failure or starts the
 * unpacking, whose end arrives in Uitgepakt. DownLoadGestart covers the transfer alone, while
 * DownLoadCompleet stays false until the unpacking or the failure handling is over, and together
 * they keep a second download out.
 */
#include "ormitra/shell/VelstoNieuweVersie.h"

#include <QDir>
#include <algorithm>
#include <cstdint>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Bureaublad.h"
#include "common/Internet.h"
#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/shell/ExterneDiensten.h"
#include "ormitra/shell/Versiecontrole.h"
#include "ormitra/shell/VelstoInformatie.h"
#include "common/ZipArchief.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "platform/Koppeling.h"
#include "platform/qt/Iconen.h"
#include "common/Omgeving.h"

namespace ormitra {

namespace {

std::string T(int n) { return ResourceLocalizer::GetString(n); }

// Callers paste a file name straight onto the result, so "/home/u/Downloads" has to become
// "/home/u/Downloads/". An empty path stays empty: adding the slash would turn "no folder" into
// the root folder.
QString MetSeparator(QString map) {
  if (!map.isEmpty() && !map.endsWith('/')) map += '/';
  return map;
}

// The folder the archive is unpacked into: beside the archive, named after it.
QString UitpakMap() { return QString::fromStdString(DownloadMap) + QStringLiteral("Brenlo64"); }

}  // namespace

// A folder supplied by the platform layer wins and is not checked for existence here. Of the
// standard places, the first one that is an existing folder is taken.
std::string TForm94::BepalenDownloadMap() {
  if (auto map = platform::Haak<common::TOmgeving>().DownloadMap())
    return MetSeparator(QString::fromStdString(*map)).toStdString();
  for (auto plek : {QStandardPaths::DownloadLocation, QStandardPaths::DocumentsLocation,
                    QStandardPaths::AppLocalDataLocation}) {
    const QString map = QStandardPaths::writableLocation(plek);
    if (!map.isEmpty() && QFileInfo(map).isDir()) return MetSeparator(map).toStdString();
  }
  // Reached when none of the three places exists yet. The data folder is returned all the same,
  // because OpruimenUpdateBestanden creates the path before a download.
  return MetSeparator(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).toStdString();
}

TForm94::TForm94(QWidget* ouder) : QWidget(ouder, Qt::Dialog | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Form94"));
  // Closing destroys the dialog, which also empties the Form94 pointer, so the next
  // OpenenNieuweVersie builds a new dialog with the version data of that moment.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Tekst(1650));
  setAccessibleName(windowTitle());
  setToolTip(Tekst(2365));
  auto* lay = new QVBoxLayout(this);
  LabelEffect1 = MaakOnderdeel<QLabel>(this, "LabelEffect1", {});
  LabelEffect1->setWordWrap(true);
  QFont vet = LabelEffect1->font();
  vet.setBold(true);
  LabelEffect1->setFont(vet);
  lay->addWidget(LabelEffect1);
  Panel2 = MaakOnderdeel<QGroupBox>(this, "Panel2", Tekst(1654));
  Panel2->setStyleSheet(QStringLiteral("QGroupBox { color: red; font-weight: bold; }"));
  Panel2->setAccessibleName(Tekst(1654));
  auto* p2 = new QVBoxLayout(Panel2);
  Label5 = MaakOnderdeel<QLabel>(Panel2, "Label5", Tekst(2503));
  p2->addWidget(Label5);
  RichEdit1 = new QTextBrowser(Panel2);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setAccessibleName(Tekst(1654));
  RichEdit1->setStyleSheet(QStringLiteral("background: aqua;"));
  // Addresses in the news open in the desktop's browser.
  RichEdit1->setOpenLinks(false);
  connect(RichEdit1, &QTextBrowser::anchorClicked, this, [](const QUrl& u) { OpenenUrl(u); });
  p2->addWidget(RichEdit1);
  lay->addWidget(Panel2);
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", Tekst(1655));
  BitBtn2->setToolTip(Tekst(2362));
  BitBtn2->setIcon(platform::qt::ThemaIcoon(QStringLiteral("go-down")));
  BitBtn2->setFont(vet);
  lay->addWidget(BitBtn2);
  Panel3 = new QWidget(this);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  auto* p3 = new QVBoxLayout(Panel3);
  Label1 = MaakOnderdeel<QLabel>(Panel3, "Label1", Tekst(2355));
  ProgressBar1 = new QProgressBar(Panel3);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setAccessibleName(Tekst(2355));
  Label2 = MaakOnderdeel<QLabel>(Panel3, "Label2", {});
  Label3 = MaakOnderdeel<QLabel>(Panel3, "Label3", {});
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(ProgressBar1),
                     static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3)})
    p3->addWidget(w);
  // Takes no room in the layout until BitBtn2Click shows it for a transfer.
  Panel3->hide();
  lay->addWidget(Panel3);
  ProgressBar2 = new QProgressBar(this);
  ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
  ProgressBar2->setAccessibleName(QStringLiteral("Extract Zip file"));
  StaticText1 = MaakOnderdeel<QLabel>(this, "StaticText1", {});
  ProgressBar2->hide();
  StaticText1->hide();
  lay->addWidget(StaticText1);
  lay->addWidget(ProgressBar2);
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", Tekst(312));
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", QStringLiteral("Homepage"));
  BitBtn3->setToolTip(Tekst(2363));
  BitBtn4 = MaakOnderdeel<QPushButton>(this, "BitBtn4", Tekst(2487));
  lay->addLayout(KnoppenRij({BitBtn4, BitBtn3, BitBtn1}));
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(500);

  // "%5.2f" pads to five characters: 7.5 is shown as " 7.50" and 12.25 as "12.25".
  if (NieuweVersieBeschikbaar) {
    LabelEffect1->setText(Tekst(1652) + QString::fromStdString(ProgrammaVersie) + Tekst(1653) +
                          QString::asprintf("%5.2f", VersieInternetNr) + QStringLiteral("."));
    // Escaped because append may take its text as rich text: a news line holding "<b>" is passed
    // on as "&lt;b&gt;" and cannot act as a tag.
    for (const std::string& r : NieuwsRegels(VersieInformatieRegels)) RichEdit1->append(QString::fromStdString(r).toHtmlEscaped());
    Timer1->start();
  } else {
    LabelEffect1->setText(Tekst(1651));
    RichEdit1->hide();
    BitBtn2->hide();
    Panel2->hide();
  }
  // The other methods build the archive path and the unpack folder from DownloadMap, so it has to
  // be set before any button can be used.
  DownloadMap = BepalenDownloadMap();
  Label2->setText(QString::fromStdString(DownloadMap) + QString::fromLatin1(UpdateArchiefNaam));
  // The English dialog says its news aloud; a machine that cannot speak
  // just shows it, without a word about it.
  if (NieuweVersieBeschikbaar && TaalNummer == 2)
    common::Voorlezen(QStringLiteral("Do download the latest version of the program, keep updated please"), {});

  connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn2Click(); }); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn3Click(); }); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn4Click(); }); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  // Without a newer version the news panel and the download button are hidden, so a low window is
  // enough.
  resize(560, NieuweVersieBeschikbaar ? 460 : 150);
}

TForm94::~TForm94() {
  // A download still running ends with its dialog, without questions; its
  // partial file goes.
  if (download_ && download_->Bezig()) {
    // The download object goes before the file does, so nothing of it is left to write to the path
    // being removed. When no transfer is busy, the archive is not touched here.
    delete download_;
    QFile::remove(QString::fromStdString(DownloadMap + UpdateArchiefNaam));
  }
}

void TForm94::Timer1Timer() {
  // Runs every 500 ms, so the icon is back on the same side once a second. LinksRechts starts
  // false, which makes the first tick move the icon to the right.
  LinksRechts = !LinksRechts;
  BitBtn2->setLayoutDirection(LinksRechts ? Qt::RightToLeft : Qt::LeftToRight);
}

void TForm94::BitBtn3Click() {
  if (!OpenenUrl(QUrl(QString::fromStdString(HomepageAdres()))))
    TonenMelding(T(184), platform::MeldingSoort::Fout, platform::Knop::OK);
}

void TForm94::BitBtn4Click() { OpenenWijzigingen(); }

// Makes the target path ready for a new archive and returns false when it cannot, after which
// BitBtn2Click starts nothing.
bool TForm94::OpruimenUpdateBestanden() {
  // The result is not looked at, since the check on the folder below decides whether to go on. An
  // existing folder is no error for mkpath.
  QDir().mkpath(QString::fromStdString(DownloadMap));
  const std::string archief = DownloadMap + UpdateArchiefNaam;
  // A folder that cannot be written stops here, before any transfer.
  if (!ControlerenSchrijfbareMap(archief)) return false;
  QFile oud(QString::fromStdString(archief));
  if (oud.exists() && !oud.remove()) {
    platform::Haak().Piepen(platform::PiepSoort::Uitroep);
    TonenMelding(T(2484) + archief + " " + T(2485), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
    return false;
  }
  return true;
}

void TForm94::BitBtn2Click() {
  // The second test matters after the transfer: during the unpacking, and between Esc and
  // Afronden, DownLoadGestart is already false but DownLoadCompleet is not yet true.
  if (DownLoadGestart || !DownLoadCompleet) return;
  if (UpdateAdres.empty()) {
    TonenMelding(T(2330), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
    return;
  }
  if (!OpruimenUpdateBestanden()) {
    Panel3->hide();
    return;
  }
  // Set only after the checks above, because their early returns have no later step that would
  // make it true again and the button would stay dead.
  DownLoadCompleet = false;
  SourceFile = WebsiteAdres("/") + UpdateArchiefNaam;
  // Made at the first download and reused for later ones, so the callbacks are set once.
  if (!download_) {
    download_ = new common::TDownload(this);
    download_->Voortgang = [this](qint64 ontvangen, qint64 totaal) {
      if (totaal > 0) {
        // The bar counts in int, so both numbers are capped: a total of 3000000000 becomes
        // 2147483647 here, while Label3 still shows the full figure. Such a bar is full once
        // 2147483647 bytes are in. Without a known total the maximum is left as it was.
        ProgressBar1->setMaximum(static_cast<int>(std::min<qint64>(totaal, INT32_MAX)));
        Label3->setText(QStringLiteral("(") + Tekst(2488) + QString::number(totaal) + QStringLiteral(" bytes)"));
      }
      ProgressBar1->setValue(static_cast<int>(std::min<qint64>(ontvangen, INT32_MAX)));
    };
    download_->Klaar = [this](bool gelukt) { BewaaktOverig([this, gelukt] { Afronden(gelukt); }); };
  }
  const QString archief = QString::fromStdString(DownloadMap + UpdateArchiefNaam);
  // Afronden reads this flag, so an Esc from an earlier download must not count against the new
  // one.
  FCanceled = false;
  DownLoadGestart = true;
  ProgressBar1->setValue(0);
  Panel3->show();
  if (!download_->Starten(QUrl(QString::fromStdString(SourceFile)), archief,
                          QStringLiteral("Ormitra/") + QString::fromStdString(ProgrammaVersie))) {
    // Nothing was started, so both flags go back to their idle values and the button works again.
    Panel3->hide();
    DownLoadGestart = false;
    DownLoadCompleet = true;
    TonenMelding(T(2484) + archief.toStdString() + " " + T(2485), platform::MeldingSoort::Waarschuwing,
                 platform::Knop::OK);
  }
}

void TForm94::Stoppen() {
  if (!DownLoadGestart) return;
  // Both flags change before Afbreken, so Afronden finds the download marked as stopped whenever
  // the callback comes. DownLoadCompleet stays false until Afronden has finished.
  FCanceled = true;
  DownLoadGestart = false;
  if (download_) download_->Afbreken();
}

void TForm94::keyPressEvent(QKeyEvent* e) {
  // Esc is taken only during the transfer; in the unpacking DownLoadGestart is false and the key
  // goes to the base class.
  if (e->key() == Qt::Key_Escape && DownLoadGestart) {
    Stoppen();
    return;
  }
  QWidget::keyPressEvent(e);
}

void TForm94::Afronden(bool Gelukt) {
  // A stop outweighs a success: when the last bytes arrive just as the user presses Esc, Gelukt is
  // true and FCanceled is true, and the download is still handled as failed.
  const bool gelukt = Gelukt && !FCanceled;
  const bool gestopt = FCanceled;
  DownLoadGestart = false;
  const QString archief = QString::fromStdString(DownloadMap + UpdateArchiefNaam);
  if (gestopt) TonenMelding(T(2364), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
  // A stopped download also passes through here, so after its own message the user still gets the
  // question whether to open the website.
  if (!gelukt) {
    Panel3->hide();
    QFile::remove(archief);
    if (download_ && download_->TeGroot())
      TonenMelding(common::GroterDanGrens(T(7801), SourceFile, download_->Grens()), platform::MeldingSoort::Fout,
                   platform::Knop::OK);
    if (TonenMelding(T(2358), platform::MeldingSoort::Waarschuwing, platform::Knop::Ja | platform::Knop::Nee) ==
        platform::Resultaat::Ja) {
      if (!OpenenUrl(QUrl(QString::fromStdString(WebsiteAdres("/")))))
        TonenMelding(T(2359), platform::MeldingSoort::Fout, platform::Knop::OK);
    }
    // Only set once the questions are answered, so a click on the download button has no effect
    // while one of them is open.
    DownLoadCompleet = true;
    if (DownloadKlaar) DownloadKlaar();
    return;
  }
  ProgressBar2->show();
  StaticText1->show();
  // Unpacked on a thread of its own: the dialog and the program stay
  // responsive, and a second download waits for the end (the
  // download counts as unfinished until then).
  common::UitpakkenZipInDraad(
      archief.toStdString(), UitpakMap().toStdString(), this,
      [this](const std::string& naam, int procent) {
        // Only the last part of the entry's path is shown: "a/b/c.txt" appears as "c.txt".
        StaticText1->setText(QStringLiteral("Extract Zip file: ") + QFileInfo(QString::fromStdString(naam)).fileName());
        ProgressBar2->setValue(procent);
      },
      [this, archief](const common::TZipUitpakResultaat& r) { BewaaktOverig([&] { Uitgepakt(archief, r); }); });
}

void TForm94::Uitgepakt(const QString& archief, const common::TZipUitpakResultaat& r) {
  // The archive goes whether the unpacking succeeded or not; a new attempt fetches it again.
  QFile::remove(archief);
  Panel3->hide();
  ProgressBar2->hide();
  StaticText1->hide();
  DownLoadCompleet = true;
  // The folder is removed only when the result lists files. A failure that lists none leaves a
  // folder of that name as it was.
  if (!r.Gelukt) {
    // Whatever an unsafe archive managed to hold is not left for the user.
    if (!r.Bestanden.empty()) QDir(UitpakMap()).removeRecursively();
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    TonenMelding(T(5902) + common::ZipFoutTekst(
                               r, [](int n) { return T(n); }, 5905),
                 platform::MeldingSoort::Fout,
                 platform::Knop::OK);
  } else if (TonenMelding(T(5900) + UitpakMap().toStdString() + T(5901), platform::MeldingSoort::Informatie,
                          platform::Knop::Ja | platform::Knop::Nee) == platform::Resultaat::Ja) {
    // fromLocalFile turns the path into a file address; a QUrl made from the bare path would have
    // no scheme.
    OpenenUrl(QUrl::fromLocalFile(UitpakMap()));
  }
  // Called after the user has answered the message, as in the failure branch of Afronden, and
  // skipped when no callback was set.
  if (DownloadKlaar) DownloadKlaar();
}

TForm94* OpenenNieuweVersie() {
  // Form94 is a QPointer and becomes null when the dialog is destroyed, so this test cannot return
  // a dialog that is gone.
  if (Form94) return Form94;
  Form94 = new TForm94(nullptr);
  Form94->show();
  return Form94;
}

}  // namespace ormitra
