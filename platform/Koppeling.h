#pragma once
// The narrow interface through which the calculation core reaches the user:
// the message dialog, beeps, progress lines, the busy cursor and the
// clipboard. The program with windows installs its own implementation at
// start-up; tools run with the quiet default; tests install a recorder that
// logs every call and answers questions with the buttons it was given.

#include <deque>
#include <string>
#include <vector>

#include "platform/Haak.h"

namespace platform {

// Kinds of the message dialog, numbered as the callers store them.
enum class MeldingSoort : int { Waarschuwing = 0,
                                Fout = 1,
                                Informatie = 2,
                                Bevestiging = 3,
                                Eigen = 4 };

// Buttons of the message dialog, in the order the dialog lays them out.
enum class Knop : unsigned {
  Ja = 0,
  Nee,
  OK,
  Annuleren,
  Afbreken,
  Opnieuw,
  Negeren,
  Alles,
  NeeAlles,
  JaAlles,
  Help,
  Sluiten
};

// A set of buttons.
class Knoppen {
 public:
  constexpr Knoppen() = default;
  constexpr Knoppen(Knop k) : bits_(1u << static_cast<unsigned>(k)) {}
  constexpr bool Bevat(Knop k) const { return bits_ & (1u << static_cast<unsigned>(k)); }
  constexpr Knoppen operator|(Knoppen b) const { return Knoppen(bits_ | b.bits_); }
  constexpr bool Leeg() const { return bits_ == 0; }
  constexpr unsigned Bits() const { return bits_; }
  friend constexpr bool operator==(Knoppen, Knoppen) = default;

 private:
  constexpr explicit Knoppen(unsigned bits) : bits_(bits) {}
  unsigned bits_ = 0;
};
constexpr Knoppen operator|(Knop a, Knop b) { return Knoppen(a) | Knoppen(b); }

// What the dialog returns: the modal result of the pressed button.
namespace Resultaat {
constexpr int Geen = 0, OK = 1, Annuleren = 2, Afbreken = 3, Opnieuw = 4, Negeren = 5, Ja = 6,
              Nee = 7, Sluiten = 8, Help = 9, Alles = 12, NeeAlles = 13, JaAlles = 14;
}
// The modal result that pressing button k gives.
int ResultaatVanKnop(Knop k);

// The four system beeps.
enum class PiepSoort { Fout,
                       Uitroep,
                       Sterretje,
                       Standaard };

class Koppeling {
 public:
  using Haakinterface = Koppeling;
  // The quiet default (StilleKoppeling): no user to ask.
  static Koppeling& Standaard();

  virtual ~Koppeling() = default;
  // Shows a message and returns the modal result of the button pressed.
  virtual int TonenMelding(const std::string& tekst, MeldingSoort soort, Knoppen knoppen) = 0;
  virtual void Piepen(PiepSoort soort) = 0;
  // Adds one line to the progress window of a calculation, when it is open.
  virtual void VoortgangRegel(const std::string& regel) = 0;
  // Whether progress lines are shown at all: when not, a calculation need
  // not build them.
  virtual bool VoortgangGetoond() const { return true; }
  // Whether someone can answer a question: a program without a window
  // answers every question itself, so a caller that has a plain statement
  // to make as well says only that.
  virtual bool VragenMogelijk() const { return true; }
  virtual void BezigCursor(bool aan) = 0;
  virtual void KlembordSchrijven(const std::string& tekst) = 0;
  virtual std::string KlembordLezen() = 0;
};

// The installed hook; the quiet default when none is installed.
inline Koppeling& Haak() { return Haak<Koppeling>(); }
// Installs k (nullptr: back to the quiet default). Returns the previous hook.
inline Koppeling* InstallerenHaak(Koppeling* k) { return InstallerenHaak<Koppeling>(k); }

// The busy cursor for the life of a block, restored on every path.
class BezigBlok {
 public:
  BezigBlok() { Haak().BezigCursor(true); }
  ~BezigBlok() { Haak().BezigCursor(false); }
  BezigBlok(const BezigBlok&) = delete;
  BezigBlok& operator=(const BezigBlok&) = delete;
};

// Without a user: questions are answered with the first of Yes, OK and the
// first button given, messages go to standard error when Tonen is set,
// progress lines to standard error when Voortgang is set.
class StilleKoppeling : public Koppeling {
 public:
  bool meldingenTonen = false;
  bool voortgangTonen = false;
  int TonenMelding(const std::string& tekst, MeldingSoort soort, Knoppen knoppen) override;
  void Piepen(PiepSoort) override {}
  void VoortgangRegel(const std::string& regel) override;
  bool VoortgangGetoond() const override { return voortgangTonen; }
  bool VragenMogelijk() const override { return false; }
  void BezigCursor(bool) override {}
  void KlembordSchrijven(const std::string& tekst) override { klembord_ = tekst; }
  std::string KlembordLezen() override { return klembord_; }

 private:
  std::string klembord_;
};

// For tests: logs every call and answers each message with the next queued
// result (or with the quiet default once the queue is empty).
class OpnameKoppeling : public Koppeling {
 public:
  struct Melding {
    std::string tekst;
    MeldingSoort soort;
    Knoppen knoppen;
  };
  std::vector<Melding> meldingen;
  std::vector<PiepSoort> piepen;
  std::vector<std::string> voortgang;
  std::vector<bool> cursor;
  std::string klembord;
  std::deque<int> antwoorden;
  bool vragen = true;  // what VragenMogelijk says

  int TonenMelding(const std::string& tekst, MeldingSoort soort, Knoppen knoppen) override;
  void Piepen(PiepSoort soort) override { piepen.push_back(soort); }
  void VoortgangRegel(const std::string& regel) override { voortgang.push_back(regel); }
  bool VragenMogelijk() const override { return vragen; }
  void BezigCursor(bool aan) override { cursor.push_back(aan); }
  void KlembordSchrijven(const std::string& tekst) override { klembord = tekst; }
  std::string KlembordLezen() override { return klembord; }
};

}  // namespace platform
