// Project file sections &SetUps, &HeaderText and the two wall sections.
#include <algorithm>
#include <string>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/ProjectbestandIntern.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra::projectbestand {

namespace {

// The partial factors in the order of their line in the file.
constexpr int FactorVolgorde[AantalPartieleFactoren] = {0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16,
                                                        17, 18, 13, 14, 15, 19, 20, 21, 22, 23, 24, 25, 26, 27};

constexpr std::string_view PhaseTextSleutel = FasetekstSleutel;

// Switches of the settings window that older files never held: each is
// written only when it differs from its default, and a file without it reads
// as the default, so every earlier file reads and saves as it did.
constexpr std::string_view VerhangSleutel = "  SeepageGradientOnWaterAndGrainPressures";
constexpr std::string_view GecorreleerdSleutel = "  SoilLeftAndRightCorrelated";
constexpr std::string_view KlasseSleutel = "  ReliabilityClass";
constexpr std::string_view BuigingSleutel = "  ClassicFactorBendingDiaphragmWall";
constexpr int StandaardKlasse = 2;
constexpr double StandaardBuiging = 1.7;

constexpr std::string_view TriLineairSleutel = "  k1 Vertical  K2 Vertical";
constexpr std::string_view GekromdSleutel = "  CurvedPassiveSlipPlanes";
constexpr std::string_view GrensSleutel = "  ValueLimitPassiveValues";
constexpr std::string_view BewaardTriLineairSleutel = "  Keptk1 Vertical  K2 Vertical";
constexpr std::string_view BewaardGekromdSleutel = "  KeptCurvedPassiveSlipPlanes";
constexpr std::string_view BewaardGrensSleutel = "  KeptValueLimitPassiveValues";
constexpr double StandaardKnikpuntA = 0.5, StandaardKnikpuntB = 0.8, StandaardGrens = 6;
constexpr bool StandaardGekromd = true;

// The stop criteria of each mechanism (1 soil, 2 bending, 3 anchors). A
// single mechanism writes its own pair; the pairs of the others follow under
// keywords of our own, each value only where it differs from a new
// problem's, so that choosing all mechanisms again brings them back.
struct TAfbreekSleutels {
  std::string_view Functie, Beta, BewaardFunctie, BewaardBeta;
};
constexpr TAfbreekSleutels AfbreekSleutels[4] = {
    {},
    {"  TruncateErrorSoilCollapse", "  TruncateErrorBetaSoilCollapse", "  KeptTruncateErrorSoilCollapse",
     "  KeptTruncateErrorBetaSoilCollapse"},
    {"  TruncateErrorMoment", "  TruncateErrorBetaMoment", "  KeptTruncateErrorMoment", "  KeptTruncateErrorBetaMoment"},
    {"  TruncateErrorAnchor(s)", "  TruncateErrorBetaAnchor(s)", "  KeptTruncateErrorAnchor(s)",
     "  KeptTruncateErrorBetaAnchor(s)"},
};

constexpr std::string_view SectieKop = "Description MomentOfInertia  Modulus YieldStress LengthSection  WidthSection";
constexpr std::string_view SectieKopSigma =
    "Description MomentOfInertia  Modulus YieldStress LengthSection  WidthSection  ModulusSigma  YieldStressSigma";
constexpr std::string_view DiepwandKop =
    "  Thickness  AsLeft  CoverLeft  AsRight  CoverRight CompressionStrengthConcrete StrengthReinforcementSteel  "
    "EmodulusConcrete";
constexpr std::string_view MateriaalKop =
    "  Materialfactor Concrete  Compr. and Tenns.  ReinforcementSteel  ClassicBending Maxium strain reinforcement";

void Waarde(Schrijver& s, std::string_view sleutel, bool b) {
  s.Regel(sleutel);
  (s << "   ").B(b).Einde();
}
void WaardeI(Schrijver& s, std::string_view sleutel, long long i) {
  s.Regel(sleutel);
  (s << "   ").I(i).Einde();
}
void WaardeR(Schrijver& s, std::string_view sleutel, double x, std::string_view voor = "   ") {
  s.Regel(sleutel);
  (s << voor).R(x).Einde();
}

// The wall's length, and with a series of lengths its start, count and
// step; both walls write them alike, under keys that end in the wall's name.
void SchrijvenLengten(Schrijver& s, std::string_view wand) {
  const std::string w(wand);
  WaardeR(s, "  TotalLength" + w, Wand.LengteWand);
  if (Wand.LengteKeuze != 2) return;
  WaardeR(s, "  StartLength" + w, Wand.StartLengteWand);
  WaardeI(s, "  NumberOfLengths", Wand.AantalLengten);
  WaardeR(s, "  DeltaLength" + w, Wand.DeltaLengteWand);
}
// The length mode: one wall length (1) or a series of lengths (2).
void LezenLengteKeuze(Lezer& l, std::string_view sleutel) {
  if (!l.Is(sleutel)) return;
  Wand.LengteKeuze = l.Keuze(1, 2, sleutel);
  l.NaWaarden();
}

void LezenLengten(Lezer& l, std::string_view wand) {
  const std::string w(wand);
  LeesR(l, "TotalLength" + w, Wand.LengteWand);
  if (Wand.LengteKeuze != 2) return;
  LeesR(l, "StartLength" + w, Wand.StartLengteWand);
  if (l.Is("NumberOfLengths")) {
    Wand.AantalLengten = l.Aantal(0, MaxLengten - 1, "NumberOfLengths");
    l.NaWaarden();
  }
  LeesR(l, "DeltaLength" + w, Wand.DeltaLengteWand);
}

}  // namespace

