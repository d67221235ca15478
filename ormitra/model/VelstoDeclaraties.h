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
// empty) unless a start value is written here. The large run stores (results,
// Culmann) hold a block per length and phase, allocated when the run first
// reaches it (platform::Opslag); see "Run stores" below.
//
// Globals of the same model that live elsewhere:
//   the input records (AantalBouwfasen, Wand, Peilen, Grondlagen, ...),
//     in a library the calculation core does not link:    ormitra/invoer/Invoerrecords.h
//   the run's copy of them (Rekeninvoer):                 Rekeninvoer.h
//   texts and language (TaalBasis, TaalNummer):           ResourceLocalizer.h
//   number format (DecimaalScheidingsTeken, UitvoerNumeriekFormaat,
//     UitlijnTeken, WindowsDecimaalScheidingsTeken):        Getallen.h
//   RTFUitvoer:                                            RTF.h
//   folders (StandaardDirectory, StandaardDataMap, ProfielenMap): Bestandscontrole.h
//   StijlIndex, TSchermweergave / Schermweergave:          Registerinstellingen.h
//   main-window fields the model touches:                  Hoofdvenster.h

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
inline int AantalGlijvlakkenCulmann = 40;
inline bool AanpassingFictieveLabdas = false;
inline bool KnikInGlijvlakken = false;
inline bool AnkerschotBerekenen = false;
inline bool PhiCReductie = false;
inline int UitvoerOmvang = 0;  // 1 complete, 2 maxima and minima only
inline bool CompleteUitvoer = true;
inline int FaseProbabilistisch = 1;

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
// What a run computes from the input and leaves for its report, the plots
// and the windows. None of it is input: a project file holds none of it.

// The pass the run is in.
struct TPassToestand {
  std::uint8_t Combinatie;  // DA1 combination of the pass
  bool PassZonderFactoren;
  bool LaatsteCombinatie;
  int AantalCombinaties;  // 3 with prestress, else 2
};
inline TPassToestand PassToestand{};

// The partial factors of the pass, as the pass's design approach and
// combination give them.
struct TPassFactoren {
  // Soil factors per phase and layer row (on tan phi, cohesion, unit weight).
  GRONDFACTOR FactorPhiLinks, FactorCohesieLinks, FactorGewichtLinks;
  GRONDFACTOR FactorPhiRechts, FactorCohesieRechts, FactorGewichtRechts;
  // Resistance factors.
  Reeks<double, 1, 2> FactorAnkerTijdelijk;
  Reeks<double, 1, 2> FactorAnkerPermanent;
  double FactorDraagvermogen;
  double FactorGlijden;
  double FactorGronddrukweerstand;
};
inline TPassFactoren PassFactoren{};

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
inline TGrondResultaten GrondResultaten{};

// Each placed anchor's properties, copied from its type at the start of a
// run, so that the engine reads them per phase and anchor.
struct TAnkerEigenschappen {
  AnkerTabel AnkerEModulusLinks, AnkerOppervlakLinks, AnkerVloeikrachtLinks;
  AnkerTabel AnkerVloeikrachtSigmaLinks, AnkerVoorspanningLinks;
  AnkerTabel AnkerEModulusRechts, AnkerOppervlakRechts, AnkerVloeikrachtRechts;
  AnkerTabel AnkerVloeikrachtSigmaRechts, AnkerVoorspanningRechts;
};
inline TAnkerEigenschappen AnkerEigenschappen{};

// The diaphragm wall's M-kappa values per node and its cracking history.
struct TDiepwandResultaten {
  MOOT MrLinks, MeLinks, MplLinks, MuLinks;
  MOOT KrLinks, KeLinks, KplLinks, KuLinks;
  MOOT MrRechts, MeRechts, MplRechts, MuRechts;
  MOOT KrRechts, KeRechts, KplRechts, KuRechts;
  MOOT MaxMomentLinks, MaxMomentRechts;
  MOOT Xu;
  MOOT EpsSU;
  MootI KappaLijnLinks, KappaLijnRechts;
  MootB GescheurdLinks, GescheurdRechts;
};
inline TDiepwandResultaten DiepwandResultaten{};

