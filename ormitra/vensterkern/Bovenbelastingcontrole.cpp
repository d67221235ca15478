#include "ormitra/vensterkern/Bovenbelastingcontrole.h"

#include <algorithm>

#include "ormitra/model/Bovenbelasting.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Invoerregels.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

namespace {

std::string T(int n) { return ResourceLocalizer::GetString(n); }

// The model's fields of one side.
struct TZijde {
  FaseVlag &GelijkSpreiding, &GelijkSpreiding45, &GelijkVariabel, &GelijkAanwezig;
  FaseGetal &GelijkGrootte, &GelijkBreedte, &GelijkSigma;
  FaseVlag &TrapSpreiding, &TrapSpreiding45, &TrapVariabel, &TrapAanwezig;
  FaseGetal &Q1, &Q2, &AfstandQ1, &AfstandQ2, &TrapBreedte;
  TPuntOfLijnlast &Lijn, &Punt;
  FaseVlag &LijnAanwezig, &PuntAanwezig;
  QWILLEKEURIG &WilGrootte, &WilAfstand;
  NWILLEKEURIG& WilAantal;
  FaseVlag& WilVariabel;
  Reeks<int, 1, MaxPuntStappen>& PuntStappen;
  bool Links;

  FaseGetal& LijnGrootte(TPuntOfLijnlast& l) const { return Links ? l.GrootteLinks : l.GrootteRechts; }
  FaseGetal& LijnAfstand(TPuntOfLijnlast& l) const { return Links ? l.AfstandLinks : l.AfstandRechts; }
  FaseVlag& LijnVariabel(TPuntOfLijnlast& l) const { return Links ? l.VariabelLinks : l.VariabelRechts; }
};

TZijde Zijde(bool L) {
  auto& g = VlakkeBelastingen.GelijkmatigeBelasting;
  auto& t = VlakkeBelastingen.TrapeziumBelasting;
  auto& w = VlakkeBelastingen.WillekeurigeBovenbelasting;
  return TZijde{L ? g.SpreidingLinks : g.SpreidingRechts,
                L ? g.Spreiding45GradenLinks : g.Spreiding45GradenRechts,
                L ? g.VariabelLinks : g.VariabelRechts,
                L ? VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks : VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts,
                L ? g.GrootteLinks : g.GrootteRechts,
                L ? g.BreedteLinks : g.BreedteRechts,
                L ? g.SigmaLinks : g.SigmaRechts,
                L ? t.SpreidingLinks : t.SpreidingRechts,
                L ? t.Spreiding45GradenLinks : t.Spreiding45GradenRechts,
                L ? t.VariabelLinks : t.VariabelRechts,
                L ? VlakkeBelastingen.TrapeziumBelastingAanwezigLinks : VlakkeBelastingen.TrapeziumBelastingAanwezigRechts,
                L ? t.GrootteQ1Links : t.GrootteQ1Rechts,
                L ? t.GrootteQ2Links : t.GrootteQ2Rechts,
                L ? t.AfstandQ1Links : t.AfstandQ1Rechts,
                L ? t.AfstandQ2Links : t.AfstandQ2Rechts,
                L ? t.BreedteLinks : t.BreedteRechts,
                VlakkeBelastingen.Lijnlast,
                VlakkeBelastingen.Puntlast,
                L ? VlakkeBelastingen.LijnlastAanwezigLinks : VlakkeBelastingen.LijnlastAanwezigRechts,
                L ? VlakkeBelastingen.PuntlastAanwezigLinks : VlakkeBelastingen.PuntlastAanwezigRechts,
                L ? w.GrootteLinks : w.GrootteRechts,
                L ? w.AfstandLinks : w.AfstandRechts,
                L ? w.AantalLinks : w.AantalRechts,
                L ? w.VariabelLinks : w.VariabelRechts,
                L ? VlakkeBelastingen.AantalPuntStappenLinks : VlakkeBelastingen.AantalPuntStappenRechts,
                L};
}

// FoutTekst := first text + phase + second text (none: 0).
bool Fout(std::string& FoutTekst, int Links, int Rechts, bool L, int p, int Tweede) {
  FoutTekst = T(L ? Links : Rechts) + std::to_string(p) + (Tweede ? T(Tweede) : std::string());
  return true;
}

bool WillekeurigBelast(const TZijde& z, int p) {
  const int n = std::clamp(z.WilAantal[p], 0, MaxWillekeurigePunten);
  for (int i = 1; i <= n; ++i)
    if (z.WilGrootte[p][i] != 0) return true;
  return false;
}

}  // namespace

