#include "tarvelo/gui/TarveloVensters.h"

#include <QAction>

#include "tarvelo/core/QarnReken.h"
#include "tarvelo/gui/Belastingen.h"
#include "tarvelo/gui/PaalEigenschappen.h"
#include "tarvelo/gui/PaalGeometrie.h"
#include "tarvelo/gui/Palenplan2D.h"
#include "tarvelo/gui/TarveloMain.h"

namespace tarvelo {

// An input part confirmed: its menu item checked, the calculation enabled
// once every part is in.
void InvoerAfgerond(const char* menuItem) {
  TSDIAppForm* h = SDIAppForm();
  if (!h) return;
  if (QAction* a = h->Opdracht(menuItem)) a->setChecked(true);
  h->AllesIngevoerd();
}

void MakenInvoerVensters(TSDIAppForm* hoofd) {
  Form8 = new TForm8(hoofd);
  Form4 = new TForm4(hoofd);
  Form3 = new TForm3(hoofd);
  QarnGeneratieCoordinaten = new TQarnGeneratieCoordinaten(hoofd);
  Form5 = new TForm5(hoofd);
  Form6 = new TForm6(hoofd);
  Form7 = new TForm7(hoofd);
  QarnBelastingCombinaties = new TQarnBelastingCombinaties(hoofd);
}

namespace {
void MetPlan(QWidget* venster, const std::function<void()>& tonen) {
  PlotModus.PlotGeometrie = true;
  if (Form8) Form8->Tonen();
  if (venster) tonen();
}
}  // namespace

void PlaatsVanDePalenClick() {
  MetPlan(Form4, [] { Form4->Tonen(); });
}
void EigenschappenPalenClick() {
  MetPlan(Form5, [] { Form5->Tonen(); });
}
void HellingenPalenClick() {
  MetPlan(Form6, [] { Form6->Tonen(); });
}
void BelastingPalenplanClick() {
  MetPlan(Form7, [] { Form7->Tonen(); });
}
void PlottenGeometrieClick() {
  PlotModus = {true, false, false};
  if (Form8) {
    Form8->ZoemenWindow = false;
    Form8->Tonen();
  }
}
void PlottenVervormingenClick() {
  PlotModus = {false, false, true};
  PlotCombinatie = false;
  if (Form8) {
    Form8->ZoemenWindow = false;
    Form8->Tonen();
  }
}

}  // namespace tarvelo
