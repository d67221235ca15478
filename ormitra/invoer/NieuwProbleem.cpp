#include "ormitra/invoer/NieuwProbleem.h"

#include <array>
#include <memory>
#include <tuple>

#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/Runtoestandwissen.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

void InstellenStandaardPartieleFactoren() {
  // EN 1997-1 Annex A, recommended values; roles by index in the record.
  static constexpr double standaard[27] = {
      1.35, 1.0,           // permanent actions A1, A2
      1.5, 1.3,            // variable actions A1, A2
      1.0, 1.0, 1.0,       // soil M1: phi, c', gamma
      1.25, 1.25, 1.0,     // soil M2
      1.0, 1.4, 1.0,       // bearing capacity R1, R2, R3
      1.0, 1.4, 1.0,       // earth resistance R1, R2, R3
      1.0, 1.1, 1.0,       // sliding R1, R2, R3
      1.1, 1.1, 1.0, 1.1,  // temporary anchors R1..R4
      1.1, 1.1, 1.0, 1.1,  // permanent anchors R1..R4
  };
  for (int i = 0; i < 27; ++i) EurocodeInstellingen.PartieleFactoren[i] = standaard[i];
  Wand.DiepwandEig.GammaMBetonDruk = 1.5;
  Wand.DiepwandEig.GammaMBetonTrek = 1.5;
  Wand.DiepwandEig.GammaMWapening = 1.15;
}

void InstellenAfbreekcriteria() {
  for (int j = 1; j <= 3; ++j) {
    Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[j] = NieuweAfbreekfoutFunctie[j];
    Kansinstellingen.AfbreekfoutBeta[j] = NieuweAfbreekfoutBeta;
  }
}

