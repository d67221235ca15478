// A maximal project (every array filled to its limit with distinct values)
// written, read and written again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/RekenDiensten.h"
#include "platform/Bestand.h"
#include "platform/Codetabel.h"
#include "platform/Koppeling.h"

#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "tests/support/TijdelijkeMap.h"

namespace ormitra {

namespace {

// The fields are filled by position in the instantiation near the end, so Variant{true, true,
// false, false, false} means steel, kinked, coefficients table, no spring table, no tri-linear.
// Reordering them would silently change which combinations are tested. Variant{} takes the
// defaults below.
struct Variant {
  bool damwand = true;        // steel sheet pile wall, else diaphragm wall
  bool geknikt = false;       // kinked surface, else plane with slopes
  bool labdas = true;         // strength table, else coefficients table
  bool constanteVeer = true;  // spring table (with tri-linear when triLineair)
  bool triLineair = true;
};

// Successive distinct reals with few digits: exact through the file form.
struct Teller {
  int seed;
  // Raised by every draw, whether a real, an integer or a boolean. The value a field gets
  // therefore depends on how many draws came before it, and inserting a draw shifts all later
  // ones.
  long k = 0;
  // With seed 1 the first draws give 100000.25, 100000.5 and 100000.75. Quarters are exact in
  // binary and need only eight digits here. The ranges of seeds 1 and 2 would meet only after
  // 400000 draws, where seed 1 reaches 200000.
  double R() { return seed * 100000.0 + (++k) * 0.25; }
  double Neg() { return -R(); }
  // Gives 1 to mod, never 0, so the result can serve as a 1-based number. With seed 1 and k raised
  // to 5, I(3) is (5 + 1) % 3 + 1 = 1, and with seed 2 the same draw gives 2.
  int I(int mod) { return static_cast<int>((++k + seed) % mod) + 1; }
  // True for two draws out of three. Seeds 1 and 2 are one step apart in the cycle, so at the same
  // k they disagree in two cases out of three and are both true in the third.
  bool B() { return (++k + seed) % 3 != 0; }
};

// Phases count from 1 but rows from 0, and n itself is included, so a table takes MaxBouwfasen x
// (n + 1) draws. With negatief set the same magnitudes are stored with a minus sign, which also
// puts signs through the file.
void VullenLaag(Teller& t, LAAG& tabel, int n, bool negatief = false) {
  for (int p = 1; p <= MaxBouwfasen; ++p)
    for (int r = 0; r <= n; ++r) tabel[p][r] = negatief ? t.Neg() : t.R();
}

// Fills every value the project file holds. Seed makes every value distinct
// from those of another seed; every real has at most 15 significant digits,
// so it comes back exactly from the file.
void VullenMaximaal(const Variant& v, int seed) {
  // Must come before the assignments below, since anything it resets would otherwise wipe out
  // filled values.
  InitialiserenInvoer();
  // The counter is local and starts at 0, so the same variant and seed give the same values on
  // every call. No draw below depends on the variant either, so a given field gets the same k in
  // every fill.
  Teller t{seed};
  const int nf = MaxBouwfasen;
  const int nl = MaxLaagRij;

  // Set-ups.
  Wand.DamwandGekozen = v.damwand;
  AantalBouwfasen = nf;
  Rekenopties.GrondConstantAlleBouwfasen = false;
  Rekenopties.ProbabilistischeBerekening = true;
  Kansinstellingen.LogNormaleGrondeigenschappen = t.B();
  // A constant, like the switches set to true or false outright in this block: it is the same for
  // both seeds, unlike the drawn values around it.
  Kansinstellingen.BezwijkMechanisme = 4;
  for (int i = 1; i <= 3; ++i) {
    Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[i] = t.R();
    Kansinstellingen.AfbreekfoutBeta[i] = t.R();
  }
  Kansinstellingen.DifferentieGrootteAlfa = t.R();
  Rekenopties.NietLineaireBeddingstijfheid = v.triLineair;
  Grondinvoer.TriLineairKnikpuntA = t.R();
  Grondinvoer.TriLineairKnikpuntB = t.R();
  Rekenopties.ConstanteBeddingstijfheid = v.constanteVeer;
  Rekenopties.LabdasDoorProgramma = v.labdas;
  // False for seed 1 and true for seed 2, so the second fill is certain to change this switch,
  // which a drawn boolean would not guarantee.
  Grondinvoer.GekromdePassieveGlijvlakken = seed % 2 == 0;
  Rekenopties.PassieveLabdasBeperken = true;
  Rekenopties.GrensPassieveLabdas = t.R();
  Rekenopties.ExtraGrondspanningen = Rekenopties.ExtraWaterspanningen = true;
  Rekenopties.GekniktMaaiveld = v.geknikt;
  Rekenopties.HellendeWandMaaiveld = true;
  Rekenopties.WandwrijvingActiefGelijkPassief = t.B();
  Rekenopties.EnkelePaal = t.B();
  Grondlagen.HandmatigeSchelpfactorLinks = t.B();
  Grondlagen.HandmatigeSchelpfactorRechts = t.B();
  Rekenopties.NiveausTovNAP = true;
  Rekenopties.KlassiekeCoefficienten = t.B();
  Rekenopties.CentraleVeiligheidDamwand = t.R();
  Rekenopties.CentraleVeiligheidAnker = t.R();
  Rekenopties.CentraleVeiligheidGrond = t.R();
  auto& ec = EurocodeInstellingen;
  // This array is indexed from 0, unlike most tables in this function, which start at 1.
  for (int i = 0; i < AantalPartieleFactoren; ++i) ec.PartieleFactoren[i] = t.R();
  ec.OntwerpMethode = static_cast<std::uint8_t>(t.I(3));
  for (int p = 1; p <= nf; ++p) {
    ec.AfwijkingenGeometrie.ExtraKerendeHoogte[p] = t.R();
    ec.AfwijkingenGeometrie.AfwijkingLaagWater[p] = t.R();
    ec.AfwijkingenGeometrie.AfwijkingHoogWater[p] = t.R();
  }
  Rekenopties.NationaleBijlage[1] = t.B();
  Rekenopties.NationaleBijlage[2] = t.B();
  ec.AlleFasenMetFactoren = t.B();

  // Header text: an empty line inside it, each line closed; phase texts
  // with blanks kept, an empty one and one outside ASCII.
  TekstBovenUitvoer = "Maximal project " + std::to_string(seed) + "\r\rQuay wall, caf\xC3\xA9 side\r";
  // Phase 4 with seed 2 becomes "  phase 8  ". The blanks on both sides would expose a reader or
  // writer that trims, and phase 3 covers a text line without characters.
  for (int p = 1; p <= nf; ++p) TekstBouwfase[p] = p == 3 ? "" : "  phase " + std::to_string(p * seed) + "  ";

  // Wall.
  Wand.LengteKeuze = 2;
  Wand.EModulusWand = t.R();
  Wand.AantalSecties = MaxSecties;
  Wand.StartLengteWand = Wand.LengteWand = t.R();  // a series of lengths starts at the total length
  Wand.AantalLengten = MaxLengten - 1;
  Wand.DeltaLengteWand = t.R();
  Wand.HellingWand = t.R();
  Wand.BovenkantWandNAP = t.R();
  // Both wall records are filled whatever v.damwand says, so the number of draws stays the same
  // for all variants.
  auto& d = Wand.DamwandEig;
  auto& w = Wand.DiepwandEig;
  for (int i = 1; i <= MaxSecties; ++i) {
    Wand.SectieOmschrijving[i] = "Section " + std::to_string(i + seed);
    // One value is drawn per array before moving to the next section, so neighbouring arrays
    // differ by only 0.25 at the same index. Columns exchanged between writer and reader still
    // give different numbers.
    for (TSECTIES* s : {&d.Traagheidsmoment, &d.WeerstandsmomentElastisch, &d.Vloeispanning, &d.LengteSectie,
                        &d.BreedteSectie, &d.WeerstandsmomentSigma, &d.VloeispanningSigma,
                        &d.WeerstandsmomentPlastisch, &d.Slotfactor, &d.Oppervlak, &d.DikteLijf, &d.DikteFlens,
                        &d.BreedteFlens, &d.Hoogte, &w.Dikte, &w.AsWapLinks, &w.DekkingLinks, &w.AsWapRechts,
                        &w.DekkingRechts, &w.fck, &w.fcm, &w.fs, &w.Ec, &w.KruipCoefficient})
      (*s)[i] = t.R();
    d.ProfielVorm[i] = static_cast<std::uint8_t>(t.I(2));
    w.KruipAktief[i] = t.B();
  }
  w.GammaMBetonDruk = t.R();
  w.GammaMBetonTrek = t.R();
  w.GammaMWapening = t.R();
  w.GammaBuigingKlassiek = t.R();
  w.BreukrekS = t.R();
  w.LangeduurTreksterkte = t.R();
  Wand.MetInvloedDrukwapening = t.B();
  Wand.GatenWapeningDrukzone = t.B();
  Wand.NormaalkrachtInStijfheid = t.B();
  Wand.ExcentriteitSchuifkrachtenGrond = t.B();
  Wand.EigenGewichtDiepwand = t.B();
  Wand.SoortelijkGewichtDiepwand = t.R();

  // Surface and water.
  Peilen.VolumegewichtWater = t.R();
  for (int p = 1; p <= nf; ++p) {
    Peilen.AantalKnikpuntenLinks[p] = MaxKnikpunten;
    // Odd phases have a full list on the right and even phases an empty one, so both extremes
    // occur next to the full lists on the left.
    Peilen.AantalKnikpuntenRechts[p] = p % 2 ? MaxKnikpunten : 0;
    for (int k = 1; k <= MaxKnikpunten; ++k) {
      Peilen.GekniktMaaiveldXLinks[p][k] = t.R();
      // Only the left heights are negative, so a lost sign or an exchange of sides would show.
      Peilen.GekniktMaaiveldYLinks[p][k] = t.Neg();
      Peilen.GekniktMaaiveldXRechts[p][k] = t.R();
      Peilen.GekniktMaaiveldYRechts[p][k] = t.R();
    }
    for (FaseGetal* f : {&Peilen.MaaiveldLinks, &Peilen.MaaiveldRechts, &Peilen.MaaiveldLinksSigma, &Peilen.MaaiveldRechtsSigma,
                         &Peilen.MaaiveldHellingLinks, &Peilen.MaaiveldHellingRechts, &Peilen.MaaiveldHellingLinksSigma,
                         &Peilen.MaaiveldHellingRechtsSigma, &Peilen.GrondwaterstandLinksSigma, &Peilen.GrondwaterstandLinksAfknotting,
                         &Peilen.GrondwaterstandLinksA, &Peilen.GrondwaterstandLinksB, &Peilen.GrondwaterstandRechtsSigma,
                         &Peilen.GrondwaterstandRechtsAfknotting, &Peilen.GrondwaterstandRechtsA, &Peilen.GrondwaterstandRechtsB})
      (*f)[p] = t.R();
    // Here the row comes first and the phase second, the reverse of the tables above. Rows 3 and 4
    // are not filled and keep what they had after the initialisation.
    for (int r : {1, 2, 5, 6}) Peilen.Grondwaterstand[r][p] = t.R();
  }
  // The code differs between left and right and between the two kinds of surface, so it changes
  // with the variant but not with the seed.
  Peilen.CodeVerdelingGrondwaterLinks = v.geknikt ? 9 : 7;
  Peilen.CodeVerdelingGrondwaterRechts = v.geknikt ? 4 : 2;

  // Vertical loads.
  auto& k = GekniktMaaiveldLasten;
  for (int p = 1; p <= nf; ++p) {
    NormaalkrachtWand.Kracht[p] = t.R();
    NormaalkrachtWand.Plaats[p] = t.R();
    NormaalkrachtWand.Variabel[p] = t.B();
    GekniktMaaiveldLasten.AantalLijnlastenLinks[p] = GekniktMaaiveldLasten.AantalBloklastenLinks[p] = MaxStrooklasten;
    // The right side runs through 1, 2 and 0 loads over successive phases, so phase 3 is the first
    // one with none.
    GekniktMaaiveldLasten.AantalLijnlastenRechts[p] = GekniktMaaiveldLasten.AantalBloklastenRechts[p] = p % 3;
    // The tables are filled to their limit even where the right count is only 0 to 2. The draws
    // therefore do not depend on the counts.
    for (int i = 1; i <= MaxStrooklasten; ++i)
      for (StrooklastTabel* s : {&k.LijnAfstandLinks, &k.LijnGrootteLinks, &k.BlokBeginLinks, &k.BlokEindLinks,
                                 &k.BlokGrootteLinks, &k.LijnAfstandRechts, &k.LijnGrootteRechts,
                                 &k.BlokBeginRechts, &k.BlokEindRechts, &k.BlokGrootteRechts})
        (*s)[p][i] = t.R();
    for (FaseVlag* f : {&k.LijnVariabelLinks, &k.LijnVariabelRechts, &k.BlokVariabelLinks, &k.BlokVariabelRechts})
      (*f)[p] = t.B();
    // Plane surface: every kind present in most phases.
    const bool aanwezig = p % 4 != 0;
    // The loads are absent in phases 4, 8 and so on up to 24, which leaves them present in 19 of
    // the 25 phases. Their sizes are filled in all phases all the same.
    for (FaseVlag* f : {&VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks, &VlakkeBelastingen.TrapeziumBelastingAanwezigLinks,
                        &VlakkeBelastingen.LijnlastAanwezigLinks, &VlakkeBelastingen.PuntlastAanwezigLinks, &VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts,
                        &VlakkeBelastingen.TrapeziumBelastingAanwezigRechts, &VlakkeBelastingen.LijnlastAanwezigRechts, &VlakkeBelastingen.PuntlastAanwezigRechts})
      (*f)[p] = aanwezig;
    auto& g = VlakkeBelastingen.GelijkmatigeBelasting;
    auto& tr = VlakkeBelastingen.TrapeziumBelasting;
    // Spreading follows a fixed pattern, on in odd phases and off in even ones, so that both
    // states occur in phases that do have loads.
    for (FaseVlag* f : {&g.SpreidingLinks, &g.SpreidingRechts, &tr.SpreidingLinks, &tr.SpreidingRechts})
      (*f)[p] = p % 2 == 1;
    for (FaseVlag* f : {&g.Spreiding45GradenLinks, &g.Spreiding45GradenRechts, &tr.Spreiding45GradenLinks,
                        &tr.Spreiding45GradenRechts, &g.VariabelLinks, &g.VariabelRechts, &tr.VariabelLinks,
                        &tr.VariabelRechts, &VlakkeBelastingen.Lijnlast.VariabelLinks, &VlakkeBelastingen.Lijnlast.VariabelRechts,
                        &VlakkeBelastingen.Puntlast.VariabelLinks, &VlakkeBelastingen.Puntlast.VariabelRechts,
                        &VlakkeBelastingen.WillekeurigeBovenbelasting.VariabelLinks, &VlakkeBelastingen.WillekeurigeBovenbelasting.VariabelRechts})
      (*f)[p] = t.B();
    for (FaseGetal* f : {&g.BreedteLinks, &g.BreedteRechts, &g.GrootteLinks, &g.GrootteRechts, &g.SigmaLinks,
                         &g.SigmaRechts, &tr.BreedteLinks, &tr.BreedteRechts, &tr.GrootteQ1Links,
                         &tr.GrootteQ2Links, &tr.AfstandQ1Links, &tr.AfstandQ2Links, &tr.GrootteQ1Rechts,
                         &tr.GrootteQ2Rechts, &tr.AfstandQ1Rechts, &tr.AfstandQ2Rechts, &VlakkeBelastingen.Lijnlast.GrootteLinks,
                         &VlakkeBelastingen.Lijnlast.AfstandLinks, &VlakkeBelastingen.Lijnlast.GrootteRechts, &VlakkeBelastingen.Lijnlast.AfstandRechts,
                         &VlakkeBelastingen.Puntlast.GrootteLinks, &VlakkeBelastingen.Puntlast.AfstandLinks, &VlakkeBelastingen.Puntlast.GrootteRechts,
                         &VlakkeBelastingen.Puntlast.AfstandRechts})
      (*f)[p] = t.R();
    auto& wb = VlakkeBelastingen.WillekeurigeBovenbelasting;
    wb.AantalLinks[p] = MaxWillekeurigePunten;
    // Runs through 1, 2, 3, 4 and 0 points, so every fifth phase has an empty list on the right
    // while the left is always full.
    wb.AantalRechts[p] = p % 5;
    // The steps as the window keeps them, 5..100.
    VlakkeBelastingen.AantalPuntStappenLinks[p] = 4 + t.I(96);
    VlakkeBelastingen.AantalPuntStappenRechts[p] = 4 + t.I(96);
    for (int i = 1; i <= MaxWillekeurigePunten; ++i)
      for (QWILLEKEURIG* q : {&wb.AfstandLinks, &wb.GrootteLinks, &wb.AfstandRechts, &wb.GrootteRechts})
        (*q)[p][i] = t.R();
  }

  // Horizontal conditions.
  Verankering.AantalAnkerTypes = MaxAnkerTypes;
  for (int j = 1; j <= MaxAnkerTypes; ++j) {
    Verankering.AnkerTypeEModulus[j] = t.R();
    Verankering.AnkerTypeOppervlak[j] = t.R();
    Verankering.AnkerTypeVloeikracht[j] = t.R();
    Verankering.AnkerTypeVoorspanning[j] = t.R();
    Verankering.AnkerTypeVloeikrachtSigma[j] = t.R();
    // This flag belongs to an anchor type but is kept in the Eurocode record, under the same index
    // j as the anchor properties.
    ec.PermanentAnker[j] = t.B();
  }
  Verankering.AnkerschotAanwezigLinks = Verankering.AnkerschotAanwezigRechts = true;
  for (double* x : {&Verankering.AnkerschotBovenkantLinks, &Verankering.AnkerschotOnderkantLinks, &Verankering.AnkerschotAfstandLinks,
                    &Verankering.AnkerschotBovenkantRechts, &Verankering.AnkerschotOnderkantRechts, &Verankering.AnkerschotAfstandRechts})
    *x = t.R();
  for (int p = 1; p <= nf; ++p) {
    Verankering.AantalAnkersLinks[p] = Verankering.AantalAnkersRechts[p] = MaxAnkers;
    VerendeSteunpunten.AantalVerendeSteunpunten[p] = VasteSteunpunten.AantalVasteSteunpunten[p] = Inklemmingen.AantalInklemmingen[p] = MaxSteunpunten;
    HorizontaleKrachten.Aantal[p] = MaxHorizontaleKrachten;
    Momenten.Aantal[p] = MaxMomenten;
    WillekeurigeBelastingWand.Aantal[p] = MaxWandlastPunten;
    for (int i = 1; i <= MaxAnkers; ++i) {
      // The number refers to one of the anchor types filled above. Drawing from 1 to MaxAnkerTypes
      // keeps each reference valid, because AantalAnkerTypes is set to that same limit.
      Verankering.AnkerTypeNrLinks[p][i] = t.I(MaxAnkerTypes);
      Verankering.AnkerTypeNrRechts[p][i] = t.I(MaxAnkerTypes);
      for (AnkerTabel* a : {&Verankering.AnkerDiepteLinks, &Verankering.AnkerHoekLinks, &Verankering.AnkerLengteLinks, &Verankering.AnkerDiepteRechts,
                            &Verankering.AnkerHoekRechts, &Verankering.AnkerLengteRechts})
        (*a)[p][i] = t.R();
    }
    for (int i = 1; i <= MaxSteunpunten; ++i)
      for (SteunpuntTabel* s : {&VerendeSteunpunten.VerendSteunpuntDiepte, &VerendeSteunpunten.VerendSteunpuntStijfheid, &VasteSteunpunten.VastSteunpuntDiepte,
                                &Inklemmingen.InklemmingDiepte})
        (*s)[p][i] = t.R();
    for (int i = 1; i <= MaxHorizontaleKrachten; ++i) {
      HorizontaleKrachten.Plaats[p][i] = t.R();
      // Forces are negative while the moments below are positive, so both signs pass through the
      // file in the same group of loads.
      HorizontaleKrachten.Grootte[p][i] = t.Neg();
    }
    for (int i = 1; i <= MaxMomenten; ++i) {
      Momenten.Plaats[p][i] = t.R();
      Momenten.Grootte[p][i] = t.R();
    }
    for (int i = 1; i <= MaxWandlastPunten; ++i) {
      WillekeurigeBelastingWand.Coordinaat[p][i] = t.R();
      WillekeurigeBelastingWand.Grootte[p][i] = t.R();
    }
    HorizontaleKrachten.Variabel[p] = t.B();
    Momenten.Variabel[p] = t.B();
    WillekeurigeBelastingWand.Variabel[p] = t.B();
    // Cycles through 1, 2 and 0, so all three values occur within the first three phases. The two
    // levels below are filled for each of them.
    OnderwaterbetonZijde[p] = p % 3;
    OnderwaterbetonBovenkant[p] = t.R();
    OnderwaterbetonOnderkant[p] = t.R();
  }

  // Soil: 26 rows on both sides in every phase.
  auto& g = Grondlagen;
  for (int p = 1; p <= nf; ++p) {
    g.AantalLagenLinks[p] = g.AantalLagenRechts[p] = nl;
    for (int r = 0; r <= nl; ++r) {
      // Phase 2, row 5 and seed 1 give "Layer 206". Rows stay below 100, so the numbers cannot
      // coincide between phases. The two leading blanks of row 0 must come back as well, since the
      // test compares the left names literally.
      Grondinvoer.LaagNaamLinks[p][r] = r == 0 ? "  top layer" : "Layer " + std::to_string(r + p * 100 + seed);
      Grondinvoer.LaagNaamRechts[p][r] = "Right " + std::to_string(r + p * 100 + seed);
    }
  }
  // Each table is filled completely before the next one. That takes 25 x 26 = 650 draws, so the
  // same cell in two successive tables differs by 162.5 and a mixed-up column cannot pass
  // unnoticed.
  for (LAAG* l : {&g.LaagDiepteLinks, &g.GewichtDroogLinks, &g.GewichtNatLinks, &g.CohesieLinks, &g.PhiLinks,
                  &g.DeltaActiefLinks, &g.LabdaActiefLinks, &g.LabdaNeutraalLinks, &g.LabdaPassiefLinks,
                  &g.VeerstijfheidBovenLinks, &g.VeerstijfheidOnderLinks, &g.LineaireRekLinks, &g.K1BovenLinks,
                  &g.K1OnderLinks, &g.K2BovenLinks, &g.K2OnderLinks, &g.K3BovenLinks, &g.K3OnderLinks,
                  &g.ExtraGrondspanningBovenLinks, &g.ExtraGrondspanningOnderLinks, &g.ExtraWaterspanningBovenLinks,
                  &g.ExtraWaterspanningOnderLinks, &g.OCRLinks, &g.MachtXLinks, &g.Schelpfactor1Links,
                  &g.Schelpfactor2Links, &g.Schelpfactor3Links, &g.GewichtDroogSigmaLinks,
                  &g.GewichtNatSigmaLinks, &g.PhiSigmaLinks, &g.DeltaSigmaLinks, &g.CohesieSigmaLinks,
                  &g.LaagDiepteRechts, &g.GewichtDroogRechts, &g.GewichtNatRechts, &g.CohesieRechts, &g.PhiRechts,
                  &g.DeltaActiefRechts, &g.LabdaActiefRechts, &g.LabdaNeutraalRechts, &g.LabdaPassiefRechts,
                  &g.VeerstijfheidBovenRechts, &g.VeerstijfheidOnderRechts, &g.LineaireRekRechts,
                  &g.K1BovenRechts, &g.K1OnderRechts, &g.K2BovenRechts, &g.K2OnderRechts, &g.K3BovenRechts,
                  &g.K3OnderRechts, &g.ExtraGrondspanningBovenRechts, &g.ExtraGrondspanningOnderRechts,
                  &g.ExtraWaterspanningBovenRechts, &g.ExtraWaterspanningOnderRechts, &g.OCRRechts,
                  &g.MachtXRechts, &g.Schelpfactor1Rechts, &g.Schelpfactor2Rechts, &g.Schelpfactor3Rechts,
                  &g.GewichtDroogSigmaRechts, &g.GewichtNatSigmaRechts, &g.PhiSigmaRechts, &g.DeltaSigmaRechts,
                  &g.CohesieSigmaRechts})
    VullenLaag(t, *l, nl);
  // The passive wall friction is stored negative.
  VullenLaag(t, g.DeltaPassiefLinks, nl, true);
  VullenLaag(t, g.DeltaPassiefRechts, nl, true);
  // All three indices run over 1 and 2, which makes eight tables. The first test compares this
  // record as a whole, in each variant.
  for (int a = 1; a <= 2; ++a)
    for (int z = 1; z <= 2; ++z)
      for (int e = 1; e <= 2; ++e) VullenLaag(t, Grondlagen.MenardParameters[a][z][e], nl);
  g.OCRAanwezigLinks = t.B();
  g.OCRAanwezigRechts = t.B();
  auto& a = AardbevingsBelasting;
  a.Aanwezig = true;
  a.ReferentiePiekversnelling = t.R();
  a.VersnellingsVerhouding = t.R();
  a.Grondfactor = t.R();
  a.Invloedsfactor = t.R();
  // One below the number of phases, so 24 with the 25 phases used here.
  a.AantalBouwfasenZonderAardbeving = nf - 1;
  for (int r = 0; r <= nl; ++r) {
    // These flags have a row index only: one set serves all phases, unlike the soil tables above.
    a.DynamischDoorlatendLinks[r] = t.B();
    a.DynamischDoorlatendRechts[r] = t.B();
  }

  // Deep slip circles.
  BepalingGlijvlakken = t.B();
  GlijvlakRasterX1 = t.R();
  GlijvlakRasterY1 = t.Neg();
  GlijvlakRasterX2 = t.R();
  GlijvlakRasterY2 = t.R();
  // The grid counts are whole numbers from 1 to 20 and the number of radii runs from 1 to 30, so
  // none of them is ever zero.
  GlijvlakAantalX = t.I(20);
  GlijvlakAantalY = t.I(20);
  GlijvlakAfstand1 = t.R();
  GlijvlakAfstand2 = t.R();
  GlijvlakAantalStralen = t.I(30);
}

}  // namespace
}  // namespace ormitra

