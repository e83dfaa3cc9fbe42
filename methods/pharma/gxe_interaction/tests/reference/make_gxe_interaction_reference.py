"""Reference values for the gene-environment interaction method: Λ per
matched set and the least whole number of sets reaching 80% and 90% power,
at cells away from the published tables, by the independent rendering of
Gauderman's statistic in
methods/pharma/genetic_interaction/tests/reference/gauderman_model.py
(scipy.optimize.minimize over the expected conditional log-likelihood).

Run from the repository root:
  /usr/bin/python3 methods/pharma/gxe_interaction/tests/reference/make_gxe_interaction_reference.py \
    > methods/pharma/gxe_interaction/tests/reference/gxe_interaction_reference.inc
"""

import math
import os
import sys

import numpy
import scipy

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..",
                                "genetic_interaction", "tests", "reference"))
from gauderman_model import Model, size  # noqa: E402

DESIGNS = ("case_control", "case_sibling", "case_parent")

# (dominant, q, p_E, ψ, R_g, R_e, R_ge, K_p, one-sided)
CELLS = [
    (True, 0.05, 0.3, 1.0, 1.5, 1.2, 3.0, 0.02, False),
    (False, 0.3, 0.3, 1.0, 1.5, 1.2, 3.0, 0.02, False),
    (True, 0.15, 0.1, 2.0, 2.0, 1.0, 4.0, 0.05, False),
    (False, 0.4, 0.6, 0.7, 1.0, 3.0, 2.5, 0.001, True),
    (True, 0.01, 0.45, 3.0, 3.0, 2.0, 6.0, 0.1, False),
    (False, 0.2, 0.25, 1.5, 0.8, 1.5, 0.4, 0.01, False),
    (True, 0.3, 0.15, 1.0, 1.2, 0.7, 0.5, 0.2, True),
    (False, 0.5, 0.35, 8.0, 2.5, 2.5, 7.0, 0.03, False),
]


def main():
    print("// SciPy %s, NumPy %s (scipy.optimize.minimize, BFGS); written by "
          "make_gxe_interaction_reference.py" % (scipy.__version__, numpy.__version__))
    for dominant, q, pe, psi, rg, re, rge, kp, one_sided in CELLS:
        for design in DESIGNS:
            model = Model(q, dominant, (math.log(rg), math.log(re), math.log(rge)), kp,
                          exposure=(pe, psi))
            lam = model.noncentrality(design)
            n80 = size(lam, 0.8, 0.05, one_sided)
            n90 = size(lam, 0.9, 0.05, one_sided)
            print("{\"%s\", %s, %r, %r, %r, %r, %r, %r, %r, %s, %r, %d, %d}," % (
                design, "true" if dominant else "false", q, pe, psi, rg, re, rge, kp,
                "true" if one_sided else "false", lam, n80, n90))


if __name__ == "__main__":
    main()
