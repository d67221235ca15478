#include "ormitra/vensterkern/Overzichten.h"

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

namespace {

std::string T(int n) { return ResourceLocalizer::GetString(n); }
std::string F(double x) { return FormaterenGetal(x, 9, 9, 3); }
std::string G(double x) { return FormaterenGetal(x, 12, 12, 3); }
std::string B(int k) { return std::string(static_cast<std::size_t>(k), ' '); }
std::string N(int i, int w) {
  std::string s = std::to_string(i);
  return s.size() < static_cast<std::size_t>(w) ? B(w - static_cast<int>(s.size())) + s : s;
}

// The line that says whether the loads above it are variable; it has no
// meaning with classic safety coefficients.
void VariabelRegel(std::vector<std::string>& r, bool Variabel) {
  if (!Rekenopties.KlassiekeCoefficienten) r.push_back(T(Variabel ? 1730 : 1729));
}

struct TAnkerzijde {
  int Kop, LijstKop;
  const FaseAantal& Aantal;
  const FaseTabel<MaxAnkers, int>& TypeNr;
  const AnkerTabel &Diepte, &Lengte, &Hoek;
  bool Schot;
  double Boven, Onder, Afstand;
};

void Ankers(std::vector<std::string>& r, const TAnkerzijde& z, int p) {
  r.push_back(T(z.Kop));
  if (z.Aantal[p] == 1 && z.Schot) {
    r.push_back(T(z.LijstKop));
    r.push_back(T(1449) + F(z.Boven));
    r.push_back(T(1450) + F(z.Onder));
    r.push_back(T(1451) + F(z.Afstand));
    r.push_back(T(1452) + F(z.Diepte[p][1]));
    r.push_back(T(1453) + F(z.Lengte[p][1]));
    r.push_back(T(1454) + F(z.Hoek[p][1]));
    r.push_back(T(1455) + std::to_string(z.TypeNr[p][1]));
    return;
  }
  r.push_back(T(1456));
  r.push_back(B(11) + "[m]" + B(6) + "[m]" + "     [" + T(643) + "]");
  r.push_back(std::string(38, '-'));
  for (int i = 1; i <= std::min(z.Aantal[p], MaxAnkers); ++i)
    r.push_back(std::string(" ") + N(z.TypeNr[p][i], 3) + B(3) + F(z.Diepte[p][i]) + " " + F(z.Lengte[p][i]) + " " +
                F(z.Hoek[p][i]));
}

void Steunpunten(std::vector<std::string>& r, int Kop, int Aantal, const SteunpuntTabel& Diepte, int p) {
  r.push_back(T(Kop));
  r.push_back(T(1462));
  r.push_back(B(11) + "[m]");
  r.push_back(std::string(20, '-'));
  for (int i = 1; i <= Aantal; ++i) r.push_back(std::string(" ") + N(i, 2) + B(5) + F(Diepte[p][i]));
}

}  // namespace

