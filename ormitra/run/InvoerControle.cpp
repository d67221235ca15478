#include "ormitra/run/InvoerControle.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ormitra/engine/Rekenrun.h"
#include "ormitra/analyses/Stochasten.h"
#include "ormitra/analyses/Verdelingen.h"
#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/model/Invoerregels.h"
#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Invoerbereiken.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/Berekening.h"
#include "ormitra/run/LopendeRun.h"
#include "ormitra/engine/Foutlijst.h"

namespace ormitra {
namespace {

using ResourceLocalizer::GetString;

std::string F(double x) { return FormaterenGetal(x, 9, 9, 3); }
// A number inside a sentence, without the blank the exponent form keeps
// for a sign.
std::string Kaal(double x) {
  std::string t = F(x);
  t.erase(0, t.find_first_not_of(' '));
  return t;
}
std::string N(int n) { return std::to_string(n); }

// The concrete's ultimate strain without partial factors.
constexpr double UitersteBetonrek = 0.0035;

class TControle {
 public:
  // The input as the user typed it, read only.
  const TInvoerRecords& Invoer;
  // The cohesion terms the side routines keep of what the check asks: the
  // check's own.
  TGrondResultaten& Grondresultaten;
  TFoutlijst& lijst;
  bool gevonden = false;

  void Melden(const std::string& tekst) {
    ToevoegenFoutmelding(lijst, tekst);
    gevonden = true;
  }

  // The phase sentence, only when each phase has its own soil data.
  std::string FaseZin(int p) const { return Invoer.Rekenopties.GrondConstantAlleBouwfasen ? "" : GetString(782) + N(p); }

  void Diepwand() {
    // The design strengths are the characteristic ones divided by the
    // material factors; the wall window takes none below one, and neither
    // does a run (a factor of zero from a file would divide by zero).
    const auto& d = Invoer.Wand.DiepwandEig;
    if (!(d.GammaMBetonDruk >= 1) || !(d.GammaMBetonTrek >= 1)) Melden(GetString(1910));
    if (!(d.GammaMWapening >= 1)) Melden(GetString(1911));
    // Each section is judged by the M-N-kappa computation of the run
    // services (normal force 0, no creep); without it the sections are not
    // checked.
    const int n = std::clamp(Invoer.Wand.AantalSecties, 0, MaxSecties);
    std::vector<char> modulusGemeld(static_cast<std::size_t>(n) + 1, 0);
    for (bool reken : {false, true})
      for (int s = 1; s <= n; ++s)
        for (bool links : {true, false}) {
          const std::optional<int> code = RekenDiensten().MKappaDoorsnede(Invoer, s, links, reken);
          if (!code) return;
          const int foutcode = *code;
          const std::string zijde = GetString(links ? 527 : 528);
          if (!reken && foutcode == 6) Melden(GetString(2044) + N(s) + "; " + zijde + GetString(2347));
          if (reken && foutcode == 7)
            Melden(GetString(2044) + N(s) + "; " + zijde + " " + GetString(1944));
          // Too much reinforcement (the concrete fails before the steel
          // yields) would only show in the phase calculation: list it here.
          // Without factors the concrete reaches its strength at fck / Ec:
          // where that passes its ultimate strain, no reinforcement would
          // let the steel yield first, and the modulus is what is wrong.
          const bool stuik = foutcode == 1 || foutcode == 2 || foutcode == 8;
          if (stuik && !reken && d.Ec[s] > 0 && d.fck[s] / d.Ec[s] > UitersteBetonrek) {
            if (!std::exchange(modulusGemeld[static_cast<std::size_t>(s)], char{1}))
              Melden(TekstMet(7903, {N(s), FormatFloat("0", d.Ec[s]), FormatFloat("0.0", d.fck[s]), FormatFloat("0.00", 1000 * d.fck[s] / d.Ec[s]),
                                     FormatFloat("0", std::ceil(d.fck[s] / UitersteBetonrek))}));
          } else if (stuik) {
            Melden(GetString(2044) + N(s) + GetString(reken ? 2048 : 2045) +
                   GetString(Invoer.Rekenopties.KlassiekeCoefficienten ? 2042 : 2043) + GetString(2046) + zijde + GetString(2047));
          }
        }
  }

  void Damwand() {
    const auto& d = Invoer.Wand.DamwandEig;
    for (int s = 1; s <= std::clamp(Invoer.Wand.AantalSecties, 0, MaxSecties); ++s) {
      // The design checks use the plastic modulus. A section taken from the
      // library with classic coefficients has none; the wall window's OK
      // asks for it, but a project switched to EN 1997 afterwards reaches
      // the run without passing that window.
      if (!(d.WeerstandsmomentPlastisch[s] > 0))
        Melden(GetString(1800) + N(s) + GetString(1211));
      else if (d.WeerstandsmomentPlastisch[s] < d.WeerstandsmomentElastisch[s])
        Melden(GetString(1801) + N(s));
      if (!d.KlasseGegevensCompleet[s]) continue;
      if (d.Oppervlak[s] <= 0) Melden(GetString(1829));
      if (d.DikteLijf[s] <= 0) Melden(GetString(1830));
      if (d.DikteFlens[s] <= 0) Melden(GetString(1831));
      if (d.BreedteFlens[s] <= 0) Melden(GetString(1832));
      if (d.Hoogte[s] <= 0) Melden(GetString(1833));
    }
  }

