#pragma once
// The four points of one M-kappa diagram (cracking, elastic, plastic,
// ultimate), as the section routine returns them and the windows draw them.

namespace ormitra {

// Moments in N mm per metre, curvatures in 1/mm, with the status of the
// section that gave them: 0, or 4 fully cracked by tension, 5 compression
// too large, 6 no compression-zone height, 7 reinforcement moment below the
// cracking moment, 8 brittle. Points not reached stay 0.
struct TMKappaPunten {
  double Mr = 0, Me = 0, Mpl = 0, Mu = 0;  // N mm per metre
  double Kr = 0, Ke = 0, Kpl = 0, Ku = 0;  // 1/mm
  int Foutcode = 0;
};

}  // namespace ormitra
