#pragma once
// A check box or radio button worked as assistive technology works it: the
// screen reader's toggle action sets the state without a click, so a window
// that listens to clicks only would not follow.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <gtest/gtest.h>

namespace toegang {

inline void Wisselen(QAbstractButton* Knop) {
  ASSERT_NE(Knop, nullptr);
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(Knop);
  ASSERT_NE(i, nullptr);
  ASSERT_NE(i->actionInterface(), nullptr);
  ASSERT_TRUE(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()))
      << Knop->objectName().toStdString();
  i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

}  // namespace toegang
