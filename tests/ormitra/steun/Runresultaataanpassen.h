#pragma once
// A test that draws a result window without a run sets what the window reads
// of the last run's result (its wall, its levels, its phases) here.

#include <functional>

#include "ormitra/run/Runuitkomst.h"

namespace ormitra {

// The last run's result as f leaves it.
inline void RunresultaatAanpassen(const std::function<void(TRunResultaat&)>& f) {
  TRunResultaat r = Runresultaat();
  f(r);
  HerstellenRunresultaat(r);
}

}  // namespace ormitra
