// An object that reaches the input records, as a core source could before
// they had a library of their own: the link-level guard, run on it as if it
// were the core's, must fail and name the record.
#include "ormitra/invoer/Invoerrecords.h"

namespace ormitra {

double VerwijzingNaarInvoer() { return Peilen.MaaiveldLinks[1]; }

}  // namespace ormitra
