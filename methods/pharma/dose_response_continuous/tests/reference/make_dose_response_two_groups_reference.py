# Reference values of the continuous dose-response contrast for two groups
# with a ratio: the contrast -1, 1 on shares 1 and ratio is the two-sample z
# test of statsmodels' NormalIndPower at the effect size delta / sd, with
# nobs1 the size of group 1. Run offline from this folder with Debian's
# Python:
#   /usr/bin/python3 make_dose_response_two_groups_reference.py > dose_response_two_groups_reference.inc
# Each row: {delta, sd, ratio, alpha, one-sided, n1, power at n1, target
# power, least whole n1 reaching it}.

import math

import statsmodels
from statsmodels.stats.power import NormalIndPower

print(f"// statsmodels {statsmodels.__version__}; written by make_dose_response_two_groups_reference.py")

analysis = NormalIndPower()
for delta, sd in [(0.5, 1.0), (-8.0, 40.0), (1.2, 2.5)]:
    for ratio in [1.0, 0.5, 2.0, 3.0]:
        for alpha in [0.05, 0.025]:
            for one_sided in [True, False]:
                # The one-sided test looks on the side of the contrast's sign.
                es = abs(delta / sd) if one_sided else delta / sd
                alternative = "larger" if one_sided else "two-sided"

                def power(n):
                    return analysis.power(es, n, alpha, ratio=ratio, alternative=alternative)

                for target in [0.8, 0.9]:
                    root = analysis.solve_power(es, None, alpha, target, ratio=ratio,
                                                alternative=alternative)
                    whole = max(1, math.floor(root) - 2)
                    while power(whole) < target:
                        whole += 1
                    n1 = round(root * 0.8 + 1, 1)
                    print(f"{{{delta!r}, {sd!r}, {ratio!r}, {alpha!r}, {str(one_sided).lower()}, "
                          f"{n1!r}, {power(n1)!r}, {target!r}, {whole}}},")
