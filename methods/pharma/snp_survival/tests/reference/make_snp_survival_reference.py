"""Reference values for the SNP survival method: powers at a size, the least
whole sizes reaching a target and the detectable hazard ratios at a size,
over the three genetic models, both variances and both sidednesses, with
levels down to 5e-8, from the score's moments evaluated from their
definitions by scipy.integrate.quad (not by the method's grid).

The model: genotypes in Hardy-Weinberg equilibrium, exponential event times
of hazard Δ^x for coding x, censoring uniform on [0, τ] with τ solved so that
a share ρ of events is observed. At time t, s_g(t) = p_g exp(-λ_g t),
e(t) = Σ x_g s_g / Σ s_g and λ̄(t) = Σ λ_g s_g / Σ s_g. The mean μ and the
alternative variance σ² are the mean and the variance of one participant's
influence term δ (x - e(Y)) - ∫_0^Y (x - e(u)) λ̄(u) du, taken over the
genotype, the event time and the censoring time; σ₁² is the variance of
the martingale term ∫ (x - e) dM, and σ₀² the at-risk variance of the
coding integrated against the event intensity.

Run from the repository root:
  /usr/bin/python3 methods/pharma/snp_survival/tests/reference/make_snp_survival_reference.py \
    > methods/pharma/snp_survival/tests/reference/snp_survival_reference.inc
"""

import math

import numpy
import scipy
from scipy import integrate, optimize, stats

CODINGS = {"additive": (0, 1, 2), "dominant": (0, 1, 1), "recessive": (0, 0, 1)}
QUAD = {"epsabs": 0.0, "epsrel": 1e-13, "limit": 400}


def quad(f, a, b):
    return integrate.quad(f, a, b, **QUAD)[0]


class Moments:
    def __init__(self, model, q, delta, rho):
        self.x = CODINGS[model]
        self.p = [(1 - q) ** 2, 2 * q * (1 - q), q * q]
        self.lam = [delta ** xg for xg in self.x]
        share = lambda tau: 1 - sum(pg * (-math.expm1(-lg * tau)) / (lg * tau)
                                    for pg, lg in zip(self.p, self.lam))
        self.tau = math.exp(optimize.brentq(lambda u: share(math.exp(u)) - rho, -27.6, 27.6,
                                            xtol=1e-15, rtol=1e-15))
        tau = self.tau
        G = lambda t: 1 - t / tau
        self.mean = sum(pg * quad(lambda t, g=g: (self.x[g] - self.e(t)) * self.lam[g]
                                  * math.exp(-self.lam[g] * t) * G(t), 0, tau)
                        for g, pg in enumerate(self.p))
        self.null_variance = quad(lambda t: G(t) * self.intensity(t) * self.coding_variance(t),
                                  0, tau)
        self.martingale_variance = sum(
            pg * quad(lambda t, g=g: (self.x[g] - self.e(t)) ** 2 * self.lam[g]
                      * math.exp(-self.lam[g] * t) * G(t), 0, tau)
            for g, pg in enumerate(self.p))
        # E ψ and E ψ² over the genotype, an event at t (density λ e^{-λt} G(t))
        # or a censoring at c (density e^{-λc}/τ).
        first = second = 0.0
        for g, pg in enumerate(self.p):
            lg = self.lam[g]
            comp = lambda y, g=g: quad(lambda u: (self.x[g] - self.e(u)) * self.lbar(u), 0, y)
            event = lambda t, g=g: (self.x[g] - self.e(t)) - comp(t)
            censored = lambda c, g=g: -comp(c)
            f_event = lambda t, k: event(t) ** k * lg * math.exp(-lg * t) * G(t)
            f_cens = lambda c, k: censored(c) ** k * math.exp(-lg * c) / tau
            first += pg * (quad(lambda t: f_event(t, 1), 0, tau)
                           + quad(lambda c: f_cens(c, 1), 0, tau))
            second += pg * (quad(lambda t: f_event(t, 2), 0, tau)
                            + quad(lambda c: f_cens(c, 2), 0, tau))
        self.influence_mean = first
        self.variance = second - first * first

    def s(self, t):
        return [pg * math.exp(-lg * t) for pg, lg in zip(self.p, self.lam)]

    def e(self, t):
        s = self.s(t)
        return sum(xg * sg for xg, sg in zip(self.x, s)) / sum(s)

    def lbar(self, t):
        s = self.s(t)
        return sum(lg * sg for lg, sg in zip(self.lam, s)) / sum(s)

    def intensity(self, t):
        return sum(lg * sg for lg, sg in zip(self.lam, self.s(t)))

    def coding_variance(self, t):
        s = self.s(t)
        total = sum(s)
        return sum(xg * xg * sg for xg, sg in zip(self.x, s)) / total - self.e(t) ** 2


