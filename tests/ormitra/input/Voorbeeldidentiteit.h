#pragma once
// The check every input window passes: on each built-in example, opening
// the window and pressing OK without edits leaves the project file byte for
// byte as it was, in each of the three number formats.

#include <functional>
#include <vector>

namespace ormitra::test {

// Loads each built-in example, lets Aanpassen put in values that no shown
// format holds exactly, reads the project back through its file, then, for
// each number format, runs each of OpenenEnOK (open a window, press OK) and
// reports a failure naming the first line of the file that changed.
void NalopenVoorbeelden(const std::function<void()>& Aanpassen,
                        const std::vector<std::function<void()>>& OpenenEnOK);

}  // namespace ormitra::test
