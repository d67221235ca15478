#pragma once
// What a run that has returned leaves for the window that started it and
// for the result windows: one result value (TRunResultaat) with the run's
// verdicts per phase, the critical slip circles, the anchor-wall check and
// the node and Culmann results and the slip planes worth showing; the
// evaluations the reliability analysis could not make and the name of the
// report; and the closing of the error list that the input check and the
// Culmann analyses fill and its window shows.
//
// The windows read a run only through this header: what they show is what
// the run left when it returned, whatever the engine computes afterwards.

#include <memory>
#include <string>

#include "ormitra/model/Glijvlakfeiten.h"
#include "ormitra/model/Runopties.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TRekeninvoer;
struct TRekenrun;
struct TRunopslagen;

// A quantity the run keeps per pass, wall length, phase and node.
enum class TResultaatGrootheid {
  Moment,
  Dwarskracht,
  Verplaatsing,
  KorreldrukLinks,
  KorreldrukRechts,
  WaterdrukLinks,
  WaterdrukRechts,
  StijfheidEI,
  WapeningsspanningPositief,
  WapeningsspanningNegatief,
  KnoopDiepte,  // the depth of the node whose values the others hold
};

// The critical deep slip circle of a phase: its centre and radius (0: no
// circle found).
struct TKritiekeCirkel {
  double X = 0;
  double Y = 0;
  double Straal = 0;
};

// The Culmann results per wall length and phase: the pressure of each depth
// step (kind 0 active left, 1 passive left, 2 active right, 3 passive right),
// the step boundaries of a side and one side of a trial wedge (two lines of
// four values, active then passive; a first value above 1e20 ends the list).
using TCulmannStapDrukken = Reeks<Reeks<double, 0, 3>, 1, MaxCulmannStappen>;
using TCulmannGrenzen = Reeks<double, 0, MaxCulmannGrenzen>;
using TCulmannWigZijde = Reeks<double, 0, 7>;

struct TRunResultaat {
  // Per phase: what did not suffice (a unity check above 1).
  FaseVlag NietVoldoendeGrond{};
  FaseVlag NietVoldoendeAnker{};
  FaseVlag NietVoldoendeDamwand{};
  FaseVlag NietVoldoendeDiepwand{};
  Reeks<TKritiekeCirkel, 1, MaxBouwfasen> KritiekeGlijcirkel{};
  // The anchor-wall check of the last phase that made it: the depth of the
  // zero point of the shear force (m below the wall top) and the friction
  // angle at the anchor wall's bottom (radians).
  double DwarskrachtNulpunt = 0;
  double PhiAnkerschot = 0;
  // What the run was started with and its report shows: the extent of the
  // output (1 complete, 2 maxima and minima only), the phase a reliability
  // analysis computed and the number of Culmann depth steps. A window that
  // shows the report or its figures asks the run, not the options as they
  // stand now.
  // A result no run left reads as a run with the options a new problem has.
  int UitvoerOmvang = TRunOpties{}.UitvoerOmvang;
  int FaseProbabilistisch = TRunOpties{}.FaseProbabilistisch;
  int AantalGlijvlakkenCulmann = TRunOpties{}.Culmann.AantalGlijvlakken;
  // The evaluations of a reliability analysis that found no equilibrium, or
  // no state where one exists, on the way to its design point.
  int EvaluatiesNietMogelijk = 0;
  // The slip-plane plots the run made meaningful.
  TGlijvlakFeiten GlijvlakFeiten{};
  // The name of the run's report file.
  std::string Rapportnaam;
  // What the result plots need of the run whose stores the result keeps,
  // read from the input that run left (Invoer): its phase count, whether it
  // gave its levels as datum levels, and its wall (lengths, sections, the
  // top's datum level). A plot draws the run's own phases at the run's own
  // levels, whatever the input records say by then. A series of lengths
  // changes only the wall's length, which the plots read only outside a
  // series. A result no run left has no phases and an empty wall.
  int AantalBouwfasen() const;
  bool NiveausTovNAP() const;
  const TWandInvoer& Wand() const;
  // AantalBouwfasen as a loop bound.
  int AantalFasen() const { return Begrensd(AantalBouwfasen(), MaxBouwfasen); }

  // The node values of quantity g for pass f (1 without, 2 with partial
  // factors), combination c, wall length L and phase p, and the last node
  // stored there (0: nothing stored). The stores are large and written in
  // place by the run, so they are read where the run keeps them.
  const MOOT& Knoopwaarden(TResultaatGrootheid g, int f, int c, int L, int p) const;
  int AantalKnopen(int f, int c, int L, int p) const;
  // The phase of pass f, combination c and wall length L whose state was not
  // found, though it may stand (0: none); the later phases were not
  // computed.
  int FaseZonderToestand(int f, int c, int L) const;
  // The phase of pass f, combination c and wall length L that stopped the
  // length (0: none). A phase of the run without results that is not this
  // one was not computed.
  int FaseGestopt(int f, int c, int L) const;
  // The Culmann results of wall length L (1..20) and phase p.
  const TCulmannStapDrukken& CulmannDrukken(int L, int p) const;
  const TCulmannGrenzen& CulmannDiepte(bool Links, int L, int p) const;
  const TCulmannWigZijde& CulmannWig(bool Links, int L, int p, int Wig) const;

  // The stores of the run that left this result, which the result keeps
  // alive (it shares that run) until another run leaves its own; none in a
  // result no run left, whose values all read zero.
  std::shared_ptr<const TRunopslagen> Opslagen;
  // The input of that run as it left it, shared with the run as the stores
  // are, which the result's table reads for what the run computed (its
  // passes, lengths and phases). None in a result no run left.
  std::shared_ptr<const TRekeninvoer> Invoer;
};

// The result of the last run; a new problem clears it but for its stores,
// its input and its report's name.
const TRunResultaat& Runresultaat();
// Takes what the run Run left: the end of every run calls it (as does a test
// that set up a run's state by hand).
void OvernemenRunresultaat(std::shared_ptr<const TRekenrun> Run);
// The same of the run started last (LopendeRun).
void OvernemenRunresultaat();
// Puts an earlier result back (the start state a test begins from).
void HerstellenRunresultaat(const TRunResultaat& Eerder);

// The evaluations of the last run's reliability analysis that found no
// equilibrium, or no state where one exists, on the way to its design point.
int EvaluatiesNietMogelijk();

// The name of the last run's report.
const std::string& RapportnaamRun();

// The error list's window closes the list (of the run started last, which
// took it over from the runs before it): the next line opens a new one,
// numbered from 1.
void SluitenFoutlijst();

}  // namespace ormitra
