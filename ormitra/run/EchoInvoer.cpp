#include "ormitra/run/EchoInvoer.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <exception>
#include <filesystem>
#include <memory>

#include "ormitra/engine/Rapport.h"
#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/run/EchoDelen.h"
#include "ormitra/run/Runfouten.h"
#include "ormitra/run/Uitvoerbestand.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace echo {

std::string Run(std::string_view font, int grootte, std::uint32_t kleur, Stijl stijl) {
  return RTFOpmaak(font, grootte, kleur, stijl & Cursief, stijl & Vet, stijl & Onderstreept, false);
}
std::string Par() { return RTFNieuweAlinea(); }
std::string M(int n) { return RapportTekst(n); }
std::string T(std::string_view tekst) { return RTFUnicodeTekst(tekst); }

std::string Gebruiker(std::string_view tekst) {
  if (!RTFUitvoer) return std::string(tekst);
  std::string uit;
  for (char c : tekst) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) {
      // A control character (a NUL, an escape from a hand-edited file) is
      // no text of a rich-text document: a reader may end the document or
      // the line there. It is written by its code.
      constexpr char hex[] = "0123456789abcdef";
      uit += "\\'";
      uit += hex[b >> 4];
      uit += hex[b & 15];
      continue;
    }
    if (c == '\\' || c == '{' || c == '}') uit += '\\';
    uit += c;
  }
  return uit;
}

std::string G(double x, int soort, int breedte, int decimalen) {
  return FormaterenGetal(x, soort, breedte, decimalen);
}

std::string I(long long n, int breedte) {
  std::string t = std::to_string(n);
  if (static_cast<int>(t.size()) < breedte) t.insert(0, breedte - t.size(), ' ');
  return t;
}

std::string Uitgelijnd(std::string_view label, int kolom) {
  int tekens = 0;
  for (char c : label) tekens += (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // code points, not bytes
  return std::string(label) + Sp(std::max(kolom - tekens, 1)) + ": ";
}

std::string Sp(int n) { return std::string(n, ' '); }
std::string Streep(int n) { return std::string(n, '-'); }

std::string BelastingSoort(bool variabel) { return Par() + M(variabel ? 1730 : 1729); }

bool EN1997Deterministisch(const TRekeninvoer& Invoer) { return !Invoer.Rekenopties.KlassiekeCoefficienten && !Invoer.Rekenopties.ProbabilistischeBerekening; }

namespace {

// A user's text that also passes the third-language escape: there every
// character becomes a Unicode escape, which is safe in rich text as it is.
std::string GebruikerTekst(std::string_view tekst) {
  if (RTFUitvoer && TaalNummer == 3) return T(tekst);
  return Gebruiker(tekst);
}

void SchrijvenKader(TRegels& r) {
  if (RTFUitvoer) {
    r.Regel(
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil Microsoft Sans Serif;}{\\f1\\fnil Verdana;}"
        "{\\f2\\fswiss\\fprq2 Calibri;}{\\f3\\fnil Courier New;}{\\f4\\fnil Times New Roman;}{\\f5\\fnil Arial;}}");
    r.Regel("{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red50\\green200\\blue50;\\red0\\green0\\blue255;}");
    r.Regel("\\deflang1033\\pard " + RTFOpmaak(CN, 10, KleurZwart, false, false, false, true));
  } else {
    r.Regel("");
  }
}

// The header text: one report line per CR-ended line.
void SchrijvenTekstRegels(TRegels& r, const std::string& tekst) {
  std::string::size_type begin = 0;
  while (begin < tekst.size()) {
    auto eind = tekst.find('\r', begin);
    if (eind == std::string::npos) eind = tekst.size();
    r.Regel(Run(TNR, 10, Vet) + GebruikerTekst(tekst.substr(begin, eind - begin)));
    begin = eind + 1;
  }
}

void SchrijvenTitel(TRekeninvoer& Invoer, TRegels& r, const std::string& naam) {
  r.Regel(Run(TNR, 14, KleurRood, Vet | Onderstreept) + M(658));
  r.Regel(Par());
  r.Regel(Run(TNR, 10) + M(300) + ProgrammaVersie);
  r.Regel(Par() + DatumTijdRegel());
  r.Regel(Par());
  SchrijvenTekstRegels(r, Invoer.TekstBovenUitvoer);
  if (!naam.empty()) {
    r.Regel(Par());
    r.Regel(Run(TNR, 10) + M(660) + GebruikerTekst(naam));
  }
  r.Regel(Par());
  r.Regel(Run(TNR, 12, Vet) + M(661));
  if (Invoer.Rekenopties.ProbabilistischeBerekening) r.Regel(Run(TNR, 10) + "- " + M(413));
  r.Regel(Par());
}

}  // namespace

