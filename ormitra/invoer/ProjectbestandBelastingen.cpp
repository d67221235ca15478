// Project file sections &SurfaceLevelProperties, &VerticalLoads and
// &HorizontalConditions.
#include <array>
#include <cctype>
#include <iterator>
#include <string>
#include <vector>

#include "ormitra/model/Bovenbelasting.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/ProjectbestandIntern.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra::projectbestand {

namespace {

// ---------------------------------------------------------------------------
// Small helpers for value lines.

// n lines of "   " R sep R ...: one per item, the values of item k taken
// from the tables in order.
template <class... T>
void SchrijvenRegels(Schrijver& s, int van, int tot, std::string_view voor, std::string_view sep, T&... tabel) {
  // With tot below van, as for a count of 0, no line is written and the heading above stands
  // alone. The fold goes through the tables in argument order and puts sep before each value but
  // the first: two tables and sep "  " give "   " x "  " y for row k.
  for (int k = van; k <= tot; ++k) {
    s << voor;
    bool eerste = true;
    ((eerste ? (void)(eerste = false) : (void)(s << sep), (void)s.R(tabel[k])), ...);
    s.Einde();
  }
}

// Reads n lines of values into the tables, skipping the rest of each line.
// The rows van..tot of a table whose heading is the current line.
template <class... T>
void LezenRegels(Lezer& l, int van, int tot, T&... tabel) {
  // The caller must stand on the table's heading when it calls, since the heading is taken from
  // the current line. After the last row the caller itself moves on with Volgende, also when there
  // were no rows.
  const std::string_view kop = l.regel;
  for (int k = van; k <= tot; ++k) {
    // The comma fold runs from left to right, so the first number of the row goes to the first
    // table. The tables must therefore be passed in the order in which SchrijvenRegels got them.
    l.Rij(kop);
    ((tabel[k] = l.R()), ...);
    l.RijEinde(kop);
  }
}

// A count keyword: when the current line matches, the count is read (and
// refused outside 0..hoog) and the next line becomes current.
bool LeesAantal(Lezer& l, std::string_view sleutel, int hoog, int& n) {
  // When another keyword stands here, n keeps its value and the reader stays on the line, so the
  // caller can try the next keyword.
  if (!l.Is(sleutel)) return false;
  // The upper limit is what keeps the row loops of the callers within their arrays: they use n as
  // their last index without a further test.
  n = l.Aantal(0, hoog, sleutel);
  l.NaWaarden();
  return true;
}

// A count keyword followed by the heading of its rows: true when both are
// there. A count above zero without its heading is refused.
bool LeesAantalMetKop(Lezer& l, std::string_view sleutel, int hoog, int& n, std::string_view kop) {
  // False does not mean that nothing was read: a count of 0 without its heading has been stored in
  // n and passed, and the caller then skips the rows and whatever belongs to them, such as the
  // flag of variable loads.
  if (!LeesAantal(l, sleutel, hoog, n)) return false;
  l.Kop(kop, n, sleutel);
  return l.Is(kop);
}


// ---------------------------------------------------------------------------
// Groundwater distributions.

struct Verdeling {
  // These are pointers into Peilen, so that one writer and one reader serve both sides and what is
  // read lands directly in the problem data.
  int* code;
  // The tables change meaning with the code. For codes 2 and 3 afknotting holds the truncation
  // limit, for code 7 it holds the third constant of the Weibull distribution, CConstant. The
  // others leave it out of the file.
  FaseGetal *sigma, *afknotting, *a, *b;
  const char* zijde;  // "Left" or "Right"
};

// The writer puts this text above the rows and the reader compares it, trimmed, with the line it
// finds, so a changed word here makes blocks in existing files unrecognisable. For code 1 and
// "Left" it gives "  GroundWaterLevelLeftSigma (Normal distribution)". Codes 2 and 3 have the same
// columns and differ in the words between the brackets alone.
std::string VerdelingKop(int code, const char* zijde) {
  const std::string z = zijde;
  switch (code) {
    case 1: return "  GroundWaterLevel" + z + "Sigma (Normal distribution)";
    case 2: return "  GroundWaterLevel" + z + "Sigma  TruncationLimit (Normal distribution; Right truncated)";
    case 3: return "  GroundWaterLevel" + z + "Sigma  TruncationLimit (Normal distribution; Left truncated)";
    case 4: return " AConstant  BConstant   (Exponential distribution)";
    case 5: return " AConstant  BConstant   (Gumbel (Type I) distribution)";
    case 6: return " AConstant  BConstant   (Type I distribution)";
    case 7: return " AConstant  BConstant  CConstant (Weibull)";
    case 8: return " AConstant  BConstant   (Uniform distribution)";
    case 9: return "  GroundWaterLevel" + z + "Sigma (LogNormal distribution)";
    default: return "";
  }
}

// The block is the keyword, the code, a heading that depends on the code and one row per phase.
// The number of rows is not written, so a reader needs the number of phases beforehand.
void SchrijvenVerdeling(Schrijver& s, const Verdeling& v, int nf) {
  s.Regel(std::string("  CodeDistributionFunction") + v.zijde);
  (s << "   ").I(*v.code).Einde();
  const int code = *v.code;
  if (code < 1 || code > 9) return;  // no block: the next keyword follows
  s.Regel(VerdelingKop(code, v.zijde));
  // The choice of columns must stay equal to that in LezenVerdeling. With code 7 and three phases,
  // three rows of A, B and C follow; with code 9, three rows of a single sigma.
  if (code == 1 || code == 9)
    SchrijvenRegels(s, 1, nf, "   ", "", *v.sigma);
  else if (code == 2 || code == 3)
    SchrijvenRegels(s, 1, nf, "   ", "  ", *v.sigma, *v.afknotting);
  else if (code == 7)
    SchrijvenRegels(s, 1, nf, "   ", "   ", *v.a, *v.b, *v.afknotting);
  else
    SchrijvenRegels(s, 1, nf, "   ", "   ", *v.a, *v.b);
}

// Without its keyword the block is passed over and the code in the problem data stays as it was,
// which lets the caller try the other side on the same line.
void LezenVerdeling(Lezer& l, const Verdeling& v) {
  if (!l.Is(std::string("CodeDistributionFunction") + v.zijde)) return;
  const int code = l.Keuze(1, 9, std::string("CodeDistributionFunction") + v.zijde);
  *v.code = code;
  l.NaWaarden();
  // A code without a block (outside 1..9): the line after it is the next
  // keyword, as the writer leaves it.
  if (code < 1 || code > 9) return;
  // NaWaarden has moved past the code, so the current line is now the heading of the block.
  const std::string_view kop = l.regel;
  // Codes 4, 5, 6 and 8 have their rows read under whatever heading stands here. The other codes
  // read them only under the exact heading of VerdelingKop, less its leading blanks.
  const bool vergelijken = code == 1 || code == 2 || code == 3 || code == 7 || code == 9;
  if (!vergelijken || kop == Trimmen(VerdelingKop(code, v.zijde))) {
    // The block itself does not tell how many rows it has: there is one per phase, so the number
    // of phases must be known before this section is read.
    const int nf = AantalFasen();
    if (code == 1 || code == 9)
      LezenRegels(l, 1, nf, *v.sigma);
    else if (code == 2 || code == 3)
      LezenRegels(l, 1, nf, *v.sigma, *v.afknotting);
    else if (code == 7)
      LezenRegels(l, 1, nf, *v.a, *v.b, *v.afknotting);
    else
      LezenRegels(l, 1, nf, *v.a, *v.b);
  }
  // LezenRegels stops after the last row; this step makes the next keyword current, which the
  // caller then tests.
  l.Volgende();
}

// The fields are filled by position, and the four tables have the same type: two of them swapped
// would compile and put, for instance, the A constants in the place of the B constants.
Verdeling VerdelingLinks() {
  return {&Peilen.CodeVerdelingGrondwaterLinks, &Peilen.GrondwaterstandLinksSigma, &Peilen.GrondwaterstandLinksAfknotting,
          &Peilen.GrondwaterstandLinksA, &Peilen.GrondwaterstandLinksB, "Left"};
}
Verdeling VerdelingRechts() {
  return {&Peilen.CodeVerdelingGrondwaterRechts, &Peilen.GrondwaterstandRechtsSigma, &Peilen.GrondwaterstandRechtsAfknotting,
          &Peilen.GrondwaterstandRechtsA, &Peilen.GrondwaterstandRechtsB, "Right"};
}

// Writer and reader share this one text, for the kinked and the plane surface alike, so the
// keyword cannot come to differ between them.
constexpr std::string_view VolumegewichtSleutel = "  Volume weight (ground)water";

}  // namespace

