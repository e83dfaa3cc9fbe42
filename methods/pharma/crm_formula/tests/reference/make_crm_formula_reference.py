"""Reference values of Cheung's (2013) CRM accuracy formula, from SciPy's
normal law, in the form Cheung and PASS chapter 108 state it: the benchmark
B = (Phi(z-) + Phi(z+) - 1)(K - 1)/K + 1/K at the continuity correction
c = 1/(2N) or 0, the accuracy 1/(1 + exp(-eta)) with
eta = 2.26 + 0.854 ln(B/(1 - B)) - 0.00235 K^2 - 0.7 OR - 1.903/OR; the
size the least N from 1 with an accuracy at least the target.

Run offline from this folder with Debian's Python:
  /usr/bin/python3 make_crm_formula_reference.py > crm_formula_reference.inc
Each row: {T, K, OR, corrected, N, accuracy at N, target, least N reaching it}.
"""

import math
import sys

import scipy
from scipy.stats import norm


def accuracy(t, k, r, corrected, n):
    below = t / (t + r - t * r)
    above = t * r / (1 - t + t * r)
    c = 1 / (2 * n) if corrected else 0.0
    zm = math.sqrt(n) * (t - below + c) / math.sqrt(t * (1 - t) + below * (1 - below)
                                                    + 2 * below * (1 - t))
    zp = math.sqrt(n) * (above - t - c) / math.sqrt(t * (1 - t) + above * (1 - above)
                                                    + 2 * t * (1 - above))
    b = (norm.cdf(zm) + norm.cdf(zp) - 1) * (k - 1) / k + 1 / k
    complement = (norm.sf(zm) + norm.sf(zp)) * (k - 1) / k
    eta = 2.26 + 0.854 * math.log(b / complement) - 0.00235 * k * k - 0.7 * r - 1.903 / r
    return 1 / (1 + math.exp(-eta))


def least(t, k, r, corrected, target):
    for n in range(1, 1025):
        if accuracy(t, k, r, corrected, n) >= target:
            return n
    return -1


def main():
    sys.stdout.write("// Python %s, SciPy %s (scipy.stats.norm); written by "
                     "make_crm_formula_reference.py\n" % (sys.version.split()[0],
                                                          scipy.__version__))
    configurations = [
        (0.25, 5, 1.8), (0.25, 4, 1.8), (0.25, 8, 1.8), (0.1, 5, 1.5), (0.3, 6, 2.5),
        (0.2, 4, 1.25), (0.15, 7, 2.0), (0.33, 5, 3.0),
    ]
    for t, k, r in configurations:
        for corrected in (True, False):
            for n, target in ((20, 0.55), (32, 0.6), (60, 0.65)):
                sys.stdout.write("{%.17g, %d, %.17g, %s, %d, %.17g, %.17g, %d},\n" % (
                    t, k, r, "true" if corrected else "false", n,
                    accuracy(t, k, r, corrected, n), target, least(t, k, r, corrected, target)))


if __name__ == "__main__":
    main()