void SchrijvenRekenbasis(TRekeninvoer& Invoer, TRegels& r) {
  if (Invoer.Rekenopties.ProbabilistischeBerekening) return;
  if (Invoer.Rekenopties.KlassiekeCoefficienten) {
    r.Regel(Run(TNR, 10, Vet) + M(1713));
    if (Invoer.Wand.DamwandGekozen)
      r.Regel(Run(CN, 9) + M(1714) + G(Invoer.Rekenopties.CentraleVeiligheidDamwand));
    else
      r.Regel(Run(CN, 9) + M(1978) + G(Invoer.Wand.DiepwandEig.GammaBuigingKlassiek));
    r.Regel(Par() + M(1715) + G(Invoer.Rekenopties.CentraleVeiligheidAnker));
    r.Regel(Par() + M(1716) + G(Invoer.Rekenopties.CentraleVeiligheidGrond));
    r.Regel(Par());
    return;
  }
  const auto& ec = Invoer.EurocodeInstellingen;
  const int da = ec.OntwerpMethode;
  const bool voorspanning = VoorspanningAanwezig(Invoer);
  auto f = [&](int i) { return G(ec.PartieleFactoren[i], 9, 5, 2); };
  const std::string kop = Run(CN, 8, Cursief | Vet);
  const std::string run = Run(CN, 8);
  r.Regel(Run(TNR, 11, Vet) + M(1740));
  if (Invoer.Rekenopties.NationaleBijlage[1]) r.Regel(kop + M(1953));
  if (Invoer.Rekenopties.NationaleBijlage[2]) r.Regel(kop + M(1954));
  r.Regel(kop + M(1748));
  r.Regel(run + "A1:" + M(1742) + f(0));
  r.Regel(Par() + "A1:" + M(1743) + f(2));
  if (da != 2) {
    r.Regel(run + "A2:" + M(1742) + f(1));
    r.Regel(Par() + "A2:" + M(1743) + f(3));
  }
  r.Regel(kop + M(1749));
  if (da != 3) {
    r.Regel(run + "M1:" + M(1745) + f(4));
    r.Regel(Par() + "M1:" + M(1746) + f(5));
    r.Regel(Par() + "M1:" + M(1747) + f(6));
  }
  if (da != 2) {
    r.Regel(run + "M2:" + M(1745) + f(7));
    r.Regel(Par() + "M2:" + M(1746) + f(8));
    r.Regel(Par() + "M2:" + M(1747) + f(9));
  }
  if (voorspanning) {
    r.Regel(kop + M(1767));
    // Temporary and permanent anchors of the resistance sets of the approach.
    auto anker = [&](int set) {
      const std::string rs = std::string("R") + std::to_string(set) + ":";
      r.Regel(run + rs + M(1768) + f(18 + set));
      r.Regel(Par() + rs + M(1769) + f(22 + set));
    };
    if (da == 1) anker(1);
    if (da == 2) anker(2);
    if (da == 3) anker(3);
    if (da == 1) anker(4);
  }
  r.Regel(kop + M(1741));
  for (int set = 1; set <= 3; ++set) {
    if (da != set) continue;
    const std::string rs = "R" + std::to_string(set) + ":";
    r.Regel(run + rs + M(1752) + f(9 + set));
    r.Regel(Par() + rs + M(1789) + f(15 + set));
    r.Regel(Par() + rs + M(1753) + f(12 + set));
  }
  // Only the earth resistance factor takes part (in the passive soil's unity
  // check); the two factors above it are listed as entered but no check of
  // a retaining wall uses them, which the report must not leave to guessing.
  if (da >= 1 && da <= 3) r.Regel(Par() + M(6504));
  if (Invoer.Wand.DamwandGekozen) {
    r.Regel(kop + M(1775));
    r.Regel(run + M(1776) + f(27));
  }
  r.Regel(kop + M(1754) + ":  " + I(da));
  const std::string plus = "\"+\"";
  if (da == 1) {
    r.Regel(run + M(1758));
    r.Regel(Par() + M(1756) + " 1: A1 " + plus + " M1 " + plus + " R1");
    r.Regel(Par() + M(1756) + " 2: A2 " + plus + " M2 " + plus + " R1");
    if (voorspanning) {
      r.Regel(Par() + M(1757));
      r.Regel(Par() + M(1756) + " 1: A1 " + plus + " M1 " + plus + " R1");
      // The report's results and the CSV call the anchors' second
      // combination the run's third, which it is: one number throughout.
      r.Regel(Par() + M(1756) + " 3: A2 " + plus + " M1 " + plus + " R4");
    }
  } else if (da == 2) {
    r.Regel(run + M(1756) + ": A1 " + plus + " M1 " + plus + " R2");
  } else if (da == 3) {
    r.Regel(run + M(1756) + ": (" + M(6357) + ") " + plus + " M2 " + plus + " R3");
    r.Regel(Par() + M(1759));
    r.Regel(Par() + M(1760));
  }
  if (ec.AlleFasenMetFactoren)
    r.Regel(kop + M(2020));
  else
    r.Regel(Run(CN, 8, KleurBlauw, Cursief | Vet) + M(2021));
  r.Regel(Par());
}

}  // namespace echo