// ---------------------------------------------------------------------------
// &SurfaceLevelProperties

void SchrijvenSurfaceLevelProperties(Schrijver& s) {
  const int nf = AantalFasen();
  s.Regel("&SurfaceLevelProperties");
  // The kinked and the plane surface have different layouts, and the reader chooses between them
  // by this same switch, not by what it finds in the file. The switches in Rekenopties must
  // therefore be set before the section is read.
  if (Rekenopties.GekniktMaaiveld) {
    for (int p = 1; p <= nf; ++p) {
      // The bounded count is used both for the count line and for the rows below it. Writing the
      // raw count would let a value above MaxKnikpunten produce a file that LeesAantal refuses.
      const int nl = Begrensd(Peilen.AantalKnikpuntenLinks[p], MaxKnikpunten);
      const int nr = Begrensd(Peilen.AantalKnikpuntenRechts[p], MaxKnikpunten);
      s.Regel("  NumberBendingPointsLeft");
      (s << "   ").I(nl).Einde();
      // The heading is written for a count of 0 as well. The reader's LeesAantalMetKop looks for
      // it after the count, whatever the count is.
      s.Regel("  XCoordinate  YCoordinate");
      SchrijvenRegels(s, 1, nl, "   ", "  ", Peilen.GekniktMaaiveldXLinks[p], Peilen.GekniktMaaiveldYLinks[p]);
      s.Regel("  NumberBendingPointsRight");
      (s << "   ").I(nr).Einde();
      s.Regel("  XCoordinate  YCoordinate");
      SchrijvenRegels(s, 1, nr, "   ", "  ", Peilen.GekniktMaaiveldXRechts[p], Peilen.GekniktMaaiveldYRechts[p]);
    }
    // The unit weight of water is kept with a kinked surface as well, in its
    // place in the keyword list, so that a save does not lose it.
    s.Regel(VolumegewichtSleutel);
    (s << "   ").R(Peilen.VolumegewichtWater).Einde();
  } else {
    s.Regel("  SurfaceLevelLeft   SurfaceLevelRight");
    SchrijvenRegels(s, 1, nf, "   ", "  ", Peilen.MaaiveldLinks, Peilen.MaaiveldRechts);
    s.Regel(VolumegewichtSleutel);
    (s << "   ").R(Peilen.VolumegewichtWater).Einde();
    // With the switch off the spreads stay out of the file, so they do not come back when the
    // project is opened again. The same goes for the spreads of the angles and for the groundwater
    // distributions below.
    if (Rekenopties.ProbabilistischeBerekening) {
      s.Regel("  SurfaceLevelLeftSigma   SurfaceLevelRightSigma");
      SchrijvenRegels(s, 1, nf, "   ", "  ", Peilen.MaaiveldLinksSigma, Peilen.MaaiveldRechtsSigma);
    }
    if (Rekenopties.HellendeWandMaaiveld) {
      s.Regel("  AngleSurfaceLevelLeft  AngleSurfaceLevelRight");
      SchrijvenRegels(s, 1, nf, "   ", "  ", Peilen.MaaiveldHellingLinks, Peilen.MaaiveldHellingRechts);
      // The spreads of the angles need both switches, since they stand within the block of the
      // angles. The reader nests its tests in the same way.
      if (Rekenopties.ProbabilistischeBerekening) {
        s.Regel("  AngleSurfaceLevelLeftSigma  AngleSurfaceLevelRightSigma");
        SchrijvenRegels(s, 1, nf, "   ", "  ", Peilen.MaaiveldHellingLinksSigma, Peilen.MaaiveldHellingRechtsSigma);
      }
    }
  }
  s.Regel("  GroundWaterLevelLeft   GroundWaterLevelRight");
  // The first index of Grondwaterstand tells the kind of level and the second would be the phase:
  // 1 and 2 are the levels left and right, 5 and 6 the differences written under the next heading.
  SchrijvenRegels(s, 1, nf, "   ", " ", Peilen.Grondwaterstand[1], Peilen.Grondwaterstand[2]);
  s.Regel("  DeltaGroundWaterLevelLeft   DeltaGroundWaterLevelRight");
  SchrijvenRegels(s, 1, nf, "   ", " ", Peilen.Grondwaterstand[5], Peilen.Grondwaterstand[6]);
  if (Rekenopties.ProbabilistischeBerekening) {
    SchrijvenVerdeling(s, VerdelingLinks(), nf);
    SchrijvenVerdeling(s, VerdelingRechts(), nf);
  }
  s.Regel("&End");
}

void LezenSurfaceLevelProperties(Lezer& l) {
  Delen delen(l, "&SurfaceLevelProperties", DelenVanSectie(SectieIndex("&SurfaceLevelProperties")), true);
  LezenSectie(l, [&] {
    // The tables that follow have one row per phase and no count of their own, so this number
    // decides where each of them ends.
    const int nf = AantalFasen();
    if (Rekenopties.GekniktMaaiveld) {
      Herhaling h(l);
      for (int p = 1; p <= nf; ++p) {
        // The order of the conditions matters: LeesAantalMetKop reads from the file and fills the
        // count, and it may do so only once the keyword has been found for this phase.
        if (h.Is("NumberBendingPointsLeft", p) &&
            LeesAantalMetKop(l, "NumberBendingPointsLeft", MaxKnikpunten, Peilen.AantalKnikpuntenLinks[p],
                             "XCoordinate  YCoordinate")) {
          // The row count is the one that the condition has just stored, already held within
          // 0..MaxKnikpunten.
          LezenRegels(l, 1, Peilen.AantalKnikpuntenLinks[p], Peilen.GekniktMaaiveldXLinks[p], Peilen.GekniktMaaiveldYLinks[p]);
          l.Volgende();
        }
        if (h.Is("NumberBendingPointsRight", p) &&
            LeesAantalMetKop(l, "NumberBendingPointsRight", MaxKnikpunten, Peilen.AantalKnikpuntenRechts[p],
                             "XCoordinate  YCoordinate")) {
          LezenRegels(l, 1, Peilen.AantalKnikpuntenRechts[p], Peilen.GekniktMaaiveldXRechts[p], Peilen.GekniktMaaiveldYRechts[p]);
          l.Volgende();
        }
      }
    } else if (l.Is("SurfaceLevelLeft   SurfaceLevelRight")) {
      LezenRegels(l, 1, nf, Peilen.MaaiveldLinks, Peilen.MaaiveldRechts);
      l.Volgende();
    }
    // The weight of water stands behind the surface tables in both layouts, so it is read outside
    // the branches. The spreads and angles of a plane surface come after it, which is why the test
    // of the switch is repeated below.
    LeesR(l, VolumegewichtSleutel, Peilen.VolumegewichtWater);
    if (!Rekenopties.GekniktMaaiveld) {
      // The tests follow the writer's order. An optional table that is not there leaves the
      // current line in place for the next test, but a table standing earlier than its turn would
      // not be met by the test meant for it.
      if (Rekenopties.ProbabilistischeBerekening && l.Is("SurfaceLevelLeftSigma   SurfaceLevelRightSigma")) {
        LezenRegels(l, 1, nf, Peilen.MaaiveldLinksSigma, Peilen.MaaiveldRechtsSigma);
        l.Volgende();
      }
      if (Rekenopties.HellendeWandMaaiveld && l.Is("AngleSurfaceLevelLeft  AngleSurfaceLevelRight")) {
        LezenRegels(l, 1, nf, Peilen.MaaiveldHellingLinks, Peilen.MaaiveldHellingRechts);
        l.Volgende();
        if (Rekenopties.ProbabilistischeBerekening && l.Is("AngleSurfaceLevelLeftSigma  AngleSurfaceLevelRightSigma")) {
          LezenRegels(l, 1, nf, Peilen.MaaiveldHellingLinksSigma, Peilen.MaaiveldHellingRechtsSigma);
          l.Volgende();
        }
      }
    }
    if (l.Is("GroundWaterLevelLeft   GroundWaterLevelRight")) {
      LezenRegels(l, 1, nf, Peilen.Grondwaterstand[1], Peilen.Grondwaterstand[2]);
      l.Volgende();
    }
    if (l.Is("DeltaGroundWaterLevelLeft   DeltaGroundWaterLevelRight")) {
      LezenRegels(l, 1, nf, Peilen.Grondwaterstand[5], Peilen.Grondwaterstand[6]);
      l.Volgende();
    }
    // The blocks are tried left first, as written. Each keyword carries its side, so a file with
    // the right block alone still has it read into the right tables.
    if (Rekenopties.ProbabilistischeBerekening) {
      LezenVerdeling(l, VerdelingLinks());
      LezenVerdeling(l, VerdelingRechts());
    }
  });
  delen.Controleren();
}

