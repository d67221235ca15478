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
// What the run computes lives in records of its own (the run's results in
// VelstoDeclaraties.h), which the guard leaves alone; the input records it
// puts back whole. The soil the run works on, with the earth-pressure
// coefficients the program computes, is the run's own copy (Rekeninvoer.h):
// the coefficients the user typed before switching to computed ones stay in
// the soil record untouched (a project file keeps those).

#include <memory>

namespace ormitra {

struct TInvoerKopie;

class TInvoerBewaker {
 public:
  TInvoerBewaker();
  ~TInvoerBewaker();
  TInvoerBewaker(const TInvoerBewaker&) = delete;
  TInvoerBewaker& operator=(const TInvoerBewaker&) = delete;

  // Puts the input back as it was when the guard was made and keeps the
  // copy: an analysis that writes trial values into the input starts each
  // part from the same input.
  void Terugzetten() const;

 private:
  std::unique_ptr<TInvoerKopie> kopie_;
};

}  // namespace ormitra
