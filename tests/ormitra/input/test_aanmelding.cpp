// The input windows that make themselves known by the line at the bottom of
// their source: each under a name of its own, and what the directory opens
// by that name is the window of that name, brought forward when it is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QPointer>

#include "InvoerTest.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/vensters/Vensteraanmelding.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra::test {
namespace {

TEST(AnnouncedInputWindows, EachHasANameOfItsOwnAndOpensAsThatWindow) {
  BeginnenInvoerTest();
  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
  VoorbeeldEenvoudig();
  RegistrerenAangemeldeVensters();

  std::vector<TVensterNaam> namen = AangemeldeVensters();
  ASSERT_FALSE(namen.empty()) << "the windows' files were left out of the program";
  // Two classes under one name would open each other's window.
  std::vector<std::string_view> teksten(namen.begin(), namen.end());
  std::sort(teksten.begin(), teksten.end());
  EXPECT_EQ(std::adjacent_find(teksten.begin(), teksten.end()), teksten.end());

  auto sluitenAlles = [&] {
    for (const TVensterNaam n : namen) delete Formvariabele(n).data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  for (const TVensterNaam naam : namen) {
    SCOPED_TRACE(naam);
    EXPECT_TRUE(OpenerBekend(naam));
    QWidget* w = OpenenVenster(naam, 1);
    QApplication::processEvents();
    // The hub opens on its first condition and stays behind it.
    if (naam != Vensternaam::VelstoHorizontaleCondities1) {
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->objectName().toStdString(), naam.Tekst());
      EXPECT_EQ(Formvariabele(naam).data(), w);
      // Opened again it is brought forward, or, for a window of its
      // moment, replaced: never two at once.
      const QPointer<QWidget> eerste = w;
      QWidget* weer = OpenenVenster(naam, 1);
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(Formvariabele(naam).data(), weer);
      EXPECT_TRUE(weer == eerste || eerste.isNull());
    }
    sluitenAlles();
    EXPECT_TRUE(Formvariabele(naam).isNull());
  }
}

}  // namespace
}  // namespace ormitra::test