// ---------------------------------------------------------------------------
// &VerticalLoads

namespace {

// The loads of one side of a kinked surface: line loads as place and size, block loads as begin,
// end and size. There is one variable flag per phase for the line loads together and one for the
// block loads together, not one per load.
struct GekniktZijde {
  FaseAantal *lijnen, *blokken;
  StrooklastTabel *lijnX, *lijnQ, *blokBegin, *blokEind, *blokQ;
  FaseVlag *lijnVariabel, *blokVariabel;
  // Only these flag keywords name the side. The count keywords, NumberOfLineLoads and
  // NumberOfBlockLoads, are the same left and right, so the side of a count follows from its place
  // in the file.
  const char *lijnSleutel, *blokSleutel;
};

// The order left, right is the order in the file, for writer and reader both. Turned round, the
// loads in existing files would land on the wrong side, because their counts do not name one.
std::array<GekniktZijde, 2> GekniktZijden() {
  auto& k = GekniktMaaiveldLasten;
  return {{{&GekniktMaaiveldLasten.AantalLijnlastenLinks, &GekniktMaaiveldLasten.AantalBloklastenLinks, &k.LijnAfstandLinks, &k.LijnGrootteLinks,
            &k.BlokBeginLinks, &k.BlokEindLinks, &k.BlokGrootteLinks, &k.LijnVariabelLinks, &k.BlokVariabelLinks,
            "   VariabelLineLoadsLeft", "   VariabelBlockLoadsLeft"},
           {&GekniktMaaiveldLasten.AantalLijnlastenRechts, &GekniktMaaiveldLasten.AantalBloklastenRechts, &k.LijnAfstandRechts, &k.LijnGrootteRechts,
            &k.BlokBeginRechts, &k.BlokEindRechts, &k.BlokGrootteRechts, &k.LijnVariabelRechts,
            &k.BlokVariabelRechts, "   VariabelLineLoadsRight", "   VariabelBlockLoadsRight"}}};
}

// The loads of one side of a plane surface.
struct VlakZijde {
  // The four presence flags per phase decide whether the values of a load are in the file. The
  // arbitrary load has no such flag: a count of 0 points says that it is absent.
  FaseVlag *gelijkAanwezig, *trapAanwezig, *lijnAanwezig, *puntAanwezig;
  FaseVlag *gSpreiding, *gSpreiding45, *gVariabel;
  FaseGetal *gBreedte, *gGrootte, *gSigma;
  FaseVlag *tSpreiding, *tSpreiding45, *tVariabel;
  FaseGetal *tBreedte, *tQ1, *tX1, *tQ2, *tX2;
  // Both sides point to the same two records, which hold left and right together; the field links
  // picks the side through Kant. The other tables here belong to one side already.
  TPuntOfLijnlast* lijn;
  TPuntOfLijnlast* punt;
  bool links;
  // This points to the counts of all phases rather than to one, as
  // ControleOpNulInvoerWillekBelasting takes the whole table next to the phase number.
  NWILLEKEURIG* wAantal;
  Reeks<int, 1, MaxPuntStappen>* wStappen;
  QWILLEKEURIG *wAfstand, *wGrootte;
  FaseVlag* wVariabel;
  const char *zijdeSleutel, *stappenSleutel;
};

// The fields are filled by position, and neighbours often share a type: two tables swapped here
// would compile, and since writer and reader both use this list, a save and reopen would look
// right while other files were misread. A new field must go in at the same place in the struct and
// in both sides.
std::array<VlakZijde, 2> VlakZijden() {
  auto& g = VlakkeBelastingen.GelijkmatigeBelasting;
  auto& t = VlakkeBelastingen.TrapeziumBelasting;
  auto& w = VlakkeBelastingen.WillekeurigeBovenbelasting;
  return {{{&VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks, &VlakkeBelastingen.TrapeziumBelastingAanwezigLinks, &VlakkeBelastingen.LijnlastAanwezigLinks,
            &VlakkeBelastingen.PuntlastAanwezigLinks, &g.SpreidingLinks, &g.Spreiding45GradenLinks, &g.VariabelLinks, &g.BreedteLinks,
            &g.GrootteLinks, &g.SigmaLinks, &t.SpreidingLinks, &t.Spreiding45GradenLinks, &t.VariabelLinks,
            &t.BreedteLinks, &t.GrootteQ1Links, &t.AfstandQ1Links, &t.GrootteQ2Links, &t.AfstandQ2Links, &VlakkeBelastingen.Lijnlast,
            &VlakkeBelastingen.Puntlast, true, &w.AantalLinks, &VlakkeBelastingen.AantalPuntStappenLinks, &w.AfstandLinks, &w.GrootteLinks,
            &w.VariabelLinks, "   LoadLeftSide", "   NumberOfPointSteps"},
           {&VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts, &VlakkeBelastingen.TrapeziumBelastingAanwezigRechts, &VlakkeBelastingen.LijnlastAanwezigRechts,
            &VlakkeBelastingen.PuntlastAanwezigRechts, &g.SpreidingRechts, &g.Spreiding45GradenRechts, &g.VariabelRechts,
            &g.BreedteRechts, &g.GrootteRechts, &g.SigmaRechts, &t.SpreidingRechts, &t.Spreiding45GradenRechts,
            &t.VariabelRechts, &t.BreedteRechts, &t.GrootteQ1Rechts, &t.AfstandQ1Rechts, &t.GrootteQ2Rechts,
            &t.AfstandQ2Rechts, &VlakkeBelastingen.Lijnlast, &VlakkeBelastingen.Puntlast, false, &w.AantalRechts, &VlakkeBelastingen.AantalPuntStappenRechts,
            &w.AfstandRechts, &w.GrootteRechts, &w.VariabelRechts, "   LoadRightSide", "   NumberOfPointSteps "}}};
}

// One side of a line or point load. The record keeps the size in the first
// table of a side and the distance in the second; the file names the first
// "Distance..." and the second "...Size", and that is kept as it is.
struct PuntOfLijn {
  FaseGetal& eerste;
  FaseGetal& tweede;
  FaseVlag& variabel;
};
// The result holds references into the record, so the reader's assignments through it reach the
// problem data. The first two tables are of one type and must stay in this order, size first, to
// match the columns as the file has them.
PuntOfLijn Kant(TPuntOfLijnlast& last, bool links) {
  if (links) return {last.GrootteLinks, last.AfstandLinks, last.VariabelLinks};
  return {last.GrootteRechts, last.AfstandRechts, last.VariabelRechts};
}

void RegelB(Schrijver& s, std::string_view sleutel, bool b) {
  s.Regel(sleutel);
  s.B(b).Einde();
}
void RegelR(Schrijver& s, std::string_view sleutel, double x) {
  s.Regel(sleutel);
  s.R(x).Einde();
}

// Five kinds of load follow one another, each with its caption and then one presence flag per
// phase. With two phases and a uniform load in the second alone, the first kind gives
// EqualLoadPresent with false, then EqualLoadPresent with true and the values of phase 2.
void SchrijvenVlakZijde(Schrijver& s, const VlakZijde& z, int nf) {
  s.Regel(z.zijdeSleutel);
  const PuntOfLijn lijn = Kant(*z.lijn, z.links), punt = Kant(*z.punt, z.links);

  s.Regel("   EqualDistributedLoads");
  for (int p = 1; p <= nf; ++p) {
    RegelB(s, "   EqualLoadPresent", (*z.gelijkAanwezig)[p]);
    // Nothing more is written for an absent load, so values still held for it in the tables are
    // not kept by a save.
    if (!(*z.gelijkAanwezig)[p]) continue;
    RegelB(s, "   SpreadingOfLoad", (*z.gSpreiding)[p]);
    // The angle choice and the working width go with spreading. The reader asks for them under the
    // same condition and refuses a file where they are missing.
    if ((*z.gSpreiding)[p]) {
      RegelB(s, "   Spreading45Degrees", (*z.gSpreiding45)[p]);
      RegelR(s, "   WorkingWidthLoad", (*z.gBreedte)[p]);
    }
    RegelR(s, "   SizeEqualLoad", (*z.gGrootte)[p]);
    if (Rekenopties.ProbabilistischeBerekening) RegelR(s, "    SizeEqualLoadSigma", (*z.gSigma)[p]);
    RegelB(s, "   Variable_Load_EqualDistributedLoads", (*z.gVariabel)[p]);
  }
  s.Regel("    TrapeziumShapedLoads");
  for (int p = 1; p <= nf; ++p) {
    RegelB(s, "   TrapeziumShapedLoadPresent", (*z.trapAanwezig)[p]);
    if (!(*z.trapAanwezig)[p]) continue;
    RegelB(s, "   SpreadingOfLoad", (*z.tSpreiding)[p]);
    if ((*z.tSpreiding)[p]) {
      RegelB(s, "   Spreading45Degrees", (*z.tSpreiding45)[p]);
      RegelR(s, "   WorkingWidthLoad", (*z.tBreedte)[p]);
    }
    RegelR(s, "   StartLoadSize", (*z.tQ1)[p]);
    RegelR(s, "   DistanceStartLoad", (*z.tX1)[p]);
    RegelR(s, "   EndLoadSize", (*z.tQ2)[p]);
    RegelR(s, "   DistancedEndLoad", (*z.tX2)[p]);
    s.Regel("   Variable Loads");
    s.I((*z.tVariabel)[p] ? 1 : 2).Einde();
  }
  s.Regel("    LineShapedLoads");
  for (int p = 1; p <= nf; ++p) {
    RegelB(s, "   LineShapedLoadPresent", (*z.lijnAanwezig)[p]);
    if (!(*z.lijnAanwezig)[p]) continue;
    RegelR(s, "   DistanceLineLoad", lijn.eerste[p]);
    RegelR(s, "   LineLoadSize", lijn.tweede[p]);
    // The keyword of this flag differs by kind: "Variable Load" here, "Variable Loads" for the
    // point load and "Variable load" for the arbitrary load. The reader asks for each in the
    // spelling used here.
    RegelB(s, "   Variable Load", lijn.variabel[p]);
  }
  s.Regel("    PointShapedLoads");
  for (int p = 1; p <= nf; ++p) {
    RegelB(s, "   PointShapedLoadPresent", (*z.puntAanwezig)[p]);
    if (!(*z.puntAanwezig)[p]) continue;
    RegelR(s, "   DistancePointLoad", punt.eerste[p]);
    RegelR(s, "   PointLoadSize", punt.tweede[p]);
    RegelB(s, "   Variable Loads", punt.variabel[p]);
  }
  s.Regel("    ArbitraryShapedLoads");
  for (int p = 1; p <= nf; ++p) {
    const int n = Begrensd((*z.wAantal)[p], MaxWillekeurigePunten);
    s.Regel("   NumberOfBendPoints ");
    s.I(n).Einde();
    // With no points, neither the steps, the heading nor the variable flag is written; the reader
    // expects them for a count above 0 only.
    if (n <= 0) continue;
    // The number of steps stands between the count and the table of points, which is why the
    // reader cannot take count and heading in one go here.
    s.Regel(z.stappenSleutel);
    s.I((*z.wStappen)[p]).Einde();
    s.Regel("   DistanceArbitraryShapedLoad     ArbitraryShapedLoadSize");
    SchrijvenRegels(s, 1, n, "   ", " ", (*z.wAfstand)[p], (*z.wGrootte)[p]);
    RegelB(s, "   Variable load", (*z.wVariabel)[p]);
  }
}

constexpr std::size_t AantalSoorten = AantalBelastingSoorten;

// The side's parts in d begin at index deel: the side's line, then its kinds.
void LezenVlakZijde(Lezer& l, const VlakZijde& z, Delen& d, std::size_t deel) {
  const int nf = AantalFasen();
  const PuntOfLijn lijn = Kant(*z.lijn, z.links), punt = Kant(*z.punt, z.links);

  // Within a load marked present, every value the writer writes for it must
  // follow: one missing would leave its new problem's value (a surcharge of
  // 0 kPa) where the file had the load.
  if (d.Is(deel + 1)) {
    // The part's caption is the current line and carries no value; the step past it brings the
    // first presence keyword up.
    l.Volgende();
    Herhaling h(l);
    for (int p = 1; p <= nf; ++p) {
      // Three things in one condition, in a fixed order: the keyword is there for this phase, the
      // flag is read into its table, and the flag just read is true. The last test would see the
      // old value if it came earlier. Where one fails there are no values to read for the phase.
      if (!h.Is("EqualLoadPresent", p) || !LeesB(l, "EqualLoadPresent", (*z.gelijkAanwezig)[p]) || !(*z.gelijkAanwezig)[p]) continue;
      MoetB(l, "SpreadingOfLoad", (*z.gSpreiding)[p]);
      if ((*z.gSpreiding)[p]) {
        MoetB(l, "Spreading45Degrees", (*z.gSpreiding45)[p]);
        MoetR(l, "WorkingWidthLoad", (*z.gBreedte)[p]);
      }
      MoetR(l, "SizeEqualLoad", (*z.gGrootte)[p]);
      // The spread is demanded as soon as the probabilistic switch is on, just as the writer adds
      // it. Without the switch the next keyword expected is that of the variable flag.
      if (Rekenopties.ProbabilistischeBerekening) MoetR(l, "SizeEqualLoadSigma", (*z.gSigma)[p]);
      MoetB(l, "Variable_Load_EqualDistributedLoads", (*z.gVariabel)[p]);
    }
  }
  if (d.Is(deel + 2)) {
    l.Volgende();
    Herhaling h(l);
    for (int p = 1; p <= nf; ++p) {
      if (!h.Is("TrapeziumShapedLoadPresent", p) || !LeesB(l, "TrapeziumShapedLoadPresent", (*z.trapAanwezig)[p]) || !(*z.trapAanwezig)[p]) continue;
      MoetB(l, "SpreadingOfLoad", (*z.tSpreiding)[p]);
      if ((*z.tSpreiding)[p]) {
        MoetB(l, "Spreading45Degrees", (*z.tSpreiding45)[p]);
        MoetR(l, "WorkingWidthLoad", (*z.tBreedte)[p]);
      }
      MoetR(l, "StartLoadSize", (*z.tQ1)[p]);
      MoetR(l, "DistanceStartLoad", (*z.tX1)[p]);
      MoetR(l, "EndLoadSize", (*z.tQ2)[p]);
      MoetR(l, "DistancedEndLoad", (*z.tX2)[p]);
      Verplicht(l, "Variable Loads");
      // This flag alone is written 1 (variable) or 2 (not variable).
      (*z.tVariabel)[p] = l.Keuze(1, 2, "Variable Loads") == 1;
      l.NaWaarden();
    }
  }
  if (d.Is(deel + 3)) {
    l.Volgende();
    Herhaling h(l);
    for (int p = 1; p <= nf; ++p) {
      if (!h.Is("LineShapedLoadPresent", p) || !LeesB(l, "LineShapedLoadPresent", (*z.lijnAanwezig)[p]) || !(*z.lijnAanwezig)[p]) continue;
      // The first table receives the number under "DistanceLineLoad", although by Kant it is the
      // size table. The writer does the same, so the two must be changed together or not at all.
      MoetR(l, "DistanceLineLoad", lijn.eerste[p]);
      MoetR(l, "LineLoadSize", lijn.tweede[p]);
      MoetB(l, "Variable Load", lijn.variabel[p]);
    }
  }
  if (d.Is(deel + 4)) {
    l.Volgende();
    Herhaling h(l);
    for (int p = 1; p <= nf; ++p) {
      if (!h.Is("PointShapedLoadPresent", p) || !LeesB(l, "PointShapedLoadPresent", (*z.puntAanwezig)[p]) || !(*z.puntAanwezig)[p]) continue;
      MoetR(l, "DistancePointLoad", punt.eerste[p]);
      MoetR(l, "PointLoadSize", punt.tweede[p]);
      MoetB(l, "Variable Loads", punt.variabel[p]);
    }
  }
  if (d.Is(deel + 5)) {
    l.Volgende();
    Herhaling h(l);
    for (int p = 1; p <= nf; ++p) {
      // The count is read without its heading, because the line with the number of steps comes in
      // between.
      if (!h.Is("NumberOfBendPoints", p) || !LeesAantal(l, "NumberOfBendPoints ", MaxWillekeurigePunten, (*z.wAantal)[p]))
        continue;
      const int n = (*z.wAantal)[p];
      if (n > 0) {
        // Without its steps the load would be cut into none and left out.
        l.Kop(z.stappenSleutel, n, "NumberOfBendPoints");
        if (l.Is(z.stappenSleutel)) {
          // The steps a segment is cut into: the window keeps them within
          // 5..100; fewer leaves the load out, a billion never ends.
          (*z.wStappen)[p] = l.Aantal(5, 100, z.stappenSleutel);
          l.NaWaarden();
        }
        l.Kop("DistanceArbitraryShapedLoad     ArbitraryShapedLoadSize", n, "NumberOfBendPoints");
        if (l.Is("DistanceArbitraryShapedLoad     ArbitraryShapedLoadSize")) {
          // The count has passed LeesAantal, so n is at most MaxWillekeurigePunten and the rows
          // fit the tables of this phase.
          LezenRegels(l, 1, n, (*z.wAfstand)[p], (*z.wGrootte)[p]);
          l.Volgende();
        }
        MoetB(l, "Variable load", (*z.wVariabel)[p]);
      }
      // This stands outside the test on n, so it runs for a phase with 0 points too. A phase whose
      // count was not found has already been left by the continue above.
      ControleOpNulInvoerWillekBelasting(*z.wAfstand, *z.wGrootte, p, *z.wAantal);
    }
  }
}

}  // namespace

