// Project file sections &SoilProperties and &DeepCircularSlipPlanes.
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/ProjectbestandIntern.h"
#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Wandwrijving.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra::projectbestand {

namespace {

// The soil tables of one side.
struct GrondZijde {
  FaseAantal TGrondlagen::*aantal;
  LAAG TGrondlagen::*diepte, TGrondlagen::*droog, TGrondlagen::*nat, TGrondlagen::*cohesie;
  LAAG TGrondlagen::*phi, TGrondlagen::*deltaActief, TGrondlagen::*deltaPassief;
  LAAG TGrondlagen::*labdaActief, TGrondlagen::*labdaNeutraal, TGrondlagen::*labdaPassief;
  LAAG TGrondlagen::*veerBoven, TGrondlagen::*veerOnder, TGrondlagen::*rek;
  std::array<LAAG TGrondlagen::*, 6> triLineair;
  std::array<LAAG TGrondlagen::*, 4> extra;
  LAAG TGrondlagen::*ocr, TGrondlagen::*machtX;
  bool TGrondlagen::*ocrAanwezig;
  std::array<LAAG TGrondlagen::*, 3> schelp;
  std::array<LAAG TGrondlagen::*, 5> sigma;
  LaagTekst* naam;
  int menard;  // side index of MenardParameters
  LaagVlag* dynamisch;
};

const GrondZijde& Zijde(int z) {
  using G = TGrondlagen;
  static const GrondZijde links{&G::AantalLagenLinks,
                                &G::LaagDiepteLinks,
                                &G::GewichtDroogLinks,
                                &G::GewichtNatLinks,
                                &G::CohesieLinks,
                                &G::PhiLinks,
                                &G::DeltaActiefLinks,
                                &G::DeltaPassiefLinks,
                                &G::LabdaActiefLinks,
                                &G::LabdaNeutraalLinks,
                                &G::LabdaPassiefLinks,
                                &G::VeerstijfheidBovenLinks,
                                &G::VeerstijfheidOnderLinks,
                                &G::LineaireRekLinks,
                                {&G::K1BovenLinks, &G::K1OnderLinks, &G::K2BovenLinks, &G::K2OnderLinks,
                                 &G::K3BovenLinks, &G::K3OnderLinks},
                                {&G::ExtraGrondspanningBovenLinks, &G::ExtraGrondspanningOnderLinks,
                                 &G::ExtraWaterspanningBovenLinks, &G::ExtraWaterspanningOnderLinks},
                                &G::OCRLinks,
                                &G::MachtXLinks,
                                &G::OCRAanwezigLinks,
                                {&G::Schelpfactor1Links, &G::Schelpfactor2Links, &G::Schelpfactor3Links},
                                {&G::GewichtDroogSigmaLinks, &G::GewichtNatSigmaLinks, &G::PhiSigmaLinks,
                                 &G::DeltaSigmaLinks, &G::CohesieSigmaLinks},
                                &Grondinvoer.LaagNaamLinks,
                                1,
                                &AardbevingsBelasting.DynamischDoorlatendLinks};
  static const GrondZijde rechts{&G::AantalLagenRechts,
                                 &G::LaagDiepteRechts,
                                 &G::GewichtDroogRechts,
                                 &G::GewichtNatRechts,
                                 &G::CohesieRechts,
                                 &G::PhiRechts,
                                 &G::DeltaActiefRechts,
                                 &G::DeltaPassiefRechts,
                                 &G::LabdaActiefRechts,
                                 &G::LabdaNeutraalRechts,
                                 &G::LabdaPassiefRechts,
                                 &G::VeerstijfheidBovenRechts,
                                 &G::VeerstijfheidOnderRechts,
                                 &G::LineaireRekRechts,
                                 {&G::K1BovenRechts, &G::K1OnderRechts, &G::K2BovenRechts, &G::K2OnderRechts,
                                  &G::K3BovenRechts, &G::K3OnderRechts},
                                 {&G::ExtraGrondspanningBovenRechts, &G::ExtraGrondspanningOnderRechts,
                                  &G::ExtraWaterspanningBovenRechts, &G::ExtraWaterspanningOnderRechts},
                                 &G::OCRRechts,
                                 &G::MachtXRechts,
                                 &G::OCRAanwezigRechts,
                                 {&G::Schelpfactor1Rechts, &G::Schelpfactor2Rechts, &G::Schelpfactor3Rechts},
                                 {&G::GewichtDroogSigmaRechts, &G::GewichtNatSigmaRechts, &G::PhiSigmaRechts,
                                  &G::DeltaSigmaRechts, &G::CohesieSigmaRechts},
                                 &Grondinvoer.LaagNaamRechts,
                                 2,
                                 &AardbevingsBelasting.DynamischDoorlatendRechts};
  return z == 1 ? links : rechts;
}

constexpr std::string_view LaagKop = "   LayerDepth  WeightDry  WeightWet  Cohesion";
constexpr std::string_view SterkteKop = "   PHI   DeltaActive  DeltaPassive";
constexpr std::string_view LabdaKop = "   LabdaActive  LabdaNeutral  LabdaPassive";
constexpr std::string_view VeerKop = "   SpringStiffnessAbove  SpringStiffnessBelow";
constexpr std::string_view RekKop = "   LinearStretch";
constexpr std::string_view TriKop = "  k1 Above  k1 Below k2 Above  k2 Below  k3 Above  k3  Below";
constexpr std::string_view ExtraKop = "   Extra Soilstresses ExtraWaterstresses";
constexpr std::string_view OCRKop = "   OVERconsolidation Ratio";
constexpr std::string_view SchelpKop = "   Shell factor single pile";
constexpr std::string_view SigmaKop = "   WeightDrySigma  WeightWetSigma  PHISigma  DeltaSigma CohesionSigma";
// The tables of the way not taken (the angles while coefficients are typed,
// the typed coefficients while the program computes them, the three kinds of
// springs, the extra stresses while not both switched on) under keywords of
// our own, so that switching back brings them back; a file without them reads
// as before. A run works its coefficients out in the same tables but puts the
// typed ones back when it ends, so what is kept is always what was typed.
constexpr std::string_view BewaardSterkteKop = "   KeptPHI   DeltaActive  DeltaPassive";
constexpr std::string_view BewaardLabdaKop = "   KeptLabdaActive  LabdaNeutral  LabdaPassive";
constexpr std::string_view BewaardVeerKop = "   KeptSpringStiffnessAbove  SpringStiffnessBelow";
constexpr std::string_view BewaardRekKop = "   KeptLinearStretch";
constexpr std::string_view BewaardTriKop = "   Keptk1 Above  k1 Below k2 Above  k2 Below  k3 Above  k3  Below";
constexpr std::string_view BewaardExtraKop = "   KeptExtra Soilstresses ExtraWaterstresses";

// With the soil constant for all phases the file's form holds phase 1 only;
// what the other phases hold while the switch is on (the user may switch back)
// follows it under this keyword of our own, phase by phase in the per-phase
// form, only when some phase holds soil of its own that differs from phase
// 1: a file without it reads, and saves, as before.
constexpr std::string_view KeptFasenSleutel = "KeptSoilPropertiesPerPhase";

bool ExtraSpanningen() { return Rekenopties.ExtraGrondspanningen && Rekenopties.ExtraWaterspanningen; }

// The count as the file holds it: at rest, also while the soil layer window
// has raised it.
int Lagen(const GrondZijde& z, int p) { return Begrensd(RustAantalLagen(z.menard == 1, p), MaxLaagRij); }

// A row table: its caption and one line per layer row 0..n.
void SchrijvenTabel(Schrijver& s, std::string_view kop, int p, int n, std::string_view voor,
                    std::span<LAAG TGrondlagen::*const> tabellen) {
  s.Regel(kop);
  for (int r = 0; r <= n; ++r) {
    s << voor;
    for (std::size_t i = 0; i < tabellen.size(); ++i) {
      if (i) s << " ";
      s.R((Grondlagen.*tabellen[i])[p][r]);
    }
    s.Einde();
  }
}

bool LezenTabel(Lezer& l, std::string_view kop, int p, int n, std::span<LAAG TGrondlagen::*const> tabellen) {
  if (!l.Is(kop)) return false;
  for (int r = 0; r <= n; ++r) {
    l.Rij(kop);
    for (auto t : tabellen) (Grondlagen.*t)[p][r] = l.R();
    l.RijEinde(kop);
  }
  l.Volgende();
  return true;
}

// A row table of a phase that a switch puts in use: in use it is written
// under its caption, else under the caption that keeps it.
struct RijTabel {
  std::string_view kop, bewaard;
  bool inGebruik;
  std::array<LAAG TGrondlagen::*, 6> velden;
  std::size_t aantal;
  std::span<LAAG TGrondlagen::*const> Velden() const { return {velden.data(), aantal}; }
};

// All rows 0..n of the tables hold 0 in phase p, as in a new problem: such a
// kept table is not written, so a file without kept data saves as before.
bool Leeg(std::span<LAAG TGrondlagen::*const> tabellen, int p, int n) {
  for (auto t : tabellen)
    for (int r = 0; r <= n; ++r)
      if ((Grondlagen.*t)[p][r] != 0) return false;
  return true;
}

// The switched tables of a side in the writer's order.
std::array<RijTabel, 6> RijTabellen(const GrondZijde& z) {
  const auto& o = Rekenopties;
  const auto& t = z.triLineair;
  const auto& e = z.extra;
  return {{{SterkteKop, BewaardSterkteKop, o.LabdasDoorProgramma, {z.phi, z.deltaActief, z.deltaPassief}, 3},
           {LabdaKop, BewaardLabdaKop, !o.LabdasDoorProgramma, {z.labdaActief, z.labdaNeutraal, z.labdaPassief}, 3},
           {VeerKop, BewaardVeerKop, o.ConstanteBeddingstijfheid, {z.veerBoven, z.veerOnder}, 2},
           {RekKop, BewaardRekKop, !o.ConstanteBeddingstijfheid && !o.NietLineaireBeddingstijfheid, {z.rek}, 1},
           {TriKop, BewaardTriKop, o.NietLineaireBeddingstijfheid, {t[0], t[1], t[2], t[3], t[4], t[5]}, 6},
           {ExtraKop, BewaardExtraKop, ExtraSpanningen(), {e[0], e[1], e[2], e[3]}, 4}}};
}

// The name line of a layer row. A heading of the side block there means
// that the layer count announces more rows than the table holds: refused,
// rather than reading the next table as layers.
std::string_view LaagNaam(Lezer& l) {
  const int regelnr = l.t.Regelnummer();
  const std::string_view naam = l.Tekst();
  if (IsLaagNaamSleutel(naam)) throw ProjectbestandFout(201, TekstMet(6391, {std::to_string(regelnr), Trimmen(naam)}));
  return naam;
}

// The tables of one phase of a side, as both forms of the side block hold
// them. Every switched table in use is written, and every kept one that
// holds data, in both forms (the constant form would otherwise lose the extra
// stresses). The switch line of the over-consolidation is part of the
// constant form only.
void SchrijvenFase(Schrijver& s, const GrondZijde& z, int p, bool constant) {
  const int n = Lagen(z, p);
  s.Regel("   NumberOfSoilLayers");
  s.I(n).Einde();
  s.Regel(LaagKop);
  for (int r = 0; r <= n; ++r) {
    s.Tekst(TekstSoort::Laagnaam, "", (*z.naam)[p][r], [&] {
      return TekstMet(z.menard == 1 ? 6403 : 6404, {std::to_string(r + 1), std::to_string(p)});
    });
    (s << "   ").R((Grondlagen.*z.diepte)[p][r]) << " ";
    s.R((Grondlagen.*z.droog)[p][r]) << " ";
    s.R((Grondlagen.*z.nat)[p][r]) << " ";
    s.R((Grondlagen.*z.cohesie)[p][r]).Einde();
  }
  for (const RijTabel& t : RijTabellen(z)) {
    if (t.inGebruik)
      SchrijvenTabel(s, t.kop, p, n, "   ", t.Velden());
    else if (!Leeg(t.Velden(), p, n))
      SchrijvenTabel(s, t.bewaard, p, n, "   ", t.Velden());
  }
  SchrijvenTabel(s, OCRKop, p, n, "", std::array<LAAG TGrondlagen::*, 2>{z.ocr, z.machtX});
  if (constant) s.B(Grondlagen.*z.ocrAanwezig).Einde();
  s.Regel(SchelpKop);
  for (int r = 0; r <= n; ++r) {
    s.R((Grondlagen.*z.schelp[0])[p][r]) << " ";
    s.R((Grondlagen.*z.schelp[1])[p][r]) << " ";
    s.R((Grondlagen.*z.schelp[2])[p][r]).Einde();
    s.R(Grondlagen.MenardParameters[1][z.menard][1][p][r]) << " ";
    s.R(Grondlagen.MenardParameters[1][z.menard][2][p][r]) << " ";
    s.R(Grondlagen.MenardParameters[2][z.menard][1][p][r]) << " ";
    s.R(Grondlagen.MenardParameters[2][z.menard][2][p][r]).Einde();
  }
}

// Every table of a phase that the writer writes (those in use, the
// over-consolidation and the shell factors) must stand in its place: a table
// deleted would keep a new problem's values (the tri-linear springs at 0).
// A kept table may be there or not. Gives the line of the over-consolidation
// switch in the constant form, 0 in the per-phase form.
int LezenFase(Lezer& l, const GrondZijde& z, int p, bool constant, Herhaling* fasen = nullptr) {
  if (!fasen || !fasen->Is("NumberOfSoilLayers", p)) Verplicht(l, "NumberOfSoilLayers");
  const int aantal = l.Aantal(0, MaxLaagRij, "NumberOfSoilLayers");
  (Grondlagen.*z.aantal)[p] = aantal;
  // The constant form holds phase 1 only; its count holds for all phases.
  if (constant)
    for (int q = 2; q <= AantalFasen(); ++q) (Grondlagen.*z.aantal)[q] = aantal;
  l.NaWaarden();
  const int n = Lagen(z, p);
  Verplicht(l, LaagKop);
  for (int r = 0; r <= n; ++r) {
    (*z.naam)[p][r] = std::string(LaagNaam(l));
    l.Rij(LaagKop);
    (Grondlagen.*z.diepte)[p][r] = l.R();
    (Grondlagen.*z.droog)[p][r] = l.R();
    (Grondlagen.*z.nat)[p][r] = l.R();
    (Grondlagen.*z.cohesie)[p][r] = l.R();
    l.RijEinde(LaagKop);
  }
  l.Volgende();
  // Each table under the keyword its switch gives it, or under its own
  // keyword as a table kept; in the writer's order.
  for (const RijTabel& t : RijTabellen(z)) {
    if (!t.inGebruik) {
      LezenTabel(l, t.bewaard, p, n, t.Velden());
      continue;
    }
    Verplicht(l, t.kop);
    LezenTabel(l, t.kop, p, n, t.Velden());
    // The passive wall friction is negative, whatever sign the file holds.
    if (t.kop == SterkteKop)
      for (int r = 0; r <= n; ++r) (Grondlagen.*z.deltaPassief)[p][r] = PassieveWandwrijving((Grondlagen.*z.deltaPassief)[p][r]);
  }
  Verplicht(l, OCRKop);
  for (int r = 0; r <= n; ++r) {
    l.Rij(OCRKop);
    (Grondlagen.*z.ocr)[p][r] = l.R();
    (Grondlagen.*z.machtX)[p][r] = l.R();
    l.RijEinde(OCRKop);
  }
  int schakelaar = 0;
  if (constant) {
    Grondlagen.*z.ocrAanwezig = l.B(OCRKop);
    schakelaar = l.t.GetalRegelnummer();
    l.NaWaarden();
  } else {
    l.Volgende();
  }
  Verplicht(l, SchelpKop);
  for (int r = 0; r <= n; ++r) {
    l.Rij(SchelpKop);
    for (auto t : z.schelp) (Grondlagen.*t)[p][r] = l.R();
    l.RijEinde(SchelpKop);
    l.Rij(SchelpKop);
    Grondlagen.MenardParameters[1][z.menard][1][p][r] = l.R();
    Grondlagen.MenardParameters[1][z.menard][2][p][r] = l.R();
    Grondlagen.MenardParameters[2][z.menard][1][p][r] = l.R();
    Grondlagen.MenardParameters[2][z.menard][2][p][r] = l.R();
    l.RijEinde(SchelpKop);
  }
  l.Volgende();
  return schakelaar;
}

// A phase of a side as the kept phases hold it: the per-phase form and, in a
// probabilistic calculation, its spreads.
void SchrijvenBewaardeFase(Schrijver& s, const GrondZijde& z, int p) {
  SchrijvenFase(s, z, p, false);
  if (Rekenopties.ProbabilistischeBerekening) SchrijvenTabel(s, SigmaKop, p, Lagen(z, p), "   ", z.sigma);
}

// A phase without soil of its own (FaseZonderGrond: a new problem's, where
// the soil was only given while it was constant) has nothing to keep, and a
// read gives it phase 1's soil as before.
bool ZonderGrond(const GrondZijde& z, int p) {
  return FaseZonderGrond(z.menard == 1 ? ormitra::Zijde::Links : ormitra::Zijde::Rechts, p);
}

void SchrijvenBewaardeFasen(Schrijver& s, const GrondZijde& z) {
  // The program's copies of phase 1 are nobody's input: changed since in
  // phase 1, they would be saved as phases of the user's own.
  if (z.menard == 1 ? Grondlagen.FasenGekopieerdLinks : Grondlagen.FasenGekopieerdRechts) return;
  const int nf = AantalFasen();
  Schrijver eerste;
  SchrijvenBewaardeFase(eerste, z, 1);
  Schrijver fasen;
  bool anders = false;
  for (int p = 2; p <= nf; ++p) {
    Schrijver f;
    SchrijvenBewaardeFase(f, z, p);
    anders = anders || (f.uit != eerste.uit && !ZonderGrond(z, p));
    fasen.uit += f.uit;
  }
  if (!anders) return;
  s.Regel("   " + std::string(KeptFasenSleutel));
  s.uit += fasen.uit;
}

// The kept phases of a side; true when the file holds them.
bool LezenBewaardeFasen(Lezer& l, const GrondZijde& z) {
  if (!l.Is(KeptFasenSleutel)) return false;
  l.Volgende();
  Herhaling fasen(l);
  for (int p = 2; p <= AantalFasen(); ++p) {
    LezenFase(l, z, p, false, &fasen);
    if (Rekenopties.ProbabilistischeBerekening) {
      Verplicht(l, SigmaKop);
      LezenTabel(l, SigmaKop, p, Lagen(z, p), z.sigma);
    }
  }
  return true;
}

}  // namespace