  // The wall's stiffness divides the wall iteration: without a section or
  // with a modulus that is not positive it would end in a division by zero
  // that names nothing.
  void Wand() {
    if (Invoer.Wand.AantalSecties < 1) Melden(GetString(5041));
    if (const std::string f = WandEModulusFout(Invoer.Wand); !f.empty()) Melden(f);
  }

  // The yield stress is held in N/mm²: a value stored in kN/m² would make
  // every stress check and the bending resistance of the reliability
  // analysis a thousand times off without a word.
  void Vloeispanningen() {
    for (int s = 1; s <= std::clamp(Invoer.Wand.AantalSecties, 0, MaxSecties); ++s)
      if (const std::string f = VloeispanningFout(Invoer.Wand, s); !f.empty()) Melden(f);
  }

  // Bending in the reliability analysis takes the section modulus and yield
  // stress of a steel section, which a diaphragm wall does not have: asked
  // alone it would leave the analysis nothing to do. With all mechanisms
  // the analysis leaves bending out and says so.
  void Kansmechanisme() {
    if (Invoer.Rekenopties.ProbabilistischeBerekening && !Invoer.Wand.DamwandGekozen &&
        Invoer.Kansinstellingen.BezwijkMechanisme == 2)
      Melden(GetString(6908));
  }

  // The break-off errors and the step of the derivatives of a probabilistic
  // run, by the rules of the settings window, for the mechanisms asked
  // for: a break-off error of Z at or below 0 leaves the iteration a
  // tolerance no |Z| can meet, so that the mechanism ends without a Beta,
  // one below the smallest the calculation resolves only makes the
  // analysis run on, and a step of alpha at or below 0.005 (0 or negative
  // included) gives the derivatives no step to take. A file may hold any of
  // them; each refusal names the field and the value.
  void Afbreekfouten() {
    if (!Invoer.Rekenopties.ProbabilistischeBerekening) return;
    const auto& k = Invoer.Kansinstellingen;
    const auto waarde = [](int tekst, double x) { return GetString(tekst) + ": " + FormatFloat("0.######", x); };
    const int m = k.BezwijkMechanisme;
    for (int j = 1; j <= 3; ++j) {
      if (m == j || m < 1 || m > 3) {
        const double Z = k.AfbreekfoutBetrouwbaarheidsfunctie[j], Beta = k.AfbreekfoutBeta[j];
        if (!(Z > 0 && Z <= 100)) Melden(waarde(401 + 2 * j, Z));
        if (!(Beta > 0)) Melden(waarde(402 + 2 * j, Beta));
        for (const bool b : {false, true})
          if (const std::string f = AfbreekfoutKleinFout(k, j, b); !f.empty()) Melden(f);
      }
    }
    if (!(k.DifferentieGrootteAlfa > 0.005)) Melden(waarde(409, k.DifferentieGrootteAlfa));
  }

  // Bending in the reliability analysis resists by the smallest product of
  // section modulus and yield stress over the sections: one at or below 0
  // makes the wall fail at the mean values with a Beta that means nothing.
  // The wall window refuses both; a file may hold them. Each refusal is
  // the window's with the value.
  void Buigsterkte() {
    const int m = Invoer.Kansinstellingen.BezwijkMechanisme;
    if (!Invoer.Rekenopties.ProbabilistischeBerekening || !Invoer.Wand.DamwandGekozen || !(m == 2 || m < 1 || m > 3))
      return;
    const auto& d = Invoer.Wand.DamwandEig;
    for (int s = 1; s <= std::clamp(Invoer.Wand.AantalSecties, 0, MaxSecties); ++s)
      for (const auto& [tekst, x] : {std::pair{1212, d.WeerstandsmomentElastisch[s]}, {1213, d.Vloeispanning[s]}})
        if (!(x > 0))
          Melden(Invullen(GetString(7876), {GetString(tekst) + N(s) + GetString(1211), FormatFloat("0.######", x)}));
  }

