#pragma once
// What the benchmarks of windows start from: the application offscreen, the
// benchmark's own folder as the current folder, settings in memory and a
// user who answers every question with the default.
#include <QApplication>
#include <QDir>
#include <QString>
#include <memory>

#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "Werkmap.h"

struct Vensteromgeving {
  int argc = 1;
  char naam[8] = "bench";
  char* argv[2] = {naam, nullptr};
  std::unique_ptr<QApplication> app;
  const QDir map{QString::fromStdString(bench::Werkmap().string())};
  platform::GeheugenRegister reg;
  platform::StilleKoppeling haak;

  Vensteromgeving() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
    QDir::setCurrent(map.path());
    platform::InstallerenInstellingen(&reg);
    platform::InstallerenHaak(&haak);
  }
};
