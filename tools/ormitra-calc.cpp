// Developer tool: calculates an Ormitra project without the window.
//   ormitra-calc [--plain] [--dutch] [--phi-c] [--csv FILE] PROJECT.ormjob
// Reads the project, checks it and runs it as the start button does, with
// the options the start dialog shows on opening; the report is written
// beside the project (PROJECT.ormrep), in rich text or with --plain in plain
// text, in English or with --dutch in Dutch. What a dialog or the error list
// (of the input check and of the run) would show goes to standard error; the tool asks nothing (a warning that a window would follow
// with a question comes without it), and where the run needs an answer it
// takes the one that lets the run go on. With --csv the result store is
// written to FILE. With --phi-c the phi-c reduction follows the last phase;
// a project for which the start dialog does not offer it (a probabilistic
// calculation, or coefficients given by hand on a level wall and surface)
// is refused with the reason, as a wrong command line.
// Exit status: 0 the run completed, 1 it stopped (or the input check found
// errors, or the report or the CSV could not be written: the earlier file
// stays), 2 the project could not be read; 3 for a wrong command line;
// 4 the run stopped on an arithmetic error (the input gives values beyond
// what the formulas hold; the report ends at the stop).
#include <filesystem>
#include <iostream>
#include <string>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/engine/Foutlijst.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/run/InvoerControle.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/ResultaatCsv.h"
#include "platform/Bestand.h"
#include "platform/Koppeling.h"

namespace {

int Gebruik() {
  std::cerr << "usage: ormitra-calc [--plain] [--dutch] [--phi-c] [--csv FILE] PROJECT.ormjob\n";
  return 3;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ormitra;
  bool plat = false, nederlands = false, phiC = false;
  std::string csv, project;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--plain")
      plat = true;
    else if (a == "--dutch")
      nederlands = true;
    else if (a == "--phi-c")
      phiC = true;
    else if (a == "--csv" && i + 1 < argc)
      csv = argv[++i];
    else if (!a.empty() && a[0] != '-' && project.empty())
      project = a;
    else
      return Gebruik();
  }
  if (project.empty()) return Gebruik();

  platform::StilleKoppeling koppeling;
  koppeling.meldingenTonen = true;
  platform::InstallerenHaak(&koppeling);
  TGereedschapDiensten diensten;  // a tool keeps no safety file of its own
  platform::InstallerenHaak<TRekenDiensten>(&diensten);
  TaalNummer = nederlands ? 1 : 2;
  TaalKeuze();
  RTFUitvoer = !plat;

  std::error_code ec;
  const std::string pad = std::filesystem::absolute(project, ec).string();
  bool fout = false;
  InlezenProjectBestand(pad, fout);
  if (fout) return 2;
  MainForm.Databestand = pad;
  // The reduction the start dialog would not offer is refused, not dropped:
  // a report without the section asked for would pass for the answer.
  if (phiC && !PhiCReductieAangeboden(Rekenopties)) {
    std::cerr << "--phi-c: "
              << (Rekenopties.ProbabilistischeBerekening
                      ? "a probabilistic calculation has no phi-c reduction"
                      : "the phi-c reduction needs earth-pressure coefficients computed by the program or a sloping "
                        "wall or surface; this project gives its coefficients by hand")
              << '\n';
    return 3;
  }

  bool invoerFout = false;
  InstallerenRekenHaken();  // the input check judges sections with the analyses
  ControlerenInvoer(InvoerRecords, invoerFout);
  // Errors stop the run; warnings are told and the run goes on.
  for (const auto& regel : LopendeFoutlijst().Meldingen) std::cerr << regel << '\n';
  if (invoerFout) return 1;
  // The run may list lines of its own (a surface the wedge analysis
  // refuses), in a list of their own: the window shows them, so the tool
  // prints them too.
  SluitenFoutlijst(LopendeFoutlijst());
  TStartOpties opties{pad};
  opties.PhiCReductie = phiC;
  const TRekenUitkomst uitkomst = StartenBerekening(InvoerRecords, opties);
  if (const TFoutlijst& lijst = LopendeFoutlijst(); lijst.Open)
    for (const auto& regel : lijst.Meldingen) std::cerr << regel << '\n';
  // The report's name only when this run's report is in its place.
  const bool rapport = uitkomst == TRekenUitkomst::Voltooid || uitkomst == TRekenUitkomst::Gestopt ||
                       uitkomst == TRekenUitkomst::Rekenfout;
  if (rapport) std::cout << RapportnaamRun() << '\n';
  if (!csv.empty()) {
    try {
      OpslaanResultaatCsv(Runresultaat(), csv);
    } catch (const platform::BestandFout& e) {
      std::cerr << e.what() << '\n';
      return 1;
    }
  }
  if (uitkomst == TRekenUitkomst::Rekenfout) return 4;
  return uitkomst == TRekenUitkomst::Voltooid ? 0 : 1;
}
