# Reference criterion sizes of the continuous-outcome development method,
# from Riley et al.'s Part I criteria in base R (qchisq, qt, uniroot).
# Run offline:
#   Rscript make_development_continuous_reference.R > development_continuous_reference.inc
#
# With the index target t every allowance is scaled by t. Each size is the
# smallest whole n at or above the criterion's smallest size (P + 2; 2 for
# the optimism) meeting it: the ceiling of the root by uniroot (tol 1e-12)
# of the quantity minus its scaled allowance, or that smallest size when the
# criterion is met there. As the method does, a root within 1e-9 above a
# whole number counts as that number (the optimism's 1 + 5(1 - 0.7)/0.05 is
# 31.000000000000004 in floating point: 31).
#   shrinkage    1 - S(n) <= t(1 - S), S(n) = 1 + (P - 2)/(n log(1 - R2app)),
#                R2app = ((n - P - 1) R2 + P)/(n - 1)
#   optimism     P (1 - R2)/(n - 1) <= t*delta (closed form)
#   residual SD  max(sqrt(qchisq(1 - a/2, v)/v), sqrt(v/qchisq(a/2, v))) - 1
#                <= t(M - 1), v = n - P - 1
#   intercept    qt(1 - a/2, v) sqrt((1 - R2) sd^2 / n) / mean <= t(M - 1)
# The last column is the expected shrinkage factor S(n) at the shrinkage
# size.

smallest <- function(f, low) {
  if (f(low) <= 0) return(ceiling(low - 1e-9))
  ceiling(uniroot(f, c(low, 1e9), tol = 1e-12)$root - 1e-9)
}

shrinkage_factor <- function(n, p, r2) {
  app <- ((n - p - 1) * r2 + p) / (n - 1)
  1 + (p - 2) / (n * log(1 - app))
}

row <- function(p, r2, mean, sd, s, m_sd, m_int, alpha, t) {
  delta <- 0.05
  n_shrink <- smallest(function(n) 1 - shrinkage_factor(n, p, r2) - t * (1 - s), p + 2)
  n_opt <- max(2, ceiling(1 + p * (1 - r2) / (t * delta) - 1e-9))
  mmoe <- function(n) {
    v <- n - p - 1
    max(sqrt(qchisq(1 - alpha / 2, v) / v), sqrt(v / qchisq(alpha / 2, v)))
  }
  n_sd <- smallest(function(n) mmoe(n) - 1 - t * (m_sd - 1), p + 2)
  n_int <- smallest(function(n)
    qt(1 - alpha / 2, n - p - 1) * sqrt((1 - r2) * sd^2 / n) / mean - t * (m_int - 1), p + 2)
  cat(sprintf("    {%.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %d, %d, %d, %d, %.17g},\n",
              p, r2, mean, sd, s, m_sd, m_int, alpha, t, n_shrink, n_opt, n_sd, n_int,
              shrinkage_factor(n_shrink, p, r2)))
}

cat(sprintf("// Written by make_development_continuous_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {p, R², mean, SD, S, residual SD margin, intercept margin, alpha, index target,\n")
cat("//  n_shrinkage, n_optimism, n_residual_sd, n_intercept, S(n_shrinkage)}\n")
for (p in c(1, 2, 5, 25, 50)) for (r2 in c(0.2, 0.7)) for (t in c(0.5, 1, 2))
  row(p, r2, 1.9, 0.6, 0.9, 1.1, 1.1, 0.05, t)
for (p in c(10, 30)) for (m in c(1.05, 1.2)) for (alpha in c(0.01, 0.1))
  row(p, 0.5, 26.7, 8.7, 0.95, m, m, alpha, 1)
for (sd in c(2, 40)) row(20, 0.4, 10, sd, 0.9, 1.1, 1.02, 0.05, 1)
