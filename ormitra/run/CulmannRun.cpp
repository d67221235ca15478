#include "ormitra/run/CulmannRun.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Culmann.h"
#include "ormitra/engine/CulmannFasen.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/Glijvlakfeiten.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/engine/Waterspanning.h"
#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/Lengtereeks.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/Runtoestandwissen.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/run/Berekening.h"
#include "ormitra/run/LopendeRun.h"
#include "ormitra/run/Rekentijd.h"
#include "platform/Koppeling.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra {

namespace {

// One phase of the pass; false where it does not stand, which ends the
// length: the later phases would start from its failed state.
bool FaseBerekenen(TRekenrun& Run, int Fase) {
  Run.Toestand.FaseCulmann = Fase;
  // The phase's stop is in the run's phase end; the flag is not looked at.
  bool gestopt = false;
  RekenDiensten().BerekeningKlassiek(Run, gestopt);
  return !Run.FaseEinde.EindigtLengte();
}

// The length ended in a phase that does not stand: its levels go back, and
// a series goes on with its next length.
bool LengteGeeindigd(TRekenrun& Run) {
  HerstellenPeilen(Run.Invoer.Peilen, Run.Invoer.AantalBouwfasen);
  return true;
}

void BelastingenKarakteristiek(TRekenrun& Run, int Fase) {
  HerstellenWandbelasting(Run, Fase);
  HerstellenBovenbelasting(Run, Fase);
}

void BelastingenMetFactoren(TRekenrun& Run, int Fase) {
  const int a = Run.Invoer.EurocodeInstellingen.OntwerpMethode, c = Run.Pass.Toestand.Combinatie;
  ToepassenFactorenWandbelasting(Run, Fase, a, c);
  ToepassenFactorenBovenbelasting(Run, Fase, a, c);
}

// A wedge analysis that fails stops the run: the pass's later phases, and
// the later lengths of a series, would compute on coefficients of another
// phase or length. The stop is told as every stop is, with its phase, its
// length in a series and its pass, in the report, the log and the box.
bool WiggenMislukt(TRekenrun& Run, int Fase) {
  Run.Toestand.FaseGestoptInRun = true;
  StoppenMetMelding(Run, Fase, ResourceLocalizer::GetString(2411));
  return false;
}

void GescheurdVoorDiepwand(TRekenrun& Run) {
  if (!Run.Invoer.Wand.DamwandGekozen) InitialiserenGescheurd(Run.Pass.Diepwand);
}

}  // namespace

// The facts hold without windows too (a run from a tool, a test): the slip
// planes exist now, the anchor-wall planes when the run checked them.
void TonenCulmannGlijvlakken(TRekenrun& Run) {
  Run.Glijvlakken.Ankerschot = Run.Opties.AnkerschotBerekenen;
  Run.Glijvlakken.Culmann = true;
  Gebruiker().TonenGlijvlakken(Run.Opties.AnkerschotBerekenen);
}

void TonenCulmannGlijvlakken() { TonenCulmannGlijvlakken(LopendeRun()); }

int BegrensdAantalGlijvlakken(int Aantal) { return std::clamp(Aantal, 5, MaxCulmannStappen); }

bool CulmannRunToegestaan(TRekenrun& Run) {
  if (Run.Invoer.Wand.LengteKeuze != 2 || Run.Invoer.Wand.AantalLengten + 1 <= MaxLengtenCulmann) return true;
  platform::Haak().Piepen(platform::PiepSoort::Uitroep);
  TonenMelding(CulmannLengteMelding(), platform::MeldingSoort::Fout, platform::Knop::OK);
  return false;
}

void CulmannRunVoorbereiden(TRekenrun& Run) {
  platform::Vrijgeven(Run.Opslagen.CulmannGronddruk);
  // Every byte 0x45: a wedge never stored reads as a number above 1e20.
  platform::Vrijgeven(Run.Opslagen.CulmannWiggen, 0x45);
}

