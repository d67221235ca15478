// The phase tab row: its events come in the order the windows rely on.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "ormitra/vensters/TabSet.h"
#include "../QtTestApplicatie.h"

namespace ormitra {
namespace {

class TabSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ZorgenVoorApplicatie();
    tabs = std::make_unique<TTabSet>(nullptr, "TabSet1");
    tabs->setAccessibleName("Bouwfasen");
    for (const char* t : {"Phase no. 1", "Phase no. 2", "Phase no. 3"}) tabs->Toevoegen(t);
    tabs->OnChange = [this](int nieuw, bool& toestaan) {
      log.push_back("change " + std::to_string(tabs->TabIndex()) + "->" + std::to_string(nieuw) + " bar " +
                    std::to_string(tabs->currentIndex() == tabs->TabIndex() || tabs->TabIndex() < 0));
      toestaan = !weigeren;
    };
    tabs->OnClick = [this] { log.push_back("click " + std::to_string(tabs->TabIndex())); };
    tabs->resize(400, 30);
    tabs->show();
  }
  std::unique_ptr<TTabSet> tabs;
  std::vector<std::string> log;
  bool weigeren = false;
};

TEST_F(TabSetTest, OrderOfTheEvents) {
  EXPECT_EQ(tabs->TabIndex(), -1);  // tabs added: none selected yet
  EXPECT_TRUE(log.empty());
  tabs->TabIndex(0);  // from code: both events
  tabs->TabIndex(0);  // the same index: none
  QTest::mouseClick(tabs.get(), Qt::LeftButton, {}, tabs->tabRect(2).center());
  QTest::mouseClick(tabs.get(), Qt::LeftButton, {}, tabs->tabRect(2).center());
  QTest::keyClick(tabs.get(), Qt::Key_Left);
  EXPECT_EQ(log, (std::vector<std::string>{"change -1->0 bar 1", "click 0", "change 0->2 bar 1", "click 2",
                                           "change 2->1 bar 1", "click 1"}));
  EXPECT_EQ(tabs->currentIndex(), 1);
}

TEST_F(TabSetTest, RefusedChangeKeepsTheTab) {
  tabs->TabIndex(1);
  log.clear();
  weigeren = true;
  EXPECT_FALSE(tabs->TabIndex(2));
  QTest::mouseClick(tabs.get(), Qt::LeftButton, {}, tabs->tabRect(0).center());
  EXPECT_EQ(tabs->TabIndex(), 1);
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_EQ(log, (std::vector<std::string>{"change 1->2 bar 1", "change 1->0 bar 1"}));
}

// A screen reader or desktop test tool presses a tab through the
// accessibility interface: the window's events run as for a click, and a
// refused change leaves the bar on its tab.
TEST_F(TabSetTest, TabPressedFromOutside) {
  tabs->TabIndex(0);
  log.clear();
  auto drukken = [this](int i) {
    QAccessibleInterface* balk = QAccessible::queryAccessibleInterface(tabs.get());
    ASSERT_NE(balk, nullptr);
    QAccessibleInterface* tab = balk->child(i);
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->actionInterface(), nullptr);
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  };
  drukken(2);
  EXPECT_EQ(tabs->TabIndex(), 2);
  EXPECT_EQ(tabs->currentIndex(), 2);
  weigeren = true;
  drukken(1);
  EXPECT_EQ(tabs->TabIndex(), 2);
  EXPECT_EQ(tabs->currentIndex(), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"change 0->2 bar 1", "click 2", "change 2->1 bar 1"}));
}

TEST_F(TabSetTest, ClearAndOutOfRange) {
  tabs->TabIndex(2);
  log.clear();
  tabs->TabIndex(3);
  tabs->TabIndex(-2);
  EXPECT_EQ(tabs->TabIndex(), 2);
  tabs->Wissen();
  EXPECT_EQ(tabs->TabIndex(), -1);
  EXPECT_EQ(tabs->Aantal(), 0);
  EXPECT_TRUE(log.empty());
  tabs->Toevoegen("Phase no. 1");
  EXPECT_EQ(tabs->TabIndex(), -1);
  tabs->TabIndex(0);
  EXPECT_EQ(log, (std::vector<std::string>{"change -1->0 bar 1", "click 0"}));
}

}  // namespace
}  // namespace ormitra
