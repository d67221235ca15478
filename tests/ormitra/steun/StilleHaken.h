#pragma once
// The hooks a test of a window or of its checks installs for its life: the
// user replaced by a recorder (messages and beeps are kept, a dialog is
// answered), and the run's services by ones whose safety store writes
// nothing but keeps the site codes it was called with, so that an error
// caught in a handler leaves no file behind. A test fixture derives from it
// beside ::testing::Test and reads rec and diensten.codes.

#include <string>
#include <vector>

#include "ormitra/run/Rekenstart.h"
#include "platform/Koppeling.h"

namespace ormitra::test {

// The run's services with the safety store's site codes recorded.
struct TVeiligheidsOpname : TRunDiensten {
  std::vector<std::string> codes;
  void SafetyStore(bool, const std::string& code) override { codes.push_back(code); }
};

struct TStilleHaken {
  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
  TVeiligheidsOpname diensten;
  platform::HaakBlok dienstenBlok{diensten};
};

}  // namespace ormitra::test