std::vector<std::string> OverzichtHorizontaleCondities() {
  std::vector<std::string> r;
  for (int p = 1; p <= AantalBouwfasen; ++p) {
    const std::size_t begin = r.size() + 1;
    r.push_back(T(488) + std::to_string(p));

    if (const int n = std::min(HorizontaleKrachten.Aantal[p], MaxHorizontaleKrachten); n > 0) {
      r.push_back(T(1441));
      r.push_back(T(1442));
      r.push_back(B(11) + T(2316) + B(10) + T(2313));
      r.push_back(std::string(38, '-'));
      for (int i = 1; i <= n; ++i)
        r.push_back(B(2) + N(i, 2) + B(4) + F(HorizontaleKrachten.Plaats[p][i]) + B(6) +
                    F(HorizontaleKrachten.Grootte[p][i]));
      VariabelRegel(r, HorizontaleKrachten.Variabel[p]);
    }

    // A load is listed when any of its ordinates is not 0 (a load that
    // starts at 0 is still a load).
    const auto& w = WillekeurigeBelastingWand;
    const int nw = std::min(w.Aantal[p], MaxWandlastPunten);
    bool belast = false;
    for (int i = 1; i <= nw; ++i) belast = belast || w.Grootte[p][i] != 0;
    if (belast) {
      r.push_back(T(1443));
      r.push_back(T(1444));
      r.push_back(T(1465) + B(4) + "[m]" + B(9) + "[kN/m']");
      r.push_back(std::string(38, '-'));
      for (int i = 1; i <= nw; ++i)
        r.push_back(std::string(" ") + N(i, 2) + B(4) + F(w.Coordinaat[p][i]) + B(6) + F(w.Grootte[p][i]));
      VariabelRegel(r, w.Variabel[p]);
    }

    if (const int n = std::min(Momenten.Aantal[p], MaxMomenten); n > 0) {
      r.push_back(T(1445));
      r.push_back(T(1446));
      r.push_back(B(11) + "[m]" + B(10) + T(2318));
      r.push_back(std::string(38, '-'));
      for (int i = 1; i <= n; ++i)
        r.push_back(std::string(" ") + N(i, 2) + B(4) + F(Momenten.Plaats[p][i]) + B(6) + F(Momenten.Grootte[p][i]));
      VariabelRegel(r, Momenten.Variabel[p]);
    }

    if (Verankering.AantalAnkersLinks[p] > 0)
      Ankers(r,
             {1447, 1448, Verankering.AantalAnkersLinks, Verankering.AnkerTypeNrLinks, Verankering.AnkerDiepteLinks, Verankering.AnkerLengteLinks, Verankering.AnkerHoekLinks,
              Verankering.AnkerschotAanwezigLinks, Verankering.AnkerschotBovenkantLinks, Verankering.AnkerschotOnderkantLinks, Verankering.AnkerschotAfstandLinks},
             p);
    if (Verankering.AantalAnkersRechts[p] > 0)
      Ankers(r,
             {1457, 1458, Verankering.AantalAnkersRechts, Verankering.AnkerTypeNrRechts, Verankering.AnkerDiepteRechts, Verankering.AnkerLengteRechts,
              Verankering.AnkerHoekRechts, Verankering.AnkerschotAanwezigRechts, Verankering.AnkerschotBovenkantRechts, Verankering.AnkerschotOnderkantRechts,
              Verankering.AnkerschotAfstandRechts},
             p);

    if (const int n = std::min(VerendeSteunpunten.AantalVerendeSteunpunten[p], MaxSteunpunten); n > 0) {
      r.push_back(T(1459));
      r.push_back(T(1460));
      r.push_back(B(11) + "[m]" + B(6) + "[kN/m']" + B(13) + T(2314));
      r.push_back(std::string(56, '-'));
      for (int i = 1; i <= n; ++i) {
        std::string regel = B(2) + N(i, 2) + B(2) + F(VerendeSteunpunten.VerendSteunpuntDiepte[p][i]) + B(3) +
                            G(VerendeSteunpunten.VerendSteunpuntStijfheid[p][i]);
        if (RotatieStijfheidVerendeSteunpunten) regel += B(9) + G(VerendeSteunpunten.VerendSteunpuntRotatieStijfheid[p][i]);
        r.push_back(regel);
      }
    }
    if (const int n = std::min(VasteSteunpunten.AantalVasteSteunpunten[p], MaxSteunpunten); n > 0)
      Steunpunten(r, 1461, n, VasteSteunpunten.VastSteunpuntDiepte, p);
    if (const int n = std::min(Inklemmingen.AantalInklemmingen[p], MaxSteunpunten); n > 0)
      Steunpunten(r, 2354, n, Inklemmingen.InklemmingDiepte, p);

    if (OnderwaterbetonZijde[p] == 1 || OnderwaterbetonZijde[p] == 2) {
      r.push_back(T(OnderwaterbetonZijde[p] == 1 ? 1463 : 1464));
      r.push_back(T(773) + F(OnderwaterbetonBovenkant[p]) + " [m]");
      r.push_back(T(774) + F(OnderwaterbetonOnderkant[p]) + " [m]");
    }

    if (r.size() == begin) r.push_back(T(525));
    r.push_back(" ");
  }
  return r;
}

