#pragma once
// A count field keeps only digits as it is typed: a sign, a decimal comma
// or a letter makes no count, so it goes at once.

#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>
#include <string>

#include "ormitra/model/Getallen.h"

namespace ormitra {

// Removes what is not a digit from Edit (without running its change
// handlers again) and gives the text it keeps.
inline QString HoudenCijfers(QLineEdit* Edit) {
  std::string tekst = Edit->text().toStdString();
  VerwijderenNietCijfers(tekst);
  const QString schoon = QString::fromStdString(tekst);
  if (schoon != Edit->text()) {
    const QSignalBlocker stil(Edit);
    Edit->setText(schoon);
  }
  return schoon;
}

}  // namespace ormitra
