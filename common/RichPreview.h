#pragma once
// The print preview of the rich-text printer: each page is drawn into a page
// file (SVG, zlib-compressed as ".CPR" when the printer compresses) in a
// folder of this process's own, and the window shows them one or four at a
// time with zoom and page navigation, and prints a range of them. Closing
// the window deletes the page files.

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "common/RichPrint.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QScrollArea;
class QTextDocument;
class QToolButton;

namespace common {

// The folder of the page files, with a trailing "/": one per process, made
// on first use and removed when the process ends.
QString PreviewDirectory();

// A file compressed into a zlib stream (RFC 1950) at the fastest level, and
// expanded again; false when a file cannot be read or written.
bool Comprimeren(const QString& Bron, const QString& Doel);
bool Uitpakken(const QString& Bron, const QString& Doel);

// What the preview's print command asks: the device to print on and the
// range chosen (first and last of 1..Maximum); nothing when cancelled.
struct TAfdrukKeuze {
  QPagedPaintDevice* Apparaat = nullptr;
  int Van = 1, Tot = 1;
};

// A ruler beside the page: ticks every 10 mm (every inch), numbered at
// every other tick in millimetres and at every tick in inches.
class TLiniaal : public QWidget {
 public:
  TLiniaal(QWidget* ouder, Qt::Orientation Richting);
  // The paper length in its unit and the page's length on screen, pixels.
  void Zetten(double PapierLengte, bool Inch, int Pixels, int Begin = 0);
  // The positions and numbers of the ticks (number 0: none written).
  struct Streep {
    int positie;
    int getal;
  };
  std::vector<Streep> Strepen() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Qt::Orientation richting_;
  double lengte_ = 0;
  bool inch_ = false;
  int pixels_ = 0;
  int begin_ = 0;
};

// Where the preview goes so that the window of the next pages fits beside
// it on a screen SchermBreedte wide: its new left edge, or nothing when two
// windows of Breedte do not fit side by side (the preview is then centred
// alone).
std::optional<int> PlaatsVoorTweeVensters(int SchermBreedte, int Breedte);

// The size of a preview window on a screen of that size for paper of that
// aspect (height / width): Fractie of the screen's height, a page wide, made
// narrower with the page on a screen too narrow for it and no narrower than
// MinsteBreedte pixels of client width.
QSize PreviewVensterMaat(QSize Scherm, double Aspect, double Fractie, int MinsteBreedte);

// The window of the next pages beside the preview: the page after the
// preview's (or the next four in compact mode), with its page numbers.
class TPreview2 : public QWidget {
 public:
  TPreview2(QWidget* Preview, double Aspect);
  QScrollArea* ScrollBox1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label5 = nullptr;
  TLiniaal* LiniaalBoven = nullptr;
  TLiniaal* LiniaalLinks = nullptr;

 protected:
  // A key pressed here goes back to the preview, which handles it.
  void keyPressEvent(QKeyEvent* e) override;
};

class TRichPreviewForm : public QWidget {
 public:
  TRichPreviewForm(QWidget* ouder, const TRichPrinter& Printer);
  ~TRichPreviewForm() override;

  // Stores the page just drawn (SVG) as the next page file.
  void FillImagelist(const QByteArray& Pagina);
  // Production is over: the first page is shown.
  void Activeren();

  QString PaginaBestand(int n) const;
  // The page n drawn to the given size; null when its file is missing.
  QImage PaginaBeeld(int n, QSize Maat) const;

  // Navigation and zoom, as the buttons and keys do.
  void Volgende();
  void Vorige();
  void Begin();
  void Einde();
  void PaginaGetypt();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void MaskEdit1Change();
  void CheckBox1Click();
  void OorspronkelijkeGrootte();
  // Prints the chosen pages (sheets of four in compact mode).
  void SpeedButton1Click();
  // Closes the preview and deletes its page files.
  void Sluiten();
  // Makes the window of the next pages beside this one (Activeren does so
  // when there are more pages and the screen has room for both).
  void MakenPreview2();
  QPointer<TPreview2> Preview2;

  // Asks for the device and the range; tests answer it.
  std::function<std::optional<TAfdrukKeuze>(int Maximum)> PrintDialoogHaak;

  int ImageIndex = 0;
  int MetafileCount = -1;
  bool Compact = false;
  bool CompressPreview = true;
  double Zoomfactor = 1, ZoomStep = 0.25;
  QSize PreviewPaper;

  QScrollArea* ScrollBox1 = nullptr;
  QLabel* Image1 = nullptr;
  QToolButton* ArrowButton1 = nullptr;  // previous
  QToolButton* ArrowButton2 = nullptr;  // next
  QLineEdit* Edit1 = nullptr;
  QLabel* Label10 = nullptr;
  QPushButton* SpeedButton1 = nullptr;
  QPushButton* SpeedButton2 = nullptr;
  QPushButton* SpeedButton3 = nullptr;
  QLabel* Label7 = nullptr;
  QLineEdit* MaskEdit1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QLabel* Label5 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  TLiniaal* LiniaalBoven = nullptr;
  TLiniaal* LiniaalLinks = nullptr;
  // The paper's size in the printer's unit, for the rulers.
  double PaperWidthUnits = 0, PaperHeightUnits = 0;
  bool Inch = false;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // A right click on the page or a double click on the zoom factor: the
  // original size again.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Pages moved by next and previous: those of this window and of the
  // window of the next pages.
  int Groep() const { return (Compact ? 4 : 1) * (Preview2 ? 2 : 1); }
  // The pages from Eerste on drawn into an image of size Maat: one, or
  // four in its quadrants in compact mode.
  QImage Pagina(int Eerste, QSize Maat) const;
  int Aantal() const { return MetafileCount + 1; }
  void Tonen();
  void Knoppen();
  bool gesloten_ = false;
  // The size of the page's box the pages were last drawn for; none before
  // the first showing.
  QSize getoond_;
};

inline QPointer<TRichPreviewForm> RichPreviewForm;

// Draws the document's pages into a new preview window (owner: Ouder) and
// shows it. Returns the window.
TRichPreviewForm* PrintRichEditPreview(TRichPrinter& Printer, const QTextDocument& Doc, QWidget* Ouder);

}  // namespace common
