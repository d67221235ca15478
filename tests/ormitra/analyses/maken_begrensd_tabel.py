#!/usr/bin/python3
"""Reference reliability indexes for the bounded distributions of
test_ontwerppunt.cpp, by a one-dimensional search in standard normal space.

Only the standard library: it runs anywhere (python3 maken_begrensd_tabel.py)
and shares nothing with the program's normal tail approximation.

Derivation. X1 and X2 are independent with distribution functions F1, F2;
the limit state is Z = f X1 - X2 (R = f X1, S = X2). The exact transform to
standard normal space is u_i = Phi^-1(F_i(x_i)). FORM's index is the distance
from the origin to the nearest point of Z = 0 in u-space. On Z = 0 the second
variable follows from the first, x2 = f t with x1 = t, so

    beta = min over t of sqrt(u1(t)^2 + u2(f t)^2),

t running over the points where both variables lie inside their supports.
The minimum is found on a grid of 20000 points and refined by golden section
around the best one. Phi comes from math.erfc, its inverse by bisection;
F and 1 - F are both written out for each distribution, so that the tail
that matters keeps its precision.

The same search reproduces the OpenTURNS FORM values of the other table of
the test (maken_form_tabel.py) to 1e-13 (for example 3.1932878699940 against
3.193287869993976 for a normal minus a uniform variable), which checks it.
"""
import math


def q_norm(z):
    return 0.5 * math.erfc(z / math.sqrt(2))


def f_norm(z):
    return 0.5 * math.erfc(-z / math.sqrt(2))


def z_boven(p):
    """z with q_norm(z) = p."""
    laag, hoog = -40.0, 40.0
    for _ in range(300):
        midden = 0.5 * (laag + hoog)
        if q_norm(midden) > p:
            laag = midden
        else:
            hoog = midden
    return 0.5 * (laag + hoog)


def u(fq):
    F, Q = fq
    return -z_boven(F) if F < 0.5 else z_boven(Q)


# Each distribution as x -> (F(x), 1 - F(x)), in the program's parameters.
def normaal(m, s):
    return lambda x: (f_norm((x - m) / s), q_norm((x - m) / s))


def rechts_afgeknot(m, s, c):  # code 2: normal restricted to x <= c
    fc = f_norm((c - m) / s)
    return lambda x: (f_norm((x - m) / s) / fc, (fc - f_norm((x - m) / s)) / fc)


def links_afgeknot(m, s, c):  # code 3: normal restricted to x >= c
    qc = q_norm((c - m) / s)
    return lambda x: ((qc - q_norm((x - m) / s)) / qc, q_norm((x - m) / s) / qc)


def exponentieel(a, b):  # code 4
    return lambda x: (-math.expm1(-(x - a) / b), math.exp(-(x - a) / b))


def weibull(a, b, c):  # code 7
    return lambda x: (-math.expm1(-(((x - a) / b) ** c)), math.exp(-(((x - a) / b) ** c)))


def uniform(a, b):  # code 8
    return lambda x: ((x - a) / (b - a), (b - x) / (b - a))


def lognormaal(m, s):  # code 9: own mean and standard deviation
    sl = math.sqrt(math.log(1 + (s / m) ** 2))
    ml = math.log(m) - sl * sl / 2
    return lambda x: (f_norm((math.log(x) - ml) / sl), q_norm((math.log(x) - ml) / sl))


def beta(X1, X2, f, laag, hoog):
    def kwadraat(t):
        return u(X1(t)) ** 2 + u(X2(f * t)) ** 2

    n = 20000
    beste = min((laag + (hoog - laag) * i / n for i in range(1, n)), key=kwadraat)
    a, b = beste - (hoog - laag) / n, beste + (hoog - laag) / n
    g = (math.sqrt(5) - 1) / 2
    for _ in range(200):
        c, d = b - g * (b - a), a + g * (b - a)
        if kwadraat(c) < kwadraat(d):
            b = d
        else:
            a = c
    t = 0.5 * (a + b)
    return math.sqrt(kwadraat(t)), t


e = 1e-9
GEVALLEN = [
    # name, X1 in program terms, X2, f, distribution objects, search range of t
    ("NormaalMinUniform", (1, 9.0, 1.0, 0.0), (8, 3.0, 6.5, 0.0), 1.0,
     normaal(9, 1), uniform(3, 6.5), 3 + e, 6.5 - e),
    ("UniformMinNormaal", (8, 4.0, 9.0, 0.0), (1, 2.0, 1.0, 0.0), 1.0,
     uniform(4, 9), normaal(2, 1), 4 + e, 9 - e),
    ("NormaalMinRechtsAfgeknot", (1, 9.0, 1.0, 0.0), (2, 5.0, 1.0, 6.5), 1.0,
     normaal(9, 1), rechts_afgeknot(5, 1, 6.5), 0.0, 6.5 - e),
    ("LinksAfgeknotMinNormaal", (3, 7.0, 1.0, 6.0), (1, 3.0, 1.0, 0.0), 1.0,
     links_afgeknot(7, 1, 6), normaal(3, 1), 6 + e, 15.0),
    ("ExponentieelMinNormaal", (4, 5.0, 1.0, 0.0), (1, 2.0, 1.0, 0.0), 1.0,
     exponentieel(5, 1), normaal(2, 1), 5 + e, 25.0),
    ("WeibullMinNormaal", (7, 5.0, 2.0, 1.5), (1, 2.0, 1.0, 0.0), 1.0,
     weibull(5, 2, 1.5), normaal(2, 1), 5 + e, 25.0),
    ("LognormaalMinNormaal", (9, 1.0, 0.8, 0.0), (1, -0.5, 0.3, 0.0), 1.0,
     lognormaal(1, 0.8), normaal(-0.5, 0.3), e, 10.0),
]

for naam, v1, v2, f, X1, X2, laag, hoog in GEVALLEN:
    b, t = beta(X1, X2, f, laag, hoog)
    print(f'    {{"{naam}", {{{v1[0]}, {v1[1]!r}, {v1[2]!r}, {v1[3]!r}}}, '
          f'{{{v2[0]}, {v2[1]!r}, {v2[2]!r}, {v2[3]!r}}}, {f!r}, {b!r}, {t!r}, {f * t!r}}},')
