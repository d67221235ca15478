#pragma once
// What the tests of Tarvelo's windows start from: the application
// (offscreen), a temporary start folder as the current folder with the
// output and INI folders below it, settings in memory, English texts, and
// the messages recorded instead of shown. All is put back afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "../../ormitra/QtTestApplicatie.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "tarvelo/core/QarnDecla.h"

namespace tarvelo::test {

class VensterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ormitra::test::ZorgenVoorApplicatie();
    ASSERT_TRUE(map_.isValid());
    vorigeMap_ = QDir::currentPath();
    QDir::setCurrent(map_.path());
    OutputDirectory = map_.path().toStdString() + "/Output/";
    IniDirectory = map_.path().toStdString() + "/INI/";
    QDir().mkpath(QString::fromStdString(OutputDirectory));
    TaalOffset = 20000;
    vorigRegister_ = platform::InstallerenInstellingen(&reg);
    vorigeHaak_ = platform::InstallerenHaak(&haak);
  }
  void TearDown() override {
    // A help window a test opened (the recorder answers the offer of one)
    // would otherwise stay open into the next test, which looks for one.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("HulpVenster")) delete w;
    platform::InstallerenHaak(vorigeHaak_);
    platform::InstallerenInstellingen(vorigRegister_);
    QDir::setCurrent(vorigeMap_);
  }

  QTemporaryDir map_;
  platform::GeheugenRegister reg;
  platform::OpnameKoppeling haak;

 private:
  QString vorigeMap_;
  platform::Register* vorigRegister_ = nullptr;
  platform::Koppeling* vorigeHaak_ = nullptr;
};

}  // namespace tarvelo::test
