// The report viewer the program keeps one of: none is open at the start;
// the print settings as the program starts with them, no settings window
// and no preview open; the recent-file lists start empty.
#include "common/RichPreview.h"
#include "ormitra/output/Afdrukinstellingen.h"
#include "ormitra/output/EditForm.h"
#include "ormitra/output/RecenteTekstbestanden.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding uitvoerDeel([](Beginstand& b) {
  b.Daarna([] {
    delete common::RichPreviewForm.data();
    delete Form77.data();
    delete Form81.data();
    delete Form85.data();
    delete EditForm.data();
    KopUitvoerTekst.clear();
    AfdrukKaderLijnen = false;
    GeenLogo = false;
    PaginasNummeren = true;
    KopLettertype = StandaardKopLettertype();
    RecenteTekstbestanden() = TRecenteTekstbestanden{};
    RecenteProjectbestanden() = TRecenteProjectbestanden{};
  });
});

}  // namespace
}  // namespace ormitra::teststeun
