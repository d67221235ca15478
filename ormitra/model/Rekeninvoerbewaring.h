#pragma once
// A copy of the run's input, taken when the object is made and put back when
// it goes, whichever way its scope ends, and whenever Terugzetten asks for
// it. An analysis that works trial values into the run's input (the design
// points of the reliability analysis) starts each part from the record as it
// found it and leaves it so, also after a stop or an error.

#include <memory>

#include "ormitra/model/Rekeninvoer.h"

namespace ormitra {

class TRekeninvoerBewaker {
 public:
  explicit TRekeninvoerBewaker(TRekeninvoer& Invoer) : invoer_(Invoer), kopie_(std::make_unique<TRekeninvoer>(Invoer)) {}
  ~TRekeninvoerBewaker() { invoer_ = std::move(*kopie_); }
  TRekeninvoerBewaker(const TRekeninvoerBewaker&) = delete;
  TRekeninvoerBewaker& operator=(const TRekeninvoerBewaker&) = delete;

  // The run's input as it was when the object was made; the copy stays.
  void Terugzetten() const { invoer_ = *kopie_; }

 private:
  TRekeninvoer& invoer_;
  std::unique_ptr<TRekeninvoer> kopie_;
};

}  // namespace ormitra
