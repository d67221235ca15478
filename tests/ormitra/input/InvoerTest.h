#pragma once
// What the input-window tests share: the built-in examples one by one, and
// where two project texts first differ (a typed key is in QtTestApplicatie.h).

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <functional>
#include <string>
#include <vector>

#include "ormitra/model/NieuwProbleem.h"
#include "ormitra/model/Voorbeelden.h"
#include "tests/ormitra/QtTestApplicatie.h"

namespace ormitra::test {

// Loads each of the seven built-in examples in turn (into the current
// folder) and runs Test on it.
inline void VoorAlleVoorbeelden(const std::function<void()>& Test) {
  void (*voorbeelden[])() = {VoorbeeldEenvoudig, VoorbeeldEenvoudigTriLineair, VoorbeeldOnderwaterbeton,
                             VoorbeeldCulmann, VoorbeeldDiepwand, VoorbeeldAFDA, nullptr};
  for (auto voorbeeld : voorbeelden) {
    InitialiserenInvoer();
    if (voorbeeld) {
      voorbeeld();
    } else {
      bool fout = false;
      VoorbeeldAardbeving(fout);
      ASSERT_FALSE(fout);
    }
    Test();
  }
}

// The line where two texts first differ, before and after.
inline std::string Verschil(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  const std::size_t begin = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i);
  return a.substr(begin, 120) + " -> " + b.substr(begin, 120);
}

}  // namespace ormitra::test
