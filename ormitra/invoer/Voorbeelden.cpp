/*
 * Fills the global problem data with ready-made example projects and saves each as a project file
 * in the current folder. A built example sets its file name, resets the input, applies the shared
 * switches, adds its own phases, layers and supports, and then writes. The order matters: the
 * shared switches overwrite options that some examples turn the other way afterwards, and the
 * write takes its name from MainForm.Databestand. The earthquake example takes another path: its
 * supplied file is copied to the current folder and read in. Whatever was open before is replaced,
 * and the data of the last example made stay loaded.
 */
#include "ormitra/invoer/Voorbeelden.h"

#include <cmath>
#include <filesystem>
#include <initializer_list>

#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "platform/Bestand.h"

namespace fs = std::filesystem;

namespace ormitra {

namespace {

std::string HuidigeMap() {
  std::error_code ec;
  // The error code form does not throw; on failure the folder is an empty string.
  return fs::current_path(ec).string();
}

// Has to run before Schrijven, which builds its target from MainForm.Databestand. The window title
// shows the same full name.
void ZettenDatabestand(std::string_view naam) {
  MainForm.Databestand = std::string(naam);
  MainForm.TitelZetten(MainForm.MainformCaptionBasis + "  " + HuidigeMap() + "/" + MainForm.Databestand);
}

void Schrijven() {
  bool fout = false;
  WegschrijvenProjectBestand(HuidigeMap() + "/" + MainForm.Databestand, fout);
  // Callers get no result; the outcome is kept in this flag, and each write replaces that of the
  // one before.
  VoorbeeldNietGeschreven = fout;
}

// One soil layer as the example tables give it.
struct Laag {
  const char* naam;
  double diepte, droog, nat, phi, deltaActief, deltaPassief, cohesie, veer;
};

// Layers of phase 1 for one side (rows 0..n-1), the count set to the last row.
void ZettenLagen(bool links, std::initializer_list<Laag> lagen) {
  // Soil goes into phase 1 alone. That suffices because ZettenGemeenschappelijk declares the soil
  // the same in all phases.
  auto& g = Grondlagen;
  int r = 0;
  for (const Laag& l : lagen) {
    (links ? Grondinvoer.LaagNaamLinks : Grondinvoer.LaagNaamRechts)[1][r] = l.naam;
    (links ? g.LaagDiepteLinks : g.LaagDiepteRechts)[1][r] = l.diepte;
    (links ? g.GewichtDroogLinks : g.GewichtDroogRechts)[1][r] = l.droog;
    (links ? g.GewichtNatLinks : g.GewichtNatRechts)[1][r] = l.nat;
    (links ? g.PhiLinks : g.PhiRechts)[1][r] = l.phi;
    (links ? g.DeltaActiefLinks : g.DeltaActiefRechts)[1][r] = l.deltaActief;
    (links ? g.DeltaPassiefLinks : g.DeltaPassiefRechts)[1][r] = l.deltaPassief;
    (links ? g.CohesieLinks : g.CohesieRechts)[1][r] = l.cohesie;
    (links ? g.VeerstijfheidBovenLinks : g.VeerstijfheidBovenRechts)[1][r] = l.veer;
    (links ? g.VeerstijfheidOnderLinks : g.VeerstijfheidOnderRechts)[1][r] = l.veer;
    ++r;
  }
  // The count fields hold the index of the last row, not the number of layers: two layers give 1.
  // They are set for all possible phases, so the call does not depend on AantalBouwfasen.
  for (int p = 1; p <= MaxBouwfasen; ++p) (links ? g.AantalLagenLinks : g.AantalLagenRechts)[p] = r - 1;
}

void BeideZijden(std::initializer_list<Laag> lagen) {
  ZettenLagen(true, lagen);
  ZettenLagen(false, lagen);
}

// The switches every generated example shares.
void ZettenGemeenschappelijk(double lengte) {
  // With a single section, its length and that of the wall must be equal, hence the same value in
  // both fields below.
  Wand.AantalSecties = 1;
  Wand.LengteKeuze = 1;
  Wand.EModulusWand = 2.1e8;
  Wand.LengteWand = lengte;
  Wand.DamwandEig.LengteSectie[1] = lengte;
  Rekenopties.GrondConstantAlleBouwfasen = true;
  Rekenopties.LabdasDoorProgramma = true;
  Grondinvoer.GekromdePassieveGlijvlakken = true;
  Rekenopties.WandwrijvingActiefGelijkPassief = true;
  Rekenopties.ConstanteBeddingstijfheid = true;
  Rekenopties.NietLineaireBeddingstijfheid = false;
  Rekenopties.PassieveLabdasBeperken = false;
  Rekenopties.ExtraGrondspanningen = false;
  Rekenopties.ExtraWaterspanningen = false;
  Rekenopties.InvloedVerhang = false;
  Rekenopties.GekniktMaaiveld = false;
  Rekenopties.HellendeWandMaaiveld = false;
  Rekenopties.NiveausTovNAP = false;
  Rekenopties.ProbabilistischeBerekening = false;
  // Settings a new problem inherits from the previous one: an example sets
  // them, so that it is the same whatever was open before.
  Rekenopties.KlassiekeCoefficienten = true;
  Rekenopties.NationaleBijlage[2] = false;
  Wand.DamwandGekozen = true;
}

// Fills section 1 with one of two sheet pile profiles; az48 picks the heavier. The values below
// the choices are common to both, and the yield stress may be replaced afterwards, as
// VoorbeeldAFDA does.
void ZettenProfiel(bool az48) {
  auto& d = Wand.DamwandEig;
  Wand.SectieOmschrijving[1] = az48 ? "Arcelor AZ 48" : "Arcelor AZ 26";
  d.Traagheidsmoment[1] = az48 ? 1.1567e-3 : 5.551e-4;
  d.WeerstandsmomentElastisch[1] = az48 ? 4.8e-3 : 2.6e-3;
  d.WeerstandsmomentPlastisch[1] = az48 ? 5.553e-3 : 3.059e-3;
  d.Oppervlak[1] = az48 ? 0.0307 : 0.0198;
  d.DikteLijf[1] = az48 ? 15 : 12.2;
  d.DikteFlens[1] = az48 ? 19 : 13;
  d.BreedteFlens[1] = az48 ? 0.387 : 0.347;
  d.Hoogte[1] = az48 ? 0.482 : 0.427;
  d.ProfielVorm[1] = 2;
  d.BreedteSectie[1] = 1;
  d.Vloeispanning[1] = 355;
  d.KlasseGegevensCompleet[1] = true;
}

// The number of excavation levels sets AantalBouwfasen: {0, 3.5, 3.5, 11} makes four phases. The
// water list must be equally long, since a shorter one would leave the last phases with the water
// level they had. The right side gets one ground level and one water level for all phases.
void ZettenFasen(std::initializer_list<double> ontgravingLinks, std::initializer_list<double> waterLinks,
                 double maaiveldRechts, double waterRechts) {
  int p = 0;
  for (double x : ontgravingLinks) Peilen.MaaiveldLinks[++p] = x;
  AantalBouwfasen = p;
  p = 0;
  // First index 1 is the left side and 2 the right.
  for (double x : waterLinks) Peilen.Grondwaterstand[1][++p] = x;
  for (p = 1; p <= AantalBouwfasen; ++p) {
    Peilen.MaaiveldRechts[p] = maaiveldRechts;
    Peilen.Grondwaterstand[2][p] = waterRechts;
  }
}

void ZettenAnkerType(int j, double e, double a, double vloei, double voorspanning) {
  // The count only grows here, so an example that drops its anchors has to set it back to 0
  // itself.
  Verankering.AantalAnkerTypes = std::max(Verankering.AantalAnkerTypes, j);
  Verankering.AnkerTypeEModulus[j] = e;
  Verankering.AnkerTypeOppervlak[j] = a;
  Verankering.AnkerTypeVloeikracht[j] = vloei;
  Verankering.AnkerTypeVoorspanning[j] = voorspanning;
}

// One anchor on the right in phases van..tot.
void ZettenAnkerRechts(int van, int tot, int type, double diepte, double hoek, double lengte) {
  for (int p = van; p <= tot; ++p) {
    // The anchor always takes place 1 of the phase, so a second call for the same phase replaces
    // it instead of adding one.
    Verankering.AantalAnkersRechts[p] = 1;
    Verankering.AnkerTypeNrRechts[p][1] = type;
    Verankering.AnkerDiepteRechts[p][1] = diepte;
    Verankering.AnkerHoekRechts[p][1] = hoek;
    Verankering.AnkerLengteRechts[p][1] = lengte;
  }
}

void ZettenBelastingRechts(int p, double q) {
  VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[p] = true;
  VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[p] = q;
}

void Koptekst(int a, int b) {
  // A carriage return alone separates the lines of the heading.
  TekstBovenUitvoer = ResourceLocalizer::GetString(a) + "\r" + ResourceLocalizer::GetString(b);
}

// The simple example's data, without the file.
void VullenEenvoudig() {
  // Comes first because everything after it fills in the freshly reset input. VoorbeeldEenvoudig
  // writes this result as it is, while the tri-linear example changes it first.
  InitialiserenInvoer();
  Koptekst(482, 483);
  ZettenGemeenschappelijk(22);
  ZettenProfiel(false);
  ZettenFasen({0, 3.5, 3.5, 11}, {4, 4, 4, 9}, 0, 1);
  BeideZijden({{"Clay", 0, 16, 18, 20, 10, -10, 8, 5000}, {"Sand", 7, 18, 20, 30, 20, -20, 0, 25000}});
  // The anchor aims at the middle of the anchor wall on the right.
  Verankering.AnkerschotAanwezigRechts = true;
  Verankering.AnkerschotBovenkantRechts = 0.5;
  Verankering.AnkerschotOnderkantRechts = 6.0;
  Verankering.AnkerschotAfstandRechts = 20;
  const double diepte = 3;
  // The middle of the anchor wall lies at (0.5 + 6.0) / 2 = 3.25, which is 0.25 below the anchor
  // head at 3, over a distance of 20. That gives atan(0.0125), about 0.716 degrees, and a length
  // of 20 / cos, about 20.0016. The literals repeat the three fields set above and must change
  // along with them.
  const double hoek = std::atan(((0.5 + 6.0) / 2 - diepte) / 20);
  ZettenAnkerType(1, 2.1e8, 0.003, 1200, 0);
  // The angle is passed in degrees, while the cosine needs the radians of hoek.
  ZettenAnkerRechts(3, 4, 1, diepte, hoek * RadNaarGraad, 20 / std::cos(hoek));
  ZettenBelastingRechts(3, 15);
  ZettenBelastingRechts(4, 15);
}

// Row 0 is the clay and row 1 the sand of VullenEenvoudig, so the table must follow the order and
// number of those layers. Top and bottom of a layer get the same value, and the three stiffnesses
// decrease from K1 to K3.
void ZettenTriLineair(bool links) {
  auto& g = Grondlagen;
  const double waarden[2][3] = {{6000, 4000, 2000}, {20000, 10000, 5000}};
  for (int r = 0; r <= 1; ++r) {
    (links ? g.K1BovenLinks : g.K1BovenRechts)[1][r] = waarden[r][0];
    (links ? g.K1OnderLinks : g.K1OnderRechts)[1][r] = waarden[r][0];
    (links ? g.K2BovenLinks : g.K2BovenRechts)[1][r] = waarden[r][1];
    (links ? g.K2OnderLinks : g.K2OnderRechts)[1][r] = waarden[r][1];
    (links ? g.K3BovenLinks : g.K3BovenRechts)[1][r] = waarden[r][2];
    (links ? g.K3OnderLinks : g.K3OnderRechts)[1][r] = waarden[r][2];
  }
}

}  // namespace

void VoorbeeldEenvoudig() {
  ZettenDatabestand("ExampleSimple.ormjob");
  VullenEenvoudig();
  Schrijven();
}

void VoorbeeldEenvoudigTriLineair() {
  ZettenDatabestand("ExampleSimpleTriLinear.ormjob");
  VullenEenvoudig();
  // Must come after VullenEenvoudig, whose shared switches turn this option off.
  Rekenopties.NietLineaireBeddingstijfheid = true;
  ZettenTriLineair(true);
  ZettenTriLineair(false);
  Schrijven();
}

void VoorbeeldOnderwaterbeton() {
  ZettenDatabestand("ExampleUnderWaterConcrete.ormjob");
  InitialiserenInvoer();
  Koptekst(480, 481);
  ZettenGemeenschappelijk(20);
  ZettenProfiel(false);
  // Phase 3 digs to 12 with the water still at 3, phase 4 adds the concrete, and phase 5 lowers
  // the water to 12.
  ZettenFasen({2.5, 2.5, 12, 12, 12}, {3, 3, 3, 3, 12}, 0, 1);
  BeideZijden({{"Clay", 0, 16, 18, 20, 10, -10, 8, 5000}, {"Sand", 7, 18, 20, 30, 20, -20, 0, 25000}});
  ZettenAnkerType(1, 2.1e8, 0.003, 720, 300);
  ZettenAnkerRechts(2, 5, 1, 2, 45, 25);
  // The concrete exists from phase 4 on, and its underside at 12 coincides with the excavation
  // level of those phases.
  for (int p : {4, 5}) {
    OnderwaterbetonZijde[p] = 2;
    OnderwaterbetonBovenkant[p] = 11;
    OnderwaterbetonOnderkant[p] = 12;
  }
  ZettenBelastingRechts(5, 20);
  Schrijven();
}

void VoorbeeldCulmann() {
  // The same spelling stands in the table Voorbeelden; change both together.
  ZettenDatabestand("ExampleCullmann.ormjob");
  InitialiserenInvoer();
  Koptekst(484, 483);
  ZettenGemeenschappelijk(25);
  ZettenProfiel(true);
  // Levels count upwards from here on, so the layers further down run from 2 to -16, whereas the
  // other examples give depths that increase downwards.
  Rekenopties.NiveausTovNAP = true;
  Wand.BovenkantWandNAP = 2.0;
  Rekenopties.GekniktMaaiveld = true;
  // The settings show the equal wall friction off under a kinked surface.
  Rekenopties.WandwrijvingActiefGelijkPassief = false;
  // Set by hand, because ZettenFasen fills flat ground levels and this example describes the
  // surface by points.
  AantalBouwfasen = 2;
  // Pairs of distance from the wall and level. The first point, at distance 0, lies at 2, the same
  // level as the top of the wall.
  const double rechts[7][2] = {{0, 2}, {5, 5}, {10, 6}, {15, 4}, {19, 0}, {22, 2}, {100, 2}};
  for (int p = 1; p <= 2; ++p) {
    Peilen.AantalKnikpuntenRechts[p] = 7;
    for (int k = 1; k <= 7; ++k) {
      Peilen.GekniktMaaiveldXRechts[p][k] = rechts[k - 1][0];
      Peilen.GekniktMaaiveldYRechts[p][k] = rechts[k - 1][1];
    }
    Peilen.Grondwaterstand[2][p] = -1.0;
  }
  // In phase 1 the left side is flat at level 1. In phase 2 it starts at -10 by the wall, falls to
  // -13 at distance 10 and stays there.
  Peilen.AantalKnikpuntenLinks[1] = 2;
  Peilen.GekniktMaaiveldXLinks[1][1] = 0, Peilen.GekniktMaaiveldYLinks[1][1] = 1;
  Peilen.GekniktMaaiveldXLinks[1][2] = 100, Peilen.GekniktMaaiveldYLinks[1][2] = 1;
  Peilen.AantalKnikpuntenLinks[2] = 3;
  Peilen.GekniktMaaiveldXLinks[2][1] = 0, Peilen.GekniktMaaiveldYLinks[2][1] = -10;
  Peilen.GekniktMaaiveldXLinks[2][2] = 10, Peilen.GekniktMaaiveldYLinks[2][2] = -13;
  Peilen.GekniktMaaiveldXLinks[2][3] = 100, Peilen.GekniktMaaiveldYLinks[2][3] = -13;
  Peilen.Grondwaterstand[1][1] = -6.0;
  Peilen.Grondwaterstand[1][2] = -8.0;
  // The wall friction angles are two thirds of phi, negative on the passive side: 25 gives 16.667
  // and 35 gives 23.333.
  BeideZijden({{"Fill", 2, 17, 19, 30, 20, -20, 0, 10000},
               {"Sand", -1, 18, 20, 30, 20, -20, 0, 20000},
               {"Clay", -8, 15, 15, 25, 16.667, -16.667, 8, 5000},
               {"Dense sand", -13, 19, 21, 35, 23.333, -23.333, 0, 40000},
               {"Loam", -16, 18, 19, 27.5, 18.333, -18.333, 2, 15000}});
  // The fixed support exists in phase 2 only.
  VasteSteunpunten.AantalVasteSteunpunten[2] = 1;
  VasteSteunpunten.VastSteunpuntDiepte[2][1] = 0.5;
  Schrijven();
}

void VoorbeeldDiepwand() {
  ZettenDatabestand("ExampleDiaphragmWall.ormjob");
  // Used as the base for soil, wall length and load. It also writes ExampleSimple.ormjob to the
  // current folder and leaves that name in MainForm.Databestand.
  VoorbeeldEenvoudig();
  // Needed a second time: without it the write at the end would put the diaphragm wall into
  // ExampleSimple.ormjob.
  ZettenDatabestand("ExampleDiaphragmWall.ormjob");
  TekstBovenUitvoer = ResourceLocalizer::GetString(2018) + "\r";
  Wand.DamwandGekozen = false;
  Rekenopties.KlassiekeCoefficienten = false;
  // Replaces the four phases of the simple example by ten. It has to precede the loop over
  // AantalBouwfasen below.
  ZettenFasen({0, 3, 3, 3, 9, 9, 9, 11.5, 11.5, 11.5}, {4, 4, 4, 10, 10, 10, 12.5, 12.5, 12.5, 12.5}, 0, 1);
  // Overrides the water level of 1 that ZettenFasen has just given the right side, for the last
  // phase only.
  Peilen.Grondwaterstand[2][10] = 0;
  // Clears the anchor, its type and its anchor wall, which came along with the simple example; the
  // struts below take their place.
  Verankering.AantalAnkerTypes = 0;
  Verankering.AnkerschotAanwezigRechts = false;
  Verankering.AnkerschotBovenkantRechts = Verankering.AnkerschotOnderkantRechts = Verankering.AnkerschotAfstandRechts = 0;
  for (int p = 1; p <= MaxBouwfasen; ++p) Verankering.AantalAnkersRechts[p] = 0;
  // Struts as spring supports, each from its phase on.
  const double steunen[3][2] = {{3, 0.5}, {6, 7.5}, {9, 11.0}};
  for (int p = 1; p <= AantalBouwfasen; ++p) {
    int n = 0;
    for (const auto& s : steunen)
      if (p >= s[0]) {
        ++n;
        VerendeSteunpunten.VerendSteunpuntDiepte[p][n] = s[1];
        VerendeSteunpunten.VerendSteunpuntStijfheid[p][n] = 1.5e6;
      }
    // Also written when n is 0, so that the early phases have an explicit count.
    VerendeSteunpunten.AantalVerendeSteunpunten[p] = n;
    VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[p] = true;
    // The load is 15 in phases 1 to 9 and 25 in phase 10.
    VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[p] = p == 10 ? 25 : 15;
    auto& a = EurocodeInstellingen.AfwijkingenGeometrie;
    a.ExtraKerendeHoogte[p] = 0.35;
    a.AfwijkingLaagWater[p] = 0.25;
    a.AfwijkingHoogWater[p] = 0.05;
  }
  Wand.SectieOmschrijving[1] = ResourceLocalizer::GetString(1971);
  auto& d = Wand.DiepwandEig;
  d.Dikte[1] = 1.0;
  d.AsWapLinks[1] = 5000;
  d.AsWapRechts[1] = 4000;
  d.DekkingLinks[1] = 0.1;
  d.DekkingRechts[1] = 0.1;
  d.fck[1] = 25;
  d.fcm[1] = 2.56;
  d.fs[1] = 500;
  d.Ec[1] = 31476;
  d.GammaMBetonDruk = 1.5;
  d.GammaMBetonTrek = 1.5;
  d.GammaMWapening = 1.15;
  d.GammaBuigingKlassiek = 1.7;
  Wand.MetInvloedDrukwapening = Wand.GatenWapeningDrukzone = Wand.NormaalkrachtInStijfheid = true;
  Wand.ExcentriteitSchuifkrachtenGrond = Wand.EigenGewichtDiepwand = true;
  Wand.SoortelijkGewichtDiepwand = 24.0;
  Schrijven();
}

void VoorbeeldAFDA() {
  ZettenDatabestand("ExampleAFDA.ormjob");
  InitialiserenInvoer();
  Koptekst(485, 483);
  ZettenGemeenschappelijk(33);
  ZettenProfiel(true);
  // The yield stress in N/mm², as every project holds it; its deviation in
  // kN/m² (12 N/mm²), as the file has always held it.
  Wand.DamwandEig.Vloeispanning[1] = 360;
  // A thousand times the unit of the line above: 12 N/mm² is 12000 kN/m².
  Wand.DamwandEig.VloeispanningSigma[1] = 12000;
  Wand.DamwandEig.WeerstandsmomentSigma[1] = 0.0002;
  // Comes after ZettenGemeenschappelijk, which turns the probabilistic run off.
  Rekenopties.ProbabilistischeBerekening = true;
  // The settings show the equal wall friction off in a probabilistic run.
  Rekenopties.WandwrijvingActiefGelijkPassief = false;
  Kansinstellingen.BezwijkMechanisme = 4;
  Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[1] = 7.5;
  Kansinstellingen.AfbreekfoutBeta[1] = 0.1;
  Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[2] = 1.0;
  Kansinstellingen.AfbreekfoutBeta[2] = 0.05;
  Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[3] = 1.0;
  Kansinstellingen.AfbreekfoutBeta[3] = 0.05;
  Kansinstellingen.DifferentieGrootteAlfa = 0.1;
  Kansinstellingen.LogNormaleGrondeigenschappen = false;
  Kansinstellingen.GrondLinksRechtsGecorreleerd = false;
  Rekenopties.HellendeWandMaaiveld = true;
  AantalBouwfasen = 2;
  // Both phases get the same ground and water levels with the same deviations, and the anchor is
  // present in both. Of what is set here, only the load of 55 in phase 2 tells them apart.
  for (int p = 1; p <= 2; ++p) {
    Peilen.MaaiveldLinks[p] = 19.0;
    Peilen.MaaiveldLinksSigma[p] = 0.25;
    Peilen.MaaiveldHellingLinks[p] = -10;
    Peilen.MaaiveldHellingLinksSigma[p] = 2.5;
    Peilen.MaaiveldRechts[p] = 0;
    Peilen.MaaiveldRechtsSigma[p] = 0.1;
    Peilen.Grondwaterstand[1][p] = 3.0;
    Peilen.Grondwaterstand[2][p] = 1.63;
    Peilen.GrondwaterstandLinksSigma[p] = 0.5;
    Peilen.GrondwaterstandRechtsSigma[p] = 0.25;
  }
  Peilen.CodeVerdelingGrondwaterLinks = Peilen.CodeVerdelingGrondwaterRechts = 1;
  // The two sides differ, so BeideZijden cannot be used. The left list starts at the excavation
  // level of 19, the right one at ground level 0, and from depth 21 down to the gravel at 28.5 the
  // layers are the same.
  ZettenLagen(true, {{"Sand 1", 19, 18, 20, 32, 21.333, -21.333, 0, 20000},
                     {"Sand 2", 21, 18, 20, 35, 23.333, -23.333, 0, 30000},
                     {"Clay", 23.5, 17, 17, 27, 18, -18, 5, 8000},
                     {"Sand 3", 24.5, 19, 21, 37.5, 25, -25, 0, 40000},
                     {"Gravel", 28.5, 19, 21, 40, 26.667, -26.667, 0, 60000},
                     {"Sand 4", 30, 19, 21, 36, 24, -24, 0, 50000}});
  ZettenLagen(false, {{"Fill", 0, 17, 19, 30, 20, -20, 0, 10000},
                      {"Sand 0", 1.63, 18, 20, 30, 20, -20, 0, 15000},
                      {"Peat", 10, 11, 11, 27, 18, -18, 2, 3000},
                      {"Sand 1", 12, 18, 20, 32, 21.333, -21.333, 0, 20000},
                      {"Sand 2", 21, 18, 20, 35, 23.333, -23.333, 0, 30000},
                      {"Clay", 23.5, 17, 17, 27, 18, -18, 5, 8000},
                      {"Sand 3", 24.5, 19, 21, 37.5, 25, -25, 0, 40000},
                      {"Gravel", 28.5, 19, 21, 40, 26.667, -26.667, 0, 60000}});
  auto& g = Grondlagen;
  // Every row gets a deviation, including those without a layer, so the loop needs no knowledge of
  // the different layer counts left and right. As with the layers, phase 1 alone is filled.
  for (int r = 0; r <= MaxLaagRij; ++r) {
    for (LAAG* t : {&g.GewichtDroogSigmaLinks, &g.GewichtNatSigmaLinks, &g.GewichtDroogSigmaRechts,
                    &g.GewichtNatSigmaRechts})
      (*t)[1][r] = 1;
    g.PhiSigmaLinks[1][r] = g.PhiSigmaRechts[1][r] = 3;
    g.DeltaSigmaLinks[1][r] = g.DeltaSigmaRechts[1][r] = 2;
  }
  ZettenAnkerType(1, 2.1e8, 0.00452, 1200, 0);
  Verankering.AnkerTypeVloeikrachtSigma[1] = 50;
  ZettenAnkerRechts(1, 2, 1, 5, 0, 15);
  ZettenBelastingRechts(2, 55);
  Schrijven();
}

std::string GeleverdeVoorbeeldenMap() {
  std::error_code ec;
  // Linux gives the path of the running program here. For /usr/bin/ormitra the folder tried is
  // /usr/share/ormitra/voorbeelden, and it is accepted only if the example file is in it.
  const fs::path programma = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path geinstalleerd = programma.parent_path().parent_path() / "share/ormitra/voorbeelden";
    if (fs::exists(geinstalleerd / VoorbeeldAardbevingNaam, ec)) return geinstalleerd.string();
  }
#ifdef ORMITRA_VOORBEELDENMAP
  return ORMITRA_VOORBEELDENMAP;
#else
  // Returned without a check that the file is there. If the program's path could not be read,
  // programma is empty and this becomes a relative path.
  return (programma.parent_path().parent_path() / "share/ormitra/voorbeelden").string();
#endif
}