// ---------------------------------------------------------------------------
// Run state.

inline bool BerekeningGestopt = false;
inline bool OnmogelijkeSituatie = false;
// Some phase of the run stopped. BerekeningGestopt holds the outcome of the
// last phase only, which a later phase may clear again.
inline bool FaseGestoptInRun = false;
inline bool BouwfaseGeslaagd = true;
inline bool EvenwichtGevonden = false;
inline bool MoeizameConvergentie = false;
// The phase's passes gave up and a second path found its equilibrium: the
// report says so under the phase.
inline bool TweedePadNodig = false;
inline bool MetPartieleFactoren = false;
inline bool FaseRapporteren = true;
inline bool MootIndelingOpnieuw = true;
inline bool CulmannGeometrieBewaren = true;
inline bool KranzMislukt = false;
inline bool PhiCReductieBezig = false;
inline bool UitvoerAfgesloten = false;
inline bool ResultatenActueel = false;
inline bool InvoerFout = false;
inline bool VloeiSpanningOverschreden = false;
inline bool PlotVoorTekstEditor = false;  // the report viewer takes plots as pictures

// Per phase: what did not suffice (unity check above 1), in one block.
struct TNietVoldoende {
  FaseVlag NietVoldoendeGrond;
  FaseVlag NietVoldoendeAnker;
  FaseVlag NietVoldoendeDamwand;
  FaseVlag NietVoldoendeDiepwand;
};
inline TNietVoldoende NietVoldoende{};
inline FaseVlag& NietVoldoendeGrond = NietVoldoende.NietVoldoendeGrond;
inline FaseVlag& NietVoldoendeAnker = NietVoldoende.NietVoldoendeAnker;
inline FaseVlag& NietVoldoendeDamwand = NietVoldoende.NietVoldoendeDamwand;
inline FaseVlag& NietVoldoendeDiepwand = NietVoldoende.NietVoldoendeDiepwand;

inline int LengteVariant = 1;
inline int FaseCulmann = 1;
inline int BouwfaseOnderwaterbeton = 0;
inline int FoutcodeMKappa = 0;
// The largest unity checks of the wall and of the anchors over the passes of
// one wall length, which its summary gives: each length of a series has its
// own, so they are cleared when a length's passes start.
inline double MaxUCWand = 0, MaxUCAnkers = 0;
inline void MaximaLengteWissen() {
  MaxUCWand = -1e30;
  MaxUCAnkers = -1e30;
}
inline double MaxMomentAbsoluut = 0, MaxVerplaatsingAbsoluut = 0;

// Node positions per length of a series: last node n, depths of nodes 0..n.
inline Reeks<int, 1, MaxLengten> AantalKnopen{};
inline Reeks<MOOT, 1, MaxLengten> KnoopAfstand{};

// ---------------------------------------------------------------------------
// Run stores. What a run computes per pass, length and phase is kept in
// blocks that the run allocates when it first reaches them (platform::Opslag)
// and that the start of the next run frees again (WissenResultaten,
// CulmannRunVoorbereiden, the new-problem reset): a run holds memory for the
// lengths and phases it computed, never for the whole index range. They are
// indexed as arrays of the full range, and each block is one contiguous
// array, so the engine's chains of [] and their index checks are those of
// plain arrays.
//
// Results: [f 1 without / 2 with partial factors, c DA1 combination,
// L length, p phase] of MOOT, one block of 25 phases of 202 nodes per
// [f, c, L]. A block is handed over as fresh memory, and the system supplies
// only the pages of the phases written.

