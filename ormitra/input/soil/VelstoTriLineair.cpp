#include "ormitra/input/soil/VelstoTriLineair.h"

#include <tuple>
#include <utility>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/EditGetal.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra {

namespace {

QString T(int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)); }

}  // namespace

TVelstoTriLineair::TVelstoTriLineair(QWidget* ouder)
    : TInvoerVenster(FormNaam, ouder),
      oorspronkelijkA_(Grondinvoer.TriLineairKnikpuntA),
      oorspronkelijkB_(Grondinvoer.TriLineairKnikpuntB) {
  ToetsenAlsDialoog([this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
  HelpContext = 4028;
  setWindowTitle(T(1519));
  LabelEffect1 = MaakOnderdeel<QLabel>(this, "LabelEffect1", T(1520));
  Label1 = MaakOnderdeel<QLabel>(this, "Label1", T(590) + QStringLiteral(" A [-]"));
  Label2 = MaakOnderdeel<QLabel>(this, "Label2", T(590) + QStringLiteral(" B [-]"));
  Edit1 = MaakOnderdeel<QLineEdit>(this, "Edit1", {});
  Edit2 = MaakOnderdeel<QLineEdit>(this, "Edit2", {});
  Label1->setBuddy(Edit1);
  Label2->setBuddy(Edit2);
  Edit1->setAccessibleName(Label1->text());
  Edit2->setAccessibleName(Label2->text());
  MaakDialoogKnoppen(this, BitBtn1, BitBtn2, BitBtn3);
  QFont f = LabelEffect1->font();
  f.setBold(true);
  LabelEffect1->setFont(f);

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(LabelEffect1);
  auto* velden = new QGridLayout;
  velden->addWidget(Label1, 0, 0);
  velden->addWidget(Edit1, 0, 1);
  velden->addWidget(Label2, 1, 0);
  velden->addWidget(Edit2, 1, 1);
  lay->addLayout(velden);
  lay->addStretch();
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));

  VulEdit(Edit1, Grondinvoer.TriLineairKnikpuntA, FormaterenGetal(Grondinvoer.TriLineairKnikpuntA, 9, 9, 3));
  VulEdit(Edit2, Grondinvoer.TriLineairKnikpuntB, FormaterenGetal(Grondinvoer.TriLineairKnikpuntB, 9, 9, 3));
  for (QLineEdit* e : {Edit1, Edit2}) SchonenBijTypen(e);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn2Click(); }); });
  // Closing the window any other way is its Cancel.
  SluitenAlsAnnuleren = [this] { BitBtn2Click(); };
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
}

void TVelstoTriLineair::BitBtn1Click() {
  // Both are stored before the checks; a refused OK puts them back as they
  // were before it, the fields keep what was typed.
  using Paar = std::pair<double, double>;
  const bool goed = OKOfTerugzetten(
      [] { return Paar{Grondinvoer.TriLineairKnikpuntA, Grondinvoer.TriLineairKnikpuntB}; },
      [](const Paar& p) { std::tie(Grondinvoer.TriLineairKnikpuntA, Grondinvoer.TriLineairKnikpuntB) = p; },
      [this] {
        Grondinvoer.TriLineairKnikpuntA = LeesEdit(Edit1);
        Grondinvoer.TriLineairKnikpuntB = LeesEdit(Edit2);
        int fout = 0;
        if (Grondinvoer.TriLineairKnikpuntA <= 0)
          fout = 1521;
        else if (Grondinvoer.TriLineairKnikpuntB <= 0)
          fout = 1522;
        else if (Grondinvoer.TriLineairKnikpuntA >= Grondinvoer.TriLineairKnikpuntB)
          fout = 1523;
        if (fout) TonenMelding(ResourceLocalizer::GetString(fout), platform::MeldingSoort::Fout, platform::Knop::OK);
        return fout == 0;
      });
  if (goed) Sluiten();
}

void TVelstoTriLineair::BitBtn2Click() {
  Grondinvoer.TriLineairKnikpuntA = oorspronkelijkA_;
  Grondinvoer.TriLineairKnikpuntB = oorspronkelijkB_;
  Sluiten();
}

ORMITRA_INVOERVENSTER(TVelstoTriLineair);

}  // namespace ormitra
