#pragma once
// Small helpers of the code-built windows: a text of the string table as a
// Qt string, a control with its component name as object name, a button row.

#include <QHBoxLayout>
#include <QString>
#include <QToolButton>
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

// An arrow button of a count (up or down), named by the step it takes.
inline QToolButton* Pijl(QWidget* ouder, const char* naam, Qt::ArrowType pijl, const QString& stap) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(naam);
  k->setArrowType(pijl);
  k->setAccessibleName(stap);
  return k;
}

// The row of buttons at the bottom of a dialog, on the right.
inline QHBoxLayout* KnoppenRij(std::initializer_list<QWidget*> knoppen) {
  auto* rij = new QHBoxLayout;
  rij->addStretch();
  for (QWidget* k : knoppen) rij->addWidget(k);
  return rij;
}

}  // namespace ormitra