// ---------------------------------------------------------------------------
// &SetUps

void SchrijvenSetUps(Schrijver& s) {
  const int nf = AantalFasen();
  s.Regel("&SetUps");
  Waarde(s, "  Sheet pile wall or diaphragm wall", Wand.DamwandGekozen);
  WaardeI(s, "  NumberOfConstructionPhases", nf);
  Waarde(s, "  SoilPropertiesConstantAtAllPhases", Rekenopties.GrondConstantAlleBouwfasen);
  Waarde(s, "  ProbabilisticCalculations", Rekenopties.ProbabilistischeBerekening);
  if (Rekenopties.ProbabilistischeBerekening) {
    Waarde(s, "  LogNormalDistributionSoilProperties", Kansinstellingen.LogNormaleGrondeigenschappen);
    WaardeI(s, "  KindOfMechanismToCalculate", Kansinstellingen.BezwijkMechanisme);
    const int m = Kansinstellingen.BezwijkMechanisme;
    for (int j = 1; j <= 3; ++j) {
      const TAfbreekSleutels& k = AfbreekSleutels[j];
      const double functie = Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[j];
      const double beta = Kansinstellingen.AfbreekfoutBeta[j];
      if (m == j || m == 4) {
        WaardeR(s, k.Functie, functie);
        WaardeR(s, k.Beta, beta);
        continue;
      }
      if (functie != NieuweAfbreekfoutFunctie[j]) WaardeR(s, k.BewaardFunctie, functie);
      if (beta != NieuweAfbreekfoutBeta) WaardeR(s, k.BewaardBeta, beta);
    }
    WaardeR(s, "  DifferentionSizeAlpha", Kansinstellingen.DifferentieGrootteAlfa);
    s.Regel("  **** ENDGeneralProbabilisticData");
  }
  // The values of a way not taken follow under keywords of our own where
  // they differ from a new problem's, so that switching back brings them
  // back; a file without them reads, and saves, as before.
  const TGrondinvoer& gi = Grondinvoer;
  Waarde(s, "  LinearSoilSprings", Rekenopties.NietLineaireBeddingstijfheid);
  if (Rekenopties.NietLineaireBeddingstijfheid || gi.TriLineairKnikpuntA != StandaardKnikpuntA ||
      gi.TriLineairKnikpuntB != StandaardKnikpuntB) {
    s.Regel(Rekenopties.NietLineaireBeddingstijfheid ? TriLineairSleutel : BewaardTriLineairSleutel);
    (s << "   ").R(gi.TriLineairKnikpuntA) << "   ";
    s.R(gi.TriLineairKnikpuntB).Einde();
  }
  Waarde(s, "  ConstantValueSoilSprings", Rekenopties.ConstanteBeddingstijfheid);
  Waarde(s, "  CalculateLabdaValuesByProgram", Rekenopties.LabdasDoorProgramma);
  if (Rekenopties.LabdasDoorProgramma)
    Waarde(s, GekromdSleutel, gi.GekromdePassieveGlijvlakken);
  else if (gi.GekromdePassieveGlijvlakken != StandaardGekromd)
    Waarde(s, BewaardGekromdSleutel, gi.GekromdePassieveGlijvlakken);
  Waarde(s, "  LimitPassiveValues", Rekenopties.PassieveLabdasBeperken);
  if (Rekenopties.PassieveLabdasBeperken)
    WaardeR(s, GrensSleutel, Rekenopties.GrensPassieveLabdas);
  else if (Rekenopties.GrensPassieveLabdas != StandaardGrens)
    WaardeR(s, BewaardGrensSleutel, Rekenopties.GrensPassieveLabdas);
  Waarde(s, "  ExtraSoilStresses", Rekenopties.ExtraGrondspanningen);
  Waarde(s, "  ExtraGroundWaterStresses", Rekenopties.ExtraWaterspanningen);
  Waarde(s, "  PlaneSurfaceLevel", Rekenopties.GekniktMaaiveld);
  Waarde(s, "  InclinedDornvel/SurfaceLevel", Rekenopties.HellendeWandMaaiveld);
  Waarde(s, "  WallFrictionEqualActiveAndPassive", Rekenopties.WandwrijvingActiefGelijkPassief);
  Waarde(s, "  SinglePilePresent", Rekenopties.EnkelePaal);
  (s << "   ").B(Grondlagen.HandmatigeSchelpfactorLinks).Einde();
  (s << "   ").B(Grondlagen.HandmatigeSchelpfactorRechts).Einde();
  Waarde(s, "  LevelToNationalSurveyingSystem", Rekenopties.NiveausTovNAP);
  Waarde(s, "  Classic or Eurocode coefficients", Rekenopties.KlassiekeCoefficienten);
  s.Regel("  Central safety coefficients");
  WaardeR(s, "  Bending sheet pile wall", Rekenopties.CentraleVeiligheidDamwand, " ");
  WaardeR(s, "  Collapse anchor/struts", Rekenopties.CentraleVeiligheidAnker, " ");
  WaardeR(s, "  Collapse soil", Rekenopties.CentraleVeiligheidGrond, " ");
  s.Regel("  Eurocode coefficients");
  s << " ";
  for (int k = 0; k < AantalPartieleFactoren; ++k) {
    s.R(EurocodeInstellingen.PartieleFactoren[FactorVolgorde[k]]);
    if (k == 26)
      s << "  ";
    else if (k < 27)
      s << " ";
  }
  s.Einde();
  WaardeI(s, "  DesignApproach", EurocodeInstellingen.OntwerpMethode);
  s.Regel("  Deviations_Geometry");
  const auto& a = EurocodeInstellingen.AfwijkingenGeometrie;
  for (int p = 1; p <= nf; ++p) {
    s.R(a.ExtraKerendeHoogte[p]) << " ";
    s.R(a.AfwijkingLaagWater[p]) << " ";
    s.R(a.AfwijkingHoogWater[p]).Einde();
  }
  Waarde(s, "  Eurocode_Dutch_Annex", Rekenopties.NationaleBijlage[1]);
  Waarde(s, "  Eurocode_UK_Annex", Rekenopties.NationaleBijlage[2]);
  Waarde(s, "  All_Construction_Phases_With_Partial_Factors", EurocodeInstellingen.AlleFasenMetFactoren);
  if (Rekenopties.InvloedVerhang) Waarde(s, VerhangSleutel, true);
  if (Rekenopties.ProbabilistischeBerekening && Kansinstellingen.GrondLinksRechtsGecorreleerd)
    Waarde(s, GecorreleerdSleutel, true);
  if (EurocodeInstellingen.BetrouwbaarheidsKlasse != StandaardKlasse)
    WaardeI(s, KlasseSleutel, EurocodeInstellingen.BetrouwbaarheidsKlasse);
  // A sheet pile wall's file has no diaphragm-wall section to hold the
  // factor the settings window shows with the classic ones.
  if (Wand.DamwandGekozen && Wand.DiepwandEig.GammaBuigingKlassiek != StandaardBuiging)
    WaardeR(s, BuigingSleutel, Wand.DiepwandEig.GammaBuigingKlassiek);
  s.Regel("&End");
}

