/*
 * Builds the single text that explains a stop and brings it to the report, the log and the message
 * box. The cause functions turn run state into sentences, StopMelding puts phase, length and pass
 * around them, and the writing functions keep the result in Run.Rapport.StopMelding. MeldenStop
 * takes that kept text and empties it, so a stop block written first decides what the user reads.
 */
#include "ormitra/engine/StopMelding.h"

#include <algorithm>
#include <cmath>

#include "ormitra/engine/Rapport.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Lengtereeks.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

using ResourceLocalizer::GetString;


// A moment beyond the capacity: the largest moment of the phase, the depth
// of its node and, where the section routine gave it, the capacity there on
// the side in tension (kept in N mm per metre).
std::string OorzaakMoment(TRekenrun& Run) {
  // Where the loading path brought a section to its capacity, the wall
  // carries only part of the phase's change: the moment is the capacity,
  // and what the phase lacks is the rest of its change.
  if (const auto& c = Run.Toestand.Capaciteit; c.Aandeel >= 0) {
    const int i = std::clamp(c.Knoop, 0, MaxKnoop);
    // The share is capped so that a path that fell just short never reads as complete: 0.9997
    // gives 99.9, not 100.0.
    return TekstMet(c.NaVouw ? 7905 : 7904, {Meters(Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant][i]), FormatFloat("0.0", std::fabs(c.Mu)),
                                             FormatFloat("0.0", 100 * std::min(c.Aandeel, 0.999)), c.Omslag});
  }
  const MOOT& MomentMoot = Run.Knoop.MomentMoot;
  const int n = std::clamp(Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant], 0, MaxKnoop);
  int k = 0;
  // The strict comparison keeps the lowest node on a tie, and with no nodes stored k stays 0.
  for (int i = 1; i <= n; ++i)
    if (std::fabs(MomentMoot[i]) > std::fabs(MomentMoot[k])) k = i;
  const std::string moment = FormatFloat("0.0", std::fabs(MomentMoot[k]));
  const std::string diepte = Meters(Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant][k]);
  const auto& d = Run.Pass.Diepwand;
  // The sign of the moment picks the side in tension. The factor turns N mm into kNm: 250e6
  // becomes 250.
  const double Mu = (MomentMoot[k] > 0 ? d.MuLinks : d.MuRechts)[k] * 1e-6;
  // The capacity is quoted only when it is known and really exceeded. With a moment of 300, a
  // capacity of 250 is named; 0 or 320 is left out, as it would contradict the message.
  if (Mu > 0 && Mu < std::fabs(MomentMoot[k])) return TekstMet(6790, {moment, diepte, FormatFloat("0.0", Mu)});
  return TekstMet(6777, {moment, diepte});
}

// The length of the series being computed, by its index: a run that ends
// in an error has put the input's wall length back before the message is
// made.
double GerekendeReeksLengte(TRekenrun& Run) {
  return ReeksLengte(Run.Invoer.Wand, std::clamp(Run.Toestand.LengteVariant, 1, MaxLengten));
}

}  // namespace

std::string PasTekst(TRekenrun& Run) {
  if (Run.Invoer.Rekenopties.KlassiekeCoefficienten || Run.Invoer.Rekenopties.ProbabilistischeBerekening) return {};
  const auto& e = Run.Invoer.EurocodeInstellingen;
  // This test comes before the design approach, so a pass without factors is named as such even in
  // a run that also has factored passes.
  if (Run.Pass.Toestand.PassZonderFactoren || !Run.Toestand.MetPartieleFactoren) return GetString(6761);
  const std::string a = std::to_string(e.OntwerpMethode);
  if (e.OntwerpMethode == 1) return TekstMet(6763, {a, std::to_string(Run.Pass.Toestand.Combinatie)});
  return TekstMet(6762, {a});
}

std::string OorzaakDoorsnede(TRekenrun& Run) {
  // Only code 3 has figures to work out; the others map to fixed texts. Code 0 and unknown codes
  // get the general text.
  switch (Run.Toestand.FoutcodeMKappa) {
    case 1: return GetString(2254);
    case 2: return GetString(2255);
    case 3: return OorzaakMoment(Run);
    case 4: return GetString(2221);
    case 5: return GetString(2251);
    case 6: return GetString(2263);
    case 7: return GetString(2252);
    case 8: return GetString(2260) + ". " + GetString(2261) + ".";
    default: return GetString(2049);
  }
}


std::string ZijdeNaam(bool Links) { return GetString(Links ? 6765 : 6766); }

std::string Meters(double x) { return FormatFloat("0.00", x); }

