"""Reference average powers, sizes and detectable differences under a
false-discovery rate, for the fdr modifier's tests.

Run offline:  /usr/bin/python3 make_fdr_reference.py > fdr_reference.inc

Computed with mpmath at 30 digits from the laws themselves, not by any power
package. With m features of which m1 carry the effect and the rate q,
Benjamini and Hochberg's procedure runs each test at the level alpha = f * pi
on average (Vare 2005), f = q m1 / ((m - m1)(1 - q)), where the average power
pi is the largest solution of pi = P(f * pi), P(alpha) being the power of one
test at level alpha. The fixed point is found on pi itself (not on its
logarithm) by the Illinois method between 1e-9 and 1, to 1e-16; a power below
1e-9 at level f * 1e-9 leaves only pi = 0.

  pooled t      n per arm, se = sd sqrt(2 / n), df = 2n - 2
  one-sample t  n, se = sd / sqrt(n), df = n - 1
  z             n per arm, se = sd sqrt(2 / n)

The t powers integrate the normal probability over the law of S = s / sigma,
S^2 ~ chi2(df) / df: P(T > t) = E[Phi(ncp - t S)], P(T < -t) =
E[Phi(-t S - ncp)]; the critical value solves the central t tail, written
with the regularised incomplete beta function. Two-sided tests count both
tails; "superiority" is one-sided against a margin of 1e-9, as the published
Vare examples enter it. Sizes are the smallest whole n whose average power
reaches the target (found by bisection over whole n above 4, the average
power rising with n); detectable differences solve pi = target for the
difference to 1e-13.
"""

import mpmath as mp

mp.mp.dps = 30
MARGIN = mp.mpf("1e-9")


def illinois(h, a, b, tol):
    """A root of h between a and b, where it changes sign, by the Illinois
    variant of regula falsi; stops once the bracket is narrower than tol or h
    is exactly 0."""
    fa, fb = h(a), h(b)
    if fa == 0:
        return a
    if fb == 0:
        return b
    assert (fa > 0) != (fb > 0), (a, b, fa, fb)
    side = 0
    while abs(b - a) > tol:
        c = b - fb * (b - a) / (fb - fa)
        fc = h(c)
        if fc == 0:
            return c
        if (fc > 0) == (fb > 0):
            b, fb = c, fc
            if side == -1:
                fa /= 2
            side = -1
        else:
            a, fa = c, fc
            if side == 1:
                fb /= 2
            side = 1
    return (a + b) / 2


def z_upper(p):
    """The standard normal quantile of 1 - p."""
    return mp.sqrt(2) * mp.erfinv(1 - 2 * p)


def t_tail(t, df):
    """P(T > t) for a central t on df degrees of freedom, t > 0."""
    return mp.betainc(df / 2, mp.mpf(1) / 2, 0, df / (df + t * t), regularized=True) / 2


def t_upper(p, df):
    """The central t quantile of 1 - p."""
    low = z_upper(p)
    high = 2 * low + 1
    h = lambda t: mp.log(t_tail(t, df)) - mp.log(p)
    while h(high) > 0:
        low, high = high, 2 * high
    return illinois(h, low, high, mp.mpf("1e-20"))


def s_density(s, df):
    return (2 * (df / 2) ** (df / 2) * s ** (df - 1) * mp.exp(-df * s * s / 2)
            / mp.gamma(df / 2))


def t_power(ncp, t, df, two_sided):
    def integrand(s):
        inside = mp.ncdf(ncp - t * s)
        if two_sided:
            inside += mp.ncdf(-t * s - ncp)
        return inside * s_density(s, df)
    spread = 1 / mp.sqrt(2 * df)
    points = [0] + [1 + k * spread for k in (-8, -2, 0, 2, 8) if 1 + k * spread > 0] + [mp.inf]
    return mp.quad(integrand, points)


def power_at(design, frame, delta, sd, n, alpha):
    delta, sd, n = mp.mpf(delta), mp.mpf(sd), mp.mpf(n)
    superiority = frame == "superiority"
    if design == "z":
        se = sd * mp.sqrt(2 / n)
        if superiority:
            return mp.ncdf((delta - MARGIN) / se - z_upper(alpha))
        z = z_upper(alpha / 2)
        return mp.ncdf(delta / se - z) + mp.ncdf(-delta / se - z)
    if design == "pooled":
        se, df = sd * mp.sqrt(2 / n), 2 * n - 2
    else:
        se, df = sd / mp.sqrt(n), n - 1
    if superiority:
        return t_power((delta - MARGIN) / se, t_upper(alpha, df), df, False)
    return t_power(delta / se, t_upper(alpha / 2, df), df, True)


