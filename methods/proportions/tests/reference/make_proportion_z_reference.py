#!/usr/bin/python3
# Reference values of the normal-approximation tests of one and two
# proportions, computed independently of the program:
#   - the score test's restricted rates by solving the likelihood equation on
#     the line p_T - p_C = d0 (or p_1 = phi0 p_2) with mpmath (40 digits)
#     instead of the cubic (or the quadratic);
#   - Wilson's limits, plain and continuity-corrected, as the roots of their
#     squared defining equation (p -+ c - pi)^2 = z^2 pi (1 - pi) / n with
#     mpmath;
#   - powers from the normal formulas with SciPy's normal law, and sizes as
#     the root of power - 0.8 (or half-width - target) by SciPy's brentq.
# Run offline from this folder with Debian's Python:
#   /usr/bin/python3 make_proportion_z_reference.py
# It writes the six .inc files named below, each headed by its row layout.

import math
import sys

import mpmath
import scipy
from scipy.optimize import brentq
from scipy.stats import norm

mpmath.mp.dps = 40
TOOLS = "SciPy %s, mpmath %s, Python %s" % (scipy.__version__, mpmath.__version__,
                                           sys.version.split()[0])
FRAMES = {"equality": 0, "superiority": 1, "non_inferiority": 2, "equivalence": 3}
VARIANCES = {"pooled": 0, "unpooled": 1, "score": 2}


def restricted_rates(p_t, p_c, n_t, n_c, d0):
    """The (p_T, p_C) with p_T - p_C = d0 maximising the binomial likelihood."""
    p_t, p_c, n_t, n_c, d0 = (mpmath.mpf(x) for x in (p_t, p_c, n_t, n_c, d0))
    x_t, x_c = n_t * p_t, n_c * p_c

    def score(q):
        return (x_t / (q + d0) - (n_t - x_t) / (1 - q - d0) + x_c / q - (n_c - x_c) / (1 - q))

    lo = max(mpmath.mpf(0), -d0)
    hi = min(mpmath.mpf(1), 1 - d0)
    eps = mpmath.mpf(10) ** -30
    q = mpmath.findroot(score, (lo + eps, hi - eps), solver="anderson")
    return float(q + d0), float(q)


def ratio_score_se(p1, p2, n1, n2, phi):
    """The standard error of p1 - phi p2 at the rates with p1 = phi p2 maximising the
    binomial likelihood."""
    p1, p2, n1, n2, phi = (mpmath.mpf(x) for x in (p1, p2, n1, n2, phi))
    x1, x2 = n1 * p1, n2 * p2

    def score(q):
        return x1 / q - (n1 - x1) * phi / (1 - phi * q) + x2 / q - (n2 - x2) / (1 - q)

    eps = mpmath.mpf(10) ** -30
    q = mpmath.findroot(score, (eps, min(mpmath.mpf(1), 1 / phi) - eps), solver="anderson")
    r = phi * q
    return float(mpmath.sqrt(r * (1 - r) / n1 + phi * phi * q * (1 - q) / n2))


def wilson(p, n, z, shift):
    """The limits from the squared defining equation (c - pi)^2 = z^2 pi (1 - pi) / n, the
    lower at c = p - shift and the upper at c = p + shift, found by mpmath's polynomial roots;
    a lower limit below 0 or without a real root is 0, an upper one above 1 or without a real
    root is 1."""
    p, n, z, shift = (mpmath.mpf(x) for x in (p, n, z, shift))
    k = z * z / n

    def roots(c):
        found = mpmath.polyroots([1 + k, -(2 * c + k), c * c], maxsteps=200, extraprec=200)
        return sorted(r.real for r in found if abs(r.imag) < mpmath.mpf(10) ** -25)

    below = roots(p - shift)
    above = roots(p + shift)
    lower = below[0] if len(below) == 2 and below[0] >= 0 else mpmath.mpf(0)
    upper = above[-1] if len(above) == 2 and above[-1] <= 1 else mpmath.mpf(1)
    return float(lower), float(upper)


def frame_power(frame, alpha, lower, margin, effect, se_alt, shift, null_se, one_sided=False):
    s = -1.0 if lower else 1.0
    b = s * effect
    m = margin
    z1 = norm.ppf(1 - alpha)
    z2 = norm.ppf(1 - alpha / 2)
    if frame == "equality":
        if one_sided:
            return norm.cdf((abs(effect) - shift - z1 * null_se(0.0)) / se_alt)
        return (norm.cdf((b - shift - z2 * null_se(0.0)) / se_alt) +
                norm.cdf((-b - shift - z2 * null_se(0.0)) / se_alt))
    if frame == "superiority":
        return norm.cdf((b - m - shift - z1 * null_se(s * m)) / se_alt)
    if frame == "non_inferiority":
        return norm.cdf((b + m - shift - z1 * null_se(-s * m)) / se_alt)
    power = (norm.cdf((b + m - shift - z1 * null_se(-s * m)) / se_alt) +
             norm.cdf((m - b - shift - z1 * null_se(s * m)) / se_alt) - 1)
    return max(0.0, power)