void LezenSetUps(Lezer& l) {
  // Absent means the default, also where a read keeps what the file does not
  // hold.
  // The distribution is written only with the probabilistic calculation on;
  // a new problem keeps the one before, which would otherwise stay behind.
  Rekenopties.InvloedVerhang = false;
  Kansinstellingen.LogNormaleGrondeigenschappen = false;
  Kansinstellingen.GrondLinksRechtsGecorreleerd = false;
  EurocodeInstellingen.BetrouwbaarheidsKlasse = StandaardKlasse;
  Delen delen(l, "&SetUps", DelenVanSectie(SectieIndex("&SetUps")), true);
  LezenSectie(l, [&] {
    // The flag chooses which wall section is read: any other value than 0
    // or 1 would drop the wall without a word.
    if (l.Is("Sheet pile wall or diaphragm wall")) {
      Wand.DamwandGekozen = l.Keuze(0, 1, "Sheet pile wall or diaphragm wall") == 1;
      l.NaWaarden();
    }
    if (l.Is("NumberOfConstructionPhases")) {
      AantalBouwfasen = l.Aantal(1, MaxBouwfasen, "NumberOfConstructionPhases");
      AardbevingsBelasting.AantalBouwfasenZonderAardbeving = AantalBouwfasen - 1;
      l.NaWaarden();
    }
    LeesB(l, "SoilPropertiesConstantAtAllPhases", Rekenopties.GrondConstantAlleBouwfasen);
    LeesB(l, "ProbabilisticCalculations", Rekenopties.ProbabilistischeBerekening);
    if (Rekenopties.ProbabilistischeBerekening) {
      LeesB(l, "LogNormalDistributionSoilProperties", Kansinstellingen.LogNormaleGrondeigenschappen);
      if (l.Is("KindOfMechanismToCalculate")) {
        Kansinstellingen.BezwijkMechanisme = l.Keuze(1, 4, "KindOfMechanismToCalculate");
        l.NaWaarden();
        const int m = Kansinstellingen.BezwijkMechanisme;
        for (int j = 1; j <= 3; ++j) {
          const TAfbreekSleutels& k = AfbreekSleutels[j];
          double& functie = Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[j];
          double& beta = Kansinstellingen.AfbreekfoutBeta[j];
          if (m == j || m == 4) {
            LeesR(l, k.Functie, functie);
            LeesR(l, k.Beta, beta);
          }
          LeesR(l, k.BewaardFunctie, functie);
          LeesR(l, k.BewaardBeta, beta);
        }
        if (l.Is("DifferentionSizeAlpha")) {
          Kansinstellingen.DifferentieGrootteAlfa = l.R();
          l.RegelEinde();
          l.t.OverslaanRestRegel();  // "**** ENDGeneralProbabilisticData", not compared
          l.Volgende();
        }
      }
    }
    bool vlag = false;
    const auto knikpunten = [&](std::string_view sleutel) {
      if (!l.Is(sleutel)) return;
      Grondinvoer.TriLineairKnikpuntA = l.R();
      Grondinvoer.TriLineairKnikpuntB = l.R();
      l.NaWaarden();
    };
    if (LeesB(l, "LinearSoilSprings", Rekenopties.NietLineaireBeddingstijfheid) && Rekenopties.NietLineaireBeddingstijfheid)
      knikpunten(TriLineairSleutel);
    knikpunten(BewaardTriLineairSleutel);
    LeesB(l, "ConstantValueSoilSprings", Rekenopties.ConstanteBeddingstijfheid);
    if (LeesB(l, "CalculateLabdaValuesByProgram", Rekenopties.LabdasDoorProgramma) && Rekenopties.LabdasDoorProgramma)
      LeesB(l, GekromdSleutel, Grondinvoer.GekromdePassieveGlijvlakken);
    LeesB(l, BewaardGekromdSleutel, Grondinvoer.GekromdePassieveGlijvlakken);
    if (LeesB(l, "LimitPassiveValues", Rekenopties.PassieveLabdasBeperken) && Rekenopties.PassieveLabdasBeperken)
      LeesR(l, GrensSleutel, Rekenopties.GrensPassieveLabdas);
    LeesR(l, BewaardGrensSleutel, Rekenopties.GrensPassieveLabdas);
    LeesB(l, "ExtraSoilStresses", Rekenopties.ExtraGrondspanningen);
    LeesB(l, "ExtraGroundWaterStresses", Rekenopties.ExtraWaterspanningen);
    LeesB(l, "PlaneSurfaceLevel", Rekenopties.GekniktMaaiveld);
    LeesB(l, "InclinedDornvel/SurfaceLevel", Rekenopties.HellendeWandMaaiveld);
    LeesB(l, "WallFrictionEqualActiveAndPassive", Rekenopties.WandwrijvingActiefGelijkPassief);
    if (l.Is("SinglePilePresent")) {
      Rekenopties.EnkelePaal = l.B("SinglePilePresent");
      l.RegelEinde();
      Grondlagen.HandmatigeSchelpfactorLinks = l.B("SinglePilePresent");
      l.RegelEinde();
      Grondlagen.HandmatigeSchelpfactorRechts = l.B("SinglePilePresent");
      l.NaWaarden();
    }
    LeesB(l, "LevelToNationalSurveyingSystem", Rekenopties.NiveausTovNAP);
    LeesB(l, "Classic or Eurocode coefficients", Rekenopties.KlassiekeCoefficienten);
    if (l.Is("Central safety coefficients")) {
      l.Volgende();
      LeesR(l, "Bending sheet pile wall", Rekenopties.CentraleVeiligheidDamwand);
      LeesR(l, "Collapse anchor/struts", Rekenopties.CentraleVeiligheidAnker);
      LeesR(l, "Collapse soil", Rekenopties.CentraleVeiligheidGrond);
    }
    if (l.Is("Eurocode coefficients")) {
      auto& ec = EurocodeInstellingen;
      for (int k = 0; k < AantalPartieleFactoren; ++k) ec.PartieleFactoren[FactorVolgorde[k]] = l.R();
      l.NaWaarden();
      if (l.Is("DesignApproach")) {
        ec.OntwerpMethode = static_cast<std::uint8_t>(l.Keuze(1, 3, "DesignApproach"));
        l.NaWaarden();
      }
      if (l.Is("Deviations_Geometry")) {
        auto& a = ec.AfwijkingenGeometrie;
        for (int p = 1; p <= AantalFasen(); ++p) {
          l.Rij("Deviations_Geometry");
          a.ExtraKerendeHoogte[p] = l.R();
          a.AfwijkingLaagWater[p] = l.R();
          a.AfwijkingHoogWater[p] = l.R();
          l.RijEinde("Deviations_Geometry");
        }
        l.Volgende();
      }
      LeesB(l, "Eurocode_Dutch_Annex", Rekenopties.NationaleBijlage[1]);
      LeesB(l, "Eurocode_UK_Annex", Rekenopties.NationaleBijlage[2]);
      LeesB(l, "All_Construction_Phases_With_Partial_Factors", ec.AlleFasenMetFactoren);
    }
    LeesB(l, VerhangSleutel, Rekenopties.InvloedVerhang);
    LeesB(l, GecorreleerdSleutel, Kansinstellingen.GrondLinksRechtsGecorreleerd);
    if (l.Is(KlasseSleutel)) {
      EurocodeInstellingen.BetrouwbaarheidsKlasse = static_cast<std::uint8_t>(l.Keuze(1, 3, KlasseSleutel));
      l.NaWaarden();
    }
    LeesR(l, BuigingSleutel, Wand.DiepwandEig.GammaBuigingKlassiek);
    (void)vlag;
  });
  delen.Controleren();
}

