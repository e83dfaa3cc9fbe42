# Reference powers of the Wald z test for the family's wald_power tests.
# Run offline:  /usr/bin/python3 make_wald_power_reference.py > wald_power_reference.inc
#
# The normal law from scipy.stats.norm (wald_reference.py): one-sided, z =
# norm.ppf(1 - alpha) and the tail in the direction of the shift;
# two-sided, z = norm.ppf(1 - alpha / 2) and both tails, the upper one by
# norm.sf.
import sys

import scipy

from wald_reference import wald


print("// Written by make_wald_power_reference.py with SciPy %s (Python %s). Do not edit."
      % (scipy.__version__, sys.version.split()[0]))
print("// {one-sided, shift, spread, alpha, power}")
print("inline constexpr WaldRow wald_rows[] = {")
for one_sided in (True, False):
    for shift in (-3.0, -1.0, 0.0, 0.4, 2.5):
        for spread in (0.8, 1.0, 1.2):
            for alpha in (0.01, 0.025, 0.05):
                print("    {%s, %r, %r, %r, %r}," % ("true" if one_sided else "false", shift,
                                                    spread, alpha,
                                                    wald(one_sided, shift, spread, alpha)))
print("};")
