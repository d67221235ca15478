#pragma once

#include <string>

namespace platform {

// Why an existing file may not be replaced by a save, whoever runs the
// program. A save renames a new file over the old one, which the folder's
// rights allow whatever the file's own protection says, so the protection
// is asked first. The superuser may open any file for writing, so the file's
// own read-only mark (no write right for its owner) counts before the open.
enum class Schrijfbescherming {
  Geen,                        // not there, not a plain file, or writable
  AlleenLezen,                 // read-only: its mode, or no right to write it
  Onveranderlijk,              // the immutable or append-only attribute
  AlleenLezenBestandssysteem,  // a file system mounted read-only
};
Schrijfbescherming SchrijfbeschermingVan(const std::string& pad);

}  // namespace platform
