#pragma once
// Shared by the section readers and writers of the project file; not for
// other modules.
//
// Reading a section: the keywords of a section are compared, in the writer's
// order, with the current (trimmed) line. A match reads the keyword's values,
// judges and skips the rest of each value line (Lezer::RegelEinde) and makes
// the next line current, so a file in the writer's order is read in one pass. After the last keyword a
// line "&End" or an empty line ends the section; any other line is dropped
// and a new pass starts with the line after it. An empty line ends a section
// only where nothing but empty lines follows it up to "&End".

#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ProjectbestandTekens.h"

namespace ormitra::projectbestand {

class Delen;

// The reader of one file and its current line.
struct Lezer {
  ProjectbestandLezer t;
  std::string_view regel;  // the current line, trimmed
  int regelnr = 0;         // its number
  // The lines after "Text_At_Each_Construction_Phase" up to the section's
  // "&End", each with its number, and the number of that "&End": they go to
  // their phases once every section is read, so that the phase count is the
  // file's wherever the section stands.
  struct Faseteksten {
    std::vector<std::pair<int, std::string_view>> regels;
    int eindRegel = 0;
  };
  std::optional<Faseteksten> faseteksten;
  // The sections read, by their index in the writer's order (SectieIndex).
  std::array<bool, 9> gelezenSecties{};
  // Parts a section was read without (Delen): the section, its first line
  // and the parts' names, for the warning after the read.
  struct OntbrekendeDelen {
    std::string_view sectie;
    int regel = 0;
    std::string namen;
  };
  std::vector<OntbrekendeDelen> ontbrekendeDelen;
  // Text that stood after the values of a line (RegelEinde), with the
  // line's number, for the warning after the read.
  std::vector<std::pair<int, std::string>> tekstNaWaarden;
  // The parts of the section being read that note every keyword taken.
  Delen* delen = nullptr;
  std::string_view sectie;  // the section being read

  explicit Lezer(std::string_view tekst) : t(tekst) { t.BinnenRegel(true); }

  // The current line is the keyword (compared without its leading and
  // trailing blanks).
  bool Is(std::string_view sleutel) const;
  // After a keyword without values: the next line becomes current.
  void Volgende() {
    regelnr = t.Regelnummer();
    regel = t.LezenRegelGetrimd();
  }
  // After the last value of a value line: what follows it on the line is
  // judged, and the rest of the line skipped. The writer writes nothing
  // there. A number there, or a piece that makes one number with the value
  // before it, is a number cut in two by a blank or a value shifted from its
  // place (a blank inside the first of 28 factors moved each later one a
  // place): refused, naming the line. Other text is a note a hand may have
  // added; the line's values are read, and the warning after the read names
  // it.
  void RegelEinde();
  // After the values of a keyword: RegelEinde, then the next line becomes
  // current.
  void NaWaarden() {
    RegelEinde();
    Volgende();
  }
  int I() { return t.LezenGeheel(); }
  double R() { return t.LezenReeel(); }
  // An on/off value, 1 or 0 as the writer writes it. Any other value is
  // refused naming its line, as a value outside a set is: read as off it
  // would change the run without a word (a 2 meant for curved slip planes
  // gave straight ones), and a save would write it as 0.
  bool B(std::string_view sleutel) { return Keuze(0, 1, sleutel) == 1; }
  // A count that indexes an array: refused on the reader's failure path when
  // it lies outside laag..hoog, so nothing is ever stored beside an array.
  int Aantal(int laag, int hoog, std::string_view sleutel);
  // A value of a set (a kind, a mode, a code) that the windows choose from
  // laag..hoog: refused on the reader's failure path when it lies outside,
  // so that no run ever meets a value it has no way for.
  int Keuze(int laag, int hoog, std::string_view sleutel);
  // Before each row of a table whose length a count gave: the line the
  // reader stands on must be a row of values. A keyword there means that the
  // count announces more rows than the table holds; refused, naming both
  // lines, instead of reading what follows as the missing rows.
  void Rij(std::string_view tabel);
  // After the last value of a row of a table: nothing but blanks may follow
  // on its line. A row with more values than its table has is refused, as
  // one with fewer is by the reader's numbers; the rest of the line is
  // skipped.
  void RijEinde(std::string_view tabel);
  // After the count of a table: the writer writes the table's heading after
  // every count, 0 included, so any other line there (a heading repeated,
  // a line added) is refused, naming it.
  void Kop(std::string_view kop, int n, std::string_view sleutel);
  // A line that is a text value (a name, a description): whole, or without
  // its leading and trailing blanks. A line of the file's frame there (a
  // section's first line, "&End", the banner) means a line of the section
  // is missing or out of place: refused. Any other line is the text, also
  // one that begins with "&": earlier versions wrote and read such names
  // (a layer "&Clay"), and their projects open as they were written.
  std::string_view Tekst();
  std::string_view TekstGetrimd() { return Trimmen(Tekst()); }
};

// A group of keywords repeated per phase (or per side and phase) within one
// pass, in the writer's order. Once its first keyword has matched, every
// keyword after it must be the current line in its turn: any other line
// there (a heading repeated or moved, a line added) would otherwise end the
// pass, and the next pass would read the following phases' data as phase
// 1's. Refused, naming the line. A group a file does not hold at all is
// passed over as the pass rule says.
class Herhaling {
 public:
  explicit Herhaling(Lezer& l) : l_(l) {}
  // The current line is the keyword sleutel of phase p.
  bool Is(std::string_view sleutel, int p);