def power(m, exact, one_sided, n, alpha):
    s0 = math.sqrt(m.null_variance)
    sa = math.sqrt(m.variance if exact else m.martingale_variance)
    d = math.sqrt(n) * m.mean
    if one_sided:
        z = stats.norm.ppf(1 - alpha)
        if m.mean >= 0:
            return stats.norm.sf((s0 * z - d) / sa)
        return stats.norm.cdf((-s0 * z - d) / sa)
    z = stats.norm.ppf(1 - alpha / 2)
    return stats.norm.sf((s0 * z - d) / sa) + stats.norm.cdf((-s0 * z - d) / sa)


def size(m, exact, one_sided, alpha, target):
    n = 2
    while power(m, exact, one_sided, n, alpha) < target:
        n *= 2
    lo, hi = n // 2, n
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if power(m, exact, one_sided, mid, alpha) >= target:
            hi = mid
        else:
            lo = mid
    return max(hi, 2)


# (model, q, Δ, ρ, exact, one-sided, α, n for the power, target, Δ searched above 1)
CASES = [
    ("additive", 0.3, 1.5, 0.75, True, False, 0.05, 150.0, 0.8),
    ("additive", 0.3, 1.5, 0.75, False, False, 0.05, 150.0, 0.8),
    ("additive", 0.2, 1.3, 0.5, True, True, 0.01, 400.0, 0.9),
    ("additive", 0.45, 0.7, 0.9, True, False, 5e-8, 3000.0, 0.8),
    ("additive", 0.1, 2.0, 0.6, False, True, 1e-4, 500.0, 0.8),
    ("dominant", 0.3, 1.5, 0.75, True, False, 0.05, 200.0, 0.8),
    ("dominant", 0.15, 2.5, 0.5, False, False, 5e-8, 900.0, 0.9),
    ("dominant", 0.6, 0.6, 0.8, True, True, 0.025, 120.0, 0.8),
    ("dominant", 0.85, 1.8, 0.65, False, True, 0.001, 700.0, 0.8),
    ("recessive", 0.3, 1.5, 0.75, True, False, 0.05, 1500.0, 0.8),
    ("recessive", 0.5, 2.0, 0.55, False, False, 1e-6, 800.0, 0.8),
    ("recessive", 0.7, 0.5, 0.85, True, True, 0.05, 60.0, 0.9),
    ("recessive", 0.25, 3.0, 0.7, True, False, 5e-8, 2500.0, 0.8),
]


def detectable(model, q, rho, exact, one_sided, alpha, n, target):
    f = lambda log_delta: power(Moments(model, q, math.exp(log_delta), rho), exact, one_sided,
                                n, alpha) - target
    hi = 0.05
    while f(hi) < 0:
        hi *= 2
    return math.exp(optimize.brentq(f, 1e-6, hi, xtol=1e-13, rtol=1e-13))


def main():
    print("// SciPy %s, NumPy %s (moments by scipy.integrate.quad from their definitions); "
          "written by make_snp_survival_reference.py" % (scipy.__version__, numpy.__version__))
    for model, q, delta, rho, exact, one_sided, alpha, n, target in CASES:
        m = Moments(model, q, delta, rho)
        assert abs(m.influence_mean - m.mean) < 1e-10 * max(1.0, abs(m.mean))
        print("{\"%s\", %r, %r, %r, %s, %s, %r, %r, %r, %r, %r, %r, %r, %r, %d, %r}," % (
            model, q, delta, rho, "true" if exact else "false",
            "true" if one_sided else "false", alpha, n, m.mean, m.null_variance,
            m.martingale_variance, m.variance, power(m, exact, one_sided, n, alpha), target,
            size(m, exact, one_sided, alpha, target),
            detectable(model, q, rho, exact, one_sided, alpha, n, target)))


if __name__ == "__main__":
    main()