void SchrijvenVerticalLoads(Schrijver& s) {
  const int nf = AantalFasen();
  s.Regel("&VerticalLoads");
  s.Regel("   NormalForceOnDornvel");
  s.Regel("   Force    Place");
  SchrijvenRegels(s, 1, nf, "   ", "   ", NormaalkrachtWand.Kracht, NormaalkrachtWand.Plaats);
  s.Regel("   Variable Loads");
  // The flags of all phases stand under one keyword, unlike those of the surcharges, which repeat
  // their keyword per phase. The reader therefore takes them as rows.
  for (int p = 1; p <= nf; ++p) (s << "   ").B(NormaalkrachtWand.Variabel[p]).Einde();
  if (Rekenopties.GekniktMaaiveld) {
    // The sides form the outer loop and the phases the inner one: with two phases the order is
    // left 1, left 2, right 1, right 2. The bending points of &SurfaceLevelProperties go the other
    // way, with both sides of a phase together.
    for (const GekniktZijde& z : GekniktZijden()) {
      for (int p = 1; p <= nf; ++p) {
        const int nl = Begrensd((*z.lijnen)[p], MaxStrooklasten);
        const int nb = Begrensd((*z.blokken)[p], MaxStrooklasten);
        s.Regel("   NumberOfLineLoads");
        (s << "   ").I(nl).Einde();
        s.Regel("   XCoordinate     Size");
        SchrijvenRegels(s, 1, nl, "   ", "   ", (*z.lijnX)[p], (*z.lijnQ)[p]);
        // This flag is written even when there are no line loads, and the reader demands it
        // whenever it has found the count and its heading.
        s.Regel(z.lijnSleutel);
        s.B((*z.lijnVariabel)[p]).Einde();
        s.Regel("   NumberOfBlockLoads");
        (s << "   ").I(nb).Einde();
        s.Regel("   XCoordinate1 Xcoordinate2     Size");
        SchrijvenRegels(s, 1, nb, "   ", "   ", (*z.blokBegin)[p], (*z.blokEind)[p], (*z.blokQ)[p]);
        s.Regel(z.blokSleutel);
        s.B((*z.blokVariabel)[p]).Einde();
      }
    }
  } else {
    for (const VlakZijde& z : VlakZijden()) SchrijvenVlakZijde(s, z, nf);
  }
  s.Regel("&End");
}