// ---------------------------------------------------------------------------
// &HeaderText

void SchrijvenHeaderText(Schrijver& s) {
  s.Regel("&HeaderText");
  // Every line up to a line end; a last line without one is a line too.
  // CR LF and a lone LF count as one line end, as the text windows may give.
  const std::string_view t = TekstBovenUitvoer;
  std::size_t begin = 0;
  for (int k = 1; begin < t.size(); ++k) {
    std::size_t eind = t.find_first_of("\r\n", begin);
    if (eind == std::string_view::npos) eind = t.size();
    s.Tekst(TekstSoort::Koptekstregel, "", t.substr(begin, eind - begin),
            [k] { return TekstMet(6401, {std::to_string(k)}); });
    if (eind < t.size() && t[eind] == '\r' && eind + 1 < t.size() && t[eind + 1] == '\n') ++eind;
    begin = eind + 1;
  }
  s.Regel(PhaseTextSleutel);
  for (int p = 1; p <= AantalFasen(); ++p)
    s.Tekst(TekstSoort::Fasetekst, "", TekstBouwfase[p], [p] { return TekstMet(6402, {std::to_string(p)}); });
  s.Regel("&End");
}

void LezenHeaderText(Lezer& l) {
  // An empty line inside the header text is an empty header line: it is
  // kept (with the lines after it) until the phase texts' keyword or "&End".
  TekstBovenUitvoer.clear();
  std::size_t leeg = 0;
  for (;;) {
    // The writer writes the phase texts' keyword after every header text,
    // an empty one too: without it the phase texts would be read as header
    // lines and the phases keep no text. The frame check has seen the
    // section's "&End".
    if (l.t.Einde()) return;
    const int nr = l.t.Regelnummer();
    const std::string_view r = l.t.LezenRegelGetrimd();
    if (r == "&End")
      throw ProjectbestandFout(201, TekstMet(6409, {std::to_string(nr), r, Trimmen(PhaseTextSleutel), "&HeaderText"}));
    if (r == Trimmen(PhaseTextSleutel)) {
      TekstBovenUitvoer.append(leeg, '\r');
      break;
    }
    if (r.empty()) {
      ++leeg;
      continue;
    }
    // A line of the frame out of place; any other line is a header line,
    // also one that begins with "&".
    if (IsKaderRegel(r)) throw BeschadigdProjectbestandFout(TekstMet(6377, {std::to_string(l.t.Regelnummer() - 1), r}));
    TekstBovenUitvoer.append(leeg, '\r');
    leeg = 0;
    TekstBovenUitvoer.append(r);
    TekstBovenUitvoer.push_back('\r');
  }
  // The section's frame was checked before reading: "&End" closes it, and
  // no other frame line stands before that.
  Lezer::Faseteksten f;
  for (;;) {
    const int nr = l.t.Regelnummer();
    f.eindRegel = nr;
    if (l.t.Einde()) break;
    const std::string_view r = l.t.LezenRegel();
    if (Trimmen(r) == "&End") break;
    // The writer writes no phase text that is the keyword or a frame line
    // (no window takes one): such a line here is a line repeated or moved,
    // and the texts after it would each go to the phase after their own.
    if (Trimmen(r) == Trimmen(PhaseTextSleutel) || IsKaderRegel(Trimmen(r)))
      throw BeschadigdProjectbestandFout(TekstMet(6377, {std::to_string(nr), Trimmen(r)}));
    f.regels.emplace_back(nr, r);
  }
  l.faseteksten = std::move(f);
}

