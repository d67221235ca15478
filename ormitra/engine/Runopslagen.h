#pragma once
// The stores of a run: its results per pass, length and phase, and the
// Culmann wedges, pressures and coefficients.

#include <cstdint>

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// Run stores. What a run computes per pass, length and phase is kept in
// blocks that the run allocates when it first reaches them (platform::Opslag)
// and that go with the run (WissenResultaten and CulmannRunVoorbereiden free
// them within it): a run holds memory for the lengths and phases it
// computed, never for the whole index range. They are
// indexed as arrays of the full range, and each block is one contiguous
// array, so the engine's chains of [] and their index checks are those of
// plain arrays.
//
// Results: [f 1 without / 2 with partial factors, c DA1 combination,
// L length, p phase] of MOOT, one block of 25 phases of 202 nodes per
// [f, c, L]. A block is handed over as fresh memory, and the system supplies
// only the pages of the phases written. Design approach 1 has a third
// combination where an anchor is prestressed (A2 + M1 + R4): it is reported,
// so it is stored.

inline constexpr int MaxCombinaties = 3;
using RESULTAAT = Reeks<Reeks<Opslag<Reeks<MOOT, 1, MaxBouwfasen>, 1, MaxLengten>, 1, MaxCombinaties>, 1, 2>;

// Culmann store: [length, phase] blocks. A length series of 21 lengths keeps
// no Culmann data for the 21st length: the stores end at length 20.

// One trial wedge: eight Doubles per side (left first).
struct TCulmannWig {
  Reeks<double, 0, 7> Links;
  Reeks<double, 0, 7> Rechts;
};
// [length, phase, wedge 1..2000]; a wedge never stored reads as a number
// above 1e20 once a Culmann run started (every byte 0x45).
using TCulmannWiggen =
    Reeks<Opslag<Reeks<TCulmannWig, 1, MaxCulmannWiggen>, 1, MaxBouwfasen>, 1, MaxLengtenCulmann>;
// [length, phase, step 1..80, kind 0 active left, 1 passive left, 2 active right, 3 passive right]
using TCulmannGronddruk =
    Reeks<Opslag<Reeks<Reeks<double, 0, 3>, 1, MaxCulmannStappen>, 1, MaxBouwfasen>, 1, MaxLengtenCulmann>;
// [length, phase, step boundary 0..2000]
using TCulmannDiepte = Reeks<Opslag<Reeks<double, 0, MaxCulmannGrenzen>, 1, MaxBouwfasen>, 1, MaxLengtenCulmann>;
// [length, phase 0..25, step 0..80]: coefficients the user may adjust, so
// a store that a window's snapshot copies. Only a Culmann run fills them: a
// length holds memory once it is used, and the copy of a table never used
// touches none of it.
using TFictieveLabda = Opslag<Reeks<Reeks<double, 0, MaxCulmannStappen>, 0, MaxBouwfasen>, 1, MaxLengtenCulmann>;
// [length, phase, step]: which of the six coefficients the user set by hand
// in the adjustment dialog, bit 3 x side (0 left, 1 right) + kind (0 active,
// 1 neutral, 2 passive), so the report can say so. The analysis clears a
// side's bits when it computes the side anew.
using TFictieveLabdaHandmatig =
    Opslag<Reeks<Reeks<std::uint8_t, 0, MaxCulmannStappen>, 0, MaxBouwfasen>, 1, MaxLengtenCulmann>;
constexpr std::uint8_t HandmatigBit(int zijde, int soort) { return static_cast<std::uint8_t>(1u << (3 * zijde + soort)); }

// The stores of one run. A new run starts with none of their blocks: every
// value reads zero (a new problem has no bent surface: no Culmann depths and
// no fictitious coefficients, set by hand or not). The run's result keeps
// them for the windows after the run returned.
struct TRunopslagen {
  RESULTAAT ResultaatMoment;
  RESULTAAT ResultaatDwarskracht;
  RESULTAAT ResultaatVerplaatsing;
  RESULTAAT ResultaatKorreldrukLinks;
  RESULTAAT ResultaatKorreldrukRechts;
  RESULTAAT ResultaatWaterdrukLinks;
  RESULTAAT ResultaatWaterdrukRechts;
  RESULTAAT ResultaatStijfheidEI;
  RESULTAAT ResultaatWapeningsspanningPositief;
  RESULTAAT ResultaatWapeningsspanningNegatief;
  // The depth of the node whose values each element above holds, and the last
  // node stored per [f, c, L, p] (0: nothing stored). A pass with partial
  // factors lays its own node mesh (its levels differ), so after a run
  // KnoopAfstand holds the last pass's mesh only, not that of every result.
  RESULTAAT ResultaatKnoopDiepte;
  Reeks<Reeks<Reeks<Reeks<int, 1, MaxBouwfasen>, 1, MaxLengten>, 1, MaxCombinaties>, 1, 2> ResultaatAantalKnopen{};
  // Per [f, c, L] the phase whose state was not found though it may stand
  // (0: none): it has no results, nor have the phases after it, and the
  // plots say so instead of calling it not stable.
  Reeks<Reeks<Reeks<int, 1, MaxLengten>, 1, MaxCombinaties>, 1, 2> FaseZonderToestand{};
  // Per [f, c, L] the phase that stopped the length, for whatever reason
  // (0: none). Every other phase of the run without results was not
  // computed: it follows a stop, in its own pass or an earlier one.
  Reeks<Reeks<Reeks<int, 1, MaxLengten>, 1, MaxCombinaties>, 1, 2> FaseGestopt{};

  TCulmannWiggen CulmannWiggen;
  TCulmannGronddruk CulmannGronddruk;
  TCulmannGronddruk CulmannGronddrukPlot;
  TCulmannDiepte CulmannDiepteLinks;
  TCulmannDiepte CulmannDiepteRechts;
  // The fictitious coefficients the wedge analyses computed and the phases
  // take: the adjustment dialog, in which a classic run waits, writes its
  // values here before the run goes on with its phases.
  TFictieveLabda FictieveLabdaActiefLinks, FictieveLabdaPassiefLinks, FictieveLabdaNeutraalLinks;
  TFictieveLabda FictieveLabdaActiefRechts, FictieveLabdaPassiefRechts, FictieveLabdaNeutraalRechts;
  TFictieveLabdaHandmatig FictieveLabdaHandmatig;

  // The fictitious coefficients of side Zijde (0 left, 1 right) and kind
  // Soort (0 active, 1 neutral, 2 passive).
  TFictieveLabda& FictieveLabda(int Zijde, int Soort);
  const TFictieveLabda& FictieveLabda(int Zijde, int Soort) const;

  // Frees every block of the result and Culmann stores: what uses them next
  // reads zeros.
  void VrijgevenRunOpslagen();

  // Clears the result store before a run.
  void WissenResultaten();
};

}  // namespace ormitra