namespace {
// The program's option, which only its windows set (on the main thread):
// every run takes a copy through its start options.
TCulmannOpties VorigeOpties;
void WissenVorigeCulmannOpties() { VorigeOpties = {}; }
[[maybe_unused]] const bool VorigeCulmannOptiesAangemeld = AanmeldenRuntoestandWisser(&WissenVorigeCulmannOpties);
}  // namespace

TCulmannOpties GeldigeCulmannOpties(TCulmannOpties Opties) {
  Opties.AantalGlijvlakken = BegrensdAantalGlijvlakken(Opties.AantalGlijvlakken);
  return Opties;
}

const TCulmannOpties& VorigeCulmannOpties() { return VorigeOpties; }
void OnthoudenCulmannOpties(const TCulmannOpties& Opties) { VorigeOpties = GeldigeCulmannOpties(Opties); }

void BerekeningCulmannStarten(TRekenrun& Run, const TCulmannOpties& Opties) {
  // The wedge analyses and the report read them for the whole run; the
  // program's option stays as the user set it.
  Run.Opties.Culmann = GeldigeCulmannOpties(Opties);
  if (!CulmannRunToegestaan(Run)) return;
  if (Run.Invoer.Rekenopties.KlassiekeCoefficienten)
    BerekeningCulmannKlassiek(Run);
  else
    BerekeningCulmannEurocode(Run);
}

void BerekeningCulmannStarten(const TCulmannOpties& Opties) { BerekeningCulmannStarten(LopendeRun(), Opties); }

void AfrondenCulmannUitvoer(TRekenrun& Run) {
  // Every caller has run the whole series; a stop on the way has finished
  // the report itself. The run's wall length is no sign of the series' end:
  // the classic run walks the series twice, the wedges first.
  if (Run.Rapport.Afgesloten) return;
  Run.Rapport.Afgesloten = true;
  if (TUitvoerBestand* uit = Run.Rapport.Uitvoer; uit != nullptr) {
    uit->SchrijvenRegel(RTFNieuweAlinea());
    uit->SchrijvenRegel(CourierRun(11, true, KleurZwart) + RapportTekst(823));
    if (RTFUitvoer) uit->SchrijvenRegel("\\par }");
    uit->Sluiten();
  }
  EindTijdNoteren(Run);
  Gebruiker().TonenVluchtigeInformatie();
  Gebruiker().TonenUitvoer(Run.Rapport.Bestandsnaam);
}

void AfrondenCulmannUitvoer() { AfrondenCulmannUitvoer(LopendeRun()); }
void CulmannFasenRekenen() {
  bool gestopt = false;
  RekenDiensten().BerekeningKlassiek(LopendeRun(), gestopt);
}

void BerekeningCulmannKlassiek(TRekenrun& Run) {
  CulmannRunVoorbereiden(Run);
  StartTijdNoteren(Run);
  AnkerTypenToekennenBeideZijden(Run.Invoer, Run.Pass.Ankers);
  bool fout = false;
  if (Run.Invoer.Wand.LengteKeuze == 1) {
    Run.Toestand.LengteVariant = 1;
    CulmannLabdasAlleFasen(Run, fout);
    SchrijvenDrijfzand(Run);
  } else if (Run.Invoer.Wand.LengteKeuze == 2) {
    // A failed analysis of any length stops the series too: its phases would
    // otherwise run on the coefficients of another length.
    Run.Invoer.Wand.LengteWand = Run.Invoer.Wand.StartLengteWand;
    Run.Toestand.LengteVariant = 1;
    for (int i = 0; i <= Run.Invoer.Wand.AantalLengten && !fout; ++i) {
      CulmannLabdasAlleFasen(Run, fout);
      SchrijvenDrijfzand(Run);
      if (fout) break;
      Run.Invoer.Wand.LengteWand = ReeksLengte(Run.Invoer.Wand, i + 2);
      ++Run.Toestand.LengteVariant;
    }
    // The phase driver walks the series again from its start; the index
    // never stays one past the last length.
    Run.Invoer.Wand.LengteWand = Run.Invoer.Wand.StartLengteWand;
    Run.Toestand.LengteVariant = 1;
  }
  if (fout) return;
  Gebruiker().SluitenFictieveLabdas();
  // The dialog, when the program has one, takes the phases over.
  if (Run.Opties.Culmann.AanpassingFictieveLabdas && Gebruiker().OpenenFictieveLabdas()) return;
  bool gestopt = false;
  RekenDiensten().BerekeningKlassiek(Run, gestopt);
  AfrondenCulmannUitvoer(Run);
  TonenCulmannGlijvlakken(Run);
}