namespace {

std::string Hoektekst(bool Graden45) { return Graden45 ? T(494) : T(494) + " + phi/2"; }

// The five loads of one side of a flat surface.
void VlakkeZijde(std::vector<std::string>& r, int p, bool Links) {
  const auto& g = VlakkeBelastingen.GelijkmatigeBelasting;
  const auto& t = VlakkeBelastingen.TrapeziumBelasting;
  const auto& w = VlakkeBelastingen.WillekeurigeBovenbelasting;
  if ((Links ? VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks : VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts)[p]) {
    r.push_back(T(Links ? 489 : 510));
    r.push_back(T(490) + F((Links ? g.GrootteLinks : g.GrootteRechts)[p]));
    if (Rekenopties.ProbabilistischeBerekening) r.push_back(T(491) + F((Links ? g.SigmaLinks : g.SigmaRechts)[p]));
    if ((Links ? g.SpreidingLinks : g.SpreidingRechts)[p]) {
      r.push_back(T(492));
      r.push_back(T(493) + F((Links ? g.BreedteLinks : g.BreedteRechts)[p]));
      r.push_back(T(495) + Hoektekst((Links ? g.Spreiding45GradenLinks : g.Spreiding45GradenRechts)[p]));
    }
    VariabelRegel(r, (Links ? g.VariabelLinks : g.VariabelRechts)[p]);
  }
  if ((Links ? VlakkeBelastingen.TrapeziumBelastingAanwezigLinks : VlakkeBelastingen.TrapeziumBelastingAanwezigRechts)[p]) {
    r.push_back(T(Links ? 496 : 511));
    r.push_back(T(497) + F((Links ? t.GrootteQ1Links : t.GrootteQ1Rechts)[p]));
    r.push_back(T(498) + F((Links ? t.GrootteQ2Links : t.GrootteQ2Rechts)[p]));
    r.push_back(" ");
    r.push_back(T(499) + F((Links ? t.AfstandQ1Links : t.AfstandQ1Rechts)[p]));
    r.push_back(T(500) + F((Links ? t.AfstandQ2Links : t.AfstandQ2Rechts)[p]));
    if ((Links ? t.SpreidingLinks : t.SpreidingRechts)[p]) {
      r.push_back(T(492));
      r.push_back(T(493) + F((Links ? t.BreedteLinks : t.BreedteRechts)[p]));
      r.push_back(T(495) + Hoektekst((Links ? t.Spreiding45GradenLinks : t.Spreiding45GradenRechts)[p]));
    }
    VariabelRegel(r, (Links ? t.VariabelLinks : t.VariabelRechts)[p]);
  }
  const struct {
    const FaseVlag& Aanwezig;
    const TPuntOfLijnlast& Last;
    int Kop;
  } lasten[] = {{Links ? VlakkeBelastingen.LijnlastAanwezigLinks : VlakkeBelastingen.LijnlastAanwezigRechts, VlakkeBelastingen.Lijnlast, Links ? 501 : 512},
                {Links ? VlakkeBelastingen.PuntlastAanwezigLinks : VlakkeBelastingen.PuntlastAanwezigRechts, VlakkeBelastingen.Puntlast, Links ? 504 : 513}};
  for (const auto& l : lasten) {
    if (!l.Aanwezig[p]) continue;
    r.push_back(T(l.Kop));
    r.push_back(T(502) + F((Links ? l.Last.GrootteLinks : l.Last.GrootteRechts)[p]));
    r.push_back(T(503) + F((Links ? l.Last.AfstandLinks : l.Last.AfstandRechts)[p]));
    VariabelRegel(r, (Links ? l.Last.VariabelLinks : l.Last.VariabelRechts)[p]);
  }
  if (const int n = std::min((Links ? w.AantalLinks : w.AantalRechts)[p], MaxWillekeurigePunten); n > 0) {
    r.push_back(T(Links ? 505 : 514));
    for (int i = 1; i <= n; ++i) {
      r.push_back(T(515) + std::to_string(i));
      r.push_back(T(506) + F((Links ? w.AfstandLinks : w.AfstandRechts)[p][i]));
      r.push_back(T(507) + F((Links ? w.GrootteLinks : w.GrootteRechts)[p][i]));
    }
    r.push_back(T(508) + std::to_string((Links ? VlakkeBelastingen.AantalPuntStappenLinks : VlakkeBelastingen.AantalPuntStappenRechts)[p]) + T(509));
    VariabelRegel(r, (Links ? w.VariabelLinks : w.VariabelRechts)[p]);
  }
}

void Lijnlasten(std::vector<std::string>& r, int Kop, int n, const StrooklastTabel& Afstand,
                const StrooklastTabel& Grootte, bool Variabel, int p) {
  r.push_back(T(Kop));
  r.push_back(T(517));
  r.push_back(B(4) + T(2316) + B(18) + T(2313));
  r.push_back(std::string(36, '='));
  for (int j = 1; j <= n; ++j) r.push_back(F(Afstand[p][j]) + B(10) + F(Grootte[p][j]));
  VariabelRegel(r, Variabel);
  r.push_back(" ");
}

// The right block table sits one column further left than the left one.
void Bloklasten(std::vector<std::string>& r, int Kop, int n, const StrooklastTabel& Begin,
                const StrooklastTabel& Eind, const StrooklastTabel& Grootte, bool Variabel, int p, int Ruimte) {
  r.push_back(T(Kop));
  r.push_back(T(519));
  r.push_back(B(11) + T(2316) + B(18) + T(2316) + B(19) + T(2313));
  r.push_back(std::string(65, '='));
  for (int j = 1; j <= n; ++j)
    r.push_back(F(Begin[p][j]) + B(Ruimte) + F(Eind[p][j]) + B(Ruimte - 4) + F(Grootte[p][j]));
  VariabelRegel(r, Variabel);
  r.push_back(" ");
}

}  // namespace

