#include "platform/qt/QtVertaling.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace platform::qt {

bool LadenQtVertaling(bool Nederlands) {
  static std::unique_ptr<QTranslator> vertaling;
  if (vertaling) {
    QCoreApplication::removeTranslator(vertaling.get());
    vertaling.reset();
  }
  if (!Nederlands) return true;
  auto nieuw = std::make_unique<QTranslator>();
  // qtbase holds the widgets' texts; "qt_nl" is the older name that
  // includes it.
  const QString map = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!nieuw->load(QStringLiteral("qtbase_nl"), map) && !nieuw->load(QStringLiteral("qt_nl"), map)) return false;
  QCoreApplication::installTranslator(nieuw.get());
  vertaling = std::move(nieuw);
  return true;
}

}  // namespace platform::qt
