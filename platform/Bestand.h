#pragma once
// Whole-file reading and safe saving of the user's files.
//
// A save writes a temporary file beside the target and renames it over the
// target only once it is complete, so a failed save never destroys the
// earlier file.

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class BestandFout : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of a file; throws BestandFout when it cannot be read.
std::string LezenBestandGeheel(const std::string& pad);
// Writes inhoud to pad through a temporary file beside it; throws BestandFout
// (and leaves any earlier file as it was) when that fails.
void OpslaanVeilig(const std::string& pad, std::string_view inhoud);

}  // namespace platform