using RESULTAAT = Reeks<Reeks<Opslag<Reeks<MOOT, 1, MaxBouwfasen>, 1, MaxLengten>, 1, 2>, 1, 2>;
inline RESULTAAT ResultaatMoment;
inline RESULTAAT ResultaatDwarskracht;
inline RESULTAAT ResultaatVerplaatsing;
inline RESULTAAT ResultaatKorreldrukLinks;
inline RESULTAAT ResultaatKorreldrukRechts;
inline RESULTAAT ResultaatWaterdrukLinks;
inline RESULTAAT ResultaatWaterdrukRechts;
inline RESULTAAT ResultaatStijfheidEI;
inline RESULTAAT ResultaatWapeningsspanningPositief;
inline RESULTAAT ResultaatWapeningsspanningNegatief;
// The depth of the node whose values each element above holds, and the last
// node stored per [f, c, L, p] (0: nothing stored). A pass with partial
// factors lays its own node mesh (its levels differ), so after a run
// KnoopAfstand holds the last pass's mesh only, not that of every result.
inline RESULTAAT ResultaatKnoopDiepte;
inline Reeks<Reeks<Reeks<Reeks<int, 1, MaxBouwfasen>, 1, MaxLengten>, 1, 2>, 1, 2> ResultaatAantalKnopen;

// Culmann store: [length, phase] blocks. A length series of 21 lengths keeps
// no Culmann data for the 21st length: the stores end at length 20.

// One trial wedge: eight Doubles per side (left first).
struct TCulmannWig {
  Reeks<double, 0, 7> Links;
  Reeks<double, 0, 7> Rechts;
};
// [length, phase, wedge 1..2000]; a wedge never stored reads as a number
// above 1e20 once a Culmann run started (every byte 0x45).
using TCulmannWiggen =
    Reeks<Opslag<Reeks<TCulmannWig, 1, MaxCulmannWiggen>, 1, MaxBouwfasen>, 1, MaxLengtenCulmann>;
// [length, phase, step 1..80, kind 0 active left, 1 passive left, 2 active right, 3 passive right]
using TCulmannGronddruk =
    Reeks<Opslag<Reeks<Reeks<double, 0, 3>, 1, MaxCulmannStappen>, 1, MaxBouwfasen>, 1, MaxLengtenCulmann>;
// [length, phase, step boundary 0..2000]
using TCulmannDiepte = Reeks<Opslag<Reeks<double, 0, MaxCulmannGrenzen>, 1, MaxBouwfasen>, 1, MaxLengtenCulmann>;
// [length, phase 0..25, step 0..80]: coefficients the user may adjust, so
// a store that a window's snapshot copies. Only a Culmann run fills them: a
// length holds memory once it is used, and the reset of a new problem and
// the copy of a table never used touch none of it.
using TFictieveLabda = Opslag<Reeks<Reeks<double, 0, MaxCulmannStappen>, 0, MaxBouwfasen>, 1, MaxLengtenCulmann>;

inline TCulmannWiggen CulmannWiggen;
inline TCulmannGronddruk CulmannGronddruk;
inline TCulmannGronddruk CulmannGronddrukPlot;
inline TCulmannDiepte CulmannDiepteLinks;
inline TCulmannDiepte CulmannDiepteRechts;
inline TFictieveLabda FictieveLabdaActiefLinks, FictieveLabdaPassiefLinks, FictieveLabdaNeutraalLinks;
inline TFictieveLabda FictieveLabdaActiefRechts, FictieveLabdaPassiefRechts, FictieveLabdaNeutraalRechts;
// [length, phase, step]: which of the six coefficients the user set by hand
// in the adjustment dialog, bit 3 x side (0 left, 1 right) + kind (0 active,
// 1 neutral, 2 passive), so the report can say so. The analysis clears a
// side's bits when it computes the side anew.
using TFictieveLabdaHandmatig =
    Opslag<Reeks<Reeks<std::uint8_t, 0, MaxCulmannStappen>, 0, MaxBouwfasen>, 1, MaxLengtenCulmann>;
inline TFictieveLabdaHandmatig FictieveLabdaHandmatig;
constexpr std::uint8_t HandmatigBit(int zijde, int soort) { return static_cast<std::uint8_t>(1u << (3 * zijde + soort)); }

// Frees every block of the result and Culmann stores: what uses them next
// reads zeros.
void VrijgevenRunOpslagen();

