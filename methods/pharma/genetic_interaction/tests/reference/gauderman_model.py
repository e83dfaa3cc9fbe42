"""An independent rendering of Gauderman's expected likelihood-ratio
statistic for an interaction in matched sets, for the offline reference
scripts of the gene-environment and gene-gene methods.

Each matched set is enumerated member by member (a case and its control, its
sibling, its three pseudo-siblings of a trio, the fifteen of a two-locus trio,
or its counterpart genotype in a case-only analysis); its probability comes
from the disease model, and the expected conditional log-likelihood is
maximised by scipy.optimize.minimize, with and without the interaction.
Coefficients on which a design carries no information are left to the
optimiser: their gradient is zero, so they do not move.
"""

import math
from itertools import product

import numpy as np
from scipy import optimize, stats

STANDARD = {0: (0, 0, 0), 1: (1, 0, 0), 2: (0, 1, 0), 3: (1, 1, 1)}
CASE_ONLY = {0: (0, 0, 0), 1: (1, 0, 0), 2: (0, 0, 0), 3: (1, 0, 1)}


def susceptible(q, dominant):
    return 1 - (1 - q) ** 2 if dominant else q * q


def genotypes(q):
    return [(1 - q) ** 2, 2 * q * (1 - q), q * q]


def carrier(copies, dominant):
    return 1 if (copies >= 1 if dominant else copies == 2) else 0


def children(i, j):
    """The four equally likely children's copies of parents with i and j."""
    a = [1 if i >= 1 else 0, 1 if i >= 2 else 0]
    b = [1 if j >= 1 else 0, 1 if j >= 2 else 0]
    return [x + y for x in a for y in b]


def sibling_table(q, dominant):
    g = genotypes(q)
    t = np.zeros((2, 2))
    for i, j in product(range(3), range(3)):
        kids = children(i, j)
        for c1, c2 in product(kids, kids):
            t[carrier(c1, dominant), carrier(c2, dominant)] += g[i] * g[j] / 16
    return t


def exposure_sibling_table(p, psi):
    # Solve p11 (p - p11)^-2 (1 - 2p + p11) = psi for the root in [0, p].
    if abs(psi - 1) < 1e-15:
        p11 = p * p
    else:
        f = lambda x: x * (1 - 2 * p + x) - psi * (p - x) ** 2
        p11 = optimize.brentq(f, max(0.0, 2 * p - 1), p, xtol=1e-17, rtol=1e-15)
    return np.array([[1 - 2 * p + p11, p - p11], [p - p11, p11]])


