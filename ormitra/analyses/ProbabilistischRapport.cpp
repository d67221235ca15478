#include "ormitra/analyses/ProbabilistischRapport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Lengtereeks.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Koppeling.h"
#include "ormitra/engine/Runtoestand.h"

namespace ormitra {

namespace {

std::string RunOpmaak(std::string_view Font, int Grootte, std::uint32_t Kleur, bool Vet) {
  return RTFOpmaak(Font, Grootte, Kleur, false, Vet, false, false);
}
std::string CN(int Grootte, std::uint32_t Kleur = KleurZwart, bool Vet = false) {
  return RunOpmaak("Courier New", Grootte, Kleur, Vet);
}
std::string Par() { return RTFNieuweAlinea(); }
std::string M(int n) { return RapportTekst(n); }
std::string FF5(double x) { return FormatFloat(FormaatExponent5, x); }

std::string Rechts(std::string_view t, std::size_t w) {
  return t.size() >= w ? std::string(t) : std::string(w - t.size(), ' ') + std::string(t);
}
std::string Geheel(int n, std::size_t w) { return Rechts(std::to_string(n), w); }

// The messages of the mechanisms: 974 + m - 1 ("Mechanism: ..."), 988 + m - 1
// (the most-critical line).
int MechanismeTekst(int m) { return 973 + m; }

// How many evaluations of the run could not be calculated (no equilibrium,
// no earth-pressure coefficients at that point): NietMogelijk.
// Then, where some met quick sand in their wedges, how many.
void SchrijvenNietMogelijk(TRekenrun& Run, int NietMogelijk) {
  const TRapportRegels Regel{Run};
  if (NietMogelijk != 0) {
    Regel(Par());
    Regel(CN(10, KleurRood, true) + M(5021) + std::to_string(NietMogelijk));
    // Those whose phase is not shown to fall but has no state are no
    // failures of the soil: told apart, each reason with its count.
    for (const TZonderToestand waarom : ZonderToestandRedenen) {
      const int aantal = Run.Toestand.AantalZonderToestand(waarom);
      if (aantal == 0) continue;
      const std::string zin = waarom == TZonderToestand::GeenMethode ? M(7828) : RTFUnicodeTekst(TekstMet(7927, {ZonderToestandZin(waarom)}));
      Regel(Par());
      Regel(CN(10, KleurRood, true) + zin + std::to_string(aantal));
    }
  }
  const TAfdaAnalyse& A = AfdaAnalyse(Run);
  if (A.EvaluatiesMetDrijfzand == 0) return;
  Regel(Par());
  Regel(CN(10, KleurRood) + RTFUnicodeTekst(TekstMet(7892, {std::to_string(A.EvaluatiesMetDrijfzand), std::to_string(A.TotaalEvaluaties)})));
}

// The closing lines of every stop report, then the report is finished.
void Afsluiten(TRekenrun& Run, int NietMogelijk) {
  SchrijvenNietMogelijk(Run, NietMogelijk);
  const TRapportRegels Regel{Run};
  Regel(Par());
  Regel(CN(11, KleurZwart, true) + M(823));
  if (RTFUitvoer) Regel("\\par }");
  SluitenEnTonenUitvoer(Run);
}

// The stop reports are written only while the report is open.
bool RapportOpen(TRekenrun& Run) { return !Run.Rapport.Afgesloten && Run.Rapport.Uitvoer != nullptr; }

std::string NaamVerdeling(int Code) { return Code >= 2 && Code <= 9 ? M(935 + Code) : std::string(); }

// The tables the stochasts stand in, by what each stochast is: the soil of
// the right side (of both where their soil is correlated), the soil of the
// left side, the levels and the others.
bool GrondVan(const TStochast& s, Zijde Kant) { return s.Soort == StochastSoort::Grond && s.Kant == Kant; }
bool Peil(const TStochast& s) { return s.Soort == StochastSoort::Maaiveld || s.Soort == StochastSoort::Grondwater; }

// The running state of one set of stochast tables.
struct TTabellen {
  TRapportRegels Regel;
  const TAfdaAnalyse& A;
  int k = 0;
  double Totaal = 0;

