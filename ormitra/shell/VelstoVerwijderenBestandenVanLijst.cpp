#include "ormitra/shell/VelstoVerwijderenBestandenVanLijst.h"

#include <QBrush>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/output/RecenteTekstbestanden.h"
#include "ormitra/vensters/Venstertekst.h"
#include "platform/Koppeling.h"
#include "ormitra/vensters/Vensternamen.h"

namespace ormitra {

TVerwijderenBestandenLijst::TVerwijderenBestandenLijst(std::vector<std::string> Lijst,
                                                       std::function<void(const std::string&)> Verwijderen,
                                                       std::function<void()> Tonen)
    : TInvoerVenster(Vensternaam::VerwijderenBestandenLijst), verwijderen_(std::move(Verwijderen)), tonen_(std::move(Tonen)) {
  setWindowTitle(Tekst(2369));
  auto* lay = new QVBoxLayout(this);
  StaticText1 = new QLabel(Tekst(2369), this);
  StaticText1->setObjectName("StaticText1");
  CheckListBox1 = new QListWidget(this);
  CheckListBox1->setObjectName("CheckListBox1");
  CheckListBox1->setAccessibleName(Tekst(2369));
  StaticText1->setBuddy(CheckListBox1);
  lay->addWidget(StaticText1);
  lay->addWidget(CheckListBox1, 1);
  auto* knoppen = new QHBoxLayout;
  BitBtn1 = new QPushButton(Tekst(2407), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Tekst(3), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn4 = new QPushButton(Tekst(2370), this);
  BitBtn4->setObjectName("BitBtn4");
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn4}) knoppen->addWidget(b);
  lay->addLayout(knoppen);

  // The path is shown as it is: an item text takes no shortcut marks. A
  // file that is gone is shown grey and says so in its hint.
  for (const std::string& naam : Lijst) {
    if (naam.empty()) continue;
    auto* item = new QListWidgetItem(QString::fromStdString(naam), CheckListBox1);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(Qt::Unchecked);
    if (!QFileInfo(QString::fromStdString(naam)).exists()) {
      item->setForeground(QBrush(QColor(0x80, 0x80, 0x80)));
      item->setToolTip(Tekst(2536));
    }
    ++Aantal;
  }
  connect(BitBtn1, &QPushButton::clicked, this, [this] { Bewaakt("89", "", [this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { Sluiten(); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn4Click(); }); });
}

void TVerwijderenBestandenLijst::BitBtn4Click() {
  CheckAll = !CheckAll;
  for (int i = 0; i < CheckListBox1->count(); ++i)
    CheckListBox1->item(i)->setCheckState(CheckAll ? Qt::Checked : Qt::Unchecked);
}

void TVerwijderenBestandenLijst::BitBtn1Click() {
  std::vector<std::string> gekozen;
  for (int i = 0; i < CheckListBox1->count(); ++i)
    if (CheckListBox1->item(i)->checkState() == Qt::Checked)
      gekozen.push_back(CheckListBox1->item(i)->text().toStdString());
  if (gekozen.empty()) {
    platform::Haak().TonenMelding(ResourceLocalizer::GetString(2371), platform::MeldingSoort::Informatie,
                                  platform::Knop::OK);
    return;
  }
  if (platform::Haak().TonenMelding(ResourceLocalizer::GetString(1850), platform::MeldingSoort::Waarschuwing,
                                    platform::Knop::Ja | platform::Knop::Nee) != platform::Resultaat::Ja)
    return;
  for (const std::string& naam : gekozen) verwijderen_(naam);
  if (tonen_) tonen_();
  platform::Haak().Piepen(platform::PiepSoort::Uitroep);
  Sluiten();
}

namespace {

// The window on one list; a removal is kept in the settings at once.
template <class L>
TVerwijderenBestandenLijst* Openen(L& l, std::function<void()> Tonen) {
  auto* v = new TVerwijderenBestandenLijst(
      {l.Lijst().begin(), l.Lijst().end()},
      [&l](const std::string& n) {
        l.Verwijderen(n);
        l.Opslaan();
      },
      std::move(Tonen));
  v->Plaatsen(QSize(520, 300));
  return v;
}

}  // namespace

TVerwijderenBestandenLijst* OpenenVerwijderenBestandenLijst(bool Projecten, std::function<void()> Tonen) {
  return Projecten ? Openen(RecenteProjectbestanden(), std::move(Tonen))
                   : Openen(RecenteTekstbestanden(), std::move(Tonen));
}

}  // namespace ormitra