bool IsLaagNaamSleutel(std::string_view naam) {
  const std::string_view t = Trimmen(naam);
  bool kop = t == Trimmen(LaagKop) || t == Trimmen(OCRKop) || t == Trimmen(SchelpKop) || t == Trimmen(SigmaKop) ||
             t == "NumberOfSoilLayers" || t == "OVERconsolidation Ratio Present" || t == "Soilproperties RightSide" ||
             t == "ProbalisticSoilDataLeftSide" || t == "ProbalisticSoilDataRightSide" ||
             t == "General earthquake data" || t == KeptFasenSleutel;
  for (const RijTabel& r : RijTabellen(Zijde(1))) kop = kop || t == Trimmen(r.kop) || t == Trimmen(r.bewaard);
  return kop;
}

void SchrijvenSoilProperties(Schrijver& s) {
  const int nf = AantalFasen();
  const bool constant = Rekenopties.GrondConstantAlleBouwfasen;
  s.Regel("&SoilProperties");
  for (int zi = 1; zi <= 2; ++zi) {
    const GrondZijde& z = Zijde(zi);
    s.Regel(zi == 1 ? "   Soilproperties LeftSide" : "   Soilproperties RightSide");
    if (constant) {
      SchrijvenFase(s, z, 1, true);
      SchrijvenBewaardeFasen(s, z);
    } else {
      if (zi == 1) {
        s.Regel("   ExtraWaterSoilStresses");
        (s << "   ").B(ExtraSpanningen()).Einde();
      }
      for (int p = 1; p <= nf; ++p) SchrijvenFase(s, z, p, false);
    }
    s.Regel("   OVERconsolidation Ratio Present");
    s.B(Grondlagen.*z.ocrAanwezig).Einde();
  }
  if (Rekenopties.ProbabilistischeBerekening) {
    for (int zi = 1; zi <= 2; ++zi) {
      const GrondZijde& z = Zijde(zi);
      s.Regel(zi == 1 ? "   ProbalisticSoilDataLeftSide" : "   ProbalisticSoilDataRightSide");
      for (int p = 1; p <= (constant ? 1 : nf); ++p) SchrijvenTabel(s, SigmaKop, p, Lagen(z, p), "   ", z.sigma);
    }
  }
  const auto& a = AardbevingsBelasting;
  s.Regel("   General earthquake data");
  s.Regel("   Data be present");
  s.B(a.Aanwezig).Einde();
  if (a.Aanwezig) {
    (s << "   ").R(a.ReferentiePiekversnelling) << " ";
    s.R(a.VersnellingsVerhouding) << " ";
    s.R(a.Grondfactor) << " ";
    s.R(a.Invloedsfactor) << " ";
    s.I(a.AantalBouwfasenZonderAardbeving).Einde();
    const int laatste = nf >= 1 ? nf : 1;
    bool laatsteVlag = false;
    for (int zi = 1; zi <= 2; ++zi) {
      const GrondZijde& z = Zijde(zi);
      s.Regel(zi == 1 ? "   Left Side" : "   Right Side");
      for (int r = 0; r <= Lagen(z, laatste); ++r) {
        (s << "   ").B((*z.dynamisch)[r]).Einde();
        laatsteVlag = (*z.dynamisch)[r];
      }
    }
    s.Regel("   Mononobe_Okabe");
    (s << "   ").B(laatsteVlag).Einde();
  }
  s.Regel("&End");
}

