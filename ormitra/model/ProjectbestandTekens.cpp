#include "ormitra/model/ProjectbestandTekens.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "ormitra/model/Melding.h"
#include "platform/Bestandsreeel.h"

namespace ormitra {

namespace {
constexpr std::size_t MaxTokenGeheel = 32;
constexpr std::size_t MaxTokenReeel = 64;

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::string_view Trimmen(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return s.substr(b, e - b);
}

void ProjectbestandLezer::OverslaanRegeleinde() {
  if (pos_ >= t_.size()) return;
  if (t_[pos_] == '\r') {
    ++pos_;
    if (pos_ < t_.size() && t_[pos_] == '\n') ++pos_;
    ++regel_;
  } else if (t_[pos_] == '\n') {
    ++pos_;
    ++regel_;
  }
}

std::string_view ProjectbestandLezer::LezenRegel() {
  const std::size_t begin = pos_;
  const std::size_t n = t_.size();
  while (pos_ < n && t_[pos_] != '\r' && t_[pos_] != '\n') ++pos_;
  const std::string_view regel = t_.substr(begin, pos_ - begin);
  OverslaanRegeleinde();
  return regel;
}

std::string_view ProjectbestandLezer::KijkenRegel() const {
  const std::size_t eind = std::min(t_.find_first_of("\r\n", pos_), t_.size());
  return t_.substr(std::min(pos_, eind), eind - std::min(pos_, eind));
}

std::string_view ProjectbestandLezer::LezenRegelGetrimd() { return Trimmen(LezenRegel()); }

void ProjectbestandLezer::OverslaanRestRegel() { LezenRegel(); }

std::string_view ProjectbestandLezer::LezenToken(std::size_t maximum) {
  const std::size_t n = t_.size();
  while (pos_ < n && static_cast<unsigned char>(t_[pos_]) <= 32) {
    if (t_[pos_] == '\r' || t_[pos_] == '\n') {
      if (binnenRegel_) break;
      OverslaanRegeleinde();
    } else {
      ++pos_;
    }
  }
  if (binnenRegel_ && (pos_ >= n || t_[pos_] == '\r' || t_[pos_] == '\n')) {
    // Nothing before the line's end: the line is empty, or its values end
    // before all were read.
    const std::size_t regelEinde = pos_ == 0 ? std::string_view::npos : t_.find_last_of("\r\n", pos_ - 1);
    const std::size_t b = regelEinde == std::string_view::npos ? 0 : regelEinde + 1;
    const bool leeg = Trimmen(t_.substr(b, pos_ - b)).empty();
    throw ProjectbestandFout(201, TekstMet(leeg ? 6380 : 6381, {std::to_string(regel_)}));
  }
  const std::size_t begin = pos_;
  getalRegel_ = regel_;
  while (pos_<n&& static_cast<unsigned char>(t_[pos_])> 32) ++pos_;
  const std::string_view token = t_.substr(begin, pos_ - begin);
  laatsteToken_ = token;
  // A longer token is no number of ours: cut, it would read as another value
  // and its rest as the next one.
  if (token.size() > maximum) OngeldigGetal(token);
  // Blanks, tabs and line ends part the values of a line; any other control
  // character (a NUL, a 0x01) right after a number stands inside it, and
  // would have it read as its first piece (2.1 for 2.1E8) with the rest as
  // the next value or dropped.
  if (pos_ < n && t_[pos_] != ' ' && t_[pos_] != '\t' && t_[pos_] != '\r' && t_[pos_] != '\n')
    throw ProjectbestandFout(106, TekstMet(6412, {std::to_string(regel_), token.substr(0, 40),
                                                  std::to_string(static_cast<unsigned char>(t_[pos_]))}));
  return token;
}

void ProjectbestandLezer::OngeldigGetal(std::string_view token) const {
  // Show the token as far as it is printable, so the user can find it.
  throw ProjectbestandFout(106, TekstMet(6382, {std::to_string(regel_), token.substr(0, 40)}));
}

int ProjectbestandLezer::LezenGeheel() {
  const std::string_view token = LezenToken(MaxTokenGeheel);
  if (token.empty()) return 0;  // end of the text
  std::size_t i = 0;
  bool negatief = false;
  if (token[0] == '+' || token[0] == '-') {
    negatief = token[0] == '-';
    i = 1;
  }
  if (i == token.size()) OngeldigGetal(token);
  long long waarde = 0;
  for (; i < token.size(); ++i) {
    if (!IsCijfer(token[i])) OngeldigGetal(token);
    waarde = waarde * 10 + (token[i] - '0');
    if (waarde > 2147483648LL) OngeldigGetal(token);
  }
  if (negatief) waarde = -waarde;
  if (waarde > std::numeric_limits<int>::max()) OngeldigGetal(token);
  return static_cast<int>(waarde);
}

bool ConverterenReeel(std::string_view token, double& x) {
  std::size_t i = 0;
  const std::size_t n = token.size();
  bool negatief = false;
  if (i < n && (token[i] == '+' || token[i] == '-')) negatief = token[i++] == '-';
  const std::size_t mantisse = i;
  std::size_t cijfers = 0;
  while (i < n && IsCijfer(token[i])) ++i, ++cijfers;
  if (i < n && token[i] == '.') {
    ++i;
    while (i < n && IsCijfer(token[i])) ++i, ++cijfers;
  }
  if (cijfers == 0) return false;
  bool exponentNegatief = false;
  if (i < n && (token[i] == 'E' || token[i] == 'e')) {
    ++i;
    if (i < n && (token[i] == '+' || token[i] == '-')) exponentNegatief = token[i++] == '-';
    std::size_t exp = 0;
    while (i < n && IsCijfer(token[i])) ++i, ++exp;
    if (exp == 0) return false;
  }
  if (i != n) return false;
  // from_chars knows no "+" and no exponent after a bare point; both are
  // rewritten into a plain form first.
  char buf[80];
  std::size_t m = 0;
  for (std::size_t k = mantisse; k < n && m + 2 < sizeof buf; ++k) {
    const char c = token[k];
    if ((c == 'E' || c == 'e') && m > 0 && buf[m - 1] == '.') buf[m++] = '0';
    if (c == '.' && m == 0) buf[m++] = '0';
    buf[m++] = c;
  }
  double w = 0;
  const auto r = std::from_chars(buf, buf + m, w, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    // Underflow gives zero, as the platform's conversion did; overflow fails.
    if (!exponentNegatief) return false;
    x = negatief ? -0.0 : 0.0;
    return true;
  }
  if (r.ec != std::errc() || r.ptr != buf + m || !std::isfinite(w)) return false;
  x = negatief ? -w : w;
  return true;
}

double ProjectbestandLezer::LezenReeel() {
  const std::string_view token = LezenToken(MaxTokenReeel);
  if (token.empty()) return 0;
  double x = 0;
  if (!ConverterenReeel(token, x)) OngeldigGetal(token);
  return x;
}

void ToevoegenReeel(std::string& uit, double x) {
  platform::ToevoegenBestandsreeel(uit, std::isfinite(x) ? x : 0.0);
}

std::string ReeelTekst(double x) {
  std::string s;
  ToevoegenReeel(s, x);
  return s;
}

}  // namespace ormitra
