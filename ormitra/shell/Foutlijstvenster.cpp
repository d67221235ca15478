#include "ormitra/shell/Foutlijstvenster.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "ormitra/run/Runuitkomst.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/VensterStand.h"
#include "platform/qt/Kleuren.h"

namespace ormitra {

TForm116::TForm116(TMainForm* hoofd) {
  setObjectName("Form116");
  SchalenFormulier(this);
  setWindowTitle(Tekst(478));
  auto* lay = new QVBoxLayout(this);
  Label1 = new QLabel(Tekst(479), this);
  Label1->setObjectName("Label1");
  Label1->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 16px;"));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setStyleSheet("background-color: " + platform::qt::CssKleur(0x80FFFF) +  // light yellow
                       "; color: red; font-weight: bold; font-size: 11px;");
  Label1->setBuddy(Memo1);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(44, 44));
  BitBtn1 = new QPushButton(Tekst(312), this);
  BitBtn1->setObjectName("BitBtn1");
  auto* kop = new QHBoxLayout;
  kop->addWidget(Label1);
  kop->addWidget(Image1);
  kop->addStretch();
  lay->addLayout(kop);
  lay->addWidget(Memo1, 1);
  lay->addWidget(BitBtn1, 0, Qt::AlignRight);
  // Its Close closes every child window of the frame, itself included.
  QObject::connect(BitBtn1, &QPushButton::clicked, hoofd, [hoofd] { hoofd->AlleSchermensluiten1Click(); });
}

TForm116::~TForm116() {
  // The next line opens a new list, numbered from 1.
  SluitenFoutlijst();
}

void MakenFoutlijst(TMainForm* h) {
  if (!h || Form116) return;
  Form116 = new TForm116(h);
  QMdiSubWindow* sub = h->MdiArea->addSubWindow(Form116);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  // As wide as the screen allows, within the frame.
  const QScreen* scherm = QGuiApplication::primaryScreen();
  const int breed = scherm ? scherm->geometry().width() - 20 : 780;
  sub->resize(std::max(400, std::min(breed, h->MdiArea->viewport()->width())), 300);
  BewarenVensterStand(sub, "Form116", true);
  sub->show();
}

void TonenFoutlijstRegel(const std::string& regel) {
  if (Form116) Form116->Memo1->appendPlainText(QString::fromStdString(regel));
}

}  // namespace ormitra
