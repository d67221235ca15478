#pragma once
// The M-kappa routines read the wall's options and factors and the run
// options from the run's input. A window computes outside a run and must see
// the input as it stands now: for the life of this object the run's wall and
// run options are those of the input records, and afterwards again what the
// last run left them.

#include <memory>

namespace ormitra {

class TMKappaMetInvoer {
 public:
  TMKappaMetInvoer();
  ~TMKappaMetInvoer();
  TMKappaMetInvoer(const TMKappaMetInvoer&) = delete;
  TMKappaMetInvoer& operator=(const TMKappaMetInvoer&) = delete;

 private:
  struct TBewaard;
  std::unique_ptr<TBewaard> bewaard_;
};

}  // namespace ormitra
