# Reference powers and sizes of the kappa method, for its tests.
# Run offline:  /usr/bin/python3 make_kappa_method_reference.py > kappa_method_reference.inc
#
# The largest sqrt(N) x standard error tau under each kappa comes from
# scipy.optimize.linprog (HiGHS) through the family's reference programme
# (methods/correlation/tests/reference/make_kappa_reference.py); the power is
# Flack et al.'s Z-test written afresh with scipy.stats.norm: with
# D = (k0 - k1) sqrt(N), one-sided z = z(1 - a) and
#   1 - Phi((D + tau0 z)/tau1) when k1 >= k0, Phi((D - tau0 z)/tau1) otherwise;
# two-sided z = z(1 - a/2) and 1 - Phi((D + tau0 z)/tau1) + Phi((D - tau0 z)/tau1).
# Sizes: the least whole N from 2 whose power reaches the target, by doubling
# and halving over whole numbers (the power rises with N).

import os
import sys

import numpy as np
import scipy
from scipy.stats import norm

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "../../../tests/reference"))
from make_kappa_reference import tau_max  # noqa: E402


def power(p, k0, k1, n, a, sides, taus):
    t0, t1 = taus
    d = (k0 - k1) * np.sqrt(n)
    if sides == 1:
        z = norm.ppf(1 - a)
        if k1 >= k0:
            return float(norm.sf((d + t0 * z) / t1))
        return float(norm.cdf((d - t0 * z) / t1))
    z = norm.ppf(1 - a / 2)
    return float(norm.sf((d + t0 * z) / t1) + norm.cdf((d - t0 * z) / t1))


def least(meets):
    if meets(2):
        return 2
    lo, hi = 2, 4
    while not meets(hi):
        lo, hi = hi, 2 * hi
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if meets(mid):
            hi = mid
        else:
            lo = mid
    return hi


def frequencies(p):
    return "{" + ", ".join("%.17g" % x for x in p) + "}"


def main():
    out = sys.stdout
    out.write("// Written by make_kappa_method_reference.py with SciPy %s (linprog, HiGHS; "
              "scipy.stats.norm) and NumPy %s. Do not edit.\n" % (scipy.__version__, np.__version__))
    cases = [
        ([0.4, 0.5, 0.1], 0.4, 0.6),
        ([0.5, 0.26, 0.24], 0.4, 0.6),
        ([0.2, 0.8], 0.4, 0.7),
        ([0.25, 0.25, 0.25, 0.25], 0.6, 0.3),
        ([0.1, 0.2, 0.3, 0.4], 0.0, 0.2),
        ([0.8, 0.2], -0.2, 0.5),
        (list(np.full(12, 1 / 12)), 0.5, 0.65),
    ]
    out.write("// {frequencies, k0, k1, subjects, alpha, sides, power}\n")
    out.write("inline const PowerRow power_rows[] = {\n")
    for p, k0, k1 in cases:
        p = np.array(p) / np.sum(p)
        taus = (tau_max(p, k0), tau_max(p, k1))
        for n in [2, 7.5, 60, 1000]:
            for a in [0.01, 0.05]:
                for sides in [1, 2]:
                    out.write("    {%s, %.17g, %.17g, %.17g, %.17g, %d, %.17g},\n"
                              % (frequencies(p), k0, k1, n, a, sides,
                                 power(p, k0, k1, n, a, sides, taus)))
    out.write("};\n")
    out.write("// {frequencies, k0, k1, alpha, sides, power target, least subjects}\n")
    out.write("inline const SizeRow size_rows[] = {\n")
    for p, k0, k1 in cases:
        p = np.array(p) / np.sum(p)
        taus = (tau_max(p, k0), tau_max(p, k1))
        for a in [0.01, 0.05]:
            for sides in [1, 2]:
                for target in [0.8, 0.95]:
                    n = least(lambda m: power(p, k0, k1, m, a, sides, taus) >= target)
                    out.write("    {%s, %.17g, %.17g, %.17g, %d, %.17g, %d},\n"
                              % (frequencies(p), k0, k1, a, sides, target, n))
    out.write("};\n")


if __name__ == "__main__":
    main()
