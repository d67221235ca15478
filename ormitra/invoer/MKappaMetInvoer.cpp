/*
 * Exchanges the wall and run options in Rekeninvoer by value, the constructor saving both before
 * it overwrites them.
 */
#include "ormitra/invoer/MKappaMetInvoer.h"

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"

namespace ormitra {

struct TMKappaMetInvoer::TBewaard {
  TWandInvoer WandVanRun;
  TRekenopties OptiesVanRun;
};

TMKappaMetInvoer::TMKappaMetInvoer()
    : bewaard_(std::make_unique<TBewaard>(TBewaard{Rekeninvoer.Wand, Rekeninvoer.Rekenopties})) {
  Rekeninvoer.Wand = Wand;
  Rekeninvoer.Rekenopties = Rekenopties;
}

TMKappaMetInvoer::~TMKappaMetInvoer() {
  // Changes made to Rekeninvoer.Wand meanwhile are lost; overlapping objects must end in reverse
  // order.
  Rekeninvoer.Wand = bewaard_->WandVanRun;
  Rekeninvoer.Rekenopties = bewaard_->OptiesVanRun;
}

}  // namespace ormitra
