/*
 * Checks the deep slip plane of an anchor wall for one phase and words the outcome in the report.
 * AnkerschotKranz picks the side and writes warnings that do not stop the check, then
 * KranzBerekening compares the zero-shear depth with the anchor-wall bottom. The steps pass their
 * results on through Run.Toestand: DwarskrachtNulpunt is determined before the slope test reads
 * it, and KranzMislukt carries the verdict back. Run.Knoop must already hold the moments and shear
 * forces of the phase being checked.
 */
#include "ormitra/analyses/Kranz.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ormitra/engine/Bouwfase.h"
#include "ormitra/model/Glijvlakfeiten.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra {

namespace {

// Colour comes before the bold flag here, the reverse of CourierRun. Swapped arguments would still
// compile, since both types convert to each other.
std::string CN(int grootte, std::uint32_t kleur = KleurZwart, bool vet = false) {
  return CourierRun(grootte, vet, kleur);
}
std::string T(int n) { return RapportTekst(n); }

// The anchor wall lies deeper below the surface than it is high.
void KranzDiepAnkerschotMelding(TRekenrun& Run, int p) {
  const TRapportRegels Regel{Run};
  const std::string par = RTFNieuweAlinea();
  Regel(par);
  Regel(CN(12, KleurRood, true) + T(1042));
  Regel(CN(10) + T(1043) + std::to_string(p));
  Regel(CN(8) + T(1044));
  for (int n = 1045; n <= 1049; ++n) Regel(par + T(n));
  Regel(par);
  Regel(par + T(1050));
  Regel(par);
}

// A surcharge warning of the anchor wall's side: its first message and the
// run of messages after it.
void KranzBelastingMelding(TRekenrun& Run, int p, bool rechts, int eerste, int laatste) {
  const TRapportRegels Regel{Run};
  const std::string par = RTFNieuweAlinea();
  Regel(par);
  Regel(CN(12, KleurRood, true) + T(1042));
  Regel(CN(10) + T(rechts ? 1792 : 1791));
  Regel(CN(10) + T(1043) + std::to_string(p));
  Regel(CN(8) + T(eerste));
  // The text numbers must be consecutive: 1051 and 1058 put 1051 on the small-type line above and
  // 1052 to 1058 in seven paragraphs here.
  for (int n = eerste + 1; n <= laatste; ++n) Regel(par + T(n));
  Regel(par);
}

void KranzMisluktMelding(TRekenrun& Run, int p) {
  const TRapportRegels Regel{Run};
  const std::string par = RTFNieuweAlinea();
  Regel(par);
  Regel(CN(12, KleurRood, true) + T(915));
  Regel(CN(10, KleurRood) + T(1009) + std::to_string(p) + T(1010));
  Regel(par + T(1012));
  Regel(par + T(1013));
  Regel(CN(10, KleurZwart, true));
}

// The smallest and the largest moment over the nodes of the current length,
// first occurrence.
void MomentExtremen(TRekenrun& Run, const MOOT& MomentMoot, double& Min, double& Max) {
  // Without nodes these start values are returned as they stand, leaving Min larger than Max.
  Min = 1e30;
  Max = -1e30;
  const int K = std::clamp(Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant], 0, MaxKnoop);
  for (int n = 1; n <= K; ++n) {
    if (MomentMoot[n] < Min) Min = MomentMoot[n];
    if (MomentMoot[n] > Max) Max = MomentMoot[n];
  }
}

