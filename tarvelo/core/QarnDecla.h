#pragma once
// Tarvelo's problem data: the pile group, its base load cases and load
// combinations, the flags of the input state, the results that the report
// fills for the plots, and the view and settings variables of the windows.
//
// Every module works on one instance of each, as inline variables. The data
// that an input file holds are grouped in one record, `Probleem`, so the file
// reader can fill a copy and take it over only when the whole file was good;
// each field is also reachable under its own name (`AantalPalen`,
// `PaalKoppen`, ...) as a reference into that record.
//
// Axes: Z vertical and positive downwards, X and Y in the plan. Points and
// the six load and displacement components are stored vertical first:
// VectorType.x = Z, .y = X, .z = Y; components 1..6 = Fz, Fx, Fy, Mz, Mx, My
// (or the matching translations and rotations).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Reeks.h"

namespace tarvelo {

using platform::Reeks;

// Limits of the tables.
inline constexpr int MaxPalen = 10000;
inline constexpr int MaxBelastingGevallen = 100;
inline constexpr int MaxCombinaties = 65535;  // the count is an unsigned 16-bit number

// The largest input file: a problem at every table limit, with 65535
// combinations of one term per base case and long descriptions, stays well
// below it. The reader refuses a larger file before reading it, the writer
// will not write one.
inline constexpr std::size_t MaxInvoerBestandGrootte = std::size_t{512} << 20;
// A combination factor beyond this is no load factor but a typing error; the
// reader refuses it, the writer and the calculation name the combination.
inline constexpr double MaxCombinatieFactor = 1.0e6;
// Loads (kN, and kNm about the origin) beyond this are refused by the
// calculation, naming the load case: far beyond any foundation, and small
// enough that no displacement or force of a case can overflow.
inline constexpr double MaxBelasting = 1.0e12;
// The same for a pile's stiffness EA/L (kN/m): ten thousand times the
// stiffest real pile. A stiffer pile would swamp the others in the rounding
// of the solution, which then fails as if the group were singular.
inline constexpr double MaxStijfheid = 1.0e12;
// And for a pile head's distance from the origin along each axis (m): a
// site plan in local coordinates stays far inside it, and the plan's axes,
// scales and displaced positions keep their digits.
inline constexpr double MaxCoordinaat = 1.0e6;

// A rake n below this is a vertical pile.
inline constexpr double VerticaalGrens = 1.01e-35;
// The rake stored for a pile entered as vertical.
inline constexpr double VerticaleHelling = 1.0e-35;

// Whether a pile with rake n leans. A rake of zero or below has always meant
// a vertical pile (files hold 0 and negative rakes for it), so everything
// that turns a rake into an angle, a toe or a mark asks this one question:
// the calculation, the report, the lists and the drawings cannot disagree.
inline bool PaalSchuin(double n) { return n >= VerticaalGrens; }
// The angle of the pile axis with the vertical (radians) for rake n:1.
inline double HellingsHoek(double n) { return PaalSchuin(n) ? std::atan(1.0 / n) : 0.0; }

struct VectorType {
  double x = 0, y = 0, z = 0;
  friend bool operator==(const VectorType&, const VectorType&) = default;
};

// The six components of a load or a cap displacement, stored order.
using Componenten = Reeks<double, 1, 6>;
template <class T>
using PaalTabel = Reeks<T, 1, MaxPalen>;

// [case or combination][pile]; index 0 of both not used.
using TPaalTot = std::vector<std::vector<double>>;
// Cap displacement per case or combination; index 0 not used.
using TVervormingenPlot = std::vector<Componenten>;

struct TypeTekenenStaven {
  bool Tekenen = false;
  std::uint32_t Kleur = 0;  // colour as 0x00BBGGRR
};

struct WaardenOpSchermTypeN {
  std::vector<int> X, Y;
};

struct TypeGeneratieInstellingen {
  std::uint16_t AantalX = 0, AantalY = 0;  // piles along X and along Y
  double AfstandX = 0, AfstandY = 0;       // centre distances, m
  double Hoek = 0;                         // angle between the rows, degrees
  friend bool operator==(const TypeGeneratieInstellingen&, const TypeGeneratieInstellingen&) = default;
};

struct TypeCapaciteit {
  double MaxDruk = 0;  // maximum compression force, kN
  double MaxTrek = 0;  // maximum tension force, kN
  friend bool operator==(const TypeCapaciteit&, const TypeCapaciteit&) = default;
};

struct TypeInvoerGereed {
  bool Plaats = false, Eigenschappen = false, Hellingen = false, Belasting = false;
};

// Everything the input file holds.
struct TypeProbleem {
  std::string Titel1, Titel2;
  std::uint16_t AantalPalen = 50;
  std::uint16_t AantalBelastingGevallen = 0;
  std::uint16_t StijfheidsInvoer = 0;  // 1: EA/L from E, A and L; 0: EA/L as entered
  bool StijfheidDirectIngevoerd = false;
  TypeGeneratieInstellingen GeneratieInstellingen;

  PaalTabel<VectorType> PaalKoppen;    // m, stored order
  PaalTabel<double> PaalEModulus;      // kN/m2
  PaalTabel<double> PaalOppervlak;     // m2
  PaalTabel<double> PaalLengte;        // m
  PaalTabel<double> PaalStijfheid;     // EA/L, kN/m
  PaalTabel<double> PaalRichtingHoek;  // degrees, from X towards Y
  PaalTabel<double> PaalHelling;       // n of n:1

  Reeks<Componenten, 1, MaxBelastingGevallen> Belastingen;
  VectorType ReferentiePunt;
  std::vector<std::string> BelastingOmschrijving;  // index 1..count

