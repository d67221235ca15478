#pragma once
// The one application object of the window tests (offscreen), and readable
// Qt texts in the messages of failed checks.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace ormitra::test {

void ZorgenVoorApplicatie();

}  // namespace ormitra::test
