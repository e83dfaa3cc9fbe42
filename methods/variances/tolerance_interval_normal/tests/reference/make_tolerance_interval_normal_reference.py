#!/usr/bin/python3
"""Reference probabilities, factors and sizes of the normal tolerance interval
method's tests, from SciPy.

Run offline:  /usr/bin/python3 make_tolerance_interval_normal_reference.py > tolerance_interval_normal_reference.inc

One-sided limit: t* solves nct.cdf(t, n - 1, z(P) sqrt(n)) = 1 - alpha
(brentq), k = t*/sqrt(n), and the probability that the coverage stays at or
below P + delta is 1 - nct.cdf(t*, n - 1, sqrt(n) z(P + delta)) (R's pt is
inaccurate beyond a noncentrality of 37.62, so SciPy's nct is used).

Exact two-sided interval: Odeh and Owen's integral C(k; gamma) =
2 int_0^12 phi(z) P(chi2_nu > nu r(z/sqrt(n))^2 / k^2) dz with r(m) solving
Phi(m + r) - Phi(m - r) = gamma (brentq), integrated by quad; k solves
C(k; P) = 1 - alpha (brentq) and the probability is 1 - C(k; P + delta).

Howe's relation: chi2.cdf(rho^2 chi2.ppf(alpha, nu), nu), rho =
z((1 + P + delta)/2) / z((1 + P)/2), and Howe's factor.

Sizes: the smallest whole n >= 2 whose probability reaches the target, by
doubling then bisection on whole sizes (the probability increases with n).
"""

import math
import sys

import scipy
from scipy import integrate, optimize, stats

norm = stats.norm
chi2 = stats.chi2
nct = stats.nct


def one_sided(p, delta, alpha, n):
    nu = n - 1
    lam = norm.ppf(p) * math.sqrt(n)
    f = lambda t: nct.cdf(t, nu, lam) - (1 - alpha)
    lo, hi = lam - 1, lam + 1
    while f(lo) > 0:
        lo -= 2 * (hi - lo)
    while f(hi) < 0:
        hi += 2 * (hi - lo)
    t = optimize.brentq(f, lo, hi, xtol=1e-14, rtol=1e-15, maxiter=500)
    below = 1 - nct.cdf(t, nu, math.sqrt(n) * norm.ppf(p + delta))
    return below, t / math.sqrt(n)


def half_width(m, gamma):
    g = lambda r: norm.cdf(m + r) - norm.cdf(m - r) - gamma
    return optimize.brentq(g, 0, m + 40, xtol=1e-15, rtol=1e-15, maxiter=500)


def confidence(k, gamma, n):
    nu = n - 1
    f = lambda z: 2 * norm.pdf(z) * chi2.sf(nu * half_width(z / math.sqrt(n), gamma) ** 2 / k**2, nu)
    value, _ = integrate.quad(f, 0, 12, epsabs=1e-14, epsrel=1e-13, limit=200)
    return value


def exact(p, delta, alpha, n):
    g = lambda k: confidence(k, p, n) - (1 - alpha)
    lo, hi = 0.5, 2.0
    while g(lo) > 0:
        lo /= 2
    while g(hi) < 0:
        hi *= 2
    k = optimize.brentq(g, lo, hi, xtol=1e-13, rtol=1e-14, maxiter=500)
    return 1 - confidence(k, p + delta, n), k


def howe(p, delta, alpha, n):
    nu = n - 1
    c = chi2.ppf(alpha, nu)
    rho = norm.ppf((1 + p + delta) / 2) / norm.ppf((1 + p) / 2)
    w = 1 + (n - 3 - c) / (2 * (n + 1) ** 2)
    k = math.sqrt(w) * norm.ppf((1 + p) / 2) * math.sqrt((n + 1) / n) * math.sqrt(nu / c)
    return chi2.cdf(rho**2 * c, nu), k


PATHS = {0: one_sided, 1: exact, 2: howe}


def first_n(ok):
    lo = hi = 2
    if ok(lo):
        return lo
    while not ok(hi):
        lo, hi = hi, hi * 2
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if ok(mid):
            hi = mid
        else:
            lo = mid
    return hi


def main():
    out = sys.stdout
    out.write(f"// Written by make_tolerance_interval_normal_reference.py with SciPy {scipy.__version__}"
              f" (Python {sys.version.split()[0]}). Do not edit.\n")
    out.write("// {path (0 one-sided, 1 exact two-sided, 2 Howe's relation), P, delta, alpha, n,"
              " probability at or below P + delta, factor}\n")
    out.write("inline constexpr PowerRow power_rows[] = {\n")
    cases = [(0.9, 0.025, 0.05), (0.8, 0.15, 0.1), (0.99, 0.005, 0.01), (0.5, 0.2, 0.2)]
    for path in (0, 1, 2):
        for p, delta, alpha in cases:
            for n in (2, 7.5, 40, 300):
                below, k = PATHS[path](p, delta, alpha, n)
                out.write(f"    {{{path}, {p!r}, {delta!r}, {alpha!r}, {n!r}, {below!r}, {k!r}}},\n")
    # The one-sided path far beyond R's reach: noncentrality z(0.99)·√1500 ≈ 90.
    for n in (1500, 6000):
        below, k = one_sided(0.99, 0.004, 0.05, n)
        out.write(f"    {{0, 0.99, 0.004, 0.05, {n!r}, {below!r}, {k!r}}},\n")
    out.write("};\n\n")
    out.write("// {path, P, delta, alpha, target, whole size}\n")
    out.write("inline constexpr SizeRow size_rows[] = {\n")
    for path in (0, 1, 2):
        for p, delta, alpha, target in [(0.9, 0.05, 0.05, 0.95), (0.8, 0.1, 0.1, 0.8),
                                        (0.95, 0.03, 0.01, 0.9)]:
            n = first_n(lambda n: PATHS[path](p, delta, alpha, n)[0] >= target)
            out.write(f"    {{{path}, {p!r}, {delta!r}, {alpha!r}, {target!r}, {n}}},\n")
    out.write("};\n")


main()
