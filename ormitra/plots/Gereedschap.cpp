#include "ormitra/plots/Gereedschap.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include "ormitra/plots/KrachtVerdeling.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/vensters/Venstertekst.h"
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

namespace plots {

TPlotKop MakenPlotKop(QWidget* Ouder, QBoxLayout* In, int TitelTekst, const std::array<const char*, 6>& Namen,
                      int Tussenruimte) {
  TPlotKop k;
  k.Titel = new QLabel(Tekst(TitelTekst), Ouder);
  k.Titel->setObjectName(QString::fromLatin1(Namen[0]));
  QFont vet = k.Titel->font();
  vet.setBold(true);
  k.Titel->setFont(vet);
  k.ZoomLabel = new QLabel(Ouder);
  k.ZoomLabel->setObjectName(QString::fromLatin1(Namen[1]));
  k.Kopieren = PlotKnop(Ouder, Namen[2], "edit-copy", 1239);
  k.Printen = PlotKnop(Ouder, Namen[3], "document-print", 1240);
  k.Vergroten = PlotKnop(Ouder, Namen[4], "zoom-in", 1241);
  k.Verkleinen = PlotKnop(Ouder, Namen[5], "zoom-out", 1242);
  k.Verkleinen->setEnabled(false);
  In->addWidget(k.Titel);
  In->addStretch();
  In->addWidget(k.ZoomLabel);
  In->addWidget(k.Kopieren);
  In->addWidget(k.Printen);
  if (Tussenruimte > 0) In->addSpacing(Tussenruimte);
  In->addWidget(k.Vergroten);
  In->addWidget(k.Verkleinen);
  return k;
}

std::array<QLabel*, 3> MakenMeldingen(QWidget* Ouder, QBoxLayout* In, const std::array<const char*, 3>& Namen) {
  auto* kolom = new QVBoxLayout;
  In->addLayout(kolom);
  const char* const kleuren[3] = {"red", "green", "red"};
  std::array<QLabel*, 3> r{};
  for (int i = 0; i < 3; ++i) {
    r[i] = new QLabel(Ouder);
    r[i]->setObjectName(QString::fromLatin1(Namen[i]));
    r[i]->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(QLatin1String(kleuren[i])));
    kolom->addWidget(r[i]);
  }
  r[2]->hide();
  return r;
}

THulpSluiten MakenHulpSluiten(QWidget* Ouder, QBoxLayout* In, int HulpTekst) {
  auto* kolom = new QVBoxLayout;
  THulpSluiten k;
  k.Hulp = new QPushButton(Tekst(HulpTekst), Ouder);
  k.Hulp->setObjectName(QStringLiteral("BitBtn2"));
  k.Hulp->setToolTip(Tekst(83));
  k.Sluiten = new QPushButton(Tekst(312), Ouder);
  k.Sluiten->setObjectName(QStringLiteral("BitBtn1"));
  k.Sluiten->setToolTip(Tekst(311));
  kolom->addWidget(k.Hulp);
  kolom->addWidget(k.Sluiten);
  In->addLayout(kolom);
  return k;
}

TPlotScroll MakenPlotScroll(QWidget* Ouder, const char* ScrollNaam, const char* PlotNaam, const QString& Toegankelijk,
                            QSize Minimum) {
  TPlotScroll r;
  r.Scroll = new QScrollArea(Ouder);
  r.Scroll->setObjectName(QString::fromLatin1(ScrollNaam));
  r.Scroll->setAccessibleName(Toegankelijk);
  r.Plot = new TXYPlot(nullptr, PlotNaam);
  r.Plot->setToolTip(Tekst(1244));
  r.Plot->setAccessibleName(Toegankelijk);
  r.Plot->setMinimumSize(Minimum);
  r.Scroll->setWidget(r.Plot);
  r.Scroll->setWidgetResizable(true);
  r.Scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  r.Scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return r;
}

}  // namespace plots
}  // namespace ormitra
