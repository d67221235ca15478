#pragma once
// The windows the soil layer window opens, registered in the window
// directory by one call of the shell.

namespace ormitra {

void RegistrerenGrondSubvensters();

}  // namespace ormitra