void ToekennenFaseteksten(const Lezer& l) {
  if (!l.faseteksten) return;
  const Lezer::Faseteksten& f = *l.faseteksten;
  const int nf = AantalFasen();
  // Fewer lines than phases: a line of the section is gone, and every text
  // after it would belong to the phase before its own.
  if (static_cast<int>(f.regels.size()) < nf)
    throw BeschadigdProjectbestandFout(TekstMet(6377, {std::to_string(f.eindRegel), "&End"}));
  // The writer writes exactly one line per phase, so a line more is one that
  // no phase takes: a line was added, split in two (a carriage return inside
  // a text) or moved, and each phase after it would get the text of the
  // phase before. An empty line counts as well: every example's texts are
  // empty, and a stray line before them would become phase 1's text while
  // the last, empty one was dropped without a word.
  if (static_cast<int>(f.regels.size()) > nf) {
    const auto& [nr, tekst] = f.regels[nf];
    throw ProjectbestandFout(201, TekstMet(6378, {std::to_string(nr), Trimmen(tekst), std::to_string(nf)}));
  }
  for (int p = 1; p <= nf; ++p) TekstBouwfase[p] = std::string(f.regels[p - 1].second);
}

// ---------------------------------------------------------------------------
// &VelstoProperties

void SchrijvenVelstoProperties(Schrijver& s) {
  const int ns = Begrensd(Wand.AantalSecties, MaxSecties);
  const auto& d = Wand.DamwandEig;
  s.Regel("&VelstoProperties");
  WaardeI(s, "  SingleDornvelLength/MoreSections", Wand.LengteKeuze);
  WaardeR(s, "  YoungsModulus", Wand.EModulusWand);
  WaardeI(s, "  NumberOfSections", ns);
  s.Regel(Rekenopties.ProbabilistischeBerekening ? SectieKopSigma : SectieKop);
  for (int i = 1; i <= ns; ++i) {
    s.Tekst(TekstSoort::Sectieomschrijving, "   ", Wand.SectieOmschrijving[i],
            [i] { return TekstMet(6405, {std::to_string(i)}); });
    if (!Rekenopties.ProbabilistischeBerekening) {
      (s << "   ").R(d.Traagheidsmoment[i]) << "  ";
      s.R(d.WeerstandsmomentElastisch[i]) << "  ";
      s.R(d.Vloeispanning[i]) << "  ";
      s.R(d.LengteSectie[i]) << "  ";
      s.R(d.BreedteSectie[i]).Einde();
    } else {
      (s << "   ").R(d.Traagheidsmoment[i]) << "   ";
      s.R(d.WeerstandsmomentElastisch[i]) << "   ";
      s.R(d.Vloeispanning[i]) << "  ";
      s.R(d.LengteSectie[i]) << "   ";
      s.R(d.BreedteSectie[i]) << "   ";
      s.R(d.WeerstandsmomentSigma[i]) << "   ";
      s.R(d.VloeispanningSigma[i]).Einde();
    }
  }
  s.Regel("   OtherWallProperties");
  for (int i = 1; i <= ns; ++i) {
    (s << "   ").R(d.WeerstandsmomentPlastisch[i]) << " ";
    s.R(d.Slotfactor[i]) << " ";
    s.R(d.Oppervlak[i]) << " ";
    s.R(d.DikteLijf[i]) << " ";
    s.R(d.DikteFlens[i]) << " ";
    s.R(d.BreedteFlens[i]) << " ";
    s.I(d.ProfielVorm[i]) << " ";
    s.R(d.Hoogte[i]).Einde();
  }
  SchrijvenLengten(s, "Dornvel");
  if (Rekenopties.HellendeWandMaaiveld) WaardeR(s, "  InclinationDornvel", Wand.HellingWand);
  if (Rekenopties.NiveausTovNAP) WaardeR(s, "  TopSideDornvelToNationalSurveyingSystem", Wand.BovenkantWandNAP);
  s.Regel("&End");
}