// Builds the earthquake problem in memory and writes nothing. VoorbeeldAardbeving does not call it
// but reads the supplied file.
void VullenAardbevingsvoorbeeld() {
  InitialiserenInvoer();
  TekstBovenUitvoer =
      "Anchored sheet pile wall under earthquake loading in its last phase.\r"
      "Water on both sides; the sand layers are dynamically pervious, the clay is not.\r";
  ZettenGemeenschappelijk(16);
  ZettenProfiel(false);
  // Phases 1 and 2 are ordinary; phase 3 repeats phase 2 with the earthquake.
  ZettenFasen({0, 3, 6}, {2, 2, 6.5}, 0, 1.5);
  TekstBouwfase[1] = "Installation of the wall";
  TekstBouwfase[2] = "Anchor installed, excavation to 3 m";
  TekstBouwfase[3] = "Excavation to 6 m, design earthquake";
  BeideZijden({{"Sand", 0, 17, 19, 30, 20, -20, 0, 15000},
               {"Clay", 4, 16, 17, 22.5, 15, -15, 10, 6000},
               {"Dense sand", 9, 19, 21, 35, 23.333, -23.333, 0, 40000}});
  ZettenAnkerType(1, 2.1e8, 0.0015, 600, 100);
  ZettenAnkerRechts(2, 3, 1, 1.5, 30, 15);
  for (int p = 1; p <= 3; ++p) ZettenBelastingRechts(p, 10);
  auto& a = AardbevingsBelasting;
  a.Aanwezig = true;
  a.ReferentiePiekversnelling = 2.0;
  a.VersnellingsVerhouding = 0.45;
  a.Grondfactor = 1.2;
  a.Invloedsfactor = 1.0;
  // With three phases, this leaves the earthquake to phase 3 alone.
  a.AantalBouwfasenZonderAardbeving = 2;
  // The indices follow the layer rows from 0: sand, clay, dense sand. Reordering the layers means
  // reordering these flags.
  for (auto* v : {&a.DynamischDoorlatendLinks, &a.DynamischDoorlatendRechts}) {
    (*v)[0] = true;
    (*v)[1] = false;
    (*v)[2] = true;
  }
}