bool OpslaanOppervlaktelast(bool L, int Soort, int p, const TOppervlakteInvoer& in, std::string& FoutTekst) {
  const TZijde z = Zijde(L);
  switch (Soort) {
    case SoortGelijkmatig:
      z.GelijkSpreiding45[p] = in.Spreiding45Graden;
      z.GelijkSpreiding[p] = in.Spreiding;
      z.GelijkGrootte[p] = in.Grootte1;
      if (in.Spreiding) {
        z.GelijkBreedte[p] = in.Breedte;
        if (in.Breedte <= 0) return Fout(FoutTekst, 598, 610, L, p, 599);
      }
      if (Rekenopties.ProbabilistischeBerekening) {
        z.GelijkSigma[p] = in.Sigma;
        if (in.Sigma < 0) return Fout(FoutTekst, 600, 611, L, p, 601);
      }
      z.GelijkAanwezig[p] = in.Grootte1 != 0;
      if (!Rekenopties.KlassiekeCoefficienten) z.GelijkVariabel[p] = in.Variabel;
      return false;
    case SoortTrapezium:
      z.TrapSpreiding45[p] = in.Spreiding45Graden;
      z.Q1[p] = in.Grootte1;
      z.AfstandQ1[p] = in.Afstand1;
      z.Q2[p] = in.Grootte2;
      z.AfstandQ2[p] = in.Afstand2;
      if (in.Afstand1 < 0) return Fout(FoutTekst, 602, 612, L, p, 0);
      if (in.Afstand2 <= in.Afstand1) return Fout(FoutTekst, 603, 613, L, p, 0);
      z.TrapSpreiding[p] = in.Spreiding;
      if (in.Spreiding) {
        z.TrapBreedte[p] = in.Breedte;
        if (in.Breedte <= 0) return Fout(FoutTekst, 604, 614, L, p, 599);
      }
      z.TrapAanwezig[p] = in.Grootte1 != 0 || in.Grootte2 != 0;
      if (!Rekenopties.KlassiekeCoefficienten) z.TrapVariabel[p] = in.Variabel;
      return false;
    case SoortLijnlast:
    case SoortPuntlast: {
      TPuntOfLijnlast& l = Soort == SoortLijnlast ? z.Lijn : z.Punt;
      z.LijnGrootte(l)[p] = in.Grootte1;
      z.LijnAfstand(l)[p] = in.Afstand1;
      if (in.Grootte1 != 0 && in.Afstand1 <= 0)
        return Soort == SoortLijnlast ? Fout(FoutTekst, 605, 615, L, p, 599) : Fout(FoutTekst, 606, 616, L, p, 599);
      (Soort == SoortLijnlast ? z.LijnAanwezig : z.PuntAanwezig)[p] = in.Grootte1 != 0;
      if (!Rekenopties.KlassiekeCoefficienten) z.LijnVariabel(l)[p] = in.Variabel;
      return false;
    }
    case SoortWillekeurig: {
      if (!in.Ongewijzigd) z.WilAantal[p] = std::clamp(in.Aantal, 2, MaxWillekeurigePunten);
      ControleOpNulInvoerWillekBelasting(z.WilAfstand, z.WilGrootte, p, z.WilAantal);
      const int n = std::clamp(z.WilAantal[p], 0, MaxWillekeurigePunten);
      for (int i = 1; i <= n; ++i) {
        const auto [grootte, afstand] = in.Punt ? in.Punt(i) : std::pair{0.0, 0.0};
        z.WilGrootte[p][i] = grootte;
        z.WilAfstand[p][i] = afstand;
      }
      // Judged by every ordinate, not the first two only: a load that starts
      // at 0 and rises later still needs a sound geometry.
      if (WillekeurigBelast(z, p)) {
        for (int i = 1; i <= n; ++i) {
          if (z.WilAfstand[p][i] < 0) return Fout(FoutTekst, 607, 617, L, p, 608);
          if (i > 1 && z.WilAfstand[p][i] <= z.WilAfstand[p][i - 1]) return Fout(FoutTekst, 609, 618, L, p, 0);
        }
      }
      if (!in.Ongewijzigd) z.PuntStappen[p] = std::clamp(in.PuntStappen, 5, 100);
      if (!Rekenopties.KlassiekeCoefficienten) z.WilVariabel[p] = in.Variabel;
      return false;
    }
    default:
      return false;
  }
}

