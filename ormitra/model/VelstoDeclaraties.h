#pragma once
// The problem data of Ormitra: limits, array types, records and the one
// process-wide instance of every global that the windows, the project file,
// the calculation, the report and the plots share.
//
// Every array keeps its natural index range through platform::Reeks, nested so
// that the last index runs fastest: a LAAG holds phase 1 rows 0..25, then phase
// 2, so all rows of one phase are one contiguous block. Records group what the
// input windows snapshot and restore as one plain copy.
//
// All globals are inline variables of static storage duration: one instance
// per program, zero before the first reset (numbers 0, flags false, texts
// empty) unless a start value is written here.
//
// Globals of the same model that live elsewhere:
//   the input records (AantalBouwfasen, Wand, Peilen, Grondlagen, ...),
//     in a library the calculation core does not link:    ormitra/invoer/Invoerrecords.h
//   the run's copy of them (TRekeninvoer, one per run):  Rekeninvoer.h
//   texts and language (TaalBasis, TaalNummer):           ResourceLocalizer.h
//   number format (DecimaalScheidingsTeken, UitvoerNumeriekFormaat,
//     UitlijnTeken, WindowsDecimaalScheidingsTeken):        Getallen.h
//   RTFUitvoer:                                            RTF.h
//   folders (StandaardDirectory, StandaardDataMap, ProfielenMap): Bestandscontrole.h
//   StijlIndex, TSchermweergave / Schermweergave:          Registerinstellingen.h
//   main-window fields the model touches:                  Hoofdvenster.h
//   what a run computes (the pass, the run's state, its result and Culmann
//     stores, the node state), in the engine:  ormitra/engine/Passtoestand.h,
//     Runtoestand.h, Runopslagen.h, Knoopstaat.h; the windows read what a
//     run left through ormitra/run/Runuitkomst.h

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Opslag.h"
#include "platform/Reeks.h"

