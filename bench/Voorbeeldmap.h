#pragma once
// The built-in examples written once into a folder of the benchmark's own,
// in English, with the tools' run services (no safety file).
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/Rekenstart.h"
#include "platform/Haak.h"

inline const std::filesystem::path& VoorbeeldenMap(const std::string& soort) {
  namespace fs = std::filesystem;
  static const fs::path map = [&] {
    static ormitra::TGereedschapDiensten diensten;
    platform::InstallerenHaak<ormitra::TRekenDiensten>(&diensten);
    ormitra::TaalNummer = 2;
    ormitra::TaalKeuze();
    const fs::path m = fs::temp_directory_path() / ("bench-" + soort + "-" + std::to_string(getpid()));
    fs::create_directories(m);
    const fs::path vorige = fs::current_path();
    fs::current_path(m);
    bool fout = false;
    ormitra::MakenAlleVoorbeelden(fout);
    fs::current_path(vorige);
    return m;
  }();
  return map;
}
