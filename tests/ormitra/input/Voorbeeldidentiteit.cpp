/*
 * Compares project texts in memory: the one taken before the first window opens is the baseline
 * for every format and window of that example. A difference is a non-fatal failure and the loops
 * go on. Nothing is reloaded in between, so one change can be reported again by later steps.
 */
#include "Voorbeeldidentiteit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <string>

#include "ormitra/model/Getallen.h"
#include "ormitra/model/NieuwProbleem.h"
#include "ormitra/model/Projectbestand.h"
#include "ormitra/model/Voorbeelden.h"

namespace ormitra::test {

void NalopenVoorbeelden(const std::function<void()>& Aanpassen,
                        const std::vector<std::function<void()>>& OpenenEnOK) {
  QTemporaryDir map;
  const QString vorige = QDir::currentPath();
  QDir::setCurrent(map.path());
  // The nullptr stands for VoorbeeldAardbeving, which takes a bool and so does not fit this array.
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
    Aanpassen();
    LezenProjectbestandTekst(ProjectbestandTekst());
    const std::string bestand = ProjectbestandTekst();
    for (int formaat : {0, 1, 2}) {
      NumeriekeInstellingen.UitvoerNumeriekFormaat = formaat;
      for (const auto& openenEnOK : OpenenEnOK) {
        openenEnOK();
        const std::string na = ProjectbestandTekst();
        if (na == bestand) continue;
        // The first line that changed, to tell where.
        std::size_t i = 0;
        while (i < na.size() && i < bestand.size() && na[i] == bestand[i]) ++i;
        // The excerpt starts at the newline before the change. begin is at most i, which never
        // exceeds na.size(), so both substr calls stay in range even when na is shorter.
        const std::size_t begin = bestand.rfind('\n', i) == std::string::npos ? 0 : bestand.rfind('\n', i);
        ADD_FAILURE() << "format " << formaat << " changed at: " << bestand.substr(begin, 120) << " -> "
                      << na.substr(begin, 120);
      }
    }
  }
  QDir::setCurrent(vorige);
}

}  // namespace ormitra::test