 private:
  Lezer& l_;
  bool begonnen_ = false;
};

// What a section holds as the writer writes it: its parts in the writer's
// order, each known by its first line (a keyword, a table's heading, a
// block's caption). The reader notes the line each part begins on; when the
// section has ended, a part absent is judged by its kind:
// - Altijd: the writer writes it whenever its condition holds, and no
//   earlier version left it out. Absent, it is refused, naming the line that
//   stands where it belongs: its values would otherwise keep a new problem's
//   (a diaphragm wall read as a sheet pile wall without its wall kind, a
//   surcharge of 0 kPa, a series of lengths of 10 m).
// - Ouder: a part that files of older versions may end their section
//   without. Absent, it is named in the warning after the read, as a missing
//   section is, and keeps its values.
// - Zijde: one side's part, paired with the other side's. One side present
//   without the other is refused (lines deleted from the left side's third
//   phase up to the right side's gave the left side the right side's
//   surcharge of the later phases, with a warning that the right side was
//   missing); a side absent before a part present is refused as well. Both
//   sides absent at the end of the section is an older file's form: named
//   in the warning.
// A part nested in another (binnen) is judged only where that one is
// present. Parts whose condition does not hold are not looked for.
enum class DeelSoort { Altijd,
                       Ouder,
                       Zijde };
struct Deel {
  std::string naam;  // as the messages name it
  std::string_view sleutel;
  DeelSoort soort = DeelSoort::Altijd;
  int binnen = -1;                 // the part it is nested in, when it is
  int paar = -1;                   // a side's part: the other side's
  bool (*voorwaarde)() = nullptr;  // written only while this holds
  std::string_view ander{};        // a second first line (a heading with spreads)
};
// The parts of the section of that index (SectieIndex), as the data read so
// far choose them. One table for every section, beside the writers: a test
// deletes every part of every example from its file and reads it back.
std::vector<Deel> DelenVanSectie(int sectie);

class Delen {
 public:
  // With automatisch, every keyword the reader takes (Lezer::Is) is noted
  // against the first part not yet met that begins with it; without, the
  // section's reader notes each part itself (Is(k)), where one keyword
  // begins parts of both sides.
  Delen(Lezer& l, std::string_view sectie, std::vector<Deel> delen, bool automatisch = false);
  ~Delen();
  Delen(const Delen&) = delete;
  Delen& operator=(const Delen&) = delete;
  // The current line is the first line of part k: noted.
  bool Is(std::size_t k);
  // Part k began on line regelnr, a line the section's reader read itself.
  void Noteren(std::size_t k, int regelnr) {
    if (regels_[k] == 0) regels_[k] = regelnr;
  }
  // A keyword the reader took on line regelnr.
  void Gezien(std::string_view regel, int regelnr);
  // At the end of the section (the current line ended it).
  void Controleren();