std::string OmslagTekst(const TRekenrun& Run, const TWissel& w, int Knoop) {
  // Catches the unknown node (-1) before it is used as an index; the text is the same as for an
  // unknown kind of change.
  if (Knoop < 0 || Knoop > MaxKnoop) return GetString(7921);
  const std::string diepte = Meters(Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant][Knoop]);
  const std::string zijde = GetString(w.Links ? 7919 : 7920);
  using A = TWisselAard;
  // There is no default, so a compiler that checks enum switches can point out a new kind.
  // Onbekend leaves the switch for the general text below.
  switch (WisselAard(w)) {
    case A::BereiktActief: return TekstMet(7907, {zijde, diepte});
    case A::BereiktPassief: return TekstMet(7908, {zijde, diepte});
    case A::VerlaatActief: return TekstMet(7909, {zijde, diepte});
    case A::VerlaatPassief: return TekstMet(7922, {zijde, diepte});
    case A::Tak: return TekstMet(7910, {zijde, diepte});
    case A::Wrijving: return TekstMet(7911, {zijde, diepte});
    case A::AnkerSlap: return TekstMet(7912, {diepte});
    case A::AnkerWeerKracht: return TekstMet(7913, {diepte});
    case A::AnkerVloeit: return TekstMet(7914, {diepte});
    case A::AnkerVerlaatVloei: return TekstMet(7915, {diepte});
    case A::VloerDrukt: return TekstMet(7916, {diepte});
    case A::VloerLos: return TekstMet(7917, {diepte});
    case A::Buiging: return TekstMet(7918, {diepte});
    case A::Onbekend: break;
  }
  return GetString(7921);
}

std::string AndersDan(double x, double y, int Decimalen) {
  const auto opmaak = [](double v, int d) { return FormatFloat(std::string("0.").append(static_cast<std::size_t>(d), '0'), v); };
  // Starts with at least one decimal and adds more until the two texts differ: 1.004 against 1.001
  // with 2 decimals reads 1.00 twice, so 1.004 is returned. Equal numbers skip the loop.
  int d = std::max(Decimalen, 1);
  while (d < 9 && x != y && opmaak(x, d) == opmaak(y, d)) ++d;
  if (x == y || opmaak(x, d) != opmaak(y, d)) return opmaak(x, d);
  // Closer still: the last decimal taken away from y.
  const double schaal = std::pow(10.0, d);
  // Rounds away from y at the ninth decimal: 1.0000000002 against 1 gives 1.000000001, so the text
  // still shows which one is larger.
  return opmaak((x > y ? std::ceil(x * schaal) : std::floor(x * schaal)) / schaal, d);
}

std::string StopMelding(TRekenrun& Run, int FaseNr, const std::string& Oorzaak) {
  // Older texts of a cause end without a full stop.
  std::string zin = Oorzaak;
  while (!zin.empty() && zin.back() == ' ') zin.pop_back();
  if (!zin.empty() && zin.back() != '.' && zin.back() != '!') zin += '.';
  // Before the first phase there is no phase or pass to name, but a series still names its length.
  if (FaseNr < 1) return Run.Invoer.Wand.LengteKeuze == 2 ? TekstMet(6871, {Meters(GerekendeReeksLengte(Run)), zin}) : TekstMet(6786, {zin});
  // The length is joined straight to the phase number, so its text has to bring its own leading
  // space.
  return TekstMet(6760, {std::to_string(FaseNr) + LengteTekst(Run), PasTekst(Run), zin});
}

std::string LengteTekst([[maybe_unused]] TRekenrun& Run) {
  // A series goes on after a length that stopped, so the phase alone would
  // not say which one it was.
  return Run.Invoer.Wand.LengteKeuze == 2 ? TekstMet(6870, {Meters(GerekendeReeksLengte(Run))}) : std::string();
}

// Searches the right side first, then the left, and returns the first anchor that qualifies, so at
// most one is named.
std::string OorzaakVoorspanning(TRekenrun& Run, int FaseNr) {
  const int p = std::clamp(FaseNr, 1, MaxBouwfasen);
  const auto& v = Run.Invoer.Verankering;
  for (bool links : {false, true}) {
    const int aantal = std::clamp(links ? v.AantalAnkersLinks[p] : v.AantalAnkersRechts[p], 0, MaxAnkers);
    for (int j = 1; j <= aantal; ++j) {
      // The test below is written as a negation so that a NaN force is skipped along with zero and
      // negative ones.
      const double P = (links ? Run.Pass.Ankers.AnkerVoorspanningLinks : Run.Pass.Ankers.AnkerVoorspanningRechts)[p][j];
      // A prestressed anchor fixed in an earlier phase is a support here.
      if (!(P > 0) || (links ? Run.Knoop.AnkerVastgezetLinks : Run.Knoop.AnkerVastgezetRechts)[j]) continue;
      const double diepte = (links ? v.AnkerDiepteLinks : v.AnkerDiepteRechts)[p][j];
      // Depths count downwards. The ground on either side must lie below the anchor and have been
      // lowered in this phase: with an anchor at 1.50, a level going from 2.00 to 3.00 counts, one
      // staying at 3.00 does not. Phase 1 has no earlier level to compare with, so there lying
      // below is enough.
      bool eronder = false;
      for (const FaseGetal* maaiveld : {&Run.Invoer.Peilen.MaaiveldLinks, &Run.Invoer.Peilen.MaaiveldRechts})
        eronder = eronder || ((*maaiveld)[p] > diepte && (p == 1 || (*maaiveld)[p] > (*maaiveld)[p - 1]));
      if (!eronder) continue;
      return TekstMet(6767, {std::to_string(j), ZijdeNaam(links), Meters(diepte), FormatFloat("0.0", P)});
    }
  }
  return {};
}

