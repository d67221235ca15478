#pragma once
// The safety settings of a deterministic calculation as the settings window
// edits them: which EN 1997-1 factors each design approach uses, the checks
// of OK, the factor sets of the national annexes and reliability classes,
// and the file that carries the user's last confirmed factors into the next
// session of the program.

#include <optional>
#include <string>

namespace ormitra {

// True when design approach Benadering (1..3) does not use factor k (0..26):
// its cell shows "n.a.", takes no input and is never read back.
bool FactorNietVanToepassing(int Benadering, int k);

// The group of the factor pages a failing check belongs to; the window turns
// to its page.
enum class TFactorGroep { Grondweerstand,
                          Ankers,
                          Belastingen,
                          Grondparameters };

struct TFactorFout {
  TFactorGroep Groep;
  int Index;  // the factor that failed
  std::string Tekst;
};

// The checks of OK on the EN 1997-1 page, in their order (soil resistances,
// anchors, actions, soil parameters): the first factor below 1 among those
// the design approach uses, with its message; none when all pass.
std::optional<TFactorFout> ControlerenPartieleFactoren(int Benadering);

// The checks of OK on the classic page: the first of the four classic
// coefficients below 1 (row 1..4) with its message.
std::optional<std::pair<int, std::string>> ControlerenKlassiekeCoefficienten();

// The factor set of the UK annex: design approach 1, the default factors,
// concrete 1.5/1.5/1.15 and the deviations 0.5/0/0 of phases
// 1..AantalBouwfasen. Also the default-values box (without the approach and
// the annex flag).
void ToepassenStandaardAfwijkingen();
void ToepassenUKBijlage();

// The factor set of reliability class Klasse (1..3) of the Dutch annex, with
// or without the counter-check on the anchors; the deviations of phases
// 1..AantalBouwfasen. The soil resistances and the steel factor stay.
void ToepassenBetrouwbaarheidsKlasse(int Klasse, bool Tegenproef);

// The file of the user's last confirmed factors: in the user's configuration
// folder, the same place for reading and writing.
std::string LokaleFactorenBestand();
// The file's bytes from the current factors: four lines ended by CR LF, each
// number as a blank or minus sign, d.dddddddddddddd, "E", the exponent's sign
// and four digits, with a point whatever the number format.
std::string LokaleFactorenTekst();
// The 23-character form of one number.
std::string LokaalGetal(double x);

// Writes the file (making its folder); false with a message in Fout when
// that fails.
bool SchrijvenLokaleFactoren(const std::string& Bestandsnaam, std::string& Fout);

enum class TLokaleFactorenUitkomst { Afwezig,
                                     Gelezen,
                                     Onleesbaar };
// Reads the file into the classic coefficients and the factors. A token that
// is no number leaves every value as it was (Onleesbaar); a number missing
// at the end of the file reads as 0.
TLokaleFactorenUitkomst LezenLokaleFactoren(const std::string& Bestandsnaam);
TLokaleFactorenUitkomst LezenLokaleFactorenTekst(const std::string& Tekst);

}  // namespace ormitra
