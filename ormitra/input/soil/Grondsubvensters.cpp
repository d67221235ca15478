#include "ormitra/input/soil/Grondsubvensters.h"

#include "ormitra/input/soil/VelstoAardbeving.h"
#include "ormitra/input/soil/VelstoBeddingConstante.h"
#include "ormitra/input/soil/VelstoLaagWaarden.h"
#include "ormitra/input/soil/VelstoOverconsolidatie.h"
#include "ormitra/input/soil/VelstoSchelpfactor.h"
#include "ormitra/input/soil/VelstoTriLineair.h"

#include <QLabel>
#include <algorithm>

#include "ormitra/model/VelstoDeclaraties.h"

#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterbasis.h"

namespace ormitra {

int LagenInFase(bool Links, int p) { return std::clamp(RustAantalLagen(Links, p) + 1, 0, MaxLaagRij + 1); }

QLabel* ToetsenHelpLabel(QWidget* Ouder, const char* Naam) {
  auto* l = MaakOnderdeel<QLabel>(Ouder, Naam, QStringLiteral("<a href=\"#\">%1</a>").arg(Tekst(2366).toHtmlEscaped()));
  l->setToolTip(Tekst(2367));
  l->setAccessibleName(Tekst(2366));
  QObject::connect(l, &QLabel::linkActivated, l, [] { BewaaktOverig([] { TonenHelp(4022); }); });
  return l;
}

void RegistrerenGrondSubvensters() {
  RegistrerenTriLineairVenster();
  RegistrerenAardbevingVenster();
  RegistrerenLaagWaardenVensters();
  RegistrerenOverconsolidatieVenster();
  RegistrerenSchelpfactorVenster();
  RegistrerenBeddingConstanteVenster();
}

}  // namespace ormitra
