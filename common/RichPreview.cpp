/*
 * Shows a formatted document as a print preview and prints chosen pages from it.
 * PrintRichEditPreview draws each page as SVG, FillImagelist saves it under a running number in a
 * temporary directory, and PaginaBeeld turns a saved page back into pixels of whatever size the
 * screen or printer needs. ImageIndex, the first page shown, is the state that navigation, zoom
 * and the compact view share; after changing their part they call Tonen, which redraws the
 * preview, the optional window with the next pages, the rulers and the buttons. Pages must be
 * filled in first, then the window shown, then Activeren called. Sluiten removes the saved pages.
 */
#include "common/RichPreview.h"

#include <QApplication>
#include <QGuiApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QScreen>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <zlib.h>

#include "platform/Koppeling.h"
#include "platform/Bestand.h"

namespace common {

namespace {

// The resolution the preview's pages are laid out and drawn at: that of
// the printer, so the preview breaks its pages where the paper does.
constexpr int PreviewDpi = 1200;

// The result is empty both for an empty file and for a failed open, so callers must look at ok to
// tell them apart.
QByteArray LezenBestand(const QString& naam, bool* ok) {
  QFile f(naam);
  *ok = f.open(QIODevice::ReadOnly);
  return *ok ? f.readAll() : QByteArray();
}

// Turns the exception of a failed save into false, so callers can report it or pass it on as an
// ordinary result.
bool SchrijvenBestand(const QString& naam, const QByteArray& inhoud) {
  try {
    platform::OpslaanVeilig(naam.toStdString(), std::string_view(inhoud.constData(), inhoud.size()));
    return true;
  } catch (const platform::BestandFout&) {
    return false;
  }
}

// The page's scroll area with a ruler above it and one at its left.
QGridLayout* MetLinialen(QWidget* venster, QScrollArea* pagina, TLiniaal*& boven, TLiniaal*& links) {
  // The two rulers are handed back through the reference parameters, so each window fills its own
  // fields. Cell (0, 0) stays empty, and without spacing the rulers start level with the scroll
  // area; only its frame width is left to correct, which Zetten takes as Begin.
  auto* blad = new QGridLayout;
  boven = new TLiniaal(venster, Qt::Horizontal);
  links = new TLiniaal(venster, Qt::Vertical);
  blad->addWidget(boven, 0, 1);
  blad->addWidget(links, 1, 0);
  blad->addWidget(pagina, 1, 1);
  blad->setSpacing(0);
  return blad;
}

}  // namespace

// The directory is made on the first call, stays the same for the whole process and is removed
// with its contents when the static object is destroyed. All preview windows therefore share it,
// and the page names in it as well.
QString PreviewDirectory() {
  static QTemporaryDir map(QDir::tempPath() + QStringLiteral("/richpreview-XXXXXX"));
  return map.path() + QLatin1Char('/');
}

bool Comprimeren(const QString& Bron, const QString& Doel) {
  bool ok = false;
  const QByteArray in = LezenBestand(Bron, &ok);
  if (!ok) return false;
  // compressBound gives the largest size the result can have, so the buffer cannot be too small.
  // compress2 takes lengte as the room available and changes it to the length really used, to
  // which the buffer is cut afterwards.
  uLongf lengte = compressBound(static_cast<uLong>(in.size()));
  QByteArray uit(static_cast<qsizetype>(lengte), Qt::Uninitialized);
  if (compress2(reinterpret_cast<Bytef*>(uit.data()), &lengte, reinterpret_cast<const Bytef*>(in.constData()),
                static_cast<uLong>(in.size()), Z_BEST_SPEED) != Z_OK)
    return false;
  uit.resize(static_cast<qsizetype>(lengte));
  return SchrijvenBestand(Doel, uit);
}

// Inflates block by block, because the zlib stream does not tell the unpacked size beforehand.
// Doel is written only after the end of the stream was reached; damaged, cut off or empty input
// gives false and leaves Doel untouched.
bool Uitpakken(const QString& Bron, const QString& Doel) {
  bool ok = false;
  const QByteArray in = LezenBestand(Bron, &ok);
  if (!ok) return false;
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
  z.avail_in = static_cast<uInt>(in.size());
  QByteArray uit;
  char blok[4096];
  int r = Z_OK;
  while (r == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(blok);
    z.avail_out = sizeof blok;
    r = inflate(&z, Z_NO_FLUSH);
    // avail_out is what inflate left unused of the block: with 1000 bytes left, 3096 of the 4096
    // are added. This comes before the result is judged, as the last block arrives together with
    // Z_STREAM_END.
    uit.append(blok, static_cast<qsizetype>(sizeof blok - z.avail_out));
    if (r == Z_BUF_ERROR && z.avail_in == 0) break;
  }
  inflateEnd(&z);
  return r == Z_STREAM_END && SchrijvenBestand(Doel, uit);
}

TLiniaal::TLiniaal(QWidget* ouder, Qt::Orientation Richting) : QWidget(ouder), richting_(Richting) {
  setObjectName(Richting == Qt::Horizontal ? "LiniaalBoven" : "LiniaalLinks");
  setAccessibleName(Richting == Qt::Horizontal ? "Horizontal ruler" : "Vertical ruler");
  if (Richting == Qt::Horizontal)
    setFixedHeight(22);
  else
    setFixedWidth(22);
}

// Begin is the offset of the page inside the scroll area's frame, and Pixels is the drawn length
// of the paper at the present zoom. Tonen passes both again at each redraw, which keeps the ruler
// in step with the page.
void TLiniaal::Zetten(double PapierLengte, bool Inch, int Pixels, int Begin) {
  begin_ = Begin;
  lengte_ = PapierLengte;
  inch_ = Inch;
  pixels_ = Pixels;
  update();
}

// Works out the ticks apart from the painting. Paper of 210 mm drawn 630 pixels long gives n = 21,
// stap = 10 and afstand = 30, so ticks at 0, 30, 60 and on, numbered 20, 40 and so forth at the
// even ones. Paper of 8.5 inch at 850 pixels gives n = 8, stap = 1 and afstand = 100, with a
// number at each tick but the first. A length or pixel count of zero gives no ticks.
std::vector<TLiniaal::Streep> TLiniaal::Strepen() const {
  std::vector<Streep> r;
  if (lengte_ <= 0 || pixels_ <= 0) return r;
  const double d = inch_ ? 1 : 10;
  const int n = std::max(1, static_cast<int>(lengte_ / d));
  const int stap = static_cast<int>(std::lround(lengte_ / n));
  const int afstand = static_cast<int>(std::lround(n * stap / lengte_ * pixels_ / n));
  // Runs to n + 1, so that a part of a unit at the end of the paper is closed by a tick too; that
  // tick may lie past the paper. A getal of 0 means a tick without a number.
  for (int i = 0; i <= n + 1; ++i)
    r.push_back({i * afstand, i > 0 && (i % 2 == 0 || inch_) ? i * stap : 0});
  return r;
}

void TLiniaal::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().button());
  p.setPen(QColor(0x80, 0x80, 0x80));
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(7);
  p.setFont(f);
  const bool horizontaal = richting_ == Qt::Horizontal;
  // The page starts inside the scroll area's frame.
  const int begin = begin_;
  if (horizontaal)
    p.drawLine(begin, 11, begin + pixels_, 11);
  else
    p.drawLine(11, begin, 11, begin + pixels_);
  for (const Streep& s : Strepen()) {
    const int x = begin + s.positie;
    if (horizontaal)
      p.drawLine(x, 5, x, 17);
    else
      p.drawLine(5, x, 17, x);
    if (s.getal == 0) continue;
    // Numbers are black and ticks grey; the pen goes back to grey below for the next tick.
    p.setPen(Qt::black);
    if (horizontaal)
      p.drawText(QPoint(x + 2, 9), QString::number(s.getal));
    else
      p.drawText(QPoint(1, x - 2), QString::number(s.getal));
    p.setPen(QColor(0x80, 0x80, 0x80));
  }
}