def two_sample_power(p_c, d, ratio, n, alpha, variance, yates, frame, margin, lower):
    p_t = p_c + d
    n_c, n_t = n, ratio * n
    shift = (1 / n_t + 1 / n_c) / 2 if yates else 0.0
    se_alt = math.sqrt(p_t * (1 - p_t) / n_t + p_c * (1 - p_c) / n_c)

    def null_se(d0):
        if variance == "unpooled":
            return se_alt
        if variance == "pooled":
            pooled = (n_c * p_c + n_t * p_t) / (n_c + n_t)
            return math.sqrt(pooled * (1 - pooled) * (1 / n_c + 1 / n_t))
        r_t, r_c = restricted_rates(p_t, p_c, n_t, n_c, d0)
        return math.sqrt(r_t * (1 - r_t) / n_t + r_c * (1 - r_c) / n_c)

    return frame_power(frame, alpha, lower, margin, d, se_alt, shift, null_se)


def two_sample_half_width(p_c, d, ratio, n, alpha, newcombe, yates):
    p_t = p_c + d
    n_c, n_t = n, ratio * n
    z = norm.ppf(1 - alpha / 2)
    if not newcombe:
        shift = (1 / n_t + 1 / n_c) / 2 if yates else 0.0
        return z * math.sqrt(p_t * (1 - p_t) / n_t + p_c * (1 - p_c) / n_c) + shift
    l_t, u_t = wilson(p_t, n_t, z, 1 / (2 * n_t) if yates else 0.0)
    l_c, u_c = wilson(p_c, n_c, z, 1 / (2 * n_c) if yates else 0.0)
    return (math.hypot(p_t - l_t, u_c - p_c) + math.hypot(u_t - p_t, p_c - l_c)) / 2


def one_sample_power(p0, d, n, alpha, score, yates, one_sided, frame, margin, lower):
    p = p0 + d
    shift = 1 / (2 * n) if yates else 0.0
    se_alt = math.sqrt(p * (1 - p) / n)
    null_se = (lambda x: math.sqrt((p0 + x) * (1 - p0 - x) / n)) if score else (lambda x: se_alt)
    return frame_power(frame, alpha, lower, margin, d, se_alt, shift, null_se, one_sided)


def nulls_inside(p0, frame, margin, lower):
    """Whether every null proportion the frame tests against lies strictly inside (0, 1)."""
    s = -1.0 if lower else 1.0
    shifts = {"equality": [0.0], "superiority": [s * margin], "non_inferiority": [-s * margin],
              "equivalence": [-margin, margin]}[frame]
    return all(0 < p0 + shift < 1 for shift in shifts)


def one_sample_half_width(p, n, alpha, score, yates):
    z = norm.ppf(1 - alpha / 2)
    if not score:
        return z * math.sqrt(p * (1 - p) / n) + (1 / (2 * n) if yates else 0.0)
    lower, upper = wilson(p, n, z, 1 / (2 * n) if yates else 0.0)
    return (upper - lower) / 2


def root(f):
    """The n from 2 up at which f (increasing through 0) crosses 0; 0 when f(2) > 0, -1 when
    f stays below 0 up to 1e8."""
    if f(2.0) > 0:
        return 0.0
    hi = 4.0
    while f(hi) < 0:
        hi *= 2
        if hi > 1e8:
            return -1.0
    return brentq(f, hi / 2 if hi > 4 else 2.0, hi, xtol=1e-13, rtol=1e-15, maxiter=500)


def row(values):
    return "{%s},\n" % ", ".join("%.17g" % float(v) for v in values)


def write(name, layout, rows):
    with open(name, "w") as out:
        out.write("// Generated by make_proportion_z_reference.py with %s\n" % TOOLS)
        out.write("// {%s}\n" % layout)
        out.writelines(rows)


def score_rates():
    cases = [(0.85, 0.65, 70, 70, 0), (0.85, 0.65, 70, 70, -0.1), (0.70, 0.72, 432, 432, -0.12),
             (0.3, 0.5, 50, 100, 0.1), (0.5, 0.5, 188, 188, 0.15), (0.5, 0.5, 188, 188, -0.15),
             (0.575, 0.5, 188, 188, 0.15), (0.06, 0.06, 1141, 1141, -0.025),
             (0.015, 0.015, 376.5, 376.5, -0.025), (0.9, 0.2, 12.25, 30, 0.05), (0.1, 0.4, 80, 20, -0.2)]
    return [row(c + restricted_rates(*c)) for c in cases]


def score_ratios():
    cases = [(0.3, 0.2, 100, 100, 1), (0.3, 0.2, 100, 100, 1.2), (0.15, 0.3, 40, 80, 0.8),
             (0.6, 0.5, 250.5, 250.5, 1.5), (0.05, 0.1, 500, 250, 0.4)]
    return [row(c + (ratio_score_se(*c),)) for c in cases]


