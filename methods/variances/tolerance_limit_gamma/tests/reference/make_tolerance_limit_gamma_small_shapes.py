#!/usr/bin/python3
"""Reference probabilities and sizes of Guenther's one-sided gamma tolerance
limit at small shapes R, where the population's lower quantiles lie far
below the smallest double (e^-2995 at R = 0.001), from mpmath at 50 digits.

Run offline:  /usr/bin/python3 make_tolerance_limit_gamma_small_shapes.py > tolerance_limit_gamma_small_shapes.inc

In the gamma scale, with Y_s(u) the u-quantile of Gamma(s, 1) and G_s its
distribution function, the probability that the coverage stays at or below
P + delta: lower limit 1 - G_nR(Y_nR(1 - alpha) Y_R(1 - P - delta) / Y_R(1 -
P)), upper limit G_nR(Y_nR(alpha) Y_R(P + delta) / Y_R(P)). Each quantile
is found by bisection on t = ln y of ln G_s(e^t) = ln u, so no quantile is
ever formed outside the logarithms. Sizes: the smallest whole n >= 2 whose
probability reaches the target, scanning upward.
"""

import sys

import mpmath as mp

mp.mp.dps = 50


def ln_cdf(s, t):
    return mp.log(mp.gammainc(s, 0, mp.exp(t), regularized=True))


def ln_quantile(s, u):
    lu = mp.log(u)
    lo, hi = mp.mpf(-1e7), mp.mpf(10)
    while ln_cdf(s, hi) < lu:
        hi *= 2
    for _ in range(400):
        mid = (lo + hi) / 2
        if ln_cdf(s, mid) < lu:
            lo = mid
        else:
            hi = mid
        if hi - lo < mp.mpf(10) ** -40 * max(1, abs(mid)):
            break
    return (lo + hi) / 2


def below(lower, r, p, d, alpha, n):
    r, p, d, alpha = mp.mpf(r), mp.mpf(p), mp.mpf(d), mp.mpf(alpha)
    s = n * r
    if lower:
        t = ln_quantile(s, 1 - alpha) + ln_quantile(r, 1 - p - d) - ln_quantile(r, 1 - p)
        return 1 - mp.exp(ln_cdf(s, t))
    t = ln_quantile(s, alpha) + ln_quantile(r, p + d) - ln_quantile(r, p)
    return mp.exp(ln_cdf(s, t))


out = sys.stdout
out.write(f"// Written by make_tolerance_limit_gamma_small_shapes.py with mpmath {mp.__version__}"
          f" (Python {sys.version.split()[0]}). Do not edit.\n")
out.write("// {lower, shape, P, delta, alpha, n, probability at or below P + delta}\n")
out.write("inline constexpr SmallShapePowerRow small_shape_power_rows[] = {\n")
shapes = (0.001, 0.01, 0.02, 0.04, 0.045, 0.05)
for lower in (1, 0):
    for r in shapes:
        for n in (1, 2, 3, 10, 69, 1000):
            out.write(f"    {{{lower}, {r!r}, 0.9, 0.05, 0.05, {n}, "
                      f"{mp.nstr(below(lower, r, 0.9, 0.05, 0.05, n), 17)}}},\n")
out.write("};\n\n")
out.write("// {lower, shape, P, delta, alpha, target, whole size}\n")
out.write("inline constexpr SizeRow small_shape_size_rows[] = {\n")
for lower in (1, 0):
    for r in shapes:
        n = 2
        while below(lower, r, 0.9, 0.05, 0.05, n) < 0.8:
            n += 1
        out.write(f"    {{{lower}, {r!r}, 0.9, 0.05, 0.05, 0.8, {n}}},\n")
out.write("};\n")
