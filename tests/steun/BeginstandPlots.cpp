// The pictures and the plot windows: no plot window is open at the start,
// and the plot state, the picture options, the print target, the printer
// choice and the section computation are as the program starts with them.
#include <QPointer>

#include "ormitra/plots/AfbeeldingAfdrukken.h"
#include "ormitra/plots/GeometriePlaatje.h"
#include "ormitra/plots/MKappaDiagram.h"
#include "ormitra/plots/PrintKeuze.h"
#include "ormitra/plots/Tekenen.h"
#include "ormitra/plots/VelstoPlotGeometry.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/vensters/Vensterregister.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding plotsDeel([](Beginstand& b) {
  b.Daarna([] {
    for (TVensterNaam n : {Vensternaam::VelstoPrintCulmann1, Vensternaam::VelstoKeuzePrinten1, Vensternaam::VelstoPlotCulmannDrukken1,
                           Vensternaam::Glijvlakken, Vensternaam::VelstoPlotGeometry1, Vensternaam::VelstoPrintInformatie1, Vensternaam::Plotten_M_Kappadiagram,
                           Vensternaam::Plot_M_N_Kappa_Digram_3D})
      delete Formvariabele(n).data();
  });
  b.Onthouden(TekenDoel, PlotBreedte, PlotHoogte, PlotOrigineX, PlotOrigineY, PlotNaarPrinter, MetafileTekenen,
              BasisFontGrootte, TekenSchaalX, TekenSchaalY, SchermBreedte, SchermHoogte, FontNaamMain, LogoMap);
  b.Onthouden(RasterGlijvlakkenZichtbaar, GlijvlakkenAnkerschotTonen, EurocodeKeuzeZichtbaar,
              MetEurocodeVariatiesPeilen);
  b.Onthouden(plots::MKappaBerekeningHaak,
              plots::NormaalkrachtMKappa);
});

}  // namespace
}  // namespace ormitra::teststeun
