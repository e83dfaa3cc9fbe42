"""Posterior means of the CRM's power model by adaptive integration in high
precision (mpmath 1.2, 30 digits), for the accuracy test of the model's
fixed grid (dose_finding_model.hpp): the trapezoidal rule on a uniform grid
of w = ln a, the likelihood of every dose tabulated at its nodes.

The integrals run from w = -400 to past the mode, split around it
(found by golden sections on its logarithm, which is concave) at multiples
of its curvature's scale, so that mpmath's tanh-sinh rule meets no sharp
feature it does not see. The mean is of w under the normal prior on ln a
(with standard deviation sigma), of a under the exponential prior.

Patient data: complete outcomes (dose, DLT or not) and patients still in
follow-up (dose, lag in intervals of 1/12 of the window, so a weight of
lag/12), dose indices from 0.

Run offline from this folder with Debian's Python:
  /usr/bin/python3 make_crm_posterior_reference.py > crm_posterior_reference.inc
Each row: {prior (0 normal, 1 exponential), sigma, patients, skeleton,
{complete outcomes}, {pending patients}, posterior mean, share of the
posterior beyond the model's grid}.
"""

import mpmath as mp

mp.mp.dps = 30

SKELETONS = [
    [0.05, 0.12, 0.25, 0.4, 0.55],
    [0.05, 0.1, 0.2, 0.3, 0.5, 0.7],
    [(mp.tanh(x) + 1) / 2 for x in (-1.47, -1.1, -0.69, -0.42, 0, 0.42)],
    [0.01, 0.02, 0.5, 0.98],
]


def log_integrand(w, prior, sigma, skeleton, complete, pending):
    a = mp.exp(w)
    if prior == 0:
        out = -(w / sigma) ** 2 / 2
    else:
        out = w - a
    for dose, toxic in complete:
        x = a * mp.log(skeleton[dose])
        out += x if toxic else mp.log(-mp.expm1(x))
    for dose, lag in pending:
        out += mp.log(1 - mp.mpf(lag) / 12 * mp.exp(a * mp.log(skeleton[dose])))
    return out


def grid_range(prior, sigma):
    # The model's grid: ±10 prior standard deviations, at least -14 to 6, or
    # -30 to 4 under the exponential prior.
    if prior == 0:
        return min(-10 * sigma, mp.mpf(-14)), max(10 * sigma, mp.mpf(6))
    return mp.mpf(-30), mp.mpf(4)


def posterior_mean(prior, sigma, skeleton, complete, pending):
    f = lambda w: log_integrand(w, prior, sigma, skeleton, complete, pending)
    # The mode by golden sections on [-60, 12].
    lo, hi = mp.mpf(-60), mp.mpf(12)
    g = (mp.sqrt(5) - 1) / 2
    for _ in range(160):
        c = hi - g * (hi - lo)
        d = lo + g * (hi - lo)
        if f(c) > f(d):
            hi = d
        else:
            lo = c
    mode = (lo + hi) / 2
    top = f(mode)
    h = mp.mpf("1e-6")
    curvature = -(f(mode + h) - 2 * top + f(mode - h)) / h ** 2
    scale = 1 / mp.sqrt(curvature) if curvature > 0 else mp.mpf(1)
    cuts = [mode + k * scale for k in (-60, -20, -6, -2, 0, 2, 6, 20, 60)]
    # Beyond -400 the weight is below e^-300 of the largest under either
    # prior, and beyond the last cut below e^-1800; the ends stay finite so
    # that mpmath never takes a power of a beyond e^50.
    points = [mp.mpf(-400)] + [x for x in cuts if -400 < x < 50] + [min(mode + 400 * scale, mp.mpf(50))]
    weight = lambda w: mp.exp(f(w) - top)
    value = (lambda w: w) if prior == 0 else (lambda w: mp.exp(w))
    total = mp.quad(weight, points)
    first = mp.quad(lambda w: value(w) * weight(w), points)
    # The share of the posterior beyond the grid's ends.
    lo_end, hi_end = grid_range(prior, sigma)
    inside = mp.quad(weight, sorted(set([max(lo_end, points[0])] +
                                        [x for x in points if lo_end < x < hi_end] +
                                        [min(hi_end, points[-1])])))
    return first / total, max(1 - inside / total, mp.mpf(0))


def mixed(top):
    # Twenty patients of an escalation around doses 2 to 4 (at most the top
    # dose), five DLTs.
    doses = [2, 2, 2, 3, 3, 3, 4, 4, 3, 3, 3, 3, 2, 2, 3, 3, 3, 3, 3, 3]
    toxic = [0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0]
    return [(min(d, top), t) for d, t in zip(doses, toxic)]


CASES = []
for prior, sigma in ((0, mp.sqrt(mp.mpf("1.34"))), (0, mp.mpf(3)), (1, mp.mpf(1))):
    for skeleton in range(len(SKELETONS)):
        for patients in (20, 256):
            top = len(SKELETONS[skeleton]) - 1
            data = [
                ([], []),
                ([(2, 1), (2, 0), (2, 0)], []),
                (mixed(top), []),
                # Every patient at the lowest dose has a DLT.
                ([(0, 1)] * 8, []),
                # Forty at the highest dose, none with a DLT.
                ([(top, 0)] * 40, []),
                (mixed(top), [(3, 11), (3, 6), (2, 3), (top, 1)]),
                # Eleven in follow-up at one dose and nothing complete yet.
                ([], [(2, lag) for lag in range(11, 0, -1)]),
            ]
            if patients == 256:
                # A long trial: a narrow posterior.
                data.append(([(2, 1)] * 50 + [(2, 0)] * 150 + [(3, 1)] * 20 + [(3, 0)] * 36, []))
            for complete, pending in data:
                CASES.append((prior, sigma, patients, skeleton, complete, pending))

print("// Generated by make_crm_posterior_reference.py (mpmath %s, 30 digits)." % mp.__version__)
for prior, sigma, patients, skeleton, complete, pending in CASES:
    mean, outside = posterior_mean(prior, sigma, SKELETONS[skeleton], complete, pending)
    c = ", ".join("{%d, %d}" % o for o in complete)
    p = ", ".join("{%d, %d}" % o for o in pending)
    print("{%d, %s, %d, %d, {%s}, {%s}, %s, %s}," % (prior, mp.nstr(sigma, 20), patients,
                                                      skeleton, c, p, mp.nstr(mean, 20),
                                                      mp.nstr(outside, 3)))
