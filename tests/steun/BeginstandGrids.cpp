// The window foundation's shared state: the
// spreadsheet link with its settings (no link at the start), and the help
// service: its folder as the program finds it, and no browser ever started by
// a test (a help button answers as if its page had opened).
#include "ormitra/vensterkern/GridKlembord.h"
#include "common/Omgeving.h"
#include "ormitra/vensters/Hulp.h"
#include "platform/Haak.h"
#include "ormitra/vensters/Spreadsheetkoppeling.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/qt/Dialogen.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

// Stands in for the machine's browser: a help page answers as opened.
struct HulpZonderBrowser : common::TOmgeving {
  std::optional<bool> HulpPaginaOpenen(const std::string&) override { return true; }
};

const Aanmelding gridsDeel([](Beginstand& b) {
  // Nothing answers the dialogs; the machine is stood in for only where it
  // would start a browser.
  b.Haak(&platform::InstallerenHaak<platform::qt::TDialogen>);
  b.Haak(&platform::InstallerenHaak<common::TOmgeving>);
  b.Onthouden(CodeExterneSpreadSheet, SpreadsheetBovenop, SpreadsheetMap);
  b.Onthouden(HelpMap);
  b.Daarna([] {
    AfsluitenSpreadSheet();
    static HulpZonderBrowser hulp;
    platform::InstallerenHaak<common::TOmgeving>(&hulp);
  });
});

}  // namespace
}  // namespace ormitra::teststeun
