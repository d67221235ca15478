/*
 * Hands each step of the phase driver to the run services together with the held run, which must
 * outlive this object; the services are looked up again at every call.
 */
#include "ormitra/run/RunFaseStappen.h"

#include "ormitra/model/RekenDiensten.h"

namespace ormitra {

void TRunFaseStappen::SchrijvenResultatenFase(int FaseNr, bool Bezweken) {
  RekenDiensten().SchrijvenResultatenFase(Run_, FaseNr, Bezweken);
}
void TRunFaseStappen::SchrijvenResultatenPhiC(double Veiligheid) { RekenDiensten().SchrijvenResultatenPhiC(Run_, Veiligheid); }
bool TRunFaseStappen::PhiCStabiliteitsToets(int FaseNr, bool& Stabiel) {
  return RekenDiensten().PhiCStabiliteitsToets(Run_, FaseNr, Stabiel);
}
// Gets no run, so the answer can rest only on the services.
bool TRunFaseStappen::AnkerschotKranzAanwezig() const { return RekenDiensten().AnkerschotKranzAanwezig(); }
void TRunFaseStappen::AnkerschotKranz(int FaseNr, bool& Fout) { RekenDiensten().AnkerschotKranz(Run_, FaseNr, Fout); }

}  // namespace ormitra
