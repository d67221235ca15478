#include "ormitra/output/Tekstbestand.h"

#include <QString>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/Bestand.h"
#include "platform/Codetabel.h"
#include "platform/qt/Rtf.h"

namespace ormitra {

bool LezenTekstbestand(const std::string& pad, QTextDocument& doc) {
  return LezenTekstInhoud(platform::LezenBestandGeheel(pad), doc);
}

bool LezenTekstInhoud(std::string_view bytes, QTextDocument& doc) {
  if (platform::qt::IsRtf(bytes)) {
    platform::qt::LezenRtf(bytes, doc);
    return true;
  }
  LezenPlatteTekst(bytes, doc);
  return false;
}

void LezenPlatteTekst(std::string_view bytes, QTextDocument& doc) {
  QString tekst = QString::fromStdString(platform::Windows1252NaarUtf8(bytes));
  tekst.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  tekst.replace(QChar('\r'), QChar('\n'));
  const bool undo = doc.isUndoRedoEnabled();
  doc.setUndoRedoEnabled(false);
  doc.setPlainText(tekst);
  doc.setUndoRedoEnabled(undo);
}

std::string SchrijvenPlatteTekst(const QTextDocument& doc) {
  QString tekst;
  tekst.reserve(doc.characterCount() + doc.blockCount());
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    if (b != doc.begin()) tekst += QLatin1String("\r\n");
    for (QChar c : b.text()) {
      if (c == QChar::LineSeparator)
        tekst += QLatin1String("\r\n");
      else if (c != QChar::ObjectReplacementCharacter)
        tekst += c;
    }
  }
  return platform::Utf8NaarWindows1252(tekst.toStdString());
}

void OpslaanTekstbestand(const std::string& pad, const QTextDocument& doc, bool PlatteTekst) {
  platform::OpslaanVeilig(pad, PlatteTekst ? SchrijvenPlatteTekst(doc) : platform::qt::SchrijvenRtf(doc));
}

}  // namespace ormitra
