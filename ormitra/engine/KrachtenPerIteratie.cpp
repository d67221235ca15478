#include "ormitra/engine/KrachtenPerIteratie.h"

#include <algorithm>
#include <cmath>

#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Beddingsmodulus.h"
#include "ormitra/engine/EnkelePaal.h"
#include "ormitra/engine/Grondveer.h"
#include "ormitra/engine/WandStijfheden.h"  // TSectieLoper
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Knoopstaat.h"

namespace ormitra {

namespace {


int Aantal(int n, int max) { return std::clamp(n, 0, max); }

// Compares the phase items of phases a and b, stopping at the first
// difference.
class TVergelijking {
 public:
  TVergelijking(int a, int b) : a_(a), b_(b) {}
  bool gelijk = true;

  template <class R>
  void Item(const R& r) {
    if (gelijk && !(r[a_] == r[b_])) gelijk = false;
  }
  // A count, then items 1..count of each table.
  template <class... R>
  void Lijst(const FaseAantal& aantal, int max, const R&... tabel) {
    Item(aantal);
    if (!gelijk) return;
    for (int i = 1; i <= Aantal(aantal[b_], max); ++i) (Rij(tabel, i), ...);
  }
  template <class R>
  void Rij(const R& tabel, int i) {
    if (gelijk && !(tabel[a_][i] == tabel[b_][i])) gelijk = false;
  }
  void Getal(double x, double y) {
    if (x != y) gelijk = false;
  }
  int a() const { return a_; }
  int b() const { return b_; }

