#include "ormitra/engine/WandStijfheden.h"

#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Knoopstaat.h"

#include <cmath>

namespace ormitra {

void WandStijfheden(FaseRekenToestand& T, bool& Vlag, bool Eind, TOverCapaciteit OverCapaciteit) {
  TKnoopstaat& K = T.Run.Knoop;
  Vlag = true;
  int& foutcode = T.Run.Toestand.FoutcodeMKappa;
  foutcode = 0;
  const int n = T.Run.Toestand.AantalKnopen[T.Run.Toestand.LengteVariant];
  const MOOT& z = T.Run.Toestand.KnoopAfstand[T.Run.Toestand.LengteVariant];
  const TDamwandEig& d = T.Run.Invoer.Wand.DamwandEig;
  const TDiepwandEig& dw = T.Run.Invoer.Wand.DiepwandEig;
  TDiepwandResultaten& r = T.Run.Pass.Diepwand;
  TFaseKrachten& Kr = T.Run.Krachten;
  K.WerkendeBreedteMoot[0] = d.BreedteSectie[1];

  TSectieLoper sectie(T.Run.Invoer);
  for (int i = 1; i <= n; ++i) {
    const int s = sectie.Stap(z[i]);
    if (T.Run.Invoer.Wand.DamwandGekozen) {
      const double B = d.BreedteSectie[s], f = d.Slotfactor[s];
      K.WerkendeBreedteMoot[i] = B;
      K.StijfheidEIMoot[i] = B * T.Run.Invoer.Wand.EModulusWand * d.Traagheidsmoment[s] * f;
      Kr.WeerstandsmomentMoot[i] = B * d.WeerstandsmomentElastisch[s] * f;
      Kr.PlastischWeerstandsmomentMoot[i] = B * d.WeerstandsmomentPlastisch[s] * f;
      Kr.VloeispanningMoot[i] = d.Vloeispanning[s];
      continue;
    }

    Kr.VloeispanningMoot[i] = dw.fs[s];
    K.WerkendeBreedteMoot[i] = 1;
    // Creep acts in the last phase of the wall's long-term state.
    const bool kruip = T.FaseNr == T.Run.Invoer.AantalBouwfasen && dw.KruipAktief[s] && dw.KruipCoefficient[s] > 0 &&
                       T.Instellingen.LangeDuur;
    const double kruipCoefficient = kruip ? dw.KruipCoefficient[s] : 0;
    const TMKappaStijfheid MKappaStijfheid = T.Instellingen.Stijfheidswet != nullptr ? T.Instellingen.Stijfheidswet : &BepalenMKappaStijfheid;
    const double M = K.MomentMoot[i], N = K.NormaalkrachtMoot[T.FaseNr][i];
    double EI = 0;
    if (M >= 0)
      foutcode = MKappaStijfheid(T.Run.Invoer, M, N, dw.Dikte[s], dw.DekkingLinks[s], dw.AsWapLinks[s], dw.DekkingRechts[s],
                                 dw.AsWapRechts[s], dw.fck[s], dw.fcm[s], dw.fs[s], dw.Ec[s], r.MrLinks[i], r.MeLinks[i],
                                 r.MplLinks[i], r.MuLinks[i], r.KrLinks[i], r.KeLinks[i], r.KplLinks[i], r.KuLinks[i],
                                 r.EpsSU[i], EI, Kr.WapeningsspanningMoot[i], r.Xu[i], r.KappaLijnLinks[i],
                                 r.MaxMomentLinks[i], Eind, r.GescheurdLinks[i], T.Run.Toestand.MetPartieleFactoren, kruip,
                                 kruipCoefficient);
    else
      foutcode = MKappaStijfheid(T.Run.Invoer, M, N, dw.Dikte[s], dw.DekkingLinks[s], dw.AsWapLinks[s], dw.DekkingRechts[s],
                                 dw.AsWapRechts[s], dw.fck[s], dw.fcm[s], dw.fs[s], dw.Ec[s], r.MrRechts[i],
                                 r.MeRechts[i], r.MplRechts[i], r.MuRechts[i], r.KrRechts[i], r.KeRechts[i],
                                 r.KplRechts[i], r.KuRechts[i], r.EpsSU[i], EI, Kr.WapeningsspanningMoot[i], r.Xu[i],
                                 r.KappaLijnRechts[i], r.MaxMomentRechts[i], Eind, r.GescheurdRechts[i],
                                 T.Run.Toestand.MetPartieleFactoren, kruip, kruipCoefficient);
    K.StijfheidEIMoot[i] = EI * 1e-9;  // N mm2 to kN m2
    if (foutcode == 3 && OverCapaciteit == TOverCapaciteit::SlapsteStijfheid) {
      // Beyond its ultimate moment the diagram gives the node its stiffest
      // value (EI0), which would draw still more moment to it. The secant
      // of the ultimate point Mu/Ku is instead the least stiffness the
      // diagram gives anywhere (every stiffness of a loaded, unloaded or
      // cracked node is floored there), and the branch-4 secant reaches it
      // at Mu: the stiffness then never rises as the moment grows, so the
      // step moves the moment off the node rather than onto it. Whether
      // the wall carries the moment is the converged state's to say.
      const double Mu = M >= 0 ? r.MuLinks[i] : r.MuRechts[i], Ku = M >= 0 ? r.KuLinks[i] : r.KuRechts[i];
      if (Mu > 0 && Ku > 0 && std::isfinite(Mu / Ku)) {
        K.StijfheidEIMoot[i] = Mu / Ku * 1e-9;
        foutcode = 0;
        continue;
      }
    }
    if (foutcode != 0) return;
  }
}

}  // namespace ormitra
