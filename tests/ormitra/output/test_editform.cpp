// The report viewer and editor, driven offscreen: every golden report opens
// and saves back to the same document, plain text to the same bytes; the
// close question keeps edits that were not written; replace searches the
// whole current text; formatting, ruler, scale factor; and a picture of the
// viewer showing a report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "TestHulp.h"
#include "ormitra/output/EditForm.h"
#include "ormitra/output/Tekstbestand.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Bestand.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "tests/support/TijdelijkeMap.h"

namespace ormitra::test {
namespace {

namespace fs = std::filesystem;

class Editor : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorgenVoorApplicatie();
    TaalNummer = 2;  // English texts
    TaalKeuze();
    vorigRegister_ = platform::InstallerenInstellingen(&register_);
    frame_ = std::make_unique<QMdiArea>();
    frame_->resize(1000, 800);
  }
  void TearDown() override {
    frame_.reset();
    platform::InstallerenInstellingen(vorigRegister_);
  }
  TEditForm* Openen(const fs::path& pad) { return TonenInEditor(frame_.get(), pad.string()); }
  static fs::path Golden(const char* naam) {
    return fs::path(ORMITRA_BRONMAP) / "tests/ormitra/run/golden" / naam;
  }
  // Answers the save dialog with a name and a form.
  static void Opslaan(TEditForm* v, const fs::path& pad, bool plat) {
    v->SaveDialoogHaak = [pad, plat](const QString&) {
      return std::optional<TOpslagKeuze>(TOpslagKeuze{QString::fromStdString(pad.string()), plat});
    };
  }

  ormitra::test::TijdelijkeMap map_{"ormitra-editor"};
  platform::GeheugenRegister register_;
  platform::Register* vorigRegister_ = nullptr;
  std::unique_ptr<QMdiArea> frame_;
};

TEST_F(Editor, EveryReportOpensAndSavesAsTheSameDocument) {
  int rapporten = 0;
  for (const auto& e : fs::directory_iterator(Golden(""))) {
    if (e.path().extension() != ".rtf") continue;
    SCOPED_TRACE(e.path().filename().string());
    TEditForm* v = Openen(e.path());
    QTextDocument* doc = v->RichEdit1->document();
    // The window shows the file's text, each paragraph indented 10 points
    // on its first line (200 twips; the document counts 40/3 pixels).
    QTextDocument bestand;
    LezenTekstbestand(e.path().string(), bestand);
    EXPECT_EQ(doc->toPlainText(), bestand.toPlainText());
    EXPECT_NEAR(doc->lastBlock().blockFormat().leftMargin(), 40.0 / 3, 1e-9);
    EXPECT_EQ(v->windowTitle().toStdString(), "Editor:  " + e.path().filename().string());
    EXPECT_FALSE(doc->isModified());
    const fs::path kopie = map_ / (e.path().stem().string() + ".ormrep");
    Opslaan(v, kopie, false);
    ASSERT_TRUE(v->SchrijventekstbestandAls1Click());
    EXPECT_TRUE(platform::LezenBestandGeheel(kopie.string()).starts_with("{\\rtf1"));
    TEditForm* terug = Openen(kopie);
    EXPECT_EQ(Beschrijving(*terug->RichEdit1->document()), Beschrijving(*doc));
    frame_->closeAllSubWindows();
    ++rapporten;
  }
  EXPECT_GE(rapporten, 20);
}

TEST_F(Editor, PlainTextGoesBackExactlyWhenPlainIsChosen) {
  const fs::path bron = Golden("voorbeeld_eenvoudig.txt");
  TEditForm* v = Openen(bron);
  const fs::path kopie = map_ / "kopie.txt";
  Opslaan(v, kopie, true);
  ASSERT_TRUE(v->SchrijventekstbestandAls1Click());
  EXPECT_EQ(platform::LezenBestandGeheel(kopie.string()), platform::LezenBestandGeheel(bron.string()));
  // Save keeps the form chosen; without that choice the editor writes rich text.
  v->RichEdit1->textCursor().insertText("x");
  ASSERT_TRUE(v->Schrijventekstbestand1Click());
  EXPECT_FALSE(platform::LezenBestandGeheel(kopie.string()).starts_with("{\\rtf"));
  TEditForm* w = Openen(bron);
  Opslaan(w, map_ / "rijk.txt", false);
  ASSERT_TRUE(w->SchrijventekstbestandAls1Click());
  EXPECT_TRUE(platform::LezenBestandGeheel((map_ / "rijk.txt").string()).starts_with("{\\rtf1"));
}