def average_power(design, frame, delta, sd, n, m, m1, q):
    q = mp.mpf(q)
    f = q * m1 / ((m - m1) * (1 - q))
    p = lambda pi: power_at(design, frame, delta, sd, n, f * pi)
    if p(1) >= 1:
        return mp.mpf(1)
    least = mp.mpf("1e-9")
    if p(least) < least:
        return mp.mpf(0)
    return illinois(lambda pi: p(pi) - pi, least, mp.mpf(1), mp.mpf("1e-16"))


def smallest_size(at, target):
    low, high = 4, 8
    while at(high) < target:
        low, high = high, high * 2
    while high - low > 1:
        middle = (low + high) // 2
        if at(middle) < target:
            low = middle
        else:
            high = middle
    return high


def g(x):
    return repr(float(x))


POWERS = [
    ("pooled", "equality", 1, 0.6, 16, 5000, 10, 0.05),
    ("pooled", "equality", 1, 0.8, 16, 5000, 100, 0.05),
    ("pooled", "equality", 1, 1.2, 16, 5000, 50, 0.05),
    ("pooled", "equality", 0.5, 1, 40, 1000, 10, 0.05),
    ("one_sample", "equality", 1, 0.8, 22, 10000, 10, 0.05),
    ("one_sample", "equality", 1, 1.4, 22, 10000, 100, 0.05),
    ("one_sample", "superiority", 0.4, 1, 60, 2000, 20, 0.1),
    ("z", "superiority", 1, 1, 34, 4000, 40, 0.01),
    ("z", "equality", 1, 1, 37, 4000, 40, 0.01),
    ("z", "equality", 0.3, 1.5, 500, 20000, 400, 0.02),
]

SIZES = [
    ("pooled", "equality", 0.5, 1, 1000, 10, 0.05, 0.8),
    ("pooled", "equality", 0.8, 2, 500, 25, 0.1, 0.9),
    ("one_sample", "equality", 0.5, 1, 1000, 10, 0.05, 0.8),
    ("one_sample", "superiority", 0.3, 1, 3000, 60, 0.05, 0.7),
    ("z", "equality", 0.25, 1, 10000, 100, 0.05, 0.8),
]

EFFECTS = [
    ("pooled", "equality", 1, 9, 7228, 10, 0.05, 0.9),
    ("one_sample", "equality", 1, 14, 5438, 30, 0.05, 0.9),
    ("z", "superiority", 1, 30, 4000, 40, 0.01, 0.6),
]


def main():
    print("// Written by make_fdr_reference.py with mpmath %s at %d digits. Do not edit."
          % (mp.__version__, mp.mp.dps))
    print("// {design, frame, difference, sd, n, features, with effect, q, average power}")
    print("inline constexpr FdrPowerRow fdr_power_rows[] = {")
    for design, frame, delta, sd, n, m, m1, q in POWERS:
        pi = average_power(design, frame, delta, sd, n, m, m1, q)
        print('    {"%s", "%s", %s, %s, %d, %d, %d, %s, %s},'
              % (design, frame, g(delta), g(sd), n, m, m1, g(q), g(pi)))
    print("};\n")

    print("// {design, frame, difference, sd, features, with effect, q, target, whole size,")
    print("//  average power there, average power one below}")
    print("inline constexpr FdrSizeRow fdr_size_rows[] = {")
    for design, frame, delta, sd, m, m1, q, target in SIZES:
        at = lambda n: average_power(design, frame, delta, sd, n, m, m1, q)
        n = smallest_size(at, target)
        print('    {"%s", "%s", %s, %s, %d, %d, %s, %s, %d, %s, %s},'
              % (design, frame, g(delta), g(sd), m, m1, g(q), g(target), n, g(at(n)),
                 g(at(n - 1))))
    print("};\n")

    print("// {design, frame, sd, n, features, with effect, q, target, detectable difference}")
    print("inline constexpr FdrEffectRow fdr_effect_rows[] = {")
    for design, frame, sd, n, m, m1, q, target in EFFECTS:
        at = lambda d: average_power(design, frame, d, sd, n, m, m1, q)
        low, high = mp.mpf("0.01"), mp.mpf(1)
        while at(high) < target:
            low, high = high, high * 2
        delta = illinois(lambda d: at(d) - target, low, high, mp.mpf("1e-13"))
        print('    {"%s", "%s", %s, %d, %d, %d, %s, %s, %s},'
              % (design, frame, g(sd), n, m, m1, g(q), g(target), g(delta)))
    print("};")


if __name__ == "__main__":
    main()