std::string DatumTijdRegel() {
  const TDatumTijd t = RekenDiensten().DatumTijd();
  auto tweeCijfers = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  // Texts 5101..5107 name Sunday..Saturday, 5111..5122 January..December,
  // 5110 is the separator that follows the day and the month.
  const int dag = ((t.Weekdag % 7) + 7) % 7, maand = (((t.Maand - 1) % 12) + 12) % 12;
  const std::string scheiding = echo::M(5110);
  return echo::M(659) + echo::M(5101 + dag) + scheiding + std::to_string(t.Dag) + " " + echo::M(5111 + maand) +
         scheiding + std::to_string(t.Jaar) + echo::M(1699) + tweeCijfers(t.Uur) + "." + tweeCijfers(t.Minuut) +
         " " + echo::M(1700);
}

bool VoorspanningAanwezig(TRekeninvoer& Invoer) {
  for (int j = 1; j <= Invoer.Verankering.AantalAnkerTypes && j <= MaxAnkerTypes; ++j)
    if (echo::NietNul(Invoer.Verankering.AnkerTypeVoorspanning[j])) return true;
  return false;
}

std::string BepalenUitvoerBestandsnaam(const std::string& Projectbestand) {
  const auto map = Projectbestand.find_last_of('/');
  const auto punt = Projectbestand.find_last_of('.');
  if (punt != std::string::npos && (map == std::string::npos || punt > map))
    return Projectbestand.substr(0, punt) + ".ormrep";
  return Projectbestand + ".ormrep";
}

void SchrijvenEchoGegevens(TRekeninvoer& Invoer, TUitvoerBestand& Uitvoer, const std::string& Bestandsnaam) {
  echo::TRegels r(Uitvoer);
  echo::SchrijvenKader(r);
  echo::SchrijvenTitel(Invoer, r, Bestandsnaam);
  echo::SchrijvenRekenbasis(Invoer, r);
  echo::SchrijvenWand(Invoer, r);
  echo::SchrijvenAlgemeen(Invoer, r);
  echo::SchrijvenFasen(Invoer, r);
}

