#!/usr/bin/python3
# Independent values of the two-stage bioequivalence rules' deterministic
# quantities, from scipy's Student t law (its ppf polished by two Newton
# steps on stats.t.cdf, since scipy 1.10.1's ppf is 5e-9 off at a few degrees
# of freedom):
#   the interim power at a stage-1 SD s, F_df((ln L + |ln θ₀|)/SE − t) −
#   F_df(t − (ln L − |ln θ₀|)/SE), SE = s·√(2/N₁), df = N₁ − 2;
#   the critical SD where that power meets the rule's target (brentq);
#   the stage-2 total, the smallest even N ≥ N₁ + 2 whose shifted power at
#   t(1 − α₂, N − 3) reaches the target;
#   the single-stage 2×2 total, the least N = 2n whose exact two one-sided
#   t tests (an integral over the chi-square law, scipy.integrate.quad) reach
#   the target at level α.
# Run: /usr/bin/python3 make_two_stage_rule_reference.py (writes
# two_stage_rule_reference.inc and two_stage_single_stage_reference.inc beside
# it, the rows read by two_stage_be_reference_test.cpp).
import itertools
import math

import numpy
import scipy
from scipy import integrate, optimize, stats


def t_quantile(p, df):
    t = stats.t.ppf(p, df)
    for _ in range(2):
        t -= (stats.t.cdf(t, df) - p) / stats.t.pdf(t, df)
    return t


def shifted(total, df, t, far, near, s):
    se = s * math.sqrt(2 / total)
    return stats.t.cdf(far / se - t, df) - stats.t.cdf(t - near / se, df)


def critical(total, df, t, far, near, target):
    f = lambda s: shifted(total, df, t, far, near, s) - target
    return optimize.brentq(f, 1e-6, 50, xtol=1e-15, rtol=1e-15, maxiter=500)


def tost(d, se, df, m, alpha):
    t = t_quantile(1 - alpha, df)
    x_max = df * (m / (t * se)) ** 2

    def integrand(x):
        half = m - t * se * numpy.sqrt(x / df)
        p = stats.norm.cdf((half - d) / se) - stats.norm.cdf((-half - d) / se)
        return max(p, 0.0) * stats.chi2.pdf(x, df)

    points = [p for p in (max(df - 2, 0.0), df) if 0 < p < x_max]
    value, _ = integrate.quad(integrand, 0, x_max, points=points or None, limit=400,
                              epsabs=1e-14, epsrel=1e-12)
    return value


def single_stage(mu, sd, m, alpha, target):
    n = 2
    while tost(mu, sd * math.sqrt(2 / (2 * n)), 2 * n - 2, m, alpha) < target:
        n += 1
    return 2 * n


head = f"// scipy {scipy.__version__}, numpy {numpy.__version__}: make_two_stage_rule_reference.py\n"
rules = open("two_stage_rule_reference.inc", "w")
rules.write(head)
rules.write("// method B, theta0, power, alpha, alpha2, N1, sd, interim power, critical CV, "
            "stage-2 total\n")
limit = math.log(1.25)
for b, theta, power, n1 in itertools.product([False, True], [0.95, 0.9], [0.8, 0.9],
                                             [12, 24, 48]):
    alpha, a2 = 0.05, (0.0294 if theta == 0.95 else 0.028)
    far = limit + abs(math.log(theta))
    near = limit - abs(math.log(theta))
    level = a2 if b else alpha
    t = t_quantile(1 - level, n1 - 2)
    c = critical(n1, n1 - 2, t, far, near, power)
    cv = math.sqrt(math.expm1(c * c))
    for s in (0.1, 0.2, 0.35):
        p = shifted(n1, n1 - 2, t, far, near, s)
        total = n1 + 2
        while shifted(total, total - 3, t_quantile(1 - a2, total - 3), far, near, s) < power:
            total += 2
        rules.write(f"{{{str(b).lower()}, {theta!r}, {power!r}, {alpha!r}, {a2!r}, {n1}, {s!r}, "
                    f"{p!r}, {cv!r}, {total}}},\n")
single = open("two_stage_single_stage_reference.inc", "w")
single.write(head)
single.write("// log ratio, sd, alpha, target power, total\n")
for ratio, cv, target in itertools.product([0.95, 0.9, 1.0], [0.15, 0.3, 0.5], [0.8, 0.9]):
    sd = math.sqrt(math.log1p(cv * cv))
    single.write(f"{{{math.log(ratio)!r}, {sd!r}, 0.05, {target!r}, "
                 f"{single_stage(math.log(ratio), sd, limit, 0.05, target)}}},\n")
