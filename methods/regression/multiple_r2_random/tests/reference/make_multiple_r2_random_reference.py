# Reference powers and sizes of the tests of the squared multiple correlation
# with random predictors.
# Run offline:  /usr/bin/python3 make_multiple_r2_random_reference.py > multiple_r2_random_reference.inc
#
# Independent of the method's law (which walks the mixture outward from its
# mode by recurrences between neighbouring incomplete betas): the distribution
# of the sample R² of n observations on m predictors at population value ρ²
# is summed at 30 digits with mpmath as the negative-binomial mixture
#   P(R² ≤ x) = Σ_j Γ(a + j)/(Γ(a)·j!)·ρ^(2j)·(1 − ρ²)^a · I_x(m/2 + j, (n − m − 1)/2),
# a = (n − 1)/2, every term from its own regularised incomplete beta
# (mpmath.betainc) over the indices within fourteen standard deviations of
# the weights' mean; at ρ² = 0 the beta law I_x(m/2, (n − m − 1)/2) itself.
# Quantiles by bisection then Newton's method on the mixture's density, to
# 1e-25. The power is the rejection probability under ρ₁² of the test whose
# critical values are the quantiles under ρ₀²: one-sided upward for ρ₁² ≥ ρ₀²,
# downward below, two-sided at α/2 in each tail. Sizes: the continuous root
# of power(n) = target by the secant method, then the least whole n at or
# above m + 2 whose power reaches the target.
import math
import sys

import mpmath
from mpmath import mp, mpf

mp.dps = 30


def weight_range(rho2, a):
    if rho2 == 0:
        return 0, 0
    mean = rho2 * a / (1 - rho2)
    sd = math.sqrt(rho2 * a) / (1 - rho2)
    return max(0, int(mean - 14 * sd - 20)), int(mean + 14 * sd + 20)


def log_weight(j, rho2, a):
    return (mpmath.loggamma(a + j) - mpmath.loggamma(a) - mpmath.loggamma(j + 1) +
            j * mpmath.log(rho2) + a * mpmath.log1p(-rho2))


def terms(rho2, m, n):
    a = (mpf(n) - 1) / 2
    if rho2 == 0:
        return [(mpf(1), mpf(m) / 2)]
    lo, hi = weight_range(float(rho2), float(a))
    rho2 = mpf(rho2)
    return [(mpmath.exp(log_weight(j, rho2, a)), mpf(m) / 2 + j) for j in range(lo, hi + 1)]


def cdf(x, mixture, b):
    x = mpf(x)
    return mpmath.fsum(w * mpmath.betainc(p, b, 0, x, regularized=True) for w, p in mixture)


def pdf(x, mixture, b):
    x = mpf(x)
    return mpmath.fsum(w * mpmath.exp((p - 1) * mpmath.log(x) + (b - 1) * mpmath.log1p(-x) -
                                      mpmath.log(mpmath.beta(p, b)))
                       for w, p in mixture)


def quantile(prob, mixture, b):
    prob = mpf(prob)
    lo, hi = mpf(0), mpf(1)
    for _ in range(12):
        mid = (lo + hi) / 2
        if cdf(mid, mixture, b) < prob:
            lo = mid
        else:
            hi = mid
    x = (lo + hi) / 2
    for _ in range(60):
        step = (cdf(x, mixture, b) - prob) / pdf(x, mixture, b)
        if abs(step) < mpf(10) ** -25:
            return x - step
        nxt = x - step
        # A Newton step leaving the bracket falls back on its middle.
        if not lo < nxt < hi:
            nxt = (lo + hi) / 2
        if cdf(nxt, mixture, b) < prob:
            lo = nxt
        else:
            hi = nxt
        x = nxt
    raise RuntimeError("quantile did not settle")


def power(rho0, rho1, m, n, one_sided, alpha):
    b = (mpf(n) - m - 1) / 2
    null = terms(rho0, m, n)
    alt = terms(rho1, m, n)
    alpha = mpf(alpha)
    if not one_sided:
        low = quantile(alpha / 2, null, b)
        high = quantile(1 - alpha / 2, null, b)
        return cdf(low, alt, b) + 1 - cdf(high, alt, b)
    if rho1 >= rho0:
        return 1 - cdf(quantile(1 - alpha, null, b), alt, b)
    return cdf(quantile(alpha, null, b), alt, b)


