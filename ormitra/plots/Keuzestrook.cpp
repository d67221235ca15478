#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/plots/Gereedschap.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "ormitra/model/Getallen.h"
#include "ormitra/plots/KrachtVerdeling.h"
#include "ormitra/vensterkern/ResultaatKrommen.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Venstertekst.h"

namespace ormitra::plots {

void TKeuzeStrook::MakenKeuzeStrook(QWidget* Venster, TKeuzeKoppeling Koppeling) {
  koppeling_ = std::move(Koppeling);
  Panel4 = new QWidget(Venster);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  auto* p4 = new QHBoxLayout(Panel4);
  Label5 = new QLabel(Tekst(821), Panel4);
  Label5->setObjectName(QStringLiteral("Label5"));
  Edit1 = new QLineEdit(Panel4);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setReadOnly(true);
  Label5->setBuddy(Edit1);
  Edit1->setAccessibleName(Tekst(821));
  SpinButton1Down = new QToolButton(Panel4);
  SpinButton1Down->setObjectName(QStringLiteral("SpinButton1Down"));
  SpinButton1Down->setArrowType(Qt::DownArrow);
  SpinButton1Up = new QToolButton(Panel4);
  SpinButton1Up->setObjectName(QStringLiteral("SpinButton1Up"));
  SpinButton1Up->setArrowType(Qt::UpArrow);
  SpinButton1Up->setAccessibleName(Tekst(821) + QStringLiteral(" +"));
  SpinButton1Down->setAccessibleName(Tekst(821) + QStringLiteral(" -"));
  for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Edit1),
                     static_cast<QWidget*>(SpinButton1Down), static_cast<QWidget*>(SpinButton1Up)})
    p4->addWidget(w);

  Panel5 = new QWidget(Venster);
  Panel5->setObjectName(QStringLiteral("Panel5"));
  auto* p5 = new QVBoxLayout(Panel5);
  RadioButton1 = new QRadioButton(Tekst(1996), Panel5);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton1->setToolTip(Tekst(1774));
  RadioButton2 = new QRadioButton(Tekst(1995), Panel5);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  RadioButton2->setToolTip(Tekst(1773));
  RadioButton2->setChecked(true);
  p5->addWidget(RadioButton1);
  p5->addWidget(RadioButton2);

  RadioGroup1 = new QGroupBox(QStringLiteral("EC7 ") + Tekst(1754) + QStringLiteral("  1"), Venster);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  auto* rg = new QVBoxLayout(RadioGroup1);
  Combinatie1 = new QRadioButton(Tekst(1756) + QStringLiteral(" 1"), RadioGroup1);
  Combinatie1->setObjectName(QStringLiteral("RadioGroup1Item0"));
  Combinatie2 = new QRadioButton(Tekst(1756) + QStringLiteral(" 2"), RadioGroup1);
  Combinatie2->setObjectName(QStringLiteral("RadioGroup1Item1"));
  Combinatie3 = new QRadioButton(Tekst(1756) + QStringLiteral(" 3"), RadioGroup1);
  Combinatie3->setObjectName(QStringLiteral("RadioGroup1Item2"));
  rg->addWidget(Combinatie1);
  rg->addWidget(Combinatie2);
  rg->addWidget(Combinatie3);

  QObject::connect(RadioButton1, &QRadioButton::toggled, Venster, [this](bool aan) {
    if (aan) BewaaktOverig([&] { RadioButton1Click(); });
  });
  QObject::connect(RadioButton2, &QRadioButton::toggled, Venster, [this](bool aan) {
    if (aan) BewaaktOverig([&] { RadioButton2Click(); });
  });
  for (QRadioButton* r : {Combinatie1, Combinatie2, Combinatie3})
    QObject::connect(r, &QRadioButton::toggled, Venster, [this](bool aan) {
      if (aan) BewaaktOverig([&] { RadioGroup1Click(); });
    });
  QObject::connect(SpinButton1Up, &QToolButton::clicked, Venster,
                   [this] { BewaaktOverig([&] { SpinButton1UpClick(); }); });
  QObject::connect(SpinButton1Down, &QToolButton::clicked, Venster,
                   [this] { BewaaktOverig([&] { SpinButton1DownClick(); }); });

  BeginnenLengte(*koppeling_.Lengte, *koppeling_.Nummer, Panel4, Edit1);
  GekozenCombinatie = 1;
  const bool metFactoren = !Rekenopties.KlassiekeCoefficienten;
  Panel5->setVisible(metFactoren);
  RadioGroup1->setVisible(metFactoren && EurocodeInstellingen.OntwerpMethode == 1);
  bool derde = false;
  for (int p = 1; p <= Runresultaat().AantalFasen(); ++p) derde = derde || Runresultaat().AantalKnopen(2, 3, 1, p) > 0;
  Combinatie3->setVisible(derde);
  const QSignalBlocker stil(Combinatie1);
  Combinatie1->setChecked(true);
}

