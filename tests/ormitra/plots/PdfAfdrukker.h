#pragma once
// The print dialog answered in the tests: each print job goes to its own
// PDF file in a temporary folder, and what each job was is recorded.

#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ormitra/plots/AfbeeldingAfdrukken.h"
#include "tests/ormitra/Vensterhaken.h"
#include "tests/ormitra/Wachten.h"

namespace ormitra::test {

struct PdfTaken {
  struct Taak {
    QString bestand, titel;
    bool liggend;
    std::string wat;  // what the test's Beschrijven said at the job's start
  };
  QTemporaryDir map;
  std::vector<Taak> taken;
  int dialogen = 0;
  bool annuleren = false;
  int resolutie = 150;  // dots per inch of the PDF pages
  std::function<std::string()> Beschrijven = [] { return std::string(); };

  // Answers the print dialog for as long as this object lives.
  DialogenOpname antwoorden;
  PdfTaken() {
    antwoorden.afdrukDialoog = [this](QWidget*) -> std::unique_ptr<TAfdrukker> {
      ++dialogen;
      if (annuleren) return nullptr;
      return std::make_unique<Afdrukker>(*this);
    };
  }

  class Afdrukker : public TAfdrukker {
   public:
    explicit Afdrukker(PdfTaken& t) : t_(t) {}
    QPagedPaintDevice* Taak(bool liggend, const QString& titel) override {
      const QString f = t_.map.path() + QString("/taak%1.pdf").arg(t_.taken.size() + 1);
      w_ = std::make_unique<QPdfWriter>(f);
      w_->setTitle(titel);
      w_->setResolution(t_.resolutie);
      t_.taken.push_back({f, titel, liggend, t_.Beschrijven()});
      return w_.get();
    }

   private:
    PdfTaken& t_;
    std::unique_ptr<QPdfWriter> w_;
  };
};

// A line of pdfinfo's report on Bestand ("Pages", "Title", "Page size").
inline QString PdfInfo(const QString& bestand, const QString& veld) {
  for (const QString& regel : ProgrammaUitvoer("pdfinfo", {bestand}).split('\n'))
    if (regel.startsWith(veld + ":")) return regel.mid(veld.size() + 1).trimmed();
  return {};
}

}  // namespace ormitra::test