namespace {

using ormitra::Variant;

// The project data are globals shared by all tests in the program, so each test fills them itself
// and the fixture resets them afterwards.
class ProjectFileMaximal : public ::testing::TestWithParam<Variant> {
 protected:
  // Googletest runs this after a failed ASSERT too, and before the members below are destroyed, so
  // both hook blocks still exist during the reset. The switches are set first and the
  // initialisation comes last.
  void TearDown() override {
    // Leave a new problem behind, with the inherited switches of a fresh one.
    ormitra::Rekenopties.ProbabilistischeBerekening = ormitra::Rekenopties.GekniktMaaiveld = false;
    ormitra::Rekenopties.KlassiekeCoefficienten = ormitra::Wand.DamwandGekozen = true;
    ormitra::InitialiserenInvoer();
  }
  // Collects the messages that the first test expects to be empty at its end. It is declared
  // before blok_, which refers to it, because members are built in this order and destroyed in
  // reverse.
  platform::OpnameKoppeling opname_;
  platform::HaakBlok blok_{opname_};
  // No safety store of a failing test goes to disk.
  struct : ormitra::TRekenDiensten {
    void SafetyStore(bool, const std::string&) override {}
  } zonderSafetyStore_;
  // Must stay below zonderSafetyStore_, so that the object it refers to is built earlier and
  // destroyed later.
  platform::HaakBlok dienstenBlok_{zonderSafetyStore_};
};

}  // namespace

