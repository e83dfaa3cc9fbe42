#!/usr/bin/python3
# Independent powers and sizes of the Tier 1 equivalence test of a biosimilar,
# nT test lots against nR = k·nT reference lots with a common SD: the exact
# power of the two one-sided t tests as an integral over the chi-square law of
# the pooled variance (scipy.integrate.quad), and the least whole nT reaching
# a target power by stepping through whole sizes.
#
#   power = ∫ [Φ((δ − t·se·√(x/ν) − d)/se) − Φ((−δ + t·se·√(x/ν) − d)/se)]⁺ f_ν(x) dx
#
# with se = σ√(1/nT + 1/(k·nT)), ν = nT + k·nT − 2, t = t(1 − α, ν).
# Run: /usr/bin/python3 make_biosimilar_analytical_reference.py >
#      biosimilar_analytical_reference.inc
# (writes the rows read by biosimilar_analytical_reference_test.cpp).
import itertools

import numpy
import scipy
from scipy import integrate, stats


def t_quantile(p, df):
    # scipy 1.10.1's t.ppf is off by up to 5e-9 at a few degrees of freedom
    # (2.1318467813 for 2.1318467863 at df 4, which R's qt and mpmath give):
    # two Newton steps on stats.t.cdf polish it to the last digits.
    t = stats.t.ppf(p, df)
    for _ in range(2):
        t -= (stats.t.cdf(t, df) - p) / stats.t.pdf(t, df)
    return t


def tost_power(d, se, df, margin, alpha):
    t = t_quantile(1 - alpha, df)
    # Rejection needs δ − t·ŝ > 0, ŝ = se·√(x/ν): x below ν(δ/(t·se))².
    x_max = df * (margin / (t * se)) ** 2

    def integrand(x):
        half = margin - t * se * numpy.sqrt(x / df)
        p = stats.norm.cdf((half - d) / se) - stats.norm.cdf((-half - d) / se)
        return max(p, 0.0) * stats.chi2.pdf(x, df)

    mode = max(df - 2, 0.0)
    points = [p for p in (mode, df) if 0 < p < x_max]
    value, _ = integrate.quad(integrand, 0, x_max, points=points or None, limit=400,
                              epsabs=1e-14, epsrel=1e-12)
    return value


def power_at(d, eac, sd, k, n, alpha):
    return tost_power(d, sd * numpy.sqrt(1 / n + 1 / (k * n)), n + k * n - 2, eac, alpha)


def least_size(d, eac, sd, k, alpha, target):
    n = 1
    while n + k * n - 2 < 1:
        n += 1
    while power_at(d, eac, sd, k, n, alpha) < target:
        n += 1
    return n


print(f"// scipy {scipy.__version__}, numpy {numpy.__version__}: "
      "make_biosimilar_analytical_reference.py")
print("// d, eac, sd, k, alpha, n, power at n, target power, least whole n")
cases = itertools.product([0, 0.125, 0.3, -0.5], [1.0, 1.5, 2.0], [1.0, 3.0], [1.0, 1.5, 0.5],
                          [0.05, 0.025])
for d, c, sd, k, alpha in cases:
    if abs(d) >= c:
        continue
    eac = c * sd
    diff = d * sd
    for n in (3, 7.5, 20):
        target = 0.8 if n != 20 else 0.9
        p = power_at(diff, eac, sd, k, n, alpha)
        whole = least_size(diff, eac, sd, k, alpha, target)
        print(f"{{{diff!r}, {eac!r}, {sd!r}, {k!r}, {alpha!r}, {n!r}, {p!r}, {target!r}, {whole}}},")
