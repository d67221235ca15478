#include "tarvelo/gui/TitelRegels.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "tarvelo/core/QarnDecla.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/InvoerHulp.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tarvelo/gui/VensterPlaats.h"

namespace tarvelo {

namespace {

constexpr int HelpContext = 1020;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLineEdit* Regel(QWidget* ouder, const char* naam) {
  auto* e = new QLineEdit(ouder);
  e->setObjectName(QString::fromLatin1(naam));
  e->setMinimumWidth(420);
  return e;
}

}  // namespace

TForm1::TForm1(TSDIAppForm* hoofd) : QDialog(hoofd), hoofd_(hoofd) {
  setObjectName(QStringLiteral("Form1"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(false);
  auto* vak = new QVBoxLayout(this);
  // A dialog of fixed size: the two lines are one line each whatever is typed.
  vak->setSizeConstraint(QLayout::SetFixedSize);
  Label1 = MaakLabel(this, "Label1");
  vak->addWidget(Label1);
  Edit1 = Regel(this, "Edit1");
  Edit2 = Regel(this, "Edit2");
  vak->addWidget(Edit1);
  vak->addWidget(Edit2);
  Label1->setBuddy(Edit1);
  Label2 = MaakLabel(this, "Label2");
  vak->addLayout(MaakOkRij(this, BitBtn1, BitBtn2, BitBtn3, Label2));
  BitBtn1->setDefault(true);
  // Only the place is kept: the size follows the texts of the language.
  BewarenPlaats(this, "Form1");
  FormActivate();
  connect(BitBtn1, &QPushButton::clicked, this, [this] { Bewaakt([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtn3, &QPushButton::clicked, this, [this] { Bewaakt([this] { BitBtn3Click(); }); });
}

void TForm1::Tonen() {
  Edit1->setText(Q(Titel1));
  Edit2->setText(Q(Titel2));
  FormActivate();
  show();
  raise();
  activateWindow();
  Edit1->setFocus();
}

void TForm1::FormActivate() {
  setWindowTitle(Q(Tekst(39)));
  setAccessibleName(windowTitle());
  Label1->setText(Q(Tekst(40)));
  Label2->setText(Q(Tekst(148)));
  BitBtn2->setText(Q(Tekst(4)));
  BitBtn3->setText(Q(Tekst(5)));
  // Each line is named after the label above both, with its number.
  Edit1->setAccessibleName(Label1->text() + QStringLiteral(" (1)"));
  Edit2->setAccessibleName(Label1->text() + QStringLiteral(" (2)"));
}

void TForm1::BitBtn1Click() {
  Titel1 = Edit1->text().toStdString();
  Titel2 = Edit2->text().toStdString();
  hoofd_->Opdracht(THoofdOpdracht::TekstBovenUitvoer).setChecked(true);
  accept();
}

void TForm1::BitBtn3Click() { HulpTonen(HelpContext); }

void TForm1::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
  QDialog::changeEvent(e);
}

}  // namespace tarvelo
