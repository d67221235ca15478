#pragma once
// A Culmann problem for the engine tests: one phase, a 20 m wall in 40 depth
// steps, a homogeneous dry layer (phi 30, delta 0, gamma 18) under a level
// surface at the wall top on both sides, no loads; and Coulomb's closed form.

#include <cmath>
#include <functional>
#include <memory>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Proefopzet.h"
#include "ormitra/engine/Culmann.h"
#include "ormitra/engine/CulmannFasen.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Runtoestand.h"

namespace ormitra::proef {

constexpr double Rad = GraadNaarRad;

// Coulomb's coefficients for a vertical wall, wall friction delta and a
// planar surface rising at beta away from the wall, as horizontal components
// (the total coefficient times cos delta); textbook closed form.
inline double CoulombActief(double phi, double delta, double beta = 0) {
  const double p = phi * Rad, d = delta * Rad, b = beta * Rad;
  const double w = std::sqrt(std::sin(p + d) * std::sin(p - b) / (std::cos(d) * std::cos(b)));
  return std::cos(p) * std::cos(p) / (std::cos(d) * (1 + w) * (1 + w)) * std::cos(d);
}
inline double CoulombPassief(double phi, double delta, double beta = 0) {
  const double p = phi * Rad, d = delta * Rad, b = beta * Rad;
  const double w = std::sqrt(std::sin(p + d) * std::sin(p + b) / (std::cos(d) * std::cos(b)));
  return std::cos(p) * std::cos(p) / (std::cos(d) * (1 - w) * (1 - w)) * std::cos(d);
}

class CulmannWedge : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Rekeninvoer.AantalBouwfasen = 1;
    Rekeninvoer.Wand.LengteWand = 20;
    Rekenrun->Opties.Culmann.AantalGlijvlakken = 40;
    Rekeninvoer.Rekenopties.GekniktMaaiveld = true;
    Rekeninvoer.Rekenopties.KlassiekeCoefficienten = true;
    Rekeninvoer.Rekenopties.InvloedVerhang = false;
    Rekeninvoer.Rekenopties.ProbabilistischeBerekening = false;
    Rekeninvoer.Grondlagen.OCRAanwezigLinks = Rekeninvoer.Grondlagen.OCRAanwezigRechts = false;
    for (Zijde z : {Zijde::Links, Zijde::Rechts}) {
      Grond(z, 0, 0, 30, 0);
      Maaiveld(z, {{0, 0}, {100, 0}});
      (z == Zijde::Links ? GekniktMaaiveldLasten.AantalLijnlastenLinks : GekniktMaaiveldLasten.AantalLijnlastenRechts)[1] = 0;
      (z == Zijde::Links ? GekniktMaaiveldLasten.AantalBloklastenLinks : GekniktMaaiveldLasten.AantalBloklastenRechts)[1] = 0;
    }
    Rekeninvoer.Peilen.Grondwaterstand[1][1] = Rekeninvoer.Peilen.Grondwaterstand[2][1] = 50;  // dry
  }

  // Layer row r of phase 1: top, friction angle, wall friction (passive -delta).
  void Grond(Zijde z, int r, double top, double phi, double delta, double gamma = 18) {
    const TZijdeGegevens Z = ZijdeGegevens(*Rekenrun, z);
    Z.AantalLagen[1] = r;
    Z.LaagDiepte[1][r] = top;
    Z.GewichtDroog[1][r] = gamma;
    Z.GewichtNat[1][r] = 20;
    Z.Phi[1][r] = phi;
    Z.DeltaActief[1][r] = delta;
    Z.DeltaPassief[1][r] = -delta;
    Z.Cohesie[1][r] = 0;
    Z.ExtraWaterspanningBoven[1][r] = Z.ExtraWaterspanningOnder[1][r] = 0;
  }
  void Maaiveld(Zijde z, std::vector<std::pair<double, double>> punten) {
    const bool l = z == Zijde::Links;
    (l ? Rekeninvoer.Peilen.AantalKnikpuntenLinks : Rekeninvoer.Peilen.AantalKnikpuntenRechts)[1] = static_cast<int>(punten.size());
    for (int i = 1; i <= static_cast<int>(punten.size()); ++i) {
      (l ? Rekeninvoer.Peilen.GekniktMaaiveldXLinks : Rekeninvoer.Peilen.GekniktMaaiveldXRechts)[1][i] = punten[i - 1].first;
      (l ? Rekeninvoer.Peilen.GekniktMaaiveldYLinks : Rekeninvoer.Peilen.GekniktMaaiveldYRechts)[1][i] = punten[i - 1].second;
    }
    (l ? Rekeninvoer.Peilen.MaaiveldLinks : Rekeninvoer.Peilen.MaaiveldRechts)[1] = punten[0].second;
  }
  void Analyseren(bool geknikt) {
    Rekenrun->Opties.Culmann.KnikInGlijvlakken = geknikt;
    bool stop = true;
    CulmannLabdasAlleFasen(*Rekenrun, stop);
    ASSERT_FALSE(stop);
  }

  // The run services the Culmann run calls: the phase driver the test's own
  // (nothing while empty).
  struct Diensten : TRekenDiensten {
    std::function<void(bool& Fout)> fasen;
    void BerekeningKlassiek(TRekenrun&, bool& Fout) override {
      if (fasen) fasen(Fout);
    }
  } diensten;
  platform::HaakBlok dienstenBlok{diensten};
  std::vector<std::string>& foutlijst = vensters.foutlijst;
  TRekenrun& Run = MetRapport(*Rekenrun);
  TRunopslagen& O = Rekenrun->Opslagen;
};

}  // namespace ormitra::proef
