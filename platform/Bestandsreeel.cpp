#include "platform/Bestandsreeel.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// x > 0 in the file's form with the given number of digits after the point:
// the digits into p, "E", the exponent's sign and four digits; the end.
char* Schrijven(char* p, char* eind, double x, int decimalen) {
  const auto r = std::to_chars(p, eind, x, std::chars_format::scientific, decimalen);
  // to_chars gives d.ddddde+XX (two or three exponent digits).
  char* e = static_cast<char*>(std::memchr(p, 'e', r.ptr - p));
  const char teken = e[1];
  int exp = 0;
  for (const char* c = e + 2; c < r.ptr; ++c) exp = exp * 10 + (*c - '0');
  *e++ = 'E';
  *e++ = teken;
  e[0] = static_cast<char>('0' + exp / 1000 % 10);
  e[1] = static_cast<char>('0' + exp / 100 % 10);
  e[2] = static_cast<char>('0' + exp / 10 % 10);
  e[3] = static_cast<char>('0' + exp % 10);
  return e + 4;
}

// Whether the fifteen digits of the text hold x well enough: they read back
// as x itself, or as a normal number when x is one. Between normal numbers
// the fifteen digits are the files' form and carry every value a user types;
// at the ends of the range they would give another kind of value: the largest
// double rounds past the range (a file the reader refuses), the smallest
// normal reads as a subnormal, and a subnormal as another one.
bool VijftienCijfersGenoeg(const char* begin, const char* eind, double x) {
  double w = 0;
  const auto r = std::from_chars(begin, eind, w, std::chars_format::scientific);
  if (r.ec != std::errc() || r.ptr != eind) return false;
  return w == x || (std::isnormal(x) && std::isnormal(w));
}

}  // namespace

void ToevoegenBestandsreeel(std::string& uit, double x) {
  // The sign of a zero is kept: a value the user gave as -0 reads back as
  // -0, which the writer would otherwise turn into another value.
  if (x == 0) {
    uit.append(std::signbit(x) ? "-0.00000000000000E+0000" : " 0.00000000000000E+0000");
    return;
  }
  char buf[48];
  char* p = buf;
  *p++ = x < 0 ? '-' : ' ';
  const double a = std::fabs(x);
  char* eind = Schrijven(p, buf + sizeof buf, a, 14);
  // Seventeen digits give back any double exactly.
  if (!VijftienCijfersGenoeg(p, eind, a)) eind = Schrijven(p, buf + sizeof buf, a, 16);
  uit.append(buf, static_cast<std::size_t>(eind - buf));
}

}  // namespace platform
