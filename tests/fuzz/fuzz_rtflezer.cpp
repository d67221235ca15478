// Fuzz target of the viewer's RTF reader. Any input must read without a
// crash, a hang or a read outside it (the reader promises never to throw).
// What it read must write as RTF that reads back to the same document. The
// writer numbers the fonts in the order it meets them, so the document, not
// the RTF text, is compared: read back once and twice, it is the same.
#include <QGuiApplication>
#include <QTextDocument>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/qt/Rtf.h"

namespace {

void Voorbereiden() {
  // Fonts and pictures of a document need the application; no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char naam[] = "fuzz_rtflezer";
  static char* argv[] = {naam, nullptr};
  static QGuiApplication app(argc, argv);
  // Broken pictures are expected here; their warnings would bury the output.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool klaar = (Voorbereiden(), true);
  (void)klaar;
  using namespace platform::qt;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  QTextDocument doc;
  if (LezenRtf(bytes, doc) != IsRtf(bytes)) {
    std::fprintf(stderr, "fuzz_rtflezer: the reader's answer differs from IsRtf\n");
    std::abort();
  }
  QTextDocument terug, nogmaals;
  if (!LezenRtf(SchrijvenRtf(doc), terug) || !LezenRtf(SchrijvenRtf(terug), nogmaals) ||
      terug.toHtml() != nogmaals.toHtml()) {
    std::fprintf(stderr, "fuzz_rtflezer: a written document does not read back to itself\n");
    std::abort();
  }
  return 0;
}
