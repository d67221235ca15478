/*
 * Creates the QApplication on the first call; later calls return early.
 */
#include "QtTestApplicatie.h"

#include <QApplication>

namespace ormitra::test {

void ZorgenVoorApplicatie() {
  if (QApplication::instance()) return;
  // Static because QApplication keeps referring to argc and argv.
  static int argc = 1;
  static char naam[] = "test_ormitra_shell";
  static char* argv[] = {naam, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
}

}  // namespace ormitra::test