 private:
  Lezer& l_;
  std::string_view sectie_;
  int sectieRegel_;
  std::vector<Deel> delen_;
  std::vector<int> regels_;  // the line each part began on, 0 while absent
  bool automatisch_;
  // The line that stands where part k belongs: the first part present
  // after it, or the section's end.
  std::pair<int, std::string_view> Plaats(std::size_t k) const;
};

// The current line must be the keyword the writer writes there within a
// group already begun (a load marked present, a phase's soil): anything else
// there, the section's end included, means the file lost it, and its values
// would keep a new problem's. Refused, naming the line where it belongs.
void Verplicht(const Lezer& l, std::string_view sleutel);

// The line (trimmed) is one of the file's frame: a section's first line,
// "&End" or the banner. No text the writer writes is such a line; a text
// that merely begins with "&" is no frame line and reads as itself.
bool IsKaderRegel(std::string_view regel);
// The section whose first line the (trimmed) line is: its index in the
// writer's order, or GeenSectie.
inline constexpr int GeenSectie = -1;
int SectieIndex(std::string_view regel);

// A keyword with one value: when the current line is the keyword, its value
// is read into v and the next line becomes current.
inline bool LeesB(Lezer& l, std::string_view sleutel, bool& v) {
  if (!l.Is(sleutel)) return false;
  v = l.B(sleutel);
  l.NaWaarden();
  return true;
}
inline bool LeesR(Lezer& l, std::string_view sleutel, double& v) {
  if (!l.Is(sleutel)) return false;
  v = l.R();
  l.NaWaarden();
  return true;
}
inline bool LeesI(Lezer& l, std::string_view sleutel, int& v) {
  if (!l.Is(sleutel)) return false;
  v = l.I();
  l.NaWaarden();
  return true;
}

// The (trimmed) text is a keyword or heading that the reader of a soil side
// block, or of the sheet pile sections, would refuse as a layer's or a
// section's name: such a name would not read back.
bool IsLaagNaamSleutel(std::string_view naam);
bool IsSectieNaamSleutel(std::string_view naam);

// A line that no keyword of its section reads must not hold values: the
// writer writes every value line after its keyword or heading, so such a
// line is a row whose heading is gone or one beyond what its count says.
// Refused, naming the line, instead of dropping the values without a word.
void ControlerenOverslagen(const Lezer& l);

// The current line is empty and so ends the section: every line after it up
// to "&End" must be empty too. A hand-edited file with an empty line in the
// middle of a section would otherwise lose the keywords after it (a side's
// loads, the anchors) and still calculate; refused, naming the empty line
// and the first line that would have been lost.
void ControlerenLegeRegel(const Lezer& l);

// Runs passes of a section until its end; pass compares the keyword list once.
template <class Pass>
void LezenSectie(Lezer& l, Pass&& pass) {
  l.Volgende();
  for (;;) {
    pass();
    if (l.regel == "&End") return;
    if (l.regel.empty()) return ControlerenLegeRegel(l);
    ControlerenOverslagen(l);
    l.Volgende();
  }
}

// The text of a file being written, line by line, with CR LF.
struct Schrijver {
  std::string uit;
  // The first text written that the writer refuses, as the message that
  // names it (empty while there is none); and the first that the reader
  // would not read back as itself: any but one that begins with "&".
  std::string onleesbaar, nietTerugleesbaar;

