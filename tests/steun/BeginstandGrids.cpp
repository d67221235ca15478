// The window foundation's shared state: the hub's presence hook, and the
// spreadsheet link with its settings (no link at the start), and the help
// service: its folder as the program finds it, and no browser ever started by
// a test (a help button answers as if its page had opened).
#include "ormitra/vensterkern/GridKlembord.h"
#include "common/Omgeving.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Spreadsheetkoppeling.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/qt/Dialogen.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding gridsDeel([](Beginstand& b) {
  b.Onthouden(AangevenAanwezigeConditiesHaak);
  // Nothing answers the dialogs or stands in for the machine.
  b.Haak(&platform::InstallerenHaak<platform::qt::TDialogen>);
  b.Haak(&platform::InstallerenHaak<common::TOmgeving>);
  b.Onthouden(CodeExterneSpreadSheet, SpreadsheetBovenop, SpreadsheetMap);
  b.Onthouden(HelpMap);
  b.Daarna([] {
    AfsluitenSpreadSheet();
    HelpOpenenHaak = [](const std::string&) { return true; };
  });
});

}  // namespace
}  // namespace ormitra::teststeun
