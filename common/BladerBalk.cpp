#include "common/BladerBalk.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>

namespace common {

TBladerBalk MaakBladerBalk(QWidget* Venster, QTextBrowser* Browser, const char* TerugNaam, const char* VooruitNaam,
                           std::initializer_list<const char*> Meer, const char* SluitenNaam,
                           const QString& SluitenTekst) {
  TBladerBalk b;
  b.Balk = new QHBoxLayout;
  const auto knop = [&](const char* naam) {
    auto* k = new QToolButton(Venster);
    k->setObjectName(QString::fromLatin1(naam));
    b.Balk->addWidget(k);
    return k;
  };
  b.Terug = knop(TerugNaam);
  b.Vooruit = knop(VooruitNaam);
  b.Terug->setArrowType(Qt::LeftArrow);
  b.Vooruit->setArrowType(Qt::RightArrow);
  for (const char* naam : Meer) b.Meer.push_back(knop(naam));
  b.Balk->addStretch();
  b.Sluiten = new QPushButton(SluitenTekst, Venster);
  b.Sluiten->setObjectName(QString::fromLatin1(SluitenNaam));
  b.Balk->addWidget(b.Sluiten);
  QObject::connect(b.Terug, &QToolButton::clicked, Browser, &QTextBrowser::backward);
  QObject::connect(b.Vooruit, &QToolButton::clicked, Browser, &QTextBrowser::forward);
  return b;
}

}  // namespace common
