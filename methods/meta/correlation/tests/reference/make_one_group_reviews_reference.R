# Writes the reference tables of the reviews of one-group studies, from
# pwr::pwr.norm.test with d = theta / sqrt(v + tau2) and n = K:
#   methods/meta/correlation/tests/reference/correlation_reference.inc
#     theta = atanh(rho), v = 1/(N - 3);
#   methods/meta/paired_means/tests/reference/paired_means_reference.inc
#     theta = delta, v = (1 - r) 2 (1/n + delta^2/(2n)).
# Each row: its inputs, the power at K studies, the smallest K reaching the
# target, the per-study size solved at K with tau2 entered directly (-1 where
# the relative spellings make it refused or the ceiling is below the target)
# and the detectable effect searched upward from no effect (-1 where refused).
#
# Run from the repository root with R 4.2.2 and pwr 1.3.0 (Debian's
# r-base-core and r-cran-pwr):
#   Rscript methods/meta/correlation/tests/reference/make_one_group_reviews_reference.R
library(pwr)

tau2_of <- function(het, value, v) {
  if (het == 0) value else if (het == 1) value * v else value / (1 - value) * v
}
power_of <- function(theta, v, tau2, k, alpha, one_sided) {
  d <- if (one_sided) abs(theta) / sqrt(v + tau2) else theta / sqrt(v + tau2)
  pwr.norm.test(d = d, n = k, sig.level = alpha,
                alternative = if (one_sided) "greater" else "two.sided")$power
}
smallest_whole <- function(f, target, from) {
  n <- from
  while (f(n) < target) n <- n + 1
  while (n > 2 && f(n - 1) >= target) n <- n - 1
  n
}
detectable_of <- function(g) {
  hi <- 1e-3
  while (g(hi) < 0 && hi < 64) hi <- 2 * hi
  if (g(hi) < 0) return(-1)
  uniroot(g, c(hi / 2, hi), tol = 1e-14)$root
}

# Each case: effect, n, r (paired only), het, value, k, alpha, one_sided, target.
table_of <- function(cases, variance, floor_n, effect_solved_with_relative, out, header) {
  lines <- character(0)
  for (x in cases) {
    effect <- x[1]; n <- x[2]; r <- x[3]; het <- x[4]; value <- x[5]; k <- x[6]
    alpha <- x[7]; one_sided <- x[8] == 1; target <- x[9]
    theta <- if (variance(0, n, r, TRUE)) atanh(effect) else effect
    v <- variance(theta, n, r, FALSE)
    tau2 <- tau2_of(het, value, v)
    power <- power_of(theta, v, tau2, k, alpha, one_sided)
    studies <- smallest_whole(function(kk) power_of(theta, v, tau2, kk, alpha, one_sided), target, 2)
    ceiling_power <- if (tau2 > 0) power_of(theta, 0, tau2, k, alpha, one_sided) else 1
    per_study <- -1
    if (het == 0 && ceiling_power > target) {
      f <- function(m) power_of(theta, variance(theta, m, r, FALSE), tau2, k, alpha, one_sided)
      root <- uniroot(function(m) f(m) - target, c(floor_n + 1e-9, 1e7), tol = 1e-12)$root
      per_study <- smallest_whole(f, target, max(floor_n + 1, floor(root)))
    }
    detectable <- -1
    if (het == 0 || effect_solved_with_relative) {
      detectable <- detectable_of(function(t) power_of(t, variance(t, n, r, FALSE), tau2, k, alpha,
                                                       one_sided) - target)
    }
    lines <- c(lines, sprintf(
      "{%.17g, %.17g, %.17g, %d, %.17g, %.17g, %.17g, %d, %.17g, %.17g, %d, %d, %.17g},",
      effect, n, r, as.integer(het), value, k, alpha, as.integer(one_sided), target, power,
      as.integer(studies), as.integer(per_study), detectable))
  }
  writeLines(c(header, lines), out)
}

# For correlations the first call asks whether the effect is a correlation
# (entered as rho, tested as atanh rho); v does not depend on it.
correlation_variance <- function(theta, n, r, ask) if (ask) TRUE else 1 / (n - 3)
paired_variance <- function(theta, n, r, ask) if (ask) FALSE else (1 - r) * 2 * (1 / n + theta^2 / (2 * n))

table_of(list(
  c(0.2, 10, 0, 0, 0, 28, 0.05, 0, 0.8),
  c(0.1, 25, 0, 0, 0, 10, 0.05, 1, 0.8),
  c(0.2, 10, 0, 1, 0.333, 37, 0.05, 0, 0.8),
  c(0.3, 40, 0, 2, 0.5, 8, 0.01, 0, 0.9),
  c(-0.25, 30, 0, 0, 0.02, 12, 0.05, 0, 0.9),
  c(0.15, 100, 0, 0, 0.005, 20, 0.1, 1, 0.85),
  c(0.4, 4.5, 0, 0, 0, 6, 0.05, 0, 0.8),
  c(0.05, 500, 0, 1, 1, 40, 0.025, 1, 0.8)
), correlation_variance, 3, TRUE,
"methods/meta/correlation/tests/reference/correlation_reference.inc",
c("// Written by make_one_group_reviews_reference.R (R 4.2.2, pwr 1.3.0): rho, N, -, het, value, K,",
  "// alpha, one_sided, target, power, studies, per_study (-1: none), detectable Fisher z (-1: none)."))

table_of(list(
  c(0.2, 25, 0.3, 0, 0, 16, 0.05, 0, 0.9),
  c(0.2, 25, 0.3, 1, 0.667, 26, 0.05, 0, 0.9),
  c(0.3, 12, -1, 0, 0, 6, 0.05, 0, 0.8),
  c(0.25, 40, 0.8, 2, 0.25, 9, 0.01, 1, 0.9),
  c(-0.4, 15, 0, 0, 0.03, 10, 0.05, 0, 0.85),
  c(0.1, 2, 0.5, 0, 0, 30, 0.1, 0, 0.8),
  c(0.5, 60, 0.6, 0, 0.1, 5, 0.05, 1, 0.8),
  c(0.15, 100, 0.4, 1, 0.5, 12, 0.05, 0, 0.9)
), paired_variance, 2, FALSE,
"methods/meta/paired_means/tests/reference/paired_means_reference.inc",
c("// Written by methods/meta/correlation/tests/reference/make_one_group_reviews_reference.R",
  "// (R 4.2.2, pwr 1.3.0): delta, n, r, het, value, K, alpha, one_sided, target, power, studies,",
  "// per_study (-1: none), detectable delta (-1: none)."))