namespace {

// The screen's size for a window not yet shown: that of the screen it will
// show on.
QSize SchermMaat(const QWidget& w) {
  const QScreen* scherm = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
  // Without a screen a fixed size stands in, so that the window measures stay above zero.
  return scherm ? scherm->geometry().size() : QSize(1024, 768);
}

}  // namespace

// Derives the window from the screen height and then fits the width to the page. For a screen of
// 1920 by 1080, Aspect 1.414, Fractie 0.85 and MinsteBreedte 310: the height is 918, the page
// width ((918 - 27) * 0.98 - 87) / 1.414 = 556, and the window width 556 * 1.0204 = 567. An Aspect
// of zero or less falls back on a width of 0.707 times the height.
QSize PreviewVensterMaat(QSize Scherm, double Aspect, double Fractie, int MinsteBreedte) {
  const auto rond = [](double x) { return static_cast<int>(std::lround(x)); };
  int hoogte = rond(Fractie * Scherm.height());
  const double factor = Aspect > 0 ? 1 / Aspect : 0.707;
  int beeld = rond(((hoogte - 27) * 0.98 - 87) * factor);
  if (beeld > 0 && rond(beeld * 1.0204) > Scherm.width()) {
    // The height shrinks in the same proportion as the width, so it must be computed while beeld
    // still holds the width that did not fit.
    hoogte = rond(Scherm.width() / 1.0204 / beeld * hoogte);
    beeld = rond(Scherm.width() * 0.98);
  }
  int breedte = rond(beeld * 1.0204);
  const int client = breedte - 8;
  // The controls need MinsteBreedte whatever the shape of the page. This also catches a very low
  // screen, where beeld comes out negative.
  if (client < rond(client * 0.02) + MinsteBreedte) breedte = rond((client * 0.02 + MinsteBreedte) * 1.0204);
  return {breedte, hoogte};
}

