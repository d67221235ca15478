#include "ormitra/plots/Gereedschap.h"

#include <QToolButton>

#include "platform/qt/Iconen.h"

namespace ormitra {

QToolButton* GereedschapKnop(QWidget* ouder, const char* naam, const char* icoon, const QString& tekst,
                             const QString& hint) {
  auto* k = new QToolButton(ouder);
  k->setObjectName(naam);
  const QIcon i = platform::qt::ThemaIcoon(QString::fromLatin1(icoon));
  if (i.isNull())
    k->setText(tekst);
  else
    k->setIcon(i);
  k->setToolTip(hint);
  k->setAccessibleName(hint);
  k->setAutoRaise(true);
  return k;
}

}  // namespace ormitra
