#pragma once
// What the run does after each phase the engine's driver computes, as the
// steps the driver takes (TFaseStappen).

#include "ormitra/engine/Bouwfase.h"

namespace ormitra {

struct TRekenrun;

// The steps of the run the engine's phase driver takes after each phase: the
// report sections and the anchor-bulkhead check, through the installed run
// services, so that a tool or a test that replaces one of them sees it. It
// acts for the run it is made for.
class TRunFaseStappen : public TFaseStappen {
 public:
  explicit TRunFaseStappen(TRekenrun& Run) : Run_(Run) {}
  void SchrijvenResultatenFase(int FaseNr, bool Bezweken) override;
  void SchrijvenResultatenPhiC(double Veiligheid) override;
  bool PhiCStabiliteitsToets(int FaseNr, bool& Stabiel) override;
  bool AnkerschotKranzAanwezig() const override;
  void AnkerschotKranz(int FaseNr, bool& Fout) override;

 private:
  TRekenrun& Run_;
};

}  // namespace ormitra