// The preview is a window of its own from the start, so that it can place
// itself and the window of the next pages on the screen when its pages are
// ready.
TRichPreviewForm::TRichPreviewForm(QWidget* ouder, const TRichPrinter& Printer) : QWidget(ouder, Qt::Window) {
  setObjectName("RichPreviewForm");
  setWindowTitle("Print Preview (Formatting)");
  // Closing the window also frees it, so nobody may keep using its pointer after a close.
  setAttribute(Qt::WA_DeleteOnClose);
  // Kept for the life of this window, as saving and reading back must agree on whether the pages
  // are compressed.
  CompressPreview = Printer.CompressPreview;
  PreviewPaper = Printer.PapierPixels(PreviewDpi);
  auto* kolom = new QVBoxLayout(this);
  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->setAccessibleName("Page");
  Image1 = new QLabel(ScrollBox1);
  Image1->setObjectName("Image1");
  Image1->setAccessibleName("Page");
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ScrollBox1->setWidget(Image1);
  // The label fills the viewport when the page is smaller, and scroll bars appear when a zoomed
  // page is larger.
  ScrollBox1->setWidgetResizable(true);
  kolom->addLayout(MetLinialen(this, ScrollBox1, LiniaalBoven, LiniaalLinks), 1);
  Inch = Printer.MeasureUnit() == TMeasureUnit::muInches;
  PaperWidthUnits = Printer.PhysicalPageWidth();
  PaperHeightUnits = Printer.PhysicalPageHeight();
  auto* paneel = new QWidget(this);
  paneel->setObjectName("Panel1");
  // Three rows: the pages, the commands and the zoom. The window is as
  // narrow as a page beside a page needs on a common screen; one row would
  // hold it twice as wide.
  auto* rijen = new QVBoxLayout(paneel);
  rijen->setContentsMargins(0, 0, 0, 0);
  auto* rij = new QHBoxLayout;
  auto* opdrachten = new QHBoxLayout;
  auto* zoom = new QHBoxLayout;
  for (QHBoxLayout* r : {rij, opdrachten, zoom}) rijen->addLayout(r);
  const auto pijl = [&](const char* naam, Qt::ArrowType richting, const char* tekst, const char* hint) {
    auto* k = new QToolButton(paneel);
    k->setObjectName(naam);
    k->setArrowType(richting);
    k->setText(tekst);
    k->setToolTip(hint);
    k->setAccessibleName(tekst);
    rij->addWidget(k);
    return k;
  };
  // Up goes forward in the document and down goes back, the same as PgUp and PgDn in
  // keyPressEvent. Change buttons, hints and keys together.
  ArrowButton2 = pijl("ArrowButton2", Qt::UpArrow, "NEXT page", "Showing next pages [PgUp]");
  ArrowButton1 = pijl("ArrowButton1", Qt::DownArrow, "PREVIOUS page", "Showing previous pages [PgDn]");
  auto* l4 = new QLabel("Page number:", paneel);
  l4->setObjectName("Label4");
  rij->addWidget(l4);
  Edit1 = new QLineEdit(paneel);
  Edit1->setObjectName("Edit1");
  Edit1->setMaximumWidth(50);
  Edit1->setToolTip("Number of current page (can be changed manually) ");
  l4->setBuddy(Edit1);
  rij->addWidget(Edit1);
  Label10 = new QLabel(paneel);
  Label10->setObjectName("Label10");
  Label10->setToolTip("Total number of pages");
  Label10->hide();
  rij->addWidget(Label10);
  CheckBox1 = new QCheckBox("Compact", paneel);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setToolTip("Four pages on one window");
  rij->addWidget(CheckBox1);
  Label5 = new QLabel(Printer.MeasureUnit() == TMeasureUnit::muMillimeters ? "mm" : "inch", paneel);
  Label5->setObjectName("Label5");
  Label5->setStyleSheet("color: red; font-weight: bold");
  rij->addWidget(Label5);
  rij->addStretch(1);
  const auto knop = [&](const char* naam, const char* tekst, const char* hint) {
    auto* k = new QPushButton(tekst, paneel);
    k->setObjectName(naam);
    k->setToolTip(hint);
    opdrachten->addWidget(k);
    return k;
  };
  SpeedButton1 = knop("SpeedButton1", "&Printing", "Printing of selection from document ['P' key]");
  SpeedButton2 = knop("SpeedButton2", "&Larger", "Larger zoom ['L' key]");
  SpeedButton3 = knop("SpeedButton3", "&Smaller", "Smaller zoom ['S' key]");
  SpeedButton3->setEnabled(false);
  // The stretch stands between the zoom buttons and Close, as knop adds each button at the moment
  // it is called.
  opdrachten->addStretch(1);
  BitBtn1 = knop("BitBtn1", "Close", "Closing this preview");
  auto* l8 = new QLabel("Zoom factor:", paneel);
  l8->setObjectName("Label8");
  zoom->addWidget(l8);
  Label7 = new QLabel(QString::asprintf("%5.3f", Zoomfactor), paneel);
  Label7->setObjectName("Label7");
  Label7->setToolTip("Actual size of the zoom (double click for a value of one)");
  zoom->addWidget(Label7);
  auto* l6 = new QLabel("Zoom step:", paneel);
  l6->setObjectName("Label6");
  zoom->addWidget(l6);
  MaskEdit1 = new QLineEdit(QString::asprintf("%5.3f", ZoomStep), paneel);
  MaskEdit1->setObjectName("MaskEdit1");
  MaskEdit1->setMaxLength(5);
  MaskEdit1->setMaximumWidth(60);
  MaskEdit1->setToolTip("Input step size zooming");
  l6->setBuddy(MaskEdit1);
  zoom->addWidget(MaskEdit1);
  zoom->addStretch(1);
  kolom->addWidget(paneel);

  connect(ArrowButton2, &QToolButton::clicked, this, [this] { Volgende(); });
  connect(ArrowButton1, &QToolButton::clicked, this, [this] { Vorige(); });
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { PaginaGetypt(); });
  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
  connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
  connect(MaskEdit1, &QLineEdit::textEdited, this, [this] { MaskEdit1Change(); });
  // Toggled, not clicked: a screen reader's toggle switches the view as a
  // click does.
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
  // The labels and the viewport have no signals for these events; eventFilter handles the right
  // click on the page, the double click on the zoom factor and the resizing of the page's box.
  Image1->installEventFilter(this);
  Label7->installEventFilter(this);
  ScrollBox1->viewport()->installEventFilter(this);
  const QSize maat =
      PreviewVensterMaat(SchermMaat(*this), Printer.PhysicalPageHeight() / Printer.PhysicalPageWidth(), 0.85, 310);
  // A narrow window leaves the zoom factor and step out; the zoom buttons
  // stay.
  const int client = maat.width() - 8;
  // The zoom fields show from a client width of 426: 426 * 0.02 rounds to 9, and 9 + 417 = 426.
  for (QWidget* w : std::initializer_list<QWidget*>{l8, Label7, l6, MaskEdit1})
    w->setVisible(client >= std::lround(client * 0.02) + 417);
  resize(maat);
  // Registers this window as the current preview, so that the next call of PrintRichEditPreview
  // can close it first.
  RichPreviewForm = this;
}

