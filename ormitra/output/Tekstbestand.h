#pragma once
// The files the text editor reads and writes: a report or any text file,
// rich text or plain text (Windows-1252, CR LF; LF read too), told apart by
// content rather than by name.

#include <string>
#include <string_view>

class QTextDocument;

namespace ormitra {

// Replaces the content of doc with the file's; returns true when the file
// was rich text. Throws platform::BestandFout when it cannot be read.
bool LezenTekstbestand(const std::string& pad, QTextDocument& doc);
// The same from bytes already read.
bool LezenTekstInhoud(std::string_view bytes, QTextDocument& doc);

// Plain text: every paragraph a line, lines ended by CR LF except the last,
// characters the code page lacks as "?", pictures left out.
void LezenPlatteTekst(std::string_view bytes, QTextDocument& doc);
std::string SchrijvenPlatteTekst(const QTextDocument& doc);

// Writes doc as rich or plain text through a temporary file beside pad;
// throws platform::BestandFout (the earlier file intact) when that fails.
void OpslaanTekstbestand(const std::string& pad, const QTextDocument& doc, bool PlatteTekst);

}  // namespace ormitra
