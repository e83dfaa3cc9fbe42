#!/usr/bin/python3
# Independent powers and sizes of average bioequivalence in the replicate and
# higher-order crossovers, under the equivalence frame with the limits ±m on
# the log scale. With n per sequence a design's estimated log ratio has
# standard error se = sqrt(b·σ²/n) on df = a·n − c degrees of freedom
# (full replicate b 0.5, df 2n − 2, σ² = σ_W² + σ_D²; dual 0.75, 4n − 4;
# TRRT | RTTR 0.55, 6n − 5; four sequences 0.25, 12n − 5; Balaam 2, 4n − 3).
#   exact:     ∫ [Φ((m − t·se·√(x/df) − d)/se) − Φ((−m + t·se·√(x/df) − d)/se)]⁺ f_df(x) dx
#              (scipy.integrate.quad over the chi-square law),
#   central t: max(0, T((m − |d|)/se − t) − T(t − (|d| + m)/se)) (scipy.stats.t),
# t = t(1 − α, df); the size is the least whole n whose power reaches the
# target, stepping through whole sizes from 1 (the size axis's smallest,
# where the engine's searches start) or the first with df ≥ 1 when that is
# later.
# Run: /usr/bin/python3 make_abe_replicate_reference.py > abe_replicate_reference.inc
# (writes the rows read by abe_replicate_reference_test.cpp).
import itertools
import math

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

designs = {
    "full_replicate_trtr_rtrt": (0.5, 2, 2),
    "dual_trr_rtt": (0.75, 4, 4),
    "four_period_trrt_rttr": (0.55, 6, 5),
    "four_period_four_sequence": (0.25, 12, 5),
    "balaam": (2.0, 4, 3),
}


def exact(d, se, df, m, alpha):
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


def central(d, se, df, m, alpha):
    t = t_quantile(1 - alpha, df)
    d = abs(d)
    return max(0.0, stats.t.cdf((m - d) / se - t, df) - stats.t.cdf(t - (d + m) / se, df))


def power(design, route, d, sd, sd_d, m, alpha, n):
    b, a, c = designs[design]
    variance = sd * sd + (sd_d * sd_d if design == "full_replicate_trtr_rtrt" else 0)
    se = math.sqrt(b * variance / n)
    df = a * n - c
    return (exact if route == "exact_tost" else central)(d, se, df, m, alpha)


def least(design, route, d, sd, sd_d, m, alpha, target):
    b, a, c = designs[design]
    n = 1
    while a * n - c < 1:
        n += 1
    while power(design, route, d, sd, sd_d, m, alpha, n) < target:
        n += 1
    return n


print(f"// scipy {scipy.__version__}, numpy {numpy.__version__}: make_abe_replicate_reference.py")
print("// design, route, log ratio, sd_log, sd_interaction, margin, alpha, n, power at n, "
      "target, least whole n")
for design, route, d, sd, m, alpha in itertools.product(
        designs, ["exact_tost", "central_t"], [0.0, math.log(0.95), math.log(1.1)],
        [0.1, math.sqrt(math.log(1 + 0.3 ** 2))], [math.log(1.25), 0.2], [0.05]):
    for sd_d in ([0.0, 0.15] if design == "full_replicate_trtr_rtrt" else [0.0]):
        for n in (3, 10.5):
            target = 0.8 if n == 3 else 0.9
            p = power(design, route, d, sd, sd_d, m, alpha, n)
            whole = least(design, route, d, sd, sd_d, m, alpha, target)
            print(f'{{"{design}", "{route}", {d!r}, {sd!r}, {sd_d!r}, {m!r}, {alpha!r}, {n!r}, '
                  f'{p!r}, {target!r}, {whole}}},')
