#!/usr/bin/python3
"""Reference probabilities, factors and sizes of Guenther's one-sided gamma
tolerance limit, for the gamma tolerance limit method's tests, from
scipy.stats.chi2.

Run offline:  /usr/bin/python3 make_tolerance_limit_gamma_reference.py > tolerance_limit_gamma_reference.inc

With a = 2R and nu = 2nR, the probability that the coverage stays at or below
P + delta: lower limit 1 - F(q(1 - P - delta; a) q(1 - alpha; nu) / q(1 - P;
a); nu), upper limit F(q(P + delta; a) q(alpha; nu) / q(P; a); nu), F and q
the chi-square distribution function and quantile. The factor: n q(1 - P; a)
/ q(1 - alpha; nu) (lower) or n q(P; a) / q(alpha; nu) (upper). Sizes: the
smallest whole n >= 2 whose probability reaches the target, scanning upward
(it increases with n).
"""

import sys

import scipy
from scipy.stats import chi2


def below(lower, r, p, d, alpha, n):
    a, nu = 2 * r, 2 * n * r
    if lower:
        return 1 - chi2.cdf(chi2.ppf(1 - p - d, a) * chi2.ppf(1 - alpha, nu) / chi2.ppf(1 - p, a), nu)
    return chi2.cdf(chi2.ppf(p + d, a) * chi2.ppf(alpha, nu) / chi2.ppf(p, a), nu)


def factor(lower, r, p, alpha, n):
    a, nu = 2 * r, 2 * n * r
    if lower:
        return n * chi2.ppf(1 - p, a) / chi2.ppf(1 - alpha, nu)
    return n * chi2.ppf(p, a) / chi2.ppf(alpha, nu)


def first_n(ok):
    n = 2
    while not ok(n):
        n += 1
    return n


out = sys.stdout
out.write(f"// Written by make_tolerance_limit_gamma_reference.py with SciPy {scipy.__version__}"
          f" (Python {sys.version.split()[0]}). Do not edit.\n")
out.write("// {lower, shape, P, delta, alpha, n, probability at or below P + delta, factor}\n")
out.write("inline constexpr PowerRow power_rows[] = {\n")
for lower in (1, 0):
    for r in (0.5, 1, 2.5, 7.3):
        for p in (0.5, 0.9, 0.99):
            for d in (0.005, 0.05):
                for alpha in (0.01, 0.1):
                    for n in (1, 7.5, 120):
                        if p + d >= 1:
                            continue
                        out.write(f"    {{{lower}, {r!r}, {p!r}, {d!r}, {alpha!r}, {n!r}, "
                                  f"{below(lower, r, p, d, alpha, n)!r}, {factor(lower, r, p, alpha, n)!r}}},\n")
out.write("};\n\n")
out.write("// {lower, shape, P, delta, alpha, target, whole size}\n")
out.write("inline constexpr SizeRow size_rows[] = {\n")
for lower in (1, 0):
    for r in (1, 2.5, 5):
        for p in (0.8, 0.9, 0.95):
            for d in (0.02, 0.04):
                for target in (0.8, 0.95):
                    n = first_n(lambda n: below(lower, r, p, d, 0.05, n) >= target)
                    out.write(f"    {{{lower}, {r!r}, {p!r}, {d!r}, 0.05, {target!r}, {n}}},\n")
out.write("};\n")
