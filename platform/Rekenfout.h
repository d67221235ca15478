#pragma once
// Arithmetic that fails loudly.
//
// The calculation relies on a division by zero, the root of a negative number
// or an overflow ending the run through its error handling (safety store,
// error dialog). Plain C++ arithmetic gives inf or NaN instead, which would
// flow silently into reports and plots. Every unguarded division, root or
// logarithm of the calculation goes through these helpers, which throw one
// error type that the run's handler catches.

#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {

class RekenFout : public std::runtime_error {
 public:
  // Klasse names the kind of arithmetic error as the error dialog shows it.
  RekenFout(std::string klasse, const std::string& melding)
      : std::runtime_error(melding), klasse_(std::move(klasse)) {}
  const std::string& Klasse() const { return klasse_; }

 private:
  std::string klasse_;
};

[[noreturn]] void DelingDoorNul();
[[noreturn]] void OngeldigeBewerking();
[[noreturn]] void Overloop();

// x itself; throws when x is NaN or infinite. Inline, with Delen: the
// passes of a phase call them for every node.
inline double Eindig(double x) {
  if (std::isnan(x)) OngeldigeBewerking();
  if (std::isinf(x)) Overloop();
  return x;
}

// a / b; throws on b == 0 and on a result that is not finite.
inline double Delen(double a, double b) {
  if (b == 0.0) {
    if (a == 0.0 || std::isnan(a)) OngeldigeBewerking();
    DelingDoorNul();
  }
  return Eindig(a / b);
}
// sqrt(x); throws on x < 0 (and NaN).
double Wortel(double x);
// ln(x); throws on x <= 0 (and NaN).
double Logaritme(double x);

// The class name an error dialog shows for a caught exception, in the names
// the users know from earlier versions ("EZeroDivide", "ERangeError"), never
// the compiler's internal name of the type.
std::string UitzonderingKlasseNaam(const std::exception& e);

}  // namespace platform
