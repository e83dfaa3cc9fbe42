#!/usr/bin/python3
"""Weighted log-rank scores and covariances of a few small two-arm data sets,
written as a C++ table for the tests.

Each statistic is computed from its definition, one distinct event time at a
time with the risk set counted afresh (no running sums), and checked against
statsmodels' survdiff (log-rank, Gehan-Breslow, Tarone-Ware, Fleming-Harrington
S(t-)^p) and, when Rscript is present, R's survival::survdiff (rho family).

Run: /usr/bin/python3 make_logrank_reference.py > logrank_reference.inc
"""
import math
import random
import shutil
import subprocess
import sys

import numpy as np
import statsmodels
from statsmodels.duration import survfunc

# (kind, rho, gamma) as the C++ Weight holds them.
WEIGHT_SETS = [
    [("Logrank", 0, 0), ("Gehan", 0, 0), ("TaroneWare", 0, 0), ("PetoPrentice", 0, 0),
     ("ModifiedPetoPrentice", 0, 0), ("FlemingHarrington", 1, 0.5)],
    [("FlemingHarrington", 0, 1), ("FlemingHarrington", 1, 1), ("FlemingHarrington", 0.5, 2),
     ("FlemingHarrington", 0, 0)],
]


def data_sets():
    rng = random.Random(20260915)
    sets = []
    for size, censor_share in [(15, 0.3), (60, 0.4), (9, 1.0)]:
        subjects = []
        for _ in range(size):
            arm = rng.random() < 0.5
            time = round(rng.expovariate(0.7 if arm else 1.0), 1)
            event = rng.random() >= censor_share
            subjects.append((time, (1 if event else 0) | (2 if arm else 0)))
        sets.append(subjects)
    # A censoring tied with events, and one subject alone at risk at the end.
    sets.append([(1.0, 1), (1.0, 3), (1.0, 2), (2.0, 3), (2.0, 0), (3.5, 1), (4.0, 3)])
    return sets


def direct(subjects, weights):
    times = sorted({t for t, f in subjects if f & 1})
    k = len(weights)
    scores = [0.0] * k
    cov = [[0.0] * k for _ in range(k)]
    for t in times:
        n = sum(1 for s, _ in subjects if s >= t)
        y = sum(1 for s, f in subjects if s >= t and f & 2)
        d = sum(1 for s, f in subjects if s == t and f & 1)
        o = sum(1 for s, f in subjects if s == t and f & 1 and f & 2)
        km = 1.0
        peto = 1.0
        for u in times:
            nu = sum(1 for s, _ in subjects if s >= u)
            du = sum(1 for s, f in subjects if s == u and f & 1)
            if u < t:
                km *= 1 - du / nu
            if u <= t:
                peto *= 1 - du / (nu + 1)
        p = y / n
        v = d * p * (1 - p) * (n - d) / (n - 1) if n > 1 else 0.0
        w = []
        for kind, rho, gamma in weights:
            w.append({"Logrank": 1.0, "Gehan": float(n), "TaroneWare": math.sqrt(n),
                      "PetoPrentice": peto, "ModifiedPetoPrentice": n * peto / (n + 1),
                      "FlemingHarrington": km ** rho * (1 - km) ** gamma}[kind])
        for j in range(k):
            scores[j] += w[j] * (o - p * d)
            for i in range(k):
                cov[j][i] += w[j] * w[i] * v
    events = sum(1 for _, f in subjects if f & 1)
    return scores, cov, events


def close(a, b):
    return abs(a - b) <= 1e-12 * max(1.0, abs(a), abs(b))


def check_statsmodels(subjects, scores, cov, weights):
    t = np.array([s for s, _ in subjects], dtype=float)
    e = np.array([f & 1 for _, f in subjects])
    g = np.array([(f >> 1) & 1 for _, f in subjects])
    if e.sum() == 0 or len(np.unique(g)) < 2:
        return
    for j, (kind, rho, gamma) in enumerate(weights):
        args = {"Logrank": (None, {}), "Gehan": ("gb", {}), "TaroneWare": ("tw", {})}
        if kind == "FlemingHarrington" and gamma == 0:
            kw = ("fh", {"fh_p": rho})
        elif kind in args:
            kw = args[kind]
        else:
            continue
        obs, var = survfunc._survdiff(t, e, g, kw[0], np.unique(g), None, **kw[1])
        assert close(obs[0], scores[j]) and close(var[0][0], cov[j][j]), (kind, obs, var, scores[j])


def check_r(subjects, scores, cov, weights):
    if shutil.which("Rscript") is None:
        return
    for j, (kind, rho, gamma) in enumerate(weights):
        if not (kind == "Logrank" or (kind == "FlemingHarrington" and gamma == 0)):
            continue
        if not any(f & 1 for _, f in subjects) or len({f & 2 for _, f in subjects}) < 2:
            continue
        script = ("suppressMessages(library(survival));"
                  "d<-data.frame(t=c(%s),e=c(%s),g=c(%s));"
                  "s<-survdiff(Surv(t,e)~g,data=d,rho=%r);"
                  "cat(sprintf('%%.17g %%.17g', (s$obs-s$exp)[2], s$var[2,2]))"
                  % (",".join(repr(s) for s, _ in subjects),
                     ",".join(str(f & 1) for _, f in subjects),
                     ",".join(str((f >> 1) & 1) for _, f in subjects), rho))
        out = subprocess.run(["Rscript", "-e", script], capture_output=True, text=True,
                             check=True).stdout.split()
        assert close(float(out[0]), scores[j]) and close(float(out[1]), cov[j][j]), (kind, out)


def cpp(x):
    return repr(float(x))


r_version = ""
if shutil.which("Rscript"):
    r_version = subprocess.run(
        ["Rscript", "-e", "cat(R.version.string, 'survival', format(packageVersion('survival')))"],
        capture_output=True, text=True).stdout
print("// Generated by make_logrank_reference.py with Python %s, statsmodels %s%s; do not edit."
      % (sys.version.split()[0], statsmodels.__version__, (", " + r_version) if r_version else ""))
for subjects in data_sets():
    for set_index, weights in enumerate(WEIGHT_SETS):
        scores, cov, events = direct(subjects, weights)
        check_statsmodels(subjects, scores, cov, weights)
        check_r(subjects, scores, cov, weights)
        print("{{%s},\n {%s},\n {%s},\n {%s},\n %d}," % (
            ", ".join("{%s, %d}" % (cpp(t), f) for t, f in subjects),
            ", ".join("Weight{Weight::Kind::%s, %s, %s}" % (k, cpp(r), cpp(g)) for k, r, g in weights),
            ", ".join(cpp(s) for s in scores),
            ", ".join(cpp(c) for row in cov for c in row),
            events))
