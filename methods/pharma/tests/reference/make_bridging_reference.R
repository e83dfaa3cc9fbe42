# Reference values of Zov, Hsueh and Chen's bridging test with R's pnorm,
# qnorm and uniroot: the original study's groups of sizes N_OT and N_OC and
# variances v_OT and v_OC, the bridging groups r n and n with variances v_BT
# and v_BC, s = sqrt(v_OC/N_OC + v_OT/N_OT + v_BT/(r n) + v_BC/n), and the
# margin given as a fraction f of |D_O| or as a difference. Non-inferiority
# pnorm((theta + NIM)/s - z), equivalence the two one-sided tests'
# pnorm((theta + E)/s - z) + pnorm((E - theta)/s - z) - 1, at least 0,
# z = qnorm(1 - alpha). Run offline from this folder:
#   Rscript make_bridging_reference.R > bridging_reference.inc
# Each row: {equivalence, N_OT, N_OC, v_OT, v_OC, v_BT, v_BC, r, theta,
# margin, alpha, n, power at n, target power, least whole n reaching it
# (0 when the ceiling lies below the target)}.

cat(sprintf("// R %s.%s (stats::pnorm, qnorm, uniroot); written by make_bridging_reference.R\n",
            R.version$major, R.version$minor))

num <- function(x) sprintf("%.17g", x)
power <- function(equivalence, s, theta, margin, alpha) {
  z <- qnorm(1 - alpha)
  if (!equivalence) return(pnorm((theta + margin) / s - z))
  max(0, pnorm((theta + margin) / s - z) + pnorm((margin - theta) / s - z) - 1)
}

designs <- list(
  # PASS 259 Example 1 and variations: D_O 11.33, SDs 11.86 and 10.39.
  list(not = 973, noc = 948, vt = 11.86^2, vc = 10.39^2, d_o = 11.33),
  list(not = 200, noc = 180, vt = 4, vc = 6.25, d_o = -3),
  # A binary-like outcome: p(1 - p) variances.
  list(not = 500, noc = 520, vt = 0.45 * 0.55, vc = 0.3 * 0.7, d_o = 0.15)
)
for (d in designs) {
  vo <- d$vc / d$noc + d$vt / d$not
  for (equivalence in c(FALSE, TRUE)) {
    for (r in c(1, 2)) {
      for (spec in list(c(0.2, 0), c(0.3, -0.05), c(0.5, 0.1))) {
        margin <- spec[1] * abs(d$d_o)
        theta <- spec[2] * abs(d$d_o)
        for (alpha in c(0.025, 0.05)) {
          s_at <- function(n) sqrt(vo + d$vt / (r * n) + d$vc / n)
          n_at <- 50
          target <- 0.8
          f <- function(n) power(equivalence, s_at(n), theta, margin, alpha) - target
          whole <- 0
          if (power(equivalence, sqrt(vo), theta, margin, alpha) > target + 1e-9) {
            root <- uniroot(f, c(1, 1e9), tol = 1e-10)$root
            whole <- max(1, floor(root) - 2)
            while (f(whole) < 0) whole <- whole + 1
          }
          cat(sprintf("{%s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %d},\n",
                      if (equivalence) "true" else "false", num(d$not), num(d$noc), num(d$vt),
                      num(d$vc), num(d$vt), num(d$vc), num(r), num(theta), num(margin),
                      num(alpha), num(n_at), num(power(equivalence, s_at(n_at), theta, margin, alpha)),
                      num(target), whole))
        }
      }
    }
  }
}
