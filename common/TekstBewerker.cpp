#include "common/TekstBewerker.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include "platform/qt/Iconen.h"

namespace common {

TTekstBewerker::TTekstBewerker(QWidget* Venster) : venster_(Venster) {}

TTekstBewerker::~TTekstBewerker() = default;

void TTekstBewerker::MakenOpmaakKnoppen(QWidget* Ouder, const std::function<void(QWidget*)>& Plaatsen) {
  FontName = new QComboBox(Ouder);
  FontName->setObjectName(QStringLiteral("FontName"));
  FontName->setMinimumWidth(160);
  FontName->addItem(QStringLiteral("Courier New"));
  Plaatsen(FontName);
  FontSize = new QLineEdit(QStringLiteral("10"), Ouder);
  FontSize->setObjectName(QStringLiteral("FontSize"));
  FontSize->setMaximumWidth(40);
  Plaatsen(FontSize);
  UpDown1 = new QSpinBox(Ouder);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setRange(1, 1638);
  UpDown1->setValue(10);
  UpDown1->setMaximumWidth(18);
  Plaatsen(UpDown1);
  QObject::connect(UpDown1, &QSpinBox::valueChanged, venster_,
                   [this](int v) { FontSize->setText(QString::number(v)); });
  QObject::connect(FontSize, &QLineEdit::textChanged, venster_, [this] { FontSizeChange(); });
  QObject::connect(FontName, &QComboBox::activated, venster_, [this] { FontNameChange(); });
  // Each button's icon by the freedesktop name of what it does.
  const auto knop = [&](const char* naam, const char* icoon, std::function<void()> doen) {
    auto* k = new QToolButton(Ouder);
    k->setObjectName(QString::fromLatin1(naam));
    k->setCheckable(true);
    k->setIcon(platform::qt::ThemaIcoon(QString::fromLatin1(icoon)));
    QObject::connect(k, &QToolButton::clicked, venster_, [doen = std::move(doen)] { doen(); });
    Plaatsen(k);
    return k;
  };
  BoldButton = knop("BoldButton", "format-text-bold", [this] { BoldButtonClick(); });
  ItalicButton = knop("ItalicButton", "format-text-italic", [this] { ItalicButtonClick(); });
  UnderlineButton = knop("UnderlineButton", "format-text-underline", [this] { UnderlineButtonClick(); });
  LeftAlign = knop("LeftAlign", "format-justify-left", [this] { AlignClick(Qt::AlignLeft); });
  CenterAlign = knop("CenterAlign", "format-justify-center", [this] { AlignClick(Qt::AlignHCenter); });
  RightAlign = knop("RightAlign", "format-justify-right", [this] { AlignClick(Qt::AlignRight); });
  for (QToolButton* k : {LeftAlign, CenterAlign, RightAlign}) k->setAutoExclusive(true);
}

void TTekstBewerker::MakenLiniaal() {
  Ruler = new TTekstLiniaal(venster_, RichEdit1);
  Ruler->Gewijzigd = [this] { SelectionChange(); };
  RulerLine = Ruler->RulerLine;
  FirstInd = Ruler->FirstInd;
  LeftInd = Ruler->LeftInd;
  RightInd = Ruler->RightInd;
}

void TTekstBewerker::Opmaken(const std::function<void(QTextCharFormat&)>& Wijziging) {
  QTextCharFormat f;
  Wijziging(f);
  if (BewerkingGeheleTekst) {
    QTextCursor c(RichEdit1->document());
    c.select(QTextCursor::Document);
    c.mergeCharFormat(f);
    RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
  } else {
    RichEdit1->mergeCurrentCharFormat(f);
  }
}

void TTekstBewerker::BoldButtonClick() {
  if (FUpdating) return;
  const bool aan = BoldButton->isChecked();
  Opmaken([aan](QTextCharFormat& f) { f.setFontWeight(aan ? QFont::Bold : QFont::Normal); });
}

void TTekstBewerker::ItalicButtonClick() {
  if (FUpdating) return;
  const bool aan = ItalicButton->isChecked();
  Opmaken([aan](QTextCharFormat& f) { f.setFontItalic(aan); });
}

void TTekstBewerker::UnderlineButtonClick() {
  if (FUpdating) return;
  const bool aan = UnderlineButton->isChecked();
  Opmaken([aan](QTextCharFormat& f) { f.setFontUnderline(aan); });
}

void TTekstBewerker::AlignClick(Qt::Alignment Uitlijning) {
  if (FUpdating) return;
  QTextCursor c = RichEdit1->textCursor();
  if (BewerkingGeheleTekst) c.select(QTextCursor::Document);
  Uitlijnen(c, Uitlijning, LeftAlign, CenterAlign, RightAlign);
  if (BewerkingGeheleTekst) RichEdit1->setTextCursor(QTextCursor(RichEdit1->document()));
}

void TTekstBewerker::FontNameChange() {
  if (FUpdating) return;
  const QString naam = FontName->currentText();
  Opmaken([&naam](QTextCharFormat& f) { f.setFontFamilies({naam}); });
}

void TTekstBewerker::FontSizeChange() {
  // Runs also while the tool bar is refreshed: the size shown is applied.
  if (const auto grootte = GrootteVan(FontSize->text()))
    Opmaken([g = *grootte](QTextCharFormat& f) { f.setFontPointSize(g); });
}

void TTekstBewerker::Fonts1Click() {
  const QColor kleur = RichEdit1->textColor();
  const auto keuze = KiezenLettertype(venster_, RichEdit1->currentFont(), FontDialoogHaak);
  if (!keuze) return;
  QTextCharFormat opmaak = OpmaakVan(*keuze);
  if (LettertypeHoudtKleur) opmaak.setForeground(kleur);
  RichEdit1->mergeCurrentCharFormat(opmaak);
}

void TTekstBewerker::Wordwrap1Click() {
  const bool terugloop = RichEdit1->lineWrapMode() == QTextEdit::NoWrap;
  RichEdit1->setLineWrapMode(terugloop ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
  RichEdit1->setHorizontalScrollBarPolicy(terugloop ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  if (auto* a = venster_->findChild<QAction*>(QStringLiteral("Wordwrap1"))) a->setChecked(terugloop);
}

void TTekstBewerker::SelectionChange() {
  FUpdating = true;
  struct Terugzetten {
    bool& v;
    ~Terugzetten() { v = false; }
  } terug{FUpdating};
  TonenOpmaak({FontName, FontSize, BoldButton, ItalicButton, UnderlineButton, LeftAlign, CenterAlign, RightAlign, Ruler},
              *RichEdit1);
}

void TTekstBewerker::GetFontNames() { VullenLettertypen(*FontName, Rapportletters); }

void TTekstBewerker::StijlOmschakelen(QToolButton* Knop) {
  Knop->toggle();
  if (Knop == BoldButton) BoldButtonClick();
  if (Knop == ItalicButton) ItalicButtonClick();
  if (Knop == UnderlineButton) UnderlineButtonClick();
}

TRichPrinter& TTekstBewerker::Printer() {
  if (!printer_) printer_ = std::make_unique<TRichPrinter>();
  return *printer_;
}

void TTekstBewerker::Instellenprinter1Click() { MargesKiezen(Printer(), PaginaInstellingHaak, venster_); }

void TTekstBewerker::SchrijvenPdf(const QString& Pdf, const QString& Paginawoord) {
  TRichPrinter& p = Printer();
  struct Terugzetten {
    TRichPrinter& p;
    QString voettekst;
    ~Terugzetten() { p.Footer = voettekst; }
  } terug{p, p.Footer};
  QPdfWriter schrijver(Pdf);
  schrijver.setPageSize(QPageSize(QPageSize::A4));
  schrijver.setTitle(p.Title);
  p.Footer = Paginawoord + QStringLiteral("{$PAGE}/{$PAGES}");
  p.PrintRichEdit(*RichEdit1->document(), 1, schrijver);
}

std::optional<TAfdrukKeuze> TTekstBewerker::KiezenAfdruk(int Maximum) {
  if (PrintDialoogHaak) return PrintDialoogHaak(Maximum);
  if (!apparaat_) apparaat_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog d(apparaat_.get(), venster_);
  d.setOption(QAbstractPrintDialog::PrintPageRange, true);
  if (Maximum > 0) d.setMinMax(1, Maximum);
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  TAfdrukKeuze k;
  k.Apparaat = apparaat_.get();
  const bool reeks = d.printRange() == QAbstractPrintDialog::PageRange;
  k.Van = reeks ? apparaat_->fromPage() : 0;
  k.Tot = reeks ? apparaat_->toPage() : 0;
  return k;
}

}  // namespace common