bool IsSectieNaamSleutel(std::string_view naam) {
  for (const std::string_view sleutel :
       {std::string_view("OtherWallProperties"), std::string_view("TotalLengthDornvel"),
        std::string_view("StartLengthDornvel"), std::string_view("NumberOfLengths"),
        std::string_view("DeltaLengthDornvel"), std::string_view("InclinationDornvel"),
        std::string_view("TopSideDornvelToNationalSurveyingSystem"), Trimmen(SectieKop), Trimmen(SectieKopSigma)})
    if (Trimmen(naam) == sleutel) return true;
  return false;
}

namespace {
// The name line of a section row. A keyword of the section there means that
// the section count announces more rows than the table holds: refused, as
// the soil table refuses its headings, instead of reading the next table as
// the missing section's name and values.
std::string_view SectieNaam(Lezer& l) {
  const int regelnr = l.t.Regelnummer();
  const std::string_view naam = l.TekstGetrimd();
  if (IsSectieNaamSleutel(naam)) throw ProjectbestandFout(201, TekstMet(6390, {std::to_string(regelnr), naam}));
  return naam;
}
}  // namespace

void LezenVelstoProperties(Lezer& l) {
  auto& d = Wand.DamwandEig;
  Delen delen(l, "&VelstoProperties", DelenVanSectie(SectieIndex("&VelstoProperties")), true);
  LezenSectie(l, [&] {
    LezenLengteKeuze(l, "SingleDornvelLength/MoreSections");
    LeesR(l, "YoungsModulus", Wand.EModulusWand);
    if (l.Is("NumberOfSections")) {
      Wand.AantalSecties = l.Aantal(0, MaxSecties, "NumberOfSections");
      l.NaWaarden();
    }
    // The table is read by its own heading, with the two columns of the
    // spreads or without them, whatever the probabilistic switch says: a
    // file whose switch does not match its table keeps its sections.
    if (const bool sigma = l.Is(SectieKopSigma); sigma || l.Is(SectieKop)) {
      for (int i = 1; i <= Wand.AantalSecties; ++i) {
        Wand.SectieOmschrijving[i] = std::string(SectieNaam(l));
        l.Rij("Description");
        d.Traagheidsmoment[i] = l.R();
        d.WeerstandsmomentElastisch[i] = l.R();
        d.Vloeispanning[i] = l.R();
        d.LengteSectie[i] = l.R();
        d.BreedteSectie[i] = l.R();
        if (sigma) {
          d.WeerstandsmomentSigma[i] = l.R();
          d.VloeispanningSigma[i] = l.R();
        }
        l.RijEinde("Description");
      }
      l.Volgende();
    }
    if (l.Is("OtherWallProperties")) {
      for (int i = 1; i <= Wand.AantalSecties; ++i) {
        l.Rij("OtherWallProperties");
        d.WeerstandsmomentPlastisch[i] = l.R();
        d.Slotfactor[i] = l.R();
        d.Oppervlak[i] = l.R();
        d.DikteLijf[i] = l.R();
        d.DikteFlens[i] = l.R();
        d.BreedteFlens[i] = l.R();
        // 1 U-shaped, 2 Z-shaped; 0 for a section without class data.
        d.ProfielVorm[i] = static_cast<std::uint8_t>(l.Keuze(0, 2, "OtherWallProperties"));
        d.Hoogte[i] = l.R();
        l.RijEinde("OtherWallProperties");
      }
      for (int i = 1; i <= Wand.AantalSecties; ++i)
        d.KlasseGegevensCompleet[i] =
            d.DikteLijf[i] != 0 && d.DikteFlens[i] != 0 && d.BreedteFlens[i] != 0 && d.Hoogte[i] != 0;
      l.Volgende();
    }
    LezenLengten(l, "Dornvel");
    if (Rekenopties.HellendeWandMaaiveld) LeesR(l, "InclinationDornvel", Wand.HellingWand);
    if (Rekenopties.NiveausTovNAP) LeesR(l, "TopSideDornvelToNationalSurveyingSystem", Wand.BovenkantWandNAP);
  });
  delen.Controleren();
}