TOppervlakteVelden OppervlakteVelden(bool L, int Soort) {
  const TZijde z = Zijde(L);
  TOppervlakteVelden v;
  switch (Soort) {
    case SoortGelijkmatig:
      v.Grootte1 = &z.GelijkGrootte;
      v.Spreiding = &z.GelijkSpreiding;
      v.Spreiding45Graden = &z.GelijkSpreiding45;
      v.Breedte = &z.GelijkBreedte;
      v.Sigma = &z.GelijkSigma;
      v.Variabel = &z.GelijkVariabel;
      v.Aanwezig = &z.GelijkAanwezig;
      break;
    case SoortTrapezium:
      v.Grootte1 = &z.Q1;
      v.Afstand1 = &z.AfstandQ1;
      v.Grootte2 = &z.Q2;
      v.Afstand2 = &z.AfstandQ2;
      v.Spreiding = &z.TrapSpreiding;
      v.Spreiding45Graden = &z.TrapSpreiding45;
      v.Breedte = &z.TrapBreedte;
      v.Variabel = &z.TrapVariabel;
      v.Aanwezig = &z.TrapAanwezig;
      break;
    case SoortLijnlast:
    case SoortPuntlast: {
      TPuntOfLijnlast& l = Soort == SoortLijnlast ? z.Lijn : z.Punt;
      v.Grootte1 = &z.LijnGrootte(l);
      v.Afstand1 = &z.LijnAfstand(l);
      v.Variabel = &z.LijnVariabel(l);
      v.Aanwezig = Soort == SoortLijnlast ? &z.LijnAanwezig : &z.PuntAanwezig;
      break;
    }
    case SoortWillekeurig:
      v.PuntGrootte = &z.WilGrootte;
      v.PuntAfstand = &z.WilAfstand;
      v.Aantal = &z.WilAantal;
      v.PuntStappen = &z.PuntStappen;
      v.Variabel = &z.WilVariabel;
      break;
    default:
      break;
  }
  return v;
}

void VernieuwenAanwezigheid(bool L, int Soort, int p) {
  const TOppervlakteVelden v = OppervlakteVelden(L, Soort);
  if (!v.Aanwezig) return;
  (*v.Aanwezig)[p] = (*v.Grootte1)[p] != 0 || (v.Grootte2 && (*v.Grootte2)[p] != 0);
}

bool OppervlaktelastAanwezig(bool L, int Soort, int p) {
  const TZijde z = Zijde(L);
  switch (Soort) {
    case SoortGelijkmatig: return z.GelijkAanwezig[p];
    case SoortTrapezium: return z.TrapAanwezig[p];
    case SoortLijnlast: return z.LijnAanwezig[p];
    case SoortPuntlast: return z.PuntAanwezig[p];
    case SoortWillekeurig: return WillekeurigBelast(z, p);
    default: return false;
  }
}

