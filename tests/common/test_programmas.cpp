// Finding the office suite's word processor: a suite installed without it
// starts on "--writer", shows nothing and ends without an error, so the
// program must tell beforehand whether the word processor is there.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/Programmas.h"

namespace common {
namespace {

// A suite laid out as the system's packages lay it out: the program in
// lib/office/program, reached through a link in bin.
class OfficeSuite : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(map_.isValid());
    ASSERT_TRUE(QDir(map_.path()).mkpath("lib/office/program"));
    ASSERT_TRUE(QDir(map_.path()).mkpath("lib/office/share/registry"));
    ASSERT_TRUE(QDir(map_.path()).mkpath("bin"));
    Schrijven("lib/office/program/soffice");
    Schrijven("lib/office/share/registry/calc.xcd");
    ASSERT_TRUE(QFile::link("../lib/office/program/soffice", Pad("bin/soffice")));
  }
  QString Pad(const QString& deel) const { return map_.filePath(deel); }
  void Schrijven(const QString& deel) {
    QFile f(Pad(deel));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }

  QTemporaryDir map_;
};

TEST_F(OfficeSuite, TheWordProcessorIsFoundByItsLibraryOrItsSettingsBesideTheProgram) {
  // The spreadsheet alone: no word processor, through the link or directly.
  EXPECT_FALSE(WriterBijProgramma(Pad("bin/soffice")));
  EXPECT_FALSE(WriterBijProgramma(Pad("lib/office/program/soffice")));
  EXPECT_FALSE(WriterBijProgramma(Pad("bin/ontbreekt")));
  Schrijven("lib/office/share/registry/writer.xcd");
  EXPECT_TRUE(WriterBijProgramma(Pad("bin/soffice")));
  QFile::remove(Pad("lib/office/share/registry/writer.xcd"));
  Schrijven("lib/office/program/libswlo.so");
  EXPECT_TRUE(WriterBijProgramma(Pad("bin/soffice")));
}

TEST_F(OfficeSuite, TheSearchOffersOnlyASuiteWithItsWordProcessor) {
  struct Zoeker : TProgrammaKoppeling {
    QString programma;
    QString Zoeken(const QString& naam) override { return naam == "soffice" ? programma : QString(); }
  } zoeker;
  zoeker.programma = Pad("bin/soffice");
  EXPECT_TRUE(zoeker.ZoekenWriter().isEmpty());
  Schrijven("lib/office/program/libswlo.so");
  EXPECT_EQ(zoeker.ZoekenWriter(), Pad("bin/soffice"));
  zoeker.programma.clear();
  EXPECT_TRUE(zoeker.ZoekenWriter().isEmpty());
}

}  // namespace
}  // namespace common