TEST_F(Editor, MissingFileLeavesTheText) {
  TEditForm* v = Openen(map_ / "bestaat_niet.ormrep");
  v->RichEdit1->setPlainText("eigen tekst");
  v->Open(QString::fromStdString((map_ / "ook_niet.txt").string()));
  EXPECT_EQ(v->RichEdit1->toPlainText(), "eigen tekst");
  EXPECT_EQ(v->windowTitle(), "Editor:  ook_niet.txt");
  EXPECT_FALSE(v->RichEdit1->document()->isModified());
  EXPECT_EQ(v->Filename.toStdString(), (map_ / "ook_niet.txt").string());
}

// Closing a changed text asks " '<caption>' saving content?"; the answers.
TEST_F(Editor, CloseQuestionKeepsUnwrittenChanges) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  TEditForm* v = TonenInEditor(frame_.get(), "");
  QPointer<TEditForm> venster(v);
  v->setWindowTitle("");
  v->RichEdit1->textCursor().insertText("belangrijk");
  // Yes, then Cancel in the save dialog: the window and the edits stay.
  int dialogen = 0;
  v->SaveDialoogHaak = [&dialogen](const QString&) {
    ++dialogen;
    return std::optional<TOpslagKeuze>();
  };
  opname.antwoorden = {platform::Resultaat::Ja};
  EXPECT_FALSE(v->close());
  ASSERT_TRUE(venster);
  EXPECT_EQ(dialogen, 1);
  EXPECT_EQ(v->RichEdit1->toPlainText(), "belangrijk");
  EXPECT_TRUE(v->RichEdit1->document()->isModified());
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst, " 'NoName' saving content?");  // the empty caption is message 159
  // Yes, and a save that fails to write: the window stays too.
  Opslaan(v, map_ / "geen_map" / "x.ormrep", false);
  opname.antwoorden = {platform::Resultaat::Ja, platform::Resultaat::OK};
  EXPECT_FALSE(v->close());
  ASSERT_TRUE(venster);
  // Cancel keeps it.
  opname.antwoorden = {platform::Resultaat::Annuleren};
  EXPECT_FALSE(v->close());
  ASSERT_TRUE(venster);
  // Yes with a name: written, then closed.
  Opslaan(v, map_ / "bewaard.ormrep", false);
  opname.antwoorden = {platform::Resultaat::Ja};
  EXPECT_TRUE(v->close());
  QDir().exists(".");  // lets the deferred delete run below
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(venster);
  QTextDocument bewaard;
  LezenTekstbestand((map_ / "bewaard.ormrep").string(), bewaard);
  EXPECT_EQ(bewaard.toPlainText(), "belangrijk");
  // No closes without writing; an unchanged text asks nothing.
  TEditForm* w = TonenInEditor(frame_.get(), "");
  w->RichEdit1->textCursor().insertText("weg");
  opname.meldingen.clear();
  opname.antwoorden = {platform::Resultaat::Nee};
  EXPECT_TRUE(w->close());
  EXPECT_EQ(opname.meldingen.size(), 1u);
  TEditForm* x = TonenInEditor(frame_.get(), "");
  opname.meldingen.clear();
  EXPECT_TRUE(x->close());
  EXPECT_TRUE(opname.meldingen.empty());
}

void ZettenVervangen(TEditForm* v, const QString& zoek, const QString& door) {
  v->ReplaceDialog1->findChild<QLineEdit*>("ReplaceFindText")->setText(zoek);
  v->ReplaceDialog1->findChild<QLineEdit*>("ReplaceText")->setText(door);
}

