#pragma once
// The run of a project with a bent surface: the Culmann analyses of every
// phase (and wall length), then the phases themselves, classic or in EN 1997
// passes, and the end of the report. The Culmann dialog calls
// BerekeningCulmannStarten with the options it took, which the run keeps
// (TRekenrun::Opties); a run without the dialog takes those of its start
// options (TStartOpties::Culmann). No run writes the program's options.
//
// The phases go through the installed run services' phase driver
// (ormitra/model/RekenDiensten.h), so that a tool or a test can watch each
// pass; the end of the run is told to the windows
// (ormitra/model/GebruikersKoppeling.h).

#include "ormitra/model/Runopties.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TRekenrun;

// The count of slip planes the arrays keep (5..80).
int BegrensdAantalGlijvlakken(int Aantal);

// False, after telling the user, when a length series has more lengths than
// the Culmann store keeps (20).
bool CulmannRunToegestaan(TRekenrun& Run);

// Before each run: the run's pressures cleared, every wedge record unset
// (bytes 0x45).
void CulmannRunVoorbereiden(TRekenrun& Run);

// Opties with the count of slip planes bounded as the arrays keep it.
TCulmannOpties GeldigeCulmannOpties(TCulmannOpties Opties);

// The program's Culmann options: what the user last chose in the Culmann
// dialog, which the start dialog hands to the next run and the Culmann
// dialog opens with; a new problem starts with the defaults. Only the
// windows set them, validated as they are taken (OnthoudenCulmannOpties); a
// run reads its own copy and never writes them.
const TCulmannOpties& VorigeCulmannOpties();
void OnthoudenCulmannOpties(const TCulmannOpties& Opties);

// What the dialog's OK does with its options: the run takes them, the count
// bounded, then the refusal above, then the classic or the EN 1997 run, in
// Run. The dialog's
// own call computes in the run that opened it, the one started last.
void BerekeningCulmannStarten(TRekenrun& Run, const TCulmannOpties& Opties);
void BerekeningCulmannStarten(const TCulmannOpties& Opties);
void BerekeningCulmannKlassiek(TRekenrun& Run);
void BerekeningCulmannEurocode(TRekenrun& Run);
// The EN 1997 passes of the current wall length, each phase's soil set from
// Bewaard, the run's soil before its first pass. False when a wedge
// analysis failed: the run has stopped, told as every stop is, and the
// report is finished.
bool BouwfasenCulmannEurocode(TRekenrun& Run, const TGrondlagen& Bewaard);

// After the whole run (every length of a series): the end line, the report
// closed and shown; nothing when a stop finished the report already. The
// levels stay as the run converted them in its own record: the input's were
// never changed.
void AfrondenCulmannUitvoer(TRekenrun& Run);
// After the report: the slip planes noted as there to show (and the
// anchor-wall planes when the run Run checked them), and shown.
void TonenCulmannGlijvlakken(TRekenrun& Run);
// Both for the run started last: the end of a run that a window went on with
// (the fictitious coefficients' dialog).
void AfrondenCulmannUitvoer();
void TonenCulmannGlijvlakken();
// The run's phases with the coefficients as they stand (the dialog's OK).
void CulmannFasenRekenen();

// The fictitious earth-pressure coefficients of one kind and side per wall
// length (1..20), phase (0..25) and step (0..80).
using TFictieveLabdaTabel = Opslag<Reeks<Reeks<double, 0, MaxCulmannStappen>, 0, MaxBouwfasen>, 1, MaxLengtenCulmann>;

// The six tables of coefficients the phases of a Culmann run take: the
// input the adjustment dialog edits between the wedge analyses and the
// phases.
struct TFictieveLabdas {
  TFictieveLabdaTabel ActiefLinks, NeutraalLinks, PassiefLinks;
  TFictieveLabdaTabel ActiefRechts, NeutraalRechts, PassiefRechts;
  // The table of side Zijde (0 left, 1 right) and kind Soort (0 active, 1
  // neutral, 2 passive).
  TFictieveLabdaTabel& Tabel(int Zijde, int Soort);
  const TFictieveLabdaTabel& Tabel(int Zijde, int Soort) const;
};

// The coefficients the wedge analyses of the run started last computed, and
// the step boundaries (0..2000) of side Links, wall length L (1..20) and
// phase p they hold: the dialog's, which the run waits for.
TFictieveLabdas BerekendeFictieveLabdas();
const Reeks<double, 0, MaxCulmannGrenzen>& BerekendeCulmannDiepte(bool Links, int L, int p);
// The phases still to come of that run take the coefficients Labdas. Of
// wall lengths 1..AantalLengten, phases 1..AantalFasen and steps
// 1..AantalStappen, each value that differs from the computed one is marked
// as set by hand, so that the report says so.
void OvernemenFictieveLabdas(const TFictieveLabdas& Labdas, int AantalLengten, int AantalFasen, int AantalStappen);

}  // namespace ormitra