void LezenVerticalLoads(Lezer& l) {
  Delen delen(l, "&VerticalLoads", DelenVanSectie(SectieIndex("&VerticalLoads")));
  LezenSectie(l, [&] {
    const int nf = AantalFasen();
    // Part 0 is the normal force on the wall. When it is missing, the tables keep what they had
    // and the reading goes on with the surcharges.
    if (delen.Is(0)) {
      l.Volgende();
      Verplicht(l, "Force    Place");
      LezenRegels(l, 1, nf, NormaalkrachtWand.Kracht, NormaalkrachtWand.Plaats);
      l.Volgende();
      Verplicht(l, "Variable Loads");
      // LezenRegels reads numbers through R and cannot be used for these flags, so the row calls
      // are written out here.
      for (int p = 1; p <= nf; ++p) {
        l.Rij("Variable Loads");
        NormaalkrachtWand.Variabel[p] = l.B("Variable Loads");
        l.RijEinde("Variable Loads");
      }
      l.Volgende();
    }
    if (Rekenopties.GekniktMaaiveld) {
      // The result is not used: the keyword tests in the loop below decide for themselves whether
      // a block is read.
      delen.Is(1);
      Herhaling h(l);
      // The sides must be gone through in the writer's order, since the count keywords do not tell
      // left from right.
      for (const GekniktZijde& z : GekniktZijden()) {
        for (int p = 1; p <= nf; ++p) {
          if (h.Is("NumberOfLineLoads", p) && LeesAantalMetKop(l, "NumberOfLineLoads", MaxStrooklasten, (*z.lijnen)[p], "XCoordinate     Size")) {
            LezenRegels(l, 1, (*z.lijnen)[p], (*z.lijnX)[p], (*z.lijnQ)[p]);
            l.Volgende();
            MoetB(l, z.lijnSleutel, (*z.lijnVariabel)[p]);
          }
          if (h.Is("NumberOfBlockLoads", p) && LeesAantalMetKop(l, "NumberOfBlockLoads", MaxStrooklasten, (*z.blokken)[p],
                                                                "XCoordinate1 Xcoordinate2     Size")) {
            LezenRegels(l, 1, (*z.blokken)[p], (*z.blokBegin)[p], (*z.blokEind)[p], (*z.blokQ)[p]);
            l.Volgende();
            MoetB(l, z.blokSleutel, (*z.blokVariabel)[p]);
          }
        }
      }
    } else {
      for (const VlakZijde& z : VlakZijden()) {
        // The left side's caption is part 1 and its kinds of load follow it; the right side's
        // caption comes directly after those. With five kinds, left is 1 with kinds 2 to 6, and
        // right is 7 with kinds 8 to 12.
        const std::size_t deel = z.links ? 1 : 2 + AantalSoorten;
        // Without the side's caption its kinds are not looked for, and the loop still tries the
        // other side.
        if (!delen.Is(deel)) continue;
        l.Volgende();
        LezenVlakZijde(l, z, delen, deel);
      }
    }
  });
  delen.Controleren();
}