namespace {

void OpvullenLaag(LAAG& tabel, double waarde) {
  for (auto& fase : tabel) fase.Vullen(waarde);
}

void WissenBelastingen() {
  auto& g = VlakkeBelastingen.GelijkmatigeBelasting;
  // Of the trapezium load the 45-degree flags stay as they were.
  auto& t = VlakkeBelastingen.TrapeziumBelasting;
  auto& p = VlakkeBelastingen.Puntlast;
  auto& l = VlakkeBelastingen.Lijnlast;
  NullenSamen(g.SpreidingRechts, g.SpreidingLinks, g.Spreiding45GradenRechts, g.Spreiding45GradenLinks,
              g.GrootteRechts, g.GrootteLinks, g.BreedteLinks, g.BreedteRechts, g.SigmaLinks, g.SigmaRechts,
              g.VariabelLinks, g.VariabelRechts, t.SpreidingRechts, t.SpreidingLinks, t.AfstandQ1Links,
              t.AfstandQ2Links, t.AfstandQ1Rechts, t.AfstandQ2Rechts, t.GrootteQ1Links, t.GrootteQ2Links,
              t.GrootteQ1Rechts, t.GrootteQ2Rechts, t.BreedteLinks, t.BreedteRechts, p.GrootteLinks,
              p.AfstandLinks, p.GrootteRechts, p.AfstandRechts, l.GrootteLinks, l.AfstandLinks, l.GrootteRechts,
              l.AfstandRechts);
}

void WissenWandlasten() {
  NullenSamen(HorizontaleKrachten.Aantal, HorizontaleKrachten.Plaats, HorizontaleKrachten.Grootte, Momenten.Aantal,
              Momenten.Plaats, Momenten.Grootte);
}

void WissenAnkers() {
  auto& v = Verankering;
  NullenSamen(v.AnkerDiepteLinks, v.AnkerDiepteRechts, v.AnkerLengteLinks, v.AnkerLengteRechts,
              v.AantalAnkersRechts, v.AantalAnkersLinks);
}

void WissenGekniktMaaiveld() {
  auto& k = GekniktMaaiveldLasten;
  NullenSamen(k.AantalLijnlastenLinks, k.AantalLijnlastenRechts, Peilen.AantalKnikpuntenLinks,
              Peilen.AantalKnikpuntenRechts, k.AantalBloklastenLinks, k.AantalBloklastenRechts);
  NullenSamen(Peilen.GekniktMaaiveldXLinks, Peilen.GekniktMaaiveldYLinks, Peilen.GekniktMaaiveldXRechts,
              Peilen.GekniktMaaiveldYRechts);
  // The load tables and variable flags; the factor tables belong to the pass.
  NullenSamen(k.LijnAfstandRechts, k.LijnAfstandLinks, k.LijnGrootteLinks, k.LijnGrootteRechts, k.BlokBeginRechts,
              k.BlokEindRechts, k.BlokGrootteRechts, k.BlokBeginLinks, k.BlokEindLinks, k.BlokGrootteLinks,
              k.LijnVariabelLinks, k.LijnVariabelRechts, k.BlokVariabelLinks, k.BlokVariabelRechts);
}

void WissenGrondlagen() {
  auto& g = Grondlagen;
  // Every layer table of both sides: the ones a phase copy carries.
  for (Zijde z : {Zijde::Links, Zijde::Rechts})
    for (LAAG TGrondlagen::*t : GrondTabellen(z).Tabellen) Nullen(g.*t);
  OpvullenLaag(g.OCRLinks, 1);
  OpvullenLaag(g.OCRRechts, 1);
  OpvullenLaag(g.MachtXLinks, 0.5);
  OpvullenLaag(g.MachtXRechts, 0.5);
  for (LAAG* t : {&g.Schelpfactor1Links, &g.Schelpfactor2Links, &g.Schelpfactor3Links,
                  &g.Schelpfactor1Rechts, &g.Schelpfactor2Rechts, &g.Schelpfactor3Rechts})
    OpvullenLaag(*t, 1);
  g.OCRAanwezigLinks = false;
  g.OCRAanwezigRechts = false;
  g.FasenGekopieerdLinks = g.FasenGekopieerdRechts = false;
}

void InstellenDiepwand() {
  auto& d = Wand.DiepwandEig;
  d.Dikte[1] = 1.0;
  d.AsWapLinks[1] = 2500;
  d.DekkingLinks[1] = 0.1;
  d.AsWapRechts[1] = 2500;
  d.DekkingRechts[1] = 0.1;
  d.fck[1] = 30;
  d.fcm[1] = 2.9;
  d.fs[1] = 500;
  d.Ec[1] = 33000;
  d.GammaMBetonDruk = 1.5;
  d.GammaMBetonTrek = 1.5;
  d.GammaMWapening = 1.15;
  d.GammaBuigingKlassiek = 1.7;
  d.LangeduurTreksterkte = 1.0;
  d.BreukrekS = 5.0;
  d.KruipAktief.Vullen(false);
  d.KruipCoefficient.Vullen(0);
}

// No report header text; the plot is not for the text editor.
void WissenTeksten() {
  TekstBovenUitvoer.clear();
  PlotVoorTekstEditor = false;
}

// Surface levels and groundwater at 0, with no deviation.
void WissenPeilen() {
  NullenSamen(Peilen.MaaiveldLinks, Peilen.MaaiveldRechts, Peilen.MaaiveldLinksSigma, Peilen.MaaiveldRechtsSigma);
  NullenSamen(Peilen.Grondwaterstand[1], Peilen.Grondwaterstand[2], Peilen.Grondwaterstand[5],
              Peilen.Grondwaterstand[6], Peilen.GrondwaterstandRechtsSigma, Peilen.GrondwaterstandLinksSigma);
}

// Forces, supports, moments, anchor types of the anchors, presence flags.
void WissenKrachtenEnAanwezigheid() {
  WissenWandlasten();
  auto& vb = VlakkeBelastingen;
  NullenSamen(VasteSteunpunten.VastSteunpuntDiepte, Inklemmingen.InklemmingDiepte, Verankering.AnkerTypeNrRechts,
              Verankering.AnkerTypeNrLinks, vb.GelijkmatigeBelastingAanwezigLinks, vb.TrapeziumBelastingAanwezigLinks,
              vb.PuntlastAanwezigLinks, vb.LijnlastAanwezigLinks, vb.GelijkmatigeBelastingAanwezigRechts,
              vb.TrapeziumBelastingAanwezigRechts, vb.LijnlastAanwezigRechts, vb.PuntlastAanwezigRechts);
  Rekenopties.HellendeWandMaaiveld = false;
}

// The calculation options of a new problem.
void InstellenRekenopties() {
  Grondinvoer.GekromdePassieveGlijvlakken = true;
  Rekenopties.NiveausTovNAP = false;
  Rekenopties.NietLineaireBeddingstijfheid = false;
  Rekenopties.LabdasDoorProgramma = true;
  Rekenopties.ConstanteBeddingstijfheid = true;
  Rekenopties.ExtraGrondspanningen = false;
  Rekenopties.ExtraWaterspanningen = false;
  Rekenopties.WandwrijvingActiefGelijkPassief = true;
  Rekenopties.GrondConstantAlleBouwfasen = true;
}

// No fixed supports or fixities, one phase, steel stiffness, no anchor types.
void InstellenEenFase() {
  NullenSamen(VasteSteunpunten.AantalVasteSteunpunten, Inklemmingen.AantalInklemmingen);
  AantalBouwfasen = 1;
  Wand.EModulusWand = 2.1e8;
  Verankering.AantalAnkerTypes = 0;
}

// No steel section data.
void WissenStaalprofielen() {
  for (TSECTIES* s : {&Wand.DamwandEig.Traagheidsmoment, &Wand.DamwandEig.LengteSectie,
                      &Wand.DamwandEig.WeerstandsmomentElastisch, &Wand.DamwandEig.WeerstandsmomentPlastisch,
                      &Wand.DamwandEig.WeerstandsmomentSigma, &Wand.DamwandEig.Vloeispanning,
                      &Wand.DamwandEig.VloeispanningSigma})
    Nullen(*s);
  Wand.DamwandEig.PlastischModulus = false;
}

// No normal force on the wall.
void WissenNormaalkracht() {
  NullenSamen(NormaalkrachtWand.Plaats, NormaalkrachtWand.Kracht);
}

// No arbitrary surcharge on either side.
void WissenWillekeurigeBovenbelasting() {
  auto& vb = VlakkeBelastingen;
  auto& w = vb.WillekeurigeBovenbelasting;
  NullenSamen(w.GrootteRechts, w.AfstandRechts, w.GrootteLinks, w.AfstandLinks, w.AantalRechts, w.AantalLinks);
}

// Wall length and series.
void InstellenWandlengte() {
  Wand.StartLengteWand = 10;
  Wand.DeltaLengteWand = 1;
  Wand.AantalLengten = 5;
  Wand.LengteKeuze = 1;
  Wand.HellingWand = 0;
  Wand.BovenkantWandNAP = 0;
  Rekenopties.GekniktMaaiveld = false;
}

// Spring supports, slopes, underwater concrete.
void WissenVerendeSteunpunten() {
  NullenSamen(VerendeSteunpunten.AantalVerendeSteunpunten, VerendeSteunpunten.VerendSteunpuntDiepte, VerendeSteunpunten.VerendSteunpuntStijfheid, VerendeSteunpunten.VerendSteunpuntRotatieStijfheid, Peilen.MaaiveldHellingLinks, Peilen.MaaiveldHellingRechts, OnderwaterbetonOnderkant, OnderwaterbetonBovenkant, OnderwaterbetonZijde);
}

// Per phase: one layer count, anchor type 1, no phase text.
void InstellenPerFase() {
  for (int p = 1; p <= MaxBouwfasen; ++p) {
    Grondlagen.AantalLagenLinks[p] = 1;
    Grondlagen.AantalLagenRechts[p] = 1;
    Verankering.AnkerTypeNrLinks[p].Vullen(1);
    Verankering.AnkerTypeNrRechts[p].Vullen(1);
    TekstBouwfase[p].clear();
  }
}

// Anchor types.
void InstellenAnkertypes() {
  Verankering.AnkerTypeEModulus.Vullen(2.1e8);
  NullenSamen(Verankering.AnkerTypeOppervlak, Verankering.AnkerTypeVloeikracht, Verankering.AnkerTypeVloeikrachtSigma, Verankering.AnkerTypeVoorspanning);
}

// Section width and interlock factor 1; the class data count as complete.
void InstellenSectiebreedte() {
  Wand.DamwandEig.BreedteSectie.Vullen(1);
  Wand.DamwandEig.Slotfactor.Vullen(1);
  Wand.DamwandEig.KlasseGegevensCompleet.Vullen(true);
}

// No point-load steps.
void WissenPuntStappen() {
  NullenSamen(VlakkeBelastingen.AantalPuntStappenRechts, VlakkeBelastingen.AantalPuntStappenLinks);
}

// Probabilistic and groundwater defaults; no slope deviation, no arbitrary wall load.
void InstellenKansEnGrondwater() {
  Peilen.CodeVerdelingGrondwaterRechts = 1;
  Peilen.CodeVerdelingGrondwaterLinks = 1;
  Kansinstellingen.DifferentieGrootteAlfa = 0.05;
  NullenSamen(Peilen.MaaiveldHellingLinksSigma, Peilen.MaaiveldHellingRechtsSigma, WillekeurigeBelastingWand.Aantal, WillekeurigeBelastingWand.Coordinaat, WillekeurigeBelastingWand.Grootte);
}

// No section descriptions.
void WissenSectieOmschrijvingen() {
  for (auto& s : Wand.SectieOmschrijving) s.clear();
}

// Variable flags. The wall load's flag too: a new problem must not
// inherit whether a previous project's wall load was variable.
void WissenVariabeleVlaggen() {
  auto& vb = VlakkeBelastingen;
  NullenSamen(NormaalkrachtWand.Variabel, vb.TrapeziumBelasting.VariabelLinks, vb.TrapeziumBelasting.VariabelRechts,
              vb.Lijnlast.VariabelLinks, vb.Lijnlast.VariabelRechts, vb.Puntlast.VariabelLinks, vb.Puntlast.VariabelRechts,
              vb.WillekeurigeBovenbelasting.VariabelLinks, vb.WillekeurigeBovenbelasting.VariabelRechts,
              HorizontaleKrachten.Variabel, Momenten.Variabel, WillekeurigeBelastingWand.Variabel);
}

// Seepage and anchor wall.
void WissenVerhangEnAnkerschot() {
  Rekenopties.InvloedVerhang = false;
  Verankering.AnkerschotAfstandLinks = Verankering.AnkerschotAfstandRechts = 0;
  Verankering.AnkerschotAanwezigLinks = Verankering.AnkerschotAanwezigRechts = false;
  Verankering.AnkerschotBovenkantLinks = Verankering.AnkerschotOnderkantLinks = 0;
  Verankering.AnkerschotBovenkantRechts = Verankering.AnkerschotOnderkantRechts = 0;
}

// Anchor angles, passive-coefficient limit.
void InstellenAnkerhoeken() {
  NullenSamen(Verankering.AnkerHoekRechts, Verankering.AnkerHoekLinks);
  Rekenopties.PassieveLabdasBeperken = false;
  Rekenopties.GrensPassieveLabdas = 6;
}

// Main window menus; the section library's folder as at start-up.
void HerstellenMenus() {
  MainForm.MenucodesChecked.Vullen(false);
  BepalenSectiesMap(MainForm.StartDirectory, ProfielenMap);
  MainForm.InstellenMenuCodes();
}

// Culmann planes hidden. The report's extent and the Culmann options the
// next run is offered go back with the run's own state.
void InstellenUitvoer() { MainForm.GlijvlakkenCulmann1.Zichtbaar = false; }

// Water weight, yield stress, tri-linear bend points, central safety factors.
void InstellenMateriaalwaarden() {
  Peilen.VolumegewichtWater = 9.81;
  Wand.DamwandEig.Vloeispanning[1] = 355;
  Grondinvoer.TriLineairKnikpuntA = 0.5;
  Grondinvoer.TriLineairKnikpuntB = 0.8;
  Rekenopties.CentraleVeiligheidGrond = 1.2;
  Rekenopties.CentraleVeiligheidDamwand = 1.5;
  Rekenopties.CentraleVeiligheidAnker = 1.5;
}

// EN 1997 settings.
void InstellenEurocode() {
  InstellenStandaardPartieleFactoren();
  auto& ec = EurocodeInstellingen;
  ec.OntwerpMethode = 3;
  ec.BetrouwbaarheidsKlasse = 2;
  ec.PermanentAnker.Vullen(true);
  ec.PartieleFactoren[pf::StaalMateriaal] = 1.0;
  ec.AlleFasenMetFactoren = true;
  Nullen(ec.AfwijkingenGeometrie);
}

// No national annex, no groundwater deviation.
void InstellenRapportering() {
  Rekenopties.NationaleBijlage[1] = false;
  NullenSamen(Peilen.Grondwaterstand[5], Peilen.Grondwaterstand[6]);
}

// Earthquake.
void InstellenAardbeving() {
  auto& a = AardbevingsBelasting;
  a.ReferentiePiekversnelling = 1;
  a.ReductieFactorR = 1;
  a.VersnellingsVerhouding = 0.45;
  a.Grondfactor = 1;
  a.Invloedsfactor = 1;
  a.Aanwezig = false;
  a.DynamischDoorlatendLinks.Vullen(true);
  a.DynamischDoorlatendRechts.Vullen(true);
}

// Sheet pile wall; the diaphragm-wall stiffness plot is unavailable.
void KiezenDamwand() {
  Wand.DamwandGekozen = true;
  MainForm.SpeedButton10.Ingeschakeld = false;
  MainForm.StijfheidEIdiepwand1.Zichtbaar = false;
}

// A wall rather than a single pile, shell factors computed.
void InstellenInvoerwijze() {
  Rekenopties.EnkelePaal = false;
  Grondlagen.HandmatigeSchelpfactorLinks = false;
  Grondlagen.HandmatigeSchelpfactorRechts = false;
}

// Menard parameters: Em 10000, alfa 1/3, top and bottom, both sides.
void InstellenMenardParameters() {
  for (int boven = 1; boven <= 2; ++boven)
    for (int zijde = 1; zijde <= 2; ++zijde) {
      OpvullenLaag(Grondlagen.MenardParameters[boven][zijde][1], 10000);
      OpvullenLaag(Grondlagen.MenardParameters[boven][zijde][2], 1.0 / 3.0);
    }
}

// Slip-circle grid.
void InstellenGlijcirkelRaster() {
  GlijvlakRasterX1 = 1;
  GlijvlakRasterY1 = -4;
  GlijvlakRasterX2 = 7;
  GlijvlakRasterY2 = 4;
  GlijvlakAantalX = 8;
  GlijvlakAantalY = 8;
  GlijvlakAantalStralen = 9;
  GlijvlakAfstand1 = 1;
  GlijvlakAfstand2 = 8;
}

}  // namespace

