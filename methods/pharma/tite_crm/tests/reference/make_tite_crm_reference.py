"""Reference probabilities of correct selection of the TITE-CRM, from an
independent simulation written from Cheung & Chappell (2000): NumPy's PCG64
streams; at each arrival the weighted likelihood of every patient enrolled
so far is formed afresh in logs (a DLT already seen contributes p^a, any
other patient 1 - w p^a with w the share of the window followed, at most
1), the posterior mean integrated over w = ln a by Simpson's rule (SciPy)
on a grid of its own (801 nodes); the last analysis takes every outcome as
complete. DLT times: uniform over the window, log-logistic with
P(T <= t) = c t / (1 + c t), c = (p / (1 - p)) / W, or Weibull with
P(T <= t) = 1 - (1 - p)^((t / W)^4), each drawn by inversion.

Run offline from this folder with Debian's Python:
  /usr/bin/python3 make_tite_crm_reference.py > tite_crm_reference.inc
Each row: {scenario index, PCS, Monte Carlo standard error, trials}.
"""

import math
import sys

import numpy as np
import scipy
from scipy.integrate import simpson

TRIALS = 20000
BATCH = 2000

SKELETON = [0.05, 0.10, 0.20, 0.30, 0.50, 0.70]
SCENARIOS = [
    # Cheung & Chappell's configuration 1, uniform onset, 25 patients.
    dict(truth=[0.05, 0.10, 0.20, 0.30, 0.50, 0.70], skeleton=SKELETON, theta=0.2, n=25,
         start=2, prior="exponential", onset="uniform", window=6.0, interval=0.5,
         restricted=False),
    # Configuration 4, Weibull onset, 25 patients.
    dict(truth=[0.06, 0.08, 0.12, 0.18, 0.40, 0.71], skeleton=SKELETON, theta=0.2, n=25,
         start=2, prior="exponential", onset="weibull", window=6.0, interval=0.5,
         restricted=False),
    # The bortezomib design's scenario 3 with a normal prior and the
    # restriction, log-logistic onset, three arrivals per window.
    dict(truth=[0.05, 0.05, 0.25, 0.45, 0.55], skeleton=[0.05, 0.12, 0.25, 0.4, 0.55],
         theta=0.25, n=20, start=2, prior="normal", onset="log_logistic", window=6.0,
         interval=2.0, restricted=True),
]


def dlt_times(rng, p, onset, window):
    m = len(p)
    u = rng.random(m)
    v = rng.random(m)
    toxic = u < p
    t = np.full(m, np.inf)
    with np.errstate(divide="ignore", invalid="ignore"):
        if onset == "uniform":
            x = v * window
        elif onset == "log_logistic":
            # Given a DLT within the window, invert the conditional law at v.
            c = (p / (1 - p)) / window
            q = v * c * window / (1 + c * window)
            x = np.where(p >= 1, 0.0, q / (c * (1 - q)))
        else:
            # P(T <= t | DLT) = (1 - (1 - p)^((t/W)^4)) / p.
            x = np.where(p >= 1, 0.0,
                         window * (np.log1p(-v * p) / np.log1p(-p)) ** 0.25)
    t[toxic] = x[toxic]
    return t


def simulate(s, seed):
    rng = np.random.Generator(np.random.PCG64(seed))
    truth = np.array(s["truth"])
    logs = np.log(np.array(s["skeleton"]))
    if s["prior"] == "normal":
        w = np.linspace(-40, 40, 801)
        log_prior = -0.5 * w * w / 1.34
        carried = w
    else:
        w = np.linspace(-35, 5, 801)
        log_prior = w - np.exp(w)
        carried = np.exp(w)
    a = np.exp(w)
    tox = np.exp(a[None, :] * logs[:, None])  # k x grid
    correct = int(np.argmin(np.abs(truth - s["theta"])))
    n, W, D = s["n"], s["window"], s["interval"]

    def estimate(ll):
        weights = np.exp(ll - ll.max(axis=1, keepdims=True))
        mean = simpson(weights * carried, x=w, axis=1) / simpson(weights, x=w, axis=1)
        ahat = np.exp(mean) if s["prior"] == "normal" else mean
        fitted = np.exp(ahat[:, None] * logs[None, :])
        return np.argmin(np.abs(fitted - s["theta"]), axis=1)

    hits = 0
    for begin in range(0, TRIALS, BATCH):
        m = min(BATCH, TRIALS - begin)
        doses = np.zeros((m, n), dtype=int)
        times = np.zeros((m, n))
        rows = np.arange(m)
        dose = np.full(m, s["start"])
        for u in range(n):
            if u > 0:
                ll = np.tile(log_prior, (m, 1))
                for j in range(u):
                    followed = (u - j) * D
                    seen = times[:, j] <= followed
                    share = min(followed / W, 1.0)
                    pj = tox[doses[:, j]]
                    ll += np.where(seen[:, None], np.log(pj), np.log1p(-share * pj))
                rec = estimate(ll)
                dose = np.minimum(dose + 1, rec) if s["restricted"] else rec
            doses[:, u] = dose
            times[:, u] = dlt_times(rng, truth[dose], s["onset"], W)
        ll = np.tile(log_prior, (m, 1))
        for j in range(n):
            pj = tox[doses[:, j]]
            ll += np.where(np.isfinite(times[:, j])[:, None], np.log(pj), np.log1p(-pj))
        hits += int(np.sum(estimate(ll) == correct))
        del rows
    p = hits / TRIALS
    return p, math.sqrt(p * (1 - p) / TRIALS)


def main():
    sys.stdout.write("// Python %s, NumPy %s, SciPy %s (PCG64, Simpson's rule); written by "
                     "make_tite_crm_reference.py\n" % (sys.version.split()[0], np.__version__,
                                                       scipy.__version__))
    for i, s in enumerate(SCENARIOS):
        p, se = simulate(s, 2000 + i)
        sys.stdout.write("{%d, %.17g, %.17g, %d},\n" % (i, p, se, TRIALS))


if __name__ == "__main__":
    main()
