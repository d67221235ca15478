#pragma once
// The input of a run: a copy of the input records, taken when the run
// starts (StartenBerekening takes them as its argument, as do the input
// check and the echo on its own: the core cannot read the records). Each run
// holds its own (TRekenrun::Invoer), so two runs compute from two. The run
// converts it (levels into depths below the wall top, loads into the loads
// of a pass, strengths into reduced ones, the wall length into each length
// of a series, a design point of the reliability analysis) and
// writes the coefficients it computes into it; the input records themselves
// stay as the user typed them, so a window, a saved project or a safety copy
// made while a run is going sees the user's input.
//
// It is the calculation's record, not the windows': a window computes with
// the input as typed and shows a run from what the run stored as its
// results, never from here.

#include "ormitra/model/Projectinvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// The loads as the run took them from the input, which its passes factor:
// each pass sets the loads of the run's input from these, factored or not.
struct TGetypteBelastingen {
  TGetypteBelastingen() = default;
  // The loads of the input R, copied as they are made rather than cleared
  // first and copied after.
  explicit TGetypteBelastingen(const TInvoerRecords& R)
      : VlakkeBelastingen(R.VlakkeBelastingen),
        GekniktMaaiveldLasten(R.GekniktMaaiveldLasten),
        NormaalkrachtWand(R.NormaalkrachtWand),
        HorizontaleKrachten(R.HorizontaleKrachten),
        Momenten(R.Momenten),
        WillekeurigeBelastingWand(R.WillekeurigeBelastingWand) {}

  TVlakkeBelastingen VlakkeBelastingen{};
  TGekniktMaaiveldLasten GekniktMaaiveldLasten{};
  TNormaalkrachtWand NormaalkrachtWand{};
  THorizontaleKrachten HorizontaleKrachten{};
  TMomenten Momenten{};
  TWillekeurigeBelastingWand WillekeurigeBelastingWand{};
};

// The run's input: the input records as the run took them, by value, and
// what the run adds to them.
struct TRekeninvoer : TInvoerRecords {
  TRekeninvoer() = default;
  // The run's input taken from the input records R as Vullen takes it, each
  // record copied as it is made: the input is the largest part of a run,
  // and clearing it first would cost as much again as the copy.
  explicit TRekeninvoer(const TInvoerRecords& R) : TInvoerRecords(R), GetypteBelastingen(R) {}

  TGetypteBelastingen GetypteBelastingen{};

  // The run's input taken from the input records R: every record whole, in
  // one assignment, and the loads as typed.
  void Vullen(const TInvoerRecords& R) {
    TInvoerRecords::operator=(R);
    BelastingenOnthouden();
  }
  // The loads of the run's input as they stand become the loads as typed,
  // which the passes factor.
  void BelastingenOnthouden() { GetypteBelastingen = TGetypteBelastingen(*this); }
};

}  // namespace ormitra
