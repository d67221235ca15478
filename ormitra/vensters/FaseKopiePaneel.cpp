#include "ormitra/vensters/FaseKopiePaneel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterbasis.h"

namespace ormitra {

TFaseKopiePaneel::TFaseKopiePaneel(QWidget* ouder) : QWidget(ouder) {
  setObjectName("Panel5");
  Label12 = MaakOnderdeel<QLabel>(this, "Label12", {});
  Label10 = MaakOnderdeel<QLabel>(this, "Label10", {});
  Label11 = MaakOnderdeel<QLabel>(this, "Label11", {});
  Edit9 = MaakOnderdeel<QLineEdit>(this, "Edit9", {});
  Edit10 = MaakOnderdeel<QLineEdit>(this, "Edit10", {});
  Edit9->setMaximumWidth(50);
  Edit10->setMaximumWidth(50);
  Label10->setBuddy(Edit9);
  Label11->setBuddy(Edit10);
  Button4 = MaakOnderdeel<QPushButton>(this, "Button4", {});
  auto* kopie = new QHBoxLayout(this);
  kopie->setContentsMargins(0, 0, 0, 0);
  kopie->addWidget(Label12);
  kopie->addWidget(Label10);
  kopie->addWidget(Edit9);
  kopie->addWidget(Label11);
  kopie->addWidget(Edit10);
  kopie->addWidget(Button4);
  kopie->addStretch();
}

void TFaseKopiePaneel::InstellenTeksten() {
  Label12->setText(Tekst(1842));
  Label10->setText(Tekst(1843));
  Label11->setText(Tekst(1844));
  Button4->setText(Tekst(1845));
  Edit9->setText(QStringLiteral("1"));
  setVisible(AantalBouwfasen != 1);
}

bool VragenFaseKopie(const QLineEdit* Van, const QLineEdit* Naar, int& VanFase, int& NaarFase) {
  if (TonenMelding(ResourceLocalizer::GetString(1850), platform::MeldingSoort::Informatie,
                   platform::Knop::Ja | platform::Knop::Nee) != platform::Resultaat::Ja)
    return false;
  VanFase = GeheelGetal(Van);
  NaarFase = GeheelGetal(Naar);
  return ControlerenFaseKopie(VanFase, NaarFase);
}

bool TFaseKopiePaneel::Vragen(int& Van, int& Naar) const { return VragenFaseKopie(Edit9, Edit10, Van, Naar); }

void TonenNaKopie(TTabSet& Tabs, int Naar, const std::function<void()>& Tonen) {
  const int index = Naar - 1;
  if (index == Tabs.TabIndex())
    Tonen();
  else if (index < Tabs.Aantal())
    Tabs.TabIndex(index);
}

void MaakKopieVelden(QWidget* ouder, QWidget*& Panel5, QLabel*& Label12, QLabel*& Label10, QLabel*& Label11,
                     QLineEdit*& Edit9, QLineEdit*& Edit10) {
  Panel5 = new QWidget(ouder);
  Panel5->setObjectName("Panel5");
  Label12 = MaakOnderdeel<QLabel>(Panel5, "Label12", Tekst(1842));
  Label10 = MaakOnderdeel<QLabel>(Panel5, "Label10", Tekst(1843));
  Label11 = MaakOnderdeel<QLabel>(Panel5, "Label11", Tekst(1844));
  Edit9 = MaakOnderdeel<QLineEdit>(Panel5, "Edit9", QStringLiteral("1"));
  Edit10 = MaakOnderdeel<QLineEdit>(Panel5, "Edit10", {});
  Edit9->setMaximumWidth(40);
  Edit10->setMaximumWidth(40);
  Label10->setBuddy(Edit9);
  Label11->setBuddy(Edit10);
}

}  // namespace ormitra