void LezenSoilProperties(Lezer& l) {
  Delen delen(l, "&SoilProperties", DelenVanSectie(SectieIndex("&SoilProperties")));
  LezenSectie(l, [&] {
    const int nf = AantalFasen();
    for (int zi = 1; zi <= 2; ++zi) {
      const GrondZijde& z = Zijde(zi);
      int schakelaar = 0;  // the line of the constant form's switch
      if (delen.Is(zi - 1)) {
        l.Volgende();
        if (Rekenopties.GrondConstantAlleBouwfasen) {
          schakelaar = LezenFase(l, z, 1, true);
          if (LezenBewaardeFasen(l, z)) (zi == 1 ? BewaardeGrondfasenLinks : BewaardeGrondfasenRechts) = true;
        } else {
          if (zi == 1) {
            Verplicht(l, "ExtraWaterSoilStresses");
            // 1 switches both on. The writer writes 0 for any pair that is
            // not fully on, so 0 switches off only a pair that is fully on:
            // a pair with one switch on keeps it through a save and a read.
            if (l.B("ExtraWaterSoilStresses"))
              Rekenopties.ExtraGrondspanningen = Rekenopties.ExtraWaterspanningen = true;
            else if (ExtraSpanningen())
              Rekenopties.ExtraGrondspanningen = Rekenopties.ExtraWaterspanningen = false;
            l.NaWaarden();
          }
          Herhaling fasen(l);
          for (int p = 1; p <= nf; ++p) LezenFase(l, z, p, false, &fasen);
        }
        Verplicht(l, "OVERconsolidation Ratio Present");
      }
      if (l.Is("OVERconsolidation Ratio Present")) {
        const std::string_view waarde = l.t.KijkenRegel();
        const bool vorige = Grondlagen.*z.ocrAanwezig;
        Grondlagen.*z.ocrAanwezig = l.B("OVERconsolidation Ratio Present");
        const int regel = l.t.GetalRegelnummer();
        // The constant form holds the side's switch after its table as well,
        // as the same value: another value here is a later part's, the lines
        // between lost (the earthquake data up to "Mononobe_Okabe", whose 1
        // switched the over-consolidation on).
        if (schakelaar != 0 && Grondlagen.*z.ocrAanwezig != vorige)
          throw ProjectbestandFout(201, TekstMet(6415, {std::to_string(regel), Trimmen(waarde), std::to_string(schakelaar),
                                                        vorige ? "1" : "0"}));
        l.NaWaarden();
        // The section ends here in an older file, without its earthquake
        // data; a switch written as that data's last flag is that flag
        // ("   1" where the writer writes "1"), the lines between lost, in
        // the per-phase form too.
        if (zi == 2 && l.regel == "&End" && !waarde.empty() && static_cast<unsigned char>(waarde[0]) <= 32)
          throw ProjectbestandFout(201, TekstMet(6416, {std::to_string(regel), Trimmen(waarde),
                                                        "OVERconsolidation Ratio Present", "Mononobe_Okabe"}));
      }
    }
    if (Rekenopties.ProbabilistischeBerekening) {
      for (int zi = 1; zi <= 2; ++zi) {
        const GrondZijde& z = Zijde(zi);
        if (!delen.Is(1 + zi)) continue;
        l.Volgende();
        for (int p = 1; p <= (Rekenopties.GrondConstantAlleBouwfasen ? 1 : nf); ++p) {
          Verplicht(l, SigmaKop);
          LezenTabel(l, SigmaKop, p, Lagen(z, p), z.sigma);
        }
      }
    }
    if (delen.Is(4)) {
      auto& a = AardbevingsBelasting;
      l.t.OverslaanRestRegel();  // "Data be present", not compared
      a.Aanwezig = l.B("Data be present");
      if (!a.Aanwezig) {
        l.NaWaarden();
      } else {
        // The value line that follows has no keyword.
        l.RegelEinde();
        a.ReferentiePiekversnelling = l.R();
        a.VersnellingsVerhouding = l.R();
        a.Grondfactor = l.R();
        a.Invloedsfactor = l.R();
        // The earthquake phase follows the regular ones and is the last:
        // switching the earthquake off makes their count the phase count, so
        // a count the phases do not hold would index beyond them.
        a.AantalBouwfasenZonderAardbeving =
            l.Aantal(0, std::max(AantalBouwfasen - 1, 0), "phases before the earthquake phase");
        l.NaWaarden();
        const int laatste = nf >= 1 ? nf : 1;
        for (int zi = 1; zi <= 2; ++zi) {
          const GrondZijde& z = Zijde(zi);
          Verplicht(l, zi == 1 ? "Left Side" : "Right Side");
          for (int r = 0; r <= Lagen(z, laatste); ++r) {
            l.Rij(zi == 1 ? "Left Side" : "Right Side");
            (*z.dynamisch)[r] = l.B(zi == 1 ? "Left Side" : "Right Side");
            l.RijEinde(zi == 1 ? "Left Side" : "Right Side");
          }
          l.Volgende();
        }
        Verplicht(l, "Mononobe_Okabe");
        (void)l.B("Mononobe_Okabe");  // read and dropped
        l.NaWaarden();
      }
    }
  });
  delen.Controleren();
}