  const TStochast& Volgende() { return A.Lijst.Stochast[++k]; }
  // Whether the next stochast belongs to the table Hoort says.
  template <class F>
  bool NogEen(F&& Hoort) const {
    return k < A.Lijst.AantalStochasten && Hoort(A.Lijst.Stochast[k + 1]);
  }
  // Percentage, value and spread of a row; Tussen blanks before the
  // percentage. The spread is the one typed: the equivalent normal one of a
  // linearisation belongs to that linearisation's point, not to the
  // stochast.
  std::string Waarden(const TStochast& s, int Tussen) {
    const double Perc = 100 * s.Alfa * s.Alfa;
    Totaal += Perc;
    return FF5(s.OntwerpWaarde) + "   " + FF5(s.Spreiding) + std::string(Tussen, ' ') +
           FormaterenGetal(Perc, 9, 9, 3);
  }

  // The soil rows of one side, grouped by layer: the first row of each
  // layer carries that layer's own number, also where a layer without a
  // stochast lies between two with one (counting the groups would name a
  // layer that was not varied).
  void Grond(Zijde Kant) {
    int Laag = -1;
    while (NogEen([Kant](const TStochast& s) { return GrondVan(s, Kant); })) {
      const TStochast& s = Volgende();
      const std::string r = s.Rij != Laag ? Par() + Geheel(s.Rij + 1, 2) + "     " : Par() + "       ";
      Laag = s.Rij;
      Regel(r + Rechts(s.Naam, 15) + " " + Waarden(s, 4));
    }
  }
};

}  // namespace

namespace {

// The point whose earth-pressure coefficients cannot be computed, by its
// layer where the analysis found it.
std::string CoefficientenZin(const TAfdaAnalyse& A) {
  using ResourceLocalizer::GetString;
  const TCoefficientenFout f = A.CoefficientenFout.value_or(TCoefficientenFout{});
  if (f.Rij < 0) return GetString(6898);
  return TekstMet(6897, {std::to_string(f.Rij + 1), GetString(f.Kant == Zijde::Links ? 6765 : 6766), FormatFloat("0.00", f.Phi)});
}

}  // namespace

std::string ZonderToestandZin(TZonderToestand Waarom) {
  switch (Waarom) {
    case TZonderToestand::Omslag: return ResourceLocalizer::GetString(7924);
    case TZonderToestand::VoorbijLengte: return ResourceLocalizer::GetString(7925);
    case TZonderToestand::Doorsnede: return ResourceLocalizer::GetString(7926);
    case TZonderToestand::GeenMethode:
    case TZonderToestand::Geen: break;
  }
  return {};
}

std::string ZonderToestandMelding(const TRuntoestand& Toestand) {
  std::string melding;
  for (const TZonderToestand waarom : ZonderToestandRedenen) {
    const int aantal = Toestand.AantalZonderToestand(waarom);
    if (aantal == 0) continue;
    const std::string n = std::to_string(aantal);
    melding += " " + (waarom == TZonderToestand::GeenMethode ? TekstMet(7829, {n}) : TekstMet(7928, {n, ZonderToestandZin(waarom)}));
  }
  return melding;
}

std::vector<std::string> OpGrensZinnen(const TAfdaAnalyse& A) {
  // Only a stochast the analysis moved there: one whose mean lies on the
  // bound (a surface at the top of the wall) shows it in its row.
  std::vector<std::string> Zinnen;
  const auto Op = [](double x, double Grens) { return std::fabs(x - Grens) <= 1e-6 * std::max(1.0, std::fabs(Grens)); };
  for (int k = 1; k <= A.Lijst.AantalStochasten; ++k) {
    const TStochast& s = A.Lijst.Stochast[k];
    const double x = s.OntwerpWaarde;
    if (Op(x, s.Gemiddelde)) continue;
    const TDrager d = Bereik(s), Steun = Drager(s);
    const std::string Naam(s.Naam);
    if (s.BovenTeen && d.Boven == s.TeenDiepte && Op(x, d.Boven))
      Zinnen.push_back(TekstMet(6919, {Naam, FormatFloat("0.000", d.Boven)}));
    else if (s.DiepteOnderTop && d.Onder == 0 && Op(x, 0))
      Zinnen.push_back(TekstMet(6921, {Naam}));
    else if (d.Onder > Steun.Onder && Op(x, d.Onder))
      Zinnen.push_back(TekstMet(6920, {Naam, FormatFloat("0.000", d.Onder)}));
    else if (d.Boven < Steun.Boven && Op(x, d.Boven))
      Zinnen.push_back(TekstMet(6920, {Naam, FormatFloat("0.000", d.Boven)}));
  }
  return Zinnen;
}

std::string GeenBetaReden(TRekenrun& Run, const TAfdaAnalyse& A) {
  using ResourceLocalizer::GetString;
  const int m = A.Mechanisme;
  const auto getal = [](double x) { return FormaterenGetal(x, 12, 12, 3); };
  const auto zonderBlanco = [](std::string t) { return t.erase(0, t.find_first_not_of(' ')); };
  switch (A.Reden) {
    case TGeenBeta::IteratieGrens:
      if (A.Bezig == TBezig::BetaBuiten)
        return TekstMet(6895, {std::to_string(A.LinearisatieGrens), zonderBlanco(getal(std::fabs(A.DeltaBeta))),
                               zonderBlanco(getal(Run.Invoer.Kansinstellingen.AfbreekfoutBeta[m]))});
      return TekstMet(6894, {std::to_string(A.LinearisatieGrens), zonderBlanco(getal(A.ZWaarde)),
                             zonderBlanco(getal(A.AfbreekfoutZAbsoluut[m]))});
    case TGeenBeta::GeenEvenwicht: return TekstMet(6896, {std::to_string(A.LinearisatieGrens)});
    case TGeenBeta::GeenToestand:
      if (A.Waarom != TZonderToestand::GeenMethode) return TekstMet(7930, {std::to_string(A.LinearisatieGrens), ZonderToestandZin(A.Waarom)});
      return TekstMet(7826, {std::to_string(A.LinearisatieGrens)});
    case TGeenBeta::Coefficienten: return CoefficientenZin(A);
    case TGeenBeta::GeenInvloed: return GetString(6899);
    case TGeenBeta::GeenAnkers: return TekstMet(6900, {std::to_string(A.Fase)});
    case TGeenBeta::Diepwand: return GetString(6901);
    case TGeenBeta::GeenBezwijken:
      return TekstMet(m == MechanismeGrond ? 6902 : 7871, {FormatFloat("0.00", A.Beta)});
    case TGeenBeta::Geen: break;
  }
  return {};
}

void SchrijvenAfdaKop(TRekenrun& Run) {
  const TRapportRegels Regel{Run};
  Regel(Par());
  Regel(Par());
  Regel(CN(12, KleurZwart, true));
  Regel(std::string(67, '='));
  Regel(Par() + M(967));
  Regel(Par() + std::string(67, '='));
  Regel(CN(10));
  Regel(Par() + M(968) + FormaterenGetal(Run.Invoer.Kansinstellingen.DifferentieGrootteAlfa, 9, 9, 4));
  Regel(Par() + M(Run.Invoer.Kansinstellingen.LogNormaleGrondeigenschappen ? 969 : 970));
  // The analysis computes one wall length: of a series, the first.
  if (Run.Invoer.Wand.LengteKeuze == 2) {
    const auto& w = Run.Invoer.Wand;
    Regel(Par() + RTFUnicodeTekst(TekstMet(6906, {Meters(w.LengteWand), Meters(ReeksLengte(w, 2)), Meters(LaatsteReeksLengte(w))})));
  }
  Regel(Par());
}

void StochastenTabellen(TRekenrun& Run, const TAfdaAnalyse& A, int p) {
  (void)p;  // the tables follow A.Fase, the phase analysed
  const TRapportRegels Regel{Run};
  TTabellen T{Regel, A};
  Regel(CN(10, KleurZwart, true) + M(927));
  Regel(Par());
  Regel(Par() + M(928));
  Regel(CN(10) + std::string(62, '-'));
  // Each soil table holds its side's soil rows only: the levels (the
  // surfaces, their slopes and the water), the loads, the wall and the
  // anchors have tables of their own, also where no soil row comes first.
  T.Grond(Zijde::Rechts);
  Regel(Par());
  if (Run.Invoer.Kansinstellingen.GrondLinksRechtsGecorreleerd) {
    Regel(Par());
    Regel(Par() + M(929));
    Regel(Par());
  } else {
    T.Grond(Zijde::Links);
  }
  Regel(CN(10, KleurZwart, true));
  Regel(Par() + M(930));
  Regel(Par());
  Regel(Par() + M(5131));
  Regel(CN(10) + " " + std::string(63, '-'));
  while (T.NogEen(Peil)) {
    const TStochast& s = T.Volgende();
    Regel(Par() + Rechts(s.Naam, 15) + std::string(8, ' ') + T.Waarden(s, 4));
  }
  Regel(CN(10, KleurZwart, true));
  Regel(Par() + M(931));
  while (T.k < A.Lijst.AantalStochasten) {
    const TStochast& s = T.Volgende();
    Regel(CN(10) + Rechts(s.Naam, 15) + std::string(8, ' ') + T.Waarden(s, 2));
  }
  Regel(Par() + " " + std::string(9, '-'));
  Regel(CN(10, KleurZwart, true) + M(932) + FormaterenGetal(T.Totaal, 9, 9, 3));
  if (A.Mechanisme == MechanismeBuiging) {
    // The last evaluation is the one at the design point: its R and S are
    // the bending resistance and the largest moment there.
    Regel(Par() + M(933) + FormaterenGetal(A.Belasting, 12, 12, 3));
    Regel(Par() + M(934) + FormaterenGetal(A.Weerstand, 12, 12, 3));
    Regel(Par());
  }
}

void SchrijvenAfdaMechanisme(TRekenrun& Run, const TRunOpties& Opties, const TAfdaAnalyse& A, double Pf, int p) {
  const TRapportRegels Regel{Run};
  const int m = A.Mechanisme;
  if (!Opties.CompleteUitvoer()) {
    Regel(CN(12, KleurRood, true));
    Regel(Par() + std::string(67, '*'));
    Regel(CN(12, KleurRood, true) + M(MechanismeTekst(m)));
    Regel(Par() + std::string(67, '*'));
  }
  Regel(RunOpmaak("Times New Roman", 14, KleurBlauw, true));
  Regel(Par() + M(960));
  Regel(CN(11, KleurZwart, true));
  Regel(Par() + M(986) + FF5(A.Beta) + M(978));
  Regel(Par() + M(981) + FF5(Pf));
  if (A.NaasteBezwijkpunt) Regel(Par() + M(m == MechanismeGrond ? 6909 : 7872));
  Regel(CN(10));
  Regel(Par() + M(982) + std::to_string(A.Lijst.AantalEvaluaties) + M(983));
  Regel(CN(12, KleurRood, true));
  Regel(Par() + M(MechanismeTekst(m)));
  Regel(Par());
  StochastenTabellen(Run, A, p);
  Regel(Par());
  Regel(Par());
  // Where the soil gives way by losing equilibrium, or where its slope can
  // no longer stand, R and S mean nothing; where the phase's state was not
  // found they are not known, and the soil has not given way.
  if (A.Evenwicht)
    Regel(CN(10, KleurGroen, true) + M(984) + FF5(A.ZWaarde));
  else if (A.CoefficientenFout)
    Regel(CN(10, KleurGroen, true) + RTFUnicodeTekst(CoefficientenZin(A)));
  else if (A.ZonderToestand && A.Waarom != TZonderToestand::GeenMethode)
    Regel(CN(10, KleurGroen, true) + RTFUnicodeTekst(TekstMet(7929, {ZonderToestandZin(A.Waarom)})));
  else if (A.ZonderToestand)
    Regel(CN(10, KleurGroen, true) + M(7827));
  else
    Regel(CN(10, KleurGroen, true) + M(6907));
  for (const std::string& Zin : OpGrensZinnen(A)) Regel(CN(10) + Par() + RTFUnicodeTekst(Zin));
  if (const auto& g = A.GekromdPassief)
    Regel(CN(10) + Par() +
          RTFUnicodeTekst(TekstMet(7870, {std::to_string(g->Rij + 1), ResourceLocalizer::GetString(g->Kant == Zijde::Links ? 6765 : 6766),
                                          FormatFloat("0.00", g->Phi), FormatFloat("0.00", std::fabs(g->Delta)),
                                          FormatFloat("0.000", g->Kp)})));
}

void SchrijvenMeestKritiekMechanisme(TRekenrun& Run, int m, double P, const Reeks<bool, 1, 3>& ZonderBeta) {
  const TRapportRegels Regel{Run};
  Regel(Par());
  Regel(CN(10, KleurZwart, true) + std::string(72, '*'));
  bool Zonder = false;
  for (int k = 1; k <= 3; ++k) Zonder = Zonder || ZonderBeta[k];
  if (m >= 1 && m <= 3) {
    // The mechanism stays in the paragraph of its heading; where another
    // has no Beta it is the most critical of those that have one.
    Regel(Par() + M(Zonder ? 7873 : 987) + RTFOpmaak("Courier New", 10, KleurBlauw, false, true, false, true) + M(987 + m));
    Regel(CN(11, KleurRood, true) + M(991) + FF5(P));
  } else {
    Regel(CN(11, KleurRood, true) + M(6904));
  }
  std::string zonder;
  for (int k = 1; k <= 3; ++k)
    if (ZonderBeta[k]) {
      std::string naam = M(987 + k);
      naam.erase(0, naam.find_first_not_of(' '));
      zonder += (zonder.empty() ? "" : ", ") + naam;
    }
  if (!zonder.empty()) Regel(CN(10, KleurZwart, true) + M(6905) + zonder);
  Regel(CN(10, KleurZwart, true) + std::string(72, '*'));
}

void SchrijvenAfdaEinde(TRekenrun& Run, int NietMogelijk) {
  SchrijvenNietMogelijk(Run, NietMogelijk);
  const TRapportRegels Regel{Run};
  Regel(CN(10, KleurZwart, true));
  Regel(Par() + M(823));
  if (RTFUitvoer) Regel("\\par }");
  SluitenEnTonenUitvoer(Run);
}

void AfdaRapportAfsluiten(TRekenrun& Run, int NietMogelijk) {
  if (RapportOpen(Run)) Afsluiten(Run, NietMogelijk);
}

void SchrijvenLimietMelding(TRekenrun& Run) {
  if (!RapportOpen(Run)) return;
  const TRapportRegels Regel{Run};
  Regel(Par());
  Regel(CN(12, KleurRood, true) + M(915));
  Regel(CN(10, KleurRood) + M(961) + std::to_string(MaxStochasten) + M(962));
  Regel(Par() + M(963));
  AfdaAnalyse(Run).StopMelding = ResourceLocalizer::GetString(961) + std::to_string(MaxStochasten) + ResourceLocalizer::GetString(962) +
                                 " " + ResourceLocalizer::GetString(963);
  Regel(Par());
  Afsluiten(Run, Run.Toestand.AantalEvaluatiesNietMogelijk);
}

void MeldenNegatievePhi(TRekenrun& Run, int Rij, Zijde Kant) {
  if (!RapportOpen(Run)) return;
  const TRapportRegels Regel{Run};
  platform::Haak().Piepen(platform::PiepSoort::Fout);
  Regel(CN(12, KleurRood, true) + M(915));
  Regel(CN(10, KleurRood) + M(949) + std::to_string(Rij + 1) + M(950) + M(Kant == Zijde::Rechts ? 528 : 527) + M(951));
  Regel(Par() + M(952));
  Regel(Par() + M(953));
  Regel(Par() + M(954));
  AfdaAnalyse(Run).StopMelding = ResourceLocalizer::GetString(949) + std::to_string(Rij + 1) + ResourceLocalizer::GetString(950) +
                                 ResourceLocalizer::GetString(Kant == Zijde::Rechts ? 528 : 527) + ResourceLocalizer::GetString(951) + " " +
                                 ResourceLocalizer::GetString(954);
  Afsluiten(Run, Run.Toestand.AantalEvaluatiesNietMogelijk);
}

void SchrijvenVerzamelStop(TRekenrun& Run, const TVerzamelStop& Stop) {
  switch (Stop.Reden) {
    case TVerzamelStop::TReden::LijstVol: SchrijvenLimietMelding(Run); break;
    case TVerzamelStop::TReden::Wrijvingshoek: MeldenNegatievePhi(Run, Stop.Rij, Stop.Kant); break;
    case TVerzamelStop::TReden::Geen: break;
  }
}

void SchrijvenVerdelingMelding(TRekenrun& Run, bool Domein, int Code, std::string_view Naam, double x, int NietMogelijk) {
  if (!RapportOpen(Run)) return;
  const TRapportRegels Regel{Run};
  platform::Haak().Piepen(platform::PiepSoort::Fout);
  Regel(CN(11, KleurRood, true) + M(915));
  if (Domein) {
    Regel(CN(10, KleurRood) + M(947));
    Regel(Par() + M(948) + NaamVerdeling(Code));
  } else {
    Regel(CN(10, KleurRood) + M(935));
    Regel(Par() + M(936));
    Regel(Par() + M(945) + NaamVerdeling(Code));
  }
  const std::string stochast = ("Stochast: " + std::string(Naam)).substr(0, 30);
  Regel(Par() + stochast + M(946) + FormaterenGetal(x, 10, 10, 4));
  Regel(CN(10, KleurZwart, true));
  Afsluiten(Run, NietMogelijk);
}

void SchrijvenStabiliteitMelding(TRekenrun& Run, bool ZonderToestand) {
  if (!RapportOpen(Run)) return;
  const TRapportRegels Regel{Run};
  platform::Haak().Piepen(platform::PiepSoort::Fout);
  const int waarom = ZonderToestand ? 7825 : 964;
  Regel(Par());
  Regel(CN(12, KleurRood, true) + M(915));
  Regel(CN(10, KleurRood) + M(waarom));
  Regel(Par() + M(966));
  AfdaAnalyse(Run).StopMelding = ResourceLocalizer::GetString(waarom) + " " + ResourceLocalizer::GetString(966);
  Regel(CN(10, KleurZwart, true));
  Afsluiten(Run, Run.Toestand.AantalEvaluatiesNietMogelijk);
}

void SchrijvenMechanismeZonderBeta(TRekenrun& Run, const TAfdaAnalyse& A, bool Anderen) {
  if (!RapportOpen(Run)) return;
  const TRapportRegels Regel{Run};
  const int m = A.Mechanisme;
  Regel(CN(12, KleurRood, true));
  Regel(Par() + std::string(67, '*'));
  Regel(CN(12, KleurRood, true) + M(MechanismeTekst(m)));
  Regel(Par() + std::string(67, '*'));
  Regel(CN(11, KleurRood, true) + M(6892));
  Regel(CN(10, KleurRood) + RTFUnicodeTekst(GeenBetaReden(Run, A)));
  if (Anderen) Regel(Par() + M(6903));
  Regel(CN(10));
  if (A.Lijst.AantalEvaluaties > 0) Regel(Par() + M(982) + std::to_string(A.Lijst.AantalEvaluaties) + M(983));
  Regel(Par());
}

}  // namespace ormitra
