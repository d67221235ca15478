#pragma once
// Whole-file reading and safe saving of the user's files.
//
// A save writes a temporary file beside the target and renames it over the
// target only once it is complete, so a failed save never destroys the
// earlier file.

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class BestandFout : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  BestandFout(const std::string& melding, std::string reden)
      : std::runtime_error(melding), reden_(std::move(reden)) {}
  // The system's own reason ("No space left on device"); empty when the
  // failure has none of its own.
  const std::string& Reden() const { return reden_; }

 private:
  std::string reden_;
};

// The bytes of a file; throws BestandFout when it cannot be read.
std::string LezenBestandGeheel(const std::string& pad);
// The bytes of a user's input file, which must be a regular file of at most
// maxGrootte bytes: a folder, a device or a pipe is refused before anything
// is read from it (a device such as /dev/zero would never end, a pipe would
// block), and so is a larger file. Throws BestandFout with the reason.
std::string LezenInvoerBestandBytes(const std::string& pad, std::size_t maxGrootte);
// Writes inhoud to pad through a temporary file beside it; throws BestandFout
// (and leaves any earlier file as it was) when that fails.
void OpslaanVeilig(const std::string& pad, std::string_view inhoud);

}  // namespace platform
