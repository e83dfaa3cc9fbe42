# Reference powers of two independent Pearson correlations compared by the
# Fisher-z transformation Z-test, for the method's tests.
# Run offline:  /usr/bin/python3 make_pearson_two_independent_reference.py > pearson_two_independent_reference.inc
#
# With s = sqrt(1/(n1 - 3) + 1/(n2 - 3)), n2 = k n1, and d = atanh(rho2) - atanh(rho1):
#   one-sided  Phi((|d| - z_{1-a} s)/s),
#   two-sided  Phi((d - z_{1-a/2} s)/s) + Phi((-d - z_{1-a/2} s)/s),
# evaluated by mpmath at 30 digits; the least whole n1 reaching a target power
# is found by counting up.

import mpmath as mp

mp.mp.dps = 30


def z_quantile(p):
    return mp.sqrt(2) * mp.erfinv(2 * p - 1)


def power(r1, r2, n1, k, alpha, sides):
    n2 = k * n1
    s = mp.sqrt(1 / (n1 - 3) + 1 / (n2 - 3))
    d = mp.atanh(r2) - mp.atanh(r1)
    if sides == 1:
        return mp.ncdf((abs(d) - z_quantile(1 - alpha) * s) / s)
    z = z_quantile(1 - alpha / 2)
    return mp.ncdf((d - z * s) / s) + mp.ncdf((-d - z * s) / s)


def least_n1(r1, r2, k, alpha, sides, target):
    n = 4
    while not (n * k > 3 and power(r1, r2, mp.mpf(n), k, alpha, sides) >= target):
        n += 1
    return n


def g(x):
    return mp.nstr(x, 17, min_fixed=-mp.inf, max_fixed=mp.inf)


def main():
    d = mp.mpf
    print("// Written by make_pearson_two_independent_reference.py with mpmath %s at %d digits. "
          "Do not edit." % (mp.__version__, mp.mp.dps))
    print("// {rho1, rho2, pairs in group 1, allocation ratio, alpha, sides, power}")
    print("inline constexpr PowerRow power_rows[] = {")
    for r1, r2 in [("0.3", "0.5"), ("0.5", "0.3"), ("0", "0.1"), ("-0.6", "0.2"), ("0.9", "0.95")]:
        for n1, k in [("20", "1"), ("3.5", "1"), ("100", "2"), ("57.25", "0.25")]:
            for alpha in ("0.01", "0.05"):
                for sides in (2, 1):
                    print("    {%s, %s, %s, %s, %s, %d, %s}," % (
                        r1, r2, n1, k, alpha, sides,
                        g(power(d(r1), d(r2), d(n1), d(k), d(alpha), sides))))
    print("};\n")
    print("// {rho1, rho2, allocation ratio, alpha, sides, target power, least whole pairs in group 1}")
    print("inline constexpr SizeRow size_rows[] = {")
    for r1, r2, k, alpha, sides, target in [
            ("0.3", "0.5", "1", "0.05", 2, "0.9"), ("0.3", "0.5", "2", "0.05", 2, "0.8"),
            ("0.84", "0.78", "1.5", "0.05", 1, "0.8"), ("0", "-0.2", "0.5", "0.01", 2, "0.9"),
            ("0.1", "0.6", "1", "0.1", 1, "0.95")]:
        n = least_n1(d(r1), d(r2), d(k), d(alpha), sides, d(target))
        print("    {%s, %s, %s, %s, %d, %s, %d}," % (r1, r2, k, alpha, sides, target, n))
    print("};")


main()
