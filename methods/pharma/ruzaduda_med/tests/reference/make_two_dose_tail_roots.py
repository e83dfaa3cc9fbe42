#!/usr/bin/python3
"""Critical values of Williams' statistic for two doses with a known variance
(nu infinite) at small levels, by mpmath at 20 digits: c with
P(max(Y2, (Y1 + Y2)/2) - Y0 > sqrt(2) c) = alpha for independent standard
normals, the tail integrated as itself, never as 1 minus the distribution:
  P(... > t) = E over Y0 of U(Y0 + t),
  U(t) = Q(t) + integral over y2 < t of phi(y2) Q(2t - y2),
Q the normal upper tail. Secant steps on ln of the tail from the program's own
value. Printed as C++ rows {alpha, c}.

Run: /usr/bin/python3 make_two_dose_tail_roots.py
"""
import mpmath as mp

mp.mp.dps = 20


def upper(x):
    return mp.erfc(x / mp.sqrt(2)) / 2


def above(t):
    """P(max(Y2, (Y1 + Y2)/2) > t)."""
    return upper(t) + mp.quad(lambda y2: mp.npdf(y2) * upper(2 * t - y2), [-mp.inf, t - 8, t])


def tail(x):
    c = mp.sqrt(2) * x
    return mp.quad(lambda y0: mp.npdf(y0) * above(y0 + c), [-mp.inf, -c - 1, -c / 3, 0, mp.inf])


def root(alpha, start):
    a = mp.mpf(alpha)
    x0, x1 = mp.mpf(start), mp.mpf(start) + mp.mpf("1e-6")
    f0, f1 = mp.log(tail(x0)) - mp.log(a), mp.log(tail(x1)) - mp.log(a)
    for _ in range(3):
        x0, f0, x1 = x1, f1, x1 - f1 * (x1 - x0) / (f1 - f0)
        f1 = mp.log(tail(x1)) - mp.log(a)
    return x1


for alpha, start in ((1e-4, "3.7269289579716327"), (1e-8, "5.612320438016801"),
                     (1e-10, "6.3614061608534076")):
    print(f"{{{alpha!r}, {mp.nstr(root(alpha, start), 17)}}},")
