#pragma once
// Tarvelo's routines over the problem data: reset and example, the input
// file, the cap stiffness and its solution, displaced positions, and the
// report with its echo.

#include <atomic>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/WachtendeKopieen.h"
#include "tarvelo/core/QarnDecla.h"

namespace tarvelo {

// ---- The main window as the core sees it ------------------------------------
// The program with windows installs its own; without one these do nothing.
class HoofdvensterKoppeling {
 public:
  virtual ~HoofdvensterKoppeling() = default;
  virtual void ProbleemNietIngevoerd() {}  // disable calculation, echo and plots
  virtual void AllesNietAfgevinkt() {}     // clear the check marks of the input items
  virtual void ProbleemIngevoerd() {}      // enable them
  virtual void AllesAfgevinkt() {}         // check all input items
  virtual void BerekeningInschakelen() {}  // enable the calculation command
  virtual void VervormingenPlotInschakelen() {}
  // Shows a report or echo written into OutputDirectory in the report editor.
  virtual void TonenUitvoerInEditor(const std::string& naam) {}
};
HoofdvensterKoppeling& Hoofdvenster();
HoofdvensterKoppeling* InstallerenHoofdvenster(HoofdvensterKoppeling* h);

// ---- Problem data -------------------------------------------------------------
// The pile tables are part of the data; reserving fills them with the values
// of a new problem, so no window ever shows unset memory.
void ReserverenPaalGeheugen();
void VrijgevenPaalGeheugen();
void InitialiserenProbleem();
void InitialiserenVoorbeeld();
// The problem-data part of InitialiserenProbleem, on any record.
void InitialiserenProbleemGegevens(TypeProbleem& p);

// Empty when the counts of a problem lie within the tables; else the message
// that says which does not. The windows keep them inside; the writer and the
// calculation check again, so nothing is ever read beyond a table.
std::string FoutInAantallen(const TypeProbleem& p);
// Empty when every real that the calculation and the echo read is a finite
// number within the range of its kind (Bereiken.h; 0 allowed where a new
// problem holds it); else the message that names the pile, case or
// combination and the value that does not.
std::string FoutInWaarden(const TypeProbleem& p);
// The same without the allowance for 0 for the stiffness the calculation
// uses: E, A and L or EA/L by the way of input.
std::string FoutVoorBerekening(const TypeProbleem& p);

// ---- Input file (".TarveloIN") -----------------------------------------------
// A file that cannot be read, is damaged or truncated, or holds counts beyond
// the tables: the message says what and where. The problem in memory is then
// exactly as it was.
class InvoerBestandFout : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
void InlezenInvoerBestand(const std::string& naam);
// Writes through a temporary file beside the target; on failure the earlier
// file stays and InvoerBestandFout is raised. A read-only file is not
// replaced (the temporary file would be renamed over it).
void WegschrijvenInvoerBestand(const std::string& naam);
// True when the file exists and is read-only: its owner may not write it,
// whoever runs the program, or this user has no right to write it.
bool AlleenLezen(const std::string& naam);
// The whole file as bytes, and back into a record (the work of the two above).
std::string InvoerBestandTekst(const TypeProbleem& p);
void InvoerBestandLezen(std::string_view bytes, TypeProbleem& p);

// Whether every pile has the same properties in the way they are entered
// (EA/L, or E, A and L). The file has no field for "All piles equal
// properties": reading a file ticks it by this, so the choice comes back
// after save and reopen.
bool AllePalenGelijk(const TypeProbleem& p);

// Free texts as code lists ("937,97,"); on UTF-8 texts. A text is decoded
// only when it is the code list a writer makes of a text: any other text,
// one of digits and commas typed as it is ("2,5"), stays as it is.
std::string CoderenTekenCodes(std::string_view tekst);
std::string DecoderenTekenCodes(std::string_view tekst);

// ---- Safety copy ---------------------------------------------------------------
// When the system ends the program (SIGTERM, SIGHUP, SIGINT) with a problem
// not yet saved, that problem goes to an input file of the program's own,
// and the settings record it with the input file it belongs to; a next start
// reads it back.
// The copy's full name, one of this program's own
// ("SafetyStore-<copy mark>.TarveloIN"): in OutputDirectory (made when
// missing), or in the system's temporary folder when that folder cannot be
// written.
std::string VeiligheidsKopieNaam();
// Writes the problem and records it, with the reason given ("SIGTERM");
// never asks, never shows anything and never throws: the program is ending.
// True when the copy was written.
bool OpslaanVeiligheidsKopie(const std::string& reden);
// The settings key under which every program records its copy.
const std::string& VeiligheidsKopieSleutel();
// At the start: every recorded copy that waits, newest first, each read on
// trial so that one that fails says why (leesfout) before the user chooses;
// the problem in memory stays as it is. A record whose file is gone is
// forgotten.
std::vector<platform::WachtendeKopie> WachtendeVeiligheidsKopieen();
// Reads the copy back, gives the problem the name of the input file it
// belongs to and ends its record: true. False when another program took it
// since it was listed (leesfout empty), or when it fails to read: the
// problem stays as it was, the record waits, and leesfout says why.
bool TerugnemenVeiligheidsKopie(platform::WachtendeKopie& Kopie);
// Writes the copy's problem as an input file under Doel; the problem in
// memory stays as it is. Throws InvoerBestandFout, saying why, when the copy
// cannot be read or Doel cannot be written.
void BewarenVeiligheidsKopieAls(const platform::WachtendeKopie& Kopie, const std::string& Doel);

// ---- Calculation --------------------------------------------------------------
// The cap is solved in the group's own frame: about GroepsMidden, the
// middle of the box around the pile heads, with each rotation carried as
// the movement it gives at GroepsLengte, the largest distance of a head
// from that middle (1 m when all heads coincide). The stiffness, the pile
// vectors and the working loads below are in that frame; what the
// substitution returns (and the plots draw from) is the displacement of the
// cap at the origin, what the report prints its displacement at
// GroepsMidden.
using Matrix6 = Reeks<Componenten, 1, 6>;
inline VectorType GroepsMidden;                                      // stored order, m
inline double GroepsLengte = 1;                                      // m
inline Matrix6 StijfheidsMatrix;                                     // K as assembled, group frame
inline Matrix6 WerkMatrix;                                           // U on and above the diagonal, multipliers below
inline Reeks<Componenten, 1, MaxBelastingGevallen> WerkBelastingen;  // group frame, interchanged
inline PaalTabel<double> HellingsHoeken;                             // alpha, rad
inline PaalTabel<double> RichtingsHoeken;                            // beta, rad
// Each pile's unit axis and its moment about GroepsMidden over
// GroepsLengte, set when the stiffness is assembled: every load case reuses
// them. Component by component ([i][p]), so that the forces of
// neighbouring piles are computed side by side.
inline Reeks<PaalTabel<double>, 1, 6> PaalVectoren;
// The movements of the cap that no pile resists (the group is a
// mechanism): their number, and the projection onto them in the group
// frame; zero when every movement meets a stiffness of its own. Set when
// the stiffness is assembled.
inline int MechanismeVrijheden = 0;
inline Matrix6 Mechanisme;
inline Componenten KapVerplaatsing;     // u of the case last solved
inline PaalTabel<double> PaalKrachten;  // N of the case last evaluated

void OpbouwenStijfheidsMatrix();
void EliminerenStijfheidsMatrix();
// The cap displacement at the origin for a base case; false when the group
// cannot carry the case (GevalDraagbaar) or the substitution met a zero (or
// unusable) diagonal.
bool OplossenBelastingGeval(Componenten& u, int geval);
// Whether the group can carry base case geval: always, unless it is a
// mechanism; vertical piles alone carry a case without horizontal loads and
// moment about the vertical axis. When it cannot, ontbrekend marks the
// components (stored order, about GroepsMidden) in which equilibrium is
// missing: those of the load's share that no pile can take. None is marked
// when the piles could balance the load: the cap is then only free to move,
// as VrijeBewegingen says.
bool GevalDraagbaar(int geval, Reeks<bool, 1, 6>& ontbrekend);
// The movements of a mechanism that no pile resists, one basis of them the
// same in every order of the piles: each a translation at GroepsMidden (m)
// and a rotation (rad), stored order. Empty when the group has none.
std::vector<Componenten> VrijeBewegingen();
// A point as the report names it: "X = 1.000, Y = 2.000, Z = 0.000 m".
std::string PuntTekst(const VectorType& p);
// GroepsMidden so named: where the report's cap displacements are taken
// and the moments of a load are judged.
std::string GroepsMiddenTekst();
// A cap displacement at the origin as it is at GroepsMidden (rotations the
// same, in radians), and back.
Componenten GroepsVerplaatsing(const Componenten& u);
Componenten OorsprongVerplaatsing(const Componenten& g);
// A load at ReferentiePunt in the group frame: the moments about
// GroepsMidden over GroepsLengte.
Componenten GroepsBelasting(Componenten b);
// The axial force of every pile for cap displacement u, from the pile
// vectors of the last assembly.
void BerekenenPaalKrachten(PaalTabel<double>& krachten, const Componenten& u);
// The pile's unit axis and its moment about the origin, stored order.
Componenten PaalVector(double alpha, double beta, const VectorType& kop);
// The movement of a point r of the cap (stored order) under cap displacement
// u: the small rigid-body movement u + theta x r. A pile's force is its
// stiffness times this movement of its head along its axis, so the report
// prints this one (the plots magnify and turn the cap as a whole instead).
VectorType KopVerplaatsing(const Componenten& u, const VectorType& r);
void MeldingNietOplosbaar();
// Ends a calculation that cannot go on (BerekeningMislukt) with an error
// message that names the input at fault.
void WeigerenBerekening(const std::string& melding);
// The checks of the counts and values, the assembly and the factorisation
// before a report; false, after telling the user why, when the problem
// cannot be calculated.
bool VoorbereidenBerekening();
// The whole calculation and report under a bare name in OutputDirectory.
void RekenenPalenplan(const std::string& rapportNaam);
// The report name for an input name: its file part with ".TarveloOUT". A job
// not yet saved has no file part: its report is named after its job title
// (the characters no file name takes replaced), or "Untitled" without one,
// so that neither report nor PDF becomes a hidden file.
std::string RapportNaam(const std::string& invoerNaam, const std::string& titel = {});

// KopVerplaatsing of a pile's head under the stored result of a base case or
// a combination (nothing moves for one without a result).
VectorType OpgeslagenKopVerplaatsing(int paal, int geval, bool combinatie);
// Whether the last calculation left a result for that base case or
// combination: an unstable one (or one never calculated) has none, and a
// picture of it shows the cap where it stood.
bool ResultaatAanwezig(int geval, bool combinatie);
void VerplaatstePositiePaal(int paal, int geval, bool combinatie, double factor, double& X, double& Y,
                            double& Z);
double VerplaatstePositiePunt(double X, double Y, double Z);

// ---- Report -------------------------------------------------------------------
// How far a report being made has come, read by another thread while it is
// made: the base cases and combinations done of all; setting Stoppen ends
// the making after the case at hand.
struct RapportVoortgang {
  std::atomic<int> Gedaan{0}, Totaal{0};
  std::atomic<bool> Stoppen{false};
  // A substitution met a zero diagonal: the message of that is the caller's
  // to show, on its own thread.
  std::atomic<bool> NietOplosbaar{false};
};
// The progress record of the report being made on this thread, if it has
// one: the calculation's messages go there instead of to the user.
inline thread_local RapportVoortgang* VoortgangMeldingen = nullptr;
// The report under a bare name in OutputDirectory; true when every base
// case could be solved (BerekeningGereed follows it).
bool SchrijvenUitvoerRapport(const std::string& naam);
// The same report in memory, after VoorbereidenBerekening; false when a
// substitution failed and the report ends there, or when it was stopped
// (the report is then incomplete).
bool OpstellenUitvoerRapport(std::string& rapport, RapportVoortgang* voortgang = nullptr);
// The report made and saved under a bare name in OutputDirectory, without
// showing it; raises platform::BestandFout when it cannot be saved and saves
// nothing when it was stopped. What SchrijvenUitvoerRapport returns.
bool MakenUitvoerRapport(const std::string& naam, RapportVoortgang* voortgang = nullptr);
// The stand-alone echo "EchoInput" in OutputDirectory.
void SchrijvenInvoerEcho();
// The report and echo as bytes (RTF in the ANSI code page or UTF-8 text).
std::string EchoTekst(bool losstaand);

}  // namespace tarvelo
