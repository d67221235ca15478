#pragma once
// The new-version dialog: says that the installed version is the latest, or
// shows the new number and its news and offers the download. The archive is
// fetched asynchronously on the user-interface thread into the download
// folder and unpacked on a thread of its own into a folder of its own there
// (the dialog stays responsive meanwhile); nothing downloaded is
// run and the program never ends on its own: the user is told where the
// files are and may open that folder.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "common/Download.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QTimer;
class QGroupBox;

namespace ormitra {

// Name of the update archive on the site and in the download folder.
inline constexpr const char* UpdateArchiefNaam = "Brenlo64.zip";

class TForm94 : public QWidget {
 public:
  explicit TForm94(QWidget* ouder = nullptr);
  ~TForm94() override;

  // The download folder as the dialog sets it on opening: the user's
  // Downloads folder, else Documents, else the program's data folder.
  static std::string BepalenDownloadMap();

  void BitBtn2Click();  // download
  void BitBtn3Click();  // home page
  void BitBtn4Click();  // list of changes
  void Timer1Timer();   // the download button's glyph changes side
  // Esc while a download runs stops it.
  void Stoppen();

  bool LinksRechts = false;
  bool FCanceled = false;
  bool DownLoadGestart = false;
  bool DownLoadCompleet = true;
  std::string SourceFile;
  // Runs once a download has ended, however it ended.
  std::function<void()> DownloadKlaar;

  QLabel* LabelEffect1 = nullptr;
  QGroupBox* Panel2 = nullptr;
  QLabel* Label5 = nullptr;
  QTextBrowser* RichEdit1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QWidget* Panel3 = nullptr;
  QLabel* Label1 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QProgressBar* ProgressBar2 = nullptr;
  QLabel* StaticText1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn4 = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool OpruimenUpdateBestanden();
  void Afronden(bool Gelukt);
  // The end of the unpacking: the user is told where the files are or why
  // there are none.
  void Uitgepakt(const QString& archief, const common::TZipUitpakResultaat& r);
  common::TDownload* download_ = nullptr;
};

inline QPointer<TForm94> Form94;

// Opens the dialog (one at a time).
TForm94* OpenenNieuweVersie();

}  // namespace ormitra
