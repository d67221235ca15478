#pragma once
// The built-in examples as the tests go through them, and the check every
// window that shows the project passes: opened and confirmed without edits,
// on each example and in each number format, it leaves the project file
// byte for byte as it was.

#include <functional>
#include <string>
#include <vector>

namespace ormitra::test {

// Makes each built-in example in turn in a fresh problem (into the current
// folder) and runs Test on it; a failure inside names the example. An
// example that cannot be made fails the test and ends the loop.
void VoorAlleVoorbeelden(const std::function<void()>& Test);

// Where two project texts first differ: that line before, then after.
std::string Verschil(const std::string& voor, const std::string& na);

// The identity check on the project loaded now. The project is first read
// back through its own file text, so it holds only what a file can hold;
// then, for each number format (ZettenFormaat puts it in force; by default
// the numeric settings take it), each of OpenenEnOK runs (open a window,
// press OK) and a project text that changed fails the test, naming the
// format, the step and the first line that changed.
void NagaanIdentiteit(const std::vector<std::function<void()>>& OpenenEnOK,
                      const std::function<void(int Formaat)>& ZettenFormaat = {});

// The identity check on every built-in example, made in a temporary folder
// of its own: Aanpassen puts in values
// that no shown format holds exactly, then NagaanIdentiteit.
void NalopenVoorbeelden(const std::function<void()>& Aanpassen,
                        const std::vector<std::function<void()>>& OpenenEnOK,
                        const std::function<void(int Formaat)>& ZettenFormaat = {});

}  // namespace ormitra::test
