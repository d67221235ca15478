#include "ormitra/invoer/Invoerrecords.h"

#include "ormitra/invoer/SafetyStore.h"
#include "ormitra/model/RekenDiensten.h"

namespace ormitra {

// Every record starts as zero, false or empty, and needs no code to get
// there: the program's start sets nothing in an order of its own.
TInvoerRecords InvoerRecords;

namespace {
// The safety store saves these records: wherever they are, the writer is set.
const bool safetyStoreAangemeld = (SafetyStoreSchrijver = &OpslaanSafetyStore, true);
}  // namespace

}  // namespace ormitra
