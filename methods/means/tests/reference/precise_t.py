"""Student t powers for the reference scripts beside this file: the t
quantile found by mpmath at 30 digits (SciPy's own is off by some 5e-9 at
fractional degrees of freedom) and SciPy's noncentral t distribution, which
agrees with a 30-digit integral to about 1e-16 at fractional degrees of
freedom.
"""
import math

import mpmath as mp
import numpy as np
from scipy import stats

mp.mp.dps = 30
# SciPy's noncentral t warns at exactly 2 degrees of freedom although its
# values there are right (checked against the integral); every power is
# checked finite instead.
np.seterr(invalid="ignore", divide="ignore")


def t_quantile(p, df):
    """The p quantile of Student's t by mpmath, from SciPy's value."""
    df = mp.mpf(df)

    def cdf(t):
        return 1 - mp.betainc(df / 2, mp.mpf(1) / 2, 0, df / (t * t + df), regularized=True) / 2
    return float(mp.findroot(lambda t: cdf(t) - mp.mpf(p), stats.t.ppf(p, float(df))))


def t_power(effect, se, df, alpha, precise=True):
    """The two-sided t test's power at level alpha, both tails counted; with
    precise false, SciPy's quantile (a quick first scan)."""
    t = t_quantile(1 - alpha / 2, df) if precise else stats.t.ppf(1 - alpha / 2, df)
    ncp = effect / se
    power = 1 - stats.nct.cdf(t, df, ncp) + stats.nct.cdf(-t, df, ncp)
    assert math.isfinite(power), (effect, se, df, alpha)
    return power


def least_size(power, target, start=2):
    """The least whole size from start whose power (None where the design
    cannot be evaluated) reaches target: a scan on SciPy's quantile, settled
    on the precise power. power takes (n, precise)."""
    def meets(n, precise):
        value = power(n, precise)
        return value is not None and value >= target
    n = start
    while not meets(n, False):
        n += 1
    while not meets(n, True):
        n += 1
    while n > start and meets(n - 1, True):
        n -= 1
    return n
