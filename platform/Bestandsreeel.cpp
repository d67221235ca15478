#include "platform/Bestandsreeel.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace platform {

void ToevoegenBestandsreeel(std::string& uit, double x) {
  if (x == 0) {
    uit.append(" 0.00000000000000E+0000");
    return;
  }
  char buf[40];
  char* p = buf;
  *p++ = x < 0 ? '-' : ' ';
  const auto r = std::to_chars(p, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
  // to_chars gives d.ddddddddddddddde+XX (two or three exponent digits).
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
  uit.append(buf, static_cast<std::size_t>(e + 4 - buf));
}

}  // namespace platform
