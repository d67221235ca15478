// The page-settings dialog on a printer and the logo dialog with the pile
// program's defaults: what the printer follows, what is stored and when.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "tests/ormitra/Schermbeeld.h"
#include "common/LogoDialoog.h"
#include "common/PapierInstellingen.h"
#include "common/RichPreview.h"
#include "platform/Register.h"
#include "tests/common/MetInstellingen.h"
#include "tests/ormitra/QtTestApplicatie.h"

namespace common {
namespace {

class Papier : public test::MetInstellingen {
 protected:
  static TPapierTeksten Teksten() {
    return {"Setups printing on paper", "Direction of printing", "Portrait", "Landscape", "Loading BITMAP logo",
            "&Text borders", "&Paper margins TEXT", "OK", "Cancel", "Border lines on", "Border lines off"};
  }
};

TEST_F(Papier, FirstUseEndsInLandscapeWithBorders) {
  TRichPrinter p;
  bool kaders = false;
  TSetupEdit d(nullptr, p, kaders, Teksten());
  EXPECT_TRUE(kaders);
  // No settings yet: the printer is set to portrait, then the landscape
  // button is checked (the direction code is still 0) and turns it.
  EXPECT_TRUE(d.RadioButton2->isChecked());
  EXPECT_EQ(p.Orientation, QPageLayout::Landscape);
  EXPECT_FALSE(register_.SleutelBestaat(RichPrintMarges));
  d.RadioButton1->click();
  EXPECT_EQ(p.Orientation, QPageLayout::Portrait);
  d.BitBtn2->click();
  EXPECT_EQ(register_.LezenGeheel(RichPrintMarges, "CodeDirection", -1), 1);
  EXPECT_EQ(register_.LezenGeheel(RichPrintMarges, "CodeMeasurement", -1), 1);
  EXPECT_DOUBLE_EQ(register_.LezenReeel(RichPrintMarges, "MarginTop", 0), 30);
  EXPECT_TRUE(testbeeld::Getekend(&d));
  EXPECT_TRUE(platform::qt::NamelozeBedieningen(&d).isEmpty());
}

TEST_F(Papier, BorderToggleStoresAtOnce) {
  TRichPrinter p;
  bool kaders = false;
  TSetupEdit d(nullptr, p, kaders, Teksten());
  d.BitBtn7->click();
  EXPECT_FALSE(kaders);
  EXPECT_EQ(register_.Lezen(RichPrintMarges, "Kaderlijnen"), platform::RegisterWaarde(false));
  d.BitBtn7->click();
  EXPECT_EQ(register_.Lezen(RichPrintMarges, "Kaderlijnen"), platform::RegisterWaarde(true));
  EXPECT_EQ(d.BitBtn7->toolTip(), "Border lines on");
}

TEST_F(Papier, MarginsChosenAndStoredInTheirUnit) {
  TRichPrinter p;
  bool kaders = true;
  TSetupEdit d(nullptr, p, kaders, Teksten());
  // The page-setup dialog starts from the printer's margins in hundredths of
  // a millimetre; 20 mm chosen all round.
  QMarginsF getoond;
  d.PaginaDialoogHaak = [&](const QMarginsF& m) {
    getoond = m;
    return std::optional<QMarginsF>(QMarginsF(2000, 2000, 2000, 2000));
  };
  d.BitBtn5->click();
  EXPECT_EQ(getoond, QMarginsF(2500, 3000, 1500, 2500));
  EXPECT_DOUBLE_EQ(p.MarginLeft(), 20);
  EXPECT_DOUBLE_EQ(p.MarginBottom(), 20);
  EXPECT_DOUBLE_EQ(register_.LezenReeel(RichPrintMarges, "MarginRight", 0), 20);

  // Margins stored in inches reach a millimetre printer converted, not as
  // millimetres (1 inch = 25.4 mm).
  register_.SchrijvenGeheel(RichPrintMarges, "CodeMeasurement", 0);
  register_.SchrijvenReeel(RichPrintMarges, "MarginLeft", 1.0);
  register_.SchrijvenReeel(RichPrintMarges, "MarginTop", 0.5);
  TRichPrinter q;
  TSetupEdit e(nullptr, q, kaders, Teksten());
  EXPECT_DOUBLE_EQ(q.MarginLeft(), 25.4);
  EXPECT_NEAR(q.MarginTop(), 12.7, 1e-9);
  EXPECT_EQ(q.HeaderFormat, "<100");

  // A margin not stored yet (the border switch made the subkey alone)
  // keeps the printer's own; one stored as text is the read error.
  register_.WaardeVerwijderen(RichPrintMarges, "MarginTop");
  TRichPrinter r;
  TSetupEdit f(nullptr, r, kaders, Teksten());
  EXPECT_DOUBLE_EQ(r.MarginTop(), 30);
  EXPECT_DOUBLE_EQ(r.MarginLeft(), 25.4);
  register_.SchrijvenTekst(RichPrintMarges, "MarginTop", "abc");
  TRichPrinter s;
  EXPECT_THROW(TSetupEdit(nullptr, s, kaders, Teksten()), platform::RegisterFout);
}

// The printer's own page dialog of a printer that keeps its margins: it
// starts from the stored margins, not the printer's defaults, and what the
// user confirms is stored; a cancelled dialog stores nothing.
TEST_F(Papier, PageDialogOfAPrinterThatKeepsItsMargins) {
  register_.SchrijvenGeheel(RichPrintMarges, "CodeMeasurement", 1);
  for (const char* n : {"MarginLeft", "MarginTop", "MarginBottom", "MarginRight"})
    register_.SchrijvenReeel(RichPrintMarges, n, 12.0);
  register_.SchrijvenGeheel(RichPrintMarges, "CodeDirection", 0);
  TRichPrinter p;
  p.SaveMargins = true;
  QMarginsF getoond;
  const bool bevestigd = MargesKiezen(
      p,
      [&](const QMarginsF& m) {
        getoond = m;
        return std::optional<QMarginsF>(QMarginsF(1500, 1600, 1700, 1800));
      },
      nullptr);
  EXPECT_TRUE(bevestigd);
  EXPECT_EQ(getoond, QMarginsF(1200, 1200, 1200, 1200));
  EXPECT_EQ(p.Orientation, QPageLayout::Landscape);
  EXPECT_DOUBLE_EQ(register_.LezenReeel(RichPrintMarges, "MarginLeft", 0), 15);
  EXPECT_DOUBLE_EQ(register_.LezenReeel(RichPrintMarges, "MarginBottom", 0), 18);
  EXPECT_EQ(register_.LezenGeheel(RichPrintMarges, "CodeDirection", -1), 0);
  EXPECT_FALSE(MargesKiezen(
      p, [](const QMarginsF&) { return std::optional<QMarginsF>(); }, nullptr));
  EXPECT_DOUBLE_EQ(register_.LezenReeel(RichPrintMarges, "MarginLeft", 0), 15);
  // A printer that does not keep them leaves the stored margins alone.
  TRichPrinter q;
  MargesKiezen(
      q, [](const QMarginsF&) { return std::optional<QMarginsF>(QMarginsF(900, 900, 900, 900)); }, nullptr);
  EXPECT_DOUBLE_EQ(q.MarginLeft(), 9);
  EXPECT_DOUBLE_EQ(register_.LezenReeel(RichPrintMarges, "MarginLeft", 0), 15);
}

TEST_F(Papier, LogoDialogWithThePileProgramsDefaults) {
  const std::string sleutel = "Tarvelo.Instel/BedrijfsLogo";
  const TLogoInstellingen start = LezenLogo(sleutel, TLogoInstellingen{0, 0, 15, 15, {}, false});
  TLogoDialoog d(
      nullptr, TLogoTeksten{}, start, [](double x) { return QString::asprintf("%6.3f", x); },
      [](const QString& s) { return s.trimmed().toDouble(); },
      [&](const TLogoInstellingen& l) { OpslaanLogo("Tarvelo.Instel/Bedrijfslogo", l); });
  EXPECT_EQ(d.MaskEdit1->text(), " 0.000");
  EXPECT_EQ(d.MaskEdit3->text(), "15.000");
  EXPECT_EQ(d.MaskEdit4->text(), "15.000");
  // The program empties the picture when no file is named.
  d.BitBtn3->click();
  EXPECT_TRUE(d.Label7->isVisibleTo(&d));
  d.BitBtn2->click();
  EXPECT_EQ(register_.Lezen(sleutel, "GeenLogo"), platform::RegisterWaarde(true));
  EXPECT_EQ(register_.Lezen(sleutel, "WidthLogo"), platform::RegisterWaarde(15.0));
  EXPECT_EQ(register_.Lezen(sleutel, "LogoFileName"), platform::RegisterWaarde(std::string()));
}

TEST(Liniaal, TicksEveryTenMillimetresOrEveryInch) {
  ormitra::test::ZorgenVoorApplicatie();
  TLiniaal l(nullptr, Qt::Horizontal);
  // A4 across, 210 mm on 630 pixels: n = 21 ticks of 10 mm, 30 pixels apart,
  // every other one numbered.
  l.Zetten(210, false, 630);
  auto s = l.Strepen();
  ASSERT_EQ(s.size(), 23u);
  EXPECT_EQ(s[1].positie, 30);
  EXPECT_EQ(s[1].getal, 0);
  EXPECT_EQ(s[2].getal, 20);
  EXPECT_EQ(s[22].positie, 660);
  // 8.27 inches on 827 pixels: n = 8, step Round(8.27/8) = 1 inch,
  // Round(8*1/8.27*827/8) = 100 pixels apart, every tick numbered.
  l.Zetten(8.27, true, 827);
  s = l.Strepen();
  ASSERT_EQ(s.size(), 10u);
  EXPECT_EQ(s[1].positie, 100);
  EXPECT_EQ(s[1].getal, 1);
  EXPECT_EQ(s[3].getal, 3);
}

}  // namespace
}  // namespace common