def two_sample_powers():
    rows = []
    designs = [  # frame, margin, lower_better
        ("equality", 0, False), ("superiority", 0.05, False), ("non_inferiority", 0.1, False),
        ("non_inferiority", 0.1, True), ("equivalence", 0.15, False), ("equivalence", 0.2, True)]
    for p_c, d in [(0.65, 0.2), (0.25, -0.2), (0.5, 0.0), (0.72, -0.02), (0.1, 0.05)]:
        for frame, margin, lower in designs:
            if frame == "equality" and d == 0:
                continue
            for variance in ("pooled", "unpooled", "score"):
                if variance == "pooled" and frame != "equality":
                    continue
                for ratio in (1.0, 0.5, 2.0):
                    for yates in (False, True):
                        alpha = 0.05 if frame == "equality" else 0.025
                        args = (p_c, d, ratio)
                        power = two_sample_power(*args, 97.5, alpha, variance, yates, frame,
                                                 margin, lower)
                        size = root(lambda n: two_sample_power(*args, n, alpha, variance, yates,
                                                               frame, margin, lower) - 0.8)
                        rows.append(row([p_c, d, ratio, 97.5, alpha, VARIANCES[variance],
                                         int(yates), FRAMES[frame], margin, int(lower), power,
                                         size]))
    return rows


def two_sample_intervals():
    rows = []
    for p_c, d in [(0.3, 0.6), (0.1, 0.1), (0.4, 0.2), (0.05, 0.02), (0.5, 0.45)]:
        for ratio in (1.0, 0.8, 1.25):
            for newcombe in (False, True):
                for yates in (False, True):
                    for n in (10, 47.5, 300):
                        alpha = 0.05
                        hw = two_sample_half_width(p_c, d, ratio, n, alpha, newcombe, yates)
                        target = 0.075
                        size = root(lambda m: target - two_sample_half_width(
                            p_c, d, ratio, m, alpha, newcombe, yates))
                        rows.append(row([p_c, d, ratio, n, alpha, int(newcombe), int(yates), hw,
                                         target, size]))
    return rows


def one_sample_powers():
    rows = []
    designs = [("equality", 0, False), ("superiority", 0.05, False),
               ("non_inferiority", 0.1, False), ("non_inferiority", 0.1, True),
               ("equivalence", 0.1, False)]
    for p0, d in [(0.3, 0.2), (0.1, -0.05), (0.6, -0.2), (0.5, 0.05), (0.5, 0.0)]:
        for frame, margin, lower in designs:
            if frame == "equality" and d == 0:
                continue
            for score in (True, False):
                for yates in (False, True):
                    for one_sided in (False, True):
                        if frame != "equality" and one_sided:
                            continue
                        alpha = 0.05
                        args = (p0, d)
                        if score and not nulls_inside(p0, frame, margin, lower):
                            rows.append(row([p0, d, 61.5, alpha, int(score), int(yates),
                                             int(one_sided), FRAMES[frame], margin, int(lower),
                                             -1, -1]))
                            continue
                        power = one_sample_power(*args, 61.5, alpha, score, yates, one_sided,
                                                 frame, margin, lower)
                        size = root(lambda n: one_sample_power(*args, n, alpha, score, yates,
                                                               one_sided, frame, margin,
                                                               lower) - 0.8)
                        rows.append(row([p0, d, 61.5, alpha, int(score), int(yates),
                                         int(one_sided), FRAMES[frame], margin, int(lower), power,
                                         size]))
    return rows


def one_sample_intervals():
    rows = []
    for p in (0.034483, 0.2, 0.5, 0.8, 0.97):
        for score in (True, False):
            for yates in (False, True):
                for n in (20, 57.5, 400):
                    alpha = 0.05
                    hw = one_sample_half_width(p, n, alpha, score, yates)
                    target = 0.06
                    size = root(lambda m: target - one_sample_half_width(p, m, alpha, score,
                                                                         yates))
                    rows.append(row([p, n, alpha, int(score), int(yates), hw, target, size]))
    return rows


write("score_rates_reference.inc",
      "p_treatment, p_control, n_treatment, n_control, null_difference, rate_treatment, "
      "rate_control", score_rates())
write("score_ratio_reference.inc", "p1, p2, n1, n2, null_ratio, standard_error",
      score_ratios())
write("two_proportions_z_reference.inc",
      "p_control, difference, allocation_ratio, n, alpha, variance (0 pooled, 1 unpooled, 2 score), "
      "yates, frame (0 equality, 1 superiority, 2 non-inferiority, 3 equivalence), margin, "
      "lower_better, power, n_for_0.8 (0: met at 2, -1: not by 1e8)", two_sample_powers())
write("two_proportions_interval_reference.inc",
      "p_control, difference, allocation_ratio, n, alpha, newcombe, yates, half_width, "
      "target_half_width, n_for_target (0: met at 2)", two_sample_intervals())
write("one_proportion_z_reference.inc",
      "p_reference, difference, n, alpha, score, yates, one_sided, frame (0 equality, "
      "1 superiority, 2 non-inferiority, 3 equivalence), margin, lower_better, power (-1: a null "
      "proportion outside (0, 1), refused), n_for_0.8 (0: met at 2, -1: not by 1e8)",
      one_sample_powers())
write("one_proportion_interval_reference.inc",
      "p, n, alpha, score, yates, half_width, target_half_width, n_for_target (0: met at 2)",
      one_sample_intervals())
