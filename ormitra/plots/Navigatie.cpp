#include "ormitra/plots/Navigatie.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/plots/GeometriePlaatje.h"
#include "ormitra/plots/Tekenen.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra {

TPlotSchalen LaatsteSchalen() { return {PlotBreedte, PlotHoogte, TekenSchaalX, TekenSchaalY}; }

namespace {

constexpr int t = 3;  // tolerance in pixels
constexpr double Pi = 3.14159265358979323846;

struct TToets {
  int X, Y, p;
  TPlotSchalen S;
  // The length and levels the geometry plot draws, so that a click meets
  // what is shown.
  double L = Wandlengte(1, ' ');
  TPeilen Peilen = GetoondePeilen();
  int xc = 0, yT = 0, yW = 0;
  std::vector<TElementTreffer> treffers;

  TToets(int x, int y, int fase, const TPlotSchalen& s) : X(x), Y(y), p(fase), S(s) {
    xc = Rond(0.5 * S.W);
    yT = Raster() ? Rond(1.04 * S.H - GlijvlakAfstand2 * S.SchaalY) : Rond(1.04 * S.H);
    yW = yT - Rond(L * S.SchaalY);
  }
  static bool Raster() { return BepalingGlijvlakken && RasterGlijvlakkenZichtbaar; }
  static double Diepte(double z) { return Rekenopties.NiveausTovNAP ? std::fabs(z - ormitra::Wand.BovenkantWandNAP) : z; }
  int y(double z) const { return yT - Rond((L - Diepte(z)) * S.SchaalY); }
  bool In(int x1, int x2, int y1, int y2) const { return x1 <= X && X <= x2 && y1 <= Y && Y <= y2; }
  bool InBand(int x1, int x2, double z) const { return In(x1, x2, y(z) - t, y(z) + t); }
  int Xf(double f) const { return Rond(f * S.W); }
  int Yf(double f) const { return Rond(f * S.H); }

  void Treffer(int hint, TVensterNaam venster, bool metFase = true, std::vector<TOpdrachtStap> stappen = {}) {
    TElementTreffer e{hint, venster, metFase, std::move(stappen)};
    // A scan along a sloping element meets the same element in several
    // boxes: one action is enough.
    if (treffers.empty() || !(treffers.back() == e)) treffers.push_back(std::move(e));
  }
  TElementTreffer Eenvoudig(int hint, TVensterNaam venster) const { return {hint, venster, true, {}}; }