  // The stochasts of a probabilistic run, every phase alike (the phase
  // analysed is chosen after this check): a standard deviation below 0 has
  // no meaning, and a groundwater level whose mean lies outside the support
  // of its distribution (or on its end) leaves the analysis a point where
  // the distribution has no spread: the stochast would be frozen there
  // without a word. Each refusal names the stochast as the report's tables
  // do, and where it is.
  void Stochasten() {
    if (!Invoer.Rekenopties.ProbabilistischeBerekening) return;
    const auto stochast = [&](int tekst, std::string_view naam, const std::string& plaats, std::vector<std::string> rest) {
      rest.insert(rest.begin(), {std::string(naam), plaats});
      Melden(Invullen(GetString(tekst), rest));
    };
    // The values as they were typed: 2.5, not 2.50E+00.
    const auto getal = [](double x) { return FormatFloat("0.######", x); };
    const auto sigma = [&](double s, std::string_view naam, const std::string& plaats) {
      if (s < 0) stochast(6910, naam, plaats, {getal(s)});
    };
    // A mean outside the support of its distribution, or on its end.
    const auto drager = [&](const TStochast& s, std::string_view naam, const std::string& plaats) {
      const TDrager d = Drager(s);
      if (d.Bevat(s.Gemiddelde)) return;
      const std::string grenzen = !std::isfinite(d.Onder)   ? Invullen(GetString(6914), {getal(d.Boven)})
                                  : !std::isfinite(d.Boven) ? Invullen(GetString(6913), {getal(d.Onder)})
                                                            : Invullen(GetString(6915), {getal(d.Onder), getal(d.Boven)});
      stochast(6911, naam, plaats, {getal(s.Gemiddelde), grenzen});
    };
    // A soil property with a deviation: its own, and with lognormal soil a
    // mean above 0 (a cohesion or wall friction of 0 with a spread has no
    // lognormal distribution).
    const auto grond = [&](double gemiddelde, double spreiding, std::string_view naam, const std::string& plaats) {
      sigma(spreiding, naam, plaats);
      if (!(spreiding > 0) || !Invoer.Kansinstellingen.LogNormaleGrondeigenschappen) return;
      TStochast s;
      s.Verdeling = VerdelingLognormaalCode;
      s.Gemiddelde = gemiddelde;
      s.Spreiding = spreiding;
      drager(s, naam, plaats);
    };
    const int fasen = std::clamp(Invoer.AantalBouwfasen, 0, MaxBouwfasen);
    const auto& g = Invoer.Grondlagen;
    const int grondfasen = Invoer.Rekenopties.GrondConstantAlleBouwfasen ? std::min(fasen, 1) : fasen;
    for (int p = 1; p <= grondfasen; ++p)
      for (bool rechts : {false, true}) {
        const auto& namen = rechts ? GrondStochastenRechts : GrondStochastenLinks;
        const int n = std::clamp((rechts ? g.AantalLagenRechts : g.AantalLagenLinks)[p], 0, MaxLaagRij);
        for (int r = 0; r <= n; ++r) {
          const std::string plaats = Invullen(GetString(6917), {N(p), N(r + 1), GetString(rechts ? 6766 : 6765)});
          const auto w = [&](const LAAG& links, const LAAG& rechtsTabel) { return (rechts ? rechtsTabel : links)[p][r]; };
          grond(w(g.GewichtDroogLinks, g.GewichtDroogRechts), w(g.GewichtDroogSigmaLinks, g.GewichtDroogSigmaRechts),
                namen[0], plaats);
          grond(w(g.GewichtNatLinks, g.GewichtNatRechts), w(g.GewichtNatSigmaLinks, g.GewichtNatSigmaRechts), namen[1],
                plaats);
          grond(w(g.PhiLinks, g.PhiRechts), w(g.PhiSigmaLinks, g.PhiSigmaRechts), namen[2], plaats);
          // One deviation serves both wall friction angles, the passive one
          // with the active one's magnitude.
          grond(w(g.DeltaActiefLinks, g.DeltaActiefRechts), w(g.DeltaSigmaLinks, g.DeltaSigmaRechts),
                std::string(namen[3]) + ", " + std::string(namen[4]), plaats);
          grond(w(g.CohesieLinks, g.CohesieRechts), w(g.CohesieSigmaLinks, g.CohesieSigmaRechts), namen[5], plaats);
        }
      }
    const auto& P = Invoer.Peilen;
    const auto& q = Invoer.VlakkeBelastingen.GelijkmatigeBelasting;
    for (int p = 1; p <= fasen; ++p) {
      const std::string plaats = Invullen(GetString(6916), {N(p)});
      sigma(P.MaaiveldRechtsSigma[p], "SurfaceLvlRight", plaats);
      sigma(P.MaaiveldLinksSigma[p], "SurfaceLvlLeft", plaats);
      sigma(P.MaaiveldHellingRechtsSigma[p], "SlopeRight", plaats);
      sigma(P.MaaiveldHellingLinksSigma[p], "SlopeLeft", plaats);
      sigma(q.SigmaRechts[p], "QLoadRight", plaats);
      sigma(q.SigmaLinks[p], "QLoadLeft", plaats);
      for (bool rechts : {false, true}) {
        const std::string_view naam = rechts ? "WaterLevelRight" : "WaterLevelLeft";
        TStochast s;
        s.Verdeling = rechts ? P.CodeVerdelingGrondwaterRechts : P.CodeVerdelingGrondwaterLinks;
        // The analysis takes the level as a depth below the top of the wall
        // and the bounds as they are typed.
        const double peil = P.Grondwaterstand[rechts ? 2 : 1][p];
        s.Gemiddelde = Invoer.Rekenopties.NiveausTovNAP ? Invoer.Wand.BovenkantWandNAP - peil : peil;
        s.Spreiding = (rechts ? P.GrondwaterstandRechtsSigma : P.GrondwaterstandLinksSigma)[p];
        s.A = (rechts ? P.GrondwaterstandRechtsA : P.GrondwaterstandLinksA)[p];
        s.B = (rechts ? P.GrondwaterstandRechtsB : P.GrondwaterstandLinksB)[p];
        s.C = (rechts ? P.GrondwaterstandRechtsAfknotting : P.GrondwaterstandLinksAfknotting)[p];
        sigma(s.Spreiding, naam, plaats);
        // A level that is no stochast takes no distribution.
        if (!(s.Verdeling > 1 || s.Spreiding > 0)) continue;
        if (s.Verdeling == VerdelingUniformCode && s.A > s.B) {
          stochast(6912, naam, plaats, {getal(s.A), getal(s.B)});
          continue;
        }
        drager(s, naam, plaats);
      }
    }
    if (!Invoer.Wand.DamwandGekozen) return;
    const auto& d = Invoer.Wand.DamwandEig;
    for (int j = 1; j <= std::clamp(Invoer.Wand.AantalSecties, 0, MaxSecties); ++j) {
      const std::string plaats = Invullen(GetString(6918), {N(j)});
      sigma(d.WeerstandsmomentSigma[j], "NuvatWallModulus", plaats);
      sigma(d.VloeispanningSigma[j], "NuvatWallYieldStr", plaats);
    }
  }

