#pragma once
// The state of a run as a whole: where it is (pass, length, phase), what it
// found per phase and length, the node positions per length, and what the
// slip-circle and anchor-wall checks leave for the geometry plot.

#include <array>
#include <cstdint>
#include <string>

#include "ormitra/engine/FaseEinde.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TRekenrun;

// Per phase: what did not suffice (unity check above 1, a yielded anchor),
// in one block, and whether the user answered the warnings about it with
// "stop": none is then shown again in this run.
//
// A flag belongs to the phase of the pass (and wall length) whose report
// found it: the warning after a phase tells each flag once, under the pass
// that is running, which is the one that found it. The flags of a phase go
// when its next report starts, all of them when a pass or a length starts,
// so that no finding of an earlier pass is told again under a later one.
struct TNietVoldoende {
  FaseVlag NietVoldoendeGrond;
  FaseVlag NietVoldoendeAnker;
  FaseVlag NietVoldoendeDamwand;
  FaseVlag NietVoldoendeDiepwand;
  bool WaarschuwingenGestopt;
  // Per phase, one bit per flag above (in the order of the warnings: anchor,
  // soil, sheet pile wall, diaphragm wall): already told since it was set.
  Reeks<std::uint8_t, 1, MaxBouwfasen> Gemeld;
  // The length and phase of the report last started.
  int Lengte;
  int LaatsteFase;

  // The report of phase FaseNr of length Lengte starts: its flags go, and
  // every flag when it begins a pass (a phase before the last one reported)
  // or a length.
  void FaseBegint(int FaseNr, int Lengte);
};

// The critical deep slip circle per phase.
struct TGlijcirkelMiddelpunt {
  double X;
  double Y;
};
struct TKritiekeGlijcirkel {
  Reeks<TGlijcirkelMiddelpunt, 1, MaxBouwfasen> Middelpunt;
  FaseGetal Straal;
  FaseAantal StraalNummer;
};

// The flags, verdicts and extremes of one run (TRekenrun::Toestand). A new
// run starts with every phase reported and no equilibrium that failed.
struct TRuntoestand {
  // Some phase of the run stopped. How the last phase ended is kept apart
  // (ormitra/engine/FaseEinde.h), and a later phase may change it.
  bool FaseGestoptInRun = false;
  bool BouwfaseGeslaagd = true;
  bool EvenwichtGevonden = true;
  bool MoeizameConvergentie = false;
  bool MetPartieleFactoren = false;
  bool FaseRapporteren = true;
  bool MootIndelingOpnieuw = true;
  // The evaluations of a reliability analysis are those of the anchors'
  // mechanism, which computes the anchors without their yield
  // (TFaseInstellingen::AnkerVloeit).
  bool AnkersZonderVloei = false;
  bool CulmannGeometrieBewaren = true;
  bool KranzMislukt = false;
  bool PhiCReductieBezig = false;
  bool VloeiSpanningOverschreden = false;

  TNietVoldoende NietVoldoende{};

  int FaseCulmann = 1;
  int BouwfaseOnderwaterbeton = 0;
  // The largest unity checks of the wall and of the anchors over the passes
  // of one wall length, which its summary gives: each length of a series has
  // its own, so they are cleared when a length's passes start. Where an
  // inclined anchor yielded in a pass with factors of the length
  // (AnkerGevloeid), the anchors' largest u.c. fails however it reads.
  double MaxUCWand = 0, MaxUCAnkers = 0;
  bool AnkerGevloeid = false;
  void MaximaLengteWissen() {
    MaxUCWand = -1e30;
    MaxUCAnkers = -1e30;
    AnkerGevloeid = false;
  }
  double MaxMomentAbsoluut = 0, MaxVerplaatsingAbsoluut = 0;

  // The critical deep slip circle per phase.
  TKritiekeGlijcirkel KritiekeGlijcirkel{};

  // The anchor-wall check of the last phase that set them, for the geometry
  // plot: depth of the zero point of the shear force (m below the wall top)
  // and friction angle at the anchor-wall bottom (radians).
  double DwarskrachtNulpunt = 0;
  double PhiAnkerschot = 0;

  // A probabilistic run calculates the phase again for every evaluation of
  // the reliability function, and many of them cannot be calculated: the
  // phase finds no equilibrium, or none of its methods finds the state of
  // one that exists, or the earth-pressure coefficients cannot be computed
  // at that point. They are counted here and named in the progress
  // window and the report, and the user is told once at the end. The
  // analysis sets it to 0 at its start.
  int AantalEvaluatiesNietMogelijk = 0;
  // Of those, the evaluations whose phase is not shown to fall on its limit
  // problem but has no state, counted by the reason the run of a project
  // holding the point's values stops with: the wall turns over under its
  // normal force, it moves further than its own length, a section reaches
  // its capacity, or no method found the state of an equilibrium that
  // exists. None is a failure of the soil, and each reason is told apart.
  std::array<int, 5> EvaluatiesZonderToestand{};
  int& AantalZonderToestand(TZonderToestand Waarom) { return EvaluatiesZonderToestand[static_cast<std::size_t>(Waarom)]; }
  int AantalZonderToestand(TZonderToestand Waarom) const { return EvaluatiesZonderToestand[static_cast<std::size_t>(Waarom)]; }
  // The last phase computed along the kink path: the steps it took and the
  // points of change its laws had, which bound the pieces it can pass.
  struct TKnikpadTelling {
    int Stappen = 0, Knikken = 0;
  } Knikpad;
  // The work the engine did in this run so far, counted where it is done:
  // the wall systems assembled (to be solved, or to judge a state by the
  // residual of each equation), the updates of the springs, the
  // computations of a phase along a path and the steps of the kink path.
  // Nothing computed reads them: they are read as differences, to see what
  // a phase cost beside another.
  struct TRekenwerk {
    long long Stelsels = 0, Veerpassen = 0, Paden = 0, KnikpadStappen = 0;
  } Rekenwerk;
  // The reliability analysis evaluates a point away from the mean values:
  // a straight passive plane without a coefficient takes the curved
  // plane's there (TRekenkader::GekromdVoorbijRecht).
  bool GekromdVoorbijRecht = false;

  // The length of a series being computed (1 for a single length).
  int LengteVariant = 1;
  // Node positions per length of a series: last node n, depths of nodes 0..n.
  Reeks<int, 1, MaxLengten> AantalKnopen{};
  Reeks<MOOT, 1, MaxLengten> KnoopAfstand{};

  // The status of the diaphragm-wall section last computed by the wall's
  // stiffness: 0, or the code of the section that failed (3 beyond the
  // ultimate moment, 4..8 as the section routine gives them). The phase's
  // stop message, the iteration and the report read it.
  int FoutcodeMKappa = 0;
  // Where the loading path of a diaphragm wall's phase brought a section to
  // its ultimate moment, so that the phase stopped there: the largest share
  // of the phase's change carried, the node and that moment (kNm/m), and
  // whether the wall turned over from that share first. Aandeel -1 where
  // the section was judged on a state of the phase instead.
  struct TCapaciteitBereikt {
    double Aandeel = -1;
    int Knoop = 0;
    double Mu = 0;
    bool NaVouw = false;
    // Where it turned over first, what turned it, as a clause of the stop.
    std::string Omslag;
  } Capaciteit;
};


}  // namespace ormitra
