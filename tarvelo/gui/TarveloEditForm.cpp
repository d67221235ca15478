/*
 * Drives the report editor: it loads plain text or RTF, lets the user edit and search it, saves it
 * as RTF and sends it to a printer, a preview or a PDF. Menu and toolbar commands go through Actie
 * and knop, which turn an exception into a message box. Laden builds a separate document, on a
 * worker thread when the file is large, and Installeren puts it on view. Output starts with
 * InstellenPrinter, which copies stored settings to Printer(), followed by LogoOpPrinter.
 * FormActivate renews settings and captions whenever the window becomes active.
 */
#include "tarvelo/gui/TarveloEditForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QPointer>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextDocument>
#include <QThread>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <fstream>
#include <sstream>

#include "common/Programmas.h"
#include "common/TekstOpmaak.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/qt/Rtf.h"
#include "tarvelo/core/QarnDecla.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/Instellingslezer.h"
#include "tarvelo/gui/TarveloAfdrukken.h"
#include "tarvelo/gui/VensterPlaats.h"
#include "platform/Bestand.h"

namespace tarvelo {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

const std::string Instel = "Tarvelo.Instel";

// The style hint makes Qt look for another fixed-width font where Courier New is absent; columns
// lined up with spaces would shift in a proportional one.
QFont Rapportletter() {
  QFont f(QStringLiteral("Courier New"), 10);
  f.setStyleHint(QFont::Monospace);
  return f;
}

}  // namespace

// Besides its result this sets the shared PrintTitel, so a caller should use that only afterwards.
// When the key does not exist, the defaults of KopInstellingen come back and PrintTitel stays as
// it was.
KopInstellingen LezenKopTekstInstellingen() {
  KopInstellingen k;
  auto& reg = platform::Instellingen();
  const std::string sleutel = Instel + "/PrinterKopTekst";
  try {
    if (!reg.SleutelBestaat(sleutel)) return k;
    PrintTitel = reg.LezenTekst(sleutel, "KopUitvoer", PrintTitel);
    const std::string naam = reg.LezenTekst(sleutel, "NameFont", "");
    k.Naam = naam.empty() ? QStringLiteral("Courier New") : Q(naam);
    const long long stijl = LezenGeheelInstelling(sleutel, "Style", 0);
    // The styles run from 0 to 5 and InstellenPrinter translates them; any other number leaves the
    // default in k.
    if (stijl >= 0 && stijl <= 5) k.Stijl = static_cast<int>(stijl);
    const long long grootte = LezenGeheelInstelling(sleutel, "SizeFont", 8);
    // Too small is raised to the limit, too large falls back to an ordinary size: 4 gives 6, 72
    // stays 72 and 250 gives 10.
    k.Grootte = grootte < 6 ? 6 : grootte > 100 ? 10
                                                : static_cast<int>(grootte);
    // Only 0 to 255 is accepted; 256 and -1 both become 0.
    const long long kleur = LezenGeheelInstelling(sleutel, "NColor", 0);
    k.Kleur = kleur > 255 || kleur < 0 ? 0u : static_cast<unsigned>(kleur);
  } catch (const std::exception&) {
    // Broken header settings print with what was read so far.
  }
  return k;
}