  // An anchor's stiffness divides by the modulus of its type: every type
  // that some anchor uses, once, by the rules of the anchors window.
  void AnkerTypen() {
    Reeks<bool, 1, MaxAnkerTypes> gebruikt{};
    for (int p = 1; p <= std::clamp(Invoer.AantalBouwfasen, 0, MaxBouwfasen); ++p)
      for (bool rechts : {false, true}) {
        const int n = std::clamp((rechts ? Invoer.Verankering.AantalAnkersRechts : Invoer.Verankering.AantalAnkersLinks)[p], 0, MaxAnkers);
        for (int j = 1; j <= n; ++j) {
          const int t = (rechts ? Invoer.Verankering.AnkerTypeNrRechts : Invoer.Verankering.AnkerTypeNrLinks)[p][j];
          if (t >= 1 && t <= MaxAnkerTypes) gebruikt[t] = true;
        }
      }
    for (int t = 1; t <= MaxAnkerTypes; ++t)
      if (const std::string f = gebruikt[t] ? AnkerTypeFout(Invoer.Verankering, Invoer.Rekenopties, t) : std::string(); !f.empty()) Melden(f);
  }

  void VerticaleBelasting(int p) {
    const double kracht = Invoer.NormaalkrachtWand.Kracht[p];
    if (kracht == 0) return;
    const double plaats = Invoer.NormaalkrachtWand.Plaats[p];
    const bool onder = Invoer.Rekenopties.NiveausTovNAP ? Invoer.Wand.BovenkantWandNAP - Invoer.Wand.LengteWand > plaats : plaats > Invoer.Wand.LengteWand;
    if (onder) Melden(GetString(1324) + N(p) + GetString(1855));
    // Above the top: the rule of the vertical loads window.
    if (const std::string f = NormaalkrachtFout(Invoer.NormaalkrachtWand, Invoer.Rekenopties, Invoer.Wand, p); !f.empty()) Melden(f);
  }

  void Bovenbelasting(int p) {
    if (Invoer.Rekenopties.LabdasDoorProgramma) return;
    const auto& g = Invoer.VlakkeBelastingen.GelijkmatigeBelasting;
    if (Invoer.VlakkeBelastingen.TrapeziumBelastingAanwezigLinks[p]) Melden(GetString(780) + GetString(781) + FaseZin(p) + GetString(783));
    if (Invoer.VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[p] && !g.Spreiding45GradenLinks[p])
      Melden(GetString(784) + GetString(785) + FaseZin(p) + GetString(783));
    if (Invoer.VlakkeBelastingen.TrapeziumBelastingAanwezigRechts[p]) Melden(GetString(786) + GetString(787) + FaseZin(p) + GetString(788));
    if (Invoer.VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[p] && !g.Spreiding45GradenRechts[p])
      Melden(GetString(789) + GetString(790) + FaseZin(p) + GetString(788));
  }

  // The surface and water levels of phase p, each side, against the top of
  // the wall (as the levels window does; a file may hold them all the same)
  // and the surfaces against its toe, where the wall would hover: the phase
  // calculation could only stop there. A bent surface has its levels in its
  // profile, which the Culmann analysis judges itself.
  void PeilenTovWand(int p) {
    const bool nap = Invoer.Rekenopties.NiveausTovNAP;
    const double top = Invoer.Wand.BovenkantWandNAP;
    const bool geknikt = Invoer.Rekenopties.GekniktMaaiveld;
    const struct {
      int tekst, naam;
      double peil;
      bool maaiveld;
    } peilen[] = {{1320, 6229, Invoer.Peilen.MaaiveldLinks[p], true},
                  {1322, 6230, Invoer.Peilen.MaaiveldRechts[p], true},
                  {1339, 6231, Invoer.Peilen.Grondwaterstand[1][p], false},
                  {1323, 6232, Invoer.Peilen.Grondwaterstand[2][p], false}};
    // The run starts with this length; a wall hovering there ends it.
    const double lengte =
        Invoer.Wand.LengteKeuze == 2 ? Invoer.Wand.StartLengteWand : Invoer.Wand.LengteWand;
    const double diepte = nap ? top - lengte : lengte;
    for (const auto& q : peilen) {
      if (q.maaiveld && geknikt) continue;
      if (PeilBovenWand(q.peil, Invoer.Rekenopties, Invoer.Wand)) Melden(GetString(q.tekst) + N(p) + GetString(1321));
      if (q.maaiveld && lengte > 0 && (nap ? q.peil <= diepte : q.peil >= diepte))
        Melden(Invullen(GetString(6240), {N(p), GetString(q.naam), Kaal(q.peil), Kaal(diepte)}));
    }
  }

