#!/usr/bin/python3
"""Reference probabilities and sizes of Guenther's distribution-free
tolerance interval between two order statistics, for the nonparametric
tolerance interval method's tests, from scipy.special.betainc.

Run offline:  /usr/bin/python3 make_tolerance_interval_nonparametric_reference.py > tolerance_interval_nonparametric_reference.inc

An interval leaving m of N blocks outside covers at least x with probability
betainc(m, N - m + 1, 1 - x). The interval of a size leaves out the largest m
in [2, N] whose probability of covering P reaches 1 - alpha (found here by a
full scan, not a bisection); when m = 2 does not reach it there is no
interval and the probability below is 0. The probability that the coverage
stays below P + delta is 1 - betainc(m, N - m + 1, 1 - P - delta). Sizes:
the first whole N >= 2 whose probability reaches the target, scanning upward
(the probability is saw-toothed in N).
"""

import sys

import scipy
from scipy.special import betainc


def blocks(p, alpha, n):
    best = 0
    for m in range(2, n + 1):
        if betainc(m, n - m + 1, 1 - p) >= 1 - alpha:
            best = m
    return best


def below(p, d, alpha, n):
    m = blocks(p, alpha, n)
    if m == 0:
        return 0.0, 0
    return 1 - betainc(m, n - m + 1, 1 - p - d), m


def first_n(ok):
    n = 2
    while not ok(n):
        n += 1
    return n


out = sys.stdout
out.write(f"// Written by make_tolerance_interval_nonparametric_reference.py with SciPy"
          f" {scipy.__version__} (Python {sys.version.split()[0]}). Do not edit.\n")
out.write("// {P, delta, alpha, N, probability below P + delta (0 without an interval),"
          " blocks outside m (0 without)}\n")
out.write("inline constexpr PowerRow power_rows[] = {\n")
for p in (0.5, 0.8, 0.9, 0.99):
    for d in (0.005, 0.05):
        for alpha in (0.01, 0.1):
            for n in (2, 3, 17, 60, 333, 1500):
                if p + d >= 1:
                    continue
                q, m = below(p, d, alpha, n)
                out.write(f"    {{{p!r}, {d!r}, {alpha!r}, {n}, {q!r}, {m}}},\n")
out.write("};\n\n")
out.write("// {P, delta, alpha, target, whole size}\n")
out.write("inline constexpr SizeRow size_rows[] = {\n")
for p in (0.5, 0.8, 0.9, 0.95):
    for d in (0.03, 0.04):
        for alpha in (0.05, 0.2):
            for target in (0.8, 0.9):
                n = first_n(lambda n: below(p, d, alpha, n)[0] >= target)
                out.write(f"    {{{p!r}, {d!r}, {alpha!r}, {target!r}, {n}}},\n")
out.write("};\n")