// ---------------------------------------------------------------------------
// &DiaphragmWallProperties

void SchrijvenDiaphragmWallProperties(Schrijver& s) {
  const int ns = Begrensd(Wand.AantalSecties, MaxSecties);
  const auto& d = Wand.DiepwandEig;
  s.Regel("&DiaphragmWallProperties");
  WaardeI(s, "  SingleDiaphragmWallLength/MoreSections", Wand.LengteKeuze);
  WaardeI(s, "  NumberOfSections", ns);
  s.Regel(DiepwandKop);
  for (int i = 1; i <= ns; ++i) {
    (s << "   ").R(d.Dikte[i]);
    for (double x : {d.AsWapLinks[i], d.DekkingLinks[i], d.AsWapRechts[i], d.DekkingRechts[i], d.fck[i], d.fcm[i],
                     d.fs[i], d.Ec[i], Wand.DamwandEig.LengteSectie[i]})
      (s << " ").R(x);
    s.Einde();
  }
  s.Regel(MateriaalKop);
  (s << "   ").R(d.GammaMBetonDruk);
  for (double x : {d.GammaMBetonTrek, d.GammaMWapening, d.GammaBuigingKlassiek, d.BreukrekS}) (s << " ").R(x);
  s.Einde();
  s.Regel("  Options M_N_Kappa diagram");
  s.B(Wand.MetInvloedDrukwapening).Einde();
  s.B(Wand.GatenWapeningDrukzone).Einde();
  s.Regel("  Options Normal force");
  s.B(Wand.NormaalkrachtInStijfheid).Einde();
  s.Regel("  Eccentricity shear forces from soil");
  s.B(Wand.ExcentriteitSchuifkrachtenGrond).Einde();
  s.Regel(" Self weight taken into account");
  s.B(Wand.EigenGewichtDiepwand).Einde();
  s.R(Wand.SoortelijkGewichtDiepwand).Einde();
  SchrijvenLengten(s, "DiaphragmWall");
  if (Rekenopties.NiveausTovNAP) WaardeR(s, "  TopSideDiaphragmWallToNationalSurveyingSystem", Wand.BovenkantWandNAP);
  s.Regel("  Creep_Data_DiaphragmWall");
  s.Regel("  Creep_coefficients");
  for (int i = 1; i <= ns; ++i) s.R(d.KruipCoefficient[i]) << " ";
  s.Einde();
  s.Regel("  LongDurationFactorTensileStrength");
  s.R(d.LangeduurTreksterkte).Einde();
  s.Regel("  Creep_coefficients_Active");
  for (int i = 1; i <= ns; ++i) s.I(d.KruipAktief[i] ? 1 : 2) << " ";
  s.Einde();
  s.Regel("&End");
}

