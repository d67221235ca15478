#include "ormitra/run/Runuitkomst.h"

#include <utility>

#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runopslagen.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/model/Runtoestandwissen.h"

namespace ormitra {

namespace {

TRunResultaat Resultaat;

// A new problem clears the verdicts; the stores and the input stay with the
// result, as the input's reset leaves the result store of the last run, and so does the
// name of the last report.
void WissenRunresultaat() { Resultaat = {.Rapportnaam = std::move(Resultaat.Rapportnaam), .Opslagen = std::move(Resultaat.Opslagen), .Invoer = std::move(Resultaat.Invoer)}; }
[[maybe_unused]] const bool RunresultaatAangemeld = AanmeldenRuntoestandWisser(&WissenRunresultaat);

const RESULTAAT& Knoopopslag(const TRunopslagen& O, TResultaatGrootheid g) {
  switch (g) {
    case TResultaatGrootheid::Moment: return O.ResultaatMoment;
    case TResultaatGrootheid::Dwarskracht: return O.ResultaatDwarskracht;
    case TResultaatGrootheid::Verplaatsing: return O.ResultaatVerplaatsing;
    case TResultaatGrootheid::KorreldrukLinks: return O.ResultaatKorreldrukLinks;
    case TResultaatGrootheid::KorreldrukRechts: return O.ResultaatKorreldrukRechts;
    case TResultaatGrootheid::WaterdrukLinks: return O.ResultaatWaterdrukLinks;
    case TResultaatGrootheid::WaterdrukRechts: return O.ResultaatWaterdrukRechts;
    case TResultaatGrootheid::StijfheidEI: return O.ResultaatStijfheidEI;
    case TResultaatGrootheid::WapeningsspanningPositief: return O.ResultaatWapeningsspanningPositief;
    case TResultaatGrootheid::WapeningsspanningNegatief: return O.ResultaatWapeningsspanningNegatief;
    case TResultaatGrootheid::KnoopDiepte: break;
  }
  return O.ResultaatKnoopDiepte;
}

// What a result without stores reads: zeros.
template <class T>
const T& Nul() {
  static const T nul{};
  return nul;
}

}  // namespace

const MOOT& TRunResultaat::Knoopwaarden(TResultaatGrootheid g, int f, int c, int L, int p) const {
  return Opslagen ? Knoopopslag(*Opslagen, g)[f][c][L][p] : Nul<MOOT>();
}

int TRunResultaat::AantalKnopen(int f, int c, int L, int p) const {
  return Opslagen ? Opslagen->ResultaatAantalKnopen[f][c][L][p] : 0;
}

int TRunResultaat::FaseZonderToestand(int f, int c, int L) const {
  if (!Opslagen || f < 1 || f > 2 || c < 1 || c > MaxCombinaties || L < 1 || L > MaxLengten) return 0;
  return Opslagen->FaseZonderToestand[f][c][L];
}

int TRunResultaat::FaseGestopt(int f, int c, int L) const {
  if (!Opslagen || f < 1 || f > 2 || c < 1 || c > MaxCombinaties || L < 1 || L > MaxLengten) return 0;
  return Opslagen->FaseGestopt[f][c][L];
}

const TCulmannStapDrukken& TRunResultaat::CulmannDrukken(int L, int p) const {
  return Opslagen ? Opslagen->CulmannGronddrukPlot[L][p] : Nul<TCulmannStapDrukken>();
}

const TCulmannGrenzen& TRunResultaat::CulmannDiepte(bool Links, int L, int p) const {
  if (!Opslagen) return Nul<TCulmannGrenzen>();
  return Links ? Opslagen->CulmannDiepteLinks[L][p] : Opslagen->CulmannDiepteRechts[L][p];
}

const TCulmannWigZijde& TRunResultaat::CulmannWig(bool Links, int L, int p, int Wig) const {
  if (!Opslagen) return Nul<TCulmannWigZijde>();
  const TCulmannWig& w = Opslagen->CulmannWiggen[L][p][Wig];
  return Links ? w.Links : w.Rechts;
}

int TRunResultaat::AantalBouwfasen() const { return Invoer ? Invoer->AantalBouwfasen : 0; }

bool TRunResultaat::NiveausTovNAP() const { return Invoer && Invoer->Rekenopties.NiveausTovNAP; }

const TWandInvoer& TRunResultaat::Wand() const {
  static const TWandInvoer geen{};
  return Invoer ? Invoer->Wand : geen;
}

const TRunResultaat& Runresultaat() { return Resultaat; }

void OvernemenRunresultaat(std::shared_ptr<const TRekenrun> Run) {
  const TRuntoestand& R = Run->Toestand;
  Resultaat.NietVoldoendeGrond = R.NietVoldoende.NietVoldoendeGrond;
  Resultaat.NietVoldoendeAnker = R.NietVoldoende.NietVoldoendeAnker;
  Resultaat.NietVoldoendeDamwand = R.NietVoldoende.NietVoldoendeDamwand;
  Resultaat.NietVoldoendeDiepwand = R.NietVoldoende.NietVoldoendeDiepwand;
  const TKritiekeGlijcirkel& k = R.KritiekeGlijcirkel;
  for (int p = 1; p <= MaxBouwfasen; ++p) Resultaat.KritiekeGlijcirkel[p] = {k.Middelpunt[p].X, k.Middelpunt[p].Y, k.Straal[p]};
  Resultaat.DwarskrachtNulpunt = R.DwarskrachtNulpunt;
  Resultaat.PhiAnkerschot = R.PhiAnkerschot;
  Resultaat.UitvoerOmvang = Run->Opties.UitvoerOmvang;
  Resultaat.FaseProbabilistisch = Run->Opties.FaseProbabilistisch;
  Resultaat.AantalGlijvlakkenCulmann = Run->Opties.Culmann.AantalGlijvlakken;
  Resultaat.EvaluatiesNietMogelijk = R.AantalEvaluatiesNietMogelijk;
  Resultaat.GlijvlakFeiten = Run->Glijvlakken;
  Resultaat.Rapportnaam = Run->Rapport.Bestandsnaam;
  // The input the run left, shared with the run as its stores are: a run
  // has returned when its result is taken, every start makes a run of its
  // own and the input check reads the records, so nothing writes that input
  // again, and the plots draw the phases and the wall of the run whose
  // stores they show. A copy would cost as much as the run's own (over half
  // a megabyte).
  Resultaat.Invoer = std::shared_ptr<const TRekeninvoer>(Run, &Run->Invoer);
  // Last: the result keeps the run alive for its stores.
  const TRunopslagen* opslagen = &Run->Opslagen;
  Resultaat.Opslagen = std::shared_ptr<const TRunopslagen>(std::move(Run), opslagen);
}

void HerstellenRunresultaat(const TRunResultaat& Eerder) { Resultaat = Eerder; }

int EvaluatiesNietMogelijk() { return Resultaat.EvaluatiesNietMogelijk; }

const std::string& RapportnaamRun() { return Resultaat.Rapportnaam; }

}  // namespace ormitra