TRichPreviewForm::~TRichPreviewForm() { Sluiten(); }

QString TRichPreviewForm::PaginaBestand(int n) const {
  return PreviewDirectory() + QStringLiteral("PreviewMetafile") + QString::number(n);
}

// Saves one page under the next number. MetafileCount moves on only after the save succeeded, so a
// failed page leaves no gap in the numbering, on which both paging and the clean-up in Sluiten
// rely.
void TRichPreviewForm::FillImagelist(const QByteArray& Pagina) {
  const int n = MetafileCount + 1;
  const QString naam = PaginaBestand(n);
  if (!SchrijvenBestand(naam, Pagina)) {
    platform::Haak().TonenMelding("Can not save the page information (MetaFiles) to " + naam.toStdString(),
                                  platform::MeldingSoort::Fout, platform::Knop::OK);
    return;
  }
  if (CompressPreview) {
    Comprimeren(naam, naam + ".CPR");
    QFile::remove(naam);
  }
  MetafileCount = n;
  // While pages are being added the index follows the newest one; Activeren puts it back to the
  // first.
  ImageIndex = n;
}

// Renders page n, counted from zero, stretched to exactly Maat; the caller sees to the
// proportions. Drawing from the SVG each time keeps the page sharp at a larger zoom and at printer
// resolution. A page that cannot be read gives a null image, which callers test for.
QImage TRichPreviewForm::PaginaBeeld(int n, QSize Maat) const {
  const QString naam = PaginaBestand(n);
  QString bestand = naam;
  if (CompressPreview) {
    bestand = naam + ".uit";
    if (!Uitpakken(naam + ".CPR", bestand)) return {};
  }
  QSvgRenderer tekening(bestand);
  // The renderer has loaded the drawing in its constructor, so the unpacked copy can go before
  // anything is drawn.
  if (CompressPreview) QFile::remove(bestand);
  if (!tekening.isValid()) return {};
  QImage beeld(Maat, QImage::Format_RGB32);
  beeld.fill(Qt::white);
  QPainter p(&beeld);
  tekening.render(&p, QRectF(QPointF(0, 0), QSizeF(Maat)));
  return beeld;
}

