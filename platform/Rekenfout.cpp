/*
 * Raises the errors for failed arithmetic and bad indexes, and maps a caught exception back to a
 * class name by its dynamic type.
 */
#include "platform/Rekenfout.h"

#include <cmath>
#include <new>

#include "platform/Reeks.h"
#include "platform/Register.h"

namespace platform {

void IndexBuitenGrenzen(long index, long laag, long hoog) {
  throw std::out_of_range("index " + std::to_string(index) + " outside " + std::to_string(laag) +
                          ".." + std::to_string(hoog));
}

void DelingDoorNul() { throw RekenFout("EZeroDivide", "Floating point division by zero"); }
void OngeldigeBewerking() { throw RekenFout("EInvalidOp", "Invalid floating point operation"); }
void Overloop() { throw RekenFout("EOverflow", "Floating point overflow"); }

double Wortel(double x) {
  // Negated so that NaN, for which every comparison is false, is refused too; -0.0 passes.
  if (!(x >= 0.0)) OngeldigeBewerking();
  return Eindig(std::sqrt(x));
}

double Logaritme(double x) {
  if (!(x > 0.0)) OngeldigeBewerking();
  // The log of a positive finite double is finite, so only x = +infinity ends in EOverflow here.
  return Eindig(std::log(x));
}

std::string UitzonderingKlasseNaam(const std::exception& e) {
  if (auto* r = dynamic_cast<const RekenFout*>(&e)) return r->Klasse();
  if (dynamic_cast<const RegisterFout*>(&e)) return "ERegistryException";
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "EOutOfMemory";
  // Errors from IndexBuitenGrenzen land here, since it throws std::out_of_range and not RekenFout.
  if (dynamic_cast<const std::out_of_range*>(&e)) return "ERangeError";
  if (dynamic_cast<const std::invalid_argument*>(&e)) return "EConvertError";
  return "Exception";
}

}  // namespace platform
