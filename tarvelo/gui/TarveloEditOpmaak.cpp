// The report editor's formatting tools, its ruler and its replace dialog.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "common/TekstOpmaak.h"
#include "platform/Koppeling.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/TarveloEditForm.h"

namespace tarvelo {

void TEditForm::MakenOpmaak() {
  addToolBarBreak();
  QToolBar* balk = addToolBar(QString());
  balk->setObjectName(QStringLiteral("SpeedBar2"));
  MakenOpmaakKnoppen(balk, [balk](QWidget* w) { balk->addWidget(w); });
  // The buttons' English names until the texts of the language are set.
  const std::pair<QToolButton*, const char*> namen[] = {{BoldButton, "Bold"}, {ItalicButton, "Italic"}, {UnderlineButton, "Underline"}, {LeftAlign, "Left"}, {CenterAlign, "Center"}, {RightAlign, "Right"}};
  for (const auto& [k, tekst] : namen) {
    k->setText(QString::fromLatin1(tekst));
    k->setToolTip(QString::fromLatin1(tekst));
    k->setAccessibleName(QString::fromLatin1(tekst));
  }
  FontName->setAccessibleName(QStringLiteral("Font"));
  FontSize->setAccessibleName(QStringLiteral("Font size"));
  UpDown1->setAccessibleName(QStringLiteral("Font size up or down"));
}

void TEditForm::MakenVervangen() {
  ReplaceDialog1 = new QDialog(this);
  ReplaceDialog1->setObjectName(QStringLiteral("ReplaceDialog1"));
  ReplaceDialog1->setWindowTitle(QStringLiteral("Replace"));
  auto* rooster = new QGridLayout(ReplaceDialog1);
  const auto veld = [&](const char* naam, const char* label, int rij) {
    auto* l = new QLabel(QString::fromLatin1(label), ReplaceDialog1);
    auto* e = new QLineEdit(ReplaceDialog1);
    e->setObjectName(QString::fromLatin1(naam));
    l->setBuddy(e);
    e->setAccessibleName(l->text());
    rooster->addWidget(l, rij, 0);
    rooster->addWidget(e, rij, 1, 1, 2);
    return e;
  };
  ReplaceFindText = veld("ReplaceFindText", "Find what", 0);
  ReplaceText = veld("ReplaceText", "Replace with", 1);
  ReplaceHoofdletters = new QCheckBox(QStringLiteral("Match case"), ReplaceDialog1);
  ReplaceHoofdletters->setObjectName(QStringLiteral("ReplaceHoofdletters"));
  ReplaceHeelWoord = new QCheckBox(QStringLiteral("Whole word"), ReplaceDialog1);
  ReplaceHeelWoord->setObjectName(QStringLiteral("ReplaceHeelWoord"));
  for (QCheckBox* c : {ReplaceHoofdletters, ReplaceHeelWoord}) c->setAccessibleName(c->text());
  rooster->addWidget(ReplaceHoofdletters, 2, 0);
  rooster->addWidget(ReplaceHeelWoord, 2, 1);
  int kolom = 0;
  for (auto [naam, tekst, doen] : {std::tuple<const char*, const char*, std::function<void()>>{
                                       "ReplaceFind", "Find next", [this] { ReplaceDialog1Find(); }},
                                   {"ReplaceOne", "Replace", [this] { ReplaceDialog1Replace(false); }},
                                   {"ReplaceAllButton", "Replace all", [this] { ReplaceDialog1Replace(true); }}}) {
    auto* k = new QPushButton(QString::fromLatin1(tekst), ReplaceDialog1);
    k->setObjectName(QString::fromLatin1(naam));
    connect(k, &QPushButton::clicked, this, [doen = std::move(doen)] { doen(); });
    rooster->addWidget(k, 3, kolom++);
  }
}

bool TEditForm::Vinden(const QString& tekst, const ZoekOpties& opties, bool melden) {
  if (ZoekenInTekst(tekst, opties)) {
    RichEdit1->setFocus();
    return true;
  }
  if (melden)
    NietGevonden(tekst);
  return false;
}

void TEditForm::Vervangen1Click() {
  ReplaceDialog1->show();
  ReplaceDialog1->raise();
}

void TEditForm::ReplaceDialog1Find() {
  Vinden(ReplaceFindText->text(), {true, ReplaceHoofdletters->isChecked(), ReplaceHeelWoord->isChecked()}, true);
}

void TEditForm::ReplaceDialog1Replace(bool Alles) {
  const QString zoek = ReplaceFindText->text(), door = ReplaceText->text();
  const ZoekOpties o{true, ReplaceHoofdletters->isChecked(), ReplaceHeelWoord->isChecked()};
  QTextCursor c = RichEdit1->textCursor();
  c.beginEditBlock();
  if (!zoek.isEmpty() && c.selectedText().compare(zoek, Qt::CaseInsensitive) == 0) {
    c.insertText(door);
    RichEdit1->setTextCursor(c);
  }
  bool gevonden = ZoekenInTekst(zoek, o);
  // Each search starts behind the text just put in, so a replacement that
  // holds the find text is not replaced again.
  while (gevonden && Alles) {
    QTextCursor s = RichEdit1->textCursor();
    s.insertText(door);
    RichEdit1->setTextCursor(s);
    gevonden = ZoekenInTekst(zoek, o);
  }
  c.endEditBlock();
  if (!gevonden && !Alles)
    NietGevonden(zoek);
}

}  // namespace tarvelo
