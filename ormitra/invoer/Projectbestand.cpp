#include "ormitra/invoer/Projectbestand.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/ProjectbestandIntern.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/SafetyStore.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "platform/Bestand.h"
#include "platform/Codering.h"
#include "platform/Codetabel.h"
#include "platform/Koppeling.h"

namespace fs = std::filesystem;

namespace ormitra {

namespace projectbestand {

int Lezer::Aantal(int laag, int hoog, std::string_view sleutel) {
  const int n = t.LezenGeheel();
  if (n < laag || n > hoog)
    throw ProjectbestandFout(201, TekstMet(6384, {std::to_string(n), Trimmen(sleutel), std::to_string(t.GetalRegelnummer()),
                                                  std::to_string(laag), std::to_string(hoog)}));
  return n;
}

namespace {
// The first token of the line is a number: a row of values.
bool IsWaardenRegel(std::string_view regel) {
  regel = Trimmen(regel);
  std::size_t e = 0;
  while (e < regel.size() && static_cast<unsigned char>(regel[e]) > 32) ++e;
  double x = 0;
  return e > 0 && ConverterenReeel(regel.substr(0, e), x);
}
}  // namespace

int Lezer::Keuze(int laag, int hoog, std::string_view sleutel) {
  const int n = t.LezenGeheel();
  if (n < laag || n > hoog)
    throw ProjectbestandFout(201, TekstMet(6385, {std::to_string(n), Trimmen(sleutel), std::to_string(t.GetalRegelnummer()),
                                                  std::to_string(laag), std::to_string(hoog)}));
  return n;
}

void Lezer::RegelEinde() {
  const std::string_view rest = Trimmen(t.KijkenRegel());
  if (!rest.empty()) {
    std::size_t e = 0;
    while (e < rest.size() && static_cast<unsigned char>(rest[e]) > 32) ++e;
    double x = 0;
    if (IsWaardenRegel(rest) || ConverterenReeel(std::string(t.LaatsteToken()).append(rest.substr(0, e)), x))
      throw ProjectbestandFout(201, TekstMet(6413, {std::to_string(t.Regelnummer()), t.LaatsteToken(), rest.substr(0, 40)}));
    tekstNaWaarden.emplace_back(t.Regelnummer(), std::string(rest.substr(0, 40)));
  }
  t.OverslaanRestRegel();
}

void Lezer::Rij(std::string_view tabel) {
  // The line the reader stands on: an empty line there is no row either.
  const std::string_view r = Trimmen(t.KijkenRegel());
  if (!IsWaardenRegel(r))
    throw ProjectbestandFout(201, TekstMet(6386, {std::to_string(t.Regelnummer()), r, Trimmen(tabel)}));
}

void Lezer::RijEinde(std::string_view tabel) {
  if (!Trimmen(t.KijkenRegel()).empty())
    throw ProjectbestandFout(201, TekstMet(6383, {std::to_string(t.Regelnummer()), Trimmen(tabel)}));
  t.OverslaanRestRegel();
}

void Lezer::Kop(std::string_view kop, int n, std::string_view sleutel) {
  if (!Is(kop))
    throw ProjectbestandFout(
        201, TekstMet(6387, {std::to_string(n), Trimmen(sleutel), std::to_string(regelnr), regel, Trimmen(kop)}));
}

bool Herhaling::Is(std::string_view sleutel, int p) {
  if (l_.Is(sleutel)) return begonnen_ = true;
  if (begonnen_)
    throw ProjectbestandFout(201, TekstMet(6393, {std::to_string(l_.regelnr), l_.regel, Trimmen(sleutel), std::to_string(p)}));
  return false;
}

bool Lezer::Is(std::string_view sleutel) const {
  if (regel != Trimmen(sleutel)) return false;
  if (delen) delen->Gezien(regel, regelnr);
  return true;
}

Delen::Delen(Lezer& l, std::string_view sectie, std::vector<Deel> delen, bool automatisch)
    : l_(l),
      sectie_(sectie),
      sectieRegel_(l.t.Regelnummer() - 1),
      delen_(std::move(delen)),
      regels_(delen_.size()),
      automatisch_(automatisch) {
  l_.sectie = sectie;
  if (automatisch_) l_.delen = this;
}

Delen::~Delen() {
  if (l_.delen == this) l_.delen = nullptr;
}

bool Delen::Is(std::size_t k) {
  if (!l_.Is(delen_[k].sleutel)) return false;
  if (regels_[k] == 0) regels_[k] = l_.regelnr;
  return true;
}

void Delen::Gezien(std::string_view regel, int regelnr) {
  if (!automatisch_) return;
  for (std::size_t k = 0; k < delen_.size(); ++k)
    if (regels_[k] == 0 && (regel == Trimmen(delen_[k].sleutel) || (!delen_[k].ander.empty() && regel == Trimmen(delen_[k].ander)))) {
      regels_[k] = regelnr;
      return;
    }
}

std::pair<int, std::string_view> Delen::Plaats(std::size_t k) const {
  for (std::size_t m = k + 1; m < delen_.size(); ++m)
    if (regels_[m] != 0) return {regels_[m], Trimmen(delen_[m].sleutel)};
  return {l_.regelnr, l_.regel};
}

void Delen::Controleren() {
  if (l_.delen == this) l_.delen = nullptr;
  std::size_t aanwezig = 0;  // the parts up to the last present
  for (std::size_t k = 0; k < delen_.size(); ++k)
    if (regels_[k] != 0) aanwezig = k + 1;
  std::string namen;
  for (std::size_t k = 0; k < delen_.size(); ++k) {
    const Deel& d = delen_[k];
    if (regels_[k] != 0 || (d.voorwaarde && !d.voorwaarde())) continue;
    // A part inside an absent one is named with it.
    if (d.binnen >= 0 && regels_[d.binnen] == 0) continue;
    const auto [regel, tekst] = Plaats(k);
    if (d.soort == DeelSoort::Altijd)
      throw ProjectbestandFout(201, TekstMet(6409, {std::to_string(regel), tekst, d.naam, sectie_}));
    if (d.soort == DeelSoort::Zijde && (k < aanwezig || (d.paar >= 0 && regels_[d.paar] != 0)))
      throw ProjectbestandFout(201, TekstMet(6407, {std::to_string(regel), tekst, d.naam, sectie_}));
    namen += (namen.empty() ? "" : "\", \"") + d.naam;
  }
  if (!namen.empty()) l_.ontbrekendeDelen.push_back({sectie_, sectieRegel_, std::move(namen)});
}

void Verplicht(const Lezer& l, std::string_view sleutel) {
  if (l.Is(sleutel)) return;
  throw ProjectbestandFout(201, TekstMet(6409, {std::to_string(l.regelnr), l.regel, Trimmen(sleutel), l.sectie}));
}

void ControlerenOverslagen(const Lezer& l) {
  if (IsWaardenRegel(l.regel)) throw ProjectbestandFout(201, TekstMet(6388, {std::to_string(l.regelnr), l.regel}));
}

void ControlerenLegeRegel(const Lezer& l) {
  ProjectbestandLezer t = l.t;
  while (!t.Einde()) {
    const int nr = t.Regelnummer();
    const std::string_view r = t.LezenRegelGetrimd();
    if (r == "&End") return;
    if (!r.empty()) throw ProjectbestandFout(201, TekstMet(6389, {std::to_string(l.regelnr), std::to_string(nr), r}));
  }
}

namespace {
constexpr std::string_view SectieSleutels[] = {
    "&SetUps", "&HeaderText", "&VelstoProperties", "&DiaphragmWallProperties",
    "&SurfaceLevelProperties", "&VerticalLoads", "&HorizontalConditions", "&SoilProperties",
    "&DeepCircularSlipPlanes"};
constexpr int Damwandsectie = 2, Diepwandsectie = 3;
}  // namespace

int SectieIndex(std::string_view regel) {
  for (int i = 0; i < static_cast<int>(std::size(SectieSleutels)); ++i)
    if (regel == SectieSleutels[i]) return i;
  return GeenSectie;
}

bool IsKaderRegel(std::string_view regel) {
  return regel == "&End" || regel == ProjectBanner || SectieIndex(regel) != GeenSectie;
}

std::string_view Lezer::Tekst() {
  const int regelNummer = t.Regelnummer();
  const std::string_view r = t.LezenRegel();
  if (IsKaderRegel(Trimmen(r))) throw BeschadigdProjectbestandFout(TekstMet(6377, {std::to_string(regelNummer), Trimmen(r)}));
  return r;
}

}  // namespace projectbestand

namespace {

using namespace projectbestand;

// The safety store is reached through the run services, so that a tool or a
// fuzz run can do without it.
void RoepenSafetyStore(const char* code) {
  RekenDiensten().SafetyStore(true, code);
}

// The error path of reader and writer: beep, safety store (when a code is
// given), error dialog.
void TonenFout(const std::exception& e, const char* code, const char* plaats) {
  platform::Haak().Piepen(platform::PiepSoort::Fout);
  if (code) RoepenSafetyStore(code);
  const std::string klasse = dynamic_cast<const ProjectbestandFout*>(&e) ? ProjectbestandFout::Klasse()
                                                                         : UitzonderingKlasseNaam(e);
  TonenMelding(FoutmeldingTekst(klasse, e, plaats), platform::MeldingSoort::Fout, platform::Knop::OK);
}

std::string Systeemfout(int nr) { return std::strerror(nr); }

// Writes inhoud through the platform's safe save. Returns false (nothing
// written) when the temporary file cannot be made; throws BestandFout when
// writing or renaming fails, after removing it.
bool SchrijvenVeilig(const std::string& pad, std::string_view inhoud) {
  try {
    platform::OpslaanVeilig(pad, inhoud);
  } catch (const platform::BestandAanmaakFout&) {
    return false;
  }
  return true;
}

// Text without bytes above 127 is the same in Windows-1252 and UTF-8, and
// most project files are such text: the conversion is skipped for it.
bool IsAscii(std::string_view t) {
  for (char c : t)
    if (static_cast<unsigned char>(c) > 127) return false;
  return true;
}
std::string NaarUtf8(std::string bytes) {
  return IsAscii(bytes) ? bytes : platform::Windows1252NaarUtf8Behoudend(bytes);
}
std::string NaarWindows1252(std::string tekst) {
  return IsAscii(tekst) ? tekst : platform::Utf8NaarWindows1252Behoudend(tekst);
}

// The frame of the file, checked before anything of it is read. A file
// whose first line is gone, or that lost, gained or moved a line that begins
// or ends a section, would otherwise be read without a word: the section
// reader drops lines it does not know, so a section without its first line
// is skipped whole and one without its "&End" swallows the next. So the
// first line is no section line, every section begins outside any other,
// comes once and is closed by "&End", and nothing but empty lines stands
// between the sections. The first line need not be our banner (earlier
// versions wrote others), but the banner on a later line is a copied or
// moved first line.
// A text with neither the banner nor any section is no project file at all;
// that is told rather than the first damage found in it.
// Gives the line on which each section begins (0 for a section the file
// does not hold), by the index of SectieSleutels.
using SectieRegels = std::array<int, std::size(SectieSleutels)>;
SectieRegels ControlerenOpbouw(std::string_view tekst) {
  ProjectbestandLezer t(tekst);
  std::string schade;
  const auto melden = [&](int nr, std::initializer_list<std::string_view> a) {
    if (schade.empty()) schade = TekstMet(nr, a);
  };
  const std::string_view eerste = Trimmen(t.LezenRegel());
  const bool banner = eerste == ProjectBanner;
  bool secties = SectieIndex(eerste) != GeenSectie;
  if (secties || eerste == "&End") melden(6370, {"1", eerste});
  SectieRegels eersteRegel{};
  int open = GeenSectie, openRegel = 0;
  while (!t.Einde()) {
    const int regelnr = t.Regelnummer();
    const std::string nr = std::to_string(regelnr);
    const std::string_view regel = t.LezenRegelGetrimd();
    const int s = SectieIndex(regel);
    if (regel == ProjectBanner) {
      melden(6371, {nr});
    } else if (s != GeenSectie) {
      secties = true;
      if (open != GeenSectie)
        melden(6372, {nr, regel, SectieSleutels[open], std::to_string(openRegel)});
      else if (eersteRegel[s] != 0)
        melden(6373, {nr, regel, std::to_string(eersteRegel[s])});
      if (eersteRegel[s] == 0) eersteRegel[s] = regelnr;
      open = s;
      openRegel = regelnr;
    } else if (regel == "&End") {
      if (open == GeenSectie) melden(6374, {nr});
      open = GeenSectie;
    } else if (open == GeenSectie && !regel.empty()) {
      melden(6375, {nr});
    }
  }
  if (open != GeenSectie) melden(6376, {SectieSleutels[open], std::to_string(openRegel)});
  if (!banner && !secties) throw GeenProjectbestandFout(ResourceLocalizer::GetString(MeldingGeenProjectbestand));
  // Our banner and nothing after it: a project cut off after its first line
  // would open as a new problem, and a save would put that in its place.
  if (!secties) melden(6410, {});
  if (!schade.empty()) throw BeschadigdProjectbestandFout(schade);
  return eersteRegel;
}

// The writer writes every section in one order, so a section absent, out
// of that order or not read points to damage: its values would be a new
// problem's, or read with counts of another place, without a word (a
// surcharge gone from the run, a diaphragm wall read as a new one's). A
// file may still leave sections out, and sections may stand in any order:
// reading goes on, and the user is told which section and where. The wall's
// section is the one the wall kind read chooses; one before "&SetUps" was
// passed over while the kind was not yet read. Sections absent before the
// first the file holds are not named: every file begins with "&SetUps", so
// the frame check has refused such a file unless it is an older form. Parts
// a section ended without (Delen) are named after them, the same way, and
// then the text that stood after a line's values (Lezer::RegelEinde).
// Gives the warning, empty when there is none.
std::string OntbrekendeSecties(const std::string& Bestandsnaam, const SectieRegels& eersteRegel, const Lezer& l) {
  const auto& gelezen = l.gelezenSecties;
  std::vector<int> volgorde;
  for (int s = 0; s < static_cast<int>(std::size(SectieSleutels)); ++s)
    if (s != (Wand.DamwandGekozen ? Diepwandsectie : Damwandsectie)) volgorde.push_back(s);
  std::string melding;
  const auto plus = [&](std::string regel) {
    if (!melding.empty()) melding += "\n";
    melding += regel;
  };
  std::optional<std::size_t> vorige;  // the last section present so far
  for (std::size_t k = 0; k < volgorde.size(); ++k) {
    const int s = volgorde[k];
    if (eersteRegel[s] == 0) continue;
    for (std::size_t m = vorige ? *vorige + 1 : k; m < k; ++m)
      plus(TekstMet(6379, {Bestandsnaam, SectieSleutels[volgorde[m]], SectieSleutels[volgorde[*vorige]],
                           SectieSleutels[s]}));
    vorige = k;
    if (!gelezen[s]) {
      plus(TekstMet(6395, {Bestandsnaam, SectieSleutels[s], std::to_string(eersteRegel[s])}));
      continue;
    }
    // The first section of the writer's order that stands after this one.
    for (std::size_t m = 0; m < k; ++m)
      if (eersteRegel[volgorde[m]] > eersteRegel[s]) {
        plus(TekstMet(6394, {Bestandsnaam, SectieSleutels[s], std::to_string(eersteRegel[s]),
                             SectieSleutels[volgorde[m]], std::to_string(eersteRegel[volgorde[m]])}));
        break;
      }
  }
  if (vorige)
    for (std::size_t m = *vorige + 1; m < volgorde.size(); ++m)
      plus(TekstMet(6396, {Bestandsnaam, SectieSleutels[volgorde[*vorige]], SectieSleutels[volgorde[m]]}));
  for (const Lezer::OntbrekendeDelen& d : l.ontbrekendeDelen)
    plus(TekstMet(6408, {Bestandsnaam, d.sectie, std::to_string(d.regel), d.namen}));
  for (const auto& [regel, tekst] : l.tekstNaWaarden) plus(TekstMet(6414, {Bestandsnaam, std::to_string(regel), tekst}));
  return melding;
}

// Reads the sections of a text whose frame ControlerenOpbouw accepted.
void LezenSecties(Lezer& l) {
  BewaardeGrondfasenLinks = BewaardeGrondfasenRechts = false;
  l.t.LezenRegel();  // the banner
  while (!l.t.Einde()) {
    const int nr = l.t.Regelnummer();
    const std::string_view regel = l.t.LezenRegelGetrimd();
    if (const int s = SectieIndex(regel); s != GeenSectie) {
      const bool andereWand = s == (Wand.DamwandGekozen ? Diepwandsectie : Damwandsectie);
      // The section of the other kind of wall than the set-ups chose: the
      // wall kind or the section is wrong, and the wall would be read as a
      // new problem's. Before the set-ups the kind is not known yet: that
      // section is named after the read (OntbrekendeSecties).
      if (andereWand && l.gelezenSecties[0])
        throw ProjectbestandFout(201, TekstMet(6411, {std::to_string(nr), regel}));
      l.gelezenSecties[s] = !andereWand;
    }
    if (regel == "&SetUps")
      LezenSetUps(l);
    else if (regel == "&HeaderText")
      LezenHeaderText(l);
    else if (regel == "&VelstoProperties" && Wand.DamwandGekozen)
      LezenVelstoProperties(l);
    else if (regel == "&DiaphragmWallProperties" && !Wand.DamwandGekozen)
      LezenDiaphragmWallProperties(l);
    else if (regel == "&SurfaceLevelProperties")
      LezenSurfaceLevelProperties(l);
    else if (regel == "&VerticalLoads")
      LezenVerticalLoads(l);
    else if (regel == "&HorizontalConditions")
      LezenHorizontalConditions(l);
    else if (regel == "&SoilProperties")
      LezenSoilProperties(l);
    else if (regel == "&DeepCircularSlipPlanes")
      LezenDeepCircularSlipPlanes(l);
  }
  ToekennenFaseteksten(l);
}

void NaDeSecties() {
  if (Wand.LengteKeuze == 2) Wand.LengteWand = Wand.StartLengteWand;
  if (Rekenopties.GrondConstantAlleBouwfasen) {
    if (!BewaardeGrondfasenLinks) KopierenGrondNaarAlleBouwfasen(Zijde::Links);
    if (!BewaardeGrondfasenRechts) KopierenGrondNaarAlleBouwfasen(Zijde::Rechts);
  }
  // Those copies are the program's: they follow phase 1, not the file.
  Grondlagen.FasenGekopieerdLinks = Rekenopties.GrondConstantAlleBouwfasen && !BewaardeGrondfasenLinks;
  Grondlagen.FasenGekopieerdRechts = Rekenopties.GrondConstantAlleBouwfasen && !BewaardeGrondfasenRechts;
  MainForm.MenucodesChecked.Vullen(true);
  MainForm.InstellenMenuCodes();
}

}  // namespace

bool ControlerenPadLengte(const std::string& Bestandsnaam) {
  // The system's own limits: a name in a folder of at most 255 bytes, a
  // whole path below 4096. Longer paths than the 255 characters other
  // systems allow are fine.
  constexpr std::size_t MaxNaam = 255, MaxPad = 4095;
  bool goed = Bestandsnaam.size() <= MaxPad;
  for (const auto& deel : fs::path(Bestandsnaam)) goed = goed && deel.native().size() <= MaxNaam;
  if (goed) return true;
  TonenMelding(TekstMet(6310, {Bestandsnaam}), platform::MeldingSoort::Fout, platform::Knop::OK);
  return false;
}

namespace {
Schrijver SchrijvenProject() {
  Schrijver s;
  s.uit.reserve(1 << 15);
  s.Regel(ProjectBanner);
  SchrijvenSetUps(s);
  SchrijvenHeaderText(s);
  if (Wand.DamwandGekozen)
    SchrijvenVelstoProperties(s);
  else
    SchrijvenDiaphragmWallProperties(s);
  SchrijvenSurfaceLevelProperties(s);
  SchrijvenVerticalLoads(s);
  SchrijvenHorizontalConditions(s);
  SchrijvenSoilProperties(s);
  SchrijvenDeepCircularSlipPlanes(s);
  return s;
}
}  // namespace

std::string ProjectbestandTekst() { return SchrijvenProject().uit; }

std::string OnleesbareTekst(bool OokMetEn) {
  Schrijver s = SchrijvenProject();
  return std::move(OokMetEn ? s.onleesbaar : s.nietTerugleesbaar);
}

int TekstNietTerugleesbaar(TekstSoort Soort, std::string_view Tekst) {
  // A header line is one line of its text by construction.
  if (Soort != TekstSoort::Koptekstregel && Tekst.find_first_of("\r\n") != std::string_view::npos) return 6399;
  if (!IsAscii(Tekst) && NaarUtf8(NaarWindows1252(std::string(Tekst))) != Tekst) return 6400;
  const std::string_view t = Trimmen(Tekst);
  if (t.starts_with('&')) return MeldingTekstMetEn;
  bool sleutel = t == ProjectBanner;
  switch (Soort) {
    case TekstSoort::Koptekstregel:
    case TekstSoort::Fasetekst:
      sleutel = sleutel || t == Trimmen(FasetekstSleutel);
      break;
    case TekstSoort::Laagnaam:
      sleutel = sleutel || IsLaagNaamSleutel(t);
      break;
    case TekstSoort::Sectieomschrijving:
      sleutel = sleutel || IsSectieNaamSleutel(t);
      break;
  }
  return sleutel ? 6398 : 0;
}

std::string MeldingNietTerugleesbaar(int Nummer, std::string_view Veld, std::string_view Tekst) {
  return TekstMet(Nummer, {Veld, Trimmen(Tekst)});
}

std::string LezenProjectbestandTekst(std::string_view bytes, const std::string& Bestandsnaam) {
  const std::string tekst = NaarUtf8(std::string(bytes));
  // The counts read are counts at rest.
  LaagAantallenInRust();
  const SectieRegels secties = ControlerenOpbouw(tekst);
  Lezer l(tekst);
  LezenSecties(l);
  NaDeSecties();
  return OntbrekendeSecties(Bestandsnaam, secties, l);
}

BewaardeInvoer::BewaardeInvoer() : tekst_(NaarWindows1252(ProjectbestandTekst())) {
  for (int i = 1; i <= 7; ++i) menucodes_[i - 1] = MainForm.MenucodesChecked[i];
}

void BewaardeInvoer::Terugzetten() const {
  InitialiserenInvoer();
  try {
    LezenProjectbestandTekst(tekst_);
  } catch (...) {
    // The text was written by the writer when this was made; it reads back.
  }
  for (int i = 1; i <= 7; ++i) MainForm.MenucodesChecked[i] = menucodes_[i - 1];
}

void InlezenProjectBestand(const std::string& Bestandsnaam, bool& Fout) {
  if (Bestandsnaam.empty()) return;
  if (!(Rekenopties.ProbabilistischeBerekening && Rekenopties.GekniktMaaiveld)) InitialiserenInvoer();
  Fout = false;
  if (!ControlerenPadLengte(Bestandsnaam)) {
    Fout = true;
    return;
  }
  std::string bytes;
  {
    platform::BezigBlok bezig;
    std::error_code ec;
    if (!fs::exists(Bestandsnaam, ec)) {
      // A name that is there but cannot be followed (a loop of symbolic
      // links, a folder on the way that may not be entered) is not missing:
      // the sentence says what stands in the way.
      TonenMelding(ec ? TekstMet(6312, {Bestandsnaam, ec.message()})
                      : ResourceLocalizer::GetString(625) + " (" + Bestandsnaam + ")",
                   platform::MeldingSoort::Fout, platform::Knop::OK);
      Fout = true;
      return;
    }
    // Saves of a program killed in the middle leave their temporary files
    // in the project's folder; opening the project clears them away.
    // A project opened through a link is saved beside the file it points
    // to: that folder is cleared too.
    const fs::path map = fs::path(Bestandsnaam).parent_path();
    platform::OpruimenAchtergelatenBestanden(map.string());
    const fs::path echteMap = fs::canonical(Bestandsnaam, ec).parent_path();
    if (!ec && echteMap != fs::weakly_canonical(map.empty() ? fs::path(".") : map, ec))
      platform::OpruimenAchtergelatenBestanden(echteMap.string());
    // An existing file that cannot be read is a failure the user is told
    // of; it never counts as a read.
    // Only a regular file: a folder, a device or a pipe is no project file
    // (and a device such as /dev/zero would never end).
    std::string reden;
    if (fs::is_directory(Bestandsnaam, ec)) {
      reden = Systeemfout(EISDIR);
    } else if (!fs::is_regular_file(Bestandsnaam, ec)) {
      reden = ResourceLocalizer::GetString(6313);
    } else {
      // Noted before the bytes are read: a save of another program in
      // between is then asked about at the next save, never missed.
      platform::VastleggenBestandStand(Bestandsnaam);
      std::ifstream in(Bestandsnaam, std::ios::binary);
      if (!in) {
        reden = Systeemfout(errno ? errno : EACCES);
      } else {
        std::ostringstream buf;
        buf << in.rdbuf();
        if (in.bad()) reden = Systeemfout(EIO);
        bytes = std::move(buf).str();
      }
    }
    if (!reden.empty()) {
      platform::Haak().Piepen(platform::PiepSoort::Fout);
      TonenMelding(TekstMet(6312, {Bestandsnaam, reden}), platform::MeldingSoort::Fout, platform::Knop::OK);
      Fout = true;
      return;
    }
  }
  try {
    const std::string tekst = NaarUtf8(std::move(bytes));
    Lezer l(tekst);
    SectieRegels secties;
    {
      platform::BezigBlok bezig;
      secties = ControlerenOpbouw(tekst);
      LezenSecties(l);
    }
    NaDeSecties();
    if (const std::string melding = OntbrekendeSecties(Bestandsnaam, secties, l); !melding.empty())
      TonenMelding(melding, platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
  } catch (const GeenProjectbestandFout&) {
    // Nothing went wrong inside the program: no safety store, only the
    // message naming the file.
    Fout = true;
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    TonenMelding(ResourceLocalizer::GetString(MeldingGeenProjectbestand) + " (" + Bestandsnaam + ")",
                 platform::MeldingSoort::Fout, platform::Knop::OK);
  } catch (const BeschadigdProjectbestandFout& e) {
    // A damaged file, no fault of the program: no safety store; the
    // sentence names the file and the damaged line.
    Fout = true;
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    TonenMelding(TekstMet(6312, {Bestandsnaam, e.what()}), platform::MeldingSoort::Fout, platform::Knop::OK);
  } catch (const ProjectbestandFout& e) {
    // A file that breaks off or holds what no project holds: the sentence
    // names the file and what is wrong in it, with its line.
    Fout = true;
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    TonenMelding(TekstMet(6312, {Bestandsnaam, e.what()}), platform::MeldingSoort::Fout, platform::Knop::OK);
  } catch (const std::exception& e) {
    Fout = true;
    TonenFout(e, nullptr, "(40)");
  }
  // A read that fails keeps no safety store: the data are then the first
  // part of the file over a new problem, a project that never existed, and
  // a copy of them offered at the next start would give it back as the
  // user's work. The caller puts back the problem that was open.
}

void WegschrijvenProjectBestand(const std::string& Bestandsnaam, bool& Fout, bool Veiligheidskopie) {
  Fout = false;
  if (!ControlerenPadLengte(Bestandsnaam)) {
    Fout = true;
    return;
  }
  bool geschreven = false;
  try {
    {
      platform::BezigBlok bezig;
      // A file that would not read back as the data is not written: the
      // user's project could not be opened again, or would open as another.
      const Schrijver tekst = SchrijvenProject();
      if (const std::string& reden = Veiligheidskopie ? tekst.nietTerugleesbaar : tekst.onleesbaar; !reden.empty()) {
        platform::Haak().Piepen(platform::PiepSoort::Fout);
        TonenMelding(TekstMet(6406, {Bestandsnaam, reden}), platform::MeldingSoort::Fout, platform::Knop::OK);
        Fout = true;
        return;
      }
      if (!ControlerenSchrijfbareMap(Bestandsnaam)) {
        Fout = true;
        return;
      }
      if (!ControlerenGeenMap(Bestandsnaam)) {
        Fout = true;
        return;
      }
      if (const std::string reden = NietWijzigbaarReden(Bestandsnaam); !reden.empty()) {
        TonenMelding(TekstMet(6308, {Bestandsnaam, reden}), platform::MeldingSoort::Fout, platform::Knop::OK);
        Fout = true;
        return;
      }
      if (BestandBezet(Bestandsnaam)) {
        TonenMelding(ResourceLocalizer::GetString(626), platform::MeldingSoort::Fout, platform::Knop::OK);
        Fout = true;
        return;
      }
      const std::string bytes = NaarWindows1252(tekst.uit);
      geschreven = SchrijvenVeilig(Bestandsnaam, bytes);
      if (geschreven) platform::VastleggenBestandStand(Bestandsnaam);
    }
    if (!geschreven) {
      TonenMelding(ResourceLocalizer::GetString(627), platform::MeldingSoort::Fout, platform::Knop::OK);
      Fout = true;
    }
  } catch (const platform::BestandFout& e) {
    // A full disk or a vanished folder is no fault of the program: the
    // earlier file is still there and the input still in memory, so the
    // user is told why and nothing goes to the safety store.
    Fout = true;
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    const std::string reden = dynamic_cast<const platform::GeenGewoonBestandFout*>(&e) ? ResourceLocalizer::GetString(6338)
                              : e.Reden().empty()                                      ? std::string(e.what())
                                                                                       : e.Reden();
    TonenMelding(TekstMet(6308, {Bestandsnaam, reden}),
                 platform::MeldingSoort::Fout, platform::Knop::OK);
  } catch (const std::exception& e) {
    Fout = true;
    TonenFout(e, "60", "(41)");
  }
}

}  // namespace ormitra