// Switches from filling to viewing. It needs the finished page count and a window already shown,
// because the placing below uses the real frame size.
void TRichPreviewForm::Activeren() {
  setWindowTitle("Print Preview");
  ImageIndex = 0;
  Label10->setText("(" + QString::number(Aantal()) + ")");
  Label10->show();
  Edit1->setReadOnly(Aantal() <= 1);
  CheckBox1->setVisible(Aantal() > 1);
  Tonen();
  // More pages and room on the screen for two windows: the next pages
  // beside the preview.
  const QScreen* scherm = isWindow() ? screen() : nullptr;
  if (!scherm) return;
  const QRect vrij = scherm->availableGeometry();
  const int boven = vrij.top() + static_cast<int>(std::lround(scherm->geometry().height() * 0.005));
  int links = frameGeometry().left();
  if (Aantal() > 1 && !Preview2) {
    const auto plaats = PlaatsVoorTweeVensters(vrij.width(), frameGeometry().width());
    // Without room for both the preview stands alone, centred.
    links = vrij.left() + (plaats ? *plaats : std::max(0, (vrij.width() - frameGeometry().width()) / 2));
    move(links, boven);
    // Comes after the move, as the second window is placed against the frame of this one.
    if (plaats) MakenPreview2();
    return;
  }
  // With a single page, or with the second window already there, the window keeps its left edge
  // and only its top is set.
  move(links, boven);
}

void TRichPreviewForm::Knoppen() {
  ArrowButton2->setEnabled(ImageIndex + Groep() < Aantal());
  ArrowButton1->setEnabled(ImageIndex > 0);
  // Repeated steps such as 0.1 add up with rounding errors, so a factor within 1e-9 of one counts
  // as original size.
  SpeedButton3->setEnabled(std::abs(Zoomfactor - 1) > 1e-9);
  Label7->setText(QString::asprintf("%5.3f", Zoomfactor));
  Image1->setToolTip(Zoomfactor > 1.00001 ? "Click right mouse button for original size" : QString());
}

// Composes what one window shows: the page Eerste, or in the compact view up to four pages from
// Eerste on. A page that cannot be read leaves white paper.
QImage TRichPreviewForm::Pagina(int Eerste, QSize maat) const {
  QImage beeld(maat, QImage::Format_RGB32);
  beeld.fill(Qt::white);
  QPainter p(&beeld);
  if (Compact) {
    const int w = maat.width(), h = maat.height();
    // QRect includes both corner points, so neighbouring boxes share a line of pixels. At w = 600
    // the left boxes cover 0 to 300 and the right ones start at 300.
    const QRect vakken[4] = {QRect(QPoint(0, 0), QPoint(std::lround(w / 2.0), std::lround(h / 2.0))),
                             QRect(QPoint(std::lround(w / 2.0), 0), QPoint(w, std::lround(h / 2.0))),
                             QRect(QPoint(0, std::lround(h / 2.0)), QPoint(std::lround(w / 2.0), h)),
                             QRect(QPoint(std::lround(w / 2.0), std::lround(h / 2.0)), QPoint(w, h))};
    for (int c = 0; c < 4 && Eerste + c < Aantal(); ++c) {
      const QImage b = PaginaBeeld(Eerste + c, vakken[c].size());
      if (b.isNull()) break;
      p.drawImage(vakken[c].topLeft(), b);
      // drawRect with a thin pen draws one pixel beyond the given width and height; taking one off
      // keeps the border on the box.
      p.drawRect(vakken[c].adjusted(0, 0, -1, -1));
    }
  } else {
    const QImage b = PaginaBeeld(Eerste, maat);
    if (!b.isNull()) p.drawImage(0, 0, b);
  }
  return beeld;
}

// Redraws everything that depends on the page, zoom or view. The scale is the smaller of the two
// ratios: paper of 9900 by 14000 in a viewport of 550 by 700 gives min(0.0556, 0.05) = 0.05, so an
// image of 495 by 700 at zoom 1.
void TRichPreviewForm::Tonen() {
  const QSize vak = ScrollBox1->viewport()->size();
  // Remembered before drawing, so that eventFilter redraws only when the viewport differs from the
  // size used here.
  getoond_ = vak;
  // The page scaled into the window, keeping its proportions, then zoomed.
  const double schaal = std::min(vak.width() / static_cast<double>(PreviewPaper.width()),
                                 vak.height() / static_cast<double>(PreviewPaper.height()));
  // No floor on the scale but a pixel: paper counted at a printer's
  // resolution needs a scale of a few hundredths.
  const QSize maat = (QSizeF(PreviewPaper) * schaal * Zoomfactor).toSize().expandedTo(QSize(1, 1));
  Image1->setPixmap(QPixmap::fromImage(Pagina(ImageIndex, maat)));
  if (Preview2) {
    // The next page (or four) beside; cleared, without its numbers, when
    // there is none.
    const int per = Compact ? 4 : 1, eerste = ImageIndex + per;
    // Both ends are zero-based. In the compact view of ten pages with ImageIndex 4, eerste is 8
    // and laatste is min(10, 12) - 1 = 9, shown as "9-10". With one page per window the two are
    // equal and a single number is shown.
    const int laatste = std::min(Aantal(), eerste + per) - 1;
    const bool er = eerste < Aantal();
    Preview2->Image1->setPixmap(QPixmap::fromImage(er ? Pagina(eerste, maat) : QImage()));
    // This scroll area does not resize its label, unlike the one of the preview, so the label must
    // take the size of its new picture itself.
    Preview2->Image1->adjustSize();
    Preview2->Label1->setVisible(er);
    Preview2->Label2->setVisible(er);
    Preview2->Label2->setText(laatste > eerste ? QStringLiteral("%1-%2").arg(eerste + 1).arg(laatste + 1)
                                               : QString::asprintf("%4d", eerste + 1));
    Preview2->LiniaalBoven->Zetten(PaperWidthUnits, Inch, maat.width(), Preview2->ScrollBox1->frameWidth());
    Preview2->LiniaalLinks->Zetten(PaperHeightUnits, Inch, maat.height(), Preview2->ScrollBox1->frameWidth());
  }
  LiniaalBoven->Zetten(PaperWidthUnits, Inch, maat.width(), ScrollBox1->frameWidth());
  LiniaalLinks->Zetten(PaperHeightUnits, Inch, maat.height(), ScrollBox1->frameWidth());
  Edit1->setText(QString::asprintf("%4d", ImageIndex + 1));
  Knoppen();
}