// The critical deep slip circle per phase.
struct TGlijcirkelMiddelpunt {
  double X;
  double Y;
};
struct TKritiekeGlijcirkel {
  Reeks<TGlijcirkelMiddelpunt, 1, MaxBouwfasen> Middelpunt;
  FaseGetal Straal;
  FaseAantal StraalNummer;
};
inline TKritiekeGlijcirkel KritiekeGlijcirkel{};

// The anchor-wall check of the last phase that set them, for the geometry
// plot: depth of the zero point of the shear force (m below the wall top) and
// friction angle at the anchor-wall bottom (radians).
inline double DwarskrachtNulpunt = 0;
inline double PhiAnkerschot = 0;

// ---------------------------------------------------------------------------
// Node state of the engine that outlives one phase calculation: the arrays of
// the phase being computed, the copies kept for the next phase, the memories
// of the iteration, the installation state of anchors and supports and the
// phase totals. Kept here because the new-problem reset, the report and the
// plots touch them as well.

// The state of the nodes that a phase hands on to the next: the displacement
// and, per side, the reference stresses, the modulus, the tri-linear stresses,
// the state code and the presence of soil. Knopen holds the phase being
// computed, KnopenVorigeFase what the last phase computed to the end left;
// keeping a phase for the next is one call.
struct TKnoopToestand {
  MOOT VerplaatsingMoot;
  MOOT ActieveSpanningRechts, ActieveSpanningLinks;
  MOOT PassieveSpanningRechts, PassieveSpanningLinks;
  MOOT NeutraleSpanningRechts, NeutraleSpanningLinks;
  MOOT BeddingsmodulusRechts, BeddingsmodulusLinks;
  MOOT TriLineaireSpanningRechts, TriLineaireSpanningLinks;
  MOOT MaxTriLineaireSpanningRechts, MaxTriLineaireSpanningLinks;
  MootC GrondToestandRechts, GrondToestandLinks;
  MootB GrondAanwezigRechts, GrondAanwezigLinks;

  // Takes nodes 0..n of every array from k; the nodes beyond keep theirs.
  void Overnemen(const TKnoopToestand& k, int n) {
    const auto kopie = [n](auto& naar, const auto& van) {
      for (int i = 0; i <= n; ++i) naar[i] = van[i];
    };
    kopie(VerplaatsingMoot, k.VerplaatsingMoot);
    kopie(ActieveSpanningRechts, k.ActieveSpanningRechts);
    kopie(ActieveSpanningLinks, k.ActieveSpanningLinks);
    kopie(PassieveSpanningRechts, k.PassieveSpanningRechts);
    kopie(PassieveSpanningLinks, k.PassieveSpanningLinks);
    kopie(NeutraleSpanningRechts, k.NeutraleSpanningRechts);
    kopie(NeutraleSpanningLinks, k.NeutraleSpanningLinks);
    kopie(BeddingsmodulusRechts, k.BeddingsmodulusRechts);
    kopie(BeddingsmodulusLinks, k.BeddingsmodulusLinks);
    kopie(TriLineaireSpanningRechts, k.TriLineaireSpanningRechts);
    kopie(TriLineaireSpanningLinks, k.TriLineaireSpanningLinks);
    kopie(MaxTriLineaireSpanningRechts, k.MaxTriLineaireSpanningRechts);
    kopie(MaxTriLineaireSpanningLinks, k.MaxTriLineaireSpanningLinks);
    kopie(GrondToestandRechts, k.GrondToestandRechts);
    kopie(GrondToestandLinks, k.GrondToestandLinks);
    kopie(GrondAanwezigRechts, k.GrondAanwezigRechts);
    kopie(GrondAanwezigLinks, k.GrondAanwezigLinks);
  }
};
inline TKnoopToestand Knopen{}, KnopenVorigeFase{};