class Model:
    def __init__(self, q, dominant, beta, prevalence, exposure=None, second=None):
        """exposure = (p, psi) or second = (q, dominant)."""
        self.q, self.dominant, self.beta, self.kp = q, dominant, beta, prevalence
        self.exposure, self.second = exposure, second
        P1 = susceptible(q, dominant)
        self.P = [1 - P1, P1]
        Q1 = exposure[0] if exposure else susceptible(*second)
        self.Q = [1 - Q1, Q1]

    def eta(self, g, f):
        bg, bf, bgf = self.beta
        return bg * g + bf * f + bgf * g * f

    def risk_function(self, logistic):
        cells = [(g, f) for g in (0, 1) for f in (0, 1)]
        w = {c: self.P[c[0]] * self.Q[c[1]] for c in cells}
        if logistic:
            prev = lambda a: sum(w[c] * stats.logistic.cdf(a + self.eta(*c)) for c in cells)
            a = optimize.brentq(lambda a: prev(a) - self.kp, -80, 80, xtol=1e-15, rtol=1e-15)
            return lambda g, f: stats.logistic.cdf(a + self.eta(g, f))
        a = math.log(self.kp) - math.log(sum(w[c] * math.exp(self.eta(*c)) for c in cells))
        return lambda g, f: math.exp(a + self.eta(g, f))

    def sets(self, design):
        """(weight, case category, [member categories]) per configuration."""
        out = []
        if design in ("case_control", "case_sibling"):
            r = self.risk_function(True)
            if design == "case_control":
                TG = np.outer(self.P, self.P)
                TF = np.outer(self.Q, self.Q)
            else:
                TG = sibling_table(self.q, self.dominant)
                TF = (exposure_sibling_table(*self.exposure) if self.exposure
                      else sibling_table(*self.second))
            for g1, g2, f1, f2 in product((0, 1), repeat=4):
                w = TG[g1, g2] * TF[f1, f2] * r(g1, f1) * (1 - r(g2, f2))
                out.append((w, g1 + 2 * f1, [g1 + 2 * f1, g2 + 2 * f2]))
        elif design == "case_parent":
            r = self.risk_function(False)
            g = genotypes(self.q)
            if self.exposure:
                for i, j in product(range(3), range(3)):
                    kids = [carrier(c, self.dominant) for c in children(i, j)]
                    for e in (0, 1):
                        members = [s + 2 * e for s in kids]
                        for s in kids:
                            w = g[i] * g[j] * self.Q[e] * 0.25 * r(s, e)
                            out.append((w, s + 2 * e, members))
            else:
                q2, dom2 = self.second
                h = genotypes(q2)
                for i, j, k, l in product(range(3), repeat=4):
                    first = [carrier(c, self.dominant) for c in children(i, j)]
                    second = [carrier(c, dom2) for c in children(k, l)]
                    members = [s + 2 * t for s in first for t in second]
                    for s in first:
                        for t in second:
                            w = g[i] * g[j] * h[k] * h[l] / 16 * r(s, t)
                            out.append((w, s + 2 * t, members))
        elif design == "case_only":
            r = self.risk_function(False)
            for f, gg in product((0, 1), (0, 1)):
                out.append((self.P[gg] * self.Q[f] * r(gg, f), gg + 2 * f,
                            [2 * f, 2 * f + 1]))
        else:
            raise ValueError(design)
        total = sum(w for w, _, _ in out)
        return [(w / total, c, m) for w, c, m in out if w > 0]

    def noncentrality(self, design):
        table = CASE_ONLY if design == "case_only" else STANDARD
        sets = self.sets(design)
        X = {k: np.array(v, dtype=float) for k, v in table.items()}

        def negloglik(beta):
            total, grad = 0.0, np.zeros(3)
            for w, c, members in sets:
                etas = np.array([X[k] @ beta for k in members])
                top = etas.max()
                e = np.exp(etas - top)
                s = e.sum()
                mean = sum(ek * X[k] for ek, k in zip(e, members)) / s
                total -= w * (X[c] @ beta - top - math.log(s))
                grad -= w * (X[c] - mean)
            return total, grad

        def maximum(start, fixed_interaction):
            if fixed_interaction:
                fun = lambda b: tuple(v if i == 0 else v[:2] for i, v in
                                      enumerate(negloglik(np.append(b, 0.0))))
                res = optimize.minimize(fun, start[:2], jac=True, method="BFGS",
                                        options={"gtol": 1e-13, "maxiter": 10000})
            else:
                res = optimize.minimize(negloglik, start, jac=True, method="BFGS",
                                        options={"gtol": 1e-13, "maxiter": 10000})
            return -res.fun

        start = np.array(self.beta, dtype=float)
        full = maximum(start, False)
        null = maximum(start, True)
        return max(2 * (full - null), 0.0)


def power(lam, n, alpha=0.05, one_sided=False):
    z = math.sqrt(lam * n)
    if one_sided:
        return stats.norm.cdf(z - stats.norm.ppf(1 - alpha))
    c = stats.norm.ppf(1 - alpha / 2)
    return stats.norm.cdf(z - c) + stats.norm.cdf(-z - c)


def size(lam, target=0.8, alpha=0.05, one_sided=False):
    """The smallest whole number of units whose power reaches the target."""
    hi = 1.0
    while power(lam, hi, alpha, one_sided) < target:
        hi *= 2
    n = optimize.brentq(lambda x: power(lam, x, alpha, one_sided) - target, 1e-9, hi,
                        xtol=1e-12, rtol=1e-15)
    whole = math.ceil(n - 1e-9)
    while power(lam, whole, alpha, one_sided) < target:
        whole += 1
    while whole > 1 and power(lam, whole - 1, alpha, one_sided) >= target:
        whole -= 1
    return whole
