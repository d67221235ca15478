#pragma once
// The start of every window test of common: the application object and a
// settings store in memory of the test's own, so that nothing a test writes
// reaches the user's settings or the next test.

#include <gtest/gtest.h>

#include "platform/Register.h"
#include "tests/ormitra/QtTestApplicatie.h"

namespace common::test {

class MetInstellingen : public ::testing::Test {
 protected:
  void SetUp() override {
    ormitra::test::ZorgenVoorApplicatie();
    vorig_ = platform::InstallerenInstellingen(&register_);
  }
  void TearDown() override { platform::InstallerenInstellingen(vorig_); }
  platform::GeheugenRegister register_;
  platform::Register* vorig_ = nullptr;
};

}  // namespace common::test