inline MOOT MomentMoot{}, DwarskrachtMoot{};
inline MOOT KorreldrukRechtsMoot{}, KorreldrukLinksMoot{};
inline MOOT WaterdrukRechtsMoot{}, WaterdrukLinksMoot{};
inline MOOT VeerNulspanningRechts{}, VeerNulspanningLinks{};
inline MOOT VeerVerschuivingRechts{}, VeerVerschuivingLinks{};
inline MOOT StijfheidEIMoot{}, WerkendeBreedteMoot{};
inline Reeks<MOOT, 1, MaxBouwfasen> NormaalkrachtMoot{};
inline Reeks<MOOT, 1, MaxBouwfasen> VerticaleKrachtRechtsMoot{}, VerticaleKrachtLinksMoot{};
// The highest phase whose normal force or wall friction above may hold
// anything but zeros; every phase above it holds zeros. The start of a
// sequence clears the phases it computes, and most of those were never
// reached by a run: this spares reading or writing their tables again.
// Whatever writes into a phase's tables says so first.
inline int HoogsteFaseMetKrachten = 0;
inline void KrachtenVanFase(int p) {
  if (p > HoogsteFaseMetKrachten) HoogsteFaseMetKrachten = p;
}

inline MOOT VerplaatsingVorigeIteratie{}, VerplaatsingVorigeStap{}, StijfheidEIVorigeStap{};

inline Reeks<double, 0, MaxAnkers> AnkerBeginVerplaatsingRechts{}, AnkerBeginVerplaatsingLinks{};
inline Reeks<bool, 1, MaxAnkers> AnkerOngewijzigdRechts{}, AnkerOngewijzigdLinks{};
inline Reeks<bool, 1, MaxAnkers> AnkerVastgezetRechts{}, AnkerVastgezetLinks{};
inline Reeks<Reeks<double, 1, 3>, 1, MaxSteunpunten> VerendSteunpuntBeginVerplaatsing{};
inline Reeks<double, 1, MaxSteunpunten> VastSteunpuntBeginVerplaatsing{};
inline Reeks<Reeks<double, 1, 2>, 1, MaxSteunpunten> InklemmingBeginVerplaatsing{};
inline double OnderwaterbetonVerplaatsingBoven = 0, OnderwaterbetonVerplaatsingOnder = 0;

inline Reeks<int, 1, MaxAnkersFase> AnkerKnoop{};  // right anchors first, then left
inline Reeks<int, 1, MaxSteunpunten> VerendSteunpuntKnoop{}, VastSteunpuntKnoop{}, InklemmingKnoop{};
inline FaseAantal OnderwaterbetonKnoopBoven{}, OnderwaterbetonKnoopOnder{};

inline bool DamwandStabiel = false;
inline bool FaseOngewijzigd = false;
inline double VerhangRechts = 0, VerhangLinks = 0;
inline Reeks<double, 0, MaxLaagRij> VolumegewichtVerhangRechts{}, VolumegewichtVerhangLinks{};
inline double WaterkrachtVerhangRechts = 0, WaterkrachtVerhangLinks = 0;  // extra water force of the seepage

// Phase totals summed by the soil springs.
inline double GemobiliseerdeKrachtRechts = 0, GemobiliseerdeKrachtLinks = 0;
inline double VerticaleKrachtRechts = 0, VerticaleKrachtLinks = 0;
inline double MaxNeutraleKrachtRechts = 0, MaxNeutraleKrachtLinks = 0;
inline double MaxActieveKrachtRechts = 0, MaxActieveKrachtLinks = 0;
inline double MaxPassieveKrachtRechts = 0, MaxPassieveKrachtLinks = 0;
inline double WaterkrachtRechts = 0, WaterkrachtLinks = 0;

// ---------------------------------------------------------------------------
// Routines on the run state.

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

// Clears the result store before a run.
void WissenResultaten();
// True when some placed anchor of some phase 1..AantalBouwfasen of the run's
// input is of a type with a positive prestress.
bool AanwezigVoorspankracht();
// Resets the cracking history of the diaphragm wall before a pass.
void InitialiserenGescheurd();

}  // namespace ormitra
