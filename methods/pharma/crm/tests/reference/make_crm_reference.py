"""Reference probabilities of correct selection of the CRM, from an
independent simulation: NumPy's PCG64 streams, the posterior of the power
model integrated over w = ln a by Simpson's rule (SciPy) on a grid of its
own (1601 nodes from -40 to 40 for the normal prior, -35 to 5 for the
exponential prior), the log-likelihood accumulated in logs, and the trial
written afresh from O'Quigley, Pepe & Fisher (1990), Cheung & Chappell
(2000) and Cheung (2011, section 3.5.1 for the restriction).

Run offline from this folder with Debian's Python:
  /usr/bin/python3 make_crm_reference.py > crm_reference.inc
Each row: {scenario index, PCS, Monte Carlo standard error, trials}.
"""

import math
import sys

import numpy as np
import scipy
from scipy.integrate import simpson

TRIALS = 20000
BATCH = 2500

SCENARIOS = [
    # Cheung's bortezomib design, scenario 2 of Table 8.6.
    dict(truth=[0.05, 0.25, 0.4, 0.45, 0.55], skeleton=[0.05, 0.12, 0.25, 0.4, 0.55],
         theta=0.25, n=20, start=2, prior="normal", var=1.34, tanh=False, restricted=True),
    # Cheung & Chappell's configuration 4 at 25 patients.
    dict(truth=[0.06, 0.08, 0.12, 0.18, 0.4, 0.71], skeleton=[0.05, 0.1, 0.2, 0.3, 0.5, 0.7],
         theta=0.2, n=25, start=2, prior="exponential", var=None, tanh=False, restricted=False),
    # O'Quigley, Pepe & Fisher's Table 4, scenario 2, by the tanh criterion.
    dict(truth=[0.06, 0.08, 0.14, 0.23, 0.53, 0.84],
         skeleton=[(math.tanh(x) + 1) / 2 for x in (-1.47, -1.1, -0.69, -0.42, 0.0, 0.42)],
         theta=0.2, n=25, start=2, prior="exponential", var=None, tanh=True, restricted=False),
    # The bortezomib design at 40 patients without the restriction.
    dict(truth=[0.05, 0.05, 0.25, 0.45, 0.55], skeleton=[0.05, 0.12, 0.25, 0.4, 0.55],
         theta=0.25, n=40, start=2, prior="normal", var=1.34, tanh=False, restricted=False),
]


def simulate(s, seed):
    rng = np.random.Generator(np.random.PCG64(seed))
    truth = np.array(s["truth"])
    logs = np.log(np.array(s["skeleton"]))
    labels = np.arctanh(2 * np.array(s["skeleton"]) - 1)
    k = len(truth)
    if s["prior"] == "normal":
        w = np.linspace(-40, 40, 1601)
        log_prior = -0.5 * w * w / s["var"]
        carried = w
    else:
        w = np.linspace(-35, 5, 1601)
        log_prior = w - np.exp(w)
        carried = np.exp(w)
    a = np.exp(w)
    # log P(DLT | dose, a) and log P(no DLT | dose, a) on the grid.
    log_tox = a[None, :] * logs[:, None]
    log_safe = np.log(-np.expm1(log_tox))
    correct = int(np.argmin(np.abs(truth - s["theta"])))
    hits = 0
    for start in range(0, TRIALS, BATCH):
        m = min(BATCH, TRIALS - start)
        ll = np.tile(log_prior, (m, 1))
        dose = np.full(m, s["start"])
        for j in range(s["n"]):
            toxic = rng.random(m) < truth[dose]
            ll += np.where(toxic[:, None], log_tox[dose], log_safe[dose])
            weights = np.exp(ll - ll.max(axis=1, keepdims=True))
            mean = simpson(weights * carried, x=w, axis=1) / simpson(weights, x=w, axis=1)
            ahat = np.exp(mean) if s["prior"] == "normal" else mean
            if s["tanh"]:
                y = 2 * np.exp(math.log(s["theta"]) / ahat) - 1
                x = np.arctanh(np.clip(y, -1 + 1e-300, 1 - 1e-16))
                rec = np.argmin(np.abs(labels[None, :] - x[:, None]), axis=1)
                rec = np.where(y >= 1, k - 1, np.where(y <= -1, 0, rec))
            else:
                fitted = np.exp(ahat[:, None] * logs[None, :])
                rec = np.argmin(np.abs(fitted - s["theta"]), axis=1)
            if j + 1 < s["n"]:
                if s["restricted"]:
                    dose = np.minimum(np.where(toxic, dose, dose + 1), rec)
                else:
                    dose = rec
        hits += int(np.sum(rec == correct))
    p = hits / TRIALS
    return p, math.sqrt(p * (1 - p) / TRIALS)


def main():
    out = sys.stdout
    out.write("// Python %s, NumPy %s, SciPy %s (PCG64, Simpson's rule); written by "
              "make_crm_reference.py\n" % (sys.version.split()[0], np.__version__,
                                           scipy.__version__))
    for i, s in enumerate(SCENARIOS):
        p, se = simulate(s, 1000 + i)
        out.write("{%d, %.17g, %.17g, %d},\n" % (i, p, se, TRIALS))


if __name__ == "__main__":
    main()
