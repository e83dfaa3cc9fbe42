# Reference powers, sizes and half-widths of one Pearson correlation against a
# reference value, for the method's tests.
# Run offline:  /usr/bin/python3 make_pearson_one_reference.py > pearson_one_reference.inc
#
# Exact route: the density of the sample correlation r of n bivariate-normal
# pairs with correlation rho,
#   f(r) = (n - 2) Gamma(n - 1) (1 - rho^2)^((n - 1)/2) (1 - r^2)^((n - 4)/2)
#          / (sqrt(2 pi) Gamma(n - 1/2) (1 - rho r)^(n - 3/2))
#          * 2F1(1/2, 1/2; n - 1/2; (1 + rho r)/2),
# integrated by mpmath.quad (hyp2f1 at 30 digits); the critical correlations
# under rho0 are roots of that distribution function found by mpmath.findroot
# on Fisher's z scale. Two-sided: both tails at alpha/2; one-sided: the tail
# in the direction of rho1 - rho0 at alpha. Exact sizes: the least whole n
# whose power reaches the target, by bisection on n.
# Fisher route: Phi((|z1 - z0| - z_{1-a} s)/s) one-sided, and
# Phi((d - z_{1-a/2} s)/s) + Phi((-d - z_{1-a/2} s)/s) two-sided, with
# s = 1/sqrt(n - 3); half-widths (tanh(z1 + e) - tanh(z1 - e))/2 with
# e = z_{1-a/2}/sqrt(n - 3); both at 30 digits.

import mpmath as mp

mp.mp.dps = 30


def density(r, n, rho):
    c = ((n - 2) * mp.gamma(n - 1) * (1 - rho**2) ** ((n - 1) / 2)
         / (mp.sqrt(2 * mp.pi) * mp.gamma(n - mp.mpf(1) / 2)))
    return (c * (1 - r**2) ** ((n - 4) / 2) * (1 - rho * r) ** (-(n - mp.mpf(3) / 2))
            * mp.hyp2f1(0.5, 0.5, n - 0.5, (1 + rho * r) / 2))


def cdf(r, n, rho):
    if r <= -1:
        return mp.mpf(0)
    if r >= 1:
        return mp.mpf(1)
    # Split at the mode so quad sees the peak.
    points = sorted({mp.mpf(-1), mp.mpf(rho), r}) if -1 < rho < r else [mp.mpf(-1), r]
    return mp.quad(lambda x: density(x, n, rho), points)


def quantile(p, n, rho):
    z0 = mp.atanh(rho) + mp.sqrt(2) * mp.erfinv(2 * p - 1) / mp.sqrt(n - 3)
    return mp.tanh(mp.findroot(lambda z: cdf(mp.tanh(z), n, rho) - p, z0))


def exact_power(r0, r1, n, alpha, sides):
    if sides == 2:
        low = quantile(alpha / 2, n, r0)
        high = quantile(1 - alpha / 2, n, r0)
        return cdf(low, n, r1) + 1 - cdf(high, n, r1)
    if r1 >= r0:
        return 1 - cdf(quantile(1 - alpha, n, r0), n, r1)
    return cdf(quantile(alpha, n, r0), n, r1)


def z_quantile(p):
    return mp.sqrt(2) * mp.erfinv(2 * p - 1)


def fisher_power(r0, r1, n, alpha, sides):
    s = 1 / mp.sqrt(n - 3)
    d = mp.atanh(r1) - mp.atanh(r0)
    if sides == 1:
        return mp.ncdf((abs(d) - z_quantile(1 - alpha) * s) / s)
    z = z_quantile(1 - alpha / 2)
    return mp.ncdf((d - z * s) / s) + mp.ncdf((-d - z * s) / s)


def half_width(r1, n, alpha):
    e = z_quantile(1 - alpha / 2) / mp.sqrt(n - 3)
    z = mp.atanh(r1)
    return (mp.tanh(z + e) - mp.tanh(z - e)) / 2


def exact_size(r0, r1, alpha, sides, target):
    low, high = 4, 8
    while exact_power(r0, r1, mp.mpf(high), alpha, sides) < target:
        low, high = high, 2 * high
    while high - low > 1:
        mid = (low + high) // 2
        if exact_power(r0, r1, mp.mpf(mid), alpha, sides) >= target:
            high = mid
        else:
            low = mid
    return high


def g(x):
    return mp.nstr(x, 17, min_fixed=-mp.inf, max_fixed=mp.inf)


def main():
    d = mp.mpf
    print("// Written by make_pearson_one_reference.py with mpmath %s at %d digits. Do not edit."
          % (mp.__version__, mp.mp.dps))
    print("// {rho0, rho1, pairs, alpha, sides, exact power, Fisher power}")
    print("inline constexpr PowerRow power_rows[] = {")
    cases = [
        ("0", "0.3", "20"), ("0", "0.3", "7.5"), ("0", "-0.45", "40"), ("0", "0.1", "300"),
        ("0.5", "0.2", "24"), ("0.5", "0.7", "50"), ("0.5", "0.5", "30"), ("-0.6", "-0.2", "15"),
        ("0.3", "0.8", "5"), ("0.9", "0.95", "120"), ("-0.2", "0.4", "1000"),
        ("0.7", "0.4", "4.25"),
    ]
    for r0, r1, n in cases:
        for alpha in ("0.01", "0.05"):
            for sides in (2, 1):
                args = (d(r0), d(r1), d(n), d(alpha), sides)
                print("    {%s, %s, %s, %s, %d, %s, %s}," % (
                    r0, r1, n, alpha, sides, g(exact_power(*args)), g(fisher_power(*args))))
    print("};\n")
    print("// {rho0, rho1, alpha, sides, target power, least whole pairs by the exact law}")
    print("inline constexpr SizeRow size_rows[] = {")
    for r0, r1, alpha, sides, target in [
            ("0", "0.3", "0.05", 2, "0.9"), ("0.5", "0.3", "0.05", 2, "0.8"),
            ("0.5", "0.6", "0.05", 1, "0.8"), ("0", "0.6", "0.01", 2, "0.9"),
            ("-0.3", "0.1", "0.05", 1, "0.95"), ("0.8", "0.9", "0.1", 2, "0.8")]:
        n = exact_size(d(r0), d(r1), d(alpha), sides, d(target))
        print("    {%s, %s, %s, %d, %s, %d}," % (r0, r1, alpha, sides, target, n))
    print("};\n")
    print("// {rho1, pairs, alpha, half-width}")
    print("inline constexpr HalfWidthRow half_width_rows[] = {")
    for r1 in ("-0.9", "-0.3", "0", "0.3", "0.75", "0.99"):
        for n in ("4", "10.5", "85", "4269"):
            for alpha in ("0.01", "0.05"):
                print("    {%s, %s, %s, %s}," % (r1, n, alpha,
                                              g(half_width(d(r1), d(n), d(alpha)))))
    print("};")


main()
