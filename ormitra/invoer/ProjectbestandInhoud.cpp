// What each section of the project file holds as the writers write it: the
// one table by which the reader knows a part that is missing from one that
// an older file may lack. Each writer (ProjectbestandInstellingen.cpp,
// ProjectbestandBelastingen.cpp, ProjectbestandGrond.cpp) writes its
// section's parts in this order and under these first lines; the tests read
// every example back without a word and with each part deleted, so a part
// the writer stopped writing, or a keyword spelt otherwise here, fails them.
#include <string>
#include <vector>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/ProjectbestandIntern.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra::projectbestand {

namespace {

using S = DeelSoort;

// The conditions are functions rather than stored flags because a section's list is built before
// its lines are read, as LezenSoilProperties does with its Delen. A pointer to one of these looks
// at the settings at the moment it is called, so it can follow a switch that was read after the
// list was made.
bool Kans() { return Rekenopties.ProbabilistischeBerekening; }
// Mechanism 4 stands for the other three together: with BezwijkMechanisme at 2 only Mechanisme<2>
// holds, with 4 those for 1, 2 and 3 all do. Without a probabilistic calculation none holds,
// whatever number is still stored. The number is a template argument because a condition is passed
// as a bare function without arguments.
template <int J>
bool Mechanisme() {
  return Kans() && (Kansinstellingen.BezwijkMechanisme == J || Kansinstellingen.BezwijkMechanisme == 4);
}
bool Reeks() { return Wand.LengteKeuze == 2; }
bool NAP() { return Rekenopties.NiveausTovNAP; }
// Geknikt and Vlak are exact opposites, so one of the two groups of surface lines applies and
// never both. The three conditions below build on Vlak and therefore fail on a kinked surface,
// even with the inclination or probabilistic switch on.
bool Geknikt() { return Rekenopties.GekniktMaaiveld; }
bool Vlak() { return !Rekenopties.GekniktMaaiveld; }
bool VlakKans() { return Vlak() && Kans(); }
bool VlakHellend() { return Vlak() && Rekenopties.HellendeWandMaaiveld; }
bool VlakHellendKans() { return VlakHellend() && Kans(); }

// Gives parts without a condition or a link to another part, in the order of the arguments. The
// text serves both as name and as keyword; the keyword is handed on as a view, so callers pass
// literals, which exist for the whole run.
std::vector<Deel> Altijd(std::initializer_list<std::string_view> sleutels) {
  std::vector<Deel> d;
  for (std::string_view s : sleutels) d.push_back({std::string(s), s});
  return d;
}

// A wall's length and the series of lengths that follow it in mode 2.
void Lengten(std::vector<Deel>& d, std::string_view totaal, std::string_view start, std::string_view delta) {
  // The total length is expected in every mode; the three lines after it only while Reeks holds.
  // NumberOfLengths is fixed here because both wall kinds use the same keyword for it, while the
  // other three keywords differ per wall.
  d.push_back({std::string(totaal), totaal});
  d.push_back({std::string(start), start, S::Altijd, -1, -1, Reeks});
  d.push_back({"NumberOfLengths", "NumberOfLengths", S::Altijd, -1, -1, Reeks});
  d.push_back({std::string(delta), delta, S::Altijd, -1, -1, Reeks});
}

}  // namespace

