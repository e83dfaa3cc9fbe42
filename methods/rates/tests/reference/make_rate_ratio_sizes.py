#!/usr/bin/python3
"""Sample sizes of the two rate-ratio methods, written as a C++ table for the
tests: the smallest whole control-group size whose one-sided power reaches
the target, found by inverting each statistic's normal power in closed form.

Every one-sided power here is Phi(Z) with Z affine in the square root of the
size (of the expected control events for Gu's statistics), so the size at
which Phi(Z) equals the target power is solved exactly, with SciPy's normal
quantiles; the whole size is its ceiling, and never below the engine's floor
of 2. The statistics follow Gu, Ng, Tang & Schucany (2008), Zhu (2017) and
Zhu & Lakkis (2014); the null ratio and the tail follow the analysis frame
(one-sided equality by the sign of the effect, superiority and
non-inferiority by the direction of benefit).

Cases drawn from a fixed seed; a case whose exact root lies within 1e-7
(relative) of a whole number is skipped, since its ceiling would depend on
the last digits of either computation.

Run: /usr/bin/python3 make_rate_ratio_sizes.py > rate_ratio_sizes.inc
"""
import math
import numpy as np
import scipy
from scipy.stats import norm

POISSON = ["variance_stabilised", "unconstrained_mle", "constrained_mle",
           "log_unconstrained", "log_constrained", "regression"]
NB = ["pooled_rate", "true_rates", "restricted_mle", "control_rate"]
EQUALITY, SUPERIORITY, NON_INFERIORITY = 0, 1, 2


def tail(frame, lower_better, m, log_ratio):
    """(upper tail?, null ratio) the frame tests."""
    if frame == EQUALITY:
        return log_ratio >= 0, 1.0
    if frame == SUPERIORITY:
        return (False, math.exp(-m)) if lower_better else (True, math.exp(m))
    return (False, math.exp(m)) if lower_better else (True, math.exp(-m))


def poisson_root(stat, restricted, upper, r0, a, power, l1, R, t1, t2, k, phi):
    """The real control-group size at which the power is the target."""
    s = 1.0 if upper else -1.0
    za, zb = norm.ppf(1 - a), norm.ppf(power)
    rho = t1 / (k * t2)
    per_subject = t1 * l1  # expected control events per control subject
    if stat == "variance_stabilised":
        A = s * 2 * (1 - math.sqrt(r0 / R))
        B = math.sqrt((r0 + rho) / R)
        C = math.sqrt((rho + R) / R)
        mu = ((zb * C + za * B) / A) ** 2 - 0.375
        return mu / per_subject
    if stat == "unconstrained_mle":
        root = (zb + za) * math.sqrt(r0 * r0 + rho * R) / (s * (R - r0))
        return root * root / per_subject
    if stat == "constrained_mle":
        u, h = r0 / R, r0 * r0 / (R * rho)
        root = (zb * math.sqrt((h + 1) * u) + za * math.sqrt(u * u + h)) / (
            s * math.sqrt(r0 / rho) * (1 - u))
        return root * root / per_subject
    if stat == "log_unconstrained":
        root = (zb + za) * math.sqrt((rho + R) / R) / (s * math.log(R / r0))
        return root * root / per_subject
    if stat == "log_constrained":
        root = (zb + za) * math.sqrt((2 + rho / r0 + r0 / rho) / (1 + R / rho)) / (
            s * math.log(R / r0))
        return root * root / per_subject
    v1 = phi * (1 / (t1 * l1) + 1 / (l1 * R * k * t2))
    v0 = v1
    if restricted:
        pooled = (t1 * l1 + l1 * R * k * t2) / (t1 + k * t2 * r0)
        v0 = phi / pooled * (1 / t1 + 1 / (k * t2 * r0))
    root = (zb * math.sqrt(v1) + za * math.sqrt(v0)) / (s * math.log(R / r0))
    return root * root