namespace ormitra {

using platform::Opslag;
using platform::Reeks;

// Angles are entered in degrees and computed in radians.
inline constexpr double GraadNaarRad = 0.017453292519943295;
inline constexpr double RadNaarGraad = 57.29577951308232;

// ---------------------------------------------------------------------------
// Limits. Fixed array bounds; no module grows them.

inline constexpr int MaxBouwfasen = 25;            // phases 1..25
inline constexpr int MaxLaagRij = 25;              // layer rows 0..25 (26 rows)
inline constexpr int MaxSecties = 10;              // wall sections 1..10
inline constexpr int MaxKnoop = 201;               // wall nodes 0..201
inline constexpr int MaxLengten = 21;              // wall lengths of a series 1..21
inline constexpr int MaxLengtenCulmann = 20;       // lengths kept by the Culmann store
inline constexpr int MaxAnkers = 10;               // anchors per phase and side
inline constexpr int MaxAnkerTypes = 10;           // anchor types
inline constexpr int MaxSteunpunten = 10;          // rigid, spring supports, fixities per phase
inline constexpr int MaxHorizontaleKrachten = 25;  // horizontal point forces per phase
inline constexpr int MaxMomenten = 10;             // point moments per phase
inline constexpr int MaxWandlastPunten = 30;       // points of the arbitrary load on the wall
inline constexpr int MaxWillekeurigePunten = 20;   // points of the arbitrary surface load
inline constexpr int MaxKnikpunten = 50;           // bend points of a bent surface (slots 0..50)
inline constexpr int MaxStrooklasten = 20;         // line and block loads on a bent surface (slots 0..20)
inline constexpr int MaxCulmannWiggen = 2000;      // trial wedges 1..2000
inline constexpr int MaxCulmannGrenzen = 2000;     // step boundaries 0..2000
inline constexpr int MaxCulmannStappen = 80;       // pressure depth steps 1..80
inline constexpr int MaxAnkersFase = 20;           // anchors of the phase, both sides together
inline constexpr int MaxPuntStappen = 100;         // slots of AantalPuntStappen (1..25 used)
inline constexpr int AantalPartieleFactoren = 28;  // PartieleFactoren 0..27

// ---------------------------------------------------------------------------
// Shared array types.

using TSECTIES = Reeks<double, 1, MaxSecties>;
using TKruip = Reeks<bool, 1, MaxSecties>;
using TKruipCoeff = Reeks<double, 1, MaxSecties>;
using LAAG = Reeks<Reeks<double, 0, MaxLaagRij>, 1, MaxBouwfasen>;  // [phase, layer row]
using MOOT = Reeks<double, 0, MaxKnoop>;                            // [node]
using MootI = Reeks<std::uint8_t, 0, MaxKnoop>;
using MootB = Reeks<bool, 0, MaxKnoop>;
using MootC = Reeks<char16_t, 0, MaxKnoop>;  // soil state codes
using QWILLEKEURIG = Reeks<Reeks<double, 1, MaxWillekeurigePunten>, 1, MaxBouwfasen>;
using NWILLEKEURIG = Reeks<int, 1, MaxBouwfasen>;
using TTekstArray = std::vector<std::string>;

// Per-phase shapes used throughout.
using FaseGetal = Reeks<double, 1, MaxBouwfasen>;  // [phase]
using FaseVlag = Reeks<bool, 1, MaxBouwfasen>;
using FaseAantal = Reeks<int, 1, MaxBouwfasen>;
using FaseTekst = Reeks<std::string, 1, MaxBouwfasen>;
// Load factor of a phase per DA1 combination, [phase, 1..2].
using FaseFactor = Reeks<Reeks<double, 1, 2>, 1, MaxBouwfasen>;
// [phase, item] tables.
template <int Hoog, class T = double>
using FaseTabel = Reeks<Reeks<T, 1, Hoog>, 1, MaxBouwfasen>;
using AnkerTabel = FaseTabel<MaxAnkers>;                                            // [phase, anchor 1..10]
using SteunpuntTabel = FaseTabel<MaxSteunpunten>;                                   // [phase, support 1..10]
using KnikpuntTabel = Reeks<Reeks<double, 0, MaxKnikpunten>, 1, MaxBouwfasen>;      // [phase, 0..50]
using StrooklastTabel = Reeks<Reeks<double, 0, MaxStrooklasten>, 1, MaxBouwfasen>;  // [phase, 0..20]
// Soil partial factor of the pass, [phase, layer row, DA1 combination].
using GRONDFACTOR = Reeks<Reeks<Reeks<double, 1, 2>, 0, MaxLaagRij>, 1, MaxBouwfasen>;
using LaagTekst = Reeks<Reeks<std::string, 0, MaxLaagRij>, 1, MaxBouwfasen>;
using LaagVlag = Reeks<bool, 0, MaxLaagRij>;  // one flag per layer row

// ---------------------------------------------------------------------------
// Run options, wall and settings.

// A stored count used as a loop bound, kept within 0..hoog, so that a
// damaged project's count never reaches beyond its table.
inline int Begrensd(int n, int hoog) { return std::clamp(n, 0, hoog); }
// The options of the run that the settings window chooses, one record so
// that the window's Cancel puts back a copy of it.
struct TRekenopties {
  bool ProbabilistischeBerekening = false;
  bool KlassiekeCoefficienten = true;
  Reeks<bool, 1, 2> NationaleBijlage{};  // [1] Dutch annex, [2] UK annex
  bool LabdasDoorProgramma = false;
  bool PassieveLabdasBeperken = false;
  double GrensPassieveLabdas = 0;
  bool NietLineaireBeddingstijfheid = false;
  bool ConstanteBeddingstijfheid = true;
  bool ExtraGrondspanningen = false;
  bool ExtraWaterspanningen = false;
  bool InvloedVerhang = false;
  bool GekniktMaaiveld = false;
  bool HellendeWandMaaiveld = false;
  bool WandwrijvingActiefGelijkPassief = false;
  bool GrondConstantAlleBouwfasen = false;
  bool NiveausTovNAP = false;
  bool EnkelePaal = false;
  // Classic central safety coefficients (each at least 1).
  double CentraleVeiligheidDamwand = 1.5;
  double CentraleVeiligheidAnker = 1.5;
  double CentraleVeiligheidGrond = 1.2;
};
inline bool RotatieStijfheidVerendeSteunpunten = false;  // nothing sets it

// Steel sheet pile sections.
struct TDamwandEig {
  TSECTIES Traagheidsmoment;
  TSECTIES LengteSectie;
  TSECTIES BreedteSectie;
  TSECTIES WeerstandsmomentElastisch;
  TSECTIES WeerstandsmomentPlastisch;
  TSECTIES WeerstandsmomentSigma;
  TSECTIES Vloeispanning;
  TSECTIES VloeispanningSigma;
  TSECTIES Slotfactor;
  TSECTIES Oppervlak;
  TSECTIES DikteLijf;
  TSECTIES DikteFlens;
  TSECTIES BreedteFlens;
  TSECTIES Hoogte;
  Reeks<std::uint8_t, 1, MaxSecties> Doorsnedeklasse;
  Reeks<std::uint8_t, 1, MaxSecties> ProfielVorm;  // 1 U-shaped, 2 Z-shaped
  Reeks<bool, 1, MaxSecties> KlasseGegevensCompleet;
  bool PlastischModulus;
};

// Concrete diaphragm-wall sections.
struct TDiepwandEig {
  TSECTIES Dikte;
  TSECTIES AsWapLinks, DekkingLinks;
  TSECTIES AsWapRechts, DekkingRechts;
  TSECTIES fck;
  TSECTIES fcm;
  TSECTIES fs;
  TSECTIES Ec;
  double GammaMBetonDruk, GammaMBetonTrek, GammaMWapening;
  double GammaBuigingKlassiek;
  double BreukrekS;
  double LangeduurTreksterkte;
  TKruip KruipAktief;
  TKruipCoeff KruipCoefficient;
};

// The wall as its window edits it: the kind, the geometry, the sections and
// the diaphragm-wall options. One record, so that the window's snapshot is a
// copy of it and Cancel a copy back.
struct TWandInvoer {
  bool DamwandGekozen = true;  // steel sheet piles, else a concrete diaphragm wall
  int AantalSecties = 0;
  Reeks<std::string, 1, MaxSecties> SectieOmschrijving;
  int LengteKeuze = 0;  // 1 one length, 2 a series
  double LengteWand = 0;
  double StartLengteWand = 0;
  double DeltaLengteWand = 0;
  int AantalLengten = 0;  // extra lengths of a series (at most MaxLengten - 1)
  double EModulusWand = 0;
  double HellingWand = 0;
  double BovenkantWandNAP = 0;
  TDamwandEig DamwandEig{};
  TDiepwandEig DiepwandEig{};
  // Diaphragm-wall options beside its sections.
  bool MetInvloedDrukwapening = true;
  bool GatenWapeningDrukzone = true;
  bool NormaalkrachtInStijfheid = true;
  bool ExcentriteitSchuifkrachtenGrond = true;
  bool EigenGewichtDiepwand = true;
  double SoortelijkGewichtDiepwand = 24.0;
};

// Indexes of PartieleFactoren (EN 1997-1 Annex A).
namespace pf {
inline constexpr int PermanentA1 = 0, PermanentA2 = 1, VariabelA1 = 2, VariabelA2 = 3;
inline constexpr int PhiM1 = 4, CohesieM1 = 5, GewichtM1 = 6;
inline constexpr int PhiM2 = 7, CohesieM2 = 8, GewichtM2 = 9;
inline constexpr int DraagvermogenR1 = 10, DraagvermogenR2 = 11, DraagvermogenR3 = 12;
inline constexpr int GronddrukweerstandR1 = 13, GronddrukweerstandR2 = 14, GronddrukweerstandR3 = 15;
inline constexpr int GlijdenR1 = 16, GlijdenR2 = 17, GlijdenR3 = 18;
inline constexpr int AnkerTijdelijkR1 = 19, AnkerTijdelijkR2 = 20, AnkerTijdelijkR3 = 21,
                     AnkerTijdelijkR4 = 22;
inline constexpr int AnkerPermanentR1 = 23, AnkerPermanentR2 = 24, AnkerPermanentR3 = 25,
                     AnkerPermanentR4 = 26;
inline constexpr int StaalMateriaal = 27;
}  // namespace pf

// The EN 1997 geometric deviations per phase (m).
struct TAfwijkingenGeometrie {
  FaseGetal ExtraKerendeHoogte;  // surface level on the excavation side
  FaseGetal AfwijkingLaagWater;  // low groundwater level
  FaseGetal AfwijkingHoogWater;  // high groundwater level
};

struct TEurocodeInstellingen {
  Reeks<double, 0, AantalPartieleFactoren - 1> PartieleFactoren;
  std::uint8_t OntwerpMethode;          // design approach 1, 2 or 3
  std::uint8_t BetrouwbaarheidsKlasse;  // RC1..RC3
  Reeks<bool, 1, MaxAnkerTypes> PermanentAnker;
  bool AlleFasenMetFactoren;
  TAfwijkingenGeometrie AfwijkingenGeometrie;
};

// Probabilistic settings, one record so that their window's Cancel puts back
// a copy of it.
struct TKansinstellingen {
  int BezwijkMechanisme = 4;
  Reeks<double, 1, 3> AfbreekfoutBetrouwbaarheidsfunctie{};  // soil, moment, anchors (%)
  Reeks<double, 1, 3> AfbreekfoutBeta{};
  double DifferentieGrootteAlfa = 0;
  bool LogNormaleGrondeigenschappen = false;
  bool GrondLinksRechtsGecorreleerd = false;
};

// Grid of the deep slip circles: what the grid window takes and the analysis
// has tables for: 2 or more centres a direction, at most this many in all,
// and 1..this many radii.
inline constexpr int MaxGlijvlakRasterpunten = 300;
inline constexpr int MaxGlijvlakStralen = 25;

// ---------------------------------------------------------------------------
// Levels, loads, supports and anchors ([phase] = 1..25).

// Groundwater: rows 1 left, 2 right, 3 and 4 their saved copies, 5 and 6 the
// variable parts left and right; then the action factors of the pass.
// Grondwaterstand[r][p] addresses row r, phase p.
struct TGrondwaterstand {
  Reeks<FaseGetal, 1, 6> Rij;
  double FactorPermanent1;  // permanent actions, combination 1
  double FactorPermanent2;  // permanent actions, combination 2
  double FactorVariabel1;   // variable actions, combination 1
  double FactorVariabel2;   // variable actions, combination 2