void VoorbeeldAardbeving(bool& Fout) {
  // Every way out of the routine has to clear this flag again, the early return after a failed
  // copy included.
  BezigMetInlezen = true;
  ResultatenActueel = false;
  ZettenDatabestand(VoorbeeldAardbevingNaam);
  const std::string doel = HuidigeMap() + "/" + std::string(VoorbeeldAardbevingNaam);
  const fs::path bron = fs::path(GeleverdeVoorbeeldenMap()) / VoorbeeldAardbevingNaam;
  std::error_code ec;
  // Copied through the safe save: a failed copy leaves an earlier file whole
  // and is told with its reason, not later as a missing file.
  if (fs::exists(bron, ec) && !fs::equivalent(bron, doel, ec)) {
    try {
      platform::OpslaanVeilig(doel, platform::LezenBestandGeheel(bron.string()));
    } catch (const platform::BestandFout& e) {
      TonenMelding(e.what(), platform::MeldingSoort::Fout, platform::Knop::OK);
      // Leaves before the read, so the problem data are not replaced after a failed copy.
      Fout = true;
      BezigMetInlezen = false;
      return;
    }
  }
  InlezenProjectBestand(doel, Fout);
  MainForm.BerekeningUitgevoerd = false;
  BezigMetInlezen = false;
}