// Supports, anchors, floor edges and point forces between two node depths:
// each makes the shear force jump, so a sign change there is no span zero.
int SprongenTussen(const TRekeninvoer& Invoer, int p, double boven, double onder) {
  int n = 0;
  // Both ends count, so a jump exactly at a node depth is found in the interval above it and in
  // the one below. The caller passes the smaller depth as boven.
  auto tellen = [&](double d) { n += boven <= d && d <= onder; };
  for (int j = 1; j <= std::min(Invoer.Verankering.AantalAnkersLinks[p], MaxAnkers); ++j) tellen(Invoer.Verankering.AnkerDiepteLinks[p][j]);
  for (int j = 1; j <= std::min(Invoer.Verankering.AantalAnkersRechts[p], MaxAnkers); ++j) tellen(Invoer.Verankering.AnkerDiepteRechts[p][j]);
  for (int j = 1; j <= std::min(Invoer.VerendeSteunpunten.AantalVerendeSteunpunten[p], MaxSteunpunten); ++j) tellen(Invoer.VerendeSteunpunten.VerendSteunpuntDiepte[p][j]);
  for (int j = 1; j <= std::min(Invoer.VasteSteunpunten.AantalVasteSteunpunten[p], MaxSteunpunten); ++j) tellen(Invoer.VasteSteunpunten.VastSteunpuntDiepte[p][j]);
  if (Invoer.OnderwaterbetonZijde[p] == 1 || Invoer.OnderwaterbetonZijde[p] == 2) {
    tellen(Invoer.OnderwaterbetonBovenkant[p]);
    tellen(Invoer.OnderwaterbetonOnderkant[p]);
  }
  for (int j = 1; j <= std::min(Invoer.HorizontaleKrachten.Aantal[p], MaxHorizontaleKrachten); ++j)
    tellen(Invoer.HorizontaleKrachten.Plaats[p][j]);
  return n;
}

// Zero-shear depth, inclination of the deep slip plane and the friction angle
// at the anchor-wall bottom.
void KranzBerekening(TRekenrun& Run, int p, bool rechts) {
  DwarskrachtNulpuntBepalen(Run, p);
  const double onderkant = rechts ? Run.Invoer.Verankering.AnkerschotOnderkantRechts : Run.Invoer.Verankering.AnkerschotOnderkantLinks;
  const double afstand = rechts ? Run.Invoer.Verankering.AnkerschotAfstandRechts : Run.Invoer.Verankering.AnkerschotAfstandLinks;
  // Without a distance to the wall there is no slip plane to check.
  if (afstand <= 0 || (Run.Toestand.DwarskrachtNulpunt - onderkant) / afstand <= 0) {
    // With a positive distance the zero point must lie deeper than the anchor-wall bottom: bottom
    // 4, zero point 9 and distance 10 give 0.5 and pass, while zero point 3 gives -0.1 and fails.
    // PhiAnkerschot is not updated on this path.
    Run.Toestand.KranzMislukt = true;
    KranzMisluktMelding(Run, p);
    return;
  }
  const int rij = LaagOpDiepte(Run.Invoer, p, rechts, onderkant);
  const double phi = rechts ? Run.Grondlagen().PhiRechts[p][rij] : Run.Grondlagen().PhiLinks[p][rij];
  Run.Toestand.PhiAnkerschot = phi * GraadNaarRad;
}

bool LaatsteFase(TRekenrun& Run, int p) {
  const auto& e = Run.Invoer.EurocodeInstellingen;
  // Under design method 1 without classic coefficients the phases are run per combination, so
  // phase 5 of 5 is final only once the last combination is reached. Otherwise the phase number
  // alone decides.
  return p == Run.Invoer.AantalBouwfasen && (Run.Invoer.Rekenopties.KlassiekeCoefficienten || e.OntwerpMethode != 1 || Run.Pass.Toestand.Combinatie >= Run.Pass.Toestand.AantalCombinaties);
}

}  // namespace

int LaagOpDiepte(const TRekeninvoer& Invoer, int FaseNr, bool Rechts, double x) {
  const int n = std::clamp(Rechts ? Invoer.Grondlagen.AantalLagenRechts[FaseNr] : Invoer.Grondlagen.AantalLagenLinks[FaseNr], 0,
                           MaxLaagRij);
  const LAAG& diepte = Rechts ? Invoer.Grondlagen.LaagDiepteRechts : Invoer.Grondlagen.LaagDiepteLinks;
  // Above every row the top row holds: its soil is the nearest there is.
  int rij = 0;
  // The loop has no early exit: the last matching row wins, so rows must run downward. Depths 0, 2
  // and 5 give row 1 for x = 2 and x = 3, and row 2 from 5 on. Row n itself is included.
  for (int k = 0; k <= n; ++k)
    if (diepte[FaseNr][k] <= x) rij = k;
  return rij;
}