bool ControlerenGekniktMaaiveldLasten(std::string& FoutTekst) {
  const auto& g = GekniktMaaiveldLasten;
  auto fout = [&](int Eerste, int j, int p, int Laatste) {
    FoutTekst = T(Eerste) + std::to_string(j) + T(554) + std::to_string(p) + T(Laatste);
    return true;
  };
  for (int p = 1; p <= AantalFasen(); ++p) {
    for (const bool links : {true, false}) {
      const int nLijn = std::clamp((links ? GekniktMaaiveldLasten.AantalLijnlastenLinks : GekniktMaaiveldLasten.AantalLijnlastenRechts)[p], 0, MaxStrooklasten);
      const auto& afstand = links ? g.LijnAfstandLinks : g.LijnAfstandRechts;
      for (int j = 1; j <= nLijn; ++j)
        if (afstand[p][j] <= 0) return fout(553, j, p, links ? 555 : 560);
      const int nBlok = std::clamp((links ? GekniktMaaiveldLasten.AantalBloklastenLinks : GekniktMaaiveldLasten.AantalBloklastenRechts)[p], 0, MaxStrooklasten);
      const auto& begin = links ? g.BlokBeginLinks : g.BlokBeginRechts;
      const auto& eind = links ? g.BlokEindLinks : g.BlokEindRechts;
      const int waarde = links ? 557 : 561, volgorde = links ? 559 : 562;
      for (int j = 1; j <= nBlok; ++j) {
        if (begin[p][j] <= 0) return fout(556, j, p, waarde);
        if (eind[p][j] <= 0) return fout(558, j, p, waarde);
        if (begin[p][j] >= eind[p][j]) return fout(558, j, p, volgorde);
      }
    }
  }
  return false;
}

bool ControlerenNormaalkracht(int p, std::string& FoutTekst) {
  std::string fout = NormaalkrachtFout(NormaalkrachtWand, Rekenopties, Wand, p);
  if (fout.empty()) return false;
  FoutTekst = std::move(fout);
  return true;
}

void KopierenOppervlaktelast(bool L, int Soort, int v, int n) {
  const TZijde z = Zijde(L);
  switch (Soort) {
    case SoortGelijkmatig:
      z.GelijkSpreiding45[n] = z.GelijkSpreiding45[v];
      z.GelijkSpreiding[n] = z.GelijkSpreiding[v];
      z.GelijkGrootte[n] = z.GelijkGrootte[v];
      z.GelijkBreedte[n] = z.GelijkBreedte[v];
      if (Rekenopties.ProbabilistischeBerekening) z.GelijkSigma[n] = z.GelijkSigma[v];
      z.GelijkAanwezig[n] = z.GelijkAanwezig[v];
      if (!Rekenopties.KlassiekeCoefficienten) z.GelijkVariabel[n] = z.GelijkVariabel[v];
      break;
    case SoortTrapezium:
      z.TrapSpreiding45[n] = z.TrapSpreiding45[v];
      z.TrapSpreiding[n] = z.TrapSpreiding[v];
      z.Q1[n] = z.Q1[v];
      z.Q2[n] = z.Q2[v];
      z.AfstandQ1[n] = z.AfstandQ1[v];
      z.AfstandQ2[n] = z.AfstandQ2[v];
      z.TrapBreedte[n] = z.TrapBreedte[v];
      z.TrapAanwezig[n] = z.TrapAanwezig[v];
      if (!Rekenopties.KlassiekeCoefficienten) z.TrapVariabel[n] = z.TrapVariabel[v];
      break;
    case SoortLijnlast:
    case SoortPuntlast: {
      TPuntOfLijnlast& l = Soort == SoortLijnlast ? z.Lijn : z.Punt;
      z.LijnGrootte(l)[n] = z.LijnGrootte(l)[v];
      z.LijnAfstand(l)[n] = z.LijnAfstand(l)[v];
      FaseVlag& aanwezig = Soort == SoortLijnlast ? z.LijnAanwezig : z.PuntAanwezig;
      aanwezig[n] = aanwezig[v];
      if (!Rekenopties.KlassiekeCoefficienten) z.LijnVariabel(l)[n] = z.LijnVariabel(l)[v];
      break;
    }
    case SoortWillekeurig: {
      z.WilAantal[n] = std::clamp(z.WilAantal[v], 2, MaxWillekeurigePunten);
      for (int i = 1; i <= z.WilAantal[n]; ++i) {
        z.WilGrootte[n][i] = z.WilGrootte[v][i];
        z.WilAfstand[n][i] = z.WilAfstand[v][i];
      }
      ControleOpNulInvoerWillekBelasting(z.WilAfstand, z.WilGrootte, n, z.WilAantal);
      z.PuntStappen[n] = std::clamp(z.PuntStappen[v], 5, 100);
      if (!Rekenopties.KlassiekeCoefficienten) z.WilVariabel[n] = z.WilVariabel[v];
      break;
    }
    default:
      break;
  }
}

}  // namespace ormitra