void SchrijvenDeepCircularSlipPlanes(Schrijver& s) {
  s.Regel("&DeepCircularSlipPlanes");
  s.Regel("Determination slip planes");
  (s << "   ").B(BepalingGlijvlakken).Einde();
  s.Regel("Grid coordinates slip planes");
  s.R(GlijvlakRasterX1) << " ";
  s.R(GlijvlakRasterY1) << " ";
  s.R(GlijvlakRasterX2) << " ";
  s.R(GlijvlakRasterY2).Einde();
  s.Regel("Number of grid points");
  s.I(GlijvlakAantalX) << " ";
  s.I(GlijvlakAantalY).Einde();
  s.Regel("Distances below sheet wall");
  s.R(GlijvlakAfstand1) << " ";
  s.R(GlijvlakAfstand2).Einde();
  s.Regel("Number of radius");
  s.I(GlijvlakAantalStralen).Einde();
  s.Regel("&End");
}

void LezenDeepCircularSlipPlanes(Lezer& l) {
  Delen delen(l, "&DeepCircularSlipPlanes", DelenVanSectie(SectieIndex("&DeepCircularSlipPlanes")), true);
  LezenSectie(l, [&] {
    if (l.Is("Determination slip planes")) {
      BepalingGlijvlakken = l.B("Determination slip planes");
      l.NaWaarden();
    }
    if (l.Is("Grid coordinates slip planes")) {
      GlijvlakRasterX1 = l.R();
      GlijvlakRasterY1 = l.R();
      GlijvlakRasterX2 = l.R();
      GlijvlakRasterY2 = l.R();
      l.NaWaarden();
    }
    if (l.Is("Number of grid points")) {
      // The window's limits: a count beyond them would be refused there, and
      // their product must stay countable.
      const int regel = l.t.Regelnummer();
      GlijvlakAantalX = l.Aantal(2, MaxGlijvlakRasterpunten / 2, "Number of grid points");
      GlijvlakAantalY = l.Aantal(2, MaxGlijvlakRasterpunten / 2, "Number of grid points");
      if (GlijvlakAantalX * GlijvlakAantalY > MaxGlijvlakRasterpunten)
        throw ProjectbestandFout(201, TekstMet(6392, {std::to_string(GlijvlakAantalX), std::to_string(GlijvlakAantalY),
                                                      std::to_string(regel), std::to_string(MaxGlijvlakRasterpunten)}));
      l.NaWaarden();
    }
    if (l.Is("Distances below sheet wall")) {
      GlijvlakAfstand1 = l.R();
      GlijvlakAfstand2 = l.R();
      l.NaWaarden();
    }
    if (l.Is("Number of radius")) {
      GlijvlakAantalStralen = l.Aantal(1, MaxGlijvlakStralen, "Number of radius");
      l.NaWaarden();
    }
  });
  delen.Controleren();
}

}  // namespace ormitra::projectbestand
