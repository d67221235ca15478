#pragma once
// Shared pieces of the viewer tests: the application object (offscreen) and
// a description of a document that two readings can be compared by.

#include <string>

#include "../QtTestApplicatie.h"

class QTextDocument;

namespace ormitra::test {

// One line per paragraph: its alignment, indents and tab stops, then its
// text in runs of equal look (font, size, colour, bold, italic, underline),
// each run's look in brackets before its text; an empty paragraph shows the
// look of its mark. Fonts and sizes left to the document's default are
// shown as that default, so "unset" and "set to the default" read alike.
std::string Beschrijving(const QTextDocument& doc);

// The bytes of a file under the source tree.
std::string LezenBronbestand(const std::string& relatief);

}  // namespace ormitra::test