// Each part in turn. The order counts where a later part sets again what an
// earlier one cleared: the anchor type numbers (WissenKrachtenEnAanwezigheid,
// then InstellenPerFase), the yield stress of section 1 (WissenStaalprofielen,
// then InstellenMateriaalwaarden) and the diaphragm wall's partial factors
// (InstellenEurocode, then InstellenDiepwand).
void InitialiserenInvoer() {
  // The run's and the engine's state: the arrays a phase hands on, the
  // Culmann results of the bent surface, the pass and the report's state.
  WissenRuntoestand();
  // The new counts are counts at rest (see VerhoogdeLaagAantallen).
  LaagAantallenInRust();
  WissenTeksten();
  // Surcharge loads (variable flags of the others follow in WissenVariabeleVlaggen).
  WissenBelastingen();
  // One wall section.
  Wand.AantalSecties = 1;
  WissenPeilen();
  WissenKrachtenEnAanwezigheid();
  InstellenRekenopties();
  InstellenEenFase();
  WissenAnkers();
  WissenStaalprofielen();
  WissenNormaalkracht();
  WissenWillekeurigeBovenbelasting();
  InstellenWandlengte();
  InstellenAfbreekcriteria();
  WissenVerendeSteunpunten();
  InstellenPerFase();
  InstellenAnkertypes();
  InstellenSectiebreedte();
  WissenPuntStappen();
  // Bent surface.
  WissenGekniktMaaiveld();
  InstellenKansEnGrondwater();
  WissenGrondlagen();
  WissenSectieOmschrijvingen();
  WissenVariabeleVlaggen();
  WissenVerhangEnAnkerschot();
  InstellenAnkerhoeken();
  HerstellenMenus();
  InstellenUitvoer();
  InstellenMateriaalwaarden();
  InstellenEurocode();
  InstellenRapportering();
  InstellenAardbeving();
  KiezenDamwand();
  InstellenDiepwand();  // section 1
  InstellenInvoerwijze();
  InstellenMenardParameters();
  // The main window forgets the slip-circle input.
  MainForm.GlijvlakInvoerVergeten();
  InstellenGlijcirkelRaster();
  MainForm.OpdrachtenBijwerken();
}

void InitialiserenAlsBijStart() {
  // Counts a soil window raised belong to the data being replaced.
  VerhoogdeLaagAantallen = {};
  // Made on the heap: the records are too large for a temporary on the stack.
  InvoerRecords = std::move(*std::make_unique<TInvoerRecords>());
  InitialiserenInvoer();
}

}  // namespace ormitra
