#include "ormitra/run/Runuitkomst.h"

#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/Runopslagen.h"
#include "ormitra/engine/Runtoestand.h"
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

void OvernemenRunresultaat() {
  Resultaat.NietVoldoendeGrond = NietVoldoendeGrond;
  Resultaat.NietVoldoendeAnker = NietVoldoendeAnker;
  Resultaat.NietVoldoendeDamwand = NietVoldoendeDamwand;
  Resultaat.NietVoldoendeDiepwand = NietVoldoendeDiepwand;
  for (int p = 1; p <= MaxBouwfasen; ++p)
    Resultaat.KritiekeGlijcirkel[p] = {KritiekeGlijcirkel.Middelpunt[p].X, KritiekeGlijcirkel.Middelpunt[p].Y,
                                       KritiekeGlijcirkel.Straal[p]};
  Resultaat.DwarskrachtNulpunt = DwarskrachtNulpunt;
  Resultaat.PhiAnkerschot = PhiAnkerschot;
  Resultaat.UitvoerOmvang = UitvoerOmvang;
  Resultaat.FaseProbabilistisch = FaseProbabilistisch;
  Resultaat.AantalGlijvlakkenCulmann = AantalGlijvlakkenCulmann;
}

void HerstellenRunresultaat(const TRunResultaat& Eerder) { Resultaat = Eerder; }

int EvaluatiesNietMogelijk() { return AantalEvaluatiesNietMogelijk; }

const std::string& RapportnaamRun() { return UitvoerBestandsnaam; }

}  // namespace ormitra
