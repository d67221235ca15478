// The window foundation's shared state: the hub's presence hook, and the
// spreadsheet link with its settings (no link at the start), and the help
// service: its folder as the program finds it, and no browser ever started by
// a test (a help button answers as if its page had opened).
#include "ormitra/vensterkern/GridKlembord.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Spreadsheetkoppeling.h"
#include "ormitra/vensters/Vensterregister.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding gridsDeel([](Beginstand& b) {
  b.Onthouden(AangevenAanwezigeConditiesHaak);
  b.Onthouden(CodeExterneSpreadSheet, SpreadsheetBovenop, SpreadsheetMap);
  b.Onthouden(HelpMap);
  b.Daarna([] {
    AfsluitenSpreadSheet();
    HelpOpenenHaak = [](const std::string&) { return true; };
  });
});

}  // namespace
}  // namespace ormitra::teststeun
