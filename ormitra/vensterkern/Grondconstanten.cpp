#include "ormitra/vensterkern/Grondconstanten.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/model/Wandwrijving.h"
#include "ormitra/run/Grondcoefficienten.h"

namespace ormitra::plots {

namespace {

using platform::MeldingSoort;
using ResourceLocalizer::GetString;

bool Binnen(int Fase, int Laag) { return Fase >= 1 && Fase <= MaxBouwfasen && Laag >= 1 && Laag <= MaxLaagRij + 1; }

// The text of a layer check: the message, the layer number and the side.
std::string LaagMelding(int Tekst, int Laag, bool Links) {
  return GetString(Tekst) + std::to_string(Laag) + ZijdeTekst(Links);
}

bool AllesEindig(const TLaagConstanten& c) {
  return std::isfinite(c.Ka) && std::isfinite(c.K0) && std::isfinite(c.Kp) && std::isfinite(c.CohesieActief) &&
         std::isfinite(c.CohesiePassief);
}

// The cohesion terms the run's routines keep of what the window asks: the
// window's own, so that no run's soil changes.
TGrondResultaten& VensterCohesietermen() {
  static TGrondResultaten termen;
  return termen;
}

// The run's routines are handed the input as it stands now, with
// characteristic factors: what the window shows never depends on a run,
// going or gone, nor does a run see what the window asked.
TGrondcoefficientenInvoer InvoerNu() {
  return {Rekenopties, Wand, AardbevingsBelasting, Peilen, Grondinvoer.GekromdePassieveGlijvlakken,
          AantalBouwfasen, VensterCohesietermen()};
}

}  // namespace

std::string ZijdeTekst(bool Links) { return GetString(Links ? 1514 : 1516); }

bool RechtePassieveGlijvlakken() {
  // Under a sloping surface or an inclined wall the calculation takes the
  // straight planes of the closed form, whatever the curved-plane switch.
  return Rekenopties.HellendeWandMaaiveld || !Grondinvoer.GekromdePassieveGlijvlakken;
}

std::string ControlerenHoeken(const TLaagHoeken& H, int Laag, bool Links) {
  if (H.Phi == 0) return LaagMelding(1701, Laag, Links);
  if (std::fabs(H.DeltaActief) > std::fabs(H.Phi)) return LaagMelding(1513, Laag, Links);
  if (std::fabs(H.DeltaPassief) > std::fabs(H.Phi)) return LaagMelding(1515, Laag, Links);
  // The straight passive plane divides by (1 - sqrt(u))^2: at u = 1 there
  // is no value, and above it the formula gives a number of the wrong
  // branch. The curved plane of a level surface has no such limit.
  if (RechtePassieveGlijvlakken()) {
    const double phi = H.Phi * GraadNaarRad, d = std::fabs(H.DeltaPassief) * GraadNaarRad;
    const double u = std::sin(phi + d) * std::sin(phi) / std::cos(d);
    if (u >= 1 - 1e-9) return LaagMelding(5920, Laag, Links);
  }
  return {};
}

double OCRFactor(bool Links, int Fase, int Laag) {
  if (!Binnen(Fase, Laag)) return 1;
  return OverconsolidatieFactorLaag(InvoerNu(), Grondlagen, Links, Fase, Laag - 1);
}

double OCRWaarde(bool Links, int Fase, int Laag) {
  if (!Binnen(Fase, Laag)) return 1;
  return OCRLaag(InvoerNu(), Grondlagen, Links, Fase, Laag - 1);
}

bool BerekenenConstanten(bool Links, int Fase, int Laag, const TLaagHoeken& H, bool Aardbeving, TLaagConstanten& Uit,
                         std::string& Melding) {
  Melding.clear();
  Uit = {};
  if (!Binnen(Fase, Laag)) {
    Melding = LaagMelding(5920, Laag, Links);
    return false;
  }
  // The layer's values go into a copy of the soil record; the calculation's
  // routine reads the rest of the side (depths, weights) from it, and the
  // levels as the user typed them.
  auto kopie = std::make_unique<TGrondlagen>(Grondlagen);
  // The counts as the run has them: the soil window raises them by one while
  // it is open, and with a raised count the last layer's bottom was the
  // untyped row below it (depth 0) instead of the wall toe, which moved the
  // middle of the layer where a sloping surface's neutral coefficient is
  // taken.
  for (int f = 1; f <= MaxBouwfasen; ++f) {
    kopie->AantalLagenLinks[f] = RustAantalLagen(true, f);
    kopie->AantalLagenRechts[f] = RustAantalLagen(false, f);
  }
  // The passive friction stored negative, as the soil window stores it.
  const TLaagSterkte sterkte{H.Phi, H.DeltaActief, PassieveWandwrijving(H.DeltaPassief), H.Cohesie};
  TLaagCoefficienten W;
  bool fout = !BerekenenLaagCoefficienten(InvoerNu(), *kopie, Links, Fase, Laag - 1, sterkte, Aardbeving, W, Melding);
  Uit = {W.Ka, W.K0, W.Kp, W.CohesieTermActief, W.CohesieTermPassief};
  if (!fout && !AllesEindig(Uit)) fout = true;
  if (fout && Melding.empty()) Melding = LaagMelding(5920, Laag, Links);
  return !fout;
}

double AfrondenAsGrens(double Waarde) {
  if (!std::isfinite(Waarde)) return 0;
  const double v = std::clamp(Waarde, -1e9, 1e9);
  if (v > 0) return std::min(std::ceil(1.025 * v), 1e9);
  return std::floor(v);
}

TVeerSoort VeerSoort() {
  if (Rekenopties.NietLineaireBeddingstijfheid) return TVeerSoort::TriLineair;
  return Rekenopties.ConstanteBeddingstijfheid ? TVeerSoort::Constant : TVeerSoort::Spanningsafhankelijk;
}

TVeerkarakteristiek BerekenenVeerPunten(const TVeerInvoer& In) {
  TVeerkarakteristiek R;
  const double s = In.SigmaV, La = In.La, Ln = In.Ln, Lp = In.Lp;
  const auto C = [&](double labda) { return In.CohesieTerm ? 2 * In.Cohesie * std::sqrt(std::max(labda, 0.0)) : 0.0; };
  R.K1 = In.Soort == TVeerSoort::Spanningsafhankelijk ? s * (Lp - La) / In.Rek : In.K1;
  R.NeutraleSpanning = s * Ln;
  const double k1 = R.K1;
  const TPunt p1{1000 * s * (La - Ln) / k1, s * La - C(La)};
  const TPunt p0{5 * p1.x, p1.y};
  auto& P = R.Punten;
  if (In.Soort != TVeerSoort::TriLineair) {
    const TPunt p2{1000 * s * (Lp - Ln) / k1, s * Lp + C(Lp)};
    P = {p0, p1, p2, {2 * p2.x, p2.y}};
  } else {
    const double A = In.A, B = In.B;
    TPunt p2, p3, p4;
    p2.y = s * (La + A * (Lp - La)) + A * C(Lp);
    p2.x = 1000 * s * (La + A * (Lp - La) - Ln) / k1;
    // The calculation's law: every branch starts from the active point.
    p3.y = s * (La + B * (Lp - La)) + B * C(Lp);
    p3.x = p1.x + 1000 * (p3.y - s * La) / In.K2;
    p4.y = s * Lp + C(Lp);
    p4.x = p1.x + 1000 * (p4.y - s * La) / In.K3;
    P = {p0, p1, p2, p3, p4, {1.5 * p4.x, p4.y}};
  }
  // The ranges count the origin, as the six-point table of the linear kind
  // holds (0, 0) in its unused places.
  double xmin = 0, xmax = 0, ymax = 0;
  for (const TPunt& q : P) {
    xmin = std::min(xmin, q.x);
    xmax = std::max(xmax, q.x);
    ymax = std::max(ymax, q.y);
  }
  R.XMin = AfrondenAsGrens(xmin);
  R.XMax = AfrondenAsGrens(xmax);
  R.YMin = 0;
  R.YMax = AfrondenAsGrens(ymax);
  return R;
}

TVeerUitkomst BerekenenVeerkarakteristiek(const TVeerVraag& V) {
  TVeerUitkomst U;
  if (V.SigmaV <= 0 || !V.Kolom) return U;
  const auto melding = [&](std::string t, MeldingSoort s = MeldingSoort::Fout) { U.Meldingen.push_back({std::move(t), s}); };
  const bool links = V.Links;
  const std::string S = ZijdeTekst(links), laag = std::to_string(V.Laag);
  const TVeerSoort soort = VeerSoort();
  TVeerInvoer In;
  In.Soort = soort;
  In.SigmaV = V.SigmaV;
  In.CohesieTerm = V.CohesieTerm;
  In.A = Grondinvoer.TriLineairKnikpuntA;
  In.B = Grondinvoer.TriLineairKnikpuntB;
  bool F = false;

  // The moduli of the chosen top or bottom; a zero one refuses the layer.
  const auto stijfheden = [&] {
    if (soort == TVeerSoort::TriLineair) {
      const int k = V.Boven ? 9 : 10;
      In.K1 = V.Kolom(k);
      In.K2 = V.Kolom(k + 2);
      In.K3 = V.Kolom(k + 4);
      if (In.K1 == 0 || In.K2 == 0 || In.K3 == 0) {
        melding(GetString(1706) + laag + S);
        F = true;
      }
    } else if (soort == TVeerSoort::Constant) {
      In.K1 = V.Kolom(V.Boven ? 9 : 10);
      if (In.K1 == 0) {
        melding(GetString(1706) + laag + S);
        F = true;
      }
    }
  };
  // The stretch of the stress-dependent kind: 0 ends everything, above 1
  // is questioned and drawn.
  const auto rek = [&]() -> bool {
    if (soort != TVeerSoort::Spanningsafhankelijk) return true;
    In.Rek = V.Kolom(9);
    if (In.Rek == 0) {
      melding(GetString(2287) + laag + GetString(1796) + "; " + S);
      return false;
    }
    if (In.Rek > 1)
      melding(GetString(2288) + laag + GetString(2289) + " (" + FormaterenGetal(In.Rek, 9, 9, 4) + "); " +
                  GetString(2290) + "; " + S,
              MeldingSoort::Waarschuwing);
    return true;
  };

  In.Cohesie = V.Kolom(8);
  if (Rekenopties.LabdasDoorProgramma) {
    // Equal wall friction: the passive one is the active one on both sides,
    // as the soil window stores it.
    const TLaagHoeken H{V.Kolom(5), V.Kolom(6), Rekenopties.WandwrijvingActiefGelijkPassief ? V.Kolom(6) : V.Kolom(7),
                        In.Cohesie};
    if (std::string fout = ControlerenHoeken(H, V.Laag, links); !fout.empty()) {
      melding(std::move(fout));
      F = true;
    } else {
      TLaagConstanten c;
      std::string m;
      const int fase = V.Aardbeving ? V.FaseAardbeving : V.Fase;
      if (!BerekenenConstanten(links, fase, V.Laag, H, V.Aardbeving, c, m)) {
        melding(std::move(m));
        F = true;
      } else {
        In.La = c.Ka;
        In.Ln = c.K0;  // the over-consolidation is in it once
        In.Lp = c.Kp;
        stijfheden();
      }
    }
    if (!rek()) return U;
    if (!F && soort == TVeerSoort::Spanningsafhankelijk && In.Lp <= In.La) {
      melding(GetString(1703));
      F = true;
    }
  } else {
    In.La = V.Kolom(5);
    In.Ln = V.Kolom(6);
    In.Lp = V.Kolom(7);
    if (links) {
      const struct {
        bool mislukt;
        int tekst;
      } toetsen[] = {{In.La <= 0, 1705}, {In.La >= In.Ln, 1702}, {In.Ln >= In.Lp, 1704}, {In.La >= In.Lp, 1703}};
      for (const auto& t : toetsen)
        if (t.mislukt) {
          melding(GetString(t.tekst));
          F = true;
        }
    } else {
      // The right side's coefficients are drawn as they are, as long as
      // the curve can be computed: a root of a coefficient and a modulus
      // that follows from their difference need them above 0.
      if (In.La <= 0) {
        melding(GetString(1705));
        F = true;
      } else if (In.Lp <= 0 || (soort == TVeerSoort::Spanningsafhankelijk && In.Lp <= In.La)) {
        melding(GetString(1703));
        F = true;
      }
    }
    stijfheden();
    if (!rek()) return U;
  }
  if (F) return U;

  U.OCRLabel = Rekenopties.LabdasDoorProgramma && OCRWaarde(links, V.Fase, V.Laag) != 1;
  TVeerkarakteristiek K = BerekenenVeerPunten(In);
  for (const TPunt& q : K.Punten)
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) return U;
  U.Karakteristiek = std::move(K);
  U.Getekend = true;
  return U;
}

}  // namespace ormitra::plots