TEditForm::TEditForm(QWidget* ouder) : QMainWindow(ouder), common::TTekstBewerker(this) {
  setObjectName(QStringLiteral("EditForm"));
  setWindowFlag(Qt::Window);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  resize(936, 642);
  RichEdit1 = new QTextEdit(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setAccessibleName(QStringLiteral("Report text"));
  RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
  RichEdit1->setFont(Rapportletter());
  auto* midden = new QWidget(this);
  auto* kolom = new QVBoxLayout(midden);
  kolom->setContentsMargins(0, 0, 0, 0);
  kolom->setSpacing(0);
  MakenLiniaal();
  kolom->addWidget(Ruler);
  kolom->addWidget(RichEdit1);
  setCentralWidget(midden);
  Printer().Footer = Q(Tekst(6350)) + QStringLiteral("{$PAGE}/{$PAGES}");

  // The menus are made without captions. Their text numbers go into teksten_, and FormActivate
  // fills in the words at the end of this constructor.
  QMenu* bestanden = menuBar()->addMenu(QString());
  acties_.Zetten(TEditorOpdracht::Bestanden1, bestanden->menuAction());
  teksten_[static_cast<std::size_t>(TEditorOpdracht::Bestanden1)] = 270;
  // A new text file is no command of this editor: the item does nothing.
  Actie(bestanden, TEditorOpdracht::Nieuwtekstbestand1, 271, [] {});
  Actie(bestanden, TEditorOpdracht::Inlezentekstbestand1, 272, [this] { Inlezentekstbestand1Click(); });
  Actie(bestanden, TEditorOpdracht::Schrijventekstbestand1, 273, [this] { Schrijventekstbestand1Click(); })
      ->setShortcut(QKeySequence::Save);
  Actie(bestanden, TEditorOpdracht::SchrijventekstbestandAls1, 274, [this] { SchrijventekstbestandAls1Click(); });
  Actie(bestanden, TEditorOpdracht::Eindeteksteditor1, 275, [this] { close(); });
  QMenu* printer = menuBar()->addMenu(QString());
  acties_.Zetten(TEditorOpdracht::Printer1, printer->menuAction());
  teksten_[static_cast<std::size_t>(TEditorOpdracht::Printer1)] = 276;
  Actie(printer, TEditorOpdracht::Afdrukkentekstfile1, 277, [this] { Afdrukkentekstfile1Click(); });
  Actie(printer, TEditorOpdracht::Instellenprinter1, 278, [this] { Instellenprinter1Click(); });
  // The header and the logo are set in their own dialogs (the page settings
  // and the main window): these two items do nothing.
  Actie(printer, TEditorOpdracht::Kopbovenuitvoeroppapier1, 279, [] {});
  Actie(printer, TEditorOpdracht::BitmapLogobovenelkepagina1, 280, [] {});
  Actie(printer, TEditorOpdracht::Kaderlijnenrondom1, 281, [this] { Kaderlijnenrondom1Click(); })->setCheckable(true);
  Actie(printer, TEditorOpdracht::Printpreview1, 282, [this] { Printpreview1Click(); });
  Actie(printer, TEditorOpdracht::Paginasnummeren1, 646, [this] { Paginasnummeren1Click(); })->setCheckable(true);
  QMenu* bewerken = menuBar()->addMenu(QStringLiteral("&Edit"));
  acties_.Zetten(TEditorOpdracht::Edit1, bewerken->menuAction());
  Actie(bewerken, TEditorOpdracht::Herstel1, 283, [this] { RichEdit1->undo(); });
  Actie(bewerken, TEditorOpdracht::Zoeken1, 284, [this] { Zoeken1Click(); });
  Actie(bewerken, TEditorOpdracht::ZoekVolgende1, 285, [this] { FindDialog1Find(); })->setShortcut(Qt::Key_F3);
  Actie(bewerken, TEditorOpdracht::Vervangen1, 286, [this] { Vervangen1Click(); })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  Actie(bewerken, TEditorOpdracht::Cut1, 287, [this] { RichEdit1->cut(); });
  Actie(bewerken, TEditorOpdracht::Copy1, 288, [this] { RichEdit1->copy(); });
  Actie(bewerken, TEditorOpdracht::Paste1, 289, [this] { RichEdit1->paste(); });
  // textCursor returns a copy, but the copy edits the same document, so the deletion is visible.
  // Without a selection nothing happens.
  Actie(bewerken, TEditorOpdracht::Delete1, 290, [this] { RichEdit1->textCursor().removeSelectedText(); });
  Actie(bewerken, TEditorOpdracht::Tekstschermschoon1, 291, [this] {
    RichEdit1->clear();
    // An emptied editor counts as unchanged. Undo does not bring the text back, for clear drops
    // the undo history too.
    RichEdit1->document()->setModified(false);
  });
  Actie(bewerken, TEditorOpdracht::SelectAll1, 292, [this] { RichEdit1->selectAll(); });
  QMenu* karakters = bewerken->addMenu(QString());
  acties_.Zetten(TEditorOpdracht::Karakters1, karakters->menuAction());
  teksten_[static_cast<std::size_t>(TEditorOpdracht::Karakters1)] = 293;
  Actie(karakters, TEditorOpdracht::Left1, 294, [this] { AlignClick(Qt::AlignLeft); });
  Actie(karakters, TEditorOpdracht::Right1, 295, [this] { AlignClick(Qt::AlignRight); });
  Actie(karakters, TEditorOpdracht::Center1, 296, [this] { AlignClick(Qt::AlignHCenter); });
  Actie(karakters, TEditorOpdracht::Wordwrap1, 297, [this] { Wordwrap1Click(); })->setCheckable(true);
  Actie(karakters, TEditorOpdracht::Fonts1, 298, [this] { Fonts1Click(); });
  Actie(karakters, TEditorOpdracht::Vet1, 299, [this] { StijlOmschakelen(BoldButton); })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  Actie(karakters, TEditorOpdracht::Schuin1, 300, [this] { StijlOmschakelen(ItalicButton); })
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  Actie(karakters, TEditorOpdracht::Onderstreept1, 301, [this] { StijlOmschakelen(UnderlineButton); })
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
  // Worked out when the menu is about to open, since selection and clipboard can change at any
  // moment. Cut, copy and paste on the toolbar are actions of their own and are not touched here.
  connect(bewerken, &QMenu::aboutToShow, this, [this] {
    const bool selectie = RichEdit1->textCursor().hasSelection();
    for (TEditorOpdracht o : {TEditorOpdracht::Cut1, TEditorOpdracht::Copy1, TEditorOpdracht::Delete1})
      Opdracht(o).setEnabled(selectie);
    Opdracht(TEditorOpdracht::Paste1).setEnabled(RichEdit1->canPaste());
  });

  auto* balk = addToolBar(QString());
  balk->setObjectName(QStringLiteral("SpeedBar"));
  // The toolbar's counterpart of Actie, with the same catch. It files no text number, so
  // FormActivate passes these actions over; TekstenZetten names them from its own table, except
  // PDFKnop, which keeps its caption and gets a translated tooltip.
  auto knop = [&](TEditorOpdracht o, const QString& tekst, std::function<void()> doen) {
    auto* a = acties_.Zetten(o, balk->addAction(tekst));
    connect(a, &QAction::triggered, this, [this, doen = std::move(doen)] {
      try {
        doen();
      } catch (const std::exception& fout) {
        platform::Haak().Piepen(platform::PiepSoort::Fout);
        platform::Haak().TonenMelding(fout.what(), platform::MeldingSoort::Fout, platform::Knop::OK);
      }
    });
    return a;
  };
  knop(TEditorOpdracht::OpenButton, QStringLiteral("Open"), [this] { Inlezentekstbestand1Click(); });
  // Saving from the toolbar asks for a name each time; the menu item Schrijventekstbestand1 writes
  // straight to Filename when there is one.
  knop(TEditorOpdracht::SaveButton, QStringLiteral("Save"), [this] { SchrijventekstbestandAls1Click(); });
  knop(TEditorOpdracht::UndoButton, QStringLiteral("Undo"), [this] { RichEdit1->undo(); });
  knop(TEditorOpdracht::PrintButton, QStringLiteral("Print"), [this] { Afdrukkentekstfile1Click(); });
  knop(TEditorOpdracht::CutButton, QStringLiteral("Cut"), [this] { RichEdit1->cut(); });
  knop(TEditorOpdracht::CopyButton, QStringLiteral("Copy"), [this] { RichEdit1->copy(); });
  knop(TEditorOpdracht::PasteButton, QStringLiteral("Paste"), [this] { RichEdit1->paste(); });
  knop(TEditorOpdracht::SpeedButton1, QStringLiteral("Page settings"), [this] { SpeedButton1Click(); });
  knop(TEditorOpdracht::SpeedButton2, QStringLiteral("Preview"), [this] { Printpreview1Click(); });
  knop(TEditorOpdracht::PDFKnop, QStringLiteral("PDF"), [this] { PDFKnopClick(); });
  // No help pages exist yet.
  knop(TEditorOpdracht::BitBtn3, QStringLiteral("Help"), [] {})->setEnabled(false);
  knop(TEditorOpdracht::BitBtn1, QStringLiteral("Close"), [this] { close(); });
  MakenOpmaak();

  FindDialog1 = new QDialog(this);
  FindDialog1->setObjectName(QStringLiteral("FindDialog1"));
  FindDialog1->setWindowTitle(QStringLiteral("Find"));
  auto* vak = new QVBoxLayout(FindDialog1);
  ZoekTekst = new QLineEdit(FindDialog1);
  ZoekTekst->setObjectName(QStringLiteral("FindText"));
  ZoekTekst->setAccessibleName(QStringLiteral("Find what"));
  ZoekOmlaag = new QCheckBox(QStringLiteral("Down"), FindDialog1);
  // TekstenZetten looks up the three check boxes and the FindNext button by object name. A name
  // changed here but not in its table leaves that caption in English, without any error.
  ZoekOmlaag->setObjectName(QStringLiteral("ZoekOmlaag"));
  ZoekOmlaag->setChecked(true);
  ZoekHoofdletters = new QCheckBox(QStringLiteral("Match case"), FindDialog1);
  ZoekHoofdletters->setObjectName(QStringLiteral("ZoekHoofdletters"));
  ZoekHeelWoord = new QCheckBox(QStringLiteral("Whole word"), FindDialog1);
  ZoekHeelWoord->setObjectName(QStringLiteral("ZoekHeelWoord"));
  for (QCheckBox* c : {ZoekOmlaag, ZoekHoofdletters, ZoekHeelWoord}) c->setAccessibleName(c->text());
  auto* zoek = new QPushButton(QStringLiteral("Find next"), FindDialog1);
  zoek->setObjectName(QStringLiteral("FindNext"));
  for (QWidget* w : std::initializer_list<QWidget*>{ZoekTekst, ZoekOmlaag, ZoekHoofdletters, ZoekHeelWoord, zoek})
    vak->addWidget(w);
  connect(zoek, &QPushButton::clicked, this, [this] { FindDialog1Find(); });
  MakenVervangen();
  GetFontNames();
  SelectionChange();
  // FormActivate writes to the actions, the ruler, the font boxes and the find and replace
  // dialogs, so it can run only when all of these have been made.
  FormActivate();
  BewarenPlaats(this, "EditForm");
}

TEditForm::~TEditForm() {
  // A file still being read is finished first: its thread must not outlive
  // the program.
  if (draad_) draad_->wait();
}

// Files the action under o in acties_ and its text number in teksten_, from which FormActivate
// takes the caption. Exceptions end here in a beep and a message, because Qt does not support
// exceptions that leave a slot.
QAction* TEditForm::Actie(QMenu* menu, TEditorOpdracht o, int tekst, std::function<void()> doen) {
  QAction* a = acties_.Zetten(o, menu->addAction(QString()));
  connect(a, &QAction::triggered, this, [doen = std::move(doen)] {
    try {
      doen();
    } catch (const std::exception& fout) {
      platform::Haak().Piepen(platform::PiepSoort::Fout);
      platform::Haak().TonenMelding(fout.what(), platform::MeldingSoort::Fout, platform::Knop::OK);
    }
  });
  teksten_[static_cast<std::size_t>(o)] = tekst;
  return a;
}

// ActivationChange comes on gaining and on losing activation; only the gain renews settings and
// captions. This is how a setting or language changed in another window reaches the editor.
void TEditForm::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
  QMainWindow::changeEvent(e);
}

