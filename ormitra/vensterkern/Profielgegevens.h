#pragma once
// The data behind the section windows of the wall: the shipped library of
// steel sheet pile profiles, the user's own section files, the combined wall
// of steel tubes with sheet piles in between, and the chart of the tubes a
// maker offers. No controls here: the windows show and apply what these
// routines read and compute.

#include <string>
#include <vector>

namespace ormitra {

// ---- The section library ("Velsto.ormsec") ----
//
// Line 1 is a header. Every further line is one profile of one maker:
//   'maker','name',I,Wel,Wpl,width,area,tw,tf,bf,h,shape
// in cm⁴/m, cm³/m, cm³/m, mm, cm²/m, mm, mm, mm, mm; shape 1 is a U profile.
inline constexpr const char* BibliotheekBestand = "Velsto.ormsec";

// One profile in the units of the wall window (m⁴/m', m³/m', m, m²).
struct TBibliotheekProfiel {
  std::string Leverancier, Naam;
  double I = 0, Wel = 0, Wpl = 0, Breedte = 0, Oppervlak = 0, DikteLijf = 0, DikteFlens = 0, BreedteFlens = 0,
         Hoogte = 0;
  bool UProfiel = false;
  // "U" or "Z".
  std::string Vorm() const { return UProfiel ? "U" : "Z"; }
};

// Splits one line of the library and converts its units. A line that does
// not hold the two quoted texts and ten values (an empty line among them) is
// no profile: false, and P is left alone. A value that is no number is 0.
bool LezenBibliotheekRegel(const std::string& Regel, TBibliotheekProfiel& P);

// The profiles of maker Leverancier (letter case counts) in file Pad, in
// file order. False when the file cannot be opened; Profielen is then
// untouched.
bool LezenBibliotheek(const std::string& Pad, const std::string& Leverancier,
                      std::vector<TBibliotheekProfiel>& Profielen);

// The five makers of the library window, in list order.
const std::vector<std::string>& BibliotheekLeveranciers();

// ---- The user's own section files (".UserSect") ----
//
// Line 1 is a header; every further line is 'description',I,Wel,Wpl with the
// cell texts of the window as they stand, except that a decimal comma is
// written as a point: the comma separates the fields, and a value written
// with it could not be read back.
struct TGebruikersProfiel {
  std::string Omschrijving, I, Wel, Wpl;
};
inline constexpr const char* GebruikersKopregel = "Description  Moments of inertia  ModulesElastic MudulusPlastic";
// The most profiles the window's list takes.
inline constexpr int MaxGebruikersProfielen = 1000;

// True when Pad ends in ".UserSect", in any letter case.
bool GebruikersExtensie(const std::string& Pad);
// The name a chosen file is saved under: the name part up to its first point
// followed by ".UserSect", in the chosen folder ("d/my.walls.x" -> "d/my.UserSect").
std::string GebruikersBestandsnaam(const std::string& Gekozen);
// Where a user section file holds a number no double can hold (1e400): the
// line (1 is the header) and the text as it stands there.
struct TProfielLeesFout {
  int Regel = 0;
  std::string Waarde;
};
// Reads the profiles of a user section file; an empty or short line is
// skipped. False when the file cannot be opened, or when a line holds a
// number beyond what the program can hold (then Fout, when given, names it
// and Profielen is left as it was): such a value would only be refused later
// as a modulus that is not above zero.
bool LezenGebruikersProfielen(const std::string& Pad, std::vector<TGebruikersProfiel>& Profielen,
                              TProfielLeesFout* Fout = nullptr);
// The line written for one profile.
std::string GebruikersRegel(const TGebruikersProfiel& P);
// The first profile (0-based) whose description cannot be written (it holds
// an apostrophe, which would end the description early on reading), or -1.
int OnschrijfbareOmschrijving(const std::vector<TGebruikersProfiel>& Profielen);
// Writes the header and one line per profile; false when the file cannot be
// created or written.
bool SchrijvenGebruikersProfielen(const std::string& Pad, const std::vector<TGebruikersProfiel>& Profielen);

// ---- Combined wall of tubes with sheet piles in between ----
struct TCombiInvoer {
  double D = 0;   // outer diameter of the tube [m]
  double t = 0;   // wall thickness of the tube [m]
  double Lt = 0;  // length of the tube [m]
  double Is = 0;  // moment of inertia of the sheet piles in between [m⁴/m']
  double b = 0;   // width of one sheet pile [m]
  double Ls = 0;  // length of the sheet piles [m]
  double fy = 0;  // yield stress of the tube [N/mm²]
  int n = 2;      // sheet piles between two tubes
};
struct TCombiResultaat {
  double B = 0;    // system width: one tube and n sheet piles [m]
  double It = 0;   // moment of inertia of the tube [m⁴]
  double I = 0;    // per metre of wall [m⁴/m']
  double Wel = 0;  // elastic section modulus per metre [m³/m']
  double Wpl = 0;  // plastic section modulus per metre [m³/m']
};
// A steel tube of outer diameter D and wall thickness t [m]: a ring, so its
// section values follow from D and t alone.
struct TBuisDoorsnede {
  double A = 0;      // area [m²]
  double I = 0;      // moment of inertia [m⁴]
  double Wel = 0;    // elastic section modulus [m³]
  double Wpl = 0;    // plastic section modulus [m³]
  double Massa = 0;  // mass per metre of tube at 7850 kg/m³ [kg/m]
};
TBuisDoorsnede BuisDoorsnede(double D, double t);

// The message number of the first input that fails, in the window's order
// (1146..1152), then a wall thickness of half the diameter or more and a
// number of sheet piles outside 1..3; 0 when all are sound.
int ControlerenCombi(const TCombiInvoer& In);
// The section values of a checked input.
TCombiResultaat BerekenenCombi(const TCombiInvoer& In);
// Cross-section class 1..4 of a circular hollow section by its D/t ratio and
// the steel factor ε² = 235/fy (limits 50ε², 70ε², 90ε²).
int KlasseBuis(double D, double t, double fy);

// ---- The chart of spirally welded tubes ----
// Column c (1..15) is a wall thickness, row r (1..39) an outer diameter.
int AantalBuisKolommen();
int AantalBuisRijen();
// The header texts: thickness of column c in mm, diameter of row r in mm.
std::string BuisDikteTekst(int c);
std::string BuisDiameterTekst(int r);
// Whether cell (c, r) is a tube on offer (headers never are).
bool BuisBeschikbaar(int c, int r);
// The grade of cell (c, r): "355" or "485".
std::string BuisKwaliteit(int c, int r);

}  // namespace ormitra
