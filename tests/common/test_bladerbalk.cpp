// The bar over both programs' page browsers: its buttons in the order they
// stand (so Tab walks them so), and Back and Forward walking the history of
// two pages written for the test.

#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include "../ormitra/QtTestApplicatie.h"
#include "common/BladerBalk.h"

namespace common {
namespace {

TEST(BrowserBar, ButtonsStandInOrderAndTheArrowsWalkTheHistory) {
  ormitra::test::ZorgenVoorApplicatie();
  QTemporaryDir map;
  ASSERT_TRUE(map.isValid());
  for (const char* naam : {"a.html", "b.html"}) {
    QFile f(map.filePath(QString::fromLatin1(naam)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("<p>") + naam + "</p>");
  }
  QWidget venster;
  auto* browser = new QTextBrowser(&venster);
  const TBladerBalk b = MaakBladerBalk(&venster, browser, "Terug", "Vooruit", {"Opnieuw"}, "Sluiten", "Close");
  auto* lay = new QVBoxLayout(&venster);  // owns the bar
  lay->addLayout(b.Balk);
  lay->addWidget(browser);

  std::vector<QString> volgorde;
  for (int i = 0; i < b.Balk->count(); ++i)
    volgorde.push_back(b.Balk->itemAt(i)->widget() ? b.Balk->itemAt(i)->widget()->objectName() : QStringLiteral("|"));
  EXPECT_EQ(volgorde, (std::vector<QString>{"Terug", "Vooruit", "Opnieuw", "|", "Sluiten"}));
  EXPECT_EQ(b.Terug->arrowType(), Qt::LeftArrow);
  EXPECT_EQ(b.Vooruit->arrowType(), Qt::RightArrow);
  EXPECT_EQ(b.Sluiten->text(), QStringLiteral("Close"));
  // Made in the order they stand: the focus chain runs so.
  const QList<QWidget*> kinderen = venster.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  std::vector<QString> gemaakt;
  for (QWidget* w : kinderen)
    if (w != browser) gemaakt.push_back(w->objectName());
  EXPECT_EQ(gemaakt, (std::vector<QString>{"Terug", "Vooruit", "Opnieuw", "Sluiten"}));

  browser->setSource(QUrl::fromLocalFile(map.filePath("a.html")));
  browser->setSource(QUrl::fromLocalFile(map.filePath("b.html")));
  b.Terug->click();
  EXPECT_TRUE(browser->source().toLocalFile().endsWith("a.html"));
  b.Vooruit->click();
  EXPECT_TRUE(browser->source().toLocalFile().endsWith("b.html"));
}

}  // namespace
}  // namespace common