// Ctrl must still be held when P is released; otherwise the event goes on to QMainWindow and
// nothing is printed.
void TEditForm::keyReleaseEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_P && (e->modifiers() & Qt::ControlModifier)) {
    Afdrukkentekstfile1Click();
    return;
  }
  QMainWindow::keyReleaseEvent(e);
}

// Brings the printer in line with the settings store. Print, preview and PDF each call it first,
// so a setting stored in the meantime counts for the next output without the editor having to be
// reopened.
void TEditForm::InstellenPrinter() {
  const KopInstellingen k = LezenKopTekstInstellingen();
  QFont f(k.Naam, k.Grootte);
  // Stijl is a single number and not a set of bits: 0 is plain, 1 bold, 2 italic, 3 underlined, 4
  // struck out, and 5 bold and italic together.
  f.setBold(k.Stijl == 1 || k.Stijl == 5);
  f.setItalic(k.Stijl == 2 || k.Stijl == 5);
  f.setUnderline(k.Stijl == 3);
  f.setStrikeOut(k.Stijl == 4);
  Printer().SetFont_HeaderFooter(f, k.Kleur);
  // Up to date only because LezenKopTekstInstellingen ran above; the two must stay in this order.
  Printer().Title = Q(PrintTitel);
  auto& reg = platform::Instellingen();
  // Without this key the orientation and KaderLijnen keep their present values. With it, direction
  // 1, which is also the default, gives portrait and any other number landscape.
  if (reg.SleutelBestaat("RichPrint.Settings/Marges")) {
    Printer().Orientation = LezenGeheelInstelling("RichPrint.Settings/Marges", "CodeDirection", 1) == 1
                                ? QPageLayout::Portrait
                                : QPageLayout::Landscape;
    KaderLijnen = LezenGeheelInstelling("RichPrint.Settings/Marges", "Kaderlijnen", 1) != 0;
  }
  Printer().PageBorders = KaderLijnen ? common::AllePaginaKaders : 0u;
  Opdracht(TEditorOpdracht::Kaderlijnenrondom1).setChecked(KaderLijnen);
  PaginasNummeren = LezenGeheelInstelling(Instel + "/PaginasNummerenPrint", "PaginasNummeren", 1) != 0;
  // Page numbering has no switch of its own on the printer: an empty footer is what turns it off.
  Printer().Footer = PaginasNummeren ? Q(Tekst(6350)) + QStringLiteral("{$PAGE}/{$PAGES}") : QString();
  Printer().Bestand = Filename;
}

