// The problem data, results, settings and main-window hook of Tarvelo.
#include "tarvelo/core/Camera3D.h"
#include "tarvelo/core/Palen3D.h"
#include "tarvelo/core/QarnDecla.h"
#include "tarvelo/core/QarnReken.h"
#include "tests/steun/Beginstand.h"

namespace tarvelo {
namespace {

using ormitra::teststeun::Beginstand;

const ormitra::teststeun::Aanmelding tarveloDeel([](Beginstand& b) {
  b.Onthouden(Probleem, NaamInvoerBestand, KeuzeEigenschappen, InvoerGereed, BerekeningGereed,
              BerekeningMislukt, PalenplanStabiel, VervormingenBasis, VervormingenCombinatie,
              PaalKrachtenBasis, PaalKrachtenCombinatie, BasisGeldig, CombinatieGeldig, PlotModus,
              PlotCombinatie, GekozenBelastingGeval, ZoomFactor, VergrotingsFactor,
              MarkeerStaafInRood, GemarkeerdeStaaf, Teken3DOpties, SchermPosities2D,
              SchermPosities3D, TekenenStaven, RTFWeergave, TaalKeuzeNr, TaalIndex, TaalOffset,
              AutomatischeVersieControle, KaderLijnen, GeenLogoAfdrukken, HomepageAdres,
              PrintTitel, OutputDirectory, IniDirectory, DownloadDirectory);
  b.Onthouden(StijfheidsMatrix, WerkMatrix, WerkBelastingen, HellingsHoeken, RichtingsHoeken,
              KapVerplaatsing, PaalKrachten, GroepsMidden, GroepsLengte, MechanismeVrijheden, Mechanisme);
  b.Onthouden(Camera3D, Beeldvlak3D, Grenzen3D, Verschuiving3D, VerschuivingStap3D, VergrotingsBasis3D,
              VorigeSpinnerPositie3D, ModelGrenzen3D);
  b.Haak(&InstallerenHoofdvenster);
});

}  // namespace
}  // namespace tarvelo
