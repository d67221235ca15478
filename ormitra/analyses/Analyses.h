#pragma once
// The analyses' services that the engine reaches through its hooks. The run
// calls InstallerenAnalyses once before it calculates (and the tests that
// drive the engine do the same); nothing is installed by a static
// constructor.

namespace ormitra {

// Installs every hook of the engine that this library serves: the
// diaphragm-wall stiffness (MKappaStijfheid). Calling it again is harmless.
void InstallerenAnalyses();

}  // namespace ormitra