  FaseGetal& operator[](long r) { return Rij[r]; }
  const FaseGetal& operator[](long r) const { return Rij[r]; }
};

// The distribution of the water level per side (codes 1 normal .. 9
// lognormal), the part of the levels that the distribution window edits on
// its own: its snapshot is a copy of this part alone, so its Cancel never
// undoes what the level window stored meanwhile.
struct TWaterstandVerdeling {
  int CodeVerdelingGrondwaterLinks, CodeVerdelingGrondwaterRechts;
  FaseGetal GrondwaterstandLinksSigma, GrondwaterstandLinksAfknotting;
  FaseGetal GrondwaterstandLinksA, GrondwaterstandLinksB;
  FaseGetal GrondwaterstandRechtsSigma, GrondwaterstandRechtsAfknotting;
  FaseGetal GrondwaterstandRechtsA, GrondwaterstandRechtsB;
};

// The surface and water levels of every phase on both sides, as the level
// window edits them: one record, so that a window's snapshot is a copy of it
// and Cancel a copy back. The saved copies of the levels (the ...Origineel
// tables, rows 3 and 4 of the groundwater) live beside the levels they save,
// so a copy never separates a level from its saved value.
struct TPeilen : TWaterstandVerdeling {
  FaseGetal MaaiveldLinks, MaaiveldRechts;
  FaseGetal MaaiveldLinksOrigineel, MaaiveldRechtsOrigineel;
  FaseGetal MaaiveldLinksSigma, MaaiveldRechtsSigma;
  FaseGetal MaaiveldHellingLinks, MaaiveldHellingRechts;
  FaseGetal MaaiveldHellingLinksSigma, MaaiveldHellingRechtsSigma;
  // Bent surface: bend points 1..count in slots 0..50.
  FaseAantal AantalKnikpuntenLinks, AantalKnikpuntenRechts;
  KnikpuntTabel GekniktMaaiveldXLinks, GekniktMaaiveldYLinks;
  KnikpuntTabel GekniktMaaiveldXRechts, GekniktMaaiveldYRechts;
  TGrondwaterstand Grondwaterstand;
  double VolumegewichtWater = 9.81;
};


// The line and block loads on a bent surface: their counts per phase and
// side, then the loads.
struct TGekniktMaaiveldLasten {
  FaseAantal AantalLijnlastenLinks, AantalLijnlastenRechts;
  FaseAantal AantalBloklastenLinks, AantalBloklastenRechts;
  StrooklastTabel LijnAfstandRechts, LijnAfstandLinks;
  StrooklastTabel LijnGrootteLinks, LijnGrootteRechts;
  StrooklastTabel BlokBeginRechts, BlokEindRechts, BlokGrootteRechts;
  StrooklastTabel BlokBeginLinks, BlokEindLinks, BlokGrootteLinks;
  FaseVlag LijnVariabelLinks, LijnVariabelRechts;
  FaseVlag BlokVariabelLinks, BlokVariabelRechts;
  FaseFactor FactorLijnlastLinks, FactorLijnlastRechts;
  FaseFactor FactorBloklastLinks, FactorBloklastRechts;
};

// The side whose water-level distribution is edited and plotted: true for
// the left side.
inline bool LinkerZijdeKansverdeling = true;

// Surcharge loads on a plane surface.

struct TGelijkmatigeBelasting {
  FaseVlag SpreidingRechts, SpreidingLinks;
  FaseVlag Spreiding45GradenRechts, Spreiding45GradenLinks;
  FaseGetal GrootteRechts, GrootteLinks;
  FaseGetal BreedteLinks, BreedteRechts;
  FaseGetal SigmaLinks, SigmaRechts;
  FaseVlag VariabelLinks, VariabelRechts;
  FaseFactor FactorLinks, FactorRechts;
};

struct TTrapeziumBelasting {
  FaseVlag SpreidingRechts, SpreidingLinks;
  FaseVlag Spreiding45GradenRechts, Spreiding45GradenLinks;
  FaseGetal AfstandQ1Links, AfstandQ2Links, AfstandQ1Rechts, AfstandQ2Rechts;
  FaseGetal GrootteQ1Links, GrootteQ2Links, GrootteQ1Rechts, GrootteQ2Rechts;
  FaseGetal BreedteLinks, BreedteRechts;
  FaseVlag VariabelLinks, VariabelRechts;
  FaseFactor FactorLinks, FactorRechts;
};

// Line load and point load share one layout. The first table of a side is the
// size, the second the distance from the wall; the project file writes the
// size under "DistanceLineLoad" ("DistancePointLoad") and the distance under
// "LineLoadSize" ("PointLoadSize").
struct TPuntOfLijnlast {
  FaseGetal GrootteLinks, AfstandLinks;
  FaseGetal GrootteRechts, AfstandRechts;
  FaseVlag VariabelLinks, VariabelRechts;
  FaseFactor FactorLinks, FactorRechts;
};

struct TWillekeurigeBovenbelasting {
  QWILLEKEURIG GrootteRechts, AfstandRechts;
  QWILLEKEURIG GrootteLinks, AfstandLinks;
  NWILLEKEURIG AantalRechts, AantalLinks;
  FaseVlag VariabelLinks, VariabelRechts;
  FaseFactor FactorLinks, FactorRechts;
};

// The surcharge loads on a plane surface, as their input window edits them:
// which loads each phase has per side, the loads themselves and the
// integration steps of the arbitrary load (slots 1..25 used). One record, so
// that the window's snapshot is one copy.
struct TVlakkeBelastingen {
  FaseVlag GelijkmatigeBelastingAanwezigLinks, TrapeziumBelastingAanwezigLinks;
  FaseVlag PuntlastAanwezigLinks, LijnlastAanwezigLinks;
  FaseVlag GelijkmatigeBelastingAanwezigRechts, TrapeziumBelastingAanwezigRechts;
  FaseVlag LijnlastAanwezigRechts, PuntlastAanwezigRechts;
  TGelijkmatigeBelasting GelijkmatigeBelasting;
  TTrapeziumBelasting TrapeziumBelasting;
  TPuntOfLijnlast Lijnlast;
  TPuntOfLijnlast Puntlast;
  TWillekeurigeBovenbelasting WillekeurigeBovenbelasting;
  Reeks<int, 1, MaxPuntStappen> AantalPuntStappenRechts, AantalPuntStappenLinks;
};

// Loads on the wall.
struct TNormaalkrachtWand {
  FaseGetal Plaats;
  FaseGetal Kracht;
  FaseVlag Variabel;
  FaseFactor Factor;
};

// Point items on the wall per phase: count, level, size and the variable
// mark, as their window writes them (its Cancel puts back a copy of this
// part), ...
template <int Max>
struct TWandlastInvoer {
  FaseAantal Aantal;
  FaseTabel<Max> Plaats;
  FaseTabel<Max> Grootte;
  FaseVlag Variabel;
};
// ... and the partial factors every run derives from them.
template <int Max>
struct TWandlasten : TWandlastInvoer<Max> {
  FaseFactor Factor;
};
using THorizontaleKrachten = TWandlasten<MaxHorizontaleKrachten>;
using TMomenten = TWandlasten<MaxMomenten>;

// The arbitrary load on the wall by its bend points: as its window writes
// it, and with the factors of the run.
struct TWillekeurigeBelastingWandInvoer {
  FaseAantal Aantal;
  FaseTabel<MaxWandlastPunten> Coordinaat;
  FaseTabel<MaxWandlastPunten> Grootte;
  FaseVlag Variabel;
};
struct TWillekeurigeBelastingWand : TWillekeurigeBelastingWandInvoer {
  FaseFactor Factor;
};

// Supports, one record per kind: each kind has its own window, whose Cancel
// puts back a copy of its record and so never touches the other kinds.
struct TVerendeSteunpunten {
  FaseAantal AantalVerendeSteunpunten;
  SteunpuntTabel VerendSteunpuntDiepte;
  SteunpuntTabel VerendSteunpuntStijfheid;
  SteunpuntTabel VerendSteunpuntRotatieStijfheid;
};
struct TVasteSteunpunten {
  FaseAantal AantalVasteSteunpunten;
  SteunpuntTabel VastSteunpuntDiepte;
};
struct TInklemmingen {
  FaseAantal AantalInklemmingen;
  SteunpuntTabel InklemmingDiepte;
};

// The anchors: their types, the anchors per phase and side and the anchor
// walls, as the anchor window and its anchor-wall window edit them; one
// record, so that their snapshot is one copy.
struct TVerankering {
  // Anchor types.
  int AantalAnkerTypes;
  Reeks<double, 1, MaxAnkerTypes> AnkerTypeEModulus, AnkerTypeOppervlak;
  Reeks<double, 1, MaxAnkerTypes> AnkerTypeVloeikracht, AnkerTypeVloeikrachtSigma;
  Reeks<double, 1, MaxAnkerTypes> AnkerTypeVoorspanning;
  // Anchors per phase and side.
  FaseAantal AantalAnkersLinks, AantalAnkersRechts;
  FaseTabel<MaxAnkers, int> AnkerTypeNrLinks, AnkerTypeNrRechts;
  AnkerTabel AnkerDiepteLinks, AnkerDiepteRechts;
  AnkerTabel AnkerHoekLinks, AnkerHoekRechts;
  AnkerTabel AnkerLengteLinks, AnkerLengteRechts;
  // Anchor wall.
  bool AnkerschotAanwezigLinks, AnkerschotAanwezigRechts;
  double AnkerschotBovenkantLinks, AnkerschotOnderkantLinks, AnkerschotAfstandLinks;
  double AnkerschotBovenkantRechts, AnkerschotOnderkantRechts, AnkerschotAfstandRechts;
};

// Earthquake. The dynamically-pervious flags are indexed by layer row 0..25
// (layer k from the top is row k - 1), 26 per side so the sides never overlap.
struct TAardbevingsBelasting {
  bool Aanwezig;
  double ReferentiePiekversnelling;  // agR
  double Invloedsfactor;             // importance factor
  double ReductieFactorR;            // r, set 1 by the reset and by no window
  double Grondfactor;                // S
  double VersnellingsVerhouding;     // avg/ag
  int AantalBouwfasenZonderAardbeving;
  LaagVlag DynamischDoorlatendLinks;
  LaagVlag DynamischDoorlatendRechts;
};

// ---------------------------------------------------------------------------
// Soil layers. Layer count n of a phase and side: rows 0..n in use.

// [top 1 / bottom 2, left 1 / right 2, Em 1 / alfa 2] of LAAG.
using TMenardParameters = Reeks<Reeks<Reeks<LAAG, 1, 2>, 1, 2>, 1, 2>;

// The shell factors of the layers as the shell-factor window edits them: by
// hand (strength, stiffness at the top and at the bottom of a layer), or
// from the pressuremeter data, chosen per side. A part of the soil layers of
// its own, so that the window's snapshot is a copy of it.
struct TSchelpfactoren {
  LAAG Schelpfactor1Rechts, Schelpfactor2Rechts, Schelpfactor3Rechts;
  LAAG Schelpfactor1Links, Schelpfactor2Links, Schelpfactor3Links;
  TMenardParameters MenardParameters;
  bool HandmatigeSchelpfactorLinks, HandmatigeSchelpfactorRechts;
};

// The over-consolidation ratios and their powers of both sides, the part of
// the soil layers that the over-consolidation window edits.
struct TOverconsolidatie {
  LAAG OCRLinks, MachtXLinks, OCRRechts, MachtXRechts;
};

struct TGrondlagen : TSchelpfactoren, TOverconsolidatie {
  FaseAantal AantalLagenLinks;
  FaseAantal AantalLagenRechts;
  LAAG LaagDiepteRechts;
  LAAG LaagDiepteLinks;
  // The property tables of the right side (its shell factors are in
  // TSchelpfactoren) ...
  LAAG GewichtDroogRechts, GewichtNatRechts, PhiRechts, PhiSigmaRechts;
  LAAG DeltaActiefRechts, DeltaSigmaRechts, DeltaPassiefRechts;
  LAAG CohesieRechts, CohesieSigmaRechts;
  LAAG LabdaActiefRechts, LabdaPassiefRechts, LabdaNeutraalRechts;
  LAAG VeerstijfheidBovenRechts, VeerstijfheidOnderRechts, LineaireRekRechts;
  LAAG ExtraGrondspanningOnderRechts, ExtraGrondspanningBovenRechts;
  LAAG ExtraWaterspanningBovenRechts, ExtraWaterspanningOnderRechts;
  // ... then the same of the left side.
  LAAG GewichtDroogLinks, GewichtNatLinks, PhiLinks, PhiSigmaLinks;
  LAAG DeltaActiefLinks, DeltaSigmaLinks, DeltaPassiefLinks;
  LAAG CohesieLinks, CohesieSigmaLinks;
  LAAG LabdaActiefLinks, LabdaPassiefLinks, LabdaNeutraalLinks;
  LAAG VeerstijfheidBovenLinks, VeerstijfheidOnderLinks, LineaireRekLinks;
  LAAG ExtraGrondspanningOnderLinks, ExtraGrondspanningBovenLinks;
  LAAG ExtraWaterspanningBovenLinks, ExtraWaterspanningOnderLinks;
  // Tri-linear spring values.
  LAAG K1BovenRechts, K1OnderRechts, K1BovenLinks, K1OnderLinks;
  LAAG K2BovenRechts, K2OnderRechts, K2BovenLinks, K2OnderLinks;
  LAAG K3BovenRechts, K3OnderRechts, K3BovenLinks, K3OnderLinks;
  // Standard deviations of the unit weights.
  LAAG GewichtDroogSigmaRechts, GewichtNatSigmaRechts;
  LAAG GewichtDroogSigmaLinks, GewichtNatSigmaLinks;
  // Whether a side has over-consolidation (its ratios are in TOverconsolidatie).
  bool OCRAanwezigLinks, OCRAanwezigRechts;
  // Phases 2 and on of a side hold copies of phase 1 that the program made
  // (a file read with the soil constant for all phases, keeping no phases of
  // their own), not soil the user gave them: they are not saved as phases
  // of their own, and when the soil is no longer constant they take phase
  // 1's soil as it is then.
  bool FasenGekopieerdLinks, FasenGekopieerdRechts;
};

// The soil layer window raises both layer counts of a phase by one while it
// is open (its count is then the number of rows it shows) and notes here
// which phases it raised, so that it lowers exactly those again. Whatever
// writes or draws the project meanwhile reads the count at rest; a project
// that is loaded or started anew has counts at rest, so it clears the notes.
struct TVerhoogdeLaagAantallen {
  FaseVlag Links{};
  FaseVlag Rechts{};
};
inline TVerhoogdeLaagAantallen VerhoogdeLaagAantallen{};

// What the soil window edits beside the layer tables: the names of the
// layers (texts, which the tables leave out so that those copy as plain
// memory), the choice of curved passive slip planes and the bend points of
// the tri-linear springs. One record, so that the window's snapshot is a copy
// of it.
struct TGrondinvoer {
  LaagTekst LaagNaamLinks, LaagNaamRechts;
  bool GekromdePassieveGlijvlakken = true;
  double TriLineairKnikpuntA = 0.5;
  double TriLineairKnikpuntB = 0.8;
};

// ---------------------------------------------------------------------------
// What a run derives from the input that the input's own routines still touch:
// a phase copy of the soil (Bouwfasen.h) carries the cohesion terms with its
// layers, and the reset of a new problem clears them. The rest of what a run
// computes lives in the engine (ormitra/engine/Passtoestand.h, Runtoestand.h,
// Runopslagen.h, Knoopstaat.h).

// The soil's derived values: the cohesion terms of the earth-pressure
// coefficients per phase and layer row, and the single pile's shell factors
// per node.
struct TGrondResultaten {
  LAAG CohesieTermActiefLinks, CohesieTermPassiefLinks;
  LAAG CohesieTermActiefRechts, CohesieTermPassiefRechts;
  MOOT SchelpfactorSterkteLinks, SchelpfactorSterkteRechts;
  MOOT SchelpfactorCohesieLinks, SchelpfactorCohesieRechts;
  MOOT SchelpfactorStijfheidLinks, SchelpfactorStijfheidRechts;
};

// ---------------------------------------------------------------------------
// What the windows share about the project as a whole: whether the results
// shown belong to the input (the run sets it, loading a project clears it),
// whether an input window holds a value it refused, and whether the plots
// go to the report viewer as pictures.
inline bool ResultatenActueel = false;
inline bool InvoerFout = false;
inline bool PlotVoorTekstEditor = false;  // the report viewer takes plots as pictures

// ---------------------------------------------------------------------------
// Clearing in place.

// Sets a whole array or record of numbers and flags to zero bytes (0.0, 0,
// false) in place, without a temporary.
template <class T>
void Nullen(T& opslag) {
  static_assert(std::is_trivially_copyable_v<T>, "only plain numbers and flags");
  std::memset(static_cast<void*>(&opslag), 0, sizeof opslag);
}

// Clears several arrays or records as Nullen does: the parts of a record
// that a reset clears together.
template <class... T>
void NullenSamen(T&... opslagen) {
  (Nullen(opslagen), ...);
}


}  // namespace ormitra
