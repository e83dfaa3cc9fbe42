"""Reference values for the gene-gene interaction method: Λ per sampling
unit and the least whole numbers of units reaching 80% and 90% power, at
cells away from the published tables, in the four designs, by the
independent rendering of Gauderman's statistic in
methods/pharma/genetic_interaction/tests/reference/gauderman_model.py
(scipy.optimize.minimize over the expected conditional log-likelihood).

Run from the repository root:
  /usr/bin/python3 methods/pharma/gxg_interaction/tests/reference/make_gxg_interaction_reference.py \
    > methods/pharma/gxg_interaction/tests/reference/gxg_interaction_reference.inc
"""

import math
import os
import sys

import numpy
import scipy

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..",
                                "genetic_interaction", "tests", "reference"))
from gauderman_model import Model, size  # noqa: E402

DESIGNS = ("case_control", "case_sibling", "case_parent", "case_only")

# (first dominant, q_A, second dominant, q_B, R_g, R_h, R_gh, K_p, one-sided)
CELLS = [
    (True, 0.1, True, 0.2, 1.0, 1.0, 2.5, 0.001, False),
    (False, 0.35, True, 0.05, 1.5, 1.0, 3.0, 0.01, False),
    (True, 0.02, False, 0.45, 2.0, 1.3, 4.0, 0.05, True),
    (False, 0.5, False, 0.3, 1.2, 2.0, 0.5, 0.0001, False),
    (True, 0.25, False, 0.6, 0.7, 1.5, 2.0, 0.1, False),
    (False, 0.6, True, 0.15, 3.0, 3.0, 6.0, 0.002, True),
]


def main():
    print("// SciPy %s, NumPy %s (scipy.optimize.minimize, BFGS); written by "
          "make_gxg_interaction_reference.py" % (scipy.__version__, numpy.__version__))
    for dom_a, qa, dom_b, qb, rg, rh, rgh, kp, one_sided in CELLS:
        for design in DESIGNS:
            model = Model(qa, dom_a, (math.log(rg), math.log(rh), math.log(rgh)), kp,
                          second=(qb, dom_b))
            lam = model.noncentrality(design)
            n80 = size(lam, 0.8, 0.05, one_sided)
            n90 = size(lam, 0.9, 0.05, one_sided)
            print("{\"%s\", %s, %r, %s, %r, %r, %r, %r, %r, %s, %r, %d, %d}," % (
                design, "true" if dom_a else "false", qa, "true" if dom_b else "false", qb,
                rg, rh, rgh, kp, "true" if one_sided else "false", lam, n80, n90))


if __name__ == "__main__":
    main()
