#pragma once
// A built-in example written into the current folder, read back as a
// project and run as the start button runs it, with a plain-text report:
// what the result plot tests draw from.

#include <gtest/gtest.h>

#include <string>

#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Projectbestand.h"
#include "ormitra/model/RTF.h"
#include "ormitra/run/Rekenstart.h"

namespace ormitra::test {

// Voorbeeld writes the example as Project; call inside
// ASSERT_NO_FATAL_FAILURE so that a failed read or run stops the test.
inline void BerekenenVoorbeeld(void (*Voorbeeld)(), const std::string& Project) {
  Voorbeeld();
  bool fout = true;
  InlezenProjectBestand(Project, fout);
  ASSERT_FALSE(fout);
  RTFUitvoer = false;
  MainForm.Databestand = Project;
  InstallerenRekenHaken();
  ASSERT_EQ(StartenBerekening(Project), TRekenUitkomst::Voltooid);
}

}  // namespace ormitra::test
