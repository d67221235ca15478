/*
 * Computes one soil layer's coefficients outside a run by binding the caller's records into a side
 * view and passing that to the engine's routines. Each entry point builds its own view through
 * ZijdeVan and keeps nothing between calls, but strengths written through the view stay in Grond.
 */
#include "ormitra/run/Grondcoefficienten.h"

#include <exception>

#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/Rekenkader.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/model/Bouwfasen.h"

namespace ormitra {

namespace {

TZijdeGegevens ZijdeVan(const TGrondcoefficientenInvoer& In, TGrondlagen& Grond, bool Links) {
  return ZijdeGegevens(Links ? Zijde::Links : Zijde::Rechts, Grond, In.Peilen, In.AardbevingsBelasting, In.Cohesietermen);
}

}  // namespace

double OverconsolidatieFactorLaag(const TGrondcoefficientenInvoer& In, TGrondlagen& Grond, bool Links, int Fase, int Rij) {
  return OverconsolidatieFactor(ZijdeVan(In, Grond, Links), Fase, Rij);
}

double OCRLaag(const TGrondcoefficientenInvoer& In, TGrondlagen& Grond, bool Links, int Fase, int Rij) {
  const TZijdeGegevens Z = ZijdeVan(In, Grond, Links);
  return Z.OCRAanwezig ? Z.OCR[Fase][Rij] : 1;
}

bool BerekenenLaagCoefficienten(const TGrondcoefficientenInvoer& In, TGrondlagen& Grond, bool Links, int Fase, int Rij,
                                const TLaagSterkte& Sterkte, bool Aardbeving, TLaagCoefficienten& Uit, std::string& Melding) {
  const TZijdeGegevens Z = ZijdeVan(In, Grond, Links);
  const int p = Fase, l = Rij;
  // Z is const yet refers to the caller's tables, so these writes reach Grond. They must come
  // before the routines below, which take the strengths from Z.
  Z.Phi[p][l] = Sterkte.Phi;
  Z.DeltaActief[p][l] = Sterkte.DeltaActief;
  Z.DeltaPassief[p][l] = Sterkte.DeltaPassief;
  Z.Cohesie[p][l] = Sterkte.Cohesie;
  const double foc = OverconsolidatieFactor(Z, p, l);
  const double theta = Z.HellingTeken * In.Wand.HellingWand;
  const TRekenkader K{In.Rekenopties, In.Wand, In.AardbevingsBelasting, In.GekromdePassieveGlijvlakken, In.AantalBouwfasen,
                      In.Peilen.VolumegewichtWater};
  // W starts from the values read for this layer, so whatever a failing routine leaves untouched
  // still reaches Uit as it was read.
  TLabdaWaarden W = LezenLabdas(Z, p, l);
  bool fout = false;
  try {
    if (Aardbeving)
      // With its report on, the routine refuses what it cannot compute (a
      // vertical seismic coefficient of 1, an unbounded passive value)
      // rather than leaving the previous values.
      BerekenenLabdasLaagAardbeving(K, p, l, Z, theta, Z.DynamischDoorlatend[l], Z.Phi, Z.DeltaActief, true, foc, W, fout,
                                    Melding);
    else
      BerekenenLabdasLaag(K, p, l, Z, theta, foc, W, fout, Melding);
  } catch (const std::exception&) {
    // A throw becomes an ordinary failure with an empty Melding, so text half written before it is
    // not shown.
    fout = true;
    Melding.clear();
  }
  Uit = {W.Ka, W.K0, W.Kp, W.CohesieTermActief, W.CohesieTermPassief};
  return !fout;
}

}  // namespace ormitra