namespace {

// An error while the echo is written: the user is told as the program tells
// every unexpected error, after the input is saved.
void MeldenEchoFout(const std::exception& e, const std::string& Bestandsnaam) {
  if (MeldenInvoerOfBestandsfout(e, Bestandsnaam)) return;
  platform::Haak().Piepen(platform::PiepSoort::Fout);
  RekenDiensten().SafetyStore(true, "58");
  const std::string klasse =
      dynamic_cast<const TUitvoerFout*>(&e) != nullptr ? "EInOutError" : UitzonderingKlasseNaam(e);
  TonenMelding(klasse + " " + ResourceLocalizer::GetString(2271) + " " + e.what() + "(53)",
               platform::MeldingSoort::Fout, platform::Knop::OK);
}

}  // namespace

bool SchrijvenEchoNaar(TRekeninvoer& Invoer, TUitvoerBestand& Uitvoer, const std::string& Bestandsnaam, bool Alleen) {
  try {
    SchrijvenEchoGegevens(Invoer, Uitvoer, Bestandsnaam);
    if (Alleen || Bestandsnaam == "VelstoEcho") {
      echo::TRegels r(Uitvoer);
      r.Regel(echo::Par() + " ");
      r.Regel(echo::Run(echo::TNR, 10, echo::Vet) + echo::M(778));
      if (RTFUitvoer) r.Regel("\\par }");
    }
    Uitvoer.Sluiten();
    return true;
  } catch (const std::exception& e) {
    // The report is unusable: close it and let the caller stop the run
    // before anything writes to it.
    try {
      Uitvoer.Sluiten();
    } catch (const std::exception&) {
    }
    MeldenEchoFout(e, Bestandsnaam);
    return false;
  }
}

std::string EchoBestandsnaam(const std::string& Databestand) {
  // Beside the project, as its report, and with the report's extension, so
  // that it opens in the program the report opens in; never in whatever
  // folder the program happened to start in. A project without a folder of
  // its own (an example not yet saved elsewhere, a new one) is written to the
  // default folder, where the run writes its project and report too.
  const std::filesystem::path pad(Databestand);
  std::string stam = pad.stem().string();
  if (stam.empty()) stam = "Ormitra";
  std::filesystem::path map = pad.parent_path();
  if (map.empty()) map = StandaardDirectory;
  return (map / (stam + "-echo.ormrep")).string();
}

bool SchrijvenEchoInvoer(TRekeninvoer& Invoer, const std::string& Bestandsnaam, bool RunVolgt, bool Alleen) {
  return SchrijvenEchoInvoer(ProgrammaRapportBestand(), Invoer, Bestandsnaam, RunVolgt, Alleen, true);
}

bool SchrijvenEchoInvoer(std::unique_ptr<TBestandUitvoer>& Bestand, TRekeninvoer& Invoer, const std::string& Bestandsnaam,
                         bool RunVolgt, bool Alleen, bool Hoofdvenster) {
  TBestandUitvoer* uit = nullptr;
  try {
    if (!ControlerenSchrijfbareMap(Bestandsnaam)) return false;
    uit = &OpenenUitvoerBestand(Bestand, Bestandsnaam, false, RunVolgt);
  } catch (const TUitvoerFout& e) {
    MeldenInvoerOfBestandsfout(e, Bestandsnaam);
    if (Hoofdvenster) MainForm.SluitenKindvensters();
    return false;
  } catch (const std::exception& e) {
    MeldenEchoFout(e, Bestandsnaam);
    return false;
  }
  return SchrijvenEchoNaar(Invoer, *uit, Bestandsnaam, Alleen);
}

bool SchrijvenEchoVanInvoer(const TInvoerRecords& Invoer, const std::string& Bestandsnaam) {
  // An input of its own, never that of the run started last: the echo leaves
  // what an earlier run keeps as it was.
  const auto Rekeninvoer = std::make_unique<TRekeninvoer>();
  Rekeninvoer->Vullen(Invoer);
  return SchrijvenEchoInvoer(*Rekeninvoer, Bestandsnaam, false, true);
}

}  // namespace ormitra
