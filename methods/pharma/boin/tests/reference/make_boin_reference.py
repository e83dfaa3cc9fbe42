"""Reference operating characteristics of the BOIN design, from an
independent simulation written from Zov & Yuan (2015) and Yuan et al.
(2016): NumPy's PCG64 streams; after each cohort the observed rate y/n at
the current dose is compared with the boundaries lambda_e and lambda_d
(escalate at or below the first, de-escalate at or above the second), a
dose with n >= 3 whose posterior Pr(p > phi) under Beta(y + 1, n - y + 1)
exceeds the cutoff (SciPy's beta.sf) is eliminated with the doses above
it, the trial stops when the lowest dose is; the last cohort decides
nothing. The MTD is the dose whose isotonic estimate (weighted pool
adjacent violators over the treated doses below the lowest eliminated one,
estimates (y + 0.05)/(n + 0.1) with weights 1/variance) is closest to phi,
the j-th position offset by j * 1e-10.

Run offline from this folder with Debian's Python:
  /usr/bin/python3 make_boin_reference.py > boin_reference.inc
Each row: {scenario index, PCS, its standard error, probability of no
selection, its standard error, trials}.
"""

import math
import sys

import numpy as np
import scipy
from scipy.stats import beta

TRIALS = 20000

SCENARIOS = [
    dict(truth=[0.05, 0.1, 0.25, 0.32, 0.5, 0.6], phi=0.25, r1=0.6, r2=1.4, ce=0.95, n=36,
         cohort=3, start=0),
    dict(truth=[0.12, 0.2, 0.3, 0.4, 0.5], phi=0.3, r1=0.6, r2=1.4, ce=0.95, n=30, cohort=3,
         start=0),
    dict(truth=[0.02, 0.05, 0.1, 0.25, 0.4], phi=0.25, r1=0.6, r2=1.2, ce=0.9, n=25, cohort=3,
         start=1),
]


def boundaries(phi, phi1, phi2):
    le = math.log((1 - phi1) / (1 - phi)) / math.log(phi * (1 - phi1) / (phi1 * (1 - phi)))
    ld = math.log((1 - phi) / (1 - phi2)) / math.log(phi2 * (1 - phi) / (phi * (1 - phi2)))
    return le, ld


def isotonic(values, weights):
    blocks = []  # [value, weight, count]
    for v, w in zip(values, weights):
        blocks.append([v, w, 1])
        while len(blocks) > 1 and blocks[-2][0] > blocks[-1][0]:
            v2, w2, c2 = blocks.pop()
            v1, w1, c1 = blocks.pop()
            blocks.append([(v1 * w1 + v2 * w2) / (w1 + w2), w1 + w2, c1 + c2])
    out = []
    for v, _, c in blocks:
        out.extend([v] * c)
    return out


def select(n, y, phi, ce):
    k = len(n)
    lowest = k
    for i in range(k):
        if n[i] >= 3 and beta.sf(phi, y[i] + 1, n[i] - y[i] + 1) > ce:
            lowest = i
            break
    if lowest == 0:
        return None
    doses = [i for i in range(lowest) if n[i] > 0]
    if not doses:
        return None
    est = [(y[i] + 0.05) / (n[i] + 0.1) for i in doses]
    wts = [1 / ((y[i] + 0.05) * (n[i] - y[i] + 0.05) / ((n[i] + 0.1) ** 2 * (n[i] + 1.1)))
           for i in doses]
    fit = isotonic(est, wts)
    dist = [abs((j + 1) * 1e-10 + fit[j] - phi) for j in range(len(fit))]
    return doses[int(np.argmin(dist))]


def trial(s, rng, le, ld):
    truth = s["truth"]
    k = len(truth)
    n = [0] * k
    y = [0] * k
    eliminated = [False] * k
    current = s["start"]
    treated = 0
    while treated < s["n"]:
        m = min(s["cohort"], s["n"] - treated)
        y[current] += int(np.sum(rng.random(m) < truth[current]))
        n[current] += m
        treated += m
        if treated >= s["n"]:
            break
        rate = y[current] / n[current]
        if n[current] >= 3 and beta.sf(s["phi"], y[current] + 1,
                                       n[current] - y[current] + 1) > s["ce"]:
            if current == 0:
                return None
            for j in range(current, k):
                eliminated[j] = True
        if rate <= le and current < k - 1:
            if not eliminated[current + 1]:
                current += 1
        elif current > 0 and rate >= ld:
            current -= 1
    return select(n, y, s["phi"], s["ce"])


def main():
    sys.stdout.write("// Python %s, NumPy %s, SciPy %s (PCG64, scipy.stats.beta); written by "
                     "make_boin_reference.py\n" % (sys.version.split()[0], np.__version__,
                                                   scipy.__version__))
    for i, s in enumerate(SCENARIOS):
        rng = np.random.Generator(np.random.PCG64(3000 + i))
        le, ld = boundaries(s["phi"], s["r1"] * s["phi"], s["r2"] * s["phi"])
        mtd = int(np.argmin(np.abs(np.array(s["truth"]) - s["phi"])))
        hits = 0
        none = 0
        for _ in range(TRIALS):
            chosen = trial(s, rng, le, ld)
            if chosen is None:
                none += 1
            elif chosen == mtd:
                hits += 1
        p, q = hits / TRIALS, none / TRIALS
        sys.stdout.write("{%d, %.17g, %.17g, %.17g, %.17g, %d},\n" % (
            i, p, math.sqrt(p * (1 - p) / TRIALS), q, math.sqrt(q * (1 - q) / TRIALS), TRIALS))


if __name__ == "__main__":
    main()
