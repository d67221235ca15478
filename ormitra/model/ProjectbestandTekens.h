#pragma once
// The value forms of a project file: the tokenizer that reads lines and
// numbers the way the files have always been read, and the fixed forms the
// writer uses.
//
// Reading a number skips every character with a code of 32 or less (blanks,
// tabs, line ends), so a number may stand on a later line; the token runs up
// to the next such character. A token that is no number, or longer than a
// number can be (32 characters for an integer, 64 for a real), or that ends
// at a control character other than a blank, a tab or a line end, raises
// ProjectbestandFout with code 106.
// At the end of the text a number reads as 0 and a line reads as empty.
// A line ends at CR LF, LF or a lone CR.

#include <stdexcept>
#include <string>
#include <string_view>

namespace ormitra {

// An input error of a project file: the class name the error dialog shows,
// the file error code (106 invalid numeric format) and the error's own text.
class ProjectbestandFout : public std::runtime_error {
 public:
  ProjectbestandFout(int code, const std::string& tekst) : std::runtime_error(tekst), code_(code) {}
  int Code() const { return code_; }
  static constexpr const char* Klasse() { return "EInOutError"; }

 private:
  int code_;
};

// A text that holds neither the banner nor any section keyword of a project
// file: an empty file, another kind of file, text in another encoding. It
// carries no file error code.
class GeenProjectbestandFout : public ProjectbestandFout {
 public:
  explicit GeenProjectbestandFout(const std::string& tekst) : ProjectbestandFout(0, tekst) {}
};

// A project file whose frame is damaged: its first line or a line that
// begins or ends a section is missing, moved or repeated, so that its values
// would land in the wrong places. The frame is checked before anything is
// read; a frame line met where a text value belongs is refused while
// reading. The text names the line.
class BeschadigdProjectbestandFout : public ProjectbestandFout {
 public:
  explicit BeschadigdProjectbestandFout(const std::string& tekst) : ProjectbestandFout(202, tekst) {}
};

class ProjectbestandLezer {
 public:
  explicit ProjectbestandLezer(std::string_view tekst) : t_(tekst) {}

  // Numbers only on the line the reader stands on: a number that is not
  // there (an empty line, a row that ends early) is refused naming that
  // line, instead of taking the next line's first token, which would read a
  // short row with the next row's values or name a keyword further on.
  void BinnenRegel(bool aan) { binnenRegel_ = aan; }

  bool Einde() const { return pos_ >= t_.size(); }
  // The rest of the current line without its line end; moves to the next line.
  std::string_view LezenRegel();
  // The rest of the current line without its line end; stays where it is.
  std::string_view KijkenRegel() const;
  // As LezenRegel, without leading and trailing characters of code 32 or less.
  std::string_view LezenRegelGetrimd();
  // Skips the rest of the current line and its line end.
  void OverslaanRestRegel();
  int LezenGeheel();
  double LezenReeel();
  // The number of the line the reader stands on, from 1.
  int Regelnummer() const { return regel_; }
  // The number of the line on which the last number read stands: a number
  // may stand on a later line than the reader did, and a refusal of its
  // value names the line that holds it.
  int GetalRegelnummer() const { return getalRegel_; }
  // The token of the last number read, as the file holds it.
  std::string_view LaatsteToken() const { return laatsteToken_; }

 private:
  std::string_view LezenToken(std::size_t maximum);
  [[noreturn]] void OngeldigGetal(std::string_view token) const;
  void OverslaanRegeleinde();

  std::string_view t_;
  bool binnenRegel_ = false;
  std::size_t pos_ = 0;
  int regel_ = 1;
  int getalRegel_ = 1;
  std::string_view laatsteToken_;
};

// Leading and trailing characters with codes of 32 or less removed.
std::string_view Trimmen(std::string_view s);

// The 23-character real: sign position, one digit, point, 14 digits, "E",
// exponent sign, four exponent digits; 15 significant digits, or 17 at the
// ends of the range where 15 would read back as another kind of value (the
// largest double, the smallest normal, subnormals); a zero keeps its sign. A
// value that is not finite is written as zero (the format has no form for
// it).
std::string ReeelTekst(double x);
// Appends ReeelTekst(x) to uit without a temporary.
void ToevoegenReeel(std::string& uit, double x);

// A real as the token reader converts it: optional sign, digits with at most
// one point, optional exponent after "E" or "e". False for anything else and
// for a value beyond the range of a double.
bool ConverterenReeel(std::string_view token, double& x);

}  // namespace ormitra