// Text is made from fill 1, the globals are overwritten with fill 2, and the text is read back and
// written again. Equal text alone would not reveal a value that the writer leaves out or rounds,
// so a selection of fields is also compared in memory with copies taken before the second fill.
TEST_P(ProjectFileMaximal, WrittenReadAndWrittenAgainGivesTheSameTextAndRestoresEveryValue) {
  using namespace ormitra;
  const Variant v = GetParam();
  VullenMaximaal(v, 1);
  const std::string eerste = ProjectbestandTekst();
  // Snapshots of the filled records, to compare after the read.
  const auto grond = std::make_unique<TGrondlagen>(Grondlagen);
  const auto menard = std::make_unique<TMenardParameters>(Grondlagen.MenardParameters);
  const TDamwandEig damwand = Wand.DamwandEig;
  const auto diepwand = std::make_unique<TDiepwandEig>(Wand.DiepwandEig);
  // Plain auto makes a copy. With auto& the name would follow the global through the second fill
  // and the read, and the comparison below would always hold.
  const auto ankers = Verankering.AnkerDiepteLinks;
  const auto ankerTypes = Verankering.AnkerTypeNrRechts;
  const auto knikX = Peilen.GekniktMaaiveldXLinks;
  const auto krachten = HorizontaleKrachten;
  const auto namen = Grondinvoer.LaagNaamLinks;
  const auto aardbeving = AardbevingsBelasting;
  const std::string kop = TekstBovenUitvoer;

  // Other values everywhere, so that nothing survives from the first fill.
  VullenMaximaal(v, 2);
  // Guards the comparison after the read: if both fills gave the same text, that comparison would
  // pass even if the reader did nothing.
  ASSERT_NE(ProjectbestandTekst(), eerste);
  // The writer returns UTF-8 and the reader is given Windows-1252, so the accented e goes from the
  // two bytes C3 A9 to the single byte E9 first.
  LezenProjectbestandTekst(platform::Utf8NaarWindows1252(eerste));
  EXPECT_EQ(ProjectbestandTekst(), eerste);

  // Every value of 15 digits or fewer comes back exactly, integers too.
  EXPECT_EQ(AantalBouwfasen, 25);
  EXPECT_EQ(Grondlagen.AantalLagenLinks, grond->AantalLagenLinks);
  EXPECT_EQ(Grondlagen.LaagDiepteLinks, grond->LaagDiepteLinks);
  EXPECT_EQ(Grondlagen.GewichtNatRechts, grond->GewichtNatRechts);
  EXPECT_EQ(Grondlagen.OCRRechts, grond->OCRRechts);
  EXPECT_EQ(Grondlagen.CohesieSigmaLinks, grond->CohesieSigmaLinks);
  EXPECT_EQ(Grondlagen.ExtraWaterspanningOnderRechts, grond->ExtraWaterspanningOnderRechts);
  // Only the column belonging to the chosen table is compared; the other one is left out for this
  // variant. The wall friction values are negative, so this also checks that the sign returns.
  if (v.labdas) {
    EXPECT_EQ(Grondlagen.DeltaPassiefLinks, grond->DeltaPassiefLinks);
  } else {
    EXPECT_EQ(Grondlagen.LabdaPassiefLinks, grond->LabdaPassiefLinks);
  }
  // Applies to the first and the last variant, the two with triLineair set.
  if (v.triLineair) {
    EXPECT_EQ(Grondlagen.K3OnderRechts, grond->K3OnderRechts);
  }
  // Compared through the record's own operator, so a failure reports only that something differs,
  // not which cell.
  EXPECT_TRUE(Grondlagen.MenardParameters == *menard);
  EXPECT_EQ(Grondinvoer.LaagNaamLinks, namen);
  EXPECT_EQ(Verankering.AnkerDiepteLinks, ankers);
  EXPECT_EQ(Verankering.AnkerTypeNrRechts, ankerTypes);
  EXPECT_EQ(HorizontaleKrachten.Plaats, krachten.Plaats);
  EXPECT_EQ(HorizontaleKrachten.Grootte, krachten.Grootte);
  EXPECT_EQ(AardbevingsBelasting.DynamischDoorlatendRechts, aardbeving.DynamischDoorlatendRechts);
  EXPECT_EQ(AardbevingsBelasting.ReferentiePiekversnelling, aardbeving.ReferentiePiekversnelling);
  EXPECT_EQ(TekstBovenUitvoer, kop);
  // Only the record of the chosen wall type is compared, although both were filled: steel in the
  // first two variants, diaphragm wall in the last two.
  if (v.damwand) {
    EXPECT_EQ(Wand.DamwandEig.Traagheidsmoment, damwand.Traagheidsmoment);
    EXPECT_EQ(Wand.DamwandEig.VloeispanningSigma, damwand.VloeispanningSigma);
    EXPECT_EQ(Wand.DamwandEig.ProfielVorm, damwand.ProfielVorm);
  } else {
    EXPECT_EQ(Wand.DiepwandEig.Ec, diepwand->Ec);
    EXPECT_EQ(Wand.DiepwandEig.KruipAktief, diepwand->KruipAktief);
    EXPECT_EQ(Wand.DiepwandEig.KruipCoefficient, diepwand->KruipCoefficient);
  }
  if (v.geknikt) {
    EXPECT_EQ(Peilen.GekniktMaaiveldXLinks, knikX);
  }
  // The round trip must also be silent: a message recorded on the way fails the test even when all
  // values match.
  EXPECT_TRUE(opname_.meldingen.empty());
}