void TEditForm::FormActivate() {
  InstellenPrinter();
  Opdracht(TEditorOpdracht::Paginasnummeren1).setChecked(PaginasNummeren);
  // Goes by the text number and not by the action. Number 0 marks an action without a caption in
  // teksten_, which is passed over here.
  acties_.VoorElk([this](TEditorOpdracht o, QAction& actie) {
    const int tekst = teksten_[static_cast<std::size_t>(o)];
    if (tekst == 646) {
      // The page-number item has no text in the table: own wording.
      actie.setText(TaalOffset == 10000 ? QStringLiteral("Pagina nummering afdruk")
                                        : QStringLiteral("Page numbers on print"));
    } else if (tekst != 0) {
      actie.setText(Q(Tekst(tekst)));
    }
  });
  TekstenZetten();
  Opdracht(TEditorOpdracht::PDFKnop).setToolTip(Q(Tekst(319)));
}

void TEditForm::TekstenZetten() {
  // Every caption of the editor and its dialogs in the current language.
  struct Bijschrift {
    const char* naam;
    int tekst;
  };
  using O = TEditorOpdracht;
  static constexpr std::pair<TEditorOpdracht, int> opdrachten[] = {
      {O::Edit1, 6360}, {O::OpenButton, 6362}, {O::SaveButton, 6363}, {O::UndoButton, 6364}, {O::PrintButton, 6365}, {O::CutButton, 6366}, {O::CopyButton, 6367}, {O::PasteButton, 6368}, {O::SpeedButton1, 6369}, {O::SpeedButton2, 6370}, {O::BitBtn3, 5}, {O::BitBtn1, 17}};
  // Comes after the loop in FormActivate and covers the toolbar and the Edit menu, which have no
  // number in teksten_.
  for (const auto& [o, tekst] : opdrachten) Opdracht(o).setText(Q(Tekst(tekst)));
  static constexpr Bijschrift bijschriften[] = {
      {"ZoekOmlaag", 6374}, {"ZoekHoofdletters", 6375}, {"ZoekHeelWoord", 6376}, {"FindNext", 6377}, {"ReplaceHoofdletters", 6375}, {"ReplaceHeelWoord", 6376}, {"ReplaceFind", 6377}, {"ReplaceOne", 6383}, {"ReplaceAllButton", 6385}, {"BoldButton", 6394}, {"ItalicButton", 6395}, {"LeftAlign", 6396}, {"CenterAlign", 6397}, {"RightAlign", 6398}};
  // findChild searches everything below the editor, so buttons in the find and replace dialogs are
  // reached through the same table. A name that is not found is passed over.
  for (const Bijschrift& b : bijschriften) {
    const QString tekst = Q(Tekst(b.tekst));
    if (auto* k = findChild<QAbstractButton*>(QString::fromLatin1(b.naam))) {
      k->setText(tekst);
      k->setAccessibleName(tekst);
      // Only a button that already has a tooltip gets a translated one; the others stay without.
      if (!k->toolTip().isEmpty()) k->setToolTip(tekst);
    }
  }
  RichEdit1->setAccessibleName(Q(Tekst(6361)));
  FindDialog1->setWindowTitle(Q(Tekst(6372)));
  ZoekTekst->setAccessibleName(Q(Tekst(6373)));
  ReplaceDialog1->setWindowTitle(Q(Tekst(6383)));
  ReplaceFindText->setAccessibleName(Q(Tekst(6373)));
  ReplaceText->setAccessibleName(Q(Tekst(6384)));
  // The visible label of each field takes over the field's accessible name. The buddy link tells
  // which label belongs to which field, and the accessible names have to be set first, as is done
  // above.
  for (QLineEdit* e : {ReplaceFindText, ReplaceText})
    for (QLabel* l : ReplaceDialog1->findChildren<QLabel*>())
      if (l->buddy() == e) l->setText(e->accessibleName());
  Ruler->Benoemen(Q(Tekst(6391)), Q(Tekst(6392)), Q(Tekst(6393)));
  FontName->setAccessibleName(Q(Tekst(6386)));
  FontSize->setAccessibleName(Q(Tekst(6387)));
  UpDown1->setAccessibleName(Q(Tekst(6388)));
  if (!Filename.isEmpty()) setWindowTitle(QStringLiteral("Editor:  ") + QFileInfo(Filename).fileName());
}

