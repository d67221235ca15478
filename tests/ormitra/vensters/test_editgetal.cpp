// A number field guarded against text that is no number or outside its
// range: what the user typed is put back when the field is left, and the
// window hears of it whichever change signal it stores on.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <string>

#include "../QtTestApplicatie.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/vensters/EditGetal.h"
#include "platform/Koppeling.h"

namespace ormitra {
namespace {

TEST(NumberField, LeftWithARefusedTextItGetsItsEarlierTextBackAndTheWindowHears) {
  test::ZorgenVoorApplicatie();
  TaalBasis = 20000;
  platform::OpnameKoppeling haak;
  platform::HaakBlok blok{haak};
  QWidget venster;
  new QVBoxLayout(&venster);
  auto* label = new QLabel("&Level of the concrete:", &venster);
  auto* edit = new QLineEdit(&venster);
  label->setBuddy(edit);
  venster.layout()->addWidget(label);
  venster.layout()->addWidget(edit);
  VulEdit(edit, -2.125, "-2.13");
  BewakenGetalEdit(edit, TGrootheid::Peil);
  std::vector<QString> gewijzigd, bewerkt;
  QObject::connect(edit, &QLineEdit::textChanged, [&](const QString& t) { gewijzigd.push_back(t); });
  QObject::connect(edit, &QLineEdit::textEdited, [&](const QString& t) { bewerkt.push_back(t); });

  auto typen = [&](const char* tekst) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, tekst);
    QTest::keyClick(edit, Qt::Key_Return);
  };
  typen("2e6");
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst,
            "Level of the concrete: 2e6 lies outside the valid range -1000000 <= value <= 1000000. The earlier value "
            "is kept.");
  EXPECT_EQ(haak.piepen, std::vector<platform::PiepSoort>{platform::PiepSoort::Fout});
  EXPECT_EQ(edit->text(), "-2.13");
  EXPECT_EQ(LeesEdit(edit), -2.125);  // the filled number, not the shown one
  EXPECT_EQ(gewijzigd.back(), "-2.13");
  EXPECT_EQ(bewerkt.back(), "-2.13");

  // A number in range is the new earlier value.
  typen("3,5");
  EXPECT_EQ(haak.meldingen.size(), 1u);
  EXPECT_DOUBLE_EQ(LeesEdit(edit), 3.5);
  typen("1,2,3");
  ASSERT_EQ(haak.meldingen.size(), 2u);
  EXPECT_EQ(haak.meldingen[1].tekst, "Level of the concrete: \"1,2,3\" is not a number. The earlier value is kept.");
  EXPECT_EQ(edit->text(), "3,5");
}

TEST(NumberField, TheMessageNamesTheFieldWithOneColon) {
  // The field's name comes from its accessible name, its label or its
  // tooltip; windows often give the label's text, colon and all, as the
  // accessible name, and the message puts its own colon after the name.
  test::ZorgenVoorApplicatie();
  TaalBasis = 20000;
  const char* naam = "Reference peak ground acceleration on type A ground (agR)";
  const std::string verwacht = std::string(naam) + ": a number is expected. The earlier value is kept.";
  const struct {
    const char* bron;
    std::function<void(QLabel*, QLineEdit*)> geven;
  } gevallen[] = {
      {"accessible name", [&](QLabel*, QLineEdit* e) { e->setAccessibleName(QString(naam) + ":"); }},
      {"label", [&](QLabel* l, QLineEdit* e) {
         l->setText(QString("&") + naam + " : ");
         l->setBuddy(e);
       }},
      {"tooltip", [&](QLabel*, QLineEdit* e) { e->setToolTip(QString(naam) + ":"); }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.bron);
    platform::OpnameKoppeling haak;
    platform::HaakBlok blok{haak};
    QWidget venster;
    new QVBoxLayout(&venster);
    auto* label = new QLabel(&venster);
    auto* edit = new QLineEdit(&venster);
    venster.layout()->addWidget(label);
    venster.layout()->addWidget(edit);
    g.geven(label, edit);
    VulEdit(edit, 0.2, "0.2");
    BewakenGetalEdit(edit, TGrootheid::Peil);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(haak.meldingen.size(), 1u);
    EXPECT_EQ(haak.meldingen[0].tekst, verwacht);
  }
}

}  // namespace
}  // namespace ormitra