// Takes the same route as the previous test, but through files on disk, and compares bytes instead
// of fields. File a holds fill 1, fill 2 replaces the globals, and file b is written from what was
// read from a.
TEST_P(ProjectFileMaximal, TheSameHoldsThroughFilesWithCrLfInWindows1252) {
  using namespace ormitra;
  const ormitra::test::TijdelijkeMap map("maximaal");
  const std::string a = (map / "a.ormjob").string(), b = (map / "b.ormjob").string();
  VullenMaximaal(GetParam(), 1);
  // Starts as true so that the first write has to clear it itself; a function that never touched
  // the flag would fail the next check.
  bool fout = true;
  WegschrijvenProjectBestand(a, fout);
  ASSERT_FALSE(fout);
  VullenMaximaal(GetParam(), 2);
  InlezenProjectBestand(a, fout);
  ASSERT_FALSE(fout);
  WegschrijvenProjectBestand(b, fout);
  ASSERT_FALSE(fout);
  const std::string inhoud = platform::LezenBestandGeheel(a);
  EXPECT_EQ(platform::LezenBestandGeheel(b), inhoud);
  // One byte for the e with an acute accent, and every line ended by CR LF.
  EXPECT_NE(inhoud.find("caf\xE9 side\r\n"), std::string::npos);
  std::size_t lf = 0, crlf = 0;
  // The comma keeps both counts under the one if. The test i > 0 prevents a look before the first
  // character when the file begins with LF. Equal totals mean that no LF stands without a CR in
  // front of it.
  for (std::size_t i = 0; i < inhoud.size(); ++i)
    if (inhoud[i] == '\n') ++lf, crlf += i > 0 && inhoud[i - 1] == '\r';
  EXPECT_EQ(lf, crlf);
  // Four characters of the keyword plus CR LF make six, so nothing may follow the closing line,
  // not even an empty one.
  EXPECT_EQ(inhoud.substr(inhoud.size() - 6), "&End\r\n");
}

