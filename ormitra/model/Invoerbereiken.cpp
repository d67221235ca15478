#include "ormitra/model/Invoerbereiken.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "ormitra/model/Getallen.h"
#include "ormitra/model/ResourceLocalizer.h"

namespace ormitra {

namespace {

constexpr double Oneindig = std::numeric_limits<double>::infinity();

// A number of a range as people write it: short, with the chosen separator.
std::string Kort(double x) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.12g", x);
  std::string t = buffer;
  for (char& c : t)
    if (c == '.') c = FormaatDecimaalTeken;
  return t;
}

}  // namespace

TBereik BereikVan(TGrootheid G) {
  switch (G) {
    // Levels and coordinates beyond a thousand kilometres are typing errors,
    // and the plots and the node model lose all precision long before a
    // double overflows.
    case TGrootheid::Peil: return {-1e6, 1e6, false, false};
    // Heavier than any rock or metal that is used as fill: a typing error.
    case TGrootheid::Volumegewicht: return {0, 1000, false, false};
    // The water pressure multiplies it by every head; zero water weight
    // would make every level below the water dry.
    case TGrootheid::VolumegewichtWater: return {0, 1000, true, false};
    // The passive coefficient of curved slip planes grows with
    // exp(2 theta tan phi): about 230 at 60 degrees, 4e23 at 89 and a
    // division by zero at 90. No soil a wall retains has a friction angle
    // above 60 degrees (dense rockfill stays below 50), so beyond it a value
    // is a typing error that would give absurd forces. The wall friction
    // never exceeds the soil's own friction, so the same bound holds.
    // Zero friction is outside: the coefficients and the slope checks
    // divide by it, and the soil window and the check before a run refuse
    // it with this one range (wall friction may be zero).
    case TGrootheid::Wrijvingshoek: return {0, 60, true, false};
    case TGrootheid::Wandwrijving: return {0, 60, false, false};
    // The strongest rock is a few hundred MPa; a larger cohesion is a typing
    // error that overflows the passive pressure.
    case TGrootheid::Cohesie: return {0, 1e5, false, false};
    case TGrootheid::Labda: return {0, 1000, false, false};
    case TGrootheid::Beddingsconstante: return {0, 1e10, false, false};
    case TGrootheid::Rek: return {0, 1e6, false, false};
    // The stiffness divides the wall iteration: zero is no wall; the
    // stiffest material known is about 1e9 kN/m2.
    case TGrootheid::EModulus: return {0, 1e10, true, false};
    case TGrootheid::Getal: break;
  }
  return {-Oneindig, Oneindig, true, true};
}

bool BinnenBereik(TGrootheid G, double X) {
  if (!std::isfinite(X)) return false;
  const TBereik b = BereikVan(G);
  const bool boven = b.MinOpen ? X > b.Min : X >= b.Min;
  const bool onder = b.MaxOpen ? X < b.Max : X <= b.Max;
  return boven && onder;
}

std::string BereikTekst(TGrootheid G) {
  const TBereik b = BereikVan(G);
  const std::string waarde = ResourceLocalizer::GetString(6205);
  std::string t;
  if (std::isfinite(b.Min)) t += Kort(b.Min) + (b.MinOpen ? " < " : " <= ");
  t += waarde;
  if (std::isfinite(b.Max)) t += (b.MaxOpen ? " < " : " <= ") + Kort(b.Max);
  return t;
}

TGetypteWaarde LezenGetypteWaarde(std::string_view Tekst, TGrootheid G, const std::string& Veld) {
  using platform::GetalUitkomst;
  const platform::GetypteGetal g = platform::LezenGetypteGetal(Tekst);
  const std::string tekst(Tekst);
  TGetypteWaarde uit;
  switch (g.Uitkomst) {
    case GetalUitkomst::Leeg: uit.Melding = Invullen(ResourceLocalizer::GetString(6202), {Veld}); return uit;
    case GetalUitkomst::GeenGetal:
      uit.Melding = Invullen(ResourceLocalizer::GetString(6200), {Veld, tekst});
      return uit;
    case GetalUitkomst::BuitenBereik:
      uit.Melding = Invullen(ResourceLocalizer::GetString(6201), {Veld, tekst});
      return uit;
    case GetalUitkomst::Getal: break;
  }
  if (!BinnenBereik(G, g.Waarde)) {
    uit.Melding = Invullen(ResourceLocalizer::GetString(6203), {Veld, tekst, BereikTekst(G)});
    return uit;
  }
  uit.Geldig = true;
  uit.Waarde = g.Waarde;
  return uit;
}

std::string CelNaam(const std::string& Kolomtitel, int Rij, int Kolom) {
  return Invullen(ResourceLocalizer::GetString(6204), {Kolomtitel, std::to_string(Rij), std::to_string(Kolom)});
}

std::string Invullen(const std::string& Tekst, const std::vector<std::string>& Delen) {
  std::string uit;
  for (std::size_t i = 0; i < Tekst.size(); ++i) {
    const char c = Tekst[i];
    if (c == '%' && i + 1 < Tekst.size() && Tekst[i + 1] >= '1' && Tekst[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(Tekst[i + 1] - '1');
      if (n < Delen.size()) {
        uit += Delen[n];
        ++i;
        continue;
      }
    }
    uit += c;
  }
  return uit;
}

}  // namespace ormitra
