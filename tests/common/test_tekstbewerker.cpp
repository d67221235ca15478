// The report editor both programs derive from: its formatting commands on
// the selection or on the whole text, the size field, the font dialog's
// choice, line wrapping and the PDF with numbered pages (read back with
// pdftotext).
#include <gtest/gtest.h>

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProcess>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

#include "common/TekstBewerker.h"
#include "tests/ormitra/QtTestApplicatie.h"
#include "tests/support/TijdelijkeMap.h"
#include "tests/ormitra/Wachten.h"

namespace common {
namespace {

// The smallest editor window: the text, the tool bar, the ruler and the
// wrap item, as each program's editor builds them.
class Bewerker : public QWidget, public TTekstBewerker {
 public:
  // QWidget is the first base, so it is already constructed when TTekstBewerker receives this.
  // GeheleTekst chooses between formatting the selection and the whole text; HoudtKleur only
  // matters to the font dialog test.
  explicit Bewerker(bool GeheleTekst, bool HoudtKleur = false) : TTekstBewerker(this) {
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setLineWrapMode(QTextEdit::NoWrap);
    auto* balk = new QWidget(this);
    auto* rij = new QHBoxLayout(balk);
    MakenOpmaakKnoppen(balk, [rij](QWidget* w) { rij->addWidget(w); });
    MakenLiniaal();
    auto* terugloop = new QAction(this);
    // The constructor keeps no pointer to this action. The wrap test finds it again by this object
    // name, so the two strings must stay equal.
    terugloop->setObjectName(QStringLiteral("Wordwrap1"));
    terugloop->setCheckable(true);
    BewerkingGeheleTekst = GeheleTekst;
    LettertypeHoudtKleur = HoudtKleur;
    // Three paragraphs; "two" in the second one selected.
    RichEdit1->setPlainText(QStringLiteral("one\ntwo\nthree"));
    // Blocks count from zero, so block 1 is "two". Moving to the end of the block selects its
    // three letters without the paragraph break.
    QTextCursor c(RichEdit1->document()->findBlockByNumber(1));
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    RichEdit1->setTextCursor(c);
  }
  // The character format inside the paragraph n.
  QTextCharFormat Opmaak(int n) const {
    QTextCursor c(RichEdit1->document()->findBlockByNumber(n));
    // charFormat() reports the character before the cursor, so one step in makes that the
    // paragraph's first character. The paragraph must not be empty, or the step would land in the
    // next one.
    c.movePosition(QTextCursor::NextCharacter);
    return c.charFormat();
  }
};

// One row of the table below: a way to switch a style on, paired with the check that recognises it
// in a character format.
struct Stijl {
  const char* naam;
  std::function<void(Bewerker&)> Aanzetten;
  std::function<bool(const QTextCharFormat&)> Staat;
};

TEST(TextEditor, StylesFormatTheSelectionOrTheWholeText) {
  ormitra::test::ZorgenVoorApplicatie();
  const Stijl stijlen[] = {
      {"bold button",
       [](Bewerker& b) {
         // setChecked() emits no clicked signal, so the handler is called by hand, after the
         // button has the state a real click would have given it.
         b.BoldButton->setChecked(true);
         b.BoldButtonClick();
       },
       [](const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold; }},
      {"italic menu item", [](Bewerker& b) { b.StijlOmschakelen(b.ItalicButton); },
       [](const QTextCharFormat& f) { return f.fontItalic(); }},
      {"underline menu item", [](Bewerker& b) { b.StijlOmschakelen(b.UnderlineButton); },
       [](const QTextCharFormat& f) { return f.fontUnderline(); }},
      {"typed size",
       [](Bewerker& b) { b.FontSize->setText(QStringLiteral("17")); },
       [](const QTextCharFormat& f) { return f.fontPointSize() == 17; }},
  };
  for (const Stijl& s : stijlen) {
    for (bool geheel : {false, true}) {
      SCOPED_TRACE(std::string(s.naam) + (geheel ? ", whole text" : ", selection"));
      Bewerker b(geheel);
      s.Aanzetten(b);
      EXPECT_TRUE(s.Staat(b.Opmaak(1)));
      // "two" is formatted in both modes, while "one" and "three" lie outside the selection and
      // change only when geheel is true.
      EXPECT_EQ(s.Staat(b.Opmaak(0)), geheel);
      EXPECT_EQ(s.Staat(b.Opmaak(2)), geheel);
      // The whole text formatted: the caret goes to its start.
      if (geheel) {
        EXPECT_EQ(b.RichEdit1->textCursor().position(), 0);
      }
    }
  }
}

TEST(TextEditor, SizesThatAreNoWholeNumberAboveZeroChangeNothing) {
  ormitra::test::ZorgenVoorApplicatie();
  Bewerker b(false);
  const double voor = b.Opmaak(1).fontPointSize();
  // Zero, a negative, no number, nothing at all, a value beyond the range of a double (about
  // 1.8e308) and a decimal comma. They all go into the same editor, so each is compared with the
  // size read before the first.
  for (const char* tekst : {"0", "-3", "abc", "", "1e400", "12,5"}) {
    b.FontSize->setText(QString::fromLatin1(tekst));
    EXPECT_EQ(b.Opmaak(1).fontPointSize(), voor) << tekst;
  }
}

TEST(TextEditor, AlignmentFollowsTheSelectionOrTheWholeTextAndChecksItsButton) {
  ormitra::test::ZorgenVoorApplicatie();
  for (bool geheel : {false, true}) {
    Bewerker b(geheel);
    b.AlignClick(Qt::AlignRight);
    // Reads the paragraph's own format from the document, so the answer does not depend on where
    // the caret is.
    const auto uitlijning = [&](int n) { return b.RichEdit1->document()->findBlockByNumber(n).blockFormat().alignment(); };
    EXPECT_TRUE(uitlijning(1) & Qt::AlignRight);
    EXPECT_EQ(static_cast<bool>(uitlijning(0) & Qt::AlignRight), geheel);
    EXPECT_TRUE(b.RightAlign->isChecked());
    EXPECT_FALSE(b.LeftAlign->isChecked() || b.CenterAlign->isChecked());
  }
}

TEST(TextEditor, ShowingTheFormatAtTheCaretAppliesNothing) {
  ormitra::test::ZorgenVoorApplicatie();
  // The caret in a bold paragraph: the tool bar shows bold and its size,
  // and the plain paragraphs stay plain.
  Bewerker b(true);
  QTextCursor c(b.RichEdit1->document()->findBlockByNumber(2));
  c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  QTextCharFormat vet;
  vet.setFontWeight(QFont::Bold);
  vet.setFontPointSize(21);
  c.mergeCharFormat(vet);
  // The caret stays at the end of "three", just after a bold character of size 21, and that is the
  // format the tool bar has to show.
  c.clearSelection();
  b.RichEdit1->setTextCursor(c);
  // Showing the size writes into the same field that applies a size when its text changes. In
  // whole-text mode such an echo would reach "one" as well, which is why the first paragraph is
  // checked below.
  b.SelectionChange();
  EXPECT_TRUE(b.BoldButton->isChecked());
  EXPECT_EQ(b.FontSize->text(), "21");
  EXPECT_NE(b.Opmaak(0).fontWeight(), QFont::Bold);
  EXPECT_NE(b.Opmaak(0).fontPointSize(), 21);
  EXPECT_FALSE(b.FUpdating);
}

TEST(TextEditor, TheFontDialogsChoiceKeepsTheCaretsColourWhereTheEditorAsks) {
  ormitra::test::ZorgenVoorApplicatie();
  for (bool houdtKleur : {false, true}) {
    SCOPED_TRACE(houdtKleur);
    Bewerker b(false, houdtKleur);
    // "one" red, "two" blue, both selected with the caret after "two".
    QTextCursor c(b.RichEdit1->document());
    for (auto [n, kleur] : {std::pair{0, Qt::red}, std::pair{1, Qt::blue}}) {
      QTextCursor r(b.RichEdit1->document()->findBlockByNumber(n));
      r.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      QTextCharFormat f;
      f.setForeground(QColor(kleur));
      r.mergeCharFormat(f);
    }
    c.movePosition(QTextCursor::Start);
    // "one" and its paragraph break take positions 0 to 3, so block 1 starts at 4 and the caret
    // lands at 7. The anchor stays at 0; with the caret behind "two", the colour at the caret is
    // blue.
    c.setPosition(b.RichEdit1->document()->findBlockByNumber(1).position() + 3, QTextCursor::KeepAnchor);
    b.RichEdit1->setTextCursor(c);
    QFont gekozen(QStringLiteral("Arial"), 13);
    // The hook answers in place of the dialog, so the test never waits for a user. It holds
    // gekozen by reference, which lives until the end of this round of the loop.
    b.FontDialoogHaak = [&](const QFont&) { return std::optional<QFont>(gekozen); };
    b.Fonts1Click();
    EXPECT_EQ(b.Opmaak(0).fontPointSize(), 13);
    EXPECT_EQ(b.Opmaak(1).fontPointSize(), 13);
    // When the colour is kept, the caret's blue spreads over the whole selection and "one" loses
    // its red. Otherwise only the font changes and each paragraph keeps its own colour.
    EXPECT_EQ(b.Opmaak(0).foreground().color(), houdtKleur ? QColor(Qt::blue) : QColor(Qt::red));
    EXPECT_EQ(b.Opmaak(1).foreground().color(), QColor(Qt::blue));
    // A cancelled dialog changes nothing.
    b.FontDialoogHaak = [](const QFont&) { return std::optional<QFont>(); };
    b.Fonts1Click();
    EXPECT_EQ(b.Opmaak(0).fontPointSize(), 13);
  }
}

TEST(TextEditor, WordWrapSwitchesAndItsItemShowsIt) {
  ormitra::test::ZorgenVoorApplicatie();
  Bewerker b(false);
  auto* item = b.findChild<QAction*>(QStringLiteral("Wordwrap1"));
  // The editor starts without wrapping and with the item unchecked. The test never touches the
  // item itself, so its check mark can only come from this call.
  b.Wordwrap1Click();
  EXPECT_EQ(b.RichEdit1->lineWrapMode(), QTextEdit::WidgetWidth);
  EXPECT_TRUE(item->isChecked());
  b.Wordwrap1Click();
  EXPECT_EQ(b.RichEdit1->lineWrapMode(), QTextEdit::NoWrap);
  EXPECT_FALSE(item->isChecked());
}

TEST(TextEditor, PdfNumbersItsPagesAndPutsThePrintersFooterBack) {
  ormitra::test::ZorgenVoorApplicatie();
  const ormitra::test::TijdelijkeMap map("ormitra-tekstbewerker");
  Bewerker b(false);
  // Enough lines for more than one page.
  QString tekst;
  for (int i = 1; i <= 150; ++i) tekst += QStringLiteral("Line %1\n").arg(i);
  b.RichEdit1->setPlainText(tekst);
  // A recognisable footer serves two checks: it must be back after the PDF is written, and it must
  // not appear on the pages.
  b.Printer().Footer = QStringLiteral("no numbers");
  const QString pdf = QString::fromStdString((map / "tekst.pdf").string());
  b.SchrijvenPdf(pdf, QStringLiteral("Sheet "));
  EXPECT_EQ(b.Printer().Footer, "no numbers");
  QProcess p;
  // The final "-" sends the text to standard output, where it is read below. The test needs
  // pdftotext to be installed and on the path.
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(ormitra::test::ProgrammaKlaar(p));
  const QString gelezen = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(gelezen.contains("Line 150"));
  // Only the part up to the slash is compared, because the number of pages depends on the font and
  // the page size.
  EXPECT_TRUE(gelezen.contains("Sheet 1/")) << gelezen.left(400).toStdString();
  EXPECT_TRUE(gelezen.contains("Sheet 2/"));
  EXPECT_FALSE(gelezen.contains("no numbers"));
}

}  // namespace
}  // namespace common