// Also reached with an empty search field, because ZoekenInTekst answers false for that too.
void TEditForm::NietGevonden(const QString& tekst) {
  // The Dutch wording is the program's own; English mode gets its English.
  platform::Haak().TonenMelding(QString::fromStdString(Tekst(6380)).arg(tekst).toStdString(),
                                platform::MeldingSoort::Informatie, platform::Knop::OK);
}

// The text is cleared before Open: when the file cannot be opened, Laden returns without touching
// the text, and the previous report would otherwise stand under the new name. The font also comes
// first, since Laden takes over the default font of the current document.
void TEditForm::Tonen(const QString& naam) {
  show();
  raise();
  platform::BezigBlok bezig;
  RichEdit1->clear();
  RichEdit1->document()->setModified(false);
  RichEdit1->setFont(Rapportletter());
  Open(naam);
}

// Only the last part of AFilename counts: /tmp/paal.txt becomes OutputDirectory followed by
// paal.txt. The two are joined as they stand, so OutputDirectory has to end in a separator.
void TEditForm::Open(const QString& AFilename) {
  // Reports and echoes are always read from the output folder.
  Laden(Q(OutputDirectory) + QFileInfo(AFilename).fileName());
}

namespace {

// The text of a file in a document of its own, made apart from the editor:
// a document on view answers every insertion with a new layout, which made
// a report of a large pile group take most of a minute. Needs no window, so
// it may run on any thread.
QTextDocument* GelezenDocument(const std::string& bytes, const QFont& letter, const QTextOption& optie) {
  // Made without a parent: the document belongs to the caller, who has to install or delete it.
  auto* doc = new QTextDocument;
  doc->setDefaultFont(letter);
  doc->setDefaultTextOption(optie);
  // Off while the document is filled, so that loading does not become a step the user can undo; on
  // again before the document is handed over.
  doc->setUndoRedoEnabled(false);
  // The content decides, not the file extension. RTF that cannot be read is shown as plain text,
  // and setPlainText then replaces whatever LezenRtf had already put into doc.
  if (!(platform::qt::IsRtf(bytes) && platform::qt::LezenRtf(bytes, *doc)))
    doc->setPlainText(QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size())));
  doc->setUndoRedoEnabled(true);
  return doc;
}

}  // namespace