  void GrondBovenWand(int p) {
    if (!Invoer.Rekenopties.NiveausTovNAP) return;
    if (Invoer.Grondlagen.LaagDiepteLinks[p][0] > Invoer.Wand.BovenkantWandNAP)
      Melden(GetString(791) + F(Invoer.Wand.BovenkantWandNAP) + GetString(792) + GetString(793) + FaseZin(p) + GetString(794));
    if (Invoer.Grondlagen.LaagDiepteRechts[p][0] > Invoer.Wand.BovenkantWandNAP)
      Melden(GetString(791) + F(Invoer.Wand.BovenkantWandNAP) + GetString(795) + FaseZin(p) + GetString(794));
  }

  // The prestress the run gives anchor j of phase p: that of its type (the
  // per-anchor copies are only filled when a run starts).
  double Voorspanning(const FaseTabel<MaxAnkers, int>& type, int p, int j) {
    const int t = type[p][j];
    return t >= 1 && t <= MaxAnkerTypes ? Invoer.Verankering.AnkerTypeVoorspanning[t] : 0.0;
  }

  void Ankers(int p, bool rechts) {
    const int n = std::clamp((rechts ? Invoer.Verankering.AantalAnkersRechts : Invoer.Verankering.AantalAnkersLinks)[p], 0, MaxAnkers);
    const auto& diepte = rechts ? Invoer.Verankering.AnkerDiepteRechts : Invoer.Verankering.AnkerDiepteLinks;
    const auto& type = rechts ? Invoer.Verankering.AnkerTypeNrRechts : Invoer.Verankering.AnkerTypeNrLinks;
    for (int j = 1; j <= n; ++j) {
      if (const std::string f = AnkerFout(Invoer.Verankering, Invoer.Rekenopties, p, !rechts, j); !f.empty()) Melden(f);
      if (p > 1 && diepte[p][j] == diepte[p - 1][j]) {
        const double nu = Voorspanning(type, p, j);
        const double vorig = Voorspanning(type, p - 1, j);
        if (!(nu == vorig))
          Melden(GetString(799) + N(j) + GetString(rechts ? 803 : 800) + GetString(801) + N(p) + GetString(802) +
                 F(nu) + GetString(801) + N(p - 1) + GetString(802) + F(vorig));
      }
    }
  }

  // The factors on tan phi of the material sets the design approach uses;
  // 1 alone with classic coefficients or another approach.
  std::vector<double> PhiFactoren() const {
    if (Invoer.Rekenopties.KlassiekeCoefficienten) return {1};
    const auto& pf = Invoer.EurocodeInstellingen.PartieleFactoren;
    switch (Invoer.EurocodeInstellingen.OntwerpMethode) {
      case 1: return {pf[4], pf[7]};
      case 2: return {pf[4]};
      case 3: return {pf[7]};
      default: return {1};
    }
  }

  void Hellingen(int p) {
    if (!Invoer.Rekenopties.HellendeWandMaaiveld) return;
    const std::vector<double> factoren = PhiFactoren();
    double c = *std::max_element(factoren.begin(), factoren.end());
    // A factor that is not above zero divides nothing: the run treats it as 1.
    if (!(c > 0)) c = 1;
    const int q = Invoer.Rekenopties.GrondConstantAlleBouwfasen ? 1 : p;
    auto zijde = [&](bool rechts) {
      const int n = std::clamp((rechts ? Invoer.Grondlagen.AantalLagenRechts : Invoer.Grondlagen.AantalLagenLinks)[q], 0, MaxLaagRij);
      const LAAG& phi = rechts ? Invoer.Grondlagen.PhiRechts : Invoer.Grondlagen.PhiLinks;
      const double helling = std::fabs((rechts ? Invoer.Peilen.MaaiveldHellingRechts : Invoer.Peilen.MaaiveldHellingLinks)[p]);
      for (int r = 0; r <= n; ++r) {
        const double phid =
            std::atan(std::tan(std::fabs(phi[q][r]) * GraadNaarRad) / c) * RadNaarGraad;
        if (phid - helling < 1e-9)
          Melden(GetString(801) + N(p) + GetString(rechts ? 807 : 805) + GetString(806) + N(r + 1) +
                 (Invoer.Rekenopties.KlassiekeCoefficienten ? "" : GetString(1959)));
      }
    };
    zijde(false);
    zijde(true);
  }

