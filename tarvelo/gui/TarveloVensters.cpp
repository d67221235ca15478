#include "tarvelo/gui/TarveloVensters.h"

#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "tarvelo/core/QarnReken.h"
#include "tarvelo/gui/Belastingen.h"
#include "tarvelo/gui/PaalEigenschappen.h"
#include "tarvelo/gui/PaalGeometrie.h"
#include "tarvelo/gui/Palenplan2D.h"
#include "tarvelo/gui/PlotGeometrie3D.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tarvelo/gui/TitelRegels.h"

namespace tarvelo {

void InvoerAfgerond(THoofdOpdracht menuItem) {
  TSDIAppForm* h = SDIAppForm();
  if (!h) return;
  h->Opdracht(menuItem).setChecked(true);
  h->AllesIngevoerd();
}

namespace {

// The plan view and the 3-D view follow each other's tab, load kind and
// magnification. What one window passes on is not passed back while the
// other follows it, so neither echoes the change to the first.
bool volgt = false;
void Volgen(const std::function<void()>& doen) {
  if (volgt) return;
  volgt = true;
  try {
    doen();
  } catch (...) {
    volgt = false;
    throw;
  }
  volgt = false;
}

bool PlanZichtbaar() { return Form8 && Form8->isVisible(); }
QPointer<TPlotGeometrie3D> gemaakt3D;
void KoppelenPlan(TPlotGeometrie3D* drieD);

void KoppelenDrieD() {
  // Asking whether it is visible does not make it.
  DrieD.Zichtbaar = [] { return gemaakt3D && gemaakt3D->isVisible(); };
  DrieD.Tonen = [] { PlotGeometrie3D()->Tonen(true); };
  DrieD.Verschijnen = [] { PlotGeometrie3D()->Tonen(false); };
  DrieD.Sluiten = [] { PlotGeometrie3D()->close(); };
  DrieD.Hertekenen = [] { PlotGeometrie3D()->FormPaint(); };
  DrieD.TabKiezen = [](int index) {
    Volgen([index] {
      TPlotGeometrie3D* v = PlotGeometrie3D();
      if (index < 0 || index >= v->TabSet1->count()) return;
      {
        const QSignalBlocker stil(v->TabSet1);
        v->TabSet1->setCurrentIndex(index);
      }
      v->TabSet1Click(index);
    });
  };
  DrieD.CombinatieKiezen = [](bool combinatie) {
    Volgen([combinatie] {
      TPlotGeometrie3D* v = PlotGeometrie3D();
      QRadioButton* knop = v->RadioKeuze[combinatie ? 1 : 0];
      if (knop->isChecked()) return;
      knop->setChecked(true);
      v->RadioGroup1Click();
    });
  };
  DrieD.FactorZetten = [](const QString& tekst) {
    Volgen([&tekst] {
      TPlotGeometrie3D* v = PlotGeometrie3D();
      if (v->Edit(12)->text() == tekst) return;
      v->Edit(12)->setText(tekst);
      v->Edit12Change();
    });
  };

  Bijmaken3D = [](TPlotGeometrie3D* drieD) {
    gemaakt3D = drieD;
    KoppelenPlan(drieD);
  };
}

void KoppelenPlan(TPlotGeometrie3D* drieD) {
  drieD->PlanLastSoort = [](int keuze) {
    if (!PlanZichtbaar()) return;
    Volgen([keuze] {
      QAbstractButton* knop = Form8->keuze_->button(keuze);
      if (!knop || knop->isChecked()) return;
      knop->setChecked(true);
      Form8->RadioGroup1Click(keuze);
    });
  };
  drieD->PlanTab = [](int index) {
    if (!PlanZichtbaar()) return;
    Volgen([index] {
      if (index < Form8->TabSet1->count()) Form8->TabSet1Click(index);
    });
  };
  drieD->PlanVergroting = [](const QString& tekst) {
    if (!PlanZichtbaar()) return;
    Volgen([&tekst] {
      if (Form8->MaskEdit1->text() == tekst) return;
      Form8->MaskEdit1->setText(tekst);
      Form8->MaskEdit1Change();
    });
  };
}

}  // namespace

void MakenInvoerVensters(TSDIAppForm* hoofd) {
  Form8 = new TForm8(hoofd);
  Form4 = new TForm4(hoofd);
  Form3 = new TForm3(hoofd);
  QarnGeneratieCoordinaten = new TQarnGeneratieCoordinaten(hoofd);
  Form5 = new TForm5(hoofd);
  Form6 = new TForm6(hoofd);
  Form7 = new TForm7(hoofd);
  QarnBelastingCombinaties = new TQarnBelastingCombinaties(hoofd);
  // The 3-D view itself is made when first shown, and coupled then.
  KoppelenDrieD();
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
bool BevestigenInvoerVensters() {
  // Sub-windows first: the combinations belong to the loads, and the rakes
  // window closes the coordinates window it opened.
  const std::pair<TTarveloVenster*, QPushButton*> vensters[] = {
      {QarnBelastingCombinaties, QarnBelastingCombinaties ? QarnBelastingCombinaties->BitBtn1 : nullptr},
      {Form7, Form7 ? Form7->BitBtn1 : nullptr},
      {Form4, Form4 ? Form4->BitBtn1 : nullptr},
      {Form5, Form5 ? Form5->BitBtn1 : nullptr},
      {Form6, Form6 ? Form6->BitBtn1 : nullptr}};
  for (auto [venster, ok] : vensters) {
    if (!venster || !venster->InvoerOpen()) continue;
    ok->click();
    if (venster->isVisible()) {
      venster->Tonen();
      return false;
    }
  }
  // The title lines dialog stores only on OK: typed titles count as input
  // too, so a save or a run takes them along.
  const TSDIAppForm* h = SDIAppForm();
  if (h && h->Form1 && h->Form1->isVisible()) h->Form1->BitBtn1->click();
  return true;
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