TEST_F(Editor, ReplaceSearchesTheWholeCurrentText) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  // A window opened on no file (the length at opening is 0): typed text is found.
  TEditForm* v = TonenInEditor(frame_.get(), "");
  v->RichEdit1->setPlainText("alpha beta alpha");
  ZettenVervangen(v, "ALPHA", "gamma");  // without options: case does not count
  v->ReplaceDialog1Replace();
  EXPECT_EQ(v->RichEdit1->toPlainText(), "gamma beta alpha");
  v->ReplaceDialog1Replace();
  EXPECT_EQ(v->RichEdit1->toPlainText(), "gamma beta gamma");
  EXPECT_TRUE(opname.meldingen.empty());
  v->ReplaceDialog1Replace();
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst, "Not found \"ALPHA\"");
  // Text added after opening a file, beyond its length then, is replaced too.
  fs::path klein = map_ / "klein.txt";
  platform::OpslaanVeilig(klein.string(), "een twee");
  TEditForm* w = Openen(klein);
  QTextCursor eind(w->RichEdit1->document());
  eind.movePosition(QTextCursor::End);
  eind.insertText(" drie");
  ZettenVervangen(w, "drie", "vier");
  w->ReplaceDialog1Replace();
  EXPECT_EQ(w->RichEdit1->toPlainText(), "een twee vier");
  // Replace all: every match once, also when the new text holds the old.
  w->RichEdit1->setPlainText("a-a-a");
  ZettenVervangen(w, "a", "aa");
  w->ReplaceDialog1ReplaceAll();
  EXPECT_EQ(w->RichEdit1->toPlainText(), "aa-aa-aa");
  // Whole words and case, when asked for.
  w->RichEdit1->setPlainText("Pal pal palen");
  w->ReplaceDialog1->findChild<QCheckBox*>("MatchCase")->setChecked(true);
  w->ReplaceDialog1->findChild<QCheckBox*>("WholeWord")->setChecked(true);
  ZettenVervangen(w, "pal", "X");
  w->ReplaceDialog1ReplaceAll();
  EXPECT_EQ(w->RichEdit1->toPlainText(), "Pal X palen");
}

TEST_F(Editor, SearchFromTheEndOfTheSelection) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  TEditForm* v = TonenInEditor(frame_.get(), "");
  v->RichEdit1->setPlainText("Anker anker ANKER");
  v->FindDialog1->findChild<QLineEdit*>("FindText")->setText("anker");
  v->FindDialog1Find();
  EXPECT_EQ(v->RichEdit1->textCursor().selectionStart(), 0);
  v->FindDialog1Find();
  EXPECT_EQ(v->RichEdit1->textCursor().selectionStart(), 6);
  v->FindDialog1Find();
  EXPECT_EQ(v->RichEdit1->textCursor().selectionStart(), 12);
  v->FindDialog1Find();
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].soort, platform::MeldingSoort::Waarschuwing);
}

TEST_F(Editor, FormattingOnTheWholeTextOrTheSelection) {
  TEditForm* v = TonenInEditor(frame_.get(), "");
  v->RichEdit1->setPlainText("een twee");
  QTextCursor c(v->RichEdit1->document());
  c.setPosition(4);
  c.setPosition(8, QTextCursor::KeepAnchor);
  v->RichEdit1->setTextCursor(c);
  // The whole-text switch on: everything bold, the caret at the start.
  v->BoldButton->setChecked(true);
  v->BoldButtonClick();
  EXPECT_EQ(Beschrijving(*v->RichEdit1->document()), "{1 0 0 0}[Courier New 10 auto b]een twee\n");
  EXPECT_EQ(v->RichEdit1->textCursor().position(), 0);
  EXPECT_FALSE(v->RichEdit1->textCursor().hasSelection());
  // Off: only the selection.
  v->CheckBox1->setChecked(false);
  v->RichEdit1->setTextCursor(c);
  v->ItalicButton->setChecked(true);
  v->ItalicButtonClick();
  v->AlignClick(Qt::AlignRight);
  EXPECT_EQ(Beschrijving(*v->RichEdit1->document()),
            "{2 0 0 0}[Courier New 10 auto b]een [Courier New 10 auto b i]twee\n");
  v->FontSize->setText("14");
  EXPECT_DOUBLE_EQ(v->RichEdit1->textCursor().charFormat().fontPointSize(), 14.0);
  v->FontSize->setText("geen getal");  // changes nothing, says nothing
  EXPECT_DOUBLE_EQ(v->RichEdit1->textCursor().charFormat().fontPointSize(), 14.0);
}

