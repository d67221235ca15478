#include "ormitra/vensterkern/AnkerControle.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Invoerregels.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

namespace {

std::string T(int n) { return ResourceLocalizer::GetString(n); }

struct Zijde {
  bool Links;
  const FaseAantal& Aantal;
  const FaseTabel<MaxAnkers, int>& Type;
  const AnkerTabel& Diepte;
};

const Zijde& ZijdeVan(bool links) {
  static const Zijde l{true, Verankering.AantalAnkersLinks, Verankering.AnkerTypeNrLinks, Verankering.AnkerDiepteLinks};
  static const Zijde r{false, Verankering.AantalAnkersRechts, Verankering.AnkerTypeNrRechts, Verankering.AnkerDiepteRechts};
  return links ? l : r;
}

// A stored count as far as the tables reach.
int Aantal(const Zijde& z, int p) { return std::clamp(z.Aantal[p], 0, MaxAnkers); }

}  // namespace

std::string DiepteMetPunt(double Diepte) {
  // to_chars ignores the locale, so the decimal sign is a point under any
  // number setting of the program or the desktop.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, Diepte, std::chars_format::fixed, 3);
  std::string s(buf, r.ptr);
  if (s.size() < 6) s.insert(0, 6 - s.size(), ' ');
  return s;
}

void ControlerenAnkersAlleBouwfasen(bool& Fout, std::string& FoutTekst) {
  const int fasen = std::clamp(AantalBouwfasen, 0, MaxBouwfasen);
  for (int p = 1; p <= fasen; ++p)
    for (bool links : {true, false}) {
      const Zijde& z = ZijdeVan(links);
      for (int i = 1; i <= Aantal(z, p); ++i) {
        std::string tekst = AnkerFout(Verankering, Rekenopties, p, links, i);
        if (!tekst.empty()) {
          FoutTekst = std::move(tekst);
          Fout = true;
          return;
        }
      }
    }
  for (int k = 2; k <= fasen; ++k)
    for (bool links : {true, false}) {
      const Zijde& z = ZijdeVan(links);
      const int n = std::min(Aantal(z, k), Aantal(z, k - 1));
      for (int i = 1; i <= n; ++i) {
        if (z.Diepte[k - 1][i] != z.Diepte[k][i] || z.Type[k - 1][i] == z.Type[k][i]) continue;
        FoutTekst = T(links ? 871 : 877) + " " + T(801) + std::to_string(k) + T(2437) + DiepteMetPunt(z.Diepte[k][i]) +
                    " [m] " + T(2438) + std::to_string(k - 1) + "; " + T(2439);
        Fout = true;
        return;
      }
    }
}

TAnkerRichting AnkerNaarSchot(double Boven, double Onder, double Afstand, double Diepte, bool Nap) {
  const double midden = (Boven + Onder) / 2;
  const double s = Nap ? -1.0 : 1.0;
  TAnkerRichting r;
  r.Hoek = std::atan(s * (midden - Diepte) / Afstand) * RadNaarGraad;
  r.Lengte = Afstand / std::cos(r.Hoek * GraadNaarRad);
  return r;
}

}  // namespace ormitra
