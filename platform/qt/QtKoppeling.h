#pragma once
// The hooks to the user as the program with windows fulfils them: the message
// dialog, the system beep, the busy cursor and the clipboard. Progress lines
// go to whatever window the program hands them to.

#include <functional>
#include <string>

#include "platform/Koppeling.h"

namespace platform::qt {

class QtKoppeling : public Koppeling {
 public:
  int TonenMelding(const std::string& tekst, MeldingSoort soort, Knoppen knoppen) override;
  void Piepen(PiepSoort soort) override;
  void VoortgangRegel(const std::string& regel) override;
  void BezigCursor(bool aan) override;
  void KlembordSchrijven(const std::string& tekst) override;
  std::string KlembordLezen() override;

  // Receives the progress lines (the calculation-messages window); dropped
  // while empty.
  std::function<void(const std::string&)> VoortgangHaak;

 private:
  int bezig_ = 0;  // busy cursors set and not yet taken back
};

// The settings file of a program in the user's configuration folder
// (created when missing): <config>/<programma>.ini.
std::string InstellingenBestand(const std::string& programma);

}  // namespace platform::qt
