#include "tests/support/voorbeelden/Voorbeeldidentiteit.h"

#include <gtest/gtest.h>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "tests/support/TijdelijkeMap.h"

namespace ormitra::test {

void VoorAlleVoorbeelden(const std::function<void()>& Test) {
  for (const TVoorbeeld& v : Voorbeelden) {
    SCOPED_TRACE(std::string(v.Bestandsnaam));
    InitialiserenInvoer();
    bool fout = false;
    v.Maken(fout);
    ASSERT_FALSE(fout) << "the example could not be made";
    Test();
  }
}

std::string Verschil(const std::string& voor, const std::string& na) {
  std::size_t i = 0;
  while (i < voor.size() && i < na.size() && voor[i] == na[i]) ++i;
  const std::size_t regel = voor.rfind('\n', i);
  const std::size_t begin = regel == std::string::npos ? 0 : regel;
  return voor.substr(begin, 120) + " -> " + na.substr(begin, 120);
}

void NagaanIdentiteit(const std::vector<std::function<void()>>& OpenenEnOK,
                      const std::function<void(int Formaat)>& ZettenFormaat) {
  LezenProjectbestandTekst(ProjectbestandTekst());
  const std::string bestand = ProjectbestandTekst();
  for (int formaat : {0, 1, 2}) {
    if (ZettenFormaat)
      ZettenFormaat(formaat);
    else
      NumeriekeInstellingen.UitvoerNumeriekFormaat = formaat;
    for (std::size_t stap = 0; stap < OpenenEnOK.size(); ++stap) {
      OpenenEnOK[stap]();
      const std::string na = ProjectbestandTekst();
      if (na != bestand)
        ADD_FAILURE() << "format " << formaat << ", step " << stap + 1 << " changed at: " << Verschil(bestand, na);
    }
  }
}

void NalopenVoorbeelden(const std::function<void()>& Aanpassen,
                        const std::vector<std::function<void()>>& OpenenEnOK,
                        const std::function<void(int Formaat)>& ZettenFormaat) {
  const TijdelijkeMap map("ormitra-identiteit");
  const WerkmapBlok werkmap(map);
  VoorAlleVoorbeelden([&] {
    Aanpassen();
    NagaanIdentiteit(OpenenEnOK, ZettenFormaat);
  });
}

}  // namespace ormitra::test