// Both parameterised tests run for each of the four variants, which makes eight runs. Each switch
// is on in some variants and off in others, but not all 32 combinations are covered.
INSTANTIATE_TEST_SUITE_P(Variants, ProjectFileMaximal,
                         ::testing::Values(Variant{},                                  // plane, springs, tri-linear
                                           Variant{true, true, false, false, false},   // kinked, coefficients, stretch
                                           Variant{false, false, true, true, false},   // diaphragm wall
                                           Variant{false, true, true, false, true}));  // diaphragm, kinked

// Checks the literal layout, which a round trip cannot do: a writer and reader that changed a
// keyword together would still agree with each other. The odd spellings are part of the expected
// text and must not be corrected here.
TEST(ProjectFileLines, TheWriterWritesTheLinesAsStoredFilesHaveThem) {
  using namespace ormitra;
  VullenMaximaal(Variant{}, 1);
  const std::string tekst = ProjectbestandTekst();
  // Keyword lines whose blanks are easy to get wrong, as whole lines.
  for (const char* regel : {"  InclinedDornvel/SurfaceLevel", "  **** ENDGeneralProbabilisticData",
                            "    SizeEqualLoadSigma",
                            "   NumberOfBendPoints ", "   NumberOfPointSteps", "   NumberOfPointSteps ",
                            "   DistancedEndLoad", "   ProbalisticSoilDataLeftSide", "  DifferentionSizeAlpha",
                            "   OtherWallProperties", "Permanent anchor",
                            "  k1 Above  k1 Below k2 Above  k2 Below  k3 Above  k3  Below",
                            "   YoungsModulus Area   YieldForce  PrestressForce  PrestressForceSigma",
                            "Description MomentOfInertia  Modulus YieldStress LengthSection  WidthSection  "
                            "ModulusSigma  YieldStressSigma"}) {
    // The line ends on both sides make this a match of a whole line, so trailing blanks count.
    // That is why NumberOfPointSteps is listed both with and without one: each form has to occur
    // by itself.
    EXPECT_NE(tekst.find("\r\n" + std::string(regel) + "\r\n"), std::string::npos) << "[" << regel << "]";
  }
  // The 28 partial factors: one leading blank, one blank after each value
  // but two after the 27th written value; 1 + 28 x 23 + 26 + 2 characters.
  const auto kop = tekst.find("  Eurocode coefficients\r\n") + 25;
  // The 25 added above is the length of the keyword line, 23 characters plus CR LF, so kop points
  // at the first character of the line with values. The cut stops before the next CR LF.
  const std::string factoren = tekst.substr(kop, tekst.find("\r\n", kop) - kop);
  // The sum is 673. The last value ends the line without a blank after it.
  EXPECT_EQ(factoren.size(), 1u + 28 * 23 + 26 + 2);
  // The offset is 1 + 621 + 26 = 648, just after the 27th value. The 28th then starts at 650 and
  // its 23 characters end exactly at 673.
  EXPECT_EQ(factoren.substr(1 + 27 * 23 + 26, 2), "  ");
  // A real after three blanks begins with its own sign position.
  EXPECT_NE(tekst.find("  NumberOfConstructionPhases\r\n   25\r\n"), std::string::npos);
  // Four blanks are three separators and the empty sign position of a positive number. The leading
  // 1 comes from seed 1, whose reals all start at 100000, so another seed would need another digit
  // here.
  EXPECT_NE(tekst.find("  Volume weight (ground)water\r\n    1"), std::string::npos);
  // This test does not use the fixture, so it has to put the shared globals back itself, in the
  // same order as TearDown: switches first, then the initialisation.
  Rekenopties.ProbabilistischeBerekening = Rekenopties.GekniktMaaiveld = false;
  Rekenopties.KlassiekeCoefficienten = Wand.DamwandGekozen = true;
  InitialiserenInvoer();
}
