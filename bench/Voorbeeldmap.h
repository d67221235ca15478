#pragma once
// The built-in examples written once into the benchmark's own folder, in
// English, with the tools' run services (no safety file).
#include <filesystem>

#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/Rekenstart.h"
#include "platform/Haak.h"
#include "Werkmap.h"

inline const std::filesystem::path& VoorbeeldenMap() {
  static const std::filesystem::path map = [] {
    static ormitra::TGereedschapDiensten diensten;
    platform::InstallerenHaak<ormitra::TRekenDiensten>(&diensten);
    ormitra::TaalNummer = 2;
    ormitra::TaalKeuze();
    const std::filesystem::path m = bench::Werkmap("voorbeelden");
    const ormitra::test::WerkmapBlok in(m);
    bool fout = false;
    ormitra::MakenAlleVoorbeelden(fout);
    return m;
  }();
  return map;
}
