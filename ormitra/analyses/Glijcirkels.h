#pragma once
// Deep circular slip surfaces below the wall toe: a grid of circle centres on
// the side of the lower surface, several radii per centre, the stability
// factor of every circle by the method of slices (Fellenius in the first
// iteration, Bishop after it), the critical circle for the geometry plot and
// the report section of the phase.
//
// The slices carry the layers' cohesion and the phase's groundwater: the
// phreatic level of a slice is the water level of its side, the soil is
// saturated below it and dry above it, water above the surface loads the slice
// and the base carries the pore pressure. Only a plane surface with a vertical
// wall is analysed; for other geometries the report says the analysis was
// skipped.

#include <memory>

#include "ormitra/engine/Runtoestand.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TRekenrun;

// Own message: the analysis does not handle a bent surface or an inclined wall.
inline constexpr int MeldingGlijcirkelsOverslagen = 5001;
// Own messages: how many circles of the grid were skipped, and why.
inline constexpr int MeldingCirkelsNietOnderDeWand = 5010;
inline constexpr int MeldingCirkelsZonderWeerstand = 5011;

// Sizes of the working tables of one phase.
inline constexpr int MaxGlijcirkelMiddelpunten = MaxGlijvlakRasterpunten;
inline constexpr int MaxGlijcirkelStralen = MaxGlijvlakStralen;
inline constexpr int MaxGlijcirkelLijnpunten = 20;  // surface and water line, points 0..20
inline constexpr int MaxGlijcirkelGrenzen = 61;     // slice boundaries of one circle
inline constexpr int MaxGlijcirkelLamellen = 120;   // slices of one circle
inline constexpr int MaxGlijcirkelLagen = MaxLaagRij + 1;

// The whole analysis of one phase with its report section; the critical
// circle goes to the run.
void GlijcirkelsBerekenen(TRekenrun& Run, int FaseNr);

// Why a circle has no factor.
enum class TGlijcirkelOverslag {
  Geen,
  // It does not enter through one surface and leave through the other,
  // passing below the wall toe: it would cut through the wall or leave a
  // surface twice, and its slices would not describe a sliding body.
  Ligging,
  GeenWeerstand,  // no resisting moment
};

// The outcome of one circle.
struct TGlijcirkelUitkomst {
  bool Geldig = false;  // enters and leaves on the two surfaces, and resists
  TGlijcirkelOverslag Overslag = TGlijcirkelOverslag::Ligging;
  double F = 0;   // stability factor (1000 without driving moment)
  double Mr = 0;  // resisting moment (kNm per m)
  double Md = 0;  // driving moment (kNm per m)
  int AantalLamellen = 0;
  int AantalIteraties = 0;
};

// One row of the result table.
struct TGlijcirkelRij {
  bool Aanwezig;
  double Afstand;  // centre's distance from the wall, positive towards the centres' side
  double Niveau;   // centre level relative to the wall top
  double Straal;
  double F, Mr, Md;
};

class TGlijcirkelWerk;

// The analysis of one phase, step by step; GlijcirkelsBerekenen runs all the
// steps. Holds its fixed-size working tables for the life of the object, so
// the grid walk allocates nothing.
class TGlijcirkelAnalyse {
 public:
  enum class Start { Gereed,
                     TeVeelKnikpunten,
                     AndereGeometrie,
                     RasterTeGroot };

  explicit TGlijcirkelAnalyse(TRekenrun& Run);
  ~TGlijcirkelAnalyse();
  TGlijcirkelAnalyse(const TGlijcirkelAnalyse&) = delete;
  TGlijcirkelAnalyse& operator=(const TGlijcirkelAnalyse&) = delete;

  // Reads the phase: side of the centres, surface and water lines, layer
  // tables. Anything but Gereed means nothing can be computed.
  Start Voorbereiden(int FaseNr);
  // The factor of the circle with centre (Xc, Yc) and radius R, in the
  // coordinates of the analysis (X from the far left end, Y up from the wall
  // top).
  TGlijcirkelUitkomst Stabiliteit(double Xc, double Yc, double R);
  // Walks the grid, fills the result rows and the minimum.
  void RasterDoorlopen();
  // Stores the critical circle of the phase in Kritiek and writes the
  // report section.
  void Afronden(TRekenrun& Run, TKritiekeGlijcirkel& Kritiek);

  // Position of the wall in the coordinates of the analysis.
  double Xw() const;
  bool MiddelpuntenRechts() const;
  const TGlijcirkelRij& Rij(int Middelpunt, int Straal) const;
  bool MinimumGevonden() const;
  // Circles of the walk with a factor, and those skipped per reason.
  int AantalBerekend() const;
  int AantalOverslagen(TGlijcirkelOverslag reden) const;

 private:
  std::unique_ptr<TGlijcirkelWerk> w_;
};

}  // namespace ormitra