  // A text on a line of its own, after voor; veld() names its field. A text
  // the writer refuses is noted in onleesbaar; it is written all the
  // same (with its line ends as blanks), since the text also serves as the
  // program's own copy of the data, and the file writer refuses it.
  template <class Veld>
  void Tekst(TekstSoort soort, std::string_view voor, std::string_view tekst, Veld veld) {
    if (const int nr = TekstNietTerugleesbaar(soort, tekst); nr != 0) {
      if (onleesbaar.empty()) onleesbaar = MeldingNietTerugleesbaar(nr, veld(), tekst);
      if (nr != MeldingTekstMetEn && nietTerugleesbaar.empty())
        nietTerugleesbaar = MeldingNietTerugleesbaar(nr, veld(), tekst);
    }
    uit.append(voor);
    const std::size_t begin = uit.size();
    uit.append(tekst);
    for (std::size_t i = begin; i < uit.size(); ++i)
      if (uit[i] == '\r' || uit[i] == '\n') uit[i] = ' ';
    Einde();
  }

  Schrijver& operator<<(std::string_view s) {
    uit.append(s);
    return *this;
  }
  Schrijver& R(double x) {
    ToevoegenReeel(uit, x);
    return *this;
  }
  Schrijver& I(long long i) {
    uit.append(std::to_string(i));
    return *this;
  }
  Schrijver& B(bool b) {
    uit.push_back(b ? '1' : '0');
    return *this;
  }
  void Einde() { uit.append("\r\n"); }
  // A whole line.
  void Regel(std::string_view s) {
    uit.append(s);
    Einde();
  }
};

// The kinds of loads of a side of a plane surface, in the writer's order.
inline constexpr std::string_view BelastingSoorten[] = {"EqualDistributedLoads", "TrapeziumShapedLoads",
                                                        "LineShapedLoads", "PointShapedLoads", "ArbitraryShapedLoads"};
inline constexpr std::size_t AantalBelastingSoorten = std::size(BelastingSoorten);

// A keyword the writer writes at this place of a group already begun: read
// into v, or refused as Verplicht says.
inline void MoetB(Lezer& l, std::string_view sleutel, bool& v) {
  Verplicht(l, sleutel);
  LeesB(l, sleutel, v);
}
inline void MoetR(Lezer& l, std::string_view sleutel, double& v) {
  Verplicht(l, sleutel);
  LeesR(l, sleutel, v);
}

// The keyword after the header text's lines, before the phase texts.
inline constexpr std::string_view FasetekstSleutel = "  Text_At_Each_Construction_Phase";

// The soil section held the phases of a side kept while the soil is constant
// for all phases: they are not overwritten by phase 1 after the read.
inline bool BewaardeGrondfasenLinks = false;
inline bool BewaardeGrondfasenRechts = false;

void LezenSetUps(Lezer& l);
void LezenHeaderText(Lezer& l);
void LezenVelstoProperties(Lezer& l);
void LezenDiaphragmWallProperties(Lezer& l);
void LezenSurfaceLevelProperties(Lezer& l);
void LezenVerticalLoads(Lezer& l);
void LezenHorizontalConditions(Lezer& l);
void LezenSoilProperties(Lezer& l);
void LezenDeepCircularSlipPlanes(Lezer& l);
// After every section: the phase texts the header section held, one line
// to each phase.
void ToekennenFaseteksten(const Lezer& l);

void SchrijvenSetUps(Schrijver& s);
void SchrijvenHeaderText(Schrijver& s);
void SchrijvenVelstoProperties(Schrijver& s);
void SchrijvenDiaphragmWallProperties(Schrijver& s);
void SchrijvenSurfaceLevelProperties(Schrijver& s);
void SchrijvenVerticalLoads(Schrijver& s);
void SchrijvenHorizontalConditions(Schrijver& s);
void SchrijvenSoilProperties(Schrijver& s);
void SchrijvenDeepCircularSlipPlanes(Schrijver& s);

}  // namespace ormitra::projectbestand
