# Reference values for the logistic regression method's tests: the Fisher
# information of the two-parameter logistic model, Demidenko's Wald powers
# (with and without the variance correction) and Hsieh, Bloch and Larsen's
# powers, and the sizes they give for a target power.
# Run offline:  /usr/bin/python3 make_logistic_reference.py > logistic_reference.inc
#
# Independent of the method's code: for a standard normal covariate the four
# integrals over the whole line come from SciPy's adaptive quadrature
# (scipy.integrate.quad, epsabs 1e-16, epsrel 1e-12, the logistic function
# by scipy.special.expit) rather than the method's fixed Gauss–Legendre
# panels; a binary covariate's information is the inverse of its 2 x 2
# matrix by numpy.linalg.inv. Normal laws from scipy.stats.norm. Sizes: the
# continuous root of power(n) = target by scipy.optimize.brentq, then the
# least whole n at or above 2 whose power reaches the target (the Wald power
# and the size search from ../../../tests/reference/wald_reference.py).
import math
import os
import sys

import numpy as np
import scipy
from scipy import integrate, special
from scipy.stats import norm

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "tests", "reference"))
from wald_reference import size, wald  # noqa: E402


def information(binary, b0, b1, prevalence):
    if binary:
        q0 = 1 / (1 + math.exp(-b0))
        q1 = 1 / (1 + math.exp(-(b0 + b1)))
        w0 = (1 - prevalence) * q0 * (1 - q0)
        w1 = prevalence * q1 * (1 - q1)
        inverse = np.linalg.inv(np.array([[w0 + w1, w1], [w1, w1]]))
        return inverse[1, 1], (1 - prevalence) * q0 + prevalence * q1

    def p(x):
        return special.expit(b0 + b1 * x)

    def integral(f):
        return integrate.quad(lambda x: norm.pdf(x) * f(x), -math.inf, math.inf,
                              epsabs=1e-16, epsrel=1e-12, limit=200)[0]

    i00 = integral(lambda x: p(x) * (1 - p(x)))
    i01 = integral(lambda x: x * p(x) * (1 - p(x)))
    i11 = integral(lambda x: x * x * p(x) * (1 - p(x)))
    inverse = np.linalg.inv(np.array([[i00, i01], [i01, i11]]))
    return inverse[1, 1], integral(p)


def power(method, binary, p1, b1, prevalence, r2, one_sided, alpha, n):
    effective = n * (1 - r2)
    b0 = math.log(p1 / (1 - p1))
    if method == "hsieh":
        z = norm.ppf(1 - alpha) if one_sided else norm.ppf(1 - alpha / 2)
        if not binary:
            return norm.cdf(math.sqrt(effective * p1 * (1 - p1)) * abs(b1) - z)
        p2 = 1 / (1 + math.exp(-(b0 + b1)))
        mean = prevalence * p2 + (1 - prevalence) * p1
        return norm.cdf((math.sqrt(effective * (1 - prevalence)) * abs(p1 - p2)
                         - z * math.sqrt(mean * (1 - mean) / prevalence))
                        / math.sqrt(p2 * (1 - p2) * (1 - prevalence) / prevalence
                                    + p1 * (1 - p1)))
    v1, mean = information(binary, b0, b1, prevalence)
    v0, _ = information(binary, math.log(mean / (1 - mean)), 0, prevalence)
    weight = 0 if method == "demidenko" else (0.85 if binary else 1.0)
    return wald(one_sided, b1 * math.sqrt(effective / v1),
                math.sqrt(((1 - weight) * v1 + weight * v0) / v1), alpha)


def flag(b):
    return "true" if b else "false"


methods = ["demidenko_corrected", "demidenko", "hsieh"]
print("// Written by make_logistic_reference.py with SciPy %s and NumPy %s (Python %s). Do not "
      "edit." % (scipy.__version__, np.__version__, sys.version.split()[0]))
print("// {binary, beta0, beta1, prevalence, slope variance, mean probability}")
print("inline constexpr InformationRow information_rows[] = {")
for binary in (False, True):
    for b0 in (-3.0, -0.4, 0.0, 1.2):
        for b1 in (-2.0, -0.5, 0.0, 0.4, 1.0, 2.0):
            for prevalence in ((0.2, 0.5) if binary else (0.5,)):
                v, mean = information(binary, b0, b1, prevalence)
                print("    {%s, %r, %r, %r, %r, %r}," % (flag(binary), b0, b1, prevalence, v, mean))
print("};")
print()
print("// {method, binary, p1, beta1, prevalence, r2, one-sided, alpha, n, power}")
print("inline constexpr PowerRow power_rows[] = {")
for method in methods:
    for binary in (False, True):
        for p1 in (0.07, 0.3, 0.5, 0.85):
            for b1 in (-1.1, -0.3, 0.25, 0.9):
                for one_sided in (False, True):
                    prevalence = 0.3 if binary else 0.5
                    r2, alpha, n = 0.15, 0.05, 150.5
                    p = power(method, binary, p1, b1, prevalence, r2, one_sided, alpha, n)
                    print("    {\"%s\", %s, %r, %r, %r, %r, %s, %r, %r, %r}," % (
                        method, flag(binary), p1, b1, prevalence, r2, flag(one_sided), alpha, n, p))
print("};")
print()
print("// {method, binary, p1, beta1, prevalence, r2, one-sided, alpha, target, exact size, "
      "whole size}")
print("inline constexpr SizeRow size_rows[] = {")
for method in methods:
    for binary in (False, True):
        for p1, b1 in ((0.1, 0.6), (0.5, -0.405), (0.7, 0.2), (0.25, 1.5)):
            for alpha, target, one_sided in ((0.05, 0.8, False), (0.01, 0.9, True)):
                prevalence = 0.4 if binary else 0.5
                r2 = 0.2
                setting = (method, binary, p1, b1, prevalence, r2, one_sided, alpha)
                exact, whole = size(lambda n: power(*setting, n), target)
                print("    {\"%s\", %s, %r, %r, %r, %r, %s, %r, %r, %r, %d}," % (
                    method, flag(binary), p1, b1, prevalence, r2, flag(one_sided), alpha, target,
                    exact, whole))
print("};")
