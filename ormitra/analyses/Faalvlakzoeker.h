#pragma once
// The nearest point of a failure region in a space of standard normal
// variables, found from a test of single points alone: does the point fail,
// and what does it give where it stands. The region may have several faces
// (planes or curved), one of which a given direction meets first while
// another lies nearer; the search therefore starts from a given direction
// and from every coordinate's axis in both senses, and from the failure
// point of each line walks along the face it met to that face's nearest
// point. The nearest failure point of all is the answer.
//
// The soil mechanism of the reliability analysis asks it of the wall
// calculation; tests ask it of regions of known geometry.

#include <algorithm>
#include <functional>
#include <vector>

namespace ormitra {

class TFaalvlakZoeker {
 public:
  using TPunt = std::vector<double>;  // coordinates 0..n-1

  struct TOordeel {
    bool Faalt = false;
    // What the point gives (Z of the reliability function; not a number
    // where the point fails otherwise): the same value at the origin and
    // far out along an axis tells that the coordinate changes nothing, and
    // where it crosses 0 along a line the crossing is interpolated.
    double Waarde = 0;
  };
  using TToets = std::function<TOordeel(const TPunt& u)>;

  struct TUitkomst {
    bool Gevonden = false;
    double Afstand = 0;  // from the origin to the failure point
    TPunt Richting;      // unit vector towards it
  };

  // n coordinates; each failure point is found along its line to within
  // Nauw; no point farther than MaxAfstand from the origin is tested.
  TFaalvlakZoeker(int n, TToets Toets, double Nauw, double MaxAfstand);

  // The box the test may be asked of: coordinate k stays within
  // [Onder[k], Boven[k]] (unbounded unless set). A line ends where it
  // leaves the box.
  std::vector<double> Onder, Boven;
  // Coordinates the search leaves at 0.
  std::vector<bool> Vast;
  // A point that stands with a value no larger than this lies on the limit,
  // and values that differ by no more than this are the same.
  double NulMarge = 0;
  // The face is where a value that changes smoothly crosses 0 (a point may
  // still stand without a value). A line then steps by what its values
  // foretell, and a face's normal is the value's gradient, one test per
  // coordinate, where a bisection of the face per coordinate takes many.
  bool Glad = false;

  // The nearest failure point found from the point Start (its direction
  // searched, and Start itself tested on the way, so that a Start that
  // fails bounds the answer by its own distance; all zeros: no such line)
  // and from every free axis in both senses. An axis along which the point
  // gives at the search's far end what it gives at the origin (within
  // NulMarge) costs those two tests and is not searched further.
  TUitkomst Zoeken(const TPunt& Start);

  int Evaluaties() const { return evaluaties_; }
  // Some coordinate changed what a point gives (or made it fail) far out
  // along its axis, in the last search.
  bool Invloed() const { return std::find(invloed_.begin(), invloed_.end(), true) != invloed_.end(); }

 private:
  struct TLijn {
    TPunt Richting;
    double Onder = 0, Boven = 0;  // the last standing and the first failing distance
    double WaardeOnder = 0;       // what the point at Onder gives
    bool Gevonden = false;
  };
  TOordeel Proef(const TPunt& u);
  bool Faalt(const TPunt& u) { return Proef(u).Faalt; }
  TPunt Langs(const TPunt& d, double t) const;
  // How far along d the box reaches from the origin.
  double Uitgang(const TPunt& d) const;
  TPunt InBox(TPunt u) const;
  // Direction d without the components that would leave the box at the
  // origin, as a unit vector (zeros where nothing is left).
  TPunt Toelaatbaar(TPunt d) const;
  TLijn Lijn(const TPunt& d, double Tot, double Verplicht = -1);
  TPunt Normaal(const TLijn& l);
  // The normal from the value's gradient at the line's last standing point;
  // empty where a point near it gives no value.
  TPunt Gradient(const TLijn& l);
  // The crossing of a smooth value along a line, between its last standing
  // and its first failing point with their values; Naar tests a distance.
  static constexpr int MaxSnijdingen = 30;
  template <class F>
  void Snijden(TLijn& l, F& Naar, const double& WOnder, const double& WBoven);
  // The next distance to test along a line of a smooth value, from the
  // last two standing points.
  double GladStap(double t, double w, double tVorig, double wVorig, double Stap) const;
  TLijn Lokaal(TLijn Beste);

  int n_;
  TToets toets_;
  double nauw_, maxAfstand_;
  std::vector<bool> invloed_;  // the coordinate changes what a point gives
  double oorsprong_ = 0;       // what the origin gives
  int evaluaties_ = 0;
};

}  // namespace ormitra