// ---------------------------------------------------------------------------
// &HorizontalConditions

namespace {

constexpr std::string_view AnkerTypeKop = "   YoungsModulus Area   YieldForce  PrestressForce";
// The reader recognises the table by this exact text, so it has to stay as it is. The last column
// holds AnkerTypeVloeikrachtSigma, in the writer and in the reader, whatever its caption says.
constexpr std::string_view AnkerTypeKopSigma = "   YoungsModulus Area   YieldForce  PrestressForce  PrestressForceSigma";

// The numbers of an old anchor-type line without its permanent-anchor line:
// separated by anything but digits, point, signs and exponent letters; a
// piece that is no number counts as 0.
void LezenOudeAnkerRegel(std::string_view regel, int j, bool sigma) {
  // The five places start at 0, so a line with fewer numbers leaves the remaining properties 0.
  // From "210000; 1500; 400; 50" come 210000, 1500, 400 and 50, and the fifth stays 0.
  std::array<double, 5> w{};
  std::size_t n = 0, i = 0;
  auto deel = [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'E' || c == 'e';
  };
  while (i < regel.size() && n < w.size()) {
    while (i < regel.size() && !deel(regel[i])) ++i;
    const std::size_t b = i;
    while (i < regel.size() && deel(regel[i])) ++i;
    // Nothing but separators was left, so the line is at its end and there is no piece to convert.
    if (i == b) break;
    double x = 0;
    // A piece such as "E" or "+-" consists of permitted characters without being a number. It
    // still takes up a place, so that the numbers after it stay in their own columns.
    if (!ConverterenReeel(regel.substr(b, i - b), x)) x = 0;
    w[n++] = x;
  }
  Verankering.AnkerTypeEModulus[j] = w[0];
  Verankering.AnkerTypeOppervlak[j] = w[1];
  Verankering.AnkerTypeVloeikracht[j] = w[2];
  Verankering.AnkerTypeVoorspanning[j] = w[3];
  if (sigma) Verankering.AnkerTypeVloeikrachtSigma[j] = w[4];
  // A line of this kind comes without a flag, and the type then counts as permanent.
  EurocodeInstellingen.PermanentAnker[j] = true;
}

// The anchors of one side of the wall. The bulkhead has one set of values per side, valid for the
// whole problem; the anchors themselves have a count per phase and tables by phase and anchor
// number.
struct AnkerZijde {
  const char *schotSleutel, *aantalSleutel;
  bool* schot;
  double *boven, *onder, *afstand;
  FaseAantal* aantal;
  FaseTabel<MaxAnkers, int>* type;
  AnkerTabel *diepte, *hoek, *lengte;
};

std::array<AnkerZijde, 2> AnkerZijden() {
  return {{{"  AnchorBulkHeadPresentLeftSide", "   NumberOfAnchorsLeft", &Verankering.AnkerschotAanwezigLinks,
            &Verankering.AnkerschotBovenkantLinks, &Verankering.AnkerschotOnderkantLinks, &Verankering.AnkerschotAfstandLinks, &Verankering.AantalAnkersLinks,
            &Verankering.AnkerTypeNrLinks, &Verankering.AnkerDiepteLinks, &Verankering.AnkerHoekLinks, &Verankering.AnkerLengteLinks},
           {"  AnchorBulkHeadPresentRightSide", "   NumberOfAnchorsRight", &Verankering.AnkerschotAanwezigRechts,
            &Verankering.AnkerschotBovenkantRechts, &Verankering.AnkerschotOnderkantRechts, &Verankering.AnkerschotAfstandRechts, &Verankering.AantalAnkersRechts,
            &Verankering.AnkerTypeNrRechts, &Verankering.AnkerDiepteRechts, &Verankering.AnkerHoekRechts, &Verankering.AnkerLengteRechts}}};
}

// The first column is a whole number, the index of an anchor type, and the other three are reals.
// That is why writer and reader handle these rows without SchrijvenRegels and LezenRegels.
constexpr std::string_view AnkerKop = "   AnchorType  Place  Angle   Length";

// Items on the wall per phase: count keyword, caption, tables, optional
// variable flag.
template <int Max>
void SchrijvenWandlasten(Schrijver& s, const char* aantalSleutel, const TWandlasten<Max>& w, int nf) {
  for (int p = 1; p <= nf; ++p) {
    // The limit comes from the type of the load table, so the same code serves the forces and the
    // moments, each with its own maximum.
    const int n = Begrensd(w.Aantal[p], Max);
    s.Regel(aantalSleutel);
    (s << "   ").I(n).Einde();
    s.Regel("   Place      Size");
    SchrijvenRegels(s, 1, n, "   ", "  ", w.Plaats[p], w.Grootte[p]);
    s.Regel("   Variable loads");
    (s << "   ").B(w.Variabel[p]).Einde();
  }
}

template <int Max>
void LezenWandlasten(Lezer& l, std::string_view aantalSleutel, TWandlasten<Max>& w, int nf) {
  Herhaling h(l);
  for (int p = 1; p <= nf; ++p) {
    // A phase whose count is not found is passed over with its tables untouched, and the next
    // phase is tried on the same line.
    if (!h.Is(aantalSleutel, p) || !LeesAantalMetKop(l, aantalSleutel, Max, w.Aantal[p], "Place      Size")) continue;
    LezenRegels(l, 1, w.Aantal[p], w.Plaats[p], w.Grootte[p]);
    l.Volgende();
    MoetB(l, "Variable loads", w.Variabel[p]);
  }
}

}  // namespace