// The order of a list is part of its meaning. Readers ask for parts by position, and the two
// integers in a part are positions in the same list, with -1 for none: first the part it belongs
// to, then its counterpart on the other side. A part inserted halfway shifts every position after
// it, so both the numbers here and those in the section's reader must move along.
std::vector<Deel> DelenVanSectie(int sectie) {
  switch (sectie) {
    case 0: {  // &SetUps
      std::vector<Deel> d = Altijd({"Sheet pile wall or diaphragm wall", "NumberOfConstructionPhases",
                                    "SoilPropertiesConstantAtAllPhases", "ProbabilisticCalculations"});
      d.push_back({"LogNormalDistributionSoilProperties", "LogNormalDistributionSoilProperties", S::Altijd, -1, -1, Kans});
      // Taken just before the push, so it is the position of KindOfMechanismToCalculate itself:
      // four fixed parts and the log-normal line come first, which makes it 5. Taking it from the
      // size keeps the links below right when a part is added above.
      const int mechanisme = static_cast<int>(d.size());
      d.push_back({"KindOfMechanismToCalculate", "KindOfMechanismToCalculate", S::Altijd, -1, -1, Kans});
      d.push_back({"TruncateErrorSoilCollapse", "TruncateErrorSoilCollapse", S::Altijd, mechanisme, -1, Mechanisme<1>});
      d.push_back({"TruncateErrorBetaSoilCollapse", "TruncateErrorBetaSoilCollapse", S::Altijd, mechanisme, -1, Mechanisme<1>});
      d.push_back({"TruncateErrorMoment", "TruncateErrorMoment", S::Altijd, mechanisme, -1, Mechanisme<2>});
      d.push_back({"TruncateErrorBetaMoment", "TruncateErrorBetaMoment", S::Altijd, mechanisme, -1, Mechanisme<2>});
      d.push_back({"TruncateErrorAnchor(s)", "TruncateErrorAnchor(s)", S::Altijd, mechanisme, -1, Mechanisme<3>});
      d.push_back({"TruncateErrorBetaAnchor(s)", "TruncateErrorBetaAnchor(s)", S::Altijd, mechanisme, -1, Mechanisme<3>});
      // Depends on Kans and not on Mechanisme, so it is expected for whichever mechanism is
      // chosen, unlike the six truncation lines above it.
      d.push_back({"DifferentionSizeAlpha", "DifferentionSizeAlpha", S::Altijd, mechanisme, -1, Kans});
      d.push_back({"LinearSoilSprings", "LinearSoilSprings"});
      // The lambda captures nothing and so converts to the same kind of function pointer as the
      // named conditions. This line, like CurvedPassiveSlipPlanes and ValueLimitPassiveValues
      // below, is expected only while its switch is on.
      d.push_back({"k1 Vertical  K2 Vertical", "k1 Vertical  K2 Vertical", S::Altijd, -1, -1,
                   [] { return Rekenopties.NietLineaireBeddingstijfheid; }});
      d.push_back({"ConstantValueSoilSprings", "ConstantValueSoilSprings"});
      d.push_back({"CalculateLabdaValuesByProgram", "CalculateLabdaValuesByProgram"});
      d.push_back({"CurvedPassiveSlipPlanes", "CurvedPassiveSlipPlanes", S::Altijd, -1, -1,
                   [] { return Rekenopties.LabdasDoorProgramma; }});
      d.push_back({"LimitPassiveValues", "LimitPassiveValues"});
      d.push_back({"ValueLimitPassiveValues", "ValueLimitPassiveValues", S::Altijd, -1, -1,
                   [] { return Rekenopties.PassieveLabdasBeperken; }});
      // These unconditional parts are appended separately because they must follow the conditional
      // ones; putting them in the first Altijd call would break the writer's order.
      for (const Deel& e :
           Altijd({"ExtraSoilStresses", "ExtraGroundWaterStresses", "PlaneSurfaceLevel", "InclinedDornvel/SurfaceLevel",
                   "WallFrictionEqualActiveAndPassive", "SinglePilePresent", "LevelToNationalSurveyingSystem",
                   "Classic or Eurocode coefficients", "Central safety coefficients", "Bending sheet pile wall",
                   "Collapse anchor/struts", "Collapse soil", "Eurocode coefficients", "DesignApproach",
                   "Deviations_Geometry", "Eurocode_Dutch_Annex", "Eurocode_UK_Annex",
                   "All_Construction_Phases_With_Partial_Factors"}))
        d.push_back(e);
      return d;
    }
    case 2: {  // &VelstoProperties
      std::vector<Deel> d = Altijd({"SingleDornvelLength/MoreSections", "YoungsModulus", "NumberOfSections"});
      // The nullptr only fills the place of the condition, as this table is expected in every
      // case, so that the last field can hold the longer caption of the same table, with the two
      // Sigma columns at its end.
      d.push_back({"Description MomentOfInertia  Modulus YieldStress LengthSection  WidthSection",
                   "Description MomentOfInertia  Modulus YieldStress LengthSection  WidthSection", S::Altijd, -1, -1,
                   nullptr,
                   "Description MomentOfInertia  Modulus YieldStress LengthSection  WidthSection  ModulusSigma  "
                   "YieldStressSigma"});
      d.push_back({"OtherWallProperties", "OtherWallProperties"});
      Lengten(d, "TotalLengthDornvel", "StartLengthDornvel", "DeltaLengthDornvel");
      d.push_back({"InclinationDornvel", "InclinationDornvel", S::Altijd, -1, -1,
                   [] { return Rekenopties.HellendeWandMaaiveld; }});
      // Expected only when levels are given relative to the national datum, as is the top of the
      // diaphragm wall in the next section.
      d.push_back({"TopSideDornvelToNationalSurveyingSystem", "TopSideDornvelToNationalSurveyingSystem", S::Altijd, -1,
                   -1, NAP});
      return d;
    }
    case 3: {  // &DiaphragmWallProperties
      // Eight parts, although some captions run over two source lines: adjacent literals are
      // joined without a separator, so the space before the closing quote belongs to the caption.
      // The spelling is that of the file format and must stay as it is, odd words and double
      // spaces included.
      std::vector<Deel> d = Altijd({"SingleDiaphragmWallLength/MoreSections", "NumberOfSections",
                                    "Thickness  AsLeft  CoverLeft  AsRight  CoverRight CompressionStrengthConcrete "
                                    "StrengthReinforcementSteel  EmodulusConcrete",
                                    "Materialfactor Concrete  Compr. and Tenns.  ReinforcementSteel  ClassicBending "
                                    "Maxium strain reinforcement",
                                    "Options M_N_Kappa diagram", "Options Normal force",
                                    "Eccentricity shear forces from soil", "Self weight taken into account"});
      Lengten(d, "TotalLengthDiaphragmWall", "StartLengthDiaphragmWall", "DeltaLengthDiaphragmWall");
      d.push_back({"TopSideDiaphragmWallToNationalSurveyingSystem", "TopSideDiaphragmWallToNationalSurveyingSystem",
                   S::Altijd, -1, -1, NAP});
      for (const Deel& e : Altijd({"Creep_Data_DiaphragmWall", "LongDurationFactorTensileStrength", "Creep_coefficients_Active"}))
        d.push_back(e);
      return d;
    }
    case 4: {  // &SurfaceLevelProperties
      // On a plane, inclined surface in a probabilistic calculation the level, its spread, the
      // angle and its spread are all expected; without the inclination only the level and its
      // spread, without the probabilistic calculation only the level and the angle. On a kinked
      // surface none of the four is, and the two bending point counts take their place.
      std::vector<Deel> d;
      d.push_back({"NumberBendingPointsLeft", "NumberBendingPointsLeft", S::Altijd, -1, -1, Geknikt});
      d.push_back({"NumberBendingPointsRight", "NumberBendingPointsRight", S::Altijd, -1, -1, Geknikt});
      d.push_back({"SurfaceLevelLeft   SurfaceLevelRight", "SurfaceLevelLeft   SurfaceLevelRight", S::Altijd, -1, -1, Vlak});
      // Stands between the levels and their spreads because the list follows the order of the
      // file, not the grouping by condition.
      d.push_back({"Volume weight (ground)water", "Volume weight (ground)water"});
      d.push_back({"SurfaceLevelLeftSigma   SurfaceLevelRightSigma", "SurfaceLevelLeftSigma   SurfaceLevelRightSigma",
                   S::Altijd, -1, -1, VlakKans});
      d.push_back({"AngleSurfaceLevelLeft  AngleSurfaceLevelRight", "AngleSurfaceLevelLeft  AngleSurfaceLevelRight",
                   S::Altijd, -1, -1, VlakHellend});
      d.push_back({"AngleSurfaceLevelLeftSigma  AngleSurfaceLevelRightSigma",
                   "AngleSurfaceLevelLeftSigma  AngleSurfaceLevelRightSigma", S::Altijd, -1, -1, VlakHellendKans});
      for (const Deel& e : Altijd({"GroundWaterLevelLeft   GroundWaterLevelRight",
                                   "DeltaGroundWaterLevelLeft   DeltaGroundWaterLevelRight"}))
        d.push_back(e);
      // The distribution codes depend on Kans alone, so a kinked surface has them as well,
      // although it has no spreads of levels or angles here.
      d.push_back({"CodeDistributionFunctionLeft", "CodeDistributionFunctionLeft", S::Altijd, -1, -1, Kans});
      d.push_back({"CodeDistributionFunctionRight", "CodeDistributionFunctionRight", S::Altijd, -1, -1, Kans});
      return d;
    }
    case 5: {  // &VerticalLoads: the normal force; then on a kinked surface
               // the groups of the loads (their phases and sides follow each
               // other as one repeated group), on a plane surface each side
               // with each kind of its loads
      std::vector<Deel> d = {{"NormalForceOnDornvel", "NormalForceOnDornvel", S::Ouder}};
      // This switch is looked at while the list is built, unlike the conditions passed as
      // functions. It must therefore have its final value before this section's list is asked for.
      if (Rekenopties.GekniktMaaiveld) {
        d.push_back({"NumberOfLineLoads", "NumberOfLineLoads", S::Ouder});
        return d;
      }
      for (const std::string_view zijde : {std::string_view("LoadLeftSide"), std::string_view("LoadRightSide")}) {
        // The left side lands at 1, directly after the normal force, and its load kinds fill the
        // places from 2 on. With N kinds the right side is then at 2 + N, which is the counterpart
        // given to the left; the right side points back to 1.
        const int z = static_cast<int>(d.size());
        d.push_back({std::string(zijde), zijde, S::Zijde, -1, z == 1 ? 2 + static_cast<int>(AantalBelastingSoorten) : 1});
        // Both sides use the same keywords for their load kinds, so the keyword alone cannot tell
        // them apart. The name carries the side in front, and z ties each kind to the side it was
        // listed under.
        for (const std::string_view soort : BelastingSoorten)
          d.push_back({std::string(zijde) + ", " + std::string(soort), soort, S::Ouder, z});
      }
      return d;
    }
    // The positions are written out by hand here: the permanent anchor belongs to part 0, the
    // bulkheads at 2 and 4 refer to each other, and so do the anchors at 3 and 5. Adding a part
    // before them means renumbering all of these.
    case 6:  // &HorizontalConditions: the permanent-anchor line after each
             // anchor type's values (the reader notes it); each side's
             // bulkhead and anchors are a side's parts
      return {{"NumberOfAnchorTypes", "NumberOfAnchorTypes", S::Ouder},
              {"Permanent anchor", "Permanent anchor", S::Ouder, 0, -1,
               [] { return Verankering.AantalAnkerTypes > 0; }},
              {"AnchorBulkHeadPresentLeftSide", "AnchorBulkHeadPresentLeftSide", S::Zijde, -1, 4},
              {"NumberOfAnchorsLeft", "NumberOfAnchorsLeft", S::Zijde, -1, 5},
              {"AnchorBulkHeadPresentRightSide", "AnchorBulkHeadPresentRightSide", S::Zijde, -1, 2},
              {"NumberOfAnchorsRight", "NumberOfAnchorsRight", S::Zijde, -1, 3},
              {"NumberOfSpringSupports", "NumberOfSpringSupports", S::Ouder},
              {"NumberOfFixedSupports", "NumberOfFixedSupports", S::Ouder},
              {"FullyClampedSupports", "FullyClampedSupports", S::Ouder},
              {"NumberOfHorizontalForces", "NumberOfHorizontalForces", S::Ouder},
              {"NumberOfMoments", "NumberOfMoments", S::Ouder},
              {"UnderWaterConcreteFloor", "UnderWaterConcreteFloor", S::Ouder},
              {"ArbitraryLoadOnDornvel", "ArbitraryLoadOnDornvel", S::Ouder}};
    // LezenSoilProperties uses these positions directly: 0 and 1 for the soil of the sides, 2 and
    // 3 for their spreads, 4 for the earthquake data. The spreads stay in the list when the
    // calculation is not probabilistic, with a condition that fails, so that the earthquake data
    // keeps position 4.
    case 7:  // &SoilProperties: the soil of each side, the spreads of each
             // side in a probabilistic calculation, the earthquake's data
      return {{"Soilproperties LeftSide", "Soilproperties LeftSide", S::Zijde, -1, 1},
              {"Soilproperties RightSide", "Soilproperties RightSide", S::Zijde, -1, 0},
              {"ProbalisticSoilDataLeftSide", "ProbalisticSoilDataLeftSide", S::Altijd, -1, -1, Kans},
              {"ProbalisticSoilDataRightSide", "ProbalisticSoilDataRightSide", S::Altijd, -1, -1, Kans},
              {"General earthquake data", "General earthquake data", S::Ouder}};
    // The section's reader steps over a block that is absent and leaves its values as they were;
    // this list is what it gives to Delen to hold the section against.
    case 8:  // &DeepCircularSlipPlanes
      return Altijd({"Determination slip planes", "Grid coordinates slip planes", "Number of grid points",
                     "Distances below sheet wall", "Number of radius"});
    // A section number without a case, 1 among them, gives an empty list, so no parts are named
    // for it.
    default:
      return {};
  }
}

}  // namespace ormitra::projectbestand
