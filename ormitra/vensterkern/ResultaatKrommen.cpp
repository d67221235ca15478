#include "ormitra/vensterkern/ResultaatKrommen.h"

#include <algorithm>
#include <cmath>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Lengtereeks.h"
#include "ormitra/run/Runuitkomst.h"

namespace ormitra {

namespace {

enum class Toets { Verplaatsing,
                   Lopend };

// The run's value of quantity g at node j.
double Knoop(TResultaatGrootheid g, int f, int c, int L, int p, int j) {
  return Runresultaat().Knoopwaarden(g, f, c, L, p)[j];
}

// One node value of the curve at node j.
using TWaarde = double (*)(int f, int c, int L, int p, int j);

void Ophalen(int Fase, TResultaatKrommen& Krommen, bool& GeenResultaten, int Lengte, bool ZonderFactoren,
             TWaarde Waarde, Toets toets, bool Sluitpunt) {
  GeenResultaten = true;
  if (Fase < 1 || Fase > MaxBouwfasen || Lengte < 1 || Lengte > MaxLengten) return;
  const int c = GetoondeCombinatie();
  const int f = ZonderFactoren ? 1 : 2;
  const int n = AantalKrommePunten(Fase, Lengte, ZonderFactoren);
  const TRunResultaat& r = Runresultaat();
  const MOOT& diepte = r.Knoopwaarden(TResultaatGrootheid::KnoopDiepte, f, c, Lengte, Fase);

  if (toets == Toets::Verplaatsing) {
    double grootste = 0;
    const MOOT& u = r.Knoopwaarden(TResultaatGrootheid::Verplaatsing, f, c, Lengte, Fase);
    for (int j = 0; j < n; ++j) grootste = std::max(grootste, std::fabs(u[j]));
    if (grootste == 0) return;
  } else {
    double v = 0;
    for (int j = 0; j < n; ++j) {
      const double w = Waarde(f, c, Lengte, Fase, j);
      if (std::fabs(w) > v) v = w;
    }
    if (!(v > 0)) return;
  }

  GeenResultaten = false;
  for (int p = 1; p <= MaxBouwfasen; ++p)
    for (int j = 0; j <= MaxKnoop + 1; ++j) Krommen[p][j] = {0, 0};
  for (int j = 0; j < n; ++j) Krommen[Fase][j] = {Waarde(f, c, Lengte, Fase, j), diepte[j]};
  if (Sluitpunt) Krommen[Fase][n] = {0, TeenKromme(Lengte)};
}

}  // namespace

int GetoondeCombinatie() {
  if (!Rekenopties.KlassiekeCoefficienten && EurocodeInstellingen.OntwerpMethode == 1)
    return std::clamp(GekozenCombinatie, 1, 3);
  return 1;
}

int AantalKrommePunten(int Fase, int Lengte, bool ZonderFactoren) {
  if (Fase < 1 || Fase > MaxBouwfasen || Lengte < 1 || Lengte > MaxLengten) return 0;
  // Nodes 0..n of the mesh this pass laid for the phase: n + 1 points, the
  // toe node the last of them (none when the pass stored nothing). The
  // node model left by the run is the last pass's, and a pass with partial
  // factors lays one of its own.
  const int n =
      std::clamp(Runresultaat().AantalKnopen(ZonderFactoren ? 1 : 2, GetoondeCombinatie(), Lengte, Fase), 0, MaxKnoop);
  return n > 0 ? n + 1 : 0;
}

int TekstZonderResultaten(int Fase, int Lengte, bool ZonderFactoren) {
  if (Rekenopties.ProbabilistischeBerekening) return 1540;
  const int f = ZonderFactoren ? 1 : 2, c = GetoondeCombinatie();
  if (Fase == Runresultaat().FaseZonderToestand(f, c, Lengte)) return 7822;
  return Fase == Runresultaat().FaseGestopt(f, c, Lengte) ? 1539 : 1540;
}

double TeenKromme(int Lengte) {
  const double d = Runresultaat().Wand().LengteKeuze == 2 ? ReeksLengte(Runresultaat().Wand(), Lengte) : Runresultaat().Wand().LengteWand;
  return Runresultaat().NiveausTovNAP() ? Runresultaat().Wand().BovenkantWandNAP - d : d;
}

void OphalenMomentKromme(int Fase, TResultaatKrommen& K, bool& G, int L, bool Z) {
  Ophalen(
      Fase, K, G, L, Z, [](int f, int c, int l, int p, int j) { return -Knoop(TResultaatGrootheid::Moment, f, c, l, p, j); },
      Toets::Verplaatsing, true);
}
void OphalenDwarskrachtKromme(int Fase, TResultaatKrommen& K, bool& G, int L, bool Z) {
  Ophalen(
      Fase, K, G, L, Z,
      [](int f, int c, int l, int p, int j) { return -Knoop(TResultaatGrootheid::Dwarskracht, f, c, l, p, j); },
      Toets::Verplaatsing, true);
}
void OphalenVerplaatsingKromme(int Fase, TResultaatKrommen& K, bool& G, int L, bool Z) {
  Ophalen(
      Fase, K, G, L, Z,
      [](int f, int c, int l, int p, int j) { return Knoop(TResultaatGrootheid::Verplaatsing, f, c, l, p, j) * -1000; },
      Toets::Verplaatsing, false);
}
void OphalenDrukKrommeLinks(int Fase, TResultaatKrommen& K, bool& G, int L, bool Z) {
  Ophalen(
      Fase, K, G, L, Z,
      [](int f, int c, int l, int p, int j) {
        return Knoop(TResultaatGrootheid::KorreldrukLinks, f, c, l, p, j) + Knoop(TResultaatGrootheid::WaterdrukLinks, f, c, l, p, j);
      },
      Toets::Lopend, false);
}
void OphalenDrukKrommeRechts(int Fase, TResultaatKrommen& K, bool& G, int L, bool Z) {
  Ophalen(
      Fase, K, G, L, Z,
      [](int f, int c, int l, int p, int j) {
        return Knoop(TResultaatGrootheid::KorreldrukRechts, f, c, l, p, j) + Knoop(TResultaatGrootheid::WaterdrukRechts, f, c, l, p, j);
      },
      Toets::Lopend, false);
}
void OphalenWaterdrukKrommeLinks(int Fase, TResultaatKrommen& K, bool& G, int L, bool Z) {
  Ophalen(
      Fase, K, G, L, Z,
      [](int f, int c, int l, int p, int j) { return Knoop(TResultaatGrootheid::WaterdrukLinks, f, c, l, p, j); },
      Toets::Lopend, false);
}
void OphalenWaterdrukKrommeRechts(int Fase, TResultaatKrommen& K, bool& G, int L, bool Z) {
  Ophalen(
      Fase, K, G, L, Z,
      [](int f, int c, int l, int p, int j) { return Knoop(TResultaatGrootheid::WaterdrukRechts, f, c, l, p, j); },
      Toets::Lopend, false);
}

}  // namespace ormitra
