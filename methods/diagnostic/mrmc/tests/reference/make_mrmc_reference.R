# Reference powers and case counts of the multi-reader multi-case method,
# from Hillis's formulas (Hillis, Obuchowski & Berbaum 2011) with qf and
# pf(ncp =) in base R.
# Run offline:
#   Rscript make_mrmc_reference.R > mrmc_reference.inc
#
# At c cases, with F = c*/c, D = max(Cov2 - Cov3, 0), E = var_error - Cov1:
#   V = var_tr + F (E + (r - 1) D),  lambda = r delta^2 / (2 V),
#   ddf = V^2 / ((var_tr + F (E - D))^2 / (r - 1))   (Hillis; Inf when the
#         denominator is 0, where R's qf and pf take the chi-square limit),
#         r - 1                                      (Obuchowski-Rockette),
#   power = 1 - pf(qf(1 - alpha, 1, ddf), 1, ddf, ncp = lambda).
# The case count for a target power is the least whole c >= 2 whose power
# reaches it: uniroot's root (tol 1e-10), then stepped to that count; -1
# when 1e7 cases do not reach it (the readers cap the power below it).

options(digits = 17)

test_at <- function(p, c) {
  f <- p$pilot / c
  d <- max(p$cov2 - p$cov3, 0)
  e <- p$var_error - p$cov1
  v <- p$var_tr + f * (e + (p$r - 1) * d)
  below <- p$var_tr + f * (e - d)
  ddf <- if (p$hillis) v^2 / (below^2 / (p$r - 1)) else p$r - 1
  list(lambda = p$r * p$delta^2 / (2 * v), ddf = ddf)
}

power_at <- function(p, c) {
  t <- test_at(p, c)
  1 - pf(qf(1 - p$alpha, 1, t$ddf), 1, t$ddf, ncp = t$lambda)
}

cases_for <- function(p, target) {
  if (power_at(p, 2) >= target) return(2)
  if (power_at(p, 1e7) < target) return(-1)
  n <- ceiling(uniroot(function(c) power_at(p, c) - target, c(2, 1e7), tol = 1e-10)$root)
  while (n > 2 && power_at(p, n - 1) >= target) n <- n - 1
  while (power_at(p, n) < target) n <- n + 1
  n
}

row <- function(r, delta, var_tr, var_error, pilot, cov1, cov2, cov3, alpha, hillis, c,
                target) {
  p <- list(r = r, delta = delta, var_tr = var_tr, var_error = var_error, pilot = pilot,
            cov1 = cov1, cov2 = cov2, cov3 = cov3, alpha = alpha, hillis = hillis)
  t <- test_at(p, c)
  n <- cases_for(p, target)
  ddf <- if (is.finite(t$ddf)) sprintf("%.17g", t$ddf) else "inf"
  cat(sprintf(paste0("    {%d, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %s, ",
                     "%.17g, %.17g,\n     %.17g, %s, %.17g, %d},\n"),
              r, delta, var_tr, var_error, pilot, cov1, cov2, cov3, alpha,
              if (hillis) "true" else "false", c, target, t$lambda, ddf, power_at(p, c), n))
}

cat(sprintf("// Written by make_mrmc_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {readers, delta, var_tr, var_error, pilot cases, cov1, cov2, cov3, alpha, Hillis's ddf,\n")
cat("//  cases, target power,\n")
cat("//  noncentrality at the cases, ddf, power at the cases, cases for the target}\n")
van_dyke <- c(0.001393652, 114, 0.000351859, 0.000346505, 0.000221453)
for (r in c(3, 8, 15)) for (tau in c(0, 0.0001, 0.0005)) for (hillis in c(TRUE, FALSE))
  row(r, 0.05, tau, van_dyke[1], van_dyke[2], van_dyke[3], van_dyke[4], van_dyke[5], 0.05,
      hillis, 240, 0.8)
# Covariance 2 below covariance 3 (D = 0), other levels, differences and targets.
row(6, 0.04, 0.0002, 0.0016, 100, 0.0006, 0.0002, 0.0004, 0.05, TRUE, 150, 0.9)
row(4, 0.08, 0.0003, 0.002, 80, 0.0009, 0.0005, 0.0003, 0.01, TRUE, 60, 0.8)
row(10, 0.03, 0, 0.0012, 200, 0.0005, 0.0004, 0.0001, 0.1, TRUE, 500, 0.85)
row(2, 0.1, 0.0001, 0.003, 50, 0.001, 0.0008, 0.0002, 0.05, FALSE, 100, 0.5)
row(5, 0.06, 0.0014, 0.0021, 100, 0.00126, 0, 0, 0.05, TRUE, 90, 0.8)
# Unbounded Hillis degrees of freedom: var_tr 0 and Cov2 - Cov3 = var_error - Cov1.
row(5, 0.05, 0, 0.002, 100, 0.001, 0.001, 0, 0.05, TRUE, 120, 0.8)
