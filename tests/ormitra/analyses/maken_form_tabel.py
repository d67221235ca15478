#!/usr/bin/python3
"""Reference reliability indexes for test_ontwerppunt.cpp, by OpenTURNS FORM.

Run once with Debian's python3-openturns (/usr/bin/python3); the printed rows
are pasted into the table of the test. OpenTURNS transforms the variables to
standard normal space exactly (Rosenblatt, independent variables) and finds
the design point with its own optimiser, so it shares nothing with the
normal tail approximation it checks.

Each case: two variables X1, X2 and the limit state Z = f X1 - X2 (R = f X1,
S = X2); failure is Z < 0.
The distributions are written in the program's terms (codes and parameters)
and translated to OpenTURNS here.
"""
import math

import openturns as ot


def verdeling(code, p1, p2, p3=0.0):
    """The program's distribution code with its parameters, as OpenTURNS.

    1 normal (mean, sd); 4 exponential (a, b); 5 Gumbel of largest values
    (a, b); 6 type I of smallest values (a, b); 7 Weibull (a, b, c);
    8 uniform (a, b); 9 lognormal (own mean, own sd); 2 and 3 the normal
    truncated on the right / left at p3.
    """
    if code == 1:
        return ot.Normal(p1, p2)
    if code == 2:
        return ot.TruncatedNormal(p1, p2, p1 - 40 * p2, p3)
    if code == 3:
        return ot.TruncatedNormal(p1, p2, p3, p1 + 40 * p2)
    if code == 4:
        return ot.Exponential(1.0 / p2, p1)
    if code == 5:
        return ot.Gumbel(p2, p1)
    if code == 6:
        # X = -Y with Y Gumbel of largest values at -a.
        return ot.CompositeDistribution(ot.SymbolicFunction(['y'], ['-y']), ot.Gumbel(p2, -p1))
    if code == 7:
        return ot.WeibullMin(p2, p3, p1)
    if code == 8:
        return ot.Uniform(p1, p2)
    if code == 9:
        sl = math.sqrt(math.log(1 + (p2 / p1) ** 2))
        return ot.LogNormal(math.log(p1) - sl * sl / 2, sl)
    raise ValueError(code)


GEVALLEN = [
    # name, (code, p1, p2, p3) of X1, of X2, f
    ("LognormaalMinGumbel", (9, 10.0, 1.5, 0.0), (5, 4.0, 0.8, 0.0), 1.0),
    ("NormaalMinExponentieel", (1, 9.0, 1.0, 0.0), (4, 2.0, 1.5, 0.0), 1.0),
    ("WeibullMinNormaal", (7, 0.0, 12.0, 8.0), (1, 6.0, 1.0, 0.0), 1.0),
    ("NormaalMinUniform", (1, 10.0, 2.0, 0.0), (8, 3.0, 4.0, 0.0), 1.0),
    ("ProductLognormaalMinGumbel", (9, 2.0, 0.2, 0.0), (5, 3.0, 0.5, 0.0), 3.0),
    ("NormaalMinAfgeknotNormaal", (1, 7.0, 1.0, 0.0), (3, 3.0, 1.5, 2.0), 1.0),
    ("TypeIKleinsteMinNormaal", (6, 10.0, 1.0, 0.0), (1, 4.0, 1.0, 0.0), 1.0),
]

for naam, v1, v2, f in GEVALLEN:
    z = f"x1*{f!r}-x2"
    X = ot.ComposedDistribution([verdeling(*v1), verdeling(*v2)])
    g = ot.SymbolicFunction(["x1", "x2"], [z])
    Y = ot.CompositeRandomVector(g, ot.RandomVector(X))
    gebeurtenis = ot.ThresholdEvent(Y, ot.Less(), 0.0)
    optimaliseerder = ot.AbdoRackwitz()
    optimaliseerder.setMaximumIterationNumber(1000)
    optimaliseerder.setMaximumAbsoluteError(1e-12)
    optimaliseerder.setMaximumResidualError(1e-12)
    optimaliseerder.setMaximumConstraintError(1e-12)
    form = ot.FORM(optimaliseerder, gebeurtenis, X.getMean())
    form.run()
    uitkomst = form.getResult()
    beta = uitkomst.getGeneralisedReliabilityIndex()
    punt = uitkomst.getPhysicalSpaceDesignPoint()
    print(f'    {{"{naam}", {{{v1[0]}, {v1[1]!r}, {v1[2]!r}, {v1[3]!r}}}, '
          f'{{{v2[0]}, {v2[1]!r}, {v2[2]!r}, {v2[3]!r}}}, {f!r}, {beta!r}, {punt[0]!r}, {punt[1]!r}}},')
