#include "ormitra/shell/VelstoBesturingBovendam.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ormitra/run/CulmannRun.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/Cijferveld.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/VensterStand.h"
#include "ormitra/shell/VelstoRekenProces.h"
#include "ormitra/run/Rekenstart.h"
#include "platform/qt/Dialogen.h"

namespace ormitra {


TVelstoBesturingBovendam1::TVelstoBesturingBovendam1(QWidget* ouder)
    : QDialog(ouder, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinimizeButtonHint) {
  setObjectName("VelstoBesturingBovendam1");
  SchalenFormulier(this);
  setWindowTitle(Tekst(840));
  LabelEffect1 = MaakOnderdeel<QLabel>(this, "LabelEffect1", Tekst(836));
  LabelEffect1->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
  CheckBox1 = MaakOnderdeel<QCheckBox>(this, "CheckBox1", Tekst(837));
  CheckBox2 = MaakOnderdeel<QCheckBox>(this, "CheckBox2", Tekst(838));
  Label1 = MaakOnderdeel<QLabel>(this, "Label1", Tekst(839));
  Edit1 = MaakOnderdeel<QLineEdit>(this, "Edit1", {});
  SpinButton2 = new QWidget(this);
  SpinButton2->setObjectName("SpinButton2");
  SpinButton2Up = new QToolButton(SpinButton2);
  SpinButton2Up->setObjectName("SpinButton2Up");
  SpinButton2Up->setArrowType(Qt::UpArrow);
  SpinButton2Down = new QToolButton(SpinButton2);
  SpinButton2Down->setObjectName("SpinButton2Down");
  SpinButton2Down->setArrowType(Qt::DownArrow);
  // The field is named by its question, the arrows by their step.
  Label1->setBuddy(Edit1);
  SpinButton2Up->setAccessibleName(QStringLiteral("+1"));
  SpinButton2Down->setAccessibleName(QString::fromUtf8("\u22121"));
  auto* spin = new QVBoxLayout(SpinButton2);
  spin->setContentsMargins(0, 0, 0, 0);
  spin->setSpacing(0);
  spin->addWidget(SpinButton2Up);
  spin->addWidget(SpinButton2Down);
  LabelEffect7 = MaakOnderdeel<QLabel>(this, "LabelEffect7", Tekst(451));
  LabelEffect7->setToolTip(Tekst(2581));
  LabelEffect7->setStyleSheet(QStringLiteral("color: red;"));
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", Tekst(2407));
  BitBtn1->setToolTip(Tekst(2578));
  BitBtn1->setDefault(true);
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", Tekst(3));
  BitBtn2->setToolTip(Tekst(2577));
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", Tekst(4));
  BitBtn3->setToolTip(Tekst(83));
  // The help has no pages yet.
  BitBtn3->setEnabled(false);

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(LabelEffect1);
  lay->addWidget(CheckBox1);
  lay->addWidget(CheckBox2);
  auto* aantal = new QHBoxLayout;
  aantal->addWidget(Label1);
  aantal->addWidget(Edit1);
  aantal->addWidget(SpinButton2);
  aantal->addWidget(LabelEffect7);
  lay->addLayout(aantal);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));

  // The dialog opens with the program's options, those the start dialog
  // handed the run it was opened in, and that run says whether phi-c is
  // reduced.
  opties_ = VorigeCulmannOpties();
  CheckBox1->setChecked(opties_.AanpassingFictieveLabdas);
  CheckBox2->setChecked(opties_.KnikInGlijvlakken);
  Edit1->setText(QString::number(opties_.AantalGlijvlakken));
  if (VorigeStartOpties().PhiCReductie && PhiCReductieAangeboden(Rekenopties)) {
    CheckBox1->setChecked(false);
    CheckBox1->setEnabled(false);
  }
  // The EN 1997 run does not adjust the coefficients; the mark stays as set.
  if (!Rekenopties.KlassiekeCoefficienten) CheckBox1->setEnabled(false);

  connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
  connect(SpinButton2Up, &QToolButton::clicked, this, [this] { SpinButton2UpClick(); });
  connect(SpinButton2Down, &QToolButton::clicked, this, [this] { SpinButton2DownClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TVelstoBesturingBovendam1::Edit1Change() {
  const QString schoon = HoudenCijfers(Edit1);
  bool getal = false;
  int n = schoon.trimmed().toInt(&getal);
  if (!getal) n = 0;
  opties_.AantalGlijvlakken = BegrensdAantalGlijvlakken(n);
}

void TVelstoBesturingBovendam1::SpinButton2UpClick() {
  opties_.AantalGlijvlakken = std::min(opties_.AantalGlijvlakken + 1, 80);
  Edit1->setText(QString::number(opties_.AantalGlijvlakken));
}

void TVelstoBesturingBovendam1::SpinButton2DownClick() {
  opties_.AantalGlijvlakken = std::max(opties_.AantalGlijvlakken - 1, 5);
  Edit1->setText(QString::number(opties_.AantalGlijvlakken));
}

void TVelstoBesturingBovendam1::BitBtn1Click() {
  opties_.AanpassingFictieveLabdas = CheckBox1->isChecked();
  opties_.KnikInGlijvlakken = CheckBox2->isChecked();
  opties_.AantalGlijvlakken = BegrensdAantalGlijvlakken(opties_.AantalGlijvlakken);
  accept();
}

void TVelstoBesturingBovendam1::BitBtn2Click() { reject(); }

void OpenenCulmannDialoog() {
  if (VelstoBesturingBovendam1) VelstoBesturingBovendam1->reject();
  // The main window is in output mode while the dialog waits: the run's
  // report is open and the input belongs to it from here on.
  if (TMainForm* hoofd = Hoofdvenster()) hoofd->ModeAanpassen(1);
  TVelstoBesturingBovendam1 dialoog(Hoofdvenster());
  VelstoBesturingBovendam1 = &dialoog;
  BewarenVensterStand(&dialoog, "VelstoBesturingBovendam1", false);
  if (platform::qt::DialogenBeantwoord()) {
    QPointer<TVelstoBesturingBovendam1> d(&dialoog);
    QTimer::singleShot(0, &dialoog, [d] {
      if (d) platform::Haak<platform::qt::TDialogen>().DialoogGeopend(*d);
    });
  }
  // Closing by the window's own close button counts as Cancel.
  const bool ok = dialoog.exec() == QDialog::Accepted;
  const TCulmannOpties opties = dialoog.Opties();
  VelstoBesturingBovendam1 = nullptr;
  if (!ok) return;
  // The user's choice becomes the program's option, which the next run's
  // start dialog hands over; this run takes it as it goes on.
  OnthoudenCulmannOpties(opties);
  // The start dialog is done with; it closes once the run has returned to it.
  if (VelstoRekenProces1)
    if (QWidget* sub = VelstoRekenProces1->parentWidget()) sub->hide();
  BerekeningCulmannStarten(opties);
  if (TMainForm* hoofd = Hoofdvenster()) hoofd->InstellenSplitView1(false);
}

}  // namespace ormitra
