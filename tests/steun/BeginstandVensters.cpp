// The windows that the program keeps one of: none is open at the start, so
// one left open by a test is closed, and the next test opens a new one.
#include <QPointer>

#include "ormitra/shell/Foutlijstvenster.h"
#include "ormitra/shell/NumeriekFormaatSetUp.h"
#include "ormitra/shell/TaalKeuzeVelsto.h"
#include "ormitra/shell/Uiterlijk.h"
#include "ormitra/shell/Vergrootglas.h"
#include "ormitra/shell/Vormgeving.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/Werkblad.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/shell/ExterneDiensten.h"
#include "ormitra/shell/OpslagBijFout.h"
#include "ormitra/shell/VelstoBesturingBovendam.h"
#include "ormitra/shell/VelstoInformatie.h"
#include "ormitra/shell/VelstoNieuweVersie.h"
#include "ormitra/shell/VelstoRekenProces.h"
#include "ormitra/shell/VelstoVoortgang.h"
#include "ormitra/shell/Versiecontrole.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

template <class... W>
void Sluiten(QPointer<W>&... vensters) {
  (delete vensters.data(), ...);
}

const Aanmelding venstersDeel([](Beginstand& b) {
  // The work-area picture and the hooks of the look and the screen tools.
  b.Onthouden(Werkbladstand, WerkbladProgrammaMap, SchermBronHaak);
  // The look the appearance windows set.
  b.Onthouden(StringGridTekenStijl, AutomatischeSchermHoogte, ReferentieSchermHoogte, SchermHoogteStart,
              ButtonFlatStyle, TaalKeuzeIndex, EenhedenKeuze, SkinningBijStart);
  b.Daarna([] {
    Sluiten(NumeriekFormaatSetUp, TaalKeuzeVelsto, AanpassenFormaatSchermen, VelstoWerkblad1, Vergrootglas,
            ScreenCapture);
    Sluiten(OpslagBijFout, Form116, VelstoBesturingBovendam1, VelstoRekenProces1,
            VelstoVoortgangRekenen1, VelstoVoortgangAfda1, VluchtigeInformatie, Form94, VelstoAbout1, Form68, VelstoWijzigen,
            Form96, BrenikWebBrowser);
  });
  // The version check, the ways out of the program and the choices of the
  // external-programs dialog.
  b.Onthouden(UpdateAdres, VersieInternetNr, NieuweVersieBeschikbaar, VersieInformatieRegels, DownloadMap, TraagContactGemeld,
              AutomatischeVersieControle, ExterneEditorKeuze, CodeExterneSpreadSheet, SpreadsheetBovenop,
              InterneBrowser);
});

}  // namespace
}  // namespace ormitra::teststeun
