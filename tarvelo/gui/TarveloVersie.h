#pragma once
// Whether a newer Tarvelo exists: a small version file on the program's web
// site holds the latest version number, then lines of news. The check runs
// once after start-up when the automatic check is on, and from the Help
// menu. The site's address is a setting, empty by default: then nothing is
// ever requested. The new-version dialog TForm11 shows the news and fetches
// the update archive asynchronously on the user-interface thread into a
// private folder; it unpacks it there with the safe zip reader, runs nothing
// and offers to open that folder.

#include <QPointer>
#include <QWidget>
#include <QUrl>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "common/Download.h"
#include "common/Internet.h"

class QDialog;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;

namespace tarvelo {

// The version this program is, as the version file compares it.
inline constexpr double EigenVersie = 1.2;
inline constexpr const char* EigenVersieTekst = "1.2";
// Name of the update archive on the site and in the download folder.
inline constexpr const char* UpdateArchief = "Brenlo.zip";

// Root address of the program's web site ("Tarvelo.Instel/AutomaticVersionCheck",
// value "UpdateAddress"); empty: no site, no requests.
inline std::string UpdateAdres;
inline double VersieInternetNr = 0;
inline bool NieuweVersieBeschikbaar = false;
// News lines 1..size-1; element 0 is not used.
inline std::vector<std::string> NieuwsRegels;
// Set once a download has started.
inline bool UpdateBezig = false;

void LezenUpdateAdres();
// Reads a version file: false when it does not begin with a number. The news
// lines are the rest of the number's line and every following line; a file
// without any leaves the news of the previous check.
bool LezenVersieBestand(const std::string& inhoud);
// The address of the version file in the user's language.
std::string VersieBestandAdres();
// Fetches the version file into IniDirectory. An answer beyond the version
// file's bound is refused with its own sentence (TeGroot); any other failure
// is left to the caller to tell.
common::TOphaalUitkomst HaalVersieBestand();
// The Help menu's check: a message when it cannot be done, else the dialog.
void Controlenieuweversie1Click();
// The automatic check: silent unless a newer version is there.
void NieuweVersieAanwezig();
// After start-up: the automatic check when it is on and an address is set.
void VersieControleBijStart();

// Whether the update site can be reached is probed once per run, at the
// first activation of the main window with the automatic check on and an
// address set: a TCP connection to the site's host on a thread of its own,
// with a short time limit. Nothing waits for the answer.
inline bool InternetTestStarten = true;
inline std::shared_future<bool> InternetBereikbaar;
// common::TOmgeving answers in the probe's place (tests).
void StartenBereikbaarheidsTest();

// The small dialog in which the user sets the update site's address (kept in
// the settings); a mistyped address is refused with the dialog left open.
QDialog* OpenenUpdateAdres(QWidget* ouder);

class TForm11 : public QWidget {
 public:
  explicit TForm11(QWidget* ouder);
  ~TForm11() override;
  void BitBtn2Click();  // download
  void BitBtn3Click();  // home page
  void Timer1Timer();
  // Esc while a download runs stops it.
  void Stoppen();

  bool LinksRechts = false, FCanceled = false, DownLoadGestart = false, DownLoadCompleet = true;
  std::string SourceFile;
  // Runs once a download has ended, however it ended (tests wait for it).
  std::function<void()> DownloadKlaar;

  QLabel* LabelEffect1;
  QGroupBox* Panel2;
  QTextEdit* RichEdit1;
  QPushButton *BitBtn1, *BitBtn2, *BitBtn3;
  QWidget* Panel3;
  QLabel* Label1;
  QProgressBar* ProgressBar1;
  QTimer* Timer1;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Afronden(bool gelukt);
  // The end of the unpacking (on its thread): the user is told where the
  // files are or why there are none.
  void Uitgepakt(const QString& archief, const common::TZipUitpakResultaat& r);
  common::TDownload* download_ = nullptr;
};

inline QPointer<TForm11> Form11;
// The folder the archive is unpacked into.
std::string UitpakMap();

}  // namespace tarvelo
