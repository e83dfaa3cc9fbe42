# Reference powers and sizes of the Poisson regression method's tests.
# Run offline:  /usr/bin/python3 make_poisson_reference.py > poisson_reference.inc
#
# Independent of the method's closed forms: the variance of the estimate of
# β₁ per unit of exposure is the slope element of the inverse of the Fisher
# information of the model rate = exp(β₀ + β₁x) (numpy.linalg.inv), whose
# elements are E[rate·(1, x, x²)] over the covariate, exact sums for a binary
# one and SciPy's adaptive quadrature (scipy.integrate.quad) for a standard
# normal one; the rate averaged over the covariate likewise. Signorini's
# variance method takes the null variance at the entered intercept,
# Demidenko's the alternative variance throughout, and the corrected one the
# null variance at the intercept whose rate is the averaged rate; the Wald
# power from scipy.stats.norm. Sizes: the continuous root of power(n) =
# target by scipy.optimize.brentq, then the least whole n at or above 2
# whose power reaches the target (the Wald power and the size search from
# ../../../tests/reference/wald_reference.py).
import math
import os
import sys

import numpy as np
import scipy
from scipy import integrate
from scipy.stats import norm

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "tests", "reference"))
from wald_reference import size, wald  # noqa: E402


def rate_moment(binary, b0, b1, prevalence, k):
    """E[X^k exp(b0 + b1 X)] over the covariate's distribution."""
    if binary:
        return (1 - prevalence) * (1.0 if k == 0 else 0.0) * math.exp(b0) + \
            prevalence * math.exp(b0 + b1)
    log_density = -0.5 * math.log(2 * math.pi)
    return integrate.quad(lambda x: x ** k * math.exp(b0 + b1 * x - x * x / 2 + log_density),
                          -math.inf, math.inf, epsabs=0, epsrel=1e-13, limit=200)[0]


def slope_variance(binary, b0, b1, prevalence):
    i00, i01, i11 = (rate_moment(binary, b0, b1, prevalence, k) for k in (0, 1, 2))
    return np.linalg.inv(np.array([[i00, i01], [i01, i11]]))[1, 1]


def power(method, binary, base, b1, exposure, prevalence, r2, one_sided, alpha, n):
    b0 = math.log(base)
    scale = math.sqrt(exposure * (1 - r2) * n)
    alternative = slope_variance(binary, b0, b1, prevalence)
    if method == "signorini":
        null = slope_variance(binary, b0, 0.0, prevalence)
        return wald(one_sided, b1 * scale / math.sqrt(null), math.sqrt(alternative / null), alpha)
    if method == "demidenko":
        return wald(one_sided, b1 * scale / math.sqrt(alternative), 1.0, alpha)
    mean_rate = rate_moment(binary, b0, b1, prevalence, 0)
    null = slope_variance(binary, math.log(mean_rate), 0.0, prevalence)
    return wald(one_sided, b1 * scale / math.sqrt(alternative), math.sqrt(null / alternative),
                alpha)


def flag(b):
    return "true" if b else "false"


methods = ["demidenko_corrected", "demidenko", "signorini"]
print("// Written by make_poisson_reference.py with SciPy %s and NumPy %s (Python %s). Do not "
      "edit." % (scipy.__version__, np.__version__, sys.version.split()[0]))
print("// {method, binary, base rate, beta1, exposure, prevalence, r2, one-sided, alpha, n, "
      "power}")
print("inline constexpr PowerRow power_rows[] = {")
for method in methods:
    for binary in (False, True):
        for base in (0.3, 2.5):
            for b1 in (-0.6, -0.1, 0.2, 0.7):
                for one_sided in (False, True):
                    exposure, prevalence, r2, alpha, n = 1.5, 0.3, 0.2, 0.05, 80.5
                    p = power(method, binary, base, b1, exposure, prevalence, r2, one_sided,
                              alpha, n)
                    print("    {\"%s\", %s, %r, %r, %r, %r, %r, %s, %r, %r, %r}," % (
                        method, flag(binary), base, b1, exposure, prevalence, r2,
                        flag(one_sided), alpha, n, p))
print("};")
print()
print("// {method, binary, base rate, beta1, exposure, prevalence, r2, one-sided, alpha, target, "
      "exact size, whole size}")
print("inline constexpr SizeRow size_rows[] = {")
for method in methods:
    for binary in (False, True):
        for base, b1, exposure in ((0.85, math.log(1.3), 1.0), (0.1, -0.4, 2.0),
                                   (4.0, 0.15, 0.5)):
            for alpha, target, one_sided in ((0.05, 0.8, False), (0.025, 0.9, True)):
                setting = (method, binary, base, b1, exposure, 0.35, 0.1, one_sided, alpha)
                exact, whole = size(lambda n: power(*setting, n), target)
                print("    {\"%s\", %s, %r, %r, %r, %r, %r, %s, %r, %r, %r, %d}," % (
                    method, flag(binary), base, b1, exposure, 0.35, 0.1, flag(one_sided), alpha,
                    target, exact, whole))
print("};")