void TEditForm::Laden(const QString& naam) {
  Filename = naam;
  setWindowTitle(QStringLiteral("Editor:  ") + QFileInfo(naam).fileName());
  std::ifstream in(Filename.toStdString(), std::ios::binary);
  if (!in) {
    platform::Haak().TonenMelding(Tekst(320), platform::MeldingSoort::Fout, platform::Knop::Ja);
    return;
  }
  std::ostringstream inhoud;
  inhoud << in.rdbuf();
  std::string bytes = inhoud.str();
  // Copied here, on the GUI thread, because the worker must not touch the widget or its document.
  const QFont letter = RichEdit1->document()->defaultFont();
  const QTextOption optie = RichEdit1->document()->defaultTextOption();
  // Each file that is read gets a number, small ones too. If file 1 is still being read when file
  // 2 is opened, the result of 1 no longer matches ladenNummer_ and is thrown away, so a late text
  // cannot replace a newer one.
  const unsigned nummer = ++ladenNummer_;
  // Below this size the text is in place when Laden returns. From this size on Laden returns
  // earlier, so a caller must not count on the text being there.
  if (bytes.size() < GrootBestand) {
    Installeren(GelezenDocument(bytes, letter, optie));
    return;
  }
  // The report of a large pile group takes seconds to read: meanwhile the
  // editor is empty and says so in its title, and the program answers.
  RichEdit1->clear();
  setWindowTitle(windowTitle() + Q(Tekst(6550)));
  // Counts the reads under way; the queued call below takes one off again, also when its result is
  // outdated.
  ++lopend_;
  // The editor may be gone before the text is ready. The pointer is followed only in the queued
  // call, on the GUI thread where widgets are deleted, so it cannot become null between test and
  // use.
  const QPointer<TEditForm> zelf(this);
  QThread* hoofd = QCoreApplication::instance()->thread();
  draad_ = QThread::create([bytes = std::move(bytes), letter, optie, zelf, nummer, hoofd] {
    QTextDocument* doc = GelezenDocument(bytes, letter, optie);
    // Only the thread an object lives in may push it to another one, and the object may have no
    // parent. So this happens in the worker, before the GUI thread gets to see doc; Installeren
    // can then give it a parent there.
    doc->moveToThread(hoofd);
    // Posted to the application object and not to the editor: a queued call for a deleted receiver
    // is dropped, and then nobody would free the document.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [zelf, doc, nummer] {
          if (!zelf) {
            delete doc;
            return;
          }
          --zelf->lopend_;
          if (nummer == zelf->ladenNummer_)
            zelf->Installeren(doc);
          else
            delete doc;
        },
        Qt::QueuedConnection);
  });
  connect(draad_, &QThread::finished, draad_, &QObject::deleteLater);
  draad_->start();
}

// Making RichEdit1 the parent hands over ownership. The same parent is how the next call
// recognises a document that was installed here.
void TEditForm::Installeren(QTextDocument* nieuw) {
  nieuw->setParent(RichEdit1);
  // A QPointer, because setDocument may itself delete the old document; the pointer is then null
  // and the test below skips it.
  const QPointer<QTextDocument> oud(RichEdit1->document());
  RichEdit1->setDocument(nieuw);
  // The editor frees a document of its own making; one of ours goes here.
  if (oud && oud->parent() == RichEdit1) oud->deleteLater();
  // Also removes the addition that Laden put in the title while a large file was being read.
  setWindowTitle(QStringLiteral("Editor:  ") + QFileInfo(Filename).fileName());
  // A text shown starts at its top, the caret there: searches start there.
  RichEdit1->moveCursor(QTextCursor::Start);
  RichEdit1->setFocus();
  RichEdit1->document()->setModified(false);
}