std::string OorzaakGeenToestand(TRekenrun& Run, int FaseNr, TFaseReden Laatste, bool TweedeOrde) {
  // Reasons other than the three tested here share text 7818.
  const int waarom = Laatste == TFaseReden::Stelsel ? 7819 : Laatste == TFaseReden::Verloren  ? 7820
                                                         : Laatste == TFaseReden::Verstijving ? 7923
                                                                                              : 7818;
  std::string oorzaak = TekstMet(TweedeOrde ? 7821 : 7817, {GetString(waarom)});
  // The anchor is added to the cause here, whereas OorzaakGeenEvenwicht gives it as the whole
  // cause.
  if (const std::string anker = OorzaakVoorspanning(Run, FaseNr); !anker.empty()) oorzaak += " " + anker;
  return oorzaak;
}

std::string OorzaakVoorbijLengte(TRekenrun& Run, double Verplaatsing) {
  return TekstMet(7900, {FormatFloat("0.00", Verplaatsing), FormatFloat("0.00", Run.Invoer.Wand.LengteWand)});
}

std::string OorzaakGeenEvenwicht(TRekenrun& Run, int FaseNr) {
  if (std::string anker = OorzaakVoorspanning(Run, FaseNr); !anker.empty()) return anker;
  // The section code is consulted only when no sheet pile wall is chosen; 0 means that no section
  // failed.
  if (!Run.Invoer.Wand.DamwandGekozen && Run.Toestand.FoutcodeMKappa > 0) return OorzaakDoorsnede(Run);
  return GetString(6778);
}

void SchrijvenStopMelding(TRekenrun& Run, int FaseNr, const std::string& Oorzaak) {
  // Kept before the check on a finished report, so that MeldenStop has the text even when nothing
  // more can be written.
  Run.Rapport.StopMelding = StopMelding(Run, FaseNr, Oorzaak);
  if (Run.Rapport.Afgesloten) return;
  SchrijvenUitvoerRegel(Run, RTFNieuweAlinea());
  SchrijvenUitvoerRegel(Run, CourierRun(10, false, KleurRood) + RTFUnicodeTekst(Run.Rapport.StopMelding));
}

void MeldenStop(TRekenrun& Run, int FaseNr, const std::string& Oorzaak) {
  std::string& Bewaard = Run.Rapport.StopMelding;
  // A kept message wins over Oorzaak. It is copied before the clearing below, because Bewaard
  // refers to the stored string itself.
  const std::string melding =
      !Bewaard.empty() ? Bewaard : StopMelding(Run, FaseNr, Oorzaak.empty() ? OorzaakGeenEvenwicht(Run, FaseNr) : Oorzaak);
  Bewaard.clear();
  platform::Haak().VoortgangRegel(melding);
  TonenMelding(melding, platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
}

void SchrijvenEindeBerekening(TRekenrun& Run) {
  const TRapportRegels Regel{Run};
  Regel(RTFNieuweAlinea());
  Regel(CourierRun(11, true, KleurZwart) + RapportTekst(823));
  // The brace closes an RTF group, so it has to be the last text written before the output is
  // closed.
  if (RTFUitvoer) Regel("\\par }");
  SluitenEnTonenUitvoer(Run);
}

void SchrijvenStopBlokMelding(TRekenrun& Run, int FaseNr, const std::string& Oorzaak) {
  if (!Run.Rapport.Afgesloten) {
    SchrijvenUitvoerRegel(Run, RTFNieuweAlinea());
    if (FaseNr > 0) SchrijvenUitvoerRegel(Run, CourierRun(14, true, KleurRood) + RapportTekst(844) + std::to_string(FaseNr));
    SchrijvenUitvoerRegel(Run, RTFNieuweAlinea());
    SchrijvenUitvoerRegel(Run, CourierRun(12, true, KleurRood) + RapportTekst(915));
  }
  // Called for a finished report too: it then writes nothing but still keeps the message.
  SchrijvenStopMelding(Run, FaseNr, Oorzaak);
  // The closing lines come after the message, and a report already finished does not get them
  // twice.
  if (!Run.Rapport.Afgesloten) SchrijvenEindeBerekening(Run);
}

void StoppenMetMelding(TRekenrun& Run, int FaseNr, const std::string& Oorzaak) {
  // Tested before the stop block, which finishes the report; afterwards the beep would never
  // sound.
  if (!Run.Rapport.Afgesloten) platform::Haak().Piepen(platform::PiepSoort::Fout);
  SchrijvenStopBlokMelding(Run, FaseNr, Oorzaak);
  // No cause is passed, since the block above has just kept the message. Called before it, this
  // would tell the default cause and leave the real message unspent.
  MeldenStop(Run, FaseNr);
}

// Without this a later stop could be told with the text of an earlier one, as MeldenStop prefers
// what is kept.
void VergetenStopMelding(TRekenrun& Run) { Run.Rapport.StopMelding.clear(); }

}  // namespace ormitra
