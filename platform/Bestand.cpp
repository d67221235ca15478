#include "platform/Bestand.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

std::string LezenBestandGeheel(const std::string& pad) {
  std::error_code fout;
  if (std::filesystem::is_directory(pad, fout))
    throw BestandFout("cannot read " + pad + ": it is a folder");
  std::ifstream in(pad, std::ios::binary);
  if (!in) throw BestandFout("cannot open " + pad);
  std::ostringstream uit;
  uit << in.rdbuf();
  if (in.bad()) throw BestandFout("cannot read " + pad);
  return std::move(uit).str();
}

void OpslaanVeilig(const std::string& pad, std::string_view inhoud) {
  // A name of its own per save, so two saves of one process never share it.
  static std::atomic<unsigned> volgnummer{0};
  const auto tik = std::chrono::steady_clock::now().time_since_epoch().count();
  const std::string tijdelijk =
      pad + ".~" + std::to_string(tik % 1000000007) + "-" + std::to_string(++volgnummer);
  {
    std::ofstream uit(tijdelijk, std::ios::binary | std::ios::trunc);
    if (!uit) throw BestandFout("cannot create " + tijdelijk);
    uit.write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
    uit.flush();
    if (!uit) {
      uit.close();
      std::error_code weg;
      std::filesystem::remove(tijdelijk, weg);
      throw BestandFout("cannot write " + tijdelijk);
    }
  }
  std::error_code fout;
  std::filesystem::rename(tijdelijk, pad, fout);
  if (fout) {
    std::error_code weg;
    std::filesystem::remove(tijdelijk, weg);
    throw BestandFout("cannot replace " + pad + ": " + fout.message());
  }
}

}  // namespace platform