void TEditForm::Inlezentekstbestand1Click() {
  std::optional<QString> keuze;
  // When the hook is set it takes the place of the file dialog; its second argument is false for
  // opening and true for saving. Without a choice the method returns with text and Filename
  // unchanged.
  if (BestandsDialoogHaak) {
    keuze = BestandsDialoogHaak(Filename, false);
  } else {
    const QString n = QFileDialog::getOpenFileName(this, QString(), Q(OutputDirectory),
                                                   Q(Tekst(6379)));
    if (!n.isEmpty()) keuze = n;
  }
  if (!keuze) return;
  // Before Laden, which gives the new document the default font found in the editor at that
  // moment.
  RichEdit1->setFont(Rapportletter());
  // The file is read from the folder the user chose, not from the output
  // folder under the same name.
  Laden(QFileInfo(*keuze).absoluteFilePath());
  show();
}

// Writes RTF whatever the extension of naam is; Laden recognises it by its content when the file
// is read again. Title and modified flag change only after the write has succeeded, so unsaved
// changes stay marked after an error.
void TEditForm::Schrijven(const QString& naam) {
  const std::string rtf = platform::qt::SchrijvenRtf(*RichEdit1->document());
  try {
    platform::OpslaanVeilig(naam.toStdString(), rtf);
  } catch (const platform::BestandFout& f) {
    // Turned into a sentence that names the file, since Actie and knop show the user nothing but
    // the text of the exception.
    throw std::runtime_error("The file " + naam.toStdString() + " could not be written: " + f.Reden());
  }
  setWindowTitle(QStringLiteral("Editor:  ") + QFileInfo(naam).fileName());
  RichEdit1->document()->setModified(false);
}

void TEditForm::Schrijventekstbestand1Click() {
  if (Filename.isEmpty())
    SchrijventekstbestandAls1Click();
  else
    Schrijven(Filename);
}

void TEditForm::SchrijventekstbestandAls1Click() {
  std::optional<QString> keuze;
  if (BestandsDialoogHaak) {
    keuze = BestandsDialoogHaak(Filename, true);
  } else {
    const QString n = QFileDialog::getSaveFileName(this, QString(), Filename,
                                                   Q(Tekst(6379)));
    if (!n.isEmpty()) keuze = n;
  }
  if (!keuze) return;
  Filename = *keuze;
  Schrijven(Filename);
}

bool TEditForm::ZoekenInTekst(const QString& tekst, const ZoekOpties& opties) {
  // toPlainText gives one character for each position in the document, with a line feed for a
  // paragraph end, so an index in inhoud is also a cursor position. The text has to stay in a
  // variable, because the view passed to ZoekenInBuffer points into it.
  const QString inhoud = RichEdit1->toPlainText();
  if (tekst.isEmpty() || inhoud.isEmpty()) return false;
  QTextCursor c = RichEdit1->textCursor();
  const int start = c.selectionStart(), lengte = c.selectionEnd() - c.selectionStart();
  const auto p = ZoekenInBuffer(std::u16string_view(reinterpret_cast<const char16_t*>(inhoud.utf16()), inhoud.size()),
                                start, lengte,
                                std::u16string_view(reinterpret_cast<const char16_t*>(tekst.utf16()), tekst.size()),
                                opties);
  if (!p) return false;
  // The first call drops the old selection and places the anchor, the second extends from there:
  // "paal" found at 12 selects 12 to 16 and leaves the caret at 16. Lengths are in UTF-16 units,
  // as the cursor counts them.
  c.setPosition(*p);
  c.setPosition(*p + static_cast<int>(tekst.size()), QTextCursor::KeepAnchor);
  RichEdit1->setTextCursor(c);
  return true;
}

void TEditForm::Zoeken1Click() {
  FindDialog1->show();
  FindDialog1->raise();
}

// F3 comes here as well and uses whatever the find dialog holds, whether or not it was ever
// opened.
void TEditForm::FindDialog1Find() {
  const QString tekst = ZoekTekst->text();
  ZoekOpties o;
  o.Omlaag = ZoekOmlaag->isChecked();
  o.HoofdletterGevoelig = ZoekHoofdletters->isChecked();
  o.HeelWoord = ZoekHeelWoord->isChecked();
  // The match found is the one selected: no second search skips it.
  if (!ZoekenInTekst(tekst, o))
    NietGevonden(tekst);
  else
    RichEdit1->setFocus();
}

// The settings reach the printer before the user chooses, and the logo is read only once there is
// a device, so a cancelled print never opens the logo file. A named logo that cannot be read
// throws before anything is printed.
void TEditForm::Afdrukkentekstfile1Click() {
  InstellenPrinter();
  const std::optional<common::TAfdrukKeuze> keuze = KiezenAfdruk(0);
  if (!keuze || !keuze->Apparaat) return;
  LogoOpPrinter(Printer());
  Printer().PrintRichEdit(*RichEdit1->document(), 1, *keuze->Apparaat, keuze->Van, keuze->Tot);
}

