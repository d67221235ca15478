#pragma once
// The soil table of one side as the soil layer window shows it: which field
// of the soil record each column edits, the check of the stored soil data
// with its composed messages, and the reading of a soil table from a CSV or
// PRN text file. No widgets here: the window and the tests share it.
//
// Inside the window a side's count of a phase is the number of rows shown
// (one higher than at rest): data row k (1..count) is layer k - 1.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ormitra/model/Invoerbereiken.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// The three ways the subgrade stiffness is given.
enum class TStijfheidsModus { Spanningsafhankelijk,
                              Constant,
                              TriLineair };
TStijfheidsModus Stijfheidsmodus();
// Columns of the table in the current mode, row numbers included: 10, 11, 15.
int GrondKolommen();
// The most rows a table holds: layer rows 0..MaxLaagRij.
inline constexpr int MaxGrondRijen = MaxLaagRij + 1;

// The fields of one side.
struct TGrondZijde {
  bool Links;
  FaseAantal* Aantal;
  LaagTekst* Naam;
  LAAG *Diepte, *Droog, *Nat, *Phi, *DeltaActief, *DeltaPassief, *LabdaActief, *LabdaNeutraal, *LabdaPassief;
  LAAG *Cohesie, *VeerBoven, *VeerOnder, *Rek;
  std::array<LAAG*, 6> K;  // k1 top, k1 bottom, k2 top, k2 bottom, k3 top, k3 bottom
};
const TGrondZijde& GrondZijde(bool Links);

// The number field that column ACol (2..14) edits in the current modes, or
// null when the column does not exist. Column 7 of the friction angles holds
// the passive wall friction, stored negative and shown as its absolute value.
LAAG* GrondKolomVeld(const TGrondZijde& Zijde, int ACol);
// The quantity a number column of the table holds (its valid range); false
// for the description column and columns the stiffness model does not use.
bool GrondKolomGrootheid(int ACol, TGrootheid& G);
// How column ACol of a side shows its number.
std::string GrondKolomTekst(bool Links, int ACol, double Waarde);

// Checks the soil data of every phase concerned (phase 1 alone with the same
// soil in all phases), with the window's counts. On the first failure the
// composed message goes to FoutTekst and the result is false; nothing later
// is checked.
bool ControlerenGrondlagen(std::string& FoutTekst);

// A soil table read from a text file. The whole file is read and checked
// before anything is written, so a failure leaves the table as it was.
struct TGrondImport {
  // 0 when the table can be placed, else the number of the text that says
  // why not (the window shows it).
  int Melding = 0;
  // Data beyond the last field read was dropped (shown once, text 2466).
  bool TeVeelGegevens = false;
  // Lines whose layer number was not a whole number (the digits before the
  // first wrong character were used).
  int OnleesbareNummers = 0;
  // The layers in file order: the layer number and fields 2..15 (index 0:
  // the number's own text, as the file holds it).
  struct Regel {
    int Nummer = 0;
    std::array<std::string, 15> Velden;
  };
  std::vector<Regel> Regels;
};
// Reads Inhoud, a CSV file (Prn false) or a blank-separated PRN file. Fields
// 12..15 are read only for the tri-linear model. The table must hold 1 to
// MaxGrondRijen layers numbered 1..count, each once.
TGrondImport LezenGrondtabel(std::string_view Inhoud, bool Prn, bool TriLineair);

}  // namespace ormitra