void LezenDiaphragmWallProperties(Lezer& l) {
  auto& d = Wand.DiepwandEig;
  Delen delen(l, "&DiaphragmWallProperties", DelenVanSectie(SectieIndex("&DiaphragmWallProperties")), true);
  LezenSectie(l, [&] {
    LezenLengteKeuze(l, "SingleDiaphragmWallLength/MoreSections");
    if (l.Is("NumberOfSections")) {
      Wand.AantalSecties = l.Aantal(0, MaxSecties, "NumberOfSections");
      l.NaWaarden();
    }
    if (l.Is(DiepwandKop)) {
      for (int i = 1; i <= Wand.AantalSecties; ++i) {
        l.Rij(DiepwandKop);
        Wand.SectieOmschrijving[i] = ResourceLocalizer::GetString(1971) + ": " + std::to_string(i);
        for (TSECTIES* t : {&d.Dikte, &d.AsWapLinks, &d.DekkingLinks, &d.AsWapRechts, &d.DekkingRechts, &d.fck,
                            &d.fcm, &d.fs, &d.Ec, &Wand.DamwandEig.LengteSectie})
          (*t)[i] = l.R();
        l.RijEinde(DiepwandKop);
      }
      l.Volgende();
    }
    if (l.Is(MateriaalKop)) {
      for (double* x : {&d.GammaMBetonDruk, &d.GammaMBetonTrek, &d.GammaMWapening, &d.GammaBuigingKlassiek,
                        &d.BreukrekS})
        *x = l.R();
      l.NaWaarden();
    }
    if (l.Is("Options M_N_Kappa diagram")) {
      Wand.MetInvloedDrukwapening = l.B("Options M_N_Kappa diagram");
      l.RegelEinde();
      Wand.GatenWapeningDrukzone = l.B("Options M_N_Kappa diagram");
      l.NaWaarden();
    }
    LeesB(l, "Options Normal force", Wand.NormaalkrachtInStijfheid);
    LeesB(l, "Eccentricity shear forces from soil", Wand.ExcentriteitSchuifkrachtenGrond);
    if (l.Is("Self weight taken into account")) {
      Wand.EigenGewichtDiepwand = l.B("Self weight taken into account");
      l.RegelEinde();
      Wand.SoortelijkGewichtDiepwand = l.R();
      l.NaWaarden();
    }
    LezenLengten(l, "DiaphragmWall");
    if (Rekenopties.NiveausTovNAP) LeesR(l, "TopSideDiaphragmWallToNationalSurveyingSystem", Wand.BovenkantWandNAP);
    if (l.Is("Creep_Data_DiaphragmWall")) {
      l.t.OverslaanRestRegel();  // the caption "Creep_coefficients", not compared
      for (int i = 1; i <= Wand.AantalSecties; ++i) d.KruipCoefficient[i] = l.R();
      l.NaWaarden();
      LeesR(l, "LongDurationFactorTensileStrength", d.LangeduurTreksterkte);
      if (l.Is("Creep_coefficients_Active")) {
        // 1 creep on, 2 off.
        for (int i = 1; i <= Wand.AantalSecties; ++i) d.KruipAktief[i] = l.Keuze(1, 2, "Creep_coefficients_Active") == 1;
        l.NaWaarden();
      }
    }
  });
  delen.Controleren();
}

}  // namespace ormitra::projectbestand
