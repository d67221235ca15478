#include "ormitra/vensterkern/Grondtabel.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"

namespace ormitra {

TStijfheidsModus Stijfheidsmodus() {
  if (Rekenopties.NietLineaireBeddingstijfheid) return TStijfheidsModus::TriLineair;
  return Rekenopties.ConstanteBeddingstijfheid ? TStijfheidsModus::Constant : TStijfheidsModus::Spanningsafhankelijk;
}

int GrondKolommen() {
  switch (Stijfheidsmodus()) {
    case TStijfheidsModus::Spanningsafhankelijk:
      return 10;
    case TStijfheidsModus::Constant:
      return 11;
    case TStijfheidsModus::TriLineair:
      break;
  }
  return 15;
}

const TGrondZijde& GrondZijde(bool Links) {
  auto& g = Grondlagen;
  static const TGrondZijde links{true,
                                 &g.AantalLagenLinks,
                                 &Grondinvoer.LaagNaamLinks,
                                 &g.LaagDiepteLinks,
                                 &g.GewichtDroogLinks,
                                 &g.GewichtNatLinks,
                                 &g.PhiLinks,
                                 &g.DeltaActiefLinks,
                                 &g.DeltaPassiefLinks,
                                 &g.LabdaActiefLinks,
                                 &g.LabdaNeutraalLinks,
                                 &g.LabdaPassiefLinks,
                                 &g.CohesieLinks,
                                 &g.VeerstijfheidBovenLinks,
                                 &g.VeerstijfheidOnderLinks,
                                 &g.LineaireRekLinks,
                                 {&g.K1BovenLinks, &g.K1OnderLinks, &g.K2BovenLinks, &g.K2OnderLinks, &g.K3BovenLinks,
                                  &g.K3OnderLinks}};
  static const TGrondZijde rechts{false,
                                  &g.AantalLagenRechts,
                                  &Grondinvoer.LaagNaamRechts,
                                  &g.LaagDiepteRechts,
                                  &g.GewichtDroogRechts,
                                  &g.GewichtNatRechts,
                                  &g.PhiRechts,
                                  &g.DeltaActiefRechts,
                                  &g.DeltaPassiefRechts,
                                  &g.LabdaActiefRechts,
                                  &g.LabdaNeutraalRechts,
                                  &g.LabdaPassiefRechts,
                                  &g.CohesieRechts,
                                  &g.VeerstijfheidBovenRechts,
                                  &g.VeerstijfheidOnderRechts,
                                  &g.LineaireRekRechts,
                                  {&g.K1BovenRechts, &g.K1OnderRechts, &g.K2BovenRechts, &g.K2OnderRechts,
                                   &g.K3BovenRechts, &g.K3OnderRechts}};
  return Links ? links : rechts;
}

LAAG* GrondKolomVeld(const TGrondZijde& z, int c) {
  switch (c) {
    case 2: return z.Diepte;
    case 3: return z.Droog;
    case 4: return z.Nat;
    case 5: return Rekenopties.LabdasDoorProgramma ? z.Phi : z.LabdaActief;
    case 6: return Rekenopties.LabdasDoorProgramma ? z.DeltaActief : z.LabdaNeutraal;
    case 7: return Rekenopties.LabdasDoorProgramma ? z.DeltaPassief : z.LabdaPassief;
    case 8: return z.Cohesie;
    default: break;
  }
  if (c >= GrondKolommen() || c < 9) return nullptr;
  switch (Stijfheidsmodus()) {
    case TStijfheidsModus::Spanningsafhankelijk:
      return z.Rek;
    case TStijfheidsModus::Constant:
      return c == 9 ? z.VeerBoven : z.VeerOnder;
    case TStijfheidsModus::TriLineair:
      break;
  }
  return z.K[static_cast<std::size_t>(c - 9)];
}

bool GrondKolomGrootheid(int c, TGrootheid& G) {
  switch (c) {
    case 2: G = TGrootheid::Peil; return true;
    case 3:
    case 4: G = TGrootheid::Volumegewicht; return true;
    case 5: G = Rekenopties.LabdasDoorProgramma ? TGrootheid::Wrijvingshoek : TGrootheid::Labda; return true;
    case 6:
    case 7: G = Rekenopties.LabdasDoorProgramma ? TGrootheid::Wandwrijving : TGrootheid::Labda; return true;
    case 8: G = TGrootheid::Cohesie; return true;
    default: break;
  }
  if (c < 9 || c >= GrondKolommen()) return false;
  G = Stijfheidsmodus() == TStijfheidsModus::Spanningsafhankelijk ? TGrootheid::Rek : TGrootheid::Beddingsconstante;
  return true;
}

std::string GrondKolomTekst(bool Links, int c, double x) {
  if (c >= 9 && Stijfheidsmodus() != TStijfheidsModus::Spanningsafhankelijk) return FormaterenGetal(x, 10, 10, 1);
  // Entered coefficients on the right keep four decimals.
  if (c >= 5 && c <= 7 && !Rekenopties.LabdasDoorProgramma && !Links) return FormaterenGetal(x, 9, 9, 4);
  if (c == 7 && Rekenopties.LabdasDoorProgramma) x = std::fabs(x);
  return FormaterenGetal(x, 9, 9, 3);
}

namespace {

// Parts of a composed message: a text number, or one of these values.
enum Deel : int { F = -1,
                  P = -2,
                  L = -3,
                  L1 = -4,
                  T = -5,
                  S = -6,
                  B = -7 };

// One check of one layer: its failure condition and the parts of its
// message for the left and for the right side.
struct TLaagCheck {
  bool (*Faalt)(const TGrondZijde& z, int p, int l);
  std::vector<int> Links, Rechts;
};

double W(const LAAG* t, int p, int l) { return (*t)[p][l]; }

bool Spanningsafhankelijk() { return Stijfheidsmodus() == TStijfheidsModus::Spanningsafhankelijk; }
bool AlleenConstant() { return Stijfheidsmodus() == TStijfheidsModus::Constant; }
bool TriLineair() { return Stijfheidsmodus() == TStijfheidsModus::TriLineair; }

const std::vector<TLaagCheck>& LaagChecks() {
  static const std::vector<TLaagCheck> checks = {
      // The order of the tops, from the second layer on.
      {[](const TGrondZijde& z, int p, int l) {
         return l > 0 && !Rekenopties.NiveausTovNAP && W(z.Diepte, p, l) <= W(z.Diepte, p, l - 1);
       },
       {1585, F, 1586, L, 1587, L1},
       {1626, F, 1586, L, 1587, L1}},
      {[](const TGrondZijde& z, int p, int l) {
         return l > 0 && Rekenopties.NiveausTovNAP && W(z.Diepte, p, l) >= W(z.Diepte, p, l - 1);
       },
       {1585, F, 1588, T, 1589, L, 1590, L1},
       {1626, F, 1588, T, 1589, L, 1590, L1}},
      {[](const TGrondZijde& z, int p, int l) { return Rekenopties.NiveausTovNAP && W(z.Diepte, p, l) > Wand.BovenkantWandNAP; },
       {1591, L, 1592, F, 1593, T, 1594},
       {1591, L, 1592, F, 1627, T, 1594}},
      // The right side's text names the right side (5300).
      {[](const TGrondZijde& z, int p, int l) { return !Rekenopties.NiveausTovNAP && W(z.Diepte, p, l) < 0; },
       {1591, L, 1595, F, 1596},
       {1591, L, 1628, F, 5300}},
      {[](const TGrondZijde& z, int p, int l) { return W(z.Droog, p, l) > W(z.Nat, p, l); },
       {1597, F, 1598, L, 1599},
       {1597, F, 1598, L, 1629}},
      {[](const TGrondZijde& z, int p, int l) { return W(z.Nat, p, l) <= 0; },
       {1600, F, 1601, L, 1602},
       {1600, F, 1598, L, 1494}},
      {[](const TGrondZijde& z, int p, int l) { return W(z.Droog, p, l) <= 0; },
       {1603, F, 1601, L, 1602},
       {1603, F, 1598, L, 1494}},
      // The friction angle within the one range the typed cells and the
      // check before a run hold it to, said in the same words.
      {[](const TGrondZijde& z, int p, int l) {
         return Rekenopties.LabdasDoorProgramma && !BinnenBereik(TGrootheid::Wrijvingshoek, W(z.Phi, p, l));
       },
       {1604, L, 1488, F, 1605, B},
       {1604, L, 1488, F, 1630, B}},
      {[](const TGrondZijde& z, int p, int l) { return Rekenopties.LabdasDoorProgramma && W(z.DeltaActief, p, l) < 0; },
       {1606, L, 1488, F, 1489},
       {1606, L, 1488, F, 1495}},
      {[](const TGrondZijde& z, int p, int l) {
         return Rekenopties.LabdasDoorProgramma && std::fabs(W(z.DeltaActief, p, l)) > std::fabs(W(z.Phi, p, l));
       },
       {2129, L, 2130},
       {2128, L, 2130}},
      {[](const TGrondZijde& z, int p, int l) { return W(z.Cohesie, p, l) < 0; },
       {1607, L, 1492, F, 1493},
       {1607, L, 1497, F, 1493}},
      {[](const TGrondZijde& z, int p, int l) { return AlleenConstant() && W(z.VeerBoven, p, l) <= 0; },
       {1608, P, 1609, L, 1610},
       {1631, P, 1609, L, 1610}},
      {[](const TGrondZijde& z, int p, int l) { return AlleenConstant() && W(z.VeerOnder, p, l) <= 0; },
       {1608, P, 1611, L, 1610},
       {1631, P, 1611, L, 1610}},
      {[](const TGrondZijde& z, int p, int l) { return Spanningsafhankelijk() && W(z.Rek, p, l) <= 0; },
       {1612, L, 1613},
       {1632, L, 1613}},
      {[](const TGrondZijde& z, int p, int l) { return !Rekenopties.LabdasDoorProgramma && W(z.LabdaActief, p, l) <= 0; },
       {1614, P, 1615, L, 1616},
       {1614, P, 1615, L, 1633}},
      {[](const TGrondZijde& z, int p, int l) { return !Rekenopties.LabdasDoorProgramma && W(z.LabdaNeutraal, p, l) <= 0; },
       {1617, P, 1615, L, 1616},
       {1617, P, 1615, L, 1633}},
      {[](const TGrondZijde& z, int p, int l) { return !Rekenopties.LabdasDoorProgramma && W(z.LabdaPassief, p, l) <= 0; },
       {1618, P, 1615, L, 1616},
       {1618, P, 1615, L, 1633}},
      {[](const TGrondZijde& z, int p, int l) {
         return !Rekenopties.LabdasDoorProgramma && W(z.LabdaActief, p, l) >= W(z.LabdaNeutraal, p, l);
       },
       {1617, P, 1615, L, 1619},
       {1617, P, 1615, L, 1634}},
      {[](const TGrondZijde& z, int p, int l) {
         return !Rekenopties.LabdasDoorProgramma && W(z.LabdaActief, p, l) >= W(z.LabdaPassief, p, l);
       },
       {1618, P, 1615, L, 1619},
       {1618, P, 1615, L, 1634}},
      {[](const TGrondZijde& z, int p, int l) {
         return !Rekenopties.LabdasDoorProgramma && W(z.LabdaNeutraal, p, l) >= W(z.LabdaPassief, p, l);
       },
       {1618, P, 1615, L, 1620},
       {1618, P, 1615, L, 1635}},
      {[](const TGrondZijde& z, int p, int l) { return TriLineair() && W(z.K[0], p, l) <= 0; },
       {1608, P, 1609, L, 1610},
       {1636, P, 1609, L, 1610}},
      {[](const TGrondZijde& z, int p, int l) { return TriLineair() && W(z.K[1], p, l) <= 0; },
       {1608, P, 1611, L, 1610},
       {1636, P, 1611, L, 1610}},
      {[](const TGrondZijde& z, int p, int l) { return TriLineair() && W(z.K[2], p, l) <= 0; },
       {1621, P, 1609, L, 1610},
       {1637, P, 1609, L, 1610}},
      {[](const TGrondZijde& z, int p, int l) { return TriLineair() && W(z.K[2], p, l) >= W(z.K[0], p, l); },
       {1621, P, 1609, L, 1622},
       {1637, P, 1609, L, 1622}},
      {[](const TGrondZijde& z, int p, int l) { return TriLineair() && W(z.K[3], p, l) <= 0; },
       {1621, P, 1611, L, 1610},
       {1637, P, 1611, L, 1610}},
      {[](const TGrondZijde& z, int p, int l) { return TriLineair() && W(z.K[3], p, l) >= W(z.K[1], p, l); },
       {1621, P, 1611, L, 1622},
       {1637, P, 1611, L, 1622}},
      {[](const TGrondZijde& z, int p, int l) { return TriLineair() && W(z.K[4], p, l) <= 0; },
       {1623, P, 1609, L, 1610},
       {1638, P, 1609, L, 1610}},
      {[](const TGrondZijde& z, int p, int l) { return TriLineair() && W(z.K[4], p, l) >= W(z.K[2], p, l); },
       {1623, P, 1609, L, 1624},
       {1638, P, 1609, L, 1624}},
      {[](const TGrondZijde& z, int p, int l) { return TriLineair() && W(z.K[5], p, l) <= 0; },
       {1623, P, 1611, L, 1610},
       {1638, P, 1611, L, 1610}},
      {[](const TGrondZijde& z, int p, int l) { return TriLineair() && W(z.K[5], p, l) >= W(z.K[3], p, l); },
       {1623, P, 1611, L, 1624},
       {1638, P, 1611, L, 1624}},
  };
  return checks;
}

std::string Samenstellen(const std::vector<int>& delen, int p, int k, double helling) {
  std::string t;
  for (int d : delen) {
    switch (d) {
      case F:
        if (!Rekenopties.GrondConstantAlleBouwfasen) t += ResourceLocalizer::GetString(1482) + std::to_string(p);
        break;
      case P: t += std::to_string(p); break;
      case L: t += std::to_string(k); break;
      case L1: t += std::to_string(k - 1); break;
      case T: t += FormaterenGetal(Wand.BovenkantWandNAP, 9, 9, 3); break;
      case S: t += FormaterenGetal(helling, 9, 9, 3); break;
      case B: t += BereikTekst(TGrootheid::Wrijvingshoek); break;
      default: t += ResourceLocalizer::GetString(d); break;
    }
  }
  return t;
}

}  // namespace

bool ControlerenGrondlagen(std::string& FoutTekst) {
  const int laatste = Rekenopties.GrondConstantAlleBouwfasen ? 1 : std::max(AantalFasen(), 1);
  for (int p = 1; p <= laatste; ++p) {
    for (bool links : {true, false}) {
      const TGrondZijde& z = GrondZijde(links);
      const double helling = (links ? Peilen.MaaiveldHellingLinks : Peilen.MaaiveldHellingRechts)[p];
      if (Rekenopties.HellendeWandMaaiveld && Rekenopties.LabdasDoorProgramma && std::fabs(W(z.Phi, p, 0)) < std::fabs(helling)) {
        FoutTekst = Samenstellen({1582, F, links ? 1583 : 1625, S, 1584}, p, 0, helling);
        return false;
      }
      const int n = std::clamp((*z.Aantal)[p], 0, MaxGrondRijen);
      // A name the project file would read back as another (a line of its
      // frame, a heading of the layer table) is refused here.
      for (int k = 1; k <= n; ++k) {
        const std::string& naam = (*z.Naam)[p][k - 1];
        if (const int nr = TekstNietTerugleesbaar(TekstSoort::Laagnaam, naam); nr != 0) {
          FoutTekst =
              MeldingNietTerugleesbaar(nr, TekstMet(links ? 6403 : 6404, {std::to_string(k), std::to_string(p)}), naam);
          return false;
        }
      }
      for (int k = 1; k <= n; ++k)
        for (const TLaagCheck& c : LaagChecks())
          if (c.Faalt(z, p, k - 1)) {
            FoutTekst = Samenstellen(links ? c.Links : c.Rechts, p, k, helling);
            return false;
          }
    }
  }
  return true;
}

namespace {

std::string_view Getrimd(std::string_view s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

enum class Modus { Geen,
                   Puntkomma,
                   Aanhalingsteken,
                   KommaAanhalingsteken,
                   Komma };

Modus BepalenModus(std::string_view regel) {
  for (std::size_t i = 0; i < regel.size(); ++i) {
    const char c = regel[i];
    if (c == ';') return Modus::Puntkomma;
    if (c == '"') return Modus::Aanhalingsteken;
    if (c == ',') return i + 1 < regel.size() && regel[i + 1] == '"' ? Modus::KommaAanhalingsteken : Modus::Komma;
  }
  return Modus::Geen;
}

// Splits one data line into fields 1..15 (index i holds field i + 1).
// False when the line breaks the comma mode (a double quote in it).
bool SplitsenRegel(std::string_view regel, bool prn, Modus modus, bool tri, std::array<std::string, 15>& velden,
                   bool& teVeel) {
  const int laatsteVeld = tri ? 15 : 11;
  auto toevoegen = [&](int veld, char c) {
    if (veld >= 1 && veld <= laatsteVeld)
      velden[static_cast<std::size_t>(veld - 1)] += c;
    else if (veld >= 16)
      teVeel = true;
    // Fields 12..15 outside the tri-linear model are passed over silently.
  };
  if (prn) {
    // A line that does not begin with a blank starts its first field at its
    // first character, so that field is kept.
    int veld = 0;
    bool naBlanco = true;
    for (char c : regel) {
      if (c == ' ' || c == '\t') {
        naBlanco = true;
        continue;
      }
      if (naBlanco) ++veld;
      naBlanco = false;
      toevoegen(veld, c);
    }
    return true;
  }
  int veld = 1;
  for (std::size_t i = 0; i < regel.size(); ++i) {
    const char c = regel[i];
    const bool aanhalingVolgt = i + 1 < regel.size() && regel[i + 1] == '"';
    if (c == ' ' || c == '\t') continue;
    bool scheiding = false;
    switch (modus) {
      case Modus::Puntkomma:
        if (c == '"') continue;
        scheiding = c == ';';
        break;
      case Modus::Aanhalingsteken:
        if (c == '"') continue;
        scheiding = c == ',';
        break;
      case Modus::KommaAanhalingsteken:
        if (c == '"' || c == ';') continue;
        scheiding = c == ',' && aanhalingVolgt;
        break;
      case Modus::Komma:
        if (c == '"') return false;
        if (c == ';') continue;
        scheiding = c == ',';
        break;
      case Modus::Geen:
        continue;
    }
    if (scheiding) {
      veld = std::min(veld + 1, 16);
      continue;
    }
    toevoegen(veld, c);
  }
  return true;
}

}  // namespace

TGrondImport LezenGrondtabel(std::string_view Inhoud, bool Prn, bool TriLineair) {
  TGrondImport uit;
  std::vector<std::string_view> regels;
  for (std::size_t begin = 0; begin <= Inhoud.size();) {
    std::size_t eind = Inhoud.find('\n', begin);
    if (eind == std::string_view::npos) eind = Inhoud.size();
    std::string_view r = Inhoud.substr(begin, eind - begin);
    if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
    if (eind == Inhoud.size() && r.empty()) break;  // no line after the last line end
    regels.push_back(r);
    begin = eind + 1;
  }
  // The table runs from the title line to the end of the file or the first
  // empty, ";;" or ",," line; a ";;;" or ",,," line before that end is no
  // soil table.
  std::size_t einde = 0;
  for (; einde < regels.size(); ++einde) {
    const std::string_view t = Getrimd(regels[einde]);
    if (t == ";;;" || t == ",,,") {
      uit.Melding = 2459;
      return uit;
    }
    if (t.empty() || t == ";;" || t == ",,") break;
  }
  const int aantal = einde == 0 ? 0 : static_cast<int>(einde) - 1;
  if (aantal == 0) {
    uit.Melding = 5303;
    return uit;
  }
  if (aantal > MaxGrondRijen) {
    uit.Melding = 5304;
    return uit;
  }
  const Modus modus = Prn ? Modus::Geen : BepalenModus(regels[1]);
  if (!Prn && modus == Modus::Geen) {
    uit.Melding = 5302;
    return uit;
  }
  // A failure keeps nothing that was read: the table stays as it was.
  auto mislukt = [&uit](int melding) {
    uit.Melding = melding;
    uit.Regels.clear();
    return uit;
  };
  std::set<int> nummers;
  for (std::size_t i = 1; i < einde; ++i) {
    TGrondImport::Regel r;
    if (!SplitsenRegel(regels[i], Prn, modus, TriLineair, r.Velden, uit.TeVeelGegevens)) return mislukt(2461);
    for (std::string& v : r.Velden) v = std::string(Getrimd(v));
    // The layer number; a number with other characters counts by the
    // digits before the first of them.
    const std::string& nr = r.Velden[0];
    std::size_t cijfers = 0;
    while (cijfers < nr.size() && cijfers < 9 && nr[cijfers] >= '0' && nr[cijfers] <= '9') ++cijfers;
    if (cijfers == 0 || cijfers < nr.size()) ++uit.OnleesbareNummers;
    r.Nummer = cijfers ? std::stoi(nr.substr(0, cijfers)) : 0;
    for (int veld : {3, 4, 5, 6, 9, 10, 11})
      if (r.Velden[static_cast<std::size_t>(veld - 1)].empty()) return mislukt(2462);
    if (r.Nummer < 1 || r.Nummer > aantal || !nummers.insert(r.Nummer).second) return mislukt(5301);
    uit.Regels.push_back(std::move(r));
  }
  return uit;
}

}  // namespace ormitra