  bool Wand();
  bool Ankers();
  bool Ankers(bool links);
  bool Steunpunten();
  bool Krachten();
  bool Momentenlijst();
  bool Onderwaterbetonvloer();
  bool Normaalkracht();
  bool BovenbelastingenGeknikt();
  bool BovenbelastingenVlak();
  bool Grond();
  bool MaaiveldLijn();
  bool Waterpeilen();
  bool Glijvlakraster();
  void Alles();
};

bool TToets::Wand() {
  if (!In(xc - t, xc + t, yW, yT)) return false;
  Treffer(131, Vensternaam::VelstoDamwandEigenschappen1, false);
  return true;
}

bool TToets::Ankers(bool links) {
  const int n = Begrensd(links ? Verankering.AantalAnkersLinks[p] : Verankering.AantalAnkersRechts[p], MaxAnkers);
  const double sigma = links ? -1 : 1;
  const bool schot = links ? Verankering.AnkerschotAanwezigLinks : Verankering.AnkerschotAanwezigRechts;
  for (int j = 1; j <= n; ++j) {
    const double z = links ? Verankering.AnkerDiepteLinks[p][j] : Verankering.AnkerDiepteRechts[p][j];
    const double yA = yT - S.SchaalY * (L - Diepte(z));
    double k = 0, e = 0;
    if (n == 1 && schot) {
      const double A = links ? Verankering.AnkerschotAfstandLinks : Verankering.AnkerschotAfstandRechts;
      if (A == 0) return false;
      const double zM = links ? 0.5 * (Verankering.AnkerschotBovenkantLinks + Verankering.AnkerschotOnderkantLinks)
                              : 0.5 * (Verankering.AnkerschotBovenkantRechts + Verankering.AnkerschotOnderkantRechts);
      if (zM != z && S.SchaalX != 0) {
        const double yM = yT - S.SchaalY * (L - Diepte(zM));
        k = sigma * (yM - yA) / (A * S.SchaalX);
      }
      e = A * S.SchaalX;
    } else {
      const double a = (links ? Verankering.AnkerHoekLinks[p][j] : Verankering.AnkerHoekRechts[p][j]) * Pi / 180;
      const double La = links ? Verankering.AnkerLengteLinks[p][j] : Verankering.AnkerLengteRechts[p][j];
      const double dx = La * std::cos(a), dy = La * std::sin(a);
      e = dx * S.SchaalX;
      // A vertical anchor (+-90 degrees) has no horizontal extent and no
      // finite slope: it lies along the wall, whose region came first.
      if (std::fabs(e) < 1e-9 || !std::isfinite(e)) continue;
      k = sigma * dy * S.SchaalY / (dx * S.SchaalX);
    }
    if (!std::isfinite(k)) continue;
    const double c = yA - k * 0.5 * S.W;
    const int x0 = Rond(0.5 * S.W);
    const int grens = links ? Rond(0.5 * S.W - e) : Rond(0.5 * S.W + e);
    const int stap = links ? -t : t;
    // A count bound as well: a huge extent never makes the scan run long.
    for (int x = x0, i = 0; (links ? x >= grens : x <= grens) && i < 100000; x += stap, ++i) {
      const int yx = Rond(k * x + c);
      if (In(x - 2 * t, x + 2 * t, yx - t, yx + t)) {
        Treffer(1361, Vensternaam::VelstoAnkers1);
        return true;
      }
    }
  }
  return false;
}

bool TToets::Ankers() { return Ankers(true) || Ankers(false); }

bool TToets::Steunpunten() {
  for (int j = 1; j <= Begrensd(VerendeSteunpunten.AantalVerendeSteunpunten[p], MaxSteunpunten); ++j)
    if (InBand(xc - t, Xf(0.575) + t, VerendeSteunpunten.VerendSteunpuntDiepte[p][j])) return Treffer(1123, Vensternaam::VelstoSteunpunten1), true;
  for (int j = 1; j <= Begrensd(VasteSteunpunten.AantalVasteSteunpunten[p], MaxSteunpunten); ++j)
    if (InBand(xc + 2 * t, xc + 4 * t, VasteSteunpunten.VastSteunpuntDiepte[p][j])) return Treffer(1124, Vensternaam::VelstoStarSteunPt1), true;
  for (int j = 1; j <= Begrensd(Inklemmingen.AantalInklemmingen[p], MaxSteunpunten); ++j)
    if (InBand(xc - 4 * t, xc + 4 * t, Inklemmingen.InklemmingDiepte[p][j])) return Treffer(1124, Vensternaam::VolledigeInklemming1), true;
  return false;
}

bool TToets::Krachten() {
  const int n = Begrensd(HorizontaleKrachten.Aantal[p], MaxHorizontaleKrachten);
  double m = 0;
  for (int j = 1; j <= n; ++j) m = std::max(m, std::fabs(HorizontaleKrachten.Grootte[p][j]));
  if (m == 0) m = 1;
  for (int j = 1; j <= n; ++j) {
    const double F = HorizontaleKrachten.Grootte[p][j];
    const int b = Rond(std::fabs(F) / m * 0.1 * S.W);
    const bool raak = F > 0 ? InBand(xc - b, xc, HorizontaleKrachten.Plaats[p][j])
                            : InBand(xc, xc + b, HorizontaleKrachten.Plaats[p][j]);
    if (raak) return Treffer(1410, Vensternaam::VelstoHorKracht1), true;
  }
  return false;
}

bool TToets::Momentenlijst() {
  for (int j = 1; j <= Begrensd(Momenten.Aantal[p], MaxMomenten); ++j) {
    const double z = Momenten.Plaats[p][j];
    if (InBand(xc + t, xc + 3 * t, z) || InBand(xc - 3 * t, xc - t, z)) return Treffer(1236, Vensternaam::VelstoMomenten1), true;
  }
  return false;
}

bool TToets::Onderwaterbetonvloer() {
  const int zijde = OnderwaterbetonZijde[p];
  if (zijde != 1 && zijde != 2) return false;
  const int y1 = y(OnderwaterbetonBovenkant[p]) - t, y2 = y(OnderwaterbetonOnderkant[p]) + t;
  const bool raak = zijde == 1 ? In(xc + t, Xf(0.85), y1, y2) : In(Xf(0.15), xc - t, y1, y2);
  if (raak) Treffer(1471, Vensternaam::VelstoOnderwaterbeton1);
  return raak;
}

bool TToets::Normaalkracht() {
  const double K = NormaalkrachtWand.Kracht[p];
  if (K == 0) return false;
  const int yP = y(NormaalkrachtWand.Plaats[p]);
  const bool raak = K > 0 ? In(xc + t, xc + 3 * t, yP, yP + Yf(0.1) + t) : In(xc + t, xc + 3 * t, yP - Yf(0.1) - t, yP);
  if (raak) Treffer(135, Vensternaam::VelstoBovenbelasting1);
  return raak;
}

bool TToets::BovenbelastingenGeknikt() {
  const auto& G = GekniktMaaiveldLasten;
  const auto stappen = [this](bool links, int soort) {
    const TVensterNaam v = Vensternaam::VelstoBovenbelasting1;
    return std::vector<TOpdrachtStap>{{v, links ? TBovenbelastingOpdracht::RadioGroup3 : TBovenbelastingOpdracht::RadioGroup4, soort},
                                      {v, TBovenbelastingOpdracht::TabbedNotebook1, links ? 0 : 1},
                                      {v, links ? TBovenbelastingOpdracht::TabSet2 : TBovenbelastingOpdracht::TabSet3, p - 1},
                                      {v, TBovenbelastingOpdracht::TabSet1, p - 1}};
  };
  const auto regio = [this](double afstandX, bool links, double grootte, double m) {
    const int x = links ? Rond(0.5 * S.W - afstandX * S.SchaalX) : Rond(0.5 * S.W + afstandX * S.SchaalX);
    return In(x - t, x + t, Yf(0.2) - Rond(grootte / m * 0.05 * S.H), Yf(0.2) + t);
  };
  // Line loads: a hit ends the test.
  for (bool links : {true, false}) {
    const int n = Begrensd(links ? GekniktMaaiveldLasten.AantalLijnlastenLinks[p] : GekniktMaaiveldLasten.AantalLijnlastenRechts[p], MaxStrooklasten);
    const auto& grootte = links ? G.LijnGrootteLinks : G.LijnGrootteRechts;
    const auto& afstand = links ? G.LijnAfstandLinks : G.LijnAfstandRechts;
    double m = 0;
    for (int j = 1; j <= n; ++j) m = std::max(m, std::fabs(grootte[p][j]));
    if (m == 0) continue;
    for (int j = 1; j <= n; ++j)
      if (regio(afstand[p][j], links, grootte[p][j], m)) {
        Treffer(135, Vensternaam::VelstoBovenbelasting1, false, stappen(links, 0));
        return true;
      }
  }
  // Block loads: a hit does not end the test.
  for (bool links : {true, false}) {
    const int n = Begrensd(links ? GekniktMaaiveldLasten.AantalBloklastenLinks[p] : GekniktMaaiveldLasten.AantalBloklastenRechts[p], MaxStrooklasten);
    const auto& grootte = links ? G.BlokGrootteLinks : G.BlokGrootteRechts;
    const auto& begin = links ? G.BlokBeginLinks : G.BlokBeginRechts;
    const auto& eind = links ? G.BlokEindLinks : G.BlokEindRechts;
    double m = 0;
    for (int j = 1; j <= n; ++j) m = std::max(m, std::fabs(grootte[p][j]));
    if (m == 0) continue;
    for (int j = 1; j <= n; ++j)
      for (double rand : {begin[p][j], eind[p][j]})
        if (regio(rand, links, grootte[p][j], m)) Treffer(135, Vensternaam::VelstoBovenbelasting1, false, stappen(links, 1));
  }
  return false;
}

bool TToets::BovenbelastingenVlak() {
  const int boven1 = yW - t - Yf(0.05), boven2 = yW - t;
  const auto actie = [this](bool links, int soort) {
    const TVensterNaam v = Vensternaam::VelstoBovenbelasting1;
    Treffer(135, v, false,
            {{v, links ? TBovenbelastingOpdracht::RadioGroup1 : TBovenbelastingOpdracht::RadioGroup2, soort},
             {v, links ? TBovenbelastingOpdracht::Button1Click : TBovenbelastingOpdracht::Button2Click, 0},
             {Vensternaam::VelstoInvoerBovenbelasting1, TInvoerBovenbelastingOpdracht::TabSet1, p - 1}});
    return true;
  };
  const auto xAf = [this](bool links, double d) {
    return links ? Rond(0.5 * S.W - d * S.SchaalX) : Rond(0.5 * S.W + d * S.SchaalX);
  };
  const auto lastband = [this](double grootte, double m, int top) {
    return std::pair{Yf(0.2) - Rond(grootte / m * 0.05 * S.H), top};
  };
  if (VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[p] && In(xc - t - Xf(0.35), xc - t, boven1, boven2)) return actie(true, 0);
  if (VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[p] && In(xc + t, xc + t + Xf(0.35), boven1, boven2)) return actie(false, 0);
  const auto& T = VlakkeBelastingen.TrapeziumBelasting;
  for (bool links : {true, false}) {
    if (!(links ? VlakkeBelastingen.TrapeziumBelastingAanwezigLinks[p] : VlakkeBelastingen.TrapeziumBelastingAanwezigRechts[p])) continue;
    const double q1 = links ? T.GrootteQ1Links[p] : T.GrootteQ1Rechts[p];
    const double q2 = links ? T.GrootteQ2Links[p] : T.GrootteQ2Rechts[p];
    const double a1 = links ? T.AfstandQ1Links[p] : T.AfstandQ1Rechts[p];
    const double a2 = links ? T.AfstandQ2Links[p] : T.AfstandQ2Rechts[p];
    const double m = std::max(std::fabs(q1), std::fabs(q2));
    // Both ordinates zero: no band height to compute, nothing drawn to hit.
    if (m == 0) continue;
    for (auto [a, q] : {std::pair{a1, q1}, std::pair{a2, q2}}) {
      const int x = xAf(links, a);
      const auto [y1, y2] = lastband(q, m, Yf(0.2));
      if (In(x - t, x + t, std::min(y1, y2), std::max(y1, y2))) return actie(links, 1);
    }
  }
  for (auto [last, vlagL, vlagR, soort] : {std::tuple{&VlakkeBelastingen.Puntlast, &VlakkeBelastingen.PuntlastAanwezigLinks, &VlakkeBelastingen.PuntlastAanwezigRechts, 3},
                                           std::tuple{&VlakkeBelastingen.Lijnlast, &VlakkeBelastingen.LijnlastAanwezigLinks, &VlakkeBelastingen.LijnlastAanwezigRechts, 2}})
    for (bool links : {true, false}) {
      if (!(links ? (*vlagL)[p] : (*vlagR)[p])) continue;
      const int x = xAf(links, links ? last->AfstandLinks[p] : last->AfstandRechts[p]);
      if (In(x - t, x + t, boven1, boven2)) return actie(links, soort);
    }
  const auto& W = VlakkeBelastingen.WillekeurigeBovenbelasting;
  for (bool links : {true, false}) {
    const int n = Begrensd(links ? W.AantalLinks[p] : W.AantalRechts[p], MaxWillekeurigePunten);
    const auto& grootte = links ? W.GrootteLinks : W.GrootteRechts;
    const auto& afstand = links ? W.AfstandLinks : W.AfstandRechts;
    double m = 0;
    for (int k = 1; k <= n; ++k) m = std::max(m, std::fabs(grootte[p][k]));
    if (m == 0) continue;
    for (int k = 1; k <= n; ++k) {
      const int x = xAf(links, afstand[p][k]);
      const auto [y1, y2] = lastband(grootte[p][k], m, Yf(0.2) + t);
      if (In(x - t, x + t, std::min(y1, y2), std::max(y1, y2))) return actie(links, 4);
    }
  }
  return false;
}

bool TToets::Grond() {
  for (bool links : {true, false}) {
    const bool raak = links ? In(Xf(0.1) - t, Xf(0.2) + t, yW, yT) : In(Xf(0.8) - t, Xf(0.9) + t, yW, yT);
    if (!raak) continue;
    const TVensterNaam v = Vensternaam::VelstoInvoerScherm1_1;
    std::vector<TOpdrachtStap> stappen{{v, TGrondeigenschappenOpdracht::TabbedNotebook1, links ? 0 : 1}};
    if (!Rekenopties.GrondConstantAlleBouwfasen && AantalBouwfasen != 1) stappen.push_back({v, links ? TGrondeigenschappenOpdracht::TabSet2 : TGrondeigenschappenOpdracht::TabSet1, p - 1});
    Treffer(139, v, false, std::move(stappen));
    return true;
  }
  return false;
}

bool TToets::MaaiveldLijn() {
  const TVensterNaam v = Vensternaam::VelstoMaaiveld1;
  if (Rekenopties.HellendeWandMaaiveld) {
    for (bool links : {false, true}) {
      const double beta = links ? Peilen.MaaiveldHellingLinks[p] : Peilen.MaaiveldHellingRechts[p];
      const double z = links ? Peilen.MaaiveldLinks[p] : Peilen.MaaiveldRechts[p];
      const double yS = yT - S.SchaalY * (L - Diepte(z));
      const double k = std::fabs(beta) < 1e-9 ? 0 : (links ? 1 : -1) * beta * Pi / 180;
      const double y0 = std::fabs(beta) < 1e-9 ? y(z) : yS;
      const int x0 = Rond(0.5 * S.W);
      const int grens = links ? Rond(0.5 * S.W - L * S.SchaalX) : Rond(0.5 * S.W + L * S.SchaalX);
      for (int x = x0, i = 0; (links ? x >= grens : x <= grens) && i < 100000; x += links ? -t : t, ++i) {
        const int yx = Rond(y0 + k * (x - 0.5 * S.W));
        if (In(x - 2 * t, x + 2 * t, yx - t, yx + t)) Treffer(133, v, false);
      }
    }
    return false;
  }
  if (Rekenopties.GekniktMaaiveld) {
    for (bool links : {true, false}) {
      const int n = Begrensd(links ? Peilen.AantalKnikpuntenLinks[p] : Peilen.AantalKnikpuntenRechts[p], MaxKnikpunten);
      for (int j = 1; j <= n; ++j) {
        const double Xk = links ? Peilen.GekniktMaaiveldXLinks[p][j] : Peilen.GekniktMaaiveldXRechts[p][j];
        const double Yk = links ? Peilen.GekniktMaaiveldYLinks[p][j] : Peilen.GekniktMaaiveldYRechts[p][j];
        const int x = links ? Rond(0.5 * S.W - Xk * S.SchaalX) : Rond(0.5 * S.W + Xk * S.SchaalX);
        const double D = Rekenopties.NiveausTovNAP ? ormitra::Wand.BovenkantWandNAP - Yk : Yk;
        const int yk = yT - Rond((L - D) * S.SchaalY);
        if (In(x - 2 * t, x + 2 * t, yk - t, yk + t)) {
          Treffer(133, v, false, {{v, links ? TMaaiveldOpdracht::TabSet2 : TMaaiveldOpdracht::TabSet3, p - 1}});
          return true;
        }
      }
    }
    return false;
  }
  if (InBand(Xf(0.15) - t, xc + t, Peilen.MaaiveldLinks[p]) || InBand(xc - t, Xf(0.85) + t, Peilen.MaaiveldRechts[p])) {
    Treffer(133, v, false);
    return true;
  }
  return false;
}

bool TToets::Waterpeilen() {
  const TVensterNaam v = Vensternaam::VelstoMaaiveld1;
  for (bool links : {true, false}) {
    const bool raak = links ? InBand(Xf(0.15) - t, xc + t, Peilen.Grondwaterstand[1][p])
                            : InBand(xc - t, Xf(0.85) + t, Peilen.Grondwaterstand[2][p]);
    if (!raak) continue;
    std::vector<TOpdrachtStap> stappen;
    if (Rekenopties.GekniktMaaiveld) stappen.push_back({v, links ? TMaaiveldOpdracht::TabSet2 : TMaaiveldOpdracht::TabSet3, p - 1});
    Treffer(133, v, false, std::move(stappen));
    return true;
  }
  return false;
}

bool TToets::Glijvlakraster() {
  if (!Raster()) return false;
  const double mL = Peilen.MaaiveldLinks[p], mR = Peilen.MaaiveldRechts[p];
  bool rechts;
  if (mL != mR) {
    rechts = Rekenopties.NiveausTovNAP ? mL >= mR : mL <= mR;
  } else {
    const double wL = Peilen.Grondwaterstand[1][p], wR = Peilen.Grondwaterstand[2][p];
    rechts = Rekenopties.NiveausTovNAP ? wL > wR : wL <= wR;
  }
  const double s = Rekenopties.GekniktMaaiveld ? S.SchaalX : S.SchaalY;
  const int x1 = rechts ? Rond(0.5 * S.W + GlijvlakRasterX1 * s) : Rond(0.5 * S.W - GlijvlakRasterX2 * s);
  const int x2 = rechts ? Rond(0.5 * S.W + GlijvlakRasterX2 * s) : Rond(0.5 * S.W - GlijvlakRasterX1 * s);
  const int y1 = yT - Rond((L + GlijvlakRasterY2) * S.SchaalY);
  const int y2 = yT - Rond((L + GlijvlakRasterY1) * S.SchaalY);
  if (In(std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)) ||
      In(xc - t, xc + t, yT, yT + Rond(GlijvlakAfstand2 * S.SchaalY))) {
    Treffer(2188, Vensternaam::Glijvlakken, false);
    return true;
  }
  return false;
}

