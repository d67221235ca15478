#include "common/HulpVenster.h"

#include <QBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include "common/BladerBalk.h"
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
  auto* browser = new QTextBrowser(w);
  browser->setObjectName(QStringLiteral("HulpBrowser"));
  browser->setAccessibleName(Titel);
  browser->setOpenExternalLinks(true);
  const TBladerBalk balk = MaakBladerBalk(w, browser, "Terug", "Vooruit", {}, "Sluiten", Sluiten);
  balk.Terug->setAccessibleName(QStringLiteral("\u2190"));
  balk.Vooruit->setAccessibleName(QStringLiteral("\u2192"));
  lay->addLayout(balk.Balk);
  lay->addWidget(browser);
  // An arrow with no page to go to is greyed.
  QObject::connect(browser, &QTextBrowser::backwardAvailable, balk.Terug, &QToolButton::setEnabled);
  QObject::connect(browser, &QTextBrowser::forwardAvailable, balk.Vooruit, &QToolButton::setEnabled);
  balk.Terug->setEnabled(false);
  balk.Vooruit->setEnabled(false);
  QObject::connect(balk.Sluiten, &QPushButton::clicked, w, &QWidget::close);
  browser->setSource(QUrl::fromLocalFile(Pad));
  w->resize(800, 600);
  w->show();
  venster = w;
  return w;
}

}  // namespace common