void SchrijvenHorizontalConditions(Schrijver& s) {
  const int nf = AantalFasen();
  const int nt = Begrensd(Verankering.AantalAnkerTypes, MaxAnkerTypes);
  s.Regel("&HorizontalConditions");
  s.Regel("   NumberOfAnchorTypes");
  (s << "   ").I(nt).Einde();
  // The heading tells whether the rows have a fifth column. It must follow the same switch as the
  // extra value written in the loop, because the reader goes by the heading to know how many
  // numbers a row has.
  s.Regel(Rekenopties.ProbabilistischeBerekening ? AnkerTypeKopSigma : AnkerTypeKop);
  for (int j = 1; j <= nt; ++j) {
    (s << "   ").R(Verankering.AnkerTypeEModulus[j]) << "  ";
    s.R(Verankering.AnkerTypeOppervlak[j]) << "  ";
    s.R(Verankering.AnkerTypeVloeikracht[j]) << "  ";
    s.R(Verankering.AnkerTypeVoorspanning[j]);
    if (Rekenopties.ProbabilistischeBerekening) (s << "  ").R(Verankering.AnkerTypeVloeikrachtSigma[j]);
    s.Einde();
    // Every type takes three lines: its values, this keyword and the flag. The keyword has no
    // leading blanks; the reader compares the trimmed line with exactly this text.
    s.Regel("Permanent anchor");
    s.I(EurocodeInstellingen.PermanentAnker[j] ? 1 : 0).Einde();
  }
  for (const AnkerZijde& z : AnkerZijden()) {
    s.Regel(z.schotSleutel);
    (s << "   ").B(*z.schot).Einde();
    // The three levels of the bulkhead are written only when it is present, and the reader demands
    // all three under the same condition.
    if (*z.schot) {
      s.Regel("  TopSideBulkhead");
      s.R(*z.boven).Einde();
      s.Regel("  BottomSideBulkhead");
      s.R(*z.onder).Einde();
      s.Regel("  DistanceBulkhead");
      s.R(*z.afstand).Einde();
    }
    for (int p = 1; p <= nf; ++p) {
      const int n = Begrensd((*z.aantal)[p], MaxAnkers);
      s.Regel(z.aantalSleutel);
      (s << "   ").I(n).Einde();
      s.Regel(AnkerKop);
      for (int k = 1; k <= n; ++k) {
        (s << "   ").I((*z.type)[p][k]) << " ";
        s.R((*z.diepte)[p][k]) << " ";
        s.R((*z.hoek)[p][k]) << " ";
        s.R((*z.lengte)[p][k]).Einde();
      }
    }
  }
  for (int p = 1; p <= nf; ++p) {
    const int n = Begrensd(VerendeSteunpunten.AantalVerendeSteunpunten[p], MaxSteunpunten);
    s.Regel("   NumberOfSpringSupports");
    (s << "   ").I(n).Einde();
    s.Regel("   Place  Stiffness");
    SchrijvenRegels(s, 1, n, "   ", " ", VerendeSteunpunten.VerendSteunpuntDiepte[p], VerendeSteunpunten.VerendSteunpuntStijfheid[p]);
    // The rotation stiffness forms a table of its own below the supports, with one value per
    // support and the same count. It is written only with the switch on, and read under that
    // switch too.
    if (RotatieStijfheidVerendeSteunpunten) {
      s.Regel("   RotationStiffness");
      SchrijvenRegels(s, 1, n, "", "", VerendeSteunpunten.VerendSteunpuntRotatieStijfheid[p]);
    }
  }
  for (int p = 1; p <= nf; ++p) {
    const int n = Begrensd(VasteSteunpunten.AantalVasteSteunpunten[p], MaxSteunpunten);
    s.Regel("   NumberOfFixedSupports");
    (s << "   ").I(n).Einde();
    // The fixed and the clamped supports have the same heading. The count keyword before it is
    // what keeps the two apart, so it cannot be left out for a phase without supports.
    s.Regel("   Place");
    SchrijvenRegels(s, 1, n, "   ", "", VasteSteunpunten.VastSteunpuntDiepte[p]);
  }
  for (int p = 1; p <= nf; ++p) {
    const int n = Begrensd(Inklemmingen.AantalInklemmingen[p], MaxSteunpunten);
    s.Regel("   FullyClampedSupports");
    (s << "   ").I(n).Einde();
    s.Regel("   Place");
    SchrijvenRegels(s, 1, n, "   ", "", Inklemmingen.InklemmingDiepte[p]);
  }
  SchrijvenWandlasten(s, "   NumberOfHorizontalForces", HorizontaleKrachten, nf);
  SchrijvenWandlasten(s, "   NumberOfMoments", Momenten, nf);
  s.Regel("   UnderWaterConcreteFloor");
  s.Regel("   CodeSide   TopSide   BottomSide");
  // There is no count here: the floor has one row per phase, and the code for the side stands in
  // front of the levels.
  for (int p = 1; p <= nf; ++p) {
    (s << "   ").I(OnderwaterbetonZijde[p]) << " ";
    s.R(OnderwaterbetonBovenkant[p]) << " ";
    s.R(OnderwaterbetonOnderkant[p]).Einde();
  }
  s.Regel("   ArbitraryLoadOnDornvel");
  auto& w = WillekeurigeBelastingWand;
  for (int p = 1; p <= nf; ++p) {
    const int n = Begrensd(w.Aantal[p], MaxWandlastPunten);
    s.Regel("   NumberOfBendPoints");
    (s << "   ").I(n).Einde();
    s.Regel("   Coordinate   Size");
    SchrijvenRegels(s, 1, n, "   ", " ", w.Coordinaat[p], w.Grootte[p]);
    s.Regel("   Variable loads");
    (s << "   ").B(w.Variabel[p]).Einde();
  }
  s.Regel("&End");
}

namespace {

// The parts of the section, in the order of their table (DelenVanSectie).
enum HorizontaalDeel : std::size_t {
  DeelAnkertypen,
  DeelPermanentAnker,
  DeelAnkerschot,  // then the anchors, and both again for the right side
  DeelAnkers,
  // The step of 3 leaves room for the right side: the anchor bulkhead left is 2 and the anchors
  // left 3, those of the right side are 4 and 5, and the springs come at 6. The parts after it
  // count on to 12 for the wall load.
  DeelVeren = DeelAnkers + 3,
  DeelVast,
  DeelInklemming,
  DeelKrachten,
  DeelMomenten,
  DeelOnderwaterbeton,
  DeelWandlast
};

}  // namespace