// Dragging a ruler marker sets the indent of the caret's paragraph; the
// toolbar refresh afterwards shows the size without applying it.
TEST_F(Editor, RulerSetsIndentsWithoutChangingTheSizes) {
  TEditForm* v = Openen(Golden("voorbeeld_eenvoudig.rtf"));
  v->CheckBox1->setChecked(true);
  const std::string voor = Beschrijving(*v->RichEdit1->document());
  // The caret stands in the first paragraph (indent 10 pt): the first-line
  // marker is at Trunc(10 x 4/3) + 2 = 15.
  v->SelectionChange();
  EXPECT_EQ(v->FirstInd->x(), 15);
  // Press 5 pixels into the marker (half its width: it stays at 15), move
  // to 25: 25 + 15 - 5 = 35; release: Trunc((35 + 5 - 6) / (4/3)) = 25 points.
  auto muis = [&](QEvent::Type t, int x) {
    QMouseEvent e(t, QPointF(x, 5), v->FirstInd->mapToGlobal(QPointF(x, 5)), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(v->FirstInd, &e);
  };
  muis(QEvent::MouseButtonPress, 5);
  muis(QEvent::MouseMove, 25);
  muis(QEvent::MouseButtonRelease, 25);
  const QTextBlockFormat f = v->RichEdit1->textCursor().blockFormat();
  EXPECT_EQ(v->FirstInd->x(), 35);  // Trunc(25 x 4/3) + 2, redrawn
  EXPECT_NEAR(f.leftMargin() + f.textIndent(), 25 * 4 / 3.0, 1e-9);
  // Only the caret's paragraph changed; every size and font is as before.
  const std::string na = Beschrijving(*v->RichEdit1->document());
  EXPECT_EQ(na.substr(na.find('\n')), voor.substr(voor.find('\n')));
}

TEST_F(Editor, FigureScaleFactor) {
  TEditForm* v = TonenInEditor(frame_.get(), "");
  EXPECT_EQ(v->Edit2->text(), "100%");
  v->Edit2->setText("10%");
  v->SpinButton1DownClick();
  EXPECT_EQ(v->SchaalFactorFiguren, 5);
  v->SpinButton1DownClick();
  EXPECT_EQ(v->SchaalFactorFiguren, 5);  // 0 or less becomes 5
  v->SpinButton1UpClick();
  EXPECT_EQ(v->SchaalFactorFiguren, 10);
  v->Edit2->setText("abc");
  EXPECT_EQ(v->SchaalFactorFiguren, 100);
  v->Edit2->setText("0%");
  EXPECT_EQ(v->SchaalFactorFiguren, 100);
  v->Edit2->setText("35%");
  EXPECT_EQ(register_.LezenGeheel("KELVADRA.Instel/EditForm", "SchaalFactorFiguren", 0), 35);
  TEditForm* w = TonenInEditor(frame_.get(), "");
  EXPECT_EQ(w->Edit2->text(), "35%");
}

TEST_F(Editor, DisabledCommandsOfLaterWork) {
  TEditForm* v = TonenInEditor(frame_.get(), "");
  // Without results only the geometry figures can go in; the output
  // channels work.
  for (const char* n : {"SpeedButton3", "SpeedButton4", "SpeedButton6"}) {
    SCOPED_TRACE(n);
    ASSERT_NE(v->findChild<QToolButton*>(n), nullptr);
    EXPECT_FALSE(v->findChild<QToolButton*>(n)->isEnabled());
  }
  EXPECT_TRUE(v->findChild<QToolButton*>("SpeedButton5")->isEnabled());
  for (const char* n : {"PrintButton", "SpeedButton1", "PDFKnop", "SpeedButton17", "WordEditor", "OpenOfficeWriter"}) {
    SCOPED_TRACE(n);
    ASSERT_NE(v->findChild<QToolButton*>(n), nullptr);
    EXPECT_TRUE(v->findChild<QToolButton*>(n)->isEnabled());
  }
  for (const char* n : {"Afdrukkentekstfile1", "Printpreview1", "Printen1", "Instellenprinter1",
                        "Kopbovenuitvoeroppapier1", "BitmapLogobovenelkepagina1", "Kaderlijnenrondom1",
                        "Paginasnummeren1"})
    EXPECT_TRUE(v->Opdracht(n)->isEnabled()) << n;
  EXPECT_EQ(v->Opdracht("Zoeken1")->text(), "Searching ...");
  EXPECT_EQ(v->findChild<QCheckBox*>("CheckBox1")->text(), QString::fromUtf8("\u2191 entire text formatting \u2191"));
}

// The viewer's look: the report's red title and blue section name and its
// Courier New tables, rendered offscreen into the build folder.
TEST_F(Editor, ScreenshotOfAReport) {
  TEditForm* v = Openen(Golden("voorbeeld_eenvoudig.rtf"));
  QMdiSubWindow* sub = frame_->subWindowList().last();
  sub->resize(900, 700);
  frame_->show();
  QApplication::processEvents();
  const QImage beeld = v->grab().toImage();
  int rood = 0, blauw = 0;
  for (int y = 0; y < beeld.height(); ++y)
    for (int x = 0; x < beeld.width(); ++x) {
      const QColor k = beeld.pixelColor(x, y);
      if (k.red() > 180 && k.green() < 80 && k.blue() < 80) ++rood;
      if (k.blue() > 180 && k.red() < 80 && k.green() < 80) ++blauw;
    }
  EXPECT_GT(rood, 50);
  EXPECT_GT(blauw, 20);
  // The table lines are in Courier New, a font of fixed pitch on screen.
  const QFont tabel = v->RichEdit1->document()->find("Bending").charFormat().font();
  EXPECT_EQ(tabel.family(), "Courier New");
  EXPECT_TRUE(QFontInfo(tabel).fixedPitch());
  frame_->hide();
}

}  // namespace
}  // namespace ormitra::test