// The six built examples cannot fail to be made: only the shipped file can
// be missing or unreadable.
const std::array<TVoorbeeld, 7> Voorbeelden = {{
    {"ExampleSimple.ormjob", "eenvoudig", 1665, 1657, [](bool&) { VoorbeeldEenvoudig(); }},
    {"ExampleSimpleTriLinear.ormjob", "trilineair", 1666, 1658, [](bool&) { VoorbeeldEenvoudigTriLineair(); }},
    {"ExampleUnderWaterConcrete.ormjob", "onderwaterbeton", 1667, 1659, [](bool&) { VoorbeeldOnderwaterbeton(); }},
    {"ExampleCullmann.ormjob", "culmann", 1668, 1660, [](bool&) { VoorbeeldCulmann(); }},
    {"ExampleDiaphragmWall.ormjob", "diepwand", 2016, 2017, [](bool&) { VoorbeeldDiepwand(); }},
    {"ExampleAFDA.ormjob", "afda", 1669, 1661, [](bool&) { VoorbeeldAFDA(); }},
    {VoorbeeldAardbevingNaam, "aardbeving", 2328, 2327, VoorbeeldAardbeving},
}};

// Goes on after a failure, with a fresh flag for each example so that a later success does not
// wipe out an earlier failure. The built examples do not use the flag they are given; their write
// outcome goes to VoorbeeldNietGeschreven. The order is that of the table, so the earthquake
// example comes last.
void MakenAlleVoorbeelden(bool& Fout) {
  Fout = false;
  for (const TVoorbeeld& v : Voorbeelden) {
    bool fout = false;
    v.Maken(fout);
    Fout = Fout || fout;
  }
}

}  // namespace ormitra