 private:
  int a_, b_;
};

void GrondVergelijken(TRekenrun& Run, TVergelijking& v, Zijde zijde) {
  const TZijdeGegevens Z = ZijdeGegevens(Run, zijde);
  v.Item(Z.AantalLagen);
  if (!v.gelijk) return;
  const LAAG* tabellen[] = {&Z.LaagDiepte, &Z.GewichtDroog, &Z.GewichtNat,
                            &Z.Phi, &Z.DeltaActief, &Z.DeltaPassief,
                            &Z.Cohesie, &Z.LabdaActief, &Z.LabdaPassief,
                            &Z.LabdaNeutraal, &Z.VeerstijfheidBoven, &Z.VeerstijfheidOnder,
                            &Z.LineaireRek, &Z.ExtraGrondspanningBoven, &Z.ExtraGrondspanningOnder,
                            &Z.ExtraWaterspanningBoven, &Z.ExtraWaterspanningOnder, &Z.CohesieTermActief,
                            &Z.CohesieTermPassief, &Z.K1Boven, &Z.K1Onder,
                            &Z.K2Boven, &Z.K2Onder, &Z.K3Boven,
                            &Z.K3Onder};
  const int n = Aantal(Z.AantalLagen[v.b()], MaxLaagRij);
  for (const LAAG* t : tabellen)
    for (int r = 0; r <= n && v.gelijk; ++r) v.Getal((*t)[v.a()][r], (*t)[v.b()][r]);
}

void BovenbelastingVergelijken(TRekenrun& Run, TVergelijking& v, bool links) {
  const auto& g = Run.Invoer.VlakkeBelastingen.GelijkmatigeBelasting;
  const auto& t = Run.Invoer.VlakkeBelastingen.TrapeziumBelasting;
  const auto& w = Run.Invoer.VlakkeBelastingen.WillekeurigeBovenbelasting;
  if (links) {
    v.Item(Run.Invoer.VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks), v.Item(Run.Invoer.VlakkeBelastingen.TrapeziumBelastingAanwezigLinks);
    v.Item(Run.Invoer.VlakkeBelastingen.LijnlastAanwezigLinks), v.Item(Run.Invoer.VlakkeBelastingen.PuntlastAanwezigLinks);
    v.Item(g.SpreidingLinks), v.Item(g.Spreiding45GradenLinks), v.Item(g.GrootteLinks), v.Item(g.BreedteLinks);
    v.Item(g.VariabelLinks);
    v.Item(t.SpreidingLinks), v.Item(t.Spreiding45GradenLinks), v.Item(t.AfstandQ1Links), v.Item(t.AfstandQ2Links);
    v.Item(t.GrootteQ1Links), v.Item(t.GrootteQ2Links), v.Item(t.BreedteLinks), v.Item(t.VariabelLinks);
    v.Item(Run.Invoer.VlakkeBelastingen.Lijnlast.GrootteLinks), v.Item(Run.Invoer.VlakkeBelastingen.Lijnlast.AfstandLinks), v.Item(Run.Invoer.VlakkeBelastingen.Lijnlast.VariabelLinks);
    v.Item(Run.Invoer.VlakkeBelastingen.Puntlast.GrootteLinks), v.Item(Run.Invoer.VlakkeBelastingen.Puntlast.AfstandLinks), v.Item(Run.Invoer.VlakkeBelastingen.Puntlast.VariabelLinks);
    v.Lijst(w.AantalLinks, MaxWillekeurigePunten, w.GrootteLinks, w.AfstandLinks);
    v.Item(Run.Invoer.VlakkeBelastingen.AantalPuntStappenLinks);
  } else {
    v.Item(Run.Invoer.VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts), v.Item(Run.Invoer.VlakkeBelastingen.TrapeziumBelastingAanwezigRechts);
    v.Item(Run.Invoer.VlakkeBelastingen.LijnlastAanwezigRechts), v.Item(Run.Invoer.VlakkeBelastingen.PuntlastAanwezigRechts);
    v.Item(g.SpreidingRechts), v.Item(g.Spreiding45GradenRechts), v.Item(g.GrootteRechts), v.Item(g.BreedteRechts);
    v.Item(g.VariabelRechts);
    v.Item(t.SpreidingRechts), v.Item(t.Spreiding45GradenRechts), v.Item(t.AfstandQ1Rechts);
    v.Item(t.AfstandQ2Rechts), v.Item(t.GrootteQ1Rechts), v.Item(t.GrootteQ2Rechts), v.Item(t.BreedteRechts);
    v.Item(t.VariabelRechts);
    v.Item(Run.Invoer.VlakkeBelastingen.Lijnlast.GrootteRechts), v.Item(Run.Invoer.VlakkeBelastingen.Lijnlast.AfstandRechts), v.Item(Run.Invoer.VlakkeBelastingen.Lijnlast.VariabelRechts);
    v.Item(Run.Invoer.VlakkeBelastingen.Puntlast.GrootteRechts), v.Item(Run.Invoer.VlakkeBelastingen.Puntlast.AfstandRechts), v.Item(Run.Invoer.VlakkeBelastingen.Puntlast.VariabelRechts);
    v.Lijst(w.AantalRechts, MaxWillekeurigePunten, w.GrootteRechts, w.AfstandRechts);
    v.Item(Run.Invoer.VlakkeBelastingen.AantalPuntStappenRechts);
  }
}

// Normal force of each node of a diaphragm wall from the wall friction, its
// own weight and the applied normal force.
void NormaalkrachtDiepwand(FaseRekenToestand& T) {
  TKnoopstaat& K = T.Run.Knoop;
  const int p = T.FaseNr, n = T.Run.Toestand.AantalKnopen[T.Run.Toestand.LengteVariant];
  const MOOT& z = T.Run.Toestand.KnoopAfstand[T.Run.Toestand.LengteVariant];
  // Which side's friction sets the sign is read from the soil totals, which
  // only a counting pass sums; a pass that does not count has them at 0 and
  // keeps the decision of the last one that did. Deciding on the zeros would
  // flip the friction part of the normal force, and with it the wall's
  // stiffness and second-order moments, from pass to pass.
  if (TellendePas(T))
    T.NormaalkrachtLinksBepalend =
        K.GemobiliseerdeKrachtLinks > K.MaxNeutraleKrachtLinks && K.GemobiliseerdeKrachtLinks <= K.MaxPassieveKrachtLinks;
  TSectieLoper sectie(T.Run.Invoer);
  for (int c = 1; c <= n; ++c) {
    const int s = sectie.Stap(z[c]);
    if (K.FaseOngewijzigd) {
      K.NormaalkrachtMoot[p][c] = K.NormaalkrachtMoot[p - 1][c];
      K.VerticaleKrachtRechtsMoot[p][c] = K.VerticaleKrachtRechtsMoot[p - 1][c];
      K.VerticaleKrachtLinksMoot[p][c] = K.VerticaleKrachtLinksMoot[p - 1][c];
      continue;
    }
    const double VL = K.VerticaleKrachtLinksMoot[p][c], VR = K.VerticaleKrachtRechtsMoot[p][c];
    double N = T.NormaalkrachtLinksBepalend ? VL - VR : VR - VL;
    if (T.Run.Invoer.Wand.EigenGewichtDiepwand) N -= z[c] * T.Run.Invoer.Wand.DiepwandEig.Dikte[s] * T.Run.Invoer.Wand.SoortelijkGewichtDiepwand;
    const double F = T.Run.Invoer.NormaalkrachtWand.Kracht[p];
    if (F != 0 && z[c] >= T.Run.Invoer.NormaalkrachtWand.Plaats[p]) N -= T.Run.Invoer.Rekenopties.EnkelePaal ? F * T.Run.Invoer.Wand.DamwandEig.BreedteSectie[s] : F;
    K.NormaalkrachtMoot[p][c] = N;
  }
}

// The vertical component of the inclined anchors at and above each node.
void NormaalkrachtAnkers(FaseRekenToestand& T, bool Links) {
  TKnoopstaat& K = T.Run.Knoop;
  const int p = T.FaseNr, n = T.Run.Toestand.AantalKnopen[T.Run.Toestand.LengteVariant];
  const int nA = Aantal((Links ? T.Run.Invoer.Verankering.AantalAnkersLinks : T.Run.Invoer.Verankering.AantalAnkersRechts)[p], MaxAnkers);
  const auto& diepte = Links ? T.Run.Invoer.Verankering.AnkerDiepteLinks : T.Run.Invoer.Verankering.AnkerDiepteRechts;
  const auto& hoek = Links ? T.Run.Invoer.Verankering.AnkerHoekLinks : T.Run.Invoer.Verankering.AnkerHoekRechts;
  const auto& kracht = Links ? T.Run.Krachten.AnkerKrachtLinks : T.Run.Krachten.AnkerKrachtRechts;
  for (int c = 1; c <= n; ++c) {
    T.KnoopDiepte = T.Run.Toestand.KnoopAfstand[T.Run.Toestand.LengteVariant][c];
    for (int j = 1; j <= nA; ++j) {
      if (diepte[p][j] > T.KnoopDiepte) continue;
      if (K.FaseOngewijzigd)
        K.NormaalkrachtMoot[p][c] = K.NormaalkrachtMoot[p - 1][c];
      else
        K.NormaalkrachtMoot[p][c] -= std::tan(hoek[p][j] * GraadNaarRad) * kracht[j];
    }
  }
}

}  // namespace

void FasenGelijk(TRekenrun& Run, int a, int b, bool& Gelijk) {
  TVergelijking v(a, b);
  v.Item(Run.Invoer.Peilen.MaaiveldRechts), v.Item(Run.Invoer.Peilen.MaaiveldLinks);
  if (Run.Invoer.Rekenopties.HellendeWandMaaiveld) v.Item(Run.Invoer.Peilen.MaaiveldHellingRechts), v.Item(Run.Invoer.Peilen.MaaiveldHellingLinks);
  if (Run.Invoer.Rekenopties.GekniktMaaiveld) {
    v.Item(Run.Invoer.Peilen.AantalKnikpuntenRechts), v.Item(Run.Invoer.Peilen.AantalKnikpuntenLinks);
    if (v.gelijk) {
      for (int i = 0; i <= Aantal(Run.Invoer.Peilen.AantalKnikpuntenRechts[b], MaxKnikpunten); ++i)
        v.Rij(Run.Invoer.Peilen.GekniktMaaiveldXRechts, i), v.Rij(Run.Invoer.Peilen.GekniktMaaiveldYRechts, i);
      for (int i = 0; i <= Aantal(Run.Invoer.Peilen.AantalKnikpuntenLinks[b], MaxKnikpunten); ++i)
        v.Rij(Run.Invoer.Peilen.GekniktMaaiveldXLinks, i), v.Rij(Run.Invoer.Peilen.GekniktMaaiveldYLinks, i);
    }
  }
  for (int r : {1, 2, 5, 6}) v.Item(Run.Invoer.Peilen.Grondwaterstand[r]);

  for (int j = 1; j <= Aantal(Run.Invoer.Verankering.AantalAnkersRechts[b], MaxAnkers); ++j) {
    const int t = Run.Invoer.Verankering.AnkerTypeNrRechts[b][j];
    if (t >= 1 && t <= MaxAnkerTypes && Run.Invoer.Verankering.AnkerTypeVoorspanning[t] != 0) v.gelijk = false;
  }
  for (int j = 1; j <= Aantal(Run.Invoer.Verankering.AantalAnkersLinks[b], MaxAnkers); ++j) {
    const int t = Run.Invoer.Verankering.AnkerTypeNrLinks[b][j];
    if (t >= 1 && t <= MaxAnkerTypes && Run.Invoer.Verankering.AnkerTypeVoorspanning[t] != 0) v.gelijk = false;
  }

  v.Lijst(Run.Invoer.HorizontaleKrachten.Aantal, MaxHorizontaleKrachten, Run.Invoer.HorizontaleKrachten.Plaats,
          Run.Invoer.HorizontaleKrachten.Grootte);
  v.Item(Run.Invoer.HorizontaleKrachten.Variabel);
  v.Lijst(Run.Invoer.WillekeurigeBelastingWand.Aantal, MaxWandlastPunten, Run.Invoer.WillekeurigeBelastingWand.Coordinaat,
          Run.Invoer.WillekeurigeBelastingWand.Grootte);
  v.Item(Run.Invoer.WillekeurigeBelastingWand.Variabel);
  v.Lijst(Run.Invoer.Momenten.Aantal, MaxMomenten, Run.Invoer.Momenten.Plaats, Run.Invoer.Momenten.Grootte);
  v.Item(Run.Invoer.Momenten.Variabel);

  BovenbelastingVergelijken(Run, v, false);
  BovenbelastingVergelijken(Run, v, true);
  v.Item(Run.Invoer.NormaalkrachtWand.Plaats), v.Item(Run.Invoer.NormaalkrachtWand.Kracht), v.Item(Run.Invoer.NormaalkrachtWand.Variabel);

  if (Run.Invoer.Rekenopties.GekniktMaaiveld) {
    const auto& g = Run.Invoer.GekniktMaaiveldLasten;
    v.Lijst(Run.Invoer.GekniktMaaiveldLasten.AantalBloklastenRechts, MaxStrooklasten, g.BlokBeginRechts, g.BlokEindRechts, g.BlokGrootteRechts);
    v.Lijst(Run.Invoer.GekniktMaaiveldLasten.AantalBloklastenLinks, MaxStrooklasten, g.BlokBeginLinks, g.BlokEindLinks, g.BlokGrootteLinks);
    v.Lijst(Run.Invoer.GekniktMaaiveldLasten.AantalLijnlastenRechts, MaxStrooklasten, g.LijnAfstandRechts, g.LijnGrootteRechts);
    v.Lijst(Run.Invoer.GekniktMaaiveldLasten.AantalLijnlastenLinks, MaxStrooklasten, g.LijnAfstandLinks, g.LijnGrootteLinks);
    v.Item(g.LijnVariabelLinks), v.Item(g.LijnVariabelRechts);
    v.Item(g.BlokVariabelLinks), v.Item(g.BlokVariabelRechts);
  }

  if (v.gelijk) GrondVergelijken(Run, v, Zijde::Rechts);
  if (v.gelijk) GrondVergelijken(Run, v, Zijde::Links);
  Gelijk = v.gelijk;
}

void KrachtenPerIteratie(FaseRekenToestand& T, bool TotalenUitstellen) {
  TKnoopstaat& K = T.Run.Knoop;
  ++T.Run.Toestand.Rekenwerk.Veerpassen;
  const int p = T.FaseNr, n = T.Run.Toestand.AantalKnopen[T.Run.Toestand.LengteVariant];
  K.KrachtenVanFase(p);
  const bool diepwandN = !T.Run.Invoer.Wand.DamwandGekozen && T.Run.Invoer.Wand.NormaalkrachtInStijfheid;
  // Open totals of the pass before: a counting pass sums anew over the same
  // nodes; a pass that does not count keeps the per-node friction forces of
  // the last one that did, so those are summed first. The sums themselves
  // are cleared just below, so they are not summed.
  const TGrondveerPas pas = GrondveerPasBegin(T);
  if (pas.totalen)
    T.OpenTotalen.Open = false;
  else
    OpenWrijvingSommeren(T);
  T.TotaleSpanningRechtsVorige = 0;
  T.TotaleSpanningLinksVorige = 0;
  for (double* x : {&K.GemobiliseerdeKrachtRechts, &K.GemobiliseerdeKrachtLinks, &K.VerticaleKrachtRechts,
                    &K.VerticaleKrachtLinks, &K.MaxNeutraleKrachtRechts, &K.MaxNeutraleKrachtLinks,
                    &K.MaxActieveKrachtRechts, &K.MaxActieveKrachtLinks, &K.MaxPassieveKrachtRechts,
                    &K.MaxPassieveKrachtLinks, &K.WaterkrachtRechts, &K.WaterkrachtLinks})
    *x = 0;
  T.ExtraWaterkrachtRechts = 0;
  T.ExtraWaterkrachtLinks = 0;
  T.KorrelspanningVerticaalRechts.Vullen(0);
  T.KorrelspanningVerticaalLinks.Vullen(0);

  // A single pile's shell factors follow from the soil's strength and the
  // node model, which no pass of a phase changes: its initial pass works
  // them out once. A wall has none, but the stores keep what a single pile
  // calculated before in this session left, and the subgrade modulus reads
  // the stiffness factor whatever the mode: a wall's phase starts with them
  // put back to 1.
  if (T.IteratieNummer == 0) EnkelePaalBrinchHansen(T.Run);

  // The soil totals are summed over the nodes done, also when a node stops
  // the pass.
  const int klaar = GrondveerKnopen(T, n, pas);
  if (T.Gestopt) return GrondveerTotalen(T, klaar, pas);
  if (TotalenUitstellen && !diepwandN)
    GrondveerTotalenUitstellen(T, n, pas);
  else
    GrondveerTotalen(T, n, pas);

  K.FaseOngewijzigd = false;
  if (!diepwandN) {
    if (p > 1 && !T.Instellingen.Alleenstaand) FasenGelijk(T.Run, p - 1, p, K.FaseOngewijzigd);
    if (K.FaseOngewijzigd) {
      for (int c = 1; c <= n; ++c) {
        K.VerticaleKrachtRechtsMoot[p][c] = K.VerticaleKrachtRechtsMoot[p - 1][c];
        K.VerticaleKrachtLinksMoot[p][c] = K.VerticaleKrachtLinksMoot[p - 1][c];
      }
      // Totals left open sum after this copy, so they take it over too.
      T.OpenTotalen.Overnemen = true;
    }
  } else {
    if (p > 1) FasenGelijk(T.Run, p - 1, p, K.FaseOngewijzigd);
    NormaalkrachtDiepwand(T);
  }

  AnkerTermen(T);
  if (diepwandN) {
    AnkerKrachten(T, true);
    NormaalkrachtAnkers(T, false);
    NormaalkrachtAnkers(T, true);
  }
  SteunpuntTermen(T);
}

}  // namespace ormitra
