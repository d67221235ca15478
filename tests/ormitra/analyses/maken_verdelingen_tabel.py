#!/usr/bin/python3
"""Reference values of the nine distributions for test_verdelingen.cpp.

Run once with Debian's python3-scipy (/usr/bin/python3); the printed C++ rows
are pasted into the table of the test. Each row: code, x, the three
parameters (the mean, the deviation and the truncation bound of codes 1 to 3
and 9; a, b and c of the others), scipy's survival function (exceedance),
its distribution function and its density. Then the normal quantile
(norm.isf) and the failure probability (norm.sf) at a few points.
"""
import math

from scipy import stats

RIJEN = []


def rij(code, x, p1, p2, p3, verdeling):
    RIJEN.append((code, x, p1, p2, p3, float(verdeling.sf(x)), float(verdeling.cdf(x)), float(verdeling.pdf(x))))


# 1 normal (mu, sigma)
for mu, s in [(0.0, 1.0), (-1.5, 0.25), (20.0, 4.0)]:
    for z in [-9.0, -3.0, -1.0, -0.3, 0.0, 0.5, 1.7, 4.0, 11.0]:
        rij(1, mu + z * s, mu, s, 0.0, stats.norm(mu, s))

# 2 normal truncated on the right at c, 3 truncated on the left at c
for mu, s, c in [(2.0, 0.5, 2.6), (-1.0, 1.0, -1.5), (10.0, 2.0, 13.0)]:
    boven = stats.truncnorm(-math.inf, (c - mu) / s, loc=mu, scale=s)
    for x in [mu - 3 * s, mu - s, mu, (mu + c) / 2, c, c + 0.1]:
        rij(2, x, mu, s, c, boven)
for mu, s, c in [(2.0, 0.5, 1.4), (-1.0, 1.0, -0.5), (10.0, 2.0, 7.0)]:
    onder = stats.truncnorm((c - mu) / s, math.inf, loc=mu, scale=s)
    for x in [c - 0.1, c, (mu + c) / 2, mu, mu + s, mu + 3 * s]:
        rij(3, x, mu, s, c, onder)

# 4 exponential (a, b)
for a, b in [(0.0, 1.0), (-2.0, 0.5), (1.5, 3.0)]:
    for u in [-0.5, 0.0, 0.1, 1.0, 3.0, 10.0, 30.0]:
        rij(4, a + u * b, a, b, 0.0, stats.expon(loc=a, scale=b))

# 5 Gumbel of largest values, 6 type I of smallest values (a, b)
for a, b in [(0.0, 1.0), (-1.0, 0.3), (5.0, 2.0)]:
    for u in [-4.0, -2.0, -0.5, 0.0, 0.5, 2.0, 6.0, 15.0]:
        rij(5, a + u * b, a, b, 0.0, stats.gumbel_r(loc=a, scale=b))
    for u in [-15.0, -6.0, -2.0, -0.5, 0.0, 0.5, 1.5, 3.0]:
        rij(6, a + u * b, a, b, 0.0, stats.gumbel_l(loc=a, scale=b))

# 7 Weibull (a, b, c)
for a, b, c in [(0.0, 1.0, 2.0), (-1.0, 2.0, 0.7), (3.0, 0.5, 3.5), (0.0, 1.5, 1.0)]:
    for u in [-0.5, 0.01, 0.3, 0.9, 1.0, 1.8, 3.0]:
        rij(7, a + u * b, a, b, c, stats.weibull_min(c, loc=a, scale=b))

# 8 uniform (a, b)
for a, b in [(0.0, 1.0), (-3.0, 2.0), (10.0, 10.5)]:
    for u in [-0.2, 0.0, 0.25, 0.5, 0.9, 1.0, 1.3]:
        rij(8, a + u * (b - a), a, b, 0.0, stats.uniform(loc=a, scale=b - a))

# 9 lognormal with its own mean m and standard deviation s
for m, s in [(1.0, 0.1), (20.0, 6.0), (0.5, 0.4), (300.0, 30.0)]:
    sl = math.sqrt(math.log(1 + (s / m) ** 2))
    ml = math.log(m) - sl * sl / 2
    lognorm = stats.lognorm(s=sl, scale=math.exp(ml))
    for x in [-1.0, 0.0, m * 0.3, m * 0.7, m, m * 1.2, m * 2.0, m * 4.0]:
        rij(9, x, m, s, 0.0, lognorm)

print("// distributions: code, x, p1, p2, p3, sf, cdf, pdf")
for code, x, p1, p2, p3, sf, cdf, pdf in RIJEN:
    print(f"    {{{code}, {x!r}, {p1!r}, {p2!r}, {p3!r}, {sf!r}, {cdf!r}, {pdf!r}}},")

print("// normal quantile: p, norm.isf(p)")
for p in [1e-20, 1e-9, 1e-4, 0.001, 0.0227, 0.1, 0.3, 0.5, 0.7, 0.975, 0.999]:
    print(f"    {{{p!r}, {float(stats.norm.isf(p))!r}}},")

print("// failure probability: beta, norm.sf(beta)")
for b in [-3.0, -1.0, 0.0, 0.5, 1.5, 3.0, 5.0, 8.0]:
    print(f"    {{{b!r}, {float(stats.norm.sf(b))!r}}},")