// Gives the left edge at which two windows of this width stand centred side by side. A screen of
// 1920 with windows of 567 gives (1920 - 1134) / 2 = 393; windows of 1000 need 2000, so there is
// no place and the result is empty.
std::optional<int> PlaatsVoorTweeVensters(int SchermBreedte, int Breedte) {
  const int links = std::max(0, static_cast<int>(std::lround((SchermBreedte - 2.0 * Breedte) * 0.5)));
  if (links + 2 * Breedte > SchermBreedte) return std::nullopt;
  return links;
}

// A window of its own, but owned by the preview, which fills its page, numbers and rulers from
// Tonen.
TPreview2::TPreview2(QWidget* Preview, double Aspect) : QWidget(Preview, Qt::Window | Qt::WindowTitleHint) {
  setObjectName("Preview2");
  setWindowTitle("next page(s)");
  setAccessibleName(windowTitle());
  auto* kolom = new QVBoxLayout(this);
  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->setAccessibleName("Next page");
  Image1 = new QLabel(ScrollBox1);
  Image1->setObjectName("Image1");
  Image1->setAccessibleName("Next page");
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ScrollBox1->setWidget(Image1);
  ScrollBox1->setWidgetResizable(false);
  // The rulers as beside the preview's page.
  kolom->addLayout(MetLinialen(this, ScrollBox1, LiniaalBoven, LiniaalLinks), 1);
  auto* rij = new QHBoxLayout;
  Label1 = new QLabel("Page number:", this);
  Label1->setObjectName("Label1");
  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");
  Label2->setToolTip("Actual page number (second window)");
  Label2->setStyleSheet(QStringLiteral("font-weight: bold; color: white; background: teal;"));
  Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label5 = new QLabel(this);
  Label5->setObjectName("Label5");
  Label5->setStyleSheet("color: red; font-weight: bold");
  rij->addWidget(Label1);
  rij->addWidget(Label2);
  rij->addStretch();
  rij->addWidget(Label5);
  kolom->addLayout(rij);
  // A first size only; MakenPreview2 makes it equal to the preview's before showing it.
  resize(PreviewVensterMaat(SchermMaat(*this), Aspect, 0.95, 417));
}

// Hands keys to the preview, so paging, zooming and closing work the same whichever of the two
// windows has the focus.
void TPreview2::keyPressEvent(QKeyEvent* e) {
  if (QWidget* p = parentWidget()) {
    p->activateWindow();
    p->setFocus();
    QCoreApplication::sendEvent(p, e);
  }
}

void TRichPreviewForm::MakenPreview2() {
  if (Preview2) return;
  // A paper size of zero is passed as aspect 0, which avoids the division and makes
  // PreviewVensterMaat use its default proportion.
  Preview2 = new TPreview2(this, PaperHeightUnits > 0 && PaperWidthUnits > 0 ? PaperHeightUnits / PaperWidthUnits : 0);
  Preview2->Label5->setText(Label5->text());
  // Beside the preview, as large as it; the preview keeps the focus.
  const QRect g = window()->frameGeometry();
  Preview2->resize(window()->size());
  Preview2->move(g.right() + 1, g.top());
  Preview2->show();
  activateWindow();
  // Rounds down to the start of a group, so that both windows show whole groups: in groups of
  // four, index 6 becomes 4.
  ImageIndex = ImageIndex / Groep() * Groep();
  Tonen();
}