  // Straight passive slip planes have a coefficient only while phi and the
  // passive wall friction (with the slope and the wall inclination in the
  // inclined case) stay below a right angle; beyond it the calculation would
  // stop halfway. Checked with the characteristic angles, which every run
  // computes with, and with the design angles of the approach in force.
  void PassieveGlijvlakken() {
    const bool recht = Invoer.Rekenopties.HellendeWandMaaiveld || (Invoer.Rekenopties.LabdasDoorProgramma && !Invoer.Grondinvoer.GekromdePassieveGlijvlakken);
    if (Invoer.Rekenopties.GekniktMaaiveld || !recht) return;
    std::vector<double> factoren = PhiFactoren();
    factoren.push_back(1);
    const auto ontwerp = [](double graden, double f) {
      return f > 0 ? std::atan(std::tan(graden * GraadNaarRad) / f) * RadNaarGraad : graden;
    };
    for (int p = 1; p <= std::clamp(Invoer.AantalBouwfasen, 0, MaxBouwfasen); ++p) {
      // Soil equal in all phases on a level surface: one phase says it all.
      if (Invoer.Rekenopties.GrondConstantAlleBouwfasen && !Invoer.Rekenopties.HellendeWandMaaiveld && p > 1) break;
      const int q = Invoer.Rekenopties.GrondConstantAlleBouwfasen ? 1 : p;
      for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
        // The side's view binds references only, and the check reads
        // through it; the engine's view is one type for reading and writing.
        const TZijdeGegevens Z = ZijdeGegevens(zijde, const_cast<TGrondlagen&>(Invoer.Grondlagen), const_cast<TPeilen&>(Invoer.Peilen),
                                               const_cast<TAardbevingsBelasting&>(Invoer.AardbevingsBelasting), Grondresultaten);
        const double beta = Invoer.Rekenopties.HellendeWandMaaiveld ? Z.MaaiveldHelling[p] : 0;
        const double theta = Invoer.Rekenopties.HellendeWandMaaiveld ? Z.HellingTeken * Invoer.Wand.HellingWand : 0;
        for (int r = 0; r <= std::clamp(Z.AantalLagen[q], 0, MaxLaagRij); ++r) {
          const bool fout = std::any_of(factoren.begin(), factoren.end(), [&](double f) {
            return !RechtPassiefGedefinieerd(ontwerp(Z.Phi[q][r], f), ontwerp(Z.DeltaPassief[q][r], f), beta, theta);
          });
          if (fout) Melden(RechtPassiefMelding(p, r, Z.Links));
        }
      }
    }
  }

  // The settings window offers the irregular surface only with the inclined
  // wall and sloping surface switched off: the trial wedges take the wall as
  // vertical and the surface from its bend points, so with both on a run
  // would print the inclination while computing a vertical wall. A project
  // file can still hold both.
  void HellendeWandBijKnikpunten() {
    if (Invoer.Rekenopties.GekniktMaaiveld && Invoer.Rekenopties.HellendeWandMaaiveld) Melden(GetString(6880));
  }

  // The design approaches factor tan phi and c of every layer; coefficients
  // typed by hand hold neither, so the run would have to compute its own
  // from angles the user never gave for it. The run is refused instead.
  void OntwerpbenaderingMetLabdas() {
    if (Invoer.Rekenopties.KlassiekeCoefficienten || Invoer.Rekenopties.ProbabilistischeBerekening || Invoer.Rekenopties.LabdasDoorProgramma)
      return;
    Melden(GetString(6891));
  }

  void EnkelePaalControle() {
    if (!Invoer.Rekenopties.EnkelePaal || (Invoer.Grondlagen.HandmatigeSchelpfactorLinks && Invoer.Grondlagen.HandmatigeSchelpfactorRechts)) return;
    for (int p = 1; p <= std::clamp(Invoer.AantalBouwfasen, 0, MaxBouwfasen); ++p)
      if (!(Invoer.Peilen.MaaiveldRechts[p] == Invoer.Peilen.MaaiveldLinks[p])) Melden(GetString(2109));
  }

