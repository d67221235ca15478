#include "platform/WachtendeKopieen.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>
#include <system_error>

#include "platform/Register.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Wachtend = "SafetyStoreHappened";

// Taken when the program is loaded, before its main runs: its start.
const std::time_t startTijd = std::time(nullptr);

std::string StartTijd() {
  std::tm lokaal{};
  localtime_r(&startTijd, &lokaal);
  char tekst[32];
  std::strftime(tekst, sizeof tekst, "%Y-%m-%d %H:%M:%S", &lokaal);
  return tekst;
}

// Values edited by hand may carry spaces around them.
std::string Getrimd(std::string s) {
  const auto begin = s.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return {};
  return s.substr(begin, s.find_last_not_of(" \t\r\n") - begin + 1);
}

bool Wacht(const Register& reg, std::string_view k) { return Getrimd(reg.LezenTekst(k, Wachtend, "0")) == "1"; }

// A record dealt with is offered no more: a program's own record goes; the
// record of earlier versions lives on the key that holds all the others, so
// it is only switched off.
void Vergeten(Register& reg, std::string_view Sleutel, const WachtendeKopie& Kopie) {
  if (Kopie.sleutel == Sleutel)
    reg.SchrijvenTekst(Kopie.sleutel, Wachtend, "0");
  else
    reg.SleutelVerwijderen(Kopie.sleutel);
}

// The record's fields; the mark that it waits goes in last, so a record
// never points at a file half written.
void Schrijven(Register& reg, const std::string& k, const std::string& Bestand, const std::string& Project,
               const std::string& Code, const std::string& Gestart, bool Wacht) {
  reg.SchrijvenTekst(k, "Filename", Bestand);
  reg.SchrijvenTekst(k, "Project", Project);
  reg.SchrijvenTekst(k, "Code", Code);
  if (!Gestart.empty()) reg.SchrijvenTekst(k, "Started", Gestart);
  reg.SchrijvenTekst(k, Wachtend, Wacht ? "1" : "0");
}

bool ZelfdeBestand(const std::string& a, const std::string& b) {
  std::error_code ec;
  return a == b || fs::equivalent(a, b, ec);
}

}  // namespace

std::string KopieTeken(long ProcesNummer) {
  std::random_device bron;
  const std::uint64_t willekeurig = (std::uint64_t{bron()} << 32) ^ bron();
  char tekst[48];
  std::snprintf(tekst, sizeof tekst, "%ld-%016llx", ProcesNummer, static_cast<unsigned long long>(willekeurig));
  return tekst;
}

const std::string& EigenKopieTeken() {
  static const std::string teken = KopieTeken(static_cast<long>(::getpid()));
  return teken;
}

std::string EigenKopieSleutel(std::string_view Sleutel) { return std::string(Sleutel) + "/" + EigenKopieTeken(); }

void VastleggenKopieVan(Register& reg, std::string_view Sleutel, std::string_view Teken, const std::string& Bestand,
                        const std::string& Project, const std::string& Code, bool Wacht) {
  const std::string k = std::string(Sleutel) + "/" + std::string(Teken);
  reg.Bijwerken([&] { Schrijven(reg, k, Bestand, Project, Code, StartTijd(), Wacht); });
}

void VastleggenKopie(Register& reg, std::string_view Sleutel, const std::string& Bestand, const std::string& Project,
                     const std::string& Code, bool Wacht) {
  VastleggenKopieVan(reg, Sleutel, EigenKopieTeken(), Bestand, Project, Code, Wacht);
}

std::vector<WachtendeKopie> WachtendeKopieen(Register& reg, std::string_view Sleutel,
                                             std::string_view OudeBestandsnaam) {
  std::vector<WachtendeKopie> kopieen;
  if (!reg.SleutelBestaat(Sleutel)) return kopieen;
  std::vector<std::string> sleutels;
  for (const std::string& sub : reg.Subsleutels(Sleutel)) sleutels.push_back(std::string(Sleutel) + "/" + sub);
  sleutels.emplace_back(Sleutel);
  std::vector<WachtendeKopie> weg;
  for (const std::string& k : sleutels) {
    if (!Wacht(reg, k)) continue;
    WachtendeKopie kopie;
    kopie.sleutel = k;
    kopie.bestand = Getrimd(reg.LezenTekst(k, "Filename", ""));
    if (kopie.bestand.empty() && k == Sleutel) kopie.bestand = OudeBestandsnaam;
    kopie.project = Getrimd(reg.LezenTekst(k, "Project", ""));
    kopie.code = Getrimd(reg.LezenTekst(k, "Code", ""));
    kopie.gestart = Getrimd(reg.LezenTekst(k, "Started", ""));
    std::error_code ec;
    const bool bestaat = !kopie.bestand.empty() && fs::exists(kopie.bestand, ec);
    // Only a file that is surely not there is given up: one that cannot be
    // looked at (a folder on the way that may not be entered, a loop of
    // links) stays listed, and its read says why.
    if (!bestaat && !ec) {
      weg.push_back(std::move(kopie));
      continue;
    }
    const auto tijd = fs::last_write_time(kopie.bestand, ec);
    if (!ec) kopie.tijd = tijd;
    const std::uintmax_t grootte = fs::file_size(kopie.bestand, ec);
    if (!ec) kopie.grootte = grootte;
    kopieen.push_back(std::move(kopie));
  }
  if (!weg.empty())
    reg.Bijwerken([&] {
      for (const WachtendeKopie& k : weg) Vergeten(reg, Sleutel, k);
    });
  std::stable_sort(kopieen.begin(), kopieen.end(), [](const WachtendeKopie& a, const WachtendeKopie& b) {
    if (a.tijd && b.tijd) return *a.tijd > *b.tijd;
    return a.tijd.has_value() && !b.tijd.has_value();
  });
  return kopieen;
}

bool OpeisenKopie(Register& reg, std::string_view Sleutel, const WachtendeKopie& Kopie) {
  bool genomen = false;
  reg.Bijwerken([&] {
    // The settings as read again under the lock: another program may have
    // taken this copy since the list was made, or written a new copy under
    // the same key (a record edited by hand, a mark of an earlier
    // version's process number used again).
    if (!Wacht(reg, Kopie.sleutel)) return;
    const std::string bestand = Getrimd(reg.LezenTekst(Kopie.sleutel, "Filename", ""));
    if (!bestand.empty() && bestand != Kopie.bestand) return;
    Vergeten(reg, Sleutel, Kopie);
    genomen = true;
  });
  return genomen;
}

void OpruimenKopieBestand(const WachtendeKopie& Kopie) {
  std::error_code ec;
  fs::remove(Kopie.bestand, ec);
}

void TerugzettenKopie(Register& reg, const WachtendeKopie& Kopie) {
  reg.Bijwerken([&] { Schrijven(reg, Kopie.sleutel, Kopie.bestand, Kopie.project, Kopie.code, Kopie.gestart, true); });
}

void BewaardAlsProject(Register& reg, std::string_view Sleutel, const WachtendeKopie& Kopie, const std::string& Doel) {
  // A copy another program took meanwhile is that program's to remove.
  if (OpeisenKopie(reg, Sleutel, Kopie) && !ZelfdeBestand(Kopie.bestand, Doel)) OpruimenKopieBestand(Kopie);
}

void WeggooienKopie(Register& reg, std::string_view Sleutel, const WachtendeKopie& Kopie) {
  if (OpeisenKopie(reg, Sleutel, Kopie)) OpruimenKopieBestand(Kopie);
}

}  // namespace platform
