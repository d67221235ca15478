/*
 * Fills the global input records with fixed test projects, so a test can echo or calculate a known
 * input. Basisproject resets what earlier tests may have changed and then sets a complete
 * two-phase sheet pile project. The entries of EchoProjecten are functions that change only what
 * differs from it, so Basisproject has to run before an entry is called; LeerboekWand calls it
 * itself. Language, number format and date lie outside Basisproject: VastleggenInstellingen sets
 * those, and some entries change them. Everything passes through shared globals, so a project
 * lasts until the next one is set up.
 */
#include "Projecten.h"

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/engine/Foutlijst.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/InvoerControle.h"

namespace ormitra::testprojecten {

// Pins whatever would make a report differ between runs or machines: language, number notation,
// version text and clock. Run it before each project, because the entries vaste_notatie,
// algemene_notatie and nederlands change these globals and Basisproject does not put them back.
void VastleggenInstellingen() {
  TaalNummer = 2;
  // TaalKeuze takes no argument, so the language number has to be set before the call; the entry
  // nederlands uses the same pair with 1.
  TaalKeuze();
  NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
  NumeriekeInstellingen.DecimaalScheidingsTeken = 1;
  FormaatDecimaalTeken = '.';
  UitlijnTeken = "-";
  RTFUitvoer = true;
  ProgrammaVersie = "6.1.0";
  // Tuesday 5 March 2024, 14.05.
  ProefDiensten().Datum = TDatumTijd{2024, 3, 5, 2, 14, 5};
  ProefDiensten().MKappa = nullptr;
  // The error list belongs to the current run, which outlives a single test: it is closed and
  // emptied so that messages of an earlier test do not turn up in the next.
  SluitenFoutlijst(LopendeRun().Foutlijst);
  LopendeRun().Foutlijst.Meldingen.clear();
}

// The object is a static inside the function, so it is built at the first call. The initialiser
// below, which runs during static initialisation, can therefore take its address without depending
// on the order in which globals are built. Callers all share this one object, and a change made
// through the reference stays.
TProefDiensten& ProefDiensten() {
  static TProefDiensten diensten;
  return diensten;
}

namespace {
// Before the first test: no run of the test program finds the run's own
// services installed in their place.
[[maybe_unused]] const bool proefDienstenGeinstalleerd =
    (platform::InstallerenHaak<TRekenDiensten>(&ProefDiensten()), true);
}  // namespace

namespace {

// One soil row of a side in every phase.
void Laag(bool rechts, int rij, double diepte, double droog, double nat, double phi, double delta, double c,
          double veer) {
  // The row is written in all phases, not just the two in use, so a project that raises the number
  // of phases still finds its soil. Some values are derived: passive delta is minus the active
  // one, and the spring at the bottom is twice that at the top (10000 gives 20000). The
  // coefficients know two soils only: phi exactly 30 gives 1/3, anything else gives 0.301, which
  // belongs to 32.5. A layer with another phi needs its own value here.
  auto& g = Grondlagen;
  for (int p = 1; p <= MaxBouwfasen; ++p) {
    (rechts ? g.LaagDiepteRechts : g.LaagDiepteLinks)[p][rij] = diepte;
    (rechts ? g.GewichtDroogRechts : g.GewichtDroogLinks)[p][rij] = droog;
    (rechts ? g.GewichtNatRechts : g.GewichtNatLinks)[p][rij] = nat;
    (rechts ? g.PhiRechts : g.PhiLinks)[p][rij] = phi;
    (rechts ? g.DeltaActiefRechts : g.DeltaActiefLinks)[p][rij] = delta;
    (rechts ? g.DeltaPassiefRechts : g.DeltaPassiefLinks)[p][rij] = -delta;
    (rechts ? g.CohesieRechts : g.CohesieLinks)[p][rij] = c;
    (rechts ? g.VeerstijfheidBovenRechts : g.VeerstijfheidBovenLinks)[p][rij] = veer;
    (rechts ? g.VeerstijfheidOnderRechts : g.VeerstijfheidOnderLinks)[p][rij] = 2 * veer;
    (rechts ? g.LineaireRekRechts : g.LineaireRekLinks)[p][rij] = 0.01;
    // Coefficients by Rankine for delta 0 (phi 30: 1/3, 3; phi 32.5: 0.301, 3.322).
    const double ka = phi == 30 ? 1.0 / 3 : 0.301;
    (rechts ? g.LabdaActiefRechts : g.LabdaActiefLinks)[p][rij] = ka;
    (rechts ? g.LabdaPassiefRechts : g.LabdaPassiefLinks)[p][rij] = 1 / ka;
    (rechts ? g.LabdaNeutraalRechts : g.LabdaNeutraalLinks)[p][rij] = 0.5;
    // This list ignores the side: a call for the left also writes the right-hand K fields of the
    // same row. That does no harm as long as both sides get the same number.
    for (LAAG* k : {&g.K1BovenLinks, &g.K1OnderLinks, &g.K2BovenLinks, &g.K2OnderLinks, &g.K3BovenLinks,
                    &g.K3OnderLinks, &g.K1BovenRechts, &g.K1OnderRechts, &g.K2BovenRechts, &g.K2OnderRechts,
                    &g.K3BovenRechts, &g.K3OnderRechts})
      (*k)[p][rij] = 4000;
  }
}

}  // namespace

// The order matters. Records are cleared first, then InitialiserenInvoer and the standard factors
// run, and only then come the project's own values, which those calls could otherwise overwrite.
// Options are set one by one, also where false, because the entries of EchoProjecten switch many
// of them on.
void Basisproject() {
  // What a new problem inherits from the previous one is reset here, so that
  // no project depends on the test before it.
  Wand.DamwandEig = TDamwandEig{};
  Nullen(Wand.DiepwandEig);
  // Follows the clearing of the record, which would otherwise take this value with it.
  Wand.DiepwandEig.GammaBuigingKlassiek = 1.5;
  Wand.SectieOmschrijving = {};
  Grondinvoer.LaagNaamLinks = {};
  Grondinvoer.LaagNaamRechts = {};
  Wand.NormaalkrachtInStijfheid = Wand.ExcentriteitSchuifkrachtenGrond = Wand.EigenGewichtDiepwand = true;
  Wand.MetInvloedDrukwapening = Wand.GatenWapeningDrukzone = true;
  Wand.SoortelijkGewichtDiepwand = 24;
  Rekenopties.ExtraGrondspanningen = Rekenopties.ExtraWaterspanningen = false;
  Grondinvoer.GekromdePassieveGlijvlakken = true;
  Kansinstellingen.LogNormaleGrondeigenschappen = false;
  RotatieStijfheidVerendeSteunpunten = false;
  Peilen.CodeVerdelingGrondwaterLinks = Peilen.CodeVerdelingGrondwaterRechts = 0;
  Nullen(Grondlagen.MenardParameters);
  // Replaces the whole record, so the design method, the permanent anchor mark and the geometry
  // deviations of an earlier project are gone in one step.
  EurocodeInstellingen = TEurocodeInstellingen{};
  InitialiserenInvoer();
  InstellenStandaardPartieleFactoren();
  // Overrides a single factor of the standard set, so it has to come after the call that installs
  // that set.
  EurocodeInstellingen.PartieleFactoren[27] = 1.0;
  Rekenopties.KlassiekeCoefficienten = true;
  Rekenopties.ProbabilistischeBerekening = false;
  Wand.DamwandGekozen = true;
  Rekenopties.EnkelePaal = false;
  Rekenopties.GekniktMaaiveld = false;
  Rekenopties.HellendeWandMaaiveld = false;
  Rekenopties.NiveausTovNAP = false;
  Rekenopties.LabdasDoorProgramma = true;
  Rekenopties.GrondConstantAlleBouwfasen = true;
  Rekenopties.ConstanteBeddingstijfheid = true;
  Rekenopties.NietLineaireBeddingstijfheid = false;
  Rekenopties.PassieveLabdasBeperken = false;
  Rekenopties.InvloedVerhang = false;
  BepalingGlijvlakken = false;
  Kansinstellingen.GrondLinksRechtsGecorreleerd = false;
  AardbevingsBelasting.Aanwezig = false;
  Rekenopties.NationaleBijlage[1] = false;
  Rekenopties.NationaleBijlage[2] = false;
  Grondlagen.OCRAanwezigLinks = Grondlagen.OCRAanwezigRechts = false;
  Grondlagen.HandmatigeSchelpfactorLinks = Grondlagen.HandmatigeSchelpfactorRechts = false;
  // Braces and backslashes are control characters in RTF, and the lines end in a bare CR: with RTF
  // output switched on, this text shows whether the echo escapes them and breaks the lines
  // properly.
  TekstBovenUitvoer = "Excavation {North}\rFile C:\\Data\\Pit\r";

  Wand.AantalSecties = 1;
  Wand.SectieOmschrijving[1] = "AZ 18-700";
  auto& d = Wand.DamwandEig;
  d.Traagheidsmoment[1] = 3.78e-4;
  d.WeerstandsmomentElastisch[1] = 1.8e-3;
  // Equal to the elastic modulus here; the entries for design approaches 1 and 3 raise it to
  // 2.1e-3, a ratio of about 1.17, to get a section with plastic reserve.
  d.WeerstandsmomentPlastisch[1] = 1.8e-3;
  d.Vloeispanning[1] = 355;
  d.LengteSectie[1] = 12;
  d.BreedteSectie[1] = 1;
  d.Slotfactor[1] = 1;
  d.KlasseGegevensCompleet[1] = false;
  // With the moment of inertia above, the bending stiffness is 2.1e8 * 3.78e-4 = 79380.
  Wand.EModulusWand = 2.1e8;
  Wand.LengteKeuze = 1;
  // Keep this equal to the section lengths together: one section of 12 here, two of 6 in
  // diepwand_kruip, and L for both in LeerboekWand.
  Wand.LengteWand = 12;

  AantalBouwfasen = 2;
  TekstBouwfase[1] = "Installation";
  TekstBouwfase[2] = "Excavation to 5 m";
  for (int p = 1; p <= MaxBouwfasen; ++p) {
    // The count is the index of the last row, not the number of rows: 1 goes with the rows 0 and 1
    // filled below.
    Grondlagen.AantalLagenLinks[p] = 1;
    Grondlagen.AantalLagenRechts[p] = 1;
  }
  // Both sides get the same two layers, the second from depth 6, so the sides differ only through
  // the ground and water levels set per phase.
  Laag(false, 0, 0, 17, 19, 30, 20, 0, 10000);
  Laag(false, 1, 6, 18, 20, 32.5, 21.7, 2, 20000);
  Laag(true, 0, 0, 17, 19, 30, 20, 0, 10000);
  Laag(true, 1, 6, 18, 20, 32.5, 21.7, 2, 20000);
  Grondinvoer.LaagNaamLinks[1][0] = "Sand";
  Grondinvoer.LaagNaamLinks[1][1] = "Sand, dense";
  for (int p = 1; p <= 2; ++p) {
    Peilen.MaaiveldLinks[p] = 0;
    // Levels are depths below the wall top, positive downwards. Phase 1 is level on both sides; in
    // phase 2 the right side is dug out to 5, with its water at 5.5, half a metre under the pit
    // bottom.
    Peilen.MaaiveldRechts[p] = p == 1 ? 0 : 5;
    Peilen.Grondwaterstand[1][p] = 2;
    Peilen.Grondwaterstand[2][p] = p == 1 ? 2 : 5.5;
  }
  Verankering.AantalAnkerTypes = 1;
  Verankering.AnkerTypeEModulus[1] = 2.1e8;
  Verankering.AnkerTypeOppervlak[1] = 1e-3;
  Verankering.AnkerTypeVloeikracht[1] = 500;
  Verankering.AnkerTypeVoorspanning[1] = 0;
  // The anchor exists from phase 2 on and sits on the left, the side that retains the soil once
  // the right is excavated. Its axial stiffness EA/L is 2.1e8 * 1e-3 / 15 = 14000.
  Verankering.AantalAnkersLinks[2] = 1;
  Verankering.AnkerDiepteLinks[2][1] = 1;
  Verankering.AnkerLengteLinks[2][1] = 15;
  Verankering.AnkerHoekLinks[2][1] = 30;
  Verankering.AnkerTypeNrLinks[2][1] = 1;
}

namespace {

// Every plane-surface load and every wall item in phase 1.
void AlleBelastingen() {
  // Loads go into phase 1 only. Left and right get different variants of the same load, so an echo
  // that mixes up the sides shows it: the left trapezium falls from 20 at distance 1 to 10 at
  // distance 6, the right one is a constant 15 from 2 to 4.
  const int p = 1;
  auto& g = VlakkeBelastingen.GelijkmatigeBelasting;
  VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[p] = true;
  g.GrootteLinks[p] = 10;
  g.SpreidingLinks[p] = true;
  g.BreedteLinks[p] = 4;
  g.Spreiding45GradenLinks[p] = false;
  VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[p] = true;
  g.GrootteRechts[p] = 5;
  g.VariabelRechts[p] = true;
  g.Spreiding45GradenRechts[p] = true;
  auto& t = VlakkeBelastingen.TrapeziumBelasting;
  VlakkeBelastingen.TrapeziumBelastingAanwezigLinks[p] = true;
  t.GrootteQ1Links[p] = 20;
  t.GrootteQ2Links[p] = 10;
  t.AfstandQ1Links[p] = 1;
  t.AfstandQ2Links[p] = 6;
  t.SpreidingLinks[p] = true;
  t.BreedteLinks[p] = 3;
  t.Spreiding45GradenLinks[p] = true;
  VlakkeBelastingen.TrapeziumBelastingAanwezigRechts[p] = true;
  t.GrootteQ1Rechts[p] = 15;
  t.GrootteQ2Rechts[p] = 15;
  t.AfstandQ1Rechts[p] = 2;
  t.AfstandQ2Rechts[p] = 4;
  VlakkeBelastingen.LijnlastAanwezigLinks[p] = true;
  VlakkeBelastingen.Lijnlast.GrootteLinks[p] = 50;
  VlakkeBelastingen.Lijnlast.AfstandLinks[p] = 2.5;
  VlakkeBelastingen.PuntlastAanwezigRechts[p] = true;
  VlakkeBelastingen.Puntlast.GrootteRechts[p] = 100;
  VlakkeBelastingen.Puntlast.AfstandRechts[p] = 3;
  VlakkeBelastingen.Puntlast.VariabelRechts[p] = true;
  auto& w = VlakkeBelastingen.WillekeurigeBovenbelasting;
  // Points are numbered from 1 within a phase, and the count has to match the points filled in.
  // The right side ends in a load of zero; the left has a single point with a negative load.
  w.AantalRechts[p] = 2;
  w.AfstandRechts[p][1] = 1;
  w.GrootteRechts[p][1] = 10;
  w.AfstandRechts[p][2] = 5;
  w.GrootteRechts[p][2] = 0;
  VlakkeBelastingen.AantalPuntStappenRechts[p] = 10;
  w.AantalLinks[p] = 1;
  w.AfstandLinks[p][1] = 2;
  w.GrootteLinks[p][1] = -4.5;

  // Two forces of opposite sign, 12 and -3, so the echo has to print a minus sign as well.
  HorizontaleKrachten.Aantal[p] = 2;
  HorizontaleKrachten.Plaats[p][1] = 0.5;
  HorizontaleKrachten.Grootte[p][1] = 12;
  HorizontaleKrachten.Plaats[p][2] = 1.5;
  HorizontaleKrachten.Grootte[p][2] = -3;
  WillekeurigeBelastingWand.Aantal[p] = 2;
  WillekeurigeBelastingWand.Coordinaat[p][1] = 0;
  WillekeurigeBelastingWand.Grootte[p][1] = 4;
  WillekeurigeBelastingWand.Coordinaat[p][2] = 3;
  WillekeurigeBelastingWand.Grootte[p][2] = 8;
  Momenten.Aantal[p] = 1;
  Momenten.Plaats[p][1] = 0;
  Momenten.Grootte[p][1] = 25;
  // Each kind of support has a depth of its own, 0.5, 0.2 and 0, so that a value printed under the
  // wrong kind is noticed.
  VerendeSteunpunten.AantalVerendeSteunpunten[p] = 1;
  VerendeSteunpunten.VerendSteunpuntDiepte[p][1] = 0.5;
  VerendeSteunpunten.VerendSteunpuntStijfheid[p][1] = 5000;
  VasteSteunpunten.AantalVasteSteunpunten[p] = 1;
  VasteSteunpunten.VastSteunpuntDiepte[p][1] = 0.2;
  Inklemmingen.AantalInklemmingen[p] = 1;
  Inklemmingen.InklemmingDiepte[p][1] = 0;
  OnderwaterbetonZijde[p] = 1;
  OnderwaterbetonBovenkant[p] = 9;
  OnderwaterbetonOnderkant[p] = 10;
  NormaalkrachtWand.Kracht[p] = 40;
  NormaalkrachtWand.Plaats[p] = 0;
  NormaalkrachtWand.Variabel[p] = true;
  // Two anchors on the right in phase 1: the anchor table.
  Verankering.AantalAnkersRechts[p] = 2;
  // The loop number doubles as the depth: anchor 1 lies at 1 and anchor 2 at 2. Both refer to type
  // 1, which Basisproject defines.
  for (int j = 1; j <= 2; ++j) {
    Verankering.AnkerDiepteRechts[p][j] = j;
    Verankering.AnkerLengteRechts[p][j] = 12;
    Verankering.AnkerHoekRechts[p][j] = 35;
    Verankering.AnkerTypeNrRechts[p][j] = 1;
  }
  // The single left anchor of phase 2 with its bulkhead.
  Verankering.AnkerschotAanwezigLinks = true;
  Verankering.AnkerschotBovenkantLinks = 0.5;
  Verankering.AnkerschotOnderkantLinks = 2.5;
  Verankering.AnkerschotAfstandLinks = 10;
}

// Leaves the classic calculation for design approach 1, 2 or 3. It sets no factor values itself:
// those come from the standard set that Basisproject installs. Approach 2 is the one for which the
// factors are not applied in all phases.
void PartieleFactoren(int benadering) {
  Rekenopties.KlassiekeCoefficienten = false;
  EurocodeInstellingen.OntwerpMethode = static_cast<std::uint8_t>(benadering);
  EurocodeInstellingen.AlleFasenMetFactoren = benadering != 2;
}

}  // namespace

// The list is built at the first call and lives as long as the program, so the reference stays
// valid. Building it changes no input: an entry's function does its work only when the caller runs
// it.
const std::vector<TProject>& EchoProjecten() {
  static const std::vector<TProject> projecten = {
      {"klassiek",
       [] {
         AlleBelastingen();
         Rekenopties.NiveausTovNAP = true;
         // From here positions are levels instead of depths: level = 1.5 - depth. Water at depth 2
         // becomes -0.5, the pit bottom at depth 5 becomes -3.5 and the second layer at depth 6
         // becomes -4.5. Mixing the two systems in one project would shift the soil against the
         // wall.
         Wand.BovenkantWandNAP = 1.5;
         Wand.LengteKeuze = 2;
         // A series of wall lengths instead of a single one: with the start counted as the first,
         // 10, 10.5, 11 and 11.5.
         Wand.StartLengteWand = 10;
         Wand.DeltaLengteWand = 0.5;
         Wand.AantalLengten = 4;
         for (int p = 1; p <= 2; ++p) {
           Peilen.MaaiveldLinks[p] = 1;
           Peilen.MaaiveldRechts[p] = p == 1 ? 1 : -3.5;
           Peilen.Grondwaterstand[1][p] = -0.5;
           Peilen.Grondwaterstand[2][p] = -4;
         }
         // Only the layers of phase 1 are converted to levels, which goes with the soil being the
         // same in all phases. A project with soil per phase would have to convert phase 2 too.
         for (bool rechts : {false, true}) {
           (rechts ? Grondlagen.LaagDiepteRechts : Grondlagen.LaagDiepteLinks)[1][0] = 1;
           (rechts ? Grondlagen.LaagDiepteRechts : Grondlagen.LaagDiepteLinks)[1][1] = -4.5;
         }
       }},
      {"ontwerpbenadering1",
       [] {
         AlleBelastingen();
         PartieleFactoren(1);
         Rekenopties.NationaleBijlage[1] = true;
         Verankering.AnkerTypeVoorspanning[1] = 150;
         EurocodeInstellingen.PermanentAnker[1] = true;
         // The second type is in the table only; the anchors themselves all refer to type 1. Just
         // type 1 is marked permanent here.
         Verankering.AantalAnkerTypes = 2;
         Verankering.AnkerTypeEModulus[2] = 2e8;
         Verankering.AnkerTypeOppervlak[2] = 2e-3;
         Verankering.AnkerTypeVloeikracht[2] = 800;
         Verankering.AnkerTypeVoorspanning[2] = 200;
         auto& d = Wand.DamwandEig;
         d.WeerstandsmomentPlastisch[1] = 2.1e-3;
         d.KlasseGegevensCompleet[1] = true;
         d.Oppervlak[1] = 0.0139;
         d.DikteLijf[1] = 0.009;
         d.DikteFlens[1] = 0.012;
         d.BreedteFlens[1] = 0.6;
         d.Hoogte[1] = 0.42;
         d.ProfielVorm[1] = 1;
         // The deviations are indexed by phase and given for phase 2, where the ground levels
         // differ. The extra 0.5 is a tenth of the 5 m retained there.
         auto& afw = EurocodeInstellingen.AfwijkingenGeometrie;
         afw.ExtraKerendeHoogte[2] = 0.5;
         afw.AfwijkingLaagWater[2] = 0.25;
         afw.AfwijkingHoogWater[2] = 0.1;
         Peilen.Grondwaterstand[5][2] = 0.3;
         Peilen.Grondwaterstand[6][2] = 0.2;
       }},
      {"ontwerpbenadering2",
       [] {
         AlleBelastingen();
         PartieleFactoren(2);
         // Approach 1 switches on the first national annex, approach 3 the second, and this one
         // both, so each is echoed alone and together with the other.
         Rekenopties.NationaleBijlage[1] = Rekenopties.NationaleBijlage[2] = true;
       }},
      {"ontwerpbenadering3",
       [] {
         PartieleFactoren(3);
         Rekenopties.NationaleBijlage[2] = true;
         Verankering.AnkerTypeVoorspanning[1] = 80;
         Wand.DamwandEig.WeerstandsmomentPlastisch[1] = 2.1e-3;
         Wand.DamwandEig.KlasseGegevensCompleet[1] = true;  // flange data all zero: no class line
       }},
      {"diepwand_kruip",
       [] {
         PartieleFactoren(1);
         Wand.DamwandGekozen = false;
         Wand.AantalSecties = 2;
         Wand.SectieOmschrijving[2] = "";
         auto& w = Wand.DiepwandEig;
         for (int s = 1; s <= 2; ++s) {
           w.Dikte[s] = s == 1 ? 0.8 : 0.6;
           // Left and right reinforcement differ on purpose of the check: with equal areas,
           // exchanged sides would not show in the echo.
           w.AsWapLinks[s] = 2500;
           w.AsWapRechts[s] = 1800;
           w.DekkingLinks[s] = 0.07;
           w.DekkingRechts[s] = 0.07;
           w.fck[s] = 30;
           w.fcm[s] = 2.9;
           w.fs[s] = 435;
           w.Ec[s] = 33000;
           Wand.DamwandEig.LengteSectie[s] = 6;
         }
         w.KruipAktief[2] = true;
         w.KruipCoefficient[2] = 1.5;
         w.KruipAktief[1] = true;
         w.KruipCoefficient[1] = 0;  // switched on without a coefficient: does not creep
         w.LangeduurTreksterkte = 0.7;
         w.BreukrekS = 5;
         // Of these wall options only the eccentricity of the shear forces and the holes in the
         // compression zone differ from Basisproject; the others repeat its values.
         Wand.NormaalkrachtInStijfheid = true;
         Wand.ExcentriteitSchuifkrachtenGrond = false;
         Wand.EigenGewichtDiepwand = true;
         Wand.SoortelijkGewichtDiepwand = 24;
         Wand.GatenWapeningDrukzone = false;
         Wand.MetInvloedDrukwapening = true;
         Rekenopties.NietLineaireBeddingstijfheid = true;
         Rekenopties.ExtraWaterspanningen = true;
         Rekenopties.PassieveLabdasBeperken = true;
         Rekenopties.GrensPassieveLabdas = 6;
         Grondinvoer.GekromdePassieveGlijvlakken = false;
         Verankering.AnkerschotAanwezigLinks = true;  // one anchor with a bulkhead, on a diaphragm wall
         Verankering.AnkerschotBovenkantLinks = 0.5;
         Verankering.AnkerschotOnderkantLinks = 2;
         Verankering.AnkerschotAfstandLinks = 8;
       }},
      {"enkele_paal",
       [] {
         Rekenopties.EnkelePaal = true;
         Rekenopties.GrondConstantAlleBouwfasen = false;
         Grondlagen.HandmatigeSchelpfactorLinks = false;
         Grondlagen.HandmatigeSchelpfactorRechts = true;
         Grondlagen.OCRAanwezigLinks = true;
         Grondlagen.OCRAanwezigRechts = true;
         Wand.DamwandEig.BreedteSectie[1] = 0.6;
         Rekenopties.ConstanteBeddingstijfheid = false;
         // Soil varies per phase in this project, so phases and rows are both filled. The values
         // differ by row and by kind (5000 and 6000, 1.2, 1.1 and 1.3), which makes an exchanged
         // column visible.
         for (int p = 1; p <= 2; ++p)
           for (int r = 0; r <= 1; ++r) {
             Grondlagen.MenardParameters[1][1][1][p][r] = 5000 + 1000 * r;
             Grondlagen.MenardParameters[1][1][2][p][r] = 0.33;
             Grondlagen.MenardParameters[2][1][1][p][r] = 6000 + 1000 * r;
             Grondlagen.MenardParameters[2][1][2][p][r] = 0.5;
             Grondlagen.Schelpfactor1Rechts[p][r] = 1.2;
             Grondlagen.Schelpfactor2Rechts[p][r] = 1.1;
             Grondlagen.Schelpfactor3Rechts[p][r] = 1.3;
             Grondlagen.OCRLinks[p][r] = 1.5;
             Grondlagen.MachtXLinks[p][r] = 0.5;
             Grondlagen.OCRRechts[p][r] = 2;
             Grondlagen.MachtXRechts[p][r] = 0.4;
           }
         // Undoes the excavation of phase 2: ground at 0 and water at 2, as on the left, so the
         // pile stands in level ground in both phases.
         Peilen.MaaiveldRechts[2] = 0;
         Peilen.Grondwaterstand[2][2] = 2;
       }},
      {"probabilistisch",
       [] {
         Rekenopties.ProbabilistischeBerekening = true;
         Rekenopties.KlassiekeCoefficienten = false;
         // Set directly and not through PartieleFactoren, so the switch for factors in all phases
         // keeps the value it had.
         EurocodeInstellingen.OntwerpMethode = 1;
         Verankering.AnkerTypeVoorspanning[1] = 100;  // no kind suffix in a probabilistic run
         Verankering.AnkerTypeVloeikrachtSigma[1] = 25;
         Kansinstellingen.GrondLinksRechtsGecorreleerd = true;
         Kansinstellingen.LogNormaleGrondeigenschappen = true;
         Rekenopties.HellendeWandMaaiveld = true;
         Wand.HellingWand = 0;
         Wand.DamwandEig.WeerstandsmomentSigma[1] = 1e-4;
         Wand.DamwandEig.VloeispanningSigma[1] = 20000;
         // The two codes differ, and so do the parameters filled below: A and B on the left, a
         // sigma on the right, a cut-off on both.
         Peilen.CodeVerdelingGrondwaterLinks = 7;
         Peilen.CodeVerdelingGrondwaterRechts = 2;
         for (int p = 1; p <= 2; ++p) {
           Peilen.MaaiveldLinksSigma[p] = 0.1;
           Peilen.MaaiveldRechtsSigma[p] = 0.15;
           Peilen.MaaiveldHellingLinks[p] = 5;
           Peilen.MaaiveldHellingLinksSigma[p] = 1;
           Peilen.MaaiveldHellingRechts[p] = -2;
           Peilen.MaaiveldHellingRechtsSigma[p] = 0.5;
           Peilen.GrondwaterstandLinksA[p] = 1.5;
           Peilen.GrondwaterstandLinksB[p] = 0.4;
           Peilen.GrondwaterstandLinksAfknotting[p] = 2;
           Peilen.GrondwaterstandRechtsSigma[p] = 0.25;
           Peilen.GrondwaterstandRechtsAfknotting[p] = 6;
         }
         // Deviations are given for the left side in phase 1 only, in line with the sides being
         // correlated and the soil being constant over the phases.
         for (int r = 0; r <= 1; ++r) {
           Grondlagen.PhiSigmaLinks[1][r] = 2.5;
           Grondlagen.DeltaSigmaLinks[1][r] = 1.5;
           Grondlagen.CohesieSigmaLinks[1][r] = 0.5;
           Grondlagen.GewichtDroogSigmaLinks[1][r] = 0.8;
           Grondlagen.GewichtNatSigmaLinks[1][r] = 0.9;
         }
         VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[1] = true;
         VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[1] = 10;
         VlakkeBelastingen.GelijkmatigeBelasting.SigmaLinks[1] = 2;
       }},
      {"geknikt_maaiveld",
       [] {
         PartieleFactoren(1);
         Rekenopties.GekniktMaaiveld = true;
         Rekenopties.ProbabilistischeBerekening = false;
         for (int p = 1; p <= 2; ++p) {
           // Three points: from (0, 0) to (3, -1), a slope of 1 in 3, then flat up to x = 20. The
           // right side has a count of 0 and so no bent surface.
           Peilen.AantalKnikpuntenLinks[p] = 3;
           Peilen.GekniktMaaiveldXLinks[p][1] = 0;
           Peilen.GekniktMaaiveldYLinks[p][1] = 0;
           Peilen.GekniktMaaiveldXLinks[p][2] = 3;
           Peilen.GekniktMaaiveldYLinks[p][2] = -1;
           Peilen.GekniktMaaiveldXLinks[p][3] = 20;
           Peilen.GekniktMaaiveldYLinks[p][3] = -1;
           Peilen.AantalKnikpuntenRechts[p] = 0;
         }
         GekniktMaaiveldLasten.AantalLijnlastenLinks[1] = 2;
         GekniktMaaiveldLasten.LijnAfstandLinks[1][1] = 2;
         GekniktMaaiveldLasten.LijnGrootteLinks[1][1] = 15;
         GekniktMaaiveldLasten.LijnAfstandLinks[1][2] = 6;
         GekniktMaaiveldLasten.LijnGrootteLinks[1][2] = 30;
         // This flag has no load number: it holds for both line loads of the phase.
         GekniktMaaiveldLasten.LijnVariabelLinks[1] = true;
         GekniktMaaiveldLasten.AantalBloklastenLinks[1] = 1;
         GekniktMaaiveldLasten.BlokBeginLinks[1][1] = 4;
         GekniktMaaiveldLasten.BlokEindLinks[1][1] = 9;
         GekniktMaaiveldLasten.BlokGrootteLinks[1][1] = 10;
         GekniktMaaiveldLasten.AantalLijnlastenRechts[2] = 1;
         GekniktMaaiveldLasten.LijnAfstandRechts[2][1] = 1;
         GekniktMaaiveldLasten.LijnGrootteRechts[2][1] = 5;
         GekniktMaaiveldLasten.AantalBloklastenRechts[2] = 1;
         GekniktMaaiveldLasten.BlokBeginRechts[2][1] = 1;
         GekniktMaaiveldLasten.BlokEindRechts[2][1] = 2;
         GekniktMaaiveldLasten.BlokGrootteRechts[2][1] = 50;
         // A plane-surface load while the surface is bent: heading only.
         VlakkeBelastingen.LijnlastAanwezigRechts[1] = true;
         VlakkeBelastingen.Lijnlast.GrootteRechts[1] = 7;
       }},
      {"vaste_notatie",
       [] {
         AlleBelastingen();
         // Fixed notation, decimal comma, numbers right in their field.
         NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;
         // Changes only the character used in formatting; DecimaalScheidingsTeken stays as
         // VastleggenInstellingen left it.
         FormaatDecimaalTeken = ',';
         UitlijnTeken = "";
       }},
      {"algemene_notatie",
       [] {
         PartieleFactoren(1);
         NumeriekeInstellingen.UitvoerNumeriekFormaat = 2;
         UitlijnTeken = "-";
       }},
      {"nederlands",
       [] {
         AlleBelastingen();
         PartieleFactoren(1);
         Verankering.AnkerTypeVoorspanning[1] = 150;
         TaalNummer = 1;
         TaalKeuze();
         FormaatDecimaalTeken = ',';
       }},
      {"aardbeving",
       [] {
         AardbevingsBelasting.Aanwezig = true;
         AardbevingsBelasting.ReferentiePiekversnelling = 2.5;
         AardbevingsBelasting.VersnellingsVerhouding = 0.9;
         AardbevingsBelasting.Grondfactor = 1.2;
         AardbevingsBelasting.Invloedsfactor = 1;
         // Indexed by soil row, not by phase. The sides are each other's opposite, so both answers
         // occur on each side.
         AardbevingsBelasting.DynamischDoorlatendLinks[0] = true;
         AardbevingsBelasting.DynamischDoorlatendLinks[1] = false;
         AardbevingsBelasting.DynamischDoorlatendRechts[0] = false;
         AardbevingsBelasting.DynamischDoorlatendRechts[1] = true;
         BepalingGlijvlakken = true;
         // A grid from (-5, 2) to (5, 8) with 11 by 7 points, which makes the step 1 in both
         // directions when the ends are included.
         GlijvlakRasterX1 = -5;
         GlijvlakRasterY1 = 2;
         GlijvlakRasterX2 = 5;
         GlijvlakRasterY2 = 8;
         GlijvlakAantalX = 11;
         GlijvlakAantalY = 7;
         GlijvlakAfstand1 = 0.5;
         GlijvlakAfstand2 = 6;
         GlijvlakAantalStralen = 10;
         Rekenopties.InvloedVerhang = true;
         // The coefficients entered by Laag are used instead of computed ones.
         Rekenopties.LabdasDoorProgramma = false;
         RotatieStijfheidVerendeSteunpunten = false;
       }},
  };
  return projecten;
}

// Sets up a single-phase wall in uniform dry soil that can be checked by hand. L is the wall
// length, Anker the anchor depth, k the spring stiffness and fEI a multiplier on the bending
// stiffness: 1 gives 2.1e8 * 5.551e-4, about 116571.
void LeerboekWand(double L, double Anker, double k, double fEI) {
  Basisproject();
  AantalBouwfasen = 1;
  Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = L;
  Wand.DamwandEig.Traagheidsmoment[1] = 5.551e-4 * fEI;
  // A section modulus of 1 is over 500 times that of Basisproject, which keeps the wall far from
  // yielding.
  Wand.DamwandEig.WeerstandsmomentElastisch[1] = Wand.DamwandEig.WeerstandsmomentPlastisch[1] = 1;
  Rekenopties.LabdasDoorProgramma = false;
  auto& g = Grondlagen;
  // Both rows get the same soil, so the boundary at 6 has no effect on the strength. The
  // coefficients 1/3 and 3 are Rankine's for phi 30 without wall friction, hence delta 0. The
  // spring is k at top and bottom, where Laag doubles it.
  for (bool rechts : {false, true})
    for (int rij : {0, 1}) {
      const int p = 1;
      (rechts ? g.AantalLagenRechts : g.AantalLagenLinks)[p] = 1;
      (rechts ? g.LaagDiepteRechts : g.LaagDiepteLinks)[p][rij] = rij == 0 ? 0 : 6;
      (rechts ? g.GewichtDroogRechts : g.GewichtDroogLinks)[p][rij] = 18;
      (rechts ? g.GewichtNatRechts : g.GewichtNatLinks)[p][rij] = 18;
      (rechts ? g.PhiRechts : g.PhiLinks)[p][rij] = 30;
      (rechts ? g.DeltaActiefRechts : g.DeltaActiefLinks)[p][rij] = 0;
      (rechts ? g.DeltaPassiefRechts : g.DeltaPassiefLinks)[p][rij] = 0;
      (rechts ? g.CohesieRechts : g.CohesieLinks)[p][rij] = 0;
      (rechts ? g.VeerstijfheidBovenRechts : g.VeerstijfheidBovenLinks)[p][rij] = k;
      (rechts ? g.VeerstijfheidOnderRechts : g.VeerstijfheidOnderLinks)[p][rij] = k;
      (rechts ? g.LabdaActiefRechts : g.LabdaActiefLinks)[p][rij] = 1.0 / 3;
      (rechts ? g.LabdaPassiefRechts : g.LabdaPassiefLinks)[p][rij] = 3;
      (rechts ? g.LabdaNeutraalRechts : g.LabdaNeutraalLinks)[p][rij] = 0.5;
    }
  Peilen.MaaiveldRechts[1] = 0;
  // The sides are swapped compared with Basisproject: here the left is excavated, to 6, and the
  // right retains the soil and carries the anchor.
  Peilen.MaaiveldLinks[1] = 6;
  // Water on both sides far below any wall shorter than 50, so no water pressure acts on it.
  Peilen.Grondwaterstand[1][1] = Peilen.Grondwaterstand[2][1] = 50;
  Verankering.AantalAnkersLinks[1] = 0;
  Verankering.AantalAnkersRechts[1] = 1;
  Verankering.AnkerDiepteRechts[1][1] = Anker;
  Verankering.AnkerLengteRechts[1][1] = 15;
  Verankering.AnkerHoekRechts[1][1] = 0;
  Verankering.AnkerTypeNrRechts[1][1] = 1;
  // Raised from 500 so that the anchor does not reach its yield force and keeps acting as a linear
  // spring.
  Verankering.AnkerTypeVloeikracht[1] = 1e6;
}

}  // namespace ormitra::testprojecten