// Prepared in the same way as a print on paper, so header, frame lines and logo agree with it.
void TEditForm::Printpreview1Click() {
  InstellenPrinter();
  LogoOpPrinter(Printer());
  common::PrintRichEditPreview(Printer(), *RichEdit1->document(), this);
}

void TEditForm::PDFKnopClick() {
  InstellenPrinter();
  LogoOpPrinter(Printer());
  // The PDF lands beside the text, with only the last extension replaced: /uit/paal.12.txt gives
  // /uit/paal.12.pdf. Without a Filename it becomes Tarvelo.pdf in the output folder.
  const QFileInfo info(Filename.isEmpty() ? Q(OutputDirectory) + QStringLiteral("Tarvelo") : Filename);
  const QString pdf = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".pdf");
  try {
    // Lives inside the try block, so it has ended before the message box opens, also when
    // SchrijvenPdf throws.
    platform::BezigBlok bezig;
    SchrijvenPdf(pdf, Q(Tekst(6350)));
  } catch (const std::exception& e) {
    platform::Haak().TonenMelding(Tekst(6351) + " " + pdf.toStdString() + "\n" + e.what(),
                                  platform::MeldingSoort::Fout, platform::Knop::OK);
    return;
  }
  // Where the file went is always said; the desktop's PDF viewer opens it,
  // or the engineer is told why it did not.
  statusBar()->showMessage(QString::fromStdString(Tekst(6352)).arg(QDir::toNativeSeparators(pdf)));
  auto& programmas = platform::Haak<common::TProgrammaKoppeling>();
  // Holds its own copy of the path, so it stays usable should Openen call it after this method has
  // returned.
  const auto mislukt = [pdf](const QString& fout) {
    // Both values go in with one arg call. With two calls a %1 or %2 inside the path could be
    // taken for a placeholder.
    platform::Haak().TonenMelding(QString::fromStdString(Tekst(6353)).arg(QDir::toNativeSeparators(pdf), fout).toStdString(),
                                  platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
  };
  if (!programmas.LezerAanwezig(QStringLiteral("application/pdf"))) {
    mislukt(QString::fromStdString(Tekst(6354)));
    return;
  }
  if (!programmas.Openen(pdf, mislukt)) mislukt(QString::fromStdString(Tekst(6355)));
}

void TEditForm::Paginasnummeren1Click() {
  PaginasNummeren = !PaginasNummeren;
  platform::Haak().TonenMelding(Tekst(PaginasNummeren ? 6381 : 6382),
                                platform::MeldingSoort::Informatie, platform::Knop::OK);
  // A checkable action has already toggled itself on the click; setting it from the field keeps
  // the two equal. The footer is not changed here: InstellenPrinter sets it from the stored value
  // before the next output.
  Opdracht(TEditorOpdracht::Paginasnummeren1).setChecked(PaginasNummeren);
  platform::Instellingen().SchrijvenTekst(Instel + "/PaginasNummerenPrint", "PaginasNummeren",
                                          PaginasNummeren ? "1" : "0");
}

void TEditForm::Kaderlijnenrondom1Click() {
  KaderLijnen = !KaderLijnen;
  Opdracht(TEditorOpdracht::Kaderlijnenrondom1).setChecked(KaderLijnen);
  // The frame lines, unlike the page numbers, go to the printer at once as well as to the
  // settings.
  Printer().PageBorders = KaderLijnen ? common::AllePaginaKaders : 0u;
  platform::Instellingen().SchrijvenLogisch(common::RichPrintMarges, "Kaderlijnen", KaderLijnen);
}

// The page-settings window is made at first use and kept for later calls. PaginaInstellingHaak is
// passed on each time, so a hook replaced in the meantime is picked up by the existing window too.
void TEditForm::SpeedButton1Click() {
  if (!SetupEdit) {
    SetupEdit = new common::TSetupEdit(this, Printer(), KaderLijnen, PapierTeksten());
    SetupEdit->setWindowFlag(Qt::Window);
    BewarenPlaats(SetupEdit, "SetupEdit");
    SetupEdit->PaginaDialoogHaak = PaginaInstellingHaak;
    // Makes the logo dialog a child of the page-settings window rather than of the editor.
    SetupEdit->LogoHaak = [this] { OpenenForm10(SetupEdit); };
  } else {
    SetupEdit->PaginaDialoogHaak = PaginaInstellingHaak;
    SetupEdit->Activeren();
  }
  SetupEdit->show();
  SetupEdit->raise();
}

// The page settings are a window of their own, made on demand, hence the test; closing them here
// keeps them from staying behind without their editor.
void TEditForm::closeEvent(QCloseEvent* e) {
  if (SetupEdit) SetupEdit->close();
  QMainWindow::closeEvent(e);
}

}  // namespace tarvelo
