# What the regression family's reference scripts share: the power of a Wald z
# test from scipy.stats.norm, and the sizes a power function gives for a
# target power. Imported by the scripts beside it and in the methods' own
# tests/reference/ folders.
import math
import sys

from scipy import optimize
from scipy.stats import norm


def wald(one_sided, shift, spread, alpha):
    """One-sided: the tail in the direction of the shift; two-sided: both."""
    if one_sided:
        z = norm.ppf(1 - alpha)
        return norm.sf((z - shift) / spread) if shift >= 0 else norm.cdf((-z - shift) / spread)
    z = norm.ppf(1 - alpha / 2)
    return norm.cdf((-z - shift) / spread) + norm.sf((z - shift) / spread)


def size(power_at, target):
    """The continuous root of power_at(n) = target by scipy.optimize.brentq
    (bracketed by doubling from 2), and the least whole n >= 2 whose power
    reaches the target."""
    def f(n):
        return power_at(n) - target
    if f(2) >= 0:
        return 2.0, 2
    high = 4.0
    while f(high) < 0:
        high *= 2
    exact = optimize.brentq(f, high / 2, high, xtol=1e-10, rtol=4 * sys.float_info.epsilon)
    whole = max(2, math.ceil(exact - 1e-9))
    while whole > 2 and f(whole - 1) >= 0:
        whole -= 1
    while f(whole) < 0:
        whole += 1
    return exact, whole