void DwarskrachtNulpuntBepalen(TRekenrun& Run, int FaseNr) {
  const MOOT &MomentMoot = Run.Knoop.MomentMoot, &DwarskrachtMoot = Run.Knoop.DwarskrachtMoot;
  double Min, Max;
  MomentExtremen(Run, MomentMoot, Min, Max);
  const double Mext = std::abs(Min) > std::abs(Max) ? Min : Max;
  const int K = std::clamp(Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant], 0, MaxKnoop);
  const MOOT& z = Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant];
  int teller = 0;
  // The interval between nodes 1 and 2 is not examined, and stopping at K - 1 keeps n + 1 within
  // the nodes. With fewer than three nodes nothing is searched.
  for (int n = 2; n <= K - 1; ++n) {
    // Zero counts as positive: 5 to 0 is no sign change, 0 to -3 is one.
    if ((DwarskrachtMoot[n] >= 0) == (DwarskrachtMoot[n + 1] >= 0)) continue;
    // Stored before the tests below, so if no sign change passes them the last one found remains.
    Run.Toestand.DwarskrachtNulpunt = (z[n] + z[n + 1]) / 2;
    // The first sign change in the span is the field moment; the zero point
    // is a later one where the moment has dropped below 95 % of the largest.
    teller += 1 - SprongenTussen(Run.Invoer, FaseNr, z[n], z[n + 1]);
    // The counter gains 1 for a sign change without a jump, 0 with one jump in the interval and
    // loses 1 with two, so changes caused by supports do not pass for span zeros. With a largest
    // moment of 200 the limit is 190: node moments 150 and 170 average 160 and end the search once
    // the counter exceeds 1.
    if (teller > 1 && 0.95 * std::abs(Mext) > std::abs(MomentMoot[n] + MomentMoot[n + 1]) / 2) return;
  }
}

// The right side is taken whenever its flag is set; otherwise the left is used without a test of
// its own. A failed check does not return early, so the closing steps of the last phase still run.
void AnkerschotKranz(TRekenrun& Run, int FaseNr, bool& Fout) {
  const int p = FaseNr;
  Run.Toestand.KranzMislukt = false;
  const bool rechts = Run.Invoer.Verankering.AnkerschotAanwezigRechts;

  const bool andereBelasting = rechts ? (Run.Invoer.VlakkeBelastingen.TrapeziumBelastingAanwezigRechts[p] || Run.Invoer.VlakkeBelastingen.LijnlastAanwezigRechts[p] ||
                                         Run.Invoer.VlakkeBelastingen.PuntlastAanwezigRechts[p])
                                      : (Run.Invoer.VlakkeBelastingen.TrapeziumBelastingAanwezigLinks[p] || Run.Invoer.VlakkeBelastingen.LijnlastAanwezigLinks[p] ||
                                         Run.Invoer.VlakkeBelastingen.PuntlastAanwezigLinks[p]);
  const double maaiveld = rechts ? Run.Invoer.Peilen.MaaiveldRechts[p] : Run.Invoer.Peilen.MaaiveldLinks[p];
  const double bovenkant = rechts ? Run.Invoer.Verankering.AnkerschotBovenkantRechts : Run.Invoer.Verankering.AnkerschotBovenkantLinks;
  const double onderkant = rechts ? Run.Invoer.Verankering.AnkerschotOnderkantRechts : Run.Invoer.Verankering.AnkerschotOnderkantLinks;
  const double gelijkmatig = rechts ? Run.Invoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[p] : Run.Invoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[p];
  if (andereBelasting) KranzBelastingMelding(Run, p, rechts, 1051, 1058);
  // Surface 0, top 3 and bottom 5 give a cover of 3 against a height of 2, and so the warning.
  if (std::abs(maaiveld - bovenkant) > std::abs(bovenkant - onderkant)) KranzDiepAnkerschotMelding(Run, p);
  if (gelijkmatig != 0) KranzBelastingMelding(Run, p, rechts, 1059, 1064);

  KranzBerekening(Run, p, rechts);
  const TRapportRegels Regel{Run};
  Regel(RTFNieuweAlinea());
  Fout = Run.Toestand.KranzMislukt;

  if (!LaatsteFase(Run, p)) return;
  // The report may be closed only once, and only when no phi-c reduction or further wall length
  // still has to write to it.
  if (!PhiCNaFase(Run, p) && LaatsteLengte(Run) && !Run.Rapport.Afgesloten) {
    Regel(CN(11, KleurZwart, true) + T(823));
    // The brace ends the RTF group, so it has to be written before the output is closed.
    if (RTFUitvoer) Regel("\\par }");
    SluitenEnTonenUitvoer(Run);
  }
  // Set on the last phase even when the check failed or the report stays open.
  Run.Glijvlakken.Ankerschot = true;
}

}  // namespace ormitra