void TRichPreviewForm::Volgende() {
  // Stops at the last group, even when it is not full: with ten pages in groups of four, index 8
  // stays, as 8 + 4 is past the end.
  if (ImageIndex + Groep() >= Aantal()) return;
  ImageIndex += Groep();
  Tonen();
}
void TRichPreviewForm::Vorige() {
  ImageIndex = std::max(0, ImageIndex - Groep());
  Tonen();
}
void TRichPreviewForm::Begin() {
  ImageIndex = 0;
  Tonen();
}
void TRichPreviewForm::Einde() {
  // The start of the last group: ten pages in groups of four give 9 / 4 * 4 = 8. Without pages the
  // result is held at 0.
  ImageIndex = std::max(0, (Aantal() - 1) / Groep() * Groep());
  Tonen();
}

// Accepts a page number counted from one. The compact view does not follow a typed number, and
// resets the field instead.
void TRichPreviewForm::PaginaGetypt() {
  if (Compact) {
    Edit1->setText("1");
    return;
  }
  bool ok = false;
  const int n = Edit1->text().trimmed().toInt(&ok);
  if (!ok || n < 1 || n > Aantal()) {
    // Outside the document: ignored, the page shown stays in the field.
    Edit1->setText(QString::asprintf("%4d", ImageIndex + 1));
    return;
  }
  ImageIndex = n - 1;
  Tonen();
}

void TRichPreviewForm::SpeedButton2Click() {
  Zoomfactor += ZoomStep;
  Tonen();
}
void TRichPreviewForm::SpeedButton3Click() {
  // The zoom never goes below the size that fits the window, also when the step is larger than
  // what is left above one.
  Zoomfactor = std::max(1.0, Zoomfactor - ZoomStep);
  Tonen();
}
void TRichPreviewForm::MaskEdit1Change() {
  bool ok = false;
  const double w = MaskEdit1->text().trimmed().toDouble(&ok);
  // Read at each edit, so a field that is empty or half typed gives a step of 0.1 until it holds a
  // number again.
  ZoomStep = ok ? w : 0.1;
}
void TRichPreviewForm::CheckBox1Click() {
  Compact = CheckBox1->isChecked();
  // Going back to the first page keeps the index on the start of a group when the group size
  // changes.
  ImageIndex = 0;
  Tonen();
}

// Prints a range of sheets chosen through PrintDialoogHaak, which also supplies the device.
// Without a hook, a choice or a device nothing is printed.
void TRichPreviewForm::SpeedButton1Click() {
  if (!PrintDialoogHaak) return;
  // Counted in sheets, not pages. MetafileCount is the zero-based number of the last page, so ten
  // pages give 9 / 4 + 1 = 3 sheets in the compact view.
  const int maximum = Compact ? MetafileCount / 4 + 1 : Aantal();
  const std::optional<TAfdrukKeuze> keuze = PrintDialoogHaak(maximum);
  if (!keuze || !keuze->Apparaat) return;
  try {
    QPagedPaintDevice& dev = *keuze->Apparaat;
    // Set before painting begins, so that the first sheet already has the orientation of the
    // previewed paper.
    dev.setPageOrientation(PreviewPaper.width() > PreviewPaper.height() ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
    QPainter p;
    bool eerste = true;
    // Van and Tot count from one and include both ends: 2 to 3 runs i over 1 and 2. Values outside
    // the document are cut to it.
    for (int i = std::max(1, keuze->Van) - 1; i < std::min(maximum, keuze->Tot); ++i) {
      // Beginning the painter opens the first sheet; each later sheet needs newPage. Either one
      // failing ends the printing with the message below.
      if (eerste ? !p.begin(&dev) : !dev.newPage()) throw ELinePrinter("Not be able to print a new page.");
      eerste = false;
      const QRect vol = p.viewport();
      if (!Compact) {
        const QImage b = PaginaBeeld(i, vol.size());
        if (!b.isNull()) p.drawImage(vol.topLeft(), b);
        continue;
      }
      // Sheet i takes pages 4 * i to 4 * i + 3, so sheet 2 starts at page index 8. The boxes use
      // the upper 95 percent of the height, and places past the last page stay empty.
      const int w = vol.width(), h = static_cast<int>(std::lround(vol.height() * 0.95));
      for (int c = 0; c < 4; ++c) {
        const QRect vak(QPoint(c % 2 ? w / 2 : 0, c / 2 ? h / 2 : 0), QSize(w / 2, h / 2));
        const QImage b = 4 * i + c < Aantal() ? PaginaBeeld(4 * i + c, vak.size()) : QImage();
        if (!b.isNull()) p.drawImage(vak.topLeft(), b);
      }
    }
    // An empty range never began the painter, so there is nothing to end.
    if (!eerste) p.end();
  } catch (const std::exception& e) {
    platform::Haak().TonenMelding(std::string("ELinePrinter error raised, with message:") + e.what() +
                                      "( Printer Error at PrintPreview; do use the print button in the text "
                                      "editor instead)",
                                  platform::MeldingSoort::Fout, platform::Knop::OK);
  }
}

void TRichPreviewForm::Sluiten() {
  // Runs once per window. A closed window is freed later, when a new preview may already have
  // saved pages under the same names; without this check the old window's destructor would delete
  // those.
  if (gesloten_) return;
  gesloten_ = true;
  delete Preview2.data();
  // Pages are numbered from 0 without gaps, so the first number with neither a plain nor a
  // compressed file ends the search.
  for (int n = 0; n <= 10000; ++n) {
    const QString naam = PaginaBestand(n);
    const bool er = QFile::exists(naam) || QFile::exists(naam + ".CPR");
    if (!er) break;
    QFile::remove(naam);
    QFile::remove(naam + ".CPR");
  }
}

void TRichPreviewForm::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_PageUp: Volgende(); return;
    case Qt::Key_PageDown: Vorige(); return;
    case Qt::Key_Home: Begin(); return;
    case Qt::Key_End: Einde(); return;
    case Qt::Key_P: SpeedButton1Click(); return;
    case Qt::Key_L: SpeedButton2Click(); return;
    case Qt::Key_S:
      // A key does not pass through the button, so its enabled state is checked here.
      if (SpeedButton3->isEnabled()) SpeedButton3Click();
      return;
    case Qt::Key_Escape:
      // As its Close button: the preview only shows, there is nothing to
      // keep or put back. A key pressed in the second window arrives here too.
      if (e->modifiers() == Qt::NoModifier) {
        close();
        return;
      }
      QWidget::keyPressEvent(e);
      return;
    default: QWidget::keyPressEvent(e);
  }
}