void TKeuzeStrook::OpenenKeuzeStrook() {
  RadioButton2Click();
  Geopend = false;
}

bool TKeuzeStrook::ZonderFactoren() const { return Panel5->isHidden() || RadioButton2->isChecked(); }

QStringList TKeuzeStrook::KeuzeRegels() const {
  QStringList m;
  if (!Rekenopties.KlassiekeCoefficienten) {
    if (EurocodeInstellingen.OntwerpMethode == 1 && RadioButton1->isChecked())
      m << Tekst(1970) + QString::number(GekozenCombinatie);
    m << (RadioButton2->isChecked() ? Tekst(1995) : Tekst(1996));
  }
  m << Tekst(855) + QString::fromStdString(FormaterenGetal(*koppeling_.Lengte, 9, 9, 3));
  return m;
}

void TKeuzeStrook::RadioButton2Click() {
  if (RadioButton2->isChecked()) {
    const QSignalBlocker stil(Combinatie1);
    Combinatie1->setChecked(true);
    GekozenCombinatie = 1;
  }
  for (QRadioButton* r : {Combinatie1, Combinatie2, Combinatie3}) r->setEnabled(!RadioButton2->isChecked());
  koppeling_.Hertekenen();
  if (!Geopend) VolgenFactorKeuze(koppeling_.Venster, !RadioButton2->isChecked());
}

void TKeuzeStrook::RadioButton1Click() {
  RadioButton2->setChecked(!RadioButton1->isChecked());
  for (QRadioButton* r : {Combinatie1, Combinatie2, Combinatie3}) r->setEnabled(RadioButton1->isChecked());
  koppeling_.Hertekenen();
  VolgenFactorKeuze(koppeling_.Venster, RadioButton1->isChecked());
}

void TKeuzeStrook::RadioGroup1Click() {
  if (Geopend) return;
  GekozenCombinatie = Combinatie3->isChecked() ? 3 : Combinatie2->isChecked() ? 2
                                                                              : 1;
  koppeling_.Hertekenen();
}

void TKeuzeStrook::LengteStappen(bool Omhoog) {
  plots::StappenLengte(Omhoog, *koppeling_.Lengte, *koppeling_.Nummer, *koppeling_.AndereLengte, Edit1);
  koppeling_.Hertekenen();
}

void TKeuzeStrook::SpinButton1UpClick() { LengteStappen(true); }
void TKeuzeStrook::SpinButton1DownClick() { LengteStappen(false); }

void TKeuzeStrook::FactorOpdracht(int MetFactoren) {
  if (ZettenFactorKeuze(RadioButton1, RadioButton2, MetFactoren == 1))
    MetFactoren == 1 ? RadioButton1Click() : RadioButton2Click();
}

void VullenFaseTabs(TTabSet* Tabs) {
  Tabs->Wissen();
  for (int i = 1; i <= Runresultaat().AantalFasen(); ++i) Tabs->Toevoegen(Tekst(619) + QString::number(i));
}

int GekozenFaseTab(TTabSet* Tabs) {
  // Choosing the first tab from code runs the tab's own click, as a click does.
  if (Tabs->Aantal() > 0 && Tabs->TabIndex() < 0) Tabs->TabIndex(0);
  return Tabs->TabIndex();
}

}  // namespace ormitra::plots