std::vector<std::string> OverzichtVerticaleBelastingen() {
  std::vector<std::string> r;
  const auto& k = GekniktMaaiveldLasten;
  for (int p = 1; p <= AantalBouwfasen; ++p) {
    const std::size_t begin = r.size() + 1;
    r.push_back(T(488) + std::to_string(p));
    if (Rekenopties.GekniktMaaiveld) {
      if (const int n = std::min(GekniktMaaiveldLasten.AantalLijnlastenLinks[p], MaxStrooklasten); n > 0)
        Lijnlasten(r, 516, n, k.LijnAfstandLinks, k.LijnGrootteLinks, k.LijnVariabelLinks[p], p);
      if (const int n = std::min(GekniktMaaiveldLasten.AantalBloklastenLinks[p], MaxStrooklasten); n > 0)
        Bloklasten(r, 518, n, k.BlokBeginLinks, k.BlokEindLinks, k.BlokGrootteLinks, k.BlokVariabelLinks[p], p, 16);
      if (const int n = std::min(GekniktMaaiveldLasten.AantalLijnlastenRechts[p], MaxStrooklasten); n > 0)
        Lijnlasten(r, 520, n, k.LijnAfstandRechts, k.LijnGrootteRechts, k.LijnVariabelRechts[p], p);
      if (const int n = std::min(GekniktMaaiveldLasten.AantalBloklastenRechts[p], MaxStrooklasten); n > 0)
        Bloklasten(r, 521, n, k.BlokBeginRechts, k.BlokEindRechts, k.BlokGrootteRechts, k.BlokVariabelRechts[p], p,
                   15);
    } else {
      VlakkeZijde(r, p, true);
      VlakkeZijde(r, p, false);
    }
    if (NormaalkrachtWand.Kracht[p] != 0) {
      r.push_back(T(522));
      r.push_back(T(523) + F(NormaalkrachtWand.Plaats[p]));
      r.push_back(T(524) + " " + T(2313) + B(9) + F(NormaalkrachtWand.Kracht[p]));
      VariabelRegel(r, NormaalkrachtWand.Variabel[p]);
    }
    if (r.size() == begin) r.push_back(T(525));
    r.push_back(" ");
  }
  return r;
}

}  // namespace ormitra
