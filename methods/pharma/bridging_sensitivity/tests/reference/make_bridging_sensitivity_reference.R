# Reference values of the test of sensitivity with R's noncentral t,
# pt(q, df, ncp): the original study's pooled SD s_p and t statistic T(x),
# the bridging study's two-sided t power at n (control) and r n (treatment)
# subjects, noncentrality Delta D_O / (s_p sqrt(1/n + 1/(r n))) on
# n + r n - 2 degrees of freedom, the least whole n reaching a target power,
# and the reproducibility and generalisability probabilities, the original
# study's own two-sided power at noncentrality T(x) and Delta T(x). Run
# offline from this folder:
#   Rscript make_bridging_sensitivity_reference.R > bridging_sensitivity_reference.inc
# Each row: {N_OT, N_OC, S_OT, S_OC, D_O, Delta, alpha, r, n, power at n,
# target, least whole n, reproducibility, generalisability}.

cat(sprintf("// R %s.%s (stats::pt, qt); written by make_bridging_sensitivity_reference.R\n",
            R.version$major, R.version$minor))

num <- function(x) sprintf("%.17g", x)
two_sided <- function(ncp, df, alpha) {
  c <- qt(1 - alpha / 2, df)
  (1 - pt(c, df, ncp)) + pt(-c, df, ncp)
}

cases <- list(
  c(30, 30, 8.4, 9.3, -6.7, 0.7, 0.05, 1, 40, 0.7),
  c(30, 30, 8.4, 9.3, -6.7, 1, 0.05, 1, 20, 0.8),
  c(56, 48, 1, 1, -0.5666, 0.9, 0.05, 1, 30, 0.8),
  c(15, 15, 1, 1, 0.9420827989, 1, 0.05, 2, 12.5, 0.8),
  c(40, 60, 5, 7, 3.2, 0.8, 0.01, 1.5, 50, 0.9),
  c(20, 25, 2, 2.5, 1.1, 1.1, 0.1, 1, 9.3, 0.85),
  c(100, 100, 10, 10, 2.5, 0.6, 0.05, 1, 200, 0.8),
  c(12, 10, 3, 4, -4, 0.75, 0.05, 0.5, 30, 0.7)
)
for (x in cases) {
  not <- x[1]; noc <- x[2]; sot <- x[3]; soc <- x[4]; d <- x[5]; delta <- x[6]
  alpha <- x[7]; r <- x[8]; n <- x[9]; target <- x[10]
  sp <- sqrt(((not - 1) * sot^2 + (noc - 1) * soc^2) / (not + noc - 2))
  t <- d / (sp * sqrt(1 / not + 1 / noc))
  power <- function(n) two_sided(delta * d / (sp * sqrt(1 / n + 1 / (r * n))), n + r * n - 2, alpha)
  whole <- 2
  while (power(whole) < target) whole <- whole + 1
  cat(sprintf("{%s, %s, %s, %d, %s, %s},\n", paste(sapply(x[1:9], num), collapse = ", "),
              num(power(n)), num(target), as.integer(whole),
              num(two_sided(t, not + noc - 2, alpha)), num(two_sided(delta * t, not + noc - 2, alpha))))
}
