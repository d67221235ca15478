#include "common/HulpVenster.h"

#include <QBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include "common/Programmas.h"
#include "platform/Haak.h"

namespace common {

bool OpenenHulpInBrowser(const QString& Pad, std::function<void()> GeenBrowser) {
  auto& programmas = platform::Haak<TProgrammaKoppeling>();
  // The desktop's opener starts even where no browser is installed, and
  // then fails; asking first tells the user at once.
  if (!programmas.LezerAanwezig(QStringLiteral("text/html"))) return false;
  TProgrammaKoppeling::Mislukking mislukt;
  if (GeenBrowser) mislukt = [GeenBrowser](const QString&) { GeenBrowser(); };
  return programmas.Openen(Pad, std::move(mislukt));
}

QWidget* TonenHulpVenster(const QString& Pad, const QString& Titel, const QString& Sluiten) {
  static QPointer<QWidget> venster;
  delete venster.data();
  auto* w = new QWidget;
  w->setObjectName(QStringLiteral("HulpVenster"));
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setWindowTitle(Titel);
  w->setAccessibleName(Titel);
  auto* lay = new QVBoxLayout(w);
  auto* balk = new QHBoxLayout;
  auto* browser = new QTextBrowser(w);
  browser->setObjectName(QStringLiteral("HulpBrowser"));
  browser->setAccessibleName(Titel);
  browser->setOpenExternalLinks(true);
  auto pijl = [&](const char* naam, Qt::ArrowType richting) {
    auto* k = new QToolButton(w);
    k->setObjectName(QString::fromLatin1(naam));
    k->setArrowType(richting);
    balk->addWidget(k);
    return k;
  };
  auto* terug = pijl("Terug", Qt::LeftArrow);
  auto* vooruit = pijl("Vooruit", Qt::RightArrow);
  terug->setAccessibleName(QStringLiteral("\u2190"));
  vooruit->setAccessibleName(QStringLiteral("\u2192"));
  balk->addStretch();
  auto* sluit = new QPushButton(Sluiten, w);
  sluit->setObjectName(QStringLiteral("Sluiten"));
  balk->addWidget(sluit);
  lay->addLayout(balk);
  lay->addWidget(browser);
  QObject::connect(terug, &QToolButton::clicked, browser, &QTextBrowser::backward);
  QObject::connect(vooruit, &QToolButton::clicked, browser, &QTextBrowser::forward);
  QObject::connect(browser, &QTextBrowser::backwardAvailable, terug, &QToolButton::setEnabled);
  QObject::connect(browser, &QTextBrowser::forwardAvailable, vooruit, &QToolButton::setEnabled);
  terug->setEnabled(false);
  vooruit->setEnabled(false);
  QObject::connect(sluit, &QPushButton::clicked, w, &QWidget::close);
  browser->setSource(QUrl::fromLocalFile(Pad));
  w->resize(800, 600);
  w->show();
  venster = w;
  return w;
}

}  // namespace common
