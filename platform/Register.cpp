/*
 * Turns paths and names into lower-case map keys, keeps typed values under them and converts the
 * whole store to and from INI text. Lookups and changes pass through the same two normalisers, so
 * one key has one entry however its path is spelled. The typed readers rest on Lezen and convert
 * between few types. The changing methods end in Gewijzigd, which the file-backed store overrides
 * to save everything, while UitTekst skips it, so loading never writes. Bijwerken reloads under a
 * lock before the changes run.
 */
#include "platform/Register.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "platform/Bestand.h"

namespace platform {

namespace {

// Folds only ASCII A to Z, so other bytes stay as they are and the length never changes;
// Subsleutels relies on that when it cuts a stored path at a position measured in the folded one.
std::string Klein(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

// Gives a path one spelling: "\A\B\" becomes "A/B". Slashes inside the path are kept, doubled ones
// too.
std::string Normaal(std::string_view pad) {
  std::string r(pad);
  std::replace(r.begin(), r.end(), '\\', '/');
  while (!r.empty() && r.back() == '/') r.pop_back();
  while (!r.empty() && r.front() == '/') r.erase(r.begin());
  return r;
}

[[noreturn]] void VerkeerdType(std::string_view naam) {
  throw RegisterFout("Invalid data type for '" + std::string(naam) + "'");
}

// Values in the file carry their type, so a fresh read gives back exactly
// what was written: s:text, i:integer, b:0/1, r:real with 17 digits.
std::string Codeer(const RegisterWaarde& w) {
  // Backslash, LF and CR are escaped because each value takes exactly one line of the file; a raw
  // line end would split it when UitTekst reads it back.
  if (auto* s = std::get_if<std::string>(&w)) {
    std::string r = "s:";
    for (char c : *s) {
      if (c == '\\')
        r += "\\\\";
      else if (c == '\n')
        r += "\\n";
      else if (c == '\r')
        r += "\\r";
      else
        r += c;
    }
    return r;
  }
  if (auto* i = std::get_if<long long>(&w)) return "i:" + std::to_string(*i);
  if (auto* b = std::get_if<bool>(&w)) return *b ? "b:1" : "b:0";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", std::get<double>(w));
  return std::string("r:") + buf;
}

// The reverse of Codeer. Nothing comes back for an unknown type letter or an unreadable number,
// and UitTekst then skips that line.
std::optional<RegisterWaarde> Decodeer(std::string_view t) {
  if (t.size() < 2 || t[1] != ':') return std::nullopt;
  std::string_view v = t.substr(2);
  switch (t[0]) {
    case 's': {
      std::string r;
      for (size_t k = 0; k < v.size(); ++k) {
        if (v[k] == '\\' && k + 1 < v.size()) {
          char c = v[++k];
          // After a backslash only n and r have a meaning of their own; another character stands
          // for itself, which turns a doubled backslash back into one.
          r += c == 'n' ? '\n' : c == 'r' ? '\r'
                                          : c;
        } else {
          r += v[k];
        }
      }
      return RegisterWaarde(r);
    }
    case 'i': {
      long long i = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), i);
      // The digits must fill the whole value: "12x" is refused, and so is a number too large for
      // long long.
      if (ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
      return RegisterWaarde(i);
    }
    case 'b': return RegisterWaarde(v == "1");
    case 'r': {
      std::string s(v);
      char* eind = nullptr;
      double d = std::strtod(s.c_str(), &eind);
      if (eind == s.c_str()) return std::nullopt;
      return RegisterWaarde(d);
    }
  }
  return std::nullopt;
}

}  // namespace

std::string Register::LezenTekst(std::string_view pad, std::string_view naam, const std::string& standaard) const {
  auto w = Lezen(pad, naam);
  if (!w) return standaard;
  if (auto* s = std::get_if<std::string>(&*w)) return *s;
  VerkeerdType(naam);
}

long long Register::LezenGeheel(std::string_view pad, std::string_view naam, long long standaard) const {
  auto w = Lezen(pad, naam);
  if (!w) return standaard;
  if (auto* i = std::get_if<long long>(&*w)) return *i;
  // A logical value reads as 1 or 0, but a real or a text raises RegisterFout rather than being
  // rounded or parsed.
  if (auto* b = std::get_if<bool>(&*w)) return *b ? 1 : 0;
  VerkeerdType(naam);
}

bool Register::LezenLogisch(std::string_view pad, std::string_view naam, bool standaard) const {
  auto w = Lezen(pad, naam);
  if (!w) return standaard;
  if (auto* b = std::get_if<bool>(&*w)) return *b;
  if (auto* i = std::get_if<long long>(&*w)) return *i != 0;
  // Some values are written as the texts "0" and "1".
  if (auto* s = std::get_if<std::string>(&*w)) {
    if (*s == "0") return false;
    if (*s == "1") return true;
  }
  // Reached for a real and for a text other than "0" or "1".
  VerkeerdType(naam);
}

double Register::LezenReeel(std::string_view pad, std::string_view naam, double standaard) const {
  auto w = Lezen(pad, naam);
  if (!w) return standaard;
  if (auto* d = std::get_if<double>(&*w)) return *d;
  if (auto* i = std::get_if<long long>(&*w)) return static_cast<double>(*i);
  VerkeerdType(naam);
}

// Returns the key of pad, adding it and its missing parents. It does not call Gewijzigd, so
// callers decide whether a save follows. The reference stays valid while other keys are added,
// since map nodes do not move.
GeheugenRegister::Sleutel& GeheugenRegister::Maken(std::string_view pad) {
  std::string p = Normaal(pad);
  // Making a subkey makes every key above it, as in the registry.
  size_t pos = 0;
  Sleutel* s = nullptr;
  while (true) {
    pos = p.find('/', pos);
    // Each round takes a longer prefix: "A/B" gives "A" and then, when no slash is left, the whole
    // "A/B", which is the key returned.
    std::string deel = p.substr(0, pos);
    auto [it, nieuw] = sleutels_.try_emplace(Klein(deel));
    // An existing key keeps the case it was first made with.
    if (nieuw) it->second.pad = deel;
    s = &it->second;
    if (pos == std::string::npos) break;
    ++pos;
  }
  return *s;
}

bool GeheugenRegister::SleutelBestaat(std::string_view pad) const {
  return sleutels_.count(Klein(Normaal(pad))) > 0;
}

void GeheugenRegister::SleutelMaken(std::string_view pad) {
  // Asked before Maken, which would make the answer true; a key that was already there causes no
  // save.
  bool bestond = SleutelBestaat(pad);
  Maken(pad);
  if (!bestond) Gewijzigd();
}

void GeheugenRegister::SleutelVerwijderen(std::string_view pad) {
  std::string k = Klein(Normaal(pad));
  bool weg = false;
  for (auto it = sleutels_.begin(); it != sleutels_.end();) {
    // The added slash keeps siblings apart: removing "a" takes "a/b" along but leaves "ab".
    if (it->first == k || it->first.rfind(k + "/", 0) == 0) {
      it = sleutels_.erase(it);
      weg = true;
    } else {
      ++it;
    }
  }
  if (weg) Gewijzigd();
}

std::optional<RegisterWaarde> GeheugenRegister::Lezen(std::string_view pad, std::string_view naam) const {
  auto s = sleutels_.find(Klein(Normaal(pad)));
  if (s == sleutels_.end()) return std::nullopt;
  auto w = s->second.waarden.find(Klein(naam));
  if (w == s->second.waarden.end()) return std::nullopt;
  return w->second.waarde;
}

void GeheugenRegister::Schrijven(std::string_view pad, std::string_view naam, RegisterWaarde waarde) {
  Sleutel& s = Maken(pad);
  auto [it, nieuw] = s.waarden.try_emplace(Klein(naam));
  if (nieuw) it->second.naam = std::string(naam);
  it->second.waarde = std::move(waarde);
  Gewijzigd();
}

void GeheugenRegister::WaardeVerwijderen(std::string_view pad, std::string_view naam) {
  auto s = sleutels_.find(Klein(Normaal(pad)));
  if (s != sleutels_.end() && s->second.waarden.erase(Klein(naam)) > 0) Gewijzigd();
}

std::vector<std::string> GeheugenRegister::Subsleutels(std::string_view pad) const {
  // With the slash at the end, "a/" matches "a/b" but neither "a" itself nor "ab"; a further
  // slash, as in "a/b/c", marks a deeper key and is passed over.
  std::string k = Klein(Normaal(pad)) + "/";
  std::vector<std::string> r;
  for (const auto& [sleutel, s] : sleutels_)
    if (sleutel.rfind(k, 0) == 0 && sleutel.find('/', k.size()) == std::string::npos)
      r.push_back(s.pad.substr(k.size()));
  return r;
}

std::vector<std::string> GeheugenRegister::Waardenamen(std::string_view pad) const {
  std::vector<std::string> r;
  auto s = sleutels_.find(Klein(Normaal(pad)));
  if (s != sleutels_.end())
    for (const auto& [k, w] : s->second.waarden) r.push_back(w.naam);
  return r;
}

// Keys come out in the order of their lower-case paths, and a key without values still gets its
// header, so it survives a reload.
std::string GeheugenRegister::AlsTekst() const {
  std::ostringstream uit;
  for (const auto& [k, s] : sleutels_) {
    uit << '[' << s.pad << "]\n";
    for (const auto& [n, w] : s.waarden) uit << w.naam << '=' << Codeer(w.waarde) << '\n';
    uit << '\n';
  }
  return uit.str();
}

void GeheugenRegister::UitTekst(std::string_view tekst) {
  sleutels_.clear();
  Sleutel* huidig = nullptr;
  size_t pos = 0;
  while (pos < tekst.size()) {
    size_t eind = tekst.find('\n', pos);
    if (eind == std::string_view::npos) eind = tekst.size();
    std::string_view regel = tekst.substr(pos, eind - pos);
    pos = eind + 1;
    if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
    if (regel.empty()) continue;
    if (regel.front() == '[' && regel.back() == ']') {
      huidig = &Maken(regel.substr(1, regel.size() - 2));
      continue;
    }
    size_t is = regel.find('=');
    // Values ahead of the first header have no key to go to and are dropped. The split is at the
    // first "=", so a text value may contain that sign itself.
    if (!huidig || is == std::string_view::npos) continue;
    auto w = Decodeer(regel.substr(is + 1));
    if (!w) continue;
    std::string naam(regel.substr(0, is));
    auto [it, nieuw] = huidig->waarden.try_emplace(Klein(naam));
    // When a name occurs twice under one key, the last line wins, in its spelling as well as its
    // value.
    it->second.naam = naam;
    it->second.waarde = *w;
  }
}

BestandRegister::BestandRegister(std::string bestandsnaam) : bestand_(std::move(bestandsnaam)) {
  // Every change of a setting is a safe save of this file: a program killed
  // in the middle of one leaves its temporary file here. Those of processes
  // no longer running go when the settings are opened.
  OpruimenAchtergelatenBestanden(std::filesystem::path(bestand_).parent_path().string());
  // A settings file that is missing or cannot be read starts the settings empty.
  try {
    UitTekst(LezenBestandGeheel(bestand_));
  } catch (const BestandFout&) {
  }
}

// Saves the whole store after each change. The change is already in memory by then, so it stays
// there when the save fails and RegisterFout is raised.
void BestandRegister::Gewijzigd() {
  try {
    OpslaanVeilig(bestand_, AlsTekst());
  } catch (const BestandFout&) {
    throw RegisterFout("Cannot write " + bestand_);
  }
}

void BestandRegister::Bijwerken(const std::function<void()>& Wijzigen) {
  // A lock file of its own: the settings file itself is replaced by every
  // save, and a lock on a replaced file guards nothing.
  const int fd = ::open((bestand_ + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // Waits until no other holder has the lock. It is kept through both the reload and Wijzigen,
  // whose changes are each saved by Gewijzigd before the lock goes.
  if (fd >= 0) ::flock(fd, LOCK_EX);
  try {
    // The file is read before UitTekst starts and clears the store, so a failed read leaves the
    // held settings untouched.
    UitTekst(LezenBestandGeheel(bestand_));
  } catch (const BestandFout&) {
    // Missing or unreadable: what this program holds stays.
  }
  try {
    Wijzigen();
  } catch (...) {
    // The lock must also go when Wijzigen throws, or other programs would keep waiting while this
    // one runs; the exception then passes on to the caller.
    if (fd >= 0) ::close(fd);
    throw;
  }
  // Closing the file gives up the lock.
  if (fd >= 0) ::close(fd);
}

namespace {
Register* geinstalleerdRegister = nullptr;
}

Register& Instellingen() {
  // Made at the first call and kept, so its values are still there when a null pointer is
  // installed later.
  static GeheugenRegister geheugen;
  return geinstalleerdRegister ? *geinstalleerdRegister : geheugen;
}

// Only the pointer is stored: the caller keeps ownership and must keep r alive while it is
// installed. The returned pointer, null if none was set, can be passed back to restore the earlier
// store.
Register* InstallerenInstellingen(Register* r) {
  Register* vorige = geinstalleerdRegister;
  geinstalleerdRegister = r;
  return vorige;
}

}  // namespace platform
