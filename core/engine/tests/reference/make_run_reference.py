#!/usr/bin/python3
"""Reference values for the tests of whole computations on the two-sample
comparison of means by z (two-sided level 0.05, n per arm, se = sd·√(2/n)),
power = Φ(d/se − z) + Φ(−d/se − z), z = z(0.975).

Run offline: /usr/bin/python3 make_run_reference.py > run_reference.txt
"""
import math
import sys

import scipy
from scipy.optimize import brentq
from scipy.stats import norm

Z = norm.ppf(0.975)


def power(d, sd, n):
    se = sd * math.sqrt(2 / n)
    return norm.cdf(d / se - Z) + norm.cdf(-d / se - Z)


print("# Python %s, SciPy %s" % (sys.version.split()[0], scipy.__version__))
print("# power d sd n: the smallest n reaching the target, and the n below it")
for d, sd, target, n in [(0.05, 0.1, 0.8, 63), (8, 40, 0.9, 526)]:
    print("power %r %r %d %.17g  %d %.17g  (target %r)" %
          (d, sd, n, power(d, sd, n), n - 1, power(d, sd, n - 1), target))
print("power 0.05 0.1 64 %.17g" % power(0.05, 0.1, 64))
effect = brentq(lambda d: power(d, 0.1, 64) - 0.8, 1e-6, 1, xtol=1e-16)
print("detectable effect at sd 0.1, n 64, power 0.8: %.17g" % effect)
print("half-width z·sd·√(2/n) at sd 1, n 20: %.17g" % (Z * math.sqrt(2 / 20)))
print("n for a half-width of 0.5 at sd 1: %.17g" % (2 * (Z / 0.5) ** 2))
print("n for an assurance 0.9·(1 − exp(−n/50)) of 0.7: %.17g" % (-50 * math.log(1 - 0.7 / 0.9)))
print("follow-up for a power 1 − exp(−t/10) of 0.8: %.17g" % (10 * math.log(5)))
