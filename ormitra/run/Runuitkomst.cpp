#include "ormitra/run/Runuitkomst.h"

#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/Runopslagen.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/Runtoestandwissen.h"

namespace ormitra {

namespace {

TRunResultaat Resultaat;

void WissenRunresultaat() { Resultaat = {}; }
[[maybe_unused]] const bool RunresultaatAangemeld = AanmeldenRuntoestandWisser(&WissenRunresultaat);

const RESULTAAT& Knoopopslag(TResultaatGrootheid g) {
  switch (g) {
    case TResultaatGrootheid::Moment: return ResultaatMoment;
    case TResultaatGrootheid::Dwarskracht: return ResultaatDwarskracht;
    case TResultaatGrootheid::Verplaatsing: return ResultaatVerplaatsing;
    case TResultaatGrootheid::KorreldrukLinks: return ResultaatKorreldrukLinks;
    case TResultaatGrootheid::KorreldrukRechts: return ResultaatKorreldrukRechts;
    case TResultaatGrootheid::WaterdrukLinks: return ResultaatWaterdrukLinks;
    case TResultaatGrootheid::WaterdrukRechts: return ResultaatWaterdrukRechts;
    case TResultaatGrootheid::StijfheidEI: return ResultaatStijfheidEI;
    case TResultaatGrootheid::WapeningsspanningPositief: return ResultaatWapeningsspanningPositief;
    case TResultaatGrootheid::WapeningsspanningNegatief: return ResultaatWapeningsspanningNegatief;
    case TResultaatGrootheid::KnoopDiepte: break;
  }
  return ResultaatKnoopDiepte;
}

}  // namespace

const MOOT& TRunResultaat::Knoopwaarden(TResultaatGrootheid g, int f, int c, int L, int p) const {
  return Knoopopslag(g)[f][c][L][p];
}

int TRunResultaat::AantalKnopen(int f, int c, int L, int p) const { return ResultaatAantalKnopen[f][c][L][p]; }

const TCulmannStapDrukken& TRunResultaat::CulmannDrukken(int L, int p) const { return CulmannGronddrukPlot[L][p]; }

const TCulmannGrenzen& TRunResultaat::CulmannDiepte(bool Links, int L, int p) const {
  return Links ? CulmannDiepteLinks[L][p] : CulmannDiepteRechts[L][p];
}

const TCulmannWigZijde& TRunResultaat::CulmannWig(bool Links, int L, int p, int Wig) const {
  const TCulmannWig& w = CulmannWiggen[L][p][Wig];
  return Links ? w.Links : w.Rechts;
}

const TRunResultaat& Runresultaat() { return Resultaat; }

void OvernemenRunresultaat(const TRekenrun& Run) {
  const TRuntoestand& R = Run.Toestand;
  Resultaat.NietVoldoendeGrond = R.NietVoldoende.NietVoldoendeGrond;
  Resultaat.NietVoldoendeAnker = R.NietVoldoende.NietVoldoendeAnker;
  Resultaat.NietVoldoendeDamwand = R.NietVoldoende.NietVoldoendeDamwand;
  Resultaat.NietVoldoendeDiepwand = R.NietVoldoende.NietVoldoendeDiepwand;
  const TKritiekeGlijcirkel& k = R.KritiekeGlijcirkel;
  for (int p = 1; p <= MaxBouwfasen; ++p) Resultaat.KritiekeGlijcirkel[p] = {k.Middelpunt[p].X, k.Middelpunt[p].Y, k.Straal[p]};
  Resultaat.DwarskrachtNulpunt = R.DwarskrachtNulpunt;
  Resultaat.PhiAnkerschot = R.PhiAnkerschot;
  Resultaat.UitvoerOmvang = UitvoerOmvang;
  Resultaat.FaseProbabilistisch = FaseProbabilistisch;
  Resultaat.AantalGlijvlakkenCulmann = AantalGlijvlakkenCulmann;
}

void HerstellenRunresultaat(const TRunResultaat& Eerder) { Resultaat = Eerder; }

int EvaluatiesNietMogelijk() { return AantalEvaluatiesNietMogelijk; }

const std::string& RapportnaamRun() { return UitvoerBestandsnaam; }

}  // namespace ormitra