  // Every value the formulas use must lie in its valid range, however the
  // project was read: a file or a spreadsheet can hold what no window
  // accepts (a friction angle of 90 degrees, a cohesion of 1e308), and the
  // run would turn it into INF, NAN or a plausible-looking wrong result.
  // Each refusal names the phase, the side, the layer and the field.
  void Bereiken() {
    auto algemeen = [&](int naam, double x, TGrootheid g) {
      if (BinnenBereik(g, x)) return;
      std::string veld = GetString(naam);
      if (!veld.empty() && veld[0] >= 'a' && veld[0] <= 'z') veld[0] = static_cast<char>(veld[0] - 'a' + 'A');
      Melden(Invullen(GetString(6209), {veld, Kaal(x), BereikTekst(g)}));
    };
    algemeen(6223, Invoer.Peilen.VolumegewichtWater, TGrootheid::VolumegewichtWater);
    algemeen(6224, Invoer.Wand.BovenkantWandNAP, TGrootheid::Peil);
    algemeen(6225, Invoer.Wand.LengteWand, TGrootheid::Peil);
    // A modulus not above zero is listed by the wall check already.
    if (Invoer.Wand.DamwandGekozen && Invoer.Wand.EModulusWand > 0) algemeen(6226, Invoer.Wand.EModulusWand, TGrootheid::EModulus);
    const int fasen = std::clamp(Invoer.AantalBouwfasen, 0, MaxBouwfasen);
    for (int p = 1; p <= fasen; ++p) {
      auto fase = [&](int naam, double x) {
        if (!BinnenBereik(TGrootheid::Peil, x))
          Melden(Invullen(GetString(6228), {N(p), GetString(naam), Kaal(x), BereikTekst(TGrootheid::Peil)}));
      };
      fase(6229, Invoer.Peilen.MaaiveldLinks[p]);
      fase(6230, Invoer.Peilen.MaaiveldRechts[p]);
      fase(6231, Invoer.Peilen.Grondwaterstand[1][p]);
      fase(6232, Invoer.Peilen.Grondwaterstand[2][p]);
    }
    const auto& g = Invoer.Grondlagen;
    const int grondfasen = Invoer.Rekenopties.GrondConstantAlleBouwfasen ? std::min(fasen, 1) : fasen;
    for (int p = 1; p <= grondfasen; ++p)
      for (bool rechts : {false, true}) {
        const int n = std::clamp((rechts ? g.AantalLagenRechts : g.AantalLagenLinks)[p], 0, MaxLaagRij);
        const std::string zijde = GetString(rechts ? 528 : 527);
        auto w = [&](const LAAG& links, const LAAG& rechtsTabel, int r) { return (rechts ? rechtsTabel : links)[p][r]; };
        for (int r = 0; r <= n; ++r) {
          auto laag = [&](int tekst, std::vector<std::string> delen) {
            delen.insert(delen.begin(), {N(p), zijde, N(r + 1)});
            Melden(Invullen(GetString(tekst), delen));
          };
          // Positief: the soil data check above already lists a value that is
          // not above zero, so it is listed once.
          auto toets = [&](int naam, double x, TGrootheid gr, bool positief = false) {
            if (positief && x <= 0) return;
            if (!BinnenBereik(gr, x)) laag(6206, {GetString(naam), Kaal(x), BereikTekst(gr)});
          };
          toets(6210, w(g.LaagDiepteLinks, g.LaagDiepteRechts, r), TGrootheid::Peil);
          const double droog = w(g.GewichtDroogLinks, g.GewichtDroogRechts, r);
          const double nat = w(g.GewichtNatLinks, g.GewichtNatRechts, r);
          toets(6211, droog, TGrootheid::Volumegewicht, true);
          toets(6212, nat, TGrootheid::Volumegewicht, true);
          // The soil window's own rule: below the water the soil is heavier.
          if (droog > nat && nat > 0) laag(6208, {Kaal(nat), Kaal(droog)});
          toets(6216, w(g.CohesieLinks, g.CohesieRechts, r), TGrootheid::Cohesie);
          if (Invoer.Rekenopties.LabdasDoorProgramma) {
            const double phi = w(g.PhiLinks, g.PhiRechts, r);
            // Zero is outside the range too: one message, with the range.
            toets(6213, phi, TGrootheid::Wrijvingshoek);
            // The passive wall friction is held negative; its size counts.
            // Wall friction beyond the soil's own friction has no meaning
            // (the soil window refuses it) and beyond a right angle the
            // coefficients overflow.
            for (const auto& [naam, delta] :
                 {std::pair{6214, w(g.DeltaActiefLinks, g.DeltaActiefRechts, r)},
                  std::pair{6215, std::fabs(w(g.DeltaPassiefLinks, g.DeltaPassiefRechts, r))}}) {
              if (!BinnenBereik(TGrootheid::Wandwrijving, delta))
                toets(naam, delta, TGrootheid::Wandwrijving);
              else if (BinnenBereik(TGrootheid::Wrijvingshoek, phi) && delta > phi)
                laag(6207, {GetString(naam), Kaal(delta), Kaal(phi)});
            }
          } else {
            toets(6217, w(g.LabdaActiefLinks, g.LabdaActiefRechts, r), TGrootheid::Labda, true);
            toets(6218, w(g.LabdaNeutraalLinks, g.LabdaNeutraalRechts, r), TGrootheid::Labda);
            toets(6219, w(g.LabdaPassiefLinks, g.LabdaPassiefRechts, r), TGrootheid::Labda, true);
          }
          if (Invoer.Rekenopties.NietLineaireBeddingstijfheid) {
            for (const auto& [links, rechtsTabel] :
                 {std::pair{&g.K1BovenLinks, &g.K1BovenRechts}, std::pair{&g.K2BovenLinks, &g.K2BovenRechts},
                  std::pair{&g.K3BovenLinks, &g.K3BovenRechts}, std::pair{&g.K1OnderLinks, &g.K1OnderRechts},
                  std::pair{&g.K2OnderLinks, &g.K2OnderRechts}, std::pair{&g.K3OnderLinks, &g.K3OnderRechts}})
              toets(6227, w(*links, *rechtsTabel, r), TGrootheid::Beddingsconstante, true);
          } else if (Invoer.Rekenopties.ConstanteBeddingstijfheid) {
            toets(6220, w(g.VeerstijfheidBovenLinks, g.VeerstijfheidBovenRechts, r), TGrootheid::Beddingsconstante,
                  true);
            toets(6221, w(g.VeerstijfheidOnderLinks, g.VeerstijfheidOnderRechts, r), TGrootheid::Beddingsconstante,
                  true);
          } else {
            toets(6222, w(g.LineaireRekLinks, g.LineaireRekRechts, r), TGrootheid::Rek, true);
          }
        }
      }
  }

