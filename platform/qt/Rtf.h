#pragma once
// Rich text as the reports and the text editor use it: a reader of RTF into a
// QTextDocument and a writer from one. The subset: the font and colour
// tables, font, size, colour, bold, italic and underline, paragraphs with
// alignment, indents, spacing and tab stops, tabs and line breaks, "\'hh"
// (Windows-1252) and "\uN" escapes with their "\ucN" skip counts, and PNG or
// JPEG pictures. Anything else is skipped: unknown control words, "{\*...}"
// destinations and the destinations that hold no body text.
//
// Lengths: RTF counts twips, the document pixels at 96 per inch, so one
// pixel is 15 twips. Font sizes stay in points.

#include <string>
#include <string_view>

class QTextDocument;

namespace platform::qt {

// The text starts as rich text does ("{\rtf", blanks before it allowed).
bool IsRtf(std::string_view bytes);

// Replaces the content of doc with the rich text. Never throws and never
// reads outside the input, whatever it holds; a text that is no RTF at all
// still gives its letters. Returns false when the text does not start as RTF.
bool LezenRtf(std::string_view rtf, QTextDocument& doc);

// The document as RTF: every paragraph with its format, every run with its
// font, size, colour and style, characters outside ASCII escaped, pictures
// as PNG. Reading the result back gives the same document.
std::string SchrijvenRtf(const QTextDocument& doc);

}  // namespace platform::qt