def nb_root(option, upper, r0, a, power, l1, R, mu_t, theta, kappa):
    s = 1.0 if upper else -1.0
    za, zb = norm.ppf(1 - a), norm.ppf(power)
    t = R * l1 * theta
    d = (1 + theta) * kappa / theta
    v1 = (1 / l1 + 1 / t) / mu_t + d
    if option == "true_rates":
        v = (1 / l1 + 1 / t) / mu_t
    elif option == "control_rate":
        v = (1 + theta) / (theta * mu_t * l1)
    elif option == "pooled_rate":
        v = (r0 * theta + 1) ** 2 / ((l1 + t) * r0 * mu_t * theta)
    else:
        c = -kappa * mu_t * r0 * (1 + theta)
        w = (r0 * l1 + t) * kappa * mu_t - (r0 * theta + 1)
        e = -(l1 + t) / w if c == 0 else (-w - math.sqrt(w * w - 4 * c * (l1 + t))) / (2 * c)
        v = (1 / (r0 * theta) + 1) / (e * mu_t)
    root = (zb * math.sqrt(v1) + za * math.sqrt(v + d)) / (s * math.log(R / r0))
    return root * root


def main():
    rng = np.random.default_rng(20170107)
    rows = []
    skipped = 0
    while len(rows) < 480:
        method = 0 if len(rows) < 300 else 1
        frame = int(rng.integers(0, 3))
        lower_better = int(rng.integers(0, 2))
        m = math.log(float(rng.choice([1.1, 1.25, 1.5, 2.0]))) if frame != EQUALITY else 0.0
        # A ratio beyond the boundary the frame tests, on the side it favours.
        step = float(rng.uniform(0.08, 0.9))
        if frame == EQUALITY:
            log_ratio = step if lower_better == 0 else -step
        elif frame == SUPERIORITY:
            log_ratio = -m - step if lower_better else m + step
        else:
            log_ratio = m - step if lower_better else -m + step
        if abs(log_ratio) < 0.05:
            continue
        R = math.exp(log_ratio)
        upper, r0 = tail(frame, lower_better, m, log_ratio)
        a = float(rng.choice([0.01, 0.025, 0.05, 0.1]))
        power = float(rng.choice([0.8, 0.85, 0.9, 0.95]))
        l1 = float(math.exp(rng.uniform(math.log(0.01), math.log(5))))
        k = float(rng.choice([0.5, 2 / 3, 1.0, 1.5, 2.0]))
        if method == 0:
            stat = POISSON[len(rows) % len(POISSON)]
            restricted = bool(rng.integers(0, 2)) if stat == "regression" else False
            t1 = float(rng.choice([0.5, 1.0, 2.0, 3.0]))
            t2 = float(rng.choice([0.5, 1.0, 2.0, 3.0]))
            phi = float(rng.choice([1.0, 1.35, 2.5])) if stat == "regression" else 1.0
            option = "restricted_mle" if restricted else "true_rates"
            n = poisson_root(stat, restricted, upper, r0, a, power, l1, R, t1, t2, k, phi)
            dispersion = phi
        else:
            stat = "negative_binomial"
            option = NB[len(rows) % len(NB)]
            t1 = float(rng.choice([0.5, 0.75, 1.0, 2.5]))
            t2 = 0.0
            dispersion = float(rng.choice([0.0, 0.24, 0.7, 1.5]))
            n = nb_root(option, upper, r0, a, power, l1, R, t1, k, dispersion)
        if not (3 <= n <= 5e6):
            continue
        if abs(n - round(n)) < 1e-7 * n:
            skipped += 1
            continue
        rows.append((method, stat, option, frame, lower_better, m, a, power, l1, log_ratio,
                     t1, t2, k, dispersion, n, math.ceil(n)))
    print("// Generated by make_rate_ratio_sizes.py with SciPy %s (scipy.stats.norm) on "
          "Python %s; %d cases within 1e-7 of a whole size skipped." %
          (scipy.__version__, ".".join(map(str, __import__("sys").version_info[:3])), skipped))
    print("// {method (0 two Poisson, 1 negative binomial), statistic, null variance, frame "
          "(0 one-sided equality, 1 superiority, 2 non-inferiority), lower better, margin on the "
          "log scale, alpha, power, control rate, log rate ratio, exposure (control, or the mean), "
          "treatment exposure, allocation, dispersion, exact root, size}")
    for r in rows:
        print('{%d, "%s", "%s", %d, %d, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, '
              '%.17g, %.17g, %d},' % r)


if __name__ == "__main__":
    main()