void TRichPreviewForm::OorspronkelijkeGrootte() {
  Zoomfactor = 1;
  Tonen();
}

bool TRichPreviewForm::eventFilter(QObject* o, QEvent* e) {
  // The pages are drawn to fit their box: once shown, a box of another size
  // (the window laid out after the pages were first drawn, or resized)
  // draws them again.
  if (o == ScrollBox1->viewport() && e->type() == QEvent::Resize && getoond_.isValid() &&
      ScrollBox1->viewport()->size() != getoond_)
    Tonen();
  if (o == Image1 && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    OorspronkelijkeGrootte();
    // Returning true keeps the click from the label. The resize above is let through, as the
    // viewport still has to handle it itself.
    return true;
  }
  if (o == Label7 && e->type() == QEvent::MouseButtonDblClick) {
    OorspronkelijkeGrootte();
    return true;
  }
  return QWidget::eventFilter(o, e);
}

void TRichPreviewForm::closeEvent(QCloseEvent* e) {
  // The saved pages go at once, not only when the window is freed, so their names are free for a
  // next preview.
  Sluiten();
  QWidget::closeEvent(e);
}

// Makes the pages, then shows the window and returns it. The window frees itself when closed, so
// the caller must not delete it or use the pointer after that.
TRichPreviewForm* PrintRichEditPreview(TRichPrinter& Printer, const QTextDocument& Doc, QWidget* Ouder) {
  Printer.WriteCompressSetting();
  // Must come before the first page is made: both windows use the same file names, and closing the
  // old one deletes its files.
  if (RichPreviewForm) RichPreviewForm->close();
  auto* venster = new TRichPreviewForm(Ouder, Printer);
  try {
    Printer.PrintRichEditPreview(Doc, PreviewDpi, [&](int, const std::function<void(QPainter&)>& tekenen) {
      QBuffer buffer;
      buffer.open(QIODevice::WriteOnly);
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setResolution(PreviewDpi);
      svg.setSize(Printer.PapierPixels(PreviewDpi));
      // The view box equals the size in pixels, so one drawing unit is one pixel at PreviewDpi.
      // The paper is asked for again at each page, because it can be turned while the pages are
      // made.
      svg.setViewBox(QRect(QPoint(0, 0), Printer.PapierPixels(PreviewDpi)));
      QPainter p(&svg);
      p.fillRect(QRect(QPoint(0, 0), Printer.PapierPixels(PreviewDpi)), Qt::white);
      tekenen(p);
      // The SVG generator writes its document to the buffer when painting ends, so this must
      // precede reading the buffer.
      p.end();
      venster->FillImagelist(buffer.data());
    });
  } catch (...) {
    // The window was not shown yet, so no close will free it. Pages already saved are removed
    // before the error goes on to the caller.
    venster->Sluiten();
    delete venster;
    throw;
  }
  // The paper as the text finally lies on it: a document too wide for
  // upright paper was turned while its pages were made, and the rulers
  // measure the turned sheet, not the one the window was opened with.
  venster->PreviewPaper = Printer.PapierPixels(PreviewDpi);
  venster->PaperWidthUnits = Printer.PhysicalPageWidth();
  venster->PaperHeightUnits = Printer.PhysicalPageHeight();
  // Shown before Activeren, which measures the frame and draws the page to fit the viewport.
  venster->show();
  venster->Activeren();
  return venster;
}

}  // namespace common
