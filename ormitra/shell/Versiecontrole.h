#pragma once
// The check for a newer version: a small version file on the program's web
// site holds the latest version number followed by news text. The check runs
// at start-up when the user leaves it on, from the Help menu, and when the
// option is switched on. The site's address is a setting that is empty by
// default: then nothing is ever requested at start-up.

#include <optional>
#include <string>
#include <vector>

#include "common/Internet.h"

namespace ormitra {

// Root address of the program's web site ("AutomaticVersionCheck" /
// "UpdateAddress"); empty: no site, no requests.
inline std::string UpdateAdres;
// The latest version number read from the site and whether it is newer.
inline double VersieInternetNr = 0.0;
inline bool NieuweVersieBeschikbaar = false;
// News lines: element 0 empty, 1 the rest of the number's line, 2.. the
// following lines.
inline std::vector<std::string> VersieInformatieRegels;
// The question about a slow connection was asked in this run.
inline bool TraagContactGemeld = false;
// Opening an address slower than this (ms) asks whether to switch the
// automatic check off.
inline constexpr long long TraagContactGrens = 7500;
// Folder of the update files (ends with a separator once set); empty: the
// program's own data folder.
inline std::string DownloadMap;

// A version file read: its number and its news lines (as above).
struct TVersieBestand {
  double Versie = 0.0;
  std::vector<std::string> Regels;
};
// Reads a version file; nothing when it does not begin with a number (the
// site sent a web page, for instance).
std::optional<TVersieBestand> LezenVersieBestand(const std::string& Inhoud);

// The news lines as the new-version dialog shows them: when any line holds a
// "|", every "|" ends an entry (one leading blank dropped, text after the
// last "|" of a line dropped); otherwise the lines unchanged.
std::vector<std::string> NieuwsRegels(const std::vector<std::string>& Regels);

// True when a status code counts as a reachable site (200 and 401).
bool StatusBereikbaar(int Status);

// Address of Pad on the web site ("/" + file name); empty without a site.
std::string WebsiteAdres(const std::string& Pad);
// The home page: the Dutch page for Dutch, else the root.
std::string HomepageAdres();

// Where the fetched version file is kept.
std::string VersieBestandNaam();

// The routines of the check.
bool InternetAdresBereikbaar(const std::string& Url);
bool InternetVerbindingControleren();
// Fetches Url into Bestandsnaam. A failure has been told (the answer beyond
// the version file's bound with its own sentence), except a local file
// that could not be written.
using common::TOphaalUitkomst;
TOphaalUitkomst OphalenInternetBestand(const std::string& Url, const std::string& Bestandsnaam);
// Without a web site's address: says where it is set (the home page and the
// version check share it) and gives true; else false, saying nothing.
bool MeldenZonderWebsiteAdres();
void NieuweVersieAanwezig(bool Melding);
void Checkfornewerversion1Click();
void Automatischeversiecontrole1Click();
// The start-up check: nothing at all with the option off or no address.
void VersieControleBijStart();
// Reads and writes the address setting.
void LezenUpdateAdres();
// Whether a typed update address can be used: empty (no check), or an http
// or https address that names a host.
bool GeldigUpdateAdres(const std::string& Adres);
// Keeps the address (trimmed) in the setting and in UpdateAdres.
void SchrijvenUpdateAdres(const std::string& Adres);

// Shows or hides the main window's new-version notice. Shown, it blinks
// (Timer6, every 500 ms) between fuchsia and yellow for ten seconds.
void TonenNieuweVersiePaneel(bool Zichtbaar);
// One blink of the notice; the timer stops, the notice yellow, once the
// blinks add up to more than 10000 ms or the notice is hidden.
void Timer6Timer();

}  // namespace ormitra
