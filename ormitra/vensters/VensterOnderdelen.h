#pragma once
// Small helpers of the code-built windows: a text of the string table as a
// Qt string, a control with its component name as object name, a button row.

#include <QHBoxLayout>
#include <QString>
#include <QWidget>
#include <initializer_list>

#include "ormitra/vensters/Venstertekst.h"

namespace ormitra {

// A control of kind W (a label, button or box with a text) in ouder.
template <class W>
W* MaakOnderdeel(QWidget* ouder, const char* naam, const QString& tekst) {
  auto* w = new W(tekst, ouder);
  w->setObjectName(naam);
  return w;
}

// The row of buttons at the bottom of a dialog, on the right.
inline QHBoxLayout* KnoppenRij(std::initializer_list<QWidget*> knoppen) {
  auto* rij = new QHBoxLayout;
  rij->addStretch();
  for (QWidget* k : knoppen) rij->addWidget(k);
  return rij;
}

}  // namespace ormitra
