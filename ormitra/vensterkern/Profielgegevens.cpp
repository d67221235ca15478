#include "ormitra/vensterkern/Profielgegevens.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "ormitra/model/Getallen.h"
#include "platform/Bestand.h"
#include "platform/GetypteGetallen.h"

namespace ormitra {

namespace {

// A line without the CR of a file written on another system.
bool LeesRegel(std::istream& in, std::string& regel) {
  if (!std::getline(in, regel)) return false;
  if (!regel.empty() && regel.back() == '\r') regel.pop_back();
  return true;
}

// The quoted text that starts at positie (on its apostrophe); positie then
// stands after the closing apostrophe. False when either is missing.
bool LeesGeciteerd(const std::string& regel, std::size_t& positie, std::string& tekst) {
  if (positie >= regel.size() || regel[positie] != '\'') return false;
  const std::size_t eind = regel.find('\'', positie + 1);
  if (eind == std::string::npos) return false;
  tekst = regel.substr(positie + 1, eind - positie - 1);
  positie = eind + 1;
  return true;
}

// The comma-separated fields from positie to the end of the line.
std::vector<std::string> Velden(const std::string& regel, std::size_t positie) {
  std::vector<std::string> velden;
  while (positie < regel.size()) {
    std::size_t eind = regel.find(',', positie);
    if (eind == std::string::npos) eind = regel.size();
    velden.push_back(regel.substr(positie, eind - positie));
    positie = eind + 1;
  }
  return velden;
}

// 'text', then a comma: the fields after it, or false.
bool SplitsenRegel(const std::string& regel, int AantalTeksten, std::vector<std::string>& teksten,
                   std::vector<std::string>& velden) {
  std::size_t p = 0;
  teksten.clear();
  for (int i = 0; i < AantalTeksten; ++i) {
    std::string t;
    if (!LeesGeciteerd(regel, p, t)) return false;
    if (p >= regel.size() || regel[p] != ',') return false;
    ++p;
    teksten.push_back(t);
  }
  velden = Velden(regel, p);
  return true;
}

}  // namespace

bool LezenBibliotheekRegel(const std::string& Regel, TBibliotheekProfiel& P) {
  std::vector<std::string> teksten, velden;
  if (!SplitsenRegel(Regel, 2, teksten, velden) || velden.size() < 10) return false;
  double w[10];
  for (int i = 0; i < 10; ++i) w[i] = TekstNaarGetal(velden[static_cast<std::size_t>(i)]);
  P.Leverancier = teksten[0];
  P.Naam = teksten[1];
  P.I = w[0] * 1e-8;
  P.Wel = w[1] * 1e-6;
  P.Wpl = w[2] * 1e-6;
  P.Breedte = w[3] * 0.001;
  P.Oppervlak = w[4] / 10000;
  P.DikteLijf = w[5] / 1000;
  P.DikteFlens = w[6] / 1000;
  P.BreedteFlens = w[7] / 1000;
  P.Hoogte = w[8] / 1000;
  P.UProfiel = w[9] == 1;
  return true;
}

bool LezenBibliotheek(const std::string& Pad, const std::string& Leverancier,
                      std::vector<TBibliotheekProfiel>& Profielen) {
  std::ifstream in(Pad, std::ios::binary);
  if (!in) return false;
  std::vector<TBibliotheekProfiel> gelezen;
  std::string regel;
  LeesRegel(in, regel);  // the header
  while (LeesRegel(in, regel)) {
    TBibliotheekProfiel p;
    if (LezenBibliotheekRegel(regel, p) && p.Leverancier == Leverancier) gelezen.push_back(std::move(p));
  }
  Profielen = std::move(gelezen);
  return true;
}

const std::vector<std::string>& BibliotheekLeveranciers() {
  static const std::vector<std::string> lijst = {"Arcelor", "Larssen", "Hoesch", "Chaparral", "Japan"};
  return lijst;
}

bool GebruikersExtensie(const std::string& Pad) {
  std::string ext = std::filesystem::path(Pad).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
  return ext == ".USERSECT";
}

std::string GebruikersBestandsnaam(const std::string& Gekozen) {
  const std::filesystem::path pad(Gekozen);
  std::string naam = pad.filename().string();
  naam = naam.substr(0, naam.find('.')) + ".UserSect";
  return (pad.parent_path() / naam).string();
}

bool LezenGebruikersProfielen(const std::string& Pad, std::vector<TGebruikersProfiel>& Profielen,
                              TProfielLeesFout* Fout) {
  std::ifstream in(Pad, std::ios::binary);
  if (!in) return false;
  std::vector<TGebruikersProfiel> gelezen;
  std::string regel;
  LeesRegel(in, regel);
  int nummer = 1;
  while (LeesRegel(in, regel) && static_cast<int>(gelezen.size()) < MaxGebruikersProfielen) {
    ++nummer;
    std::vector<std::string> teksten, velden;
    if (!SplitsenRegel(regel, 1, teksten, velden) || velden.size() < 3) continue;
    for (int i = 0; i < 3; ++i)
      if (platform::LezenGetypteGetal(velden[static_cast<std::size_t>(i)]).Uitkomst ==
          platform::GetalUitkomst::BuitenBereik) {
        if (Fout) *Fout = {nummer, velden[static_cast<std::size_t>(i)]};
        return false;
      }
    gelezen.push_back({teksten[0], velden[0], velden[1], velden[2]});
  }
  Profielen = std::move(gelezen);
  return true;
}

std::string GebruikersRegel(const TGebruikersProfiel& P) {
  auto punt = [](std::string s) {
    std::replace(s.begin(), s.end(), ',', '.');
    return s;
  };
  return "'" + P.Omschrijving + "'," + punt(P.I) + "," + punt(P.Wel) + "," + punt(P.Wpl);
}

int OnschrijfbareOmschrijving(const std::vector<TGebruikersProfiel>& Profielen) {
  for (std::size_t i = 0; i < Profielen.size(); ++i)
    if (Profielen[i].Omschrijving.find('\'') != std::string::npos) return static_cast<int>(i);
  return -1;
}

bool SchrijvenGebruikersProfielen(const std::string& Pad, const std::vector<TGebruikersProfiel>& Profielen) {
  std::string tekst = std::string(GebruikersKopregel) + "\r\n";
  for (const TGebruikersProfiel& p : Profielen) tekst += GebruikersRegel(p) + "\r\n";
  // Written beside the old file and put in its place only when whole: a full
  // disk leaves the old profiles as they were.
  try {
    platform::OpslaanVeilig(Pad, tekst);
    return true;
  } catch (const platform::BestandFout&) {
    return false;
  }
}

int ControlerenCombi(const TCombiInvoer& In) {
  if (!(In.D > 0)) return 1146;
  if (!(In.t > 0)) return 1147;
  if (!(In.Lt > 0)) return 1148;
  if (!(In.Is > 0)) return 1149;
  if (!(In.b > 0)) return 1150;
  if (!(In.Ls > 0)) return 1151;
  if (!(In.fy > 0)) return 1152;
  // A wall of half the diameter or more leaves no hole: the ring formulas
  // would take a negative inner diameter.
  if (!(2 * In.t < In.D)) return 5800;
  if (In.n < 1 || In.n > 3) return 5801;
  return 0;
}

TBuisDoorsnede BuisDoorsnede(double D, double t) {
  constexpr double pi = 3.141592653589793;
  const double di = D - 2 * t;
  TBuisDoorsnede b;
  b.A = (D * D - di * di) * pi / 4;
  b.I = (std::pow(D, 4) - std::pow(di, 4)) * pi / 64;
  b.Wel = 2 * b.I / D;
  // Fully plastic ring: each half's area times the distance between the
  // centroids of the two halves, 4(R³ - Ri³)/3 over the area, gives (D³ - di³)/6.
  b.Wpl = (std::pow(D, 3) - std::pow(di, 3)) / 6;
  b.Massa = b.A * 7850;
  return b;
}

TCombiResultaat BerekenenCombi(const TCombiInvoer& In) {
  const TBuisDoorsnede buis = BuisDoorsnede(In.D, In.t);
  TCombiResultaat r;
  r.It = buis.I;
  r.B = In.D + In.n * In.b;
  r.I = (r.It + In.n * In.Is) / r.B;
  r.Wel = buis.Wel / r.B;
  r.Wpl = buis.Wpl / r.B;
  return r;
}

int KlasseBuis(double D, double t, double fy) {
  const double e2 = 235 / fy;
  const double dt = D / t;
  if (dt <= 50 * e2) return 1;
  if (dt <= 70 * e2) return 2;
  if (dt <= 90 * e2) return 3;
  return 4;
}

namespace {
// The outer diameters of the spirally welded tubes for combined walls: the
// inch series 36 to 112 in, in steps of 2 in, rounded to the millimetre
// (36 in = 914.4 mm), as the maker's tube brochure lists them; the walls
// run from 12 to 25 mm and 25.4 mm (1 in).
constexpr int diameters[] = {914, 965, 1016, 1067, 1118, 1168, 1219, 1270, 1321, 1372, 1422, 1473, 1524,
                             1575, 1626, 1676, 1727, 1778, 1829, 1880, 1930, 1981, 2032, 2083, 2134, 2184,
                             2235, 2286, 2337, 2388, 2438, 2489, 2540, 2591, 2642, 2692, 2743, 2794, 2845};
}  // namespace

int AantalBuisKolommen() { return 15; }
int AantalBuisRijen() { return static_cast<int>(std::size(diameters)); }

std::string BuisDikteTekst(int c) {
  if (c == 15) return "25.4";
  std::string s = std::to_string(11 + c);
  return std::string(3 - std::min<std::size_t>(3, s.size()), ' ') + s;
}

std::string BuisDiameterTekst(int r) { return std::to_string(diameters[r - 1]); }

bool BuisBeschikbaar(int c, int r) {
  if (c < 1 || r < 1 || c > AantalBuisKolommen() || r > AantalBuisRijen()) return false;
  return !((r > 15 && c < 3) || (r >= 20 && c <= 4));
}

std::string BuisKwaliteit(int c, int r) { return (r < 5 && c > 11) || (r < 7 && c > 13) ? "355" : "485"; }

}  // namespace ormitra