def size(rho0, rho1, m, one_sided, alpha, target, guess):
    def gap(n):
        return power(rho0, rho1, m, n, one_sided, alpha) - target
    root = mpmath.findroot(gap, (mpf(guess), mpf(guess) * 1.05), solver="secant", tol=1e-24)
    whole = max(m + 2, math.ceil(float(root)) - 2)
    while gap(whole) < 0:
        whole += 1
    while whole > m + 2 and gap(whole - 1) >= 0:
        whole -= 1
    return float(root), whole


def r(x):
    return repr(float(x))


POWER_CASES = [
    # rho0, delta, m, n, one-sided, alpha
    (0.0, 0.1, 5, 95, True, 0.05),
    (0.3, 0.1, 5, 100, True, 0.05),
    (0.0, 0.0, 3, 40, True, 0.05),
    (0.2, 0.0, 4, 60, False, 0.05),
    (0.0, 0.13, 1, 3, True, 0.05),
    (0.0, 0.26, 2, 4, False, 0.05),
    (0.0, 0.02, 10, 400, True, 0.01),
    (0.0, 0.13, 3, 30.5, False, 0.05),
    (0.1, 0.2, 2, 50, True, 0.025),
    (0.1, 0.2, 2, 50, False, 0.05),
    (0.2, -0.15, 5, 153, True, 0.05),
    (0.2, -0.15, 5, 153, False, 0.05),
    (0.5, -0.2, 8, 80.25, True, 0.05),
    (0.5, 0.1, 8, 80.25, False, 0.01),
    (0.6, 0.2, 3, 120, True, 0.05),
    (0.4, -0.4, 6, 25, True, 0.05),
    (0.05, 0.3, 12, 14, True, 0.05),
    (0.3, 0.25, 20, 60, False, 0.05),
    (0.9, 0.05, 4, 40, True, 0.05),
    (0.99, 0.005, 5, 150, True, 0.05),
]

SIZE_CASES = [
    # rho0, delta, m, one-sided, alpha, target, first guess
    (0.2, -0.15, 5, True, 0.05, 0.9, 150),
    (0.0, 0.1, 5, True, 0.05, 0.8, 110),
    (0.3, 0.1, 5, True, 0.05, 0.8, 300),
    (0.0, 0.13, 3, False, 0.05, 0.9, 100),
    (0.5, 0.1, 10, True, 0.01, 0.8, 250),
    (0.1, -0.08, 2, False, 0.05, 0.8, 250),
    (0.0, 0.26, 1, True, 0.05, 0.95, 35),
    (0.7, 0.15, 6, True, 0.05, 0.9, 70),
]


def main():
    out = sys.stdout
    out.write("// Written by make_multiple_r2_random_reference.py with mpmath %s at %d digits "
              "(Python %s). Do not edit.\n" % (mpmath.__version__, mp.dps, sys.version.split()[0]))
    out.write("// {rho0, delta, m, n, one-sided, alpha, power}\n")
    out.write("inline constexpr PowerRow power_rows[] = {\n")
    for rho0, delta, m, n, one_sided, alpha in POWER_CASES:
        rho1 = rho0 + delta
        p = power(rho0, rho1, m, n, one_sided, alpha)
        out.write("    {%s, %s, %d, %s, %s, %s, %s},\n" % (r(rho0), r(delta), m, r(n),
                                                         "true" if one_sided else "false",
                                                         r(alpha), r(p)))
        out.flush()
    out.write("};\n")
    out.write("// {rho0, delta, m, one-sided, alpha, target, exact, whole}\n")
    out.write("inline constexpr SizeRow size_rows[] = {\n")
    for rho0, delta, m, one_sided, alpha, target, guess in SIZE_CASES:
        exact, whole = size(rho0, rho0 + delta, m, one_sided, alpha, target, guess)
        out.write("    {%s, %s, %d, %s, %s, %s, %s, %d},\n" % (r(rho0), r(delta), m,
                                                             "true" if one_sided else "false",
                                                             r(alpha), r(target), r(exact), whole))
        out.flush()
    out.write("};\n")


if __name__ == "__main__":
    main()
