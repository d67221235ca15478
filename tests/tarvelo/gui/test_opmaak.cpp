// The report editor's replace dialog, ruler and font tools, against tables
// of cases worked out by hand.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "common/TekstOpmaak.h"
#include "tarvelo/gui/TarveloEditForm.h"
#include "tests/tarvelo/gui/VensterTest.h"

namespace tarvelo {
namespace {

class EditorTools : public test::VensterTest {
 protected:
  void SetUp() override {
    VensterTest::SetUp();
    editor = std::make_unique<TEditForm>();
    editor->resize(936, 642);
  }
  void TearDown() override {
    editor.reset();
    VensterTest::TearDown();
  }
  // The text with the characters van..tot selected (van == tot: the caret).
  // The text in the document's default format.
  void Tekst(const QString& t, int van, int tot) {
    editor->RichEdit1->document()->setPlainText(t);
    Kiezen(van, tot);
  }
  void Kiezen(int van, int tot) {
    QTextCursor c(editor->RichEdit1->document());
    c.setPosition(van);
    c.setPosition(tot, QTextCursor::KeepAnchor);
    editor->RichEdit1->setTextCursor(c);
  }
  std::unique_ptr<TEditForm> editor;
};

TEST_F(EditorTools, ReplaceOneOrAllFromTheCaret) {
  struct Geval {
    const char* tekst;
    int van, tot;  // the selection at the start
    const char *zoek, *door;
    bool hoofdletters, heelWoord, alles;
    int klikken;
    const char* verwacht;
    int nietGevonden;  // not-found messages
  };
  const Geval gevallen[] = {
      // Nothing selected: the first click only selects the match, the second
      // replaces it and selects the next one.
      {"abc abc abc", 0, 0, "abc", "X", false, false, false, 1, "abc abc abc", 0},
      {"abc abc abc", 0, 0, "abc", "X", false, false, false, 2, "X abc abc", 0},
      // A selection equal to the find text in another case is replaced; then
      // nothing more is found: the message once.
      {"xx ABC", 3, 6, "abc", "Y", false, false, false, 1, "xx Y", 1},
      // Replace all, from the caret to the end.
      {"abc ABC abcd", 0, 0, "abc", "X", false, false, true, 1, "X X Xd", 0},
      {"abc ABC abcd", 0, 0, "abc", "X", true, false, true, 1, "X ABC Xd", 0},
      {"abc ABC abcd", 0, 0, "abc", "X", false, true, true, 1, "X X abcd", 0},
      {"abc abc", 4, 4, "abc", "X", false, false, true, 1, "abc X", 0},
      // A replacement that holds the find text is not replaced again.
      {"a a", 0, 0, "a", "aa", false, false, true, 1, "aa aa", 0},
      // A text that does not occur: the message after Replace, none after
      // Replace All.
      {"abc", 0, 0, "zz", "X", false, false, false, 1, "abc", 1},
      {"abc", 0, 0, "zz", "X", false, false, true, 1, "abc", 0},
  };
  for (const Geval& g : gevallen) {
    haak.meldingen.clear();
    Tekst(QString::fromLatin1(g.tekst), g.van, g.tot);
    editor->ReplaceFindText->setText(QString::fromLatin1(g.zoek));
    editor->ReplaceText->setText(QString::fromLatin1(g.door));
    editor->ReplaceHoofdletters->setChecked(g.hoofdletters);
    editor->ReplaceHeelWoord->setChecked(g.heelWoord);
    for (int k = 0; k < g.klikken; ++k) editor->ReplaceDialog1Replace(g.alles);
    const int geval = static_cast<int>(&g - gevallen);
    EXPECT_EQ(editor->RichEdit1->toPlainText(), QString::fromLatin1(g.verwacht)) << geval;
    EXPECT_EQ(static_cast<int>(haak.meldingen.size()), g.nietGevonden) << geval;
    if (!haak.meldingen.empty()) {
      EXPECT_EQ(haak.meldingen[0].tekst, "Not found: " + std::string(g.zoek));
    }
  }
  // Replace all is one step to undo.
  Tekst("abc abc", 0, 0);
  editor->ReplaceFindText->setText("abc");
  editor->ReplaceText->setText("X");
  editor->ReplaceDialog1Replace(true);
  EXPECT_EQ(editor->RichEdit1->toPlainText(), "X X");
  editor->RichEdit1->undo();
  EXPECT_EQ(editor->RichEdit1->toPlainText(), "abc abc");

  // The dialog's Find selects the next match, or tells none.
  Tekst("one two one", 0, 3);
  editor->ReplaceFindText->setText("one");
  editor->ReplaceDialog1Find();
  EXPECT_EQ(editor->RichEdit1->textCursor().selectionStart(), 8);
  editor->Vervangen1Click();
  EXPECT_TRUE(editor->ReplaceDialog1->isVisible());
  EXPECT_TRUE(platform::qt::NamelozeBedieningen(editor->ReplaceDialog1).isEmpty())
      << platform::qt::NamelozeBedieningen(editor->ReplaceDialog1).join(", ").toStdString();
}

TEST(Ruler, MarkersAndIndentsByHand) {
  using common::Inspringingen, common::Markeringen, common::MarkeringenVan, common::NaSlepen;
  // Points are 4/3 pixel. FirstInd at Trunc(first x 4/3) + 2, LeftInd at
  // Trunc((left + first) x 4/3) + 2, RightInd at width - Trunc((right + 6)
  // x 4/3) - 6.
  struct Plaats {
    Inspringingen i;
    int breedte;
    Markeringen m;
  };
  for (const Plaats& p : {Plaats{{0, 0, 0}, 600, {2, 2, 586}},                  // 600 - 8 - 6
                          Plaats{{23, -23, 0}, 600, {32, 2, 586}},              // Trunc(30.67) + 2
                          Plaats{{10, 5, 12}, 400, {15, 22, 400 - 24 - 6}}}) {  // 13.3, 20, (18)*4/3
    const Markeringen m = MarkeringenVan(p.i, p.breedte);
    EXPECT_EQ(m.Eerste, p.m.Eerste);
    EXPECT_EQ(m.Links, p.m.Links);
    EXPECT_EQ(m.Rechts, p.m.Rechts);
  }
  // Letting go, half width 5: first = Trunc((x + 5 - 6) x 3/4); left =
  // Trunc((LeftInd + 5 - 6) x 3/4) - first; right = Trunc((width + 5 - x -
  // 2) x 3/4) - 12.
  struct Los {
    int marker, x, leftInd, breedte;
    Inspringingen verwacht;
  };
  const Inspringingen nul{0, 0, 0};
  for (const Los& l : {Los{0, 2, 2, 600, {0, 0, 0}},        // the markers where they stand: no change
                       Los{1, 2, 2, 600, {0, 0, 0}},        //
                       Los{2, 586, 2, 600, {0, 0, 0}},      // Trunc(17 x 3/4) - 12 = 0
                       Los{0, 32, 2, 600, {23, -23, 0}},    // Trunc(23.25); the other lines stay
                       Los{1, 42, 2, 600, {0, 30, 0}},      // Trunc(30.75)
                       Los{2, 546, 2, 600, {0, 0, 30}}}) {  // Trunc(57 x 3/4) - 12
    const Inspringingen i = NaSlepen(nul, l.marker, l.x, l.leftInd, 5, l.breedte);
    EXPECT_DOUBLE_EQ(i.Eerste, l.verwacht.Eerste) << l.marker << " " << l.x;
    EXPECT_DOUBLE_EQ(i.Links, l.verwacht.Links) << l.marker << " " << l.x;
    EXPECT_DOUBLE_EQ(i.Rechts, l.verwacht.Rechts) << l.marker << " " << l.x;
  }
}

TEST_F(EditorTools, DraggedMarkerIndentsTheParagraphsOfTheSelection) {
  Tekst("one\ntwo\nthree", 0, 5);  // the first two paragraphs
  editor->Ruler->FDragOfs = 5;
  editor->FirstInd->move(32, editor->FirstInd->y());
  editor->Ruler->Losgelaten(editor->FirstInd);
  // First line 23 points in (30.67 pixels), the other lines at 0.
  const QTextDocument* d = editor->RichEdit1->document();
  for (int b = 0; b < 2; ++b) {
    EXPECT_NEAR(d->findBlockByNumber(b).blockFormat().textIndent(), 23 * 4.0 / 3, 1e-9) << b;
    EXPECT_NEAR(d->findBlockByNumber(b).blockFormat().leftMargin(), 0, 1e-9) << b;
  }
  EXPECT_EQ(d->findBlockByNumber(2).blockFormat().textIndent(), 0);
  // The toolbar refresh puts the marker where the indent says.
  EXPECT_EQ(editor->FirstInd->x(), 32);
  EXPECT_EQ(editor->RightInd->x(), editor->Ruler->width() - 14);
}

TEST_F(EditorTools, FontToolsFormatTheSelection) {
  // Each case: a tool used on "alpha" of "alpha beta", then the format of
  // "alpha" and of "beta".
  struct Geval {
    const char* naam;
    std::function<void(TEditForm&)> doen;
    std::function<bool(const QTextCharFormat&)> gedaan;
  };
  const Geval gevallen[] = {
      {"bold",
       [](TEditForm& e) {
         e.BoldButton->setChecked(true);
         e.BoldButtonClick();
       },
       [](const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold; }},
      {"italic menu", [](TEditForm& e) { e.Opdracht(TEditorOpdracht::Schuin1).trigger(); },
       [](const QTextCharFormat& f) { return f.fontItalic(); }},
      {"underline menu", [](TEditForm& e) { e.Opdracht(TEditorOpdracht::Onderstreept1).trigger(); },
       [](const QTextCharFormat& f) { return f.fontUnderline(); }},
      {"size 14",
       [](TEditForm& e) { e.FontSize->setText("14"); },
       [](const QTextCharFormat& f) { return f.fontPointSize() == 14; }},
      {"font name",
       [](TEditForm& e) {
         e.FontName->setCurrentText("Courier New");
         e.FontName->setEditText("Courier New");
         e.FontNameChange();
       },
       [](const QTextCharFormat& f) { return f.fontFamilies().toStringList() == QStringList{"Courier New"}; }},
      {"font dialog",
       [](TEditForm& e) {
         e.FontDialoogHaak = [](const QFont&) {
           QFont f("Courier New", 13);
           f.setBold(true);
           return std::optional<QFont>(f);
         };
         e.Opdracht(TEditorOpdracht::Fonts1).trigger();
       },
       [](const QTextCharFormat& f) { return f.fontPointSize() == 13 && f.fontWeight() == QFont::Bold; }},
  };
  for (const Geval& g : gevallen) {
    Tekst("alpha beta", 0, 5);
    g.doen(*editor);
    QTextCursor c(editor->RichEdit1->document());
    c.setPosition(3);
    EXPECT_TRUE(g.gedaan(c.charFormat())) << g.naam;
    c.setPosition(8);
    EXPECT_FALSE(g.gedaan(c.charFormat())) << g.naam;
  }
  // A size that is no whole number above 0 changes nothing and tells
  // nothing (it may be half typed).
  for (const char* grootte : {"abc", "", "0", "-3", "1.5"}) {
    Tekst("alpha beta", 0, 5);
    editor->FontSize->setText(grootte);
    QTextCursor c(editor->RichEdit1->document());
    c.setPosition(3);
    EXPECT_FALSE(c.charFormat().hasProperty(QTextFormat::FontPointSize)) << grootte;
  }
  EXPECT_TRUE(haak.meldingen.empty());

  // Alignment works on whole paragraphs; the toolbar then shows the
  // selection's style and size without applying anything.
  Tekst("left\nright", 6, 6);
  editor->Opdracht(TEditorOpdracht::Right1).trigger();
  EXPECT_EQ(editor->RichEdit1->document()->findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
  EXPECT_EQ(editor->RichEdit1->document()->findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignLeft);
  EXPECT_TRUE(editor->RightAlign->isChecked());
  Tekst("alpha beta", 0, 5);
  editor->BoldButton->setChecked(true);
  editor->BoldButtonClick();
  editor->FontSize->setText("12");
  Kiezen(6, 10);
  editor->SelectionChange();
  EXPECT_FALSE(editor->BoldButton->isChecked());
  EXPECT_EQ(editor->FontSize->text(), "10");
  Kiezen(1, 4);
  editor->SelectionChange();
  EXPECT_TRUE(editor->BoldButton->isChecked());
  EXPECT_EQ(editor->FontSize->text(), "12");

  // Word wrap switches on and off with its check mark.
  editor->Opdracht(TEditorOpdracht::Wordwrap1).trigger();
  EXPECT_EQ(editor->RichEdit1->lineWrapMode(), QTextEdit::WidgetWidth);
  EXPECT_TRUE(editor->Opdracht(TEditorOpdracht::Wordwrap1).isChecked());
  editor->Opdracht(TEditorOpdracht::Wordwrap1).trigger();
  EXPECT_EQ(editor->RichEdit1->lineWrapMode(), QTextEdit::NoWrap);
}

}  // namespace
}  // namespace tarvelo