void TToets::Alles() {
  if (Wand()) return;
  if (Ankers() || Steunpunten() || Krachten() || Momentenlijst() || Onderwaterbetonvloer() || Normaalkracht()) return;
  if (Rekenopties.GekniktMaaiveld ? BovenbelastingenGeknikt() : BovenbelastingenVlak()) return;
  if (Grond()) return;
  if (MaaiveldLijn()) return;
  if (Waterpeilen()) return;
  Glijvlakraster();
}

}  // namespace

std::vector<TElementTreffer> BepalenElementOnderMuis(int X, int Y, int Fase, const TPlotSchalen& S) {
  if (Fase < 1 || Fase > MaxBouwfasen || S.W <= 0 || S.H <= 0) return {};
  TToets toets(X, Y, Fase, S);
  toets.Alles();
  return std::move(toets.treffers);
}

void UitvoerenTreffers(const std::vector<TElementTreffer>& Treffers, int Fase) {
  for (const TElementTreffer& e : Treffers) {
    if (!OpenerBekend(e.Venster)) continue;
    OpenenVenster(e.Venster, e.MetFase ? Fase : 0);
    for (const TOpdrachtStap& s : e.Stappen) UitvoerenOpdracht(s.Venster, s.Opdracht, s.Waarde);
  }
}

}  // namespace ormitra