  // Combination k: its description at index k, its terms at index k - 1.
  std::uint16_t AantalCombinaties = 0;
  std::vector<std::string> CombinatieOmschrijving;
  std::vector<int> CombinatieAantal;
  std::vector<std::vector<int>> CombinatieGevallen;
  std::vector<std::vector<double>> CombinatieFactoren;

  bool CapaciteitenGegeven = false;
  PaalTabel<TypeCapaciteit> MaxCapaciteiten;
};

inline TypeProbleem Probleem;

inline std::string& Titel1 = Probleem.Titel1;
inline std::string& Titel2 = Probleem.Titel2;
inline std::uint16_t& AantalPalen = Probleem.AantalPalen;
inline std::uint16_t& AantalBelastingGevallen = Probleem.AantalBelastingGevallen;
inline std::uint16_t& StijfheidsInvoer = Probleem.StijfheidsInvoer;
inline bool& StijfheidDirectIngevoerd = Probleem.StijfheidDirectIngevoerd;
inline TypeGeneratieInstellingen& GeneratieInstellingen = Probleem.GeneratieInstellingen;
inline PaalTabel<VectorType>& PaalKoppen = Probleem.PaalKoppen;
inline PaalTabel<double>& PaalEModulus = Probleem.PaalEModulus;
inline PaalTabel<double>& PaalOppervlak = Probleem.PaalOppervlak;
inline PaalTabel<double>& PaalLengte = Probleem.PaalLengte;
inline PaalTabel<double>& PaalStijfheid = Probleem.PaalStijfheid;
inline PaalTabel<double>& PaalRichtingHoek = Probleem.PaalRichtingHoek;
inline PaalTabel<double>& PaalHelling = Probleem.PaalHelling;
inline Reeks<Componenten, 1, MaxBelastingGevallen>& Belastingen = Probleem.Belastingen;
inline VectorType& ReferentiePunt = Probleem.ReferentiePunt;
inline std::vector<std::string>& BelastingOmschrijving = Probleem.BelastingOmschrijving;
inline std::uint16_t& AantalCombinaties = Probleem.AantalCombinaties;
inline std::vector<std::string>& CombinatieOmschrijving = Probleem.CombinatieOmschrijving;
inline std::vector<int>& CombinatieAantal = Probleem.CombinatieAantal;
inline std::vector<std::vector<int>>& CombinatieGevallen = Probleem.CombinatieGevallen;
inline std::vector<std::vector<double>>& CombinatieFactoren = Probleem.CombinatieFactoren;
inline bool& CapaciteitenGegeven = Probleem.CapaciteitenGegeven;
inline PaalTabel<TypeCapaciteit>& MaxCapaciteiten = Probleem.MaxCapaciteiten;

// Name of the current input file (empty for a new problem).
inline std::string NaamInvoerBestand;
inline std::uint8_t KeuzeEigenschappen = 0;

// Input state and results.
inline TypeInvoerGereed InvoerGereed;
inline bool BerekeningGereed = false;
inline bool BerekeningMislukt = false;
inline bool PalenplanStabiel = true;

// Results for the plots, filled by the report: cap displacement (m, rad) and
// axial pile force (kN, tension positive) per base case and combination.
inline TVervormingenPlot VervormingenBasis;
inline TVervormingenPlot VervormingenCombinatie;
inline TPaalTot PaalKrachtenBasis;
inline TPaalTot PaalKrachtenCombinatie;
// Whether the results above hold for a case or combination (index as
// above): an unstable case, or a combination using one, has none.
inline std::vector<bool> BasisGeldig;
inline std::vector<bool> CombinatieGeldig;

// View and settings variables of the windows.
struct TypePlotModus {
  bool PlotGeometrie = true, PlotBelastingen = false, PlotVervormingen = false;
};
inline TypePlotModus PlotModus;
inline bool PlotCombinatie = false;
inline int GekozenBelastingGeval = 1;
inline double ZoomFactor = 1.0;
inline double VergrotingsFactor = 0;
inline bool MarkeerStaafInRood = false;
inline int GemarkeerdeStaaf = 1;
inline Reeks<bool, 1, 3> Teken3DOpties{};
inline WaardenOpSchermTypeN SchermPosities2D;
inline WaardenOpSchermTypeN SchermPosities3D;
inline std::vector<TypeTekenenStaven> TekenenStaven;
inline bool RTFWeergave = true;
inline int TaalKeuzeNr = 2;  // 1 Dutch, 2 English
inline int TaalIndex = 0;
inline int TaalOffset = 20000;
inline bool AutomatischeVersieControle = true;
inline bool KaderLijnen = false;
inline bool GeenLogoAfdrukken = false;
inline std::string HomepageAdres = "https://www.tarvelo.example/";
inline std::string PrintTitel = "Tarvelo, pile groups under a rigid cap";

// Fixed folders, each ending in a separator. The program sets them at start;
// by default they lie in the user's data folder.
std::string StandaardProgrammaMap(const std::string& sub);
inline std::string OutputDirectory = StandaardProgrammaMap("Output");
inline std::string IniDirectory = StandaardProgrammaMap("INI");
inline std::string DownloadDirectory = StandaardProgrammaMap("Download");

inline const std::string FormaatEcho = " 0.0000E+00;-0.0000E+00";
inline const std::string FormaatUitvoer = " 0.00000E+00;-0.00000E+00";

// Removes every character other than the blank and the digits.
void VerwijderOngeldigeTekens(std::string& tekst);

// The company-logo settings from "Tarvelo.Instel/BedrijfsLogo" (sizes in mm).
// A size value missing inside an existing key raises the settings' read
// error; the outputs read until then keep their new values.
void LeesInstellingenLogo(std::string& bestandsnaam, double& boven, double& links, double& breedte,
                          double& hoogte, bool& geenLogo);

}  // namespace tarvelo