bool BouwfasenCulmannEurocode(TRekenrun& Run, const TGrondlagen& bewaard) {
  const TEurocodeInstellingen& e = Run.Invoer.EurocodeInstellingen;
  Run.Toestand.MaximaLengteWissen();
  Run.Toestand.KranzMislukt = false;
  Run.Toestand.FaseRapporteren = true;
  Run.Toestand.MetPartieleFactoren = false;
  Run.Pass.Toestand.PassZonderFactoren = true;
  GescheurdVoorDiepwand(Run);
  MaaiveldenBijWand(Run);
  BewarenPeilen(Run.Invoer.Peilen, Run.Invoer.AantalBouwfasen);

  bool fout = false;
  for (int i = 1; i <= Run.Invoer.AantalBouwfasen; ++i) {
    BelastingenKarakteristiek(Run, i);
    CulmannLabdasFase(Run, i, false, fout, bewaard);
    SchrijvenDrijfzand(Run);
    if (fout) return WiggenMislukt(Run, i);
    if (!FaseBerekenen(Run, i)) return LengteGeeindigd(Run);
  }
  if (!e.AlleFasenMetFactoren) {
    HerstellenPeilen(Run.Invoer.Peilen, Run.Invoer.AantalBouwfasen);
    return true;
  }

  ToepassenAfwijkingGeometrie(Run.Invoer.Peilen, Run.Invoer.AantalBouwfasen, Run.Invoer.EurocodeInstellingen,
                              Run.Invoer.Wand.BovenkantWandNAP, false);
  Run.Pass.Toestand.PassZonderFactoren = false;
  Run.Toestand.MetPartieleFactoren = true;
  Run.Toestand.FaseRapporteren = true;
  if (e.OntwerpMethode == 1) {
    Run.Pass.Toestand.LaatsteCombinatie = false;
    Run.Pass.Toestand.AantalCombinaties = AanwezigVoorspankracht(Run) ? 3 : 2;
    for (int c = 1; c <= Run.Pass.Toestand.AantalCombinaties; ++c) {
      GescheurdVoorDiepwand(Run);
      Run.Pass.Toestand.LaatsteCombinatie = false;
      Run.Pass.Toestand.Combinatie = static_cast<std::uint8_t>(c);
      for (int i = 1; i <= Run.Invoer.AantalBouwfasen; ++i) {
        BelastingenMetFactoren(Run, i);
        CulmannLabdasFase(Run, i, true, fout, bewaard);
        SchrijvenDrijfzand(Run);
        if (fout) return WiggenMislukt(Run, i);
        if (i == Run.Invoer.AantalBouwfasen && c == Run.Pass.Toestand.AantalCombinaties) Run.Pass.Toestand.LaatsteCombinatie = true;
        if (!FaseBerekenen(Run, i)) return LengteGeeindigd(Run);
      }
    }
  } else if (e.OntwerpMethode == 2 || e.OntwerpMethode == 3) {
    GescheurdVoorDiepwand(Run);
    for (int j = 1; j <= Run.Invoer.AantalBouwfasen; ++j) {
      BelastingenKarakteristiek(Run, j);
      BelastingenMetFactoren(Run, j);
      CulmannLabdasFase(Run, j, true, fout, bewaard);
      SchrijvenDrijfzand(Run);
      if (fout) return WiggenMislukt(Run, j);
      if (!FaseBerekenen(Run, j)) return LengteGeeindigd(Run);
    }
  } else {
    return true;
  }
  HerstellenPeilen(Run.Invoer.Peilen, Run.Invoer.AantalBouwfasen);
  return true;
}

