#!/usr/bin/python3
"""The continuous sizes of three closed-form precision designs, for the unit
invariance tests, from mpmath at 30 digits: a simple random sample for a
mean, n = (z sigma / d)^2; for a proportion, n = z^2 p (1 - p) / d^2; and
Machin's large-sample reference interval, n = 3 (z_alpha / (z_ref d))^2,
z_alpha the two-sided 95% normal quantile and z_ref that of the reference
interval's coverage.

Run offline:  /usr/bin/python3 make_closed_form_sizes.py
"""
import mpmath as mp

mp.mp.dps = 30


def z(two_sided_coverage):
    return mp.sqrt(2) * mp.erfinv(mp.mpf(two_sided_coverage))


print(f"# mpmath {mp.__version__}")
print("mean, sd 1, d 0.1:", mp.nstr((z(0.95) / mp.mpf(0.1)) ** 2, 20))
p, d = mp.mpf(1e-6), mp.mpf(3e-7)
print("proportion, p 1e-6, d 3e-7:", mp.nstr(z(0.95) ** 2 * p * (1 - p) / d ** 2, 20))
print("Machin, coverage 0.001, d 0.1:",
      mp.nstr(3 * (z(0.95) / (z(mp.mpf(0.001)) * mp.mpf(0.1))) ** 2, 20))
