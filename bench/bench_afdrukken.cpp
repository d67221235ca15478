// Printing a report to PDF: the report viewer's printer over reports of 10,
// 50 and 170 pages, cut from the golden report of the diaphragm-wall example
// (some 170 pages). The time per page tells whether printing grows with the
// report and no faster.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QPdfWriter>
#include <QTextDocument>
#include <filesystem>
#include <string>

#include "Vensteromgeving.h"
#include "common/RichPrint.h"
#include "platform/Bestand.h"
#include "platform/qt/Rtf.h"

namespace {

namespace fs = std::filesystem;

// The application offscreen, settings in memory.
Vensteromgeving& Omgeving() {
  static Vensteromgeving omgeving;
  return omgeving;
}

// The golden report's header (font and colour tables), the first Deel
// parts in Delen of its body's lines, the closing brace.
std::string Rapport(int Deel, int Delen) {
  static const std::string bron = platform::LezenBestandGeheel(
      std::string(ORMITRA_BRONMAP) + "/tests/ormitra/run/golden/berekening_diepwand.rtf");
  const std::size_t kopEind = bron.find("\\deflang");
  const std::size_t eind = bron.rfind('}');
  std::size_t regels = 0;
  for (std::size_t i = kopEind; i < eind; ++i) regels += bron[i] == '\n' ? 1 : 0;
  const std::size_t gewenst = regels * static_cast<std::size_t>(Deel) / static_cast<std::size_t>(Delen);
  std::size_t tot = kopEind;
  for (std::size_t n = 0; n < gewenst && tot < eind; ++tot) n += bron[tot] == '\n' ? 1 : 0;
  return bron.substr(0, tot) + "}\r\n";
}

// Arg: the pages wanted, of the whole report's 170.
void BM_RapportAfdrukkenPdf(benchmark::State& state) {
  Omgeving();
  QTextDocument doc;
  platform::qt::LezenRtf(Rapport(static_cast<int>(state.range(0)), 170), doc);
  const QString pdf = QString::fromStdString(
      (bench::Werkmap() / "rapport.pdf").string());
  common::TRichPrinter printer;
  printer.ShowProgress = false;
  int paginas = 0;
  for (auto _ : state) {
    QPdfWriter schrijver(pdf);
    schrijver.setResolution(1200);
    paginas = printer.PrintRichEdit(doc, 1, schrijver);
  }
  QFile::remove(pdf);
  state.counters["pages"] = paginas;
  state.counters["per_page"] =
      benchmark::Counter(paginas, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RapportAfdrukkenPdf)->Arg(10)->Arg(50)->Arg(170)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