void LezenHorizontalConditions(Lezer& l) {
  Delen delen(l, "&HorizontalConditions", DelenVanSectie(SectieIndex("&HorizontalConditions")));
  LezenSectie(l, [&] {
    const int nf = AantalFasen();
    delen.Is(DeelAnkertypen);
    // The result is not needed. The heading has two forms, so it is tested separately below
    // instead of through LeesAantalMetKop.
    LeesAantal(l, "NumberOfAnchorTypes", MaxAnkerTypes, Verankering.AantalAnkerTypes);
    // The table is read by its own heading: with the column of the yield
    // force's spread or without it, whatever the probabilistic switch says,
    // so that a file whose switch does not match its table loses no type.
    if (const bool sigma = l.Is(AnkerTypeKopSigma); sigma || l.Is(AnkerTypeKop)) {
      const std::string_view kop = l.regel;
      // regelAlGelezen says that the line after the table has been read and made current already;
      // permanentRegel says that at least one type has had its "Permanent anchor" line, which
      // marks the newer layout.
      bool regelAlGelezen = false, permanentRegel = false;
      // The loop has no step of its own, because a pass handles one type in the newer layout and
      // two in the older one.
      for (int j = 1; j <= Verankering.AantalAnkerTypes;) {
        l.Rij(kop);
        Verankering.AnkerTypeEModulus[j] = l.R();
        Verankering.AnkerTypeOppervlak[j] = l.R();
        Verankering.AnkerTypeVloeikracht[j] = l.R();
        Verankering.AnkerTypeVoorspanning[j] = l.R();
        if (sigma) Verankering.AnkerTypeVloeikrachtSigma[j] = l.R();
        l.RijEinde(kop);
        // The number is asked for before the line is read, and goes with r: to the list of parts,
        // into the message, or along with the line when it becomes the current one.
        const int regelnr = l.t.Regelnummer();
        // The line is taken straight from the text, as it may be one of three things: the flag's
        // keyword, the values of the next type or the keyword after the table. Which one it is
        // shows only from its content and from j.
        const std::string_view r = l.t.LezenRegel();
        if (Trimmen(r) == "Permanent anchor") {
          delen.Noteren(DeelPermanentAnker, regelnr);
          permanentRegel = true;
          l.Rij("Permanent anchor");
          EurocodeInstellingen.PermanentAnker[j] = l.B("Permanent anchor");
          l.RijEinde("Permanent anchor");
          ++j;
          continue;
        }
        // Older versions wrote the line for no type at all; a type without
        // it after one with it lost its line, and would keep the flag of a
        // new problem (a temporary anchor read as permanent, its partial
        // factors the permanent ones).
        if (permanentRegel)
          throw ProjectbestandFout(
              201, TekstMet(6409, {std::to_string(regelnr), Trimmen(r), "Permanent anchor", "&HorizontalConditions"}));
        // With three types and no flag lines, the first pass reads type 1 and finds the line of
        // type 2 in r, which LezenOudeAnkerRegel takes; j becomes 3. The second pass reads type 3
        // and finds the next keyword, which is handed on below.
        if (j < Verankering.AantalAnkerTypes) {
          // An older file: the line is the value line of the next type.
          LezenOudeAnkerRegel(r, j + 1, sigma);
          j += 2;
        } else {
          // After the last type the line belongs to what follows the table. It is made the current
          // line with its number, because it cannot be read from the text a second time.
          l.regel = Trimmen(r);
          l.regelnr = regelnr;
          regelAlGelezen = true;
          break;
        }
      }
      // The step is left out when the next line is current already: taking it then would skip the
      // keyword after the table.
      if (!regelAlGelezen) l.Volgende();
    }
    const auto zijden = AnkerZijden();
    // The index is needed beside the side itself, as it gives the part numbers: 2 and 3 for the
    // left side, 4 and 5 for the right.
    for (std::size_t zi = 0; zi < zijden.size(); ++zi) {
      const AnkerZijde& z = zijden[zi];
      delen.Is(DeelAnkerschot + 2 * zi);
      // The levels are demanded only after a flag that was found and is true. With the keyword
      // missing, *z.schot keeps its value but is not looked at.
      if (LeesB(l, z.schotSleutel, *z.schot) && *z.schot) {
        MoetR(l, "TopSideBulkhead", *z.boven);
        MoetR(l, "BottomSideBulkhead", *z.onder);
        MoetR(l, "DistanceBulkhead", *z.afstand);
      }
      delen.Is(DeelAnkers + 2 * zi);
      Herhaling h(l);
      for (int p = 1; p <= nf; ++p) {
        if (!h.Is(z.aantalSleutel, p) || !LeesAantalMetKop(l, z.aantalSleutel, MaxAnkers, (*z.aantal)[p], AnkerKop))
          continue;
        for (int k = 1; k <= (*z.aantal)[p]; ++k) {
          l.Rij(AnkerKop);
          (*z.type)[p][k] = l.Keuze(0, MaxAnkerTypes, "AnchorType");
          (*z.diepte)[p][k] = l.R();
          (*z.hoek)[p][k] = l.R();
          (*z.lengte)[p][k] = l.R();
          l.RijEinde(AnkerKop);
        }
        l.Volgende();
      }
    }
    Herhaling veren(l), vast(l), inklemming(l);
    delen.Is(DeelVeren);
    for (int p = 1; p <= nf; ++p) {
      // Count and heading are taken separately here, unlike for the other supports, so that a
      // count of 0 without a heading still reaches the test for the rotation stiffness.
      if (!veren.Is("NumberOfSpringSupports", p) ||
          !LeesAantal(l, "NumberOfSpringSupports", MaxSteunpunten, VerendeSteunpunten.AantalVerendeSteunpunten[p]))
        continue;
      l.Kop("Place  Stiffness", VerendeSteunpunten.AantalVerendeSteunpunten[p], "NumberOfSpringSupports");
      if (l.Is("Place  Stiffness")) {
        LezenRegels(l, 1, VerendeSteunpunten.AantalVerendeSteunpunten[p], VerendeSteunpunten.VerendSteunpuntDiepte[p], VerendeSteunpunten.VerendSteunpuntStijfheid[p]);
        l.Volgende();
      }
      if (RotatieStijfheidVerendeSteunpunten && l.Is("RotationStiffness")) {
        // The count is that of the supports read just above; the table has no count of its own.
        LezenRegels(l, 1, VerendeSteunpunten.AantalVerendeSteunpunten[p], VerendeSteunpunten.VerendSteunpuntRotatieStijfheid[p]);
        l.Volgende();
      }
    }
    delen.Is(DeelVast);
    for (int p = 1; p <= nf; ++p) {
      if (vast.Is("NumberOfFixedSupports", p) && LeesAantalMetKop(l, "NumberOfFixedSupports", MaxSteunpunten, VasteSteunpunten.AantalVasteSteunpunten[p], "Place")) {
        LezenRegels(l, 1, VasteSteunpunten.AantalVasteSteunpunten[p], VasteSteunpunten.VastSteunpuntDiepte[p]);
        l.Volgende();
      }
    }
    delen.Is(DeelInklemming);
    for (int p = 1; p <= nf; ++p) {
      if (inklemming.Is("FullyClampedSupports", p) && LeesAantalMetKop(l, "FullyClampedSupports", MaxSteunpunten, Inklemmingen.AantalInklemmingen[p], "Place")) {
        LezenRegels(l, 1, Inklemmingen.AantalInklemmingen[p], Inklemmingen.InklemmingDiepte[p]);
        l.Volgende();
      }
    }
    delen.Is(DeelKrachten);
    LezenWandlasten(l, "NumberOfHorizontalForces", HorizontaleKrachten, nf);
    delen.Is(DeelMomenten);
    LezenWandlasten(l, "NumberOfMoments", Momenten, nf);
    if (delen.Is(DeelOnderwaterbeton)) {
      l.Volgende();
      // The section line of the floor is followed by the heading of its columns. Without that
      // heading the rows could not be told from other lines, so it is demanded.
      Verplicht(l, "CodeSide   TopSide   BottomSide");
      for (int p = 1; p <= nf; ++p) {
        l.Rij("CodeSide   TopSide   BottomSide");
        // The side is a code and not a measure, so it is read as a choice from 0 to 2; the two
        // levels after it are ordinary numbers.
        OnderwaterbetonZijde[p] = l.Keuze(0, 2, "CodeSide");
        OnderwaterbetonBovenkant[p] = l.R();
        OnderwaterbetonOnderkant[p] = l.R();
        l.RijEinde("CodeSide   TopSide   BottomSide");
      }
      l.Volgende();
    }
    if (delen.Is(DeelWandlast)) {
      l.Volgende();
      auto& w = WillekeurigeBelastingWand;
      Herhaling h(l);
      for (int p = 1; p <= nf; ++p) {
        // The same count keyword is used for the arbitrary surcharge in &VerticalLoads, but with
        // another heading and another maximum. Here it is reached only behind the caption of the
        // wall load.
        if (!h.Is("NumberOfBendPoints", p) || !LeesAantalMetKop(l, "NumberOfBendPoints", MaxWandlastPunten, w.Aantal[p], "Coordinate   Size")) continue;
        LezenRegels(l, 1, w.Aantal[p], w.Coordinaat[p], w.Grootte[p]);
        l.Volgende();
        MoetB(l, "Variable loads", w.Variabel[p]);
      }
    }
  });
  // This comes after LezenSectie has gone through the whole body, when the parts met on the way
  // have been passed to delen.
  delen.Controleren();
}

}  // namespace ormitra::projectbestand