namespace ormitra::test {
namespace {

// A finished report, as the engine hands it over, opens in a new viewer
// window of the frame with the text of the file.
TEST_F(Editor, FinishedReportOpensInTheViewer) {
  const auto viewer = InstallerenRapportViewer(frame_.get());
  const fs::path rapport = Golden("voorbeeld_eenvoudig.rtf");
  ASSERT_TRUE(viewer);
  viewer(rapport.string());
  ASSERT_EQ(frame_->subWindowList().size(), 1);
  auto* v = dynamic_cast<TEditForm*>(frame_->subWindowList()[0]->widget());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(EditForm.data(), v);
  QTextDocument bestand;
  LezenTekstbestand(rapport.string(), bestand);
  EXPECT_EQ(v->RichEdit1->toPlainText(), bestand.toPlainText());
  frame_.reset();  // the frame gone, a report opens nothing
  viewer(rapport.string());
}

}  // namespace
}  // namespace ormitra::test

namespace ormitra::test {
namespace {

TEST_F(Editor, EditCommands) {
  TEditForm* v = TonenInEditor(frame_.get(), "");
  v->RichEdit1->setPlainText("een twee");
  // Cut, copy and delete follow the selection.
  v->BijwerkenBewerkItems();
  EXPECT_FALSE(v->Opdracht("Copy1")->isEnabled());
  QTextCursor c(v->RichEdit1->document());
  c.setPosition(4, QTextCursor::KeepAnchor);
  v->RichEdit1->setTextCursor(c);
  v->BijwerkenBewerkItems();
  EXPECT_TRUE(v->Opdracht("Copy1")->isEnabled() && v->Opdracht("Cut2")->isEnabled());
  v->Delete1Click();
  EXPECT_EQ(v->RichEdit1->toPlainText(), "twee");
  // A picture on the clipboard goes into the text.
  QImage beeld(4, 3, QImage::Format_RGB32);
  beeld.fill(Qt::green);
  QApplication::clipboard()->setImage(beeld);
  v->PasteButtonClick();
  const QTextCharFormat f = v->RichEdit1->textCursor().charFormat();
  EXPECT_TRUE(f.isImageFormat());
  // Word wrap on and off, the item checked while wrapping.
  v->Wordwrap1Click();
  EXPECT_EQ(v->RichEdit1->lineWrapMode(), QTextEdit::WidgetWidth);
  EXPECT_TRUE(v->Opdracht("Wordwrap1")->isChecked());
  v->Wordwrap1Click();
  EXPECT_EQ(v->RichEdit1->lineWrapMode(), QTextEdit::NoWrap);
  // Clearing the window leaves an empty, unchanged text.
  v->Tekstschermschoon1Click();
  EXPECT_TRUE(v->RichEdit1->toPlainText().isEmpty());
  EXPECT_FALSE(v->RichEdit1->document()->isModified());
}

}  // namespace
}  // namespace ormitra::test
