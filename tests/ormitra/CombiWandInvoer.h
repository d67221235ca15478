#pragma once

// The combi-wall the window tests apply: a tube of 1220 x 16 mm, 20 m long,
// between two AZ 26 piles of 14 m at steel 355, so that it makes two
// sections and a description longer than a profile name.

#include <QComboBox>
#include <QLineEdit>
#include <utility>

#include "ormitra/input/wall/VelstoCombiWand.h"

namespace ormitra::test {

inline void CombiWandInvullen(TVelstoCombiWall1* c) {
  for (auto [e, t] : {std::pair{c->Edit2, "1.22"}, {c->Edit3, "0.016"}, {c->Edit4, "20"}, {c->Edit6, "5.551E-4"}, {c->Edit7, "0.63"}, {c->Edit8, "14"}})
    e->setText(QString::fromLatin1(t));
  c->Edit5->setText("AZ 26");
  c->ComboBox1->setCurrentText("355");
}

}  // namespace ormitra::test
