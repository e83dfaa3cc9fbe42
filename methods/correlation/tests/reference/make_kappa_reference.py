# Reference values of the largest standard error of kappa over the agreement
# tables with given margins, for the family's kappa tests.
# Run offline:  /usr/bin/python3 make_kappa_reference.py > kappa_tau_max_reference.inc
#
# For random shared margins p (Dirichlet, k from 2 to 20 categories) and a
# kappa drawn inside the attainable range, the largest sum of c_ij * pi_ij over
# the k x k tables with row and column sums p and diagonal sum
# p_o = kappa (1 - p_e) + p_e is found by scipy.optimize.linprog (HiGHS, its
# tolerances tightened to 1e-10), with the cell costs of Fleiss, Vuvez and
# Everitt's large-sample variance; then
#   V = (S - (p_o p_e - 2 p_e + p_o)^2) / (1 - p_e)^4,  tau = sqrt(V) (0 if V <= 0).
# Every column sum is written out here (none left out), so the programme is
# posed independently of the simplex tableau under test.

import sys

import numpy as np
import scipy
from scipy.optimize import linprog


def tau_max(p, kappa):
    k = len(p)
    pe = float(np.sum(p * p))
    po = kappa * (1 - pe) + pe
    cost = np.empty((k, k))
    for i in range(k):
        for j in range(k):
            if i == j:
                cost[i, j] = ((1 - pe) - 2 * p[i] * (1 - po)) ** 2
            else:
                cost[i, j] = (1 - po) ** 2 * (p[i] + p[j]) ** 2
    rows = []
    rhs = []
    for i in range(k):
        a = np.zeros((k, k))
        a[i, :] = 1
        rows.append(a.ravel())
        rhs.append(p[i])
    for j in range(k):
        a = np.zeros((k, k))
        a[:, j] = 1
        rows.append(a.ravel())
        rhs.append(p[j])
    rows.append(np.eye(k).ravel())
    rhs.append(po)
    result = linprog(-cost.ravel(), A_eq=np.array(rows), b_eq=np.array(rhs),
                     bounds=(0, None), method="highs",
                     options={"primal_feasibility_tolerance": 1e-10,
                              "dual_feasibility_tolerance": 1e-10})
    assert result.status == 0, result.message
    s = -result.fun
    v = (s - (po * pe - 2 * pe + po) ** 2) / (1 - pe) ** 4
    return float(np.sqrt(v)) if v > 0 else 0.0


def attainable_low(p):
    pe = float(np.sum(p * p))
    least = max(0.0, 2 * float(np.max(p)) - 1)
    return (least - pe) / (1 - pe)


def main():
    rng = np.random.default_rng(20240611)
    out = sys.stdout
    out.write("// Written by make_kappa_reference.py with SciPy %s (linprog, HiGHS) and "
              "NumPy %s. Do not edit.\n" % (scipy.__version__, np.__version__))
    out.write("// {normalised frequencies, kappa, largest sqrt(N) x standard error}\n")
    out.write("inline const TauRow tau_rows[] = {\n")
    for k in [2, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 7, 8, 10, 12, 15, 20, 20]:
        for concentration in [0.5, 3.0]:
            p = rng.dirichlet(np.full(k, concentration))
            p = np.maximum(p, 1e-3)
            p = p / np.sum(p)
            low = attainable_low(p)
            kappa = float(low + (1 - low) * rng.uniform(0.02, 0.98))
            tau = tau_max(p, kappa)
            out.write("    {{%s}, %.17g, %.17g},\n"
                      % (", ".join("%.17g" % x for x in p), kappa, tau))
    out.write("};\n")


if __name__ == "__main__":
    main()
