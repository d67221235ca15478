#pragma once
// A test that draws a result window without a run sets what the window reads
// of the last run's result (its wall, its levels, its phases) here: in a
// copy of the input that run left, which the result then holds.

#include <functional>
#include <memory>

#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/run/Runuitkomst.h"

namespace ormitra {

// The last run's result with its input as f leaves it.
inline void RunresultaatAanpassen(const std::function<void(TRekeninvoer&)>& f) {
  TRunResultaat r = Runresultaat();
  auto invoer = r.Invoer ? std::make_shared<TRekeninvoer>(*r.Invoer) : std::make_shared<TRekeninvoer>();
  f(*invoer);
  r.Invoer = std::move(invoer);
  HerstellenRunresultaat(r);
}

}  // namespace ormitra
