#pragma once
// A run turns the input it finds into what its passes need: levels into
// depths below the wall top, loads into factored loads, strengths into
// reduced ones, a wall length into each length of a series. Each of those
// steps has its own way back, but a run can end in many places (a pass that
// stops, a phase the engine gives up on, an error thrown from deep inside).
// The guard below copies every input record when the run starts and puts it
// back when the run ends, whichever way it ends, so that a run never leaves
// the input changed: saved after a run, a project is the file that was read.
//
// What the run computes into those records as its results stays as the run
// left it: the diaphragm-wall sections' M-kappa values per node, the
// earth-pressure coefficients and cohesion terms the program computes, the
// per-node shell factors, the anchors' copies of their types' properties,
// the factors and the state of the last pass and the vertical acceleration
// of the earthquake coefficients.

#include <memory>

namespace ormitra {

struct TInvoerKopie;

class TInvoerBewaker {
 public:
  TInvoerBewaker();
  ~TInvoerBewaker();
  TInvoerBewaker(const TInvoerBewaker&) = delete;
  TInvoerBewaker& operator=(const TInvoerBewaker&) = delete;

 private:
  std::unique_ptr<TInvoerKopie> kopie_;
};

}  // namespace ormitra