  void Grondgegevens() {
    const int fasen = Invoer.Rekenopties.GrondConstantAlleBouwfasen ? 1 : std::clamp(Invoer.AantalBouwfasen, 0, MaxBouwfasen);
    const auto& g = Invoer.Grondlagen;
    for (int p = 1; p <= fasen; ++p)
      for (bool rechts : {false, true}) {
        const int n = std::clamp((rechts ? g.AantalLagenRechts : g.AantalLagenLinks)[p], 0, MaxLaagRij);
        const int slot = rechts ? 2150 : 2149;
        auto waarde = [&](const LAAG& links, const LAAG& rechtsTabel, int r) {
          return (rechts ? rechtsTabel : links)[p][r];
        };
        // Every layer row in use, 0..n, is a soil layer (layer r + 1).
        for (int r = 0; r <= n; ++r) {
          auto test = [&](bool fout, int eigenschap) {
            if (fout) Melden(GetString(1324) + N(p) + GetString(eigenschap) + N(r + 1) + GetString(slot));
          };
          test(waarde(g.GewichtDroogLinks, g.GewichtDroogRechts, r) <= 0, 2151);
          test(waarde(g.GewichtNatLinks, g.GewichtNatRechts, r) <= 0, 2152);
          // The friction angle has its range check below, which names zero.
          if (!Invoer.Rekenopties.LabdasDoorProgramma) {
            test(waarde(g.LabdaActiefLinks, g.LabdaActiefRechts, r) <= 0, 2154);
            test(waarde(g.LabdaPassiefLinks, g.LabdaPassiefRechts, r) <= 0, 2155);
          }
          if (Invoer.Rekenopties.NietLineaireBeddingstijfheid) {
            test(waarde(g.K1BovenLinks, g.K1BovenRechts, r) <= 0 || waarde(g.K2BovenLinks, g.K2BovenRechts, r) <= 0 ||
                     waarde(g.K3BovenLinks, g.K3BovenRechts, r) <= 0,
                 2156);
            test(waarde(g.K1OnderLinks, g.K1OnderRechts, r) <= 0 || waarde(g.K2OnderLinks, g.K2OnderRechts, r) <= 0 ||
                     waarde(g.K3OnderLinks, g.K3OnderRechts, r) <= 0,
                 2157);
          } else if (Invoer.Rekenopties.ConstanteBeddingstijfheid) {
            test(waarde(g.VeerstijfheidBovenLinks, g.VeerstijfheidBovenRechts, r) <= 0, 2156);
            test(waarde(g.VeerstijfheidOnderLinks, g.VeerstijfheidOnderRechts, r) <= 0, 2157);
          } else {
            test(waarde(g.LineaireRekLinks, g.LineaireRekRechts, r) <= 0, 2158);
          }
        }
      }
  }
};

}  // namespace

void ControlerenInvoer(const TInvoerRecords& Records, bool& FoutGevonden) {
  FoutGevonden = false;
  // The check only reads the input, so it reads the records themselves: a
  // copy as a run takes it would cost more than the whole check (the soil
  // record alone is half a megabyte), and the run started last keeps its
  // own input, which its published result reads. Only the check's lines go
  // to the error list, which the run started next takes over.
  const TInvoerRecords& Invoer = Records;
  const auto grond = std::make_unique<TGrondResultaten>();
  TControle c{Invoer, *grond, LopendeFoutlijst()};
  if (!Invoer.Wand.DamwandGekozen) c.Diepwand();
  if (!Invoer.Rekenopties.KlassiekeCoefficienten && Invoer.Wand.DamwandGekozen) c.Damwand();
  c.Wand();
  c.Vloeispanningen();
  c.Kansmechanisme();
  c.Afbreekfouten();
  c.Buigsterkte();
  c.Stochasten();
  for (int p = 1; p <= std::clamp(Invoer.AantalBouwfasen, 0, MaxBouwfasen); ++p) {
    c.VerticaleBelasting(p);
    c.Bovenbelasting(p);
    c.GrondBovenWand(p);
    c.PeilenTovWand(p);
    c.Ankers(p, false);
    c.Ankers(p, true);
    c.Hellingen(p);
  }
  c.AnkerTypen();
  c.HellendeWandBijKnikpunten();
  c.OntwerpbenaderingMetLabdas();
  c.EnkelePaalControle();
  c.Grondgegevens();
  c.Bereiken();
  c.PassieveGlijvlakken();
  // A warning, not an error: the run goes on, but the user learns before it
  // that the earthquake will not reach the earth pressures.
  if (AardbevingZonderCoefficienten(Invoer)) ToevoegenFoutmelding(c.lijst, GetString(AardbevingZonderWatertermen(Invoer) ? 6509 : 6503));
  FoutGevonden = c.gevonden;
}

}  // namespace ormitra