void BerekeningCulmannEurocode(TRekenrun& Run) {
  CulmannRunVoorbereiden(Run);
  StartTijdNoteren(Run);
  AnkerTypenToekennenBeideZijden(Run.Invoer, Run.Pass.Ankers);
  // The run's soil before the first pass: every pass sets its values (the
  // characteristic ones or the design ones) in the run's record from here.
  // On the heap: the soil record alone is half a megabyte.
  const auto grondBijStart = std::make_unique<const TGrondlagen>(Run.Invoer.Grondlagen);
  if (Run.Invoer.Wand.LengteKeuze == 1) {
    Run.Toestand.LengteVariant = 1;
    BouwfasenCulmannEurocode(Run, *grondBijStart);
  } else if (Run.Invoer.Wand.LengteKeuze == 2) {
    // Each phase driver call computes one phase of the length set here: the
    // series is walked here, and stays a series for the messages, the
    // report's length lines and the report's end.
    Run.Invoer.Wand.LengteWand = Run.Invoer.Wand.StartLengteWand;
    Run.Toestand.LengteVariant = 1;
    int laatste = 1;
    for (int i = 0; i <= Run.Invoer.Wand.AantalLengten; ++i) {
      laatste = Run.Toestand.LengteVariant;
      if (!BouwfasenCulmannEurocode(Run, *grondBijStart) || Run.FaseEinde.Onmogelijk()) break;
      Run.Invoer.Wand.LengteWand = ReeksLengte(Run.Invoer.Wand, i + 2);
      ++Run.Toestand.LengteVariant;
    }
    // LengteWand one step past the last length tells the series is complete;
    // the index goes back to the last length computed.
    Run.Toestand.LengteVariant = laatste;
  }
  Gebruiker().SluitenFictieveLabdas();
  AfrondenCulmannUitvoer(Run);
  TonenCulmannGlijvlakken(Run);
}

TFictieveLabdaTabel& TFictieveLabdas::Tabel(int Zijde, int Soort) {
  TFictieveLabdaTabel* const tabellen[2][3] = {{&ActiefLinks, &NeutraalLinks, &PassiefLinks},
                                               {&ActiefRechts, &NeutraalRechts, &PassiefRechts}};
  return *tabellen[std::clamp(Zijde, 0, 1)][std::clamp(Soort, 0, 2)];
}

const TFictieveLabdaTabel& TFictieveLabdas::Tabel(int Zijde, int Soort) const {
  return const_cast<TFictieveLabdas*>(this)->Tabel(Zijde, Soort);
}

TFictieveLabdas BerekendeFictieveLabdas() {
  const TRunopslagen& O = LopendeRun().Opslagen;
  return {O.FictieveLabdaActiefLinks, O.FictieveLabdaNeutraalLinks, O.FictieveLabdaPassiefLinks,
          O.FictieveLabdaActiefRechts, O.FictieveLabdaNeutraalRechts, O.FictieveLabdaPassiefRechts};
}

const Reeks<double, 0, MaxCulmannGrenzen>& BerekendeCulmannDiepte(bool Links, int L, int p) {
  const TRunopslagen& O = LopendeRun().Opslagen;
  return (Links ? O.CulmannDiepteLinks : O.CulmannDiepteRechts)[L][p];
}

void OvernemenFictieveLabdas(const TFictieveLabdas& Labdas, int AantalLengten, int AantalFasen, int AantalStappen) {
  TRunopslagen& O = LopendeRun().Opslagen;
  for (int l = 1; l <= std::min(AantalLengten, MaxLengtenCulmann); ++l)
    for (int p = 1; p <= std::min(AantalFasen, MaxBouwfasen); ++p)
      for (int i = 1; i <= std::min(AantalStappen, MaxCulmannStappen); ++i)
        for (int z = 0; z < 2; ++z)
          for (int s = 0; s < 3; ++s)
            if (Labdas.Tabel(z, s)[l][p][i] != O.FictieveLabda(z, s)[l][p][i])
              O.FictieveLabdaHandmatig[l][p][i] |= HandmatigBit(z, s);
  for (int z = 0; z < 2; ++z)
    for (int s = 0; s < 3; ++s) O.FictieveLabda(z, s) = Labdas.Tabel(z, s);
}

}  // namespace ormitra
