# Writes mean_difference_reference.inc: powers, study counts, per-study sizes
# and detectable standardised differences of a planned review of two-group
# studies pooling standardised mean differences, from pwr::pwr.norm.test with
# d = delta / sqrt(v + tau2) and n = K, where v = (n1 + n2)/(n1 n2) +
# delta^2/(2 (n1 + n2)) at the effective group sizes N1/DE and R N1/DE.
#
# Run from the repository root with R 4.2.2 and pwr 1.3.0 (Debian's
# r-base-core and r-cran-pwr):
#   Rscript methods/meta/mean_difference/tests/reference/make_mean_difference_reference.R
library(pwr)

variance <- function(delta, n1, n2) (n1 + n2) / (n1 * n2) + delta^2 / (2 * (n1 + n2))

# het: 0 tau2 entered, 1 ratio R, 2 I^2; the relative spellings refer to the
# study of the entered size and effect.
tau2_of <- function(het, value, v) {
  if (het == 0) value else if (het == 1) value * v else value / (1 - value) * v
}

design_effect <- function(icc, m, cv, de) if (icc < 0) de else 1 + icc * (m * (cv^2 + 1) - 1)

power_at <- function(delta, n1, r, de, tau2, k, alpha, one_sided) {
  v <- variance(delta, n1 / de, r * n1 / de)
  # The one-sided test looks in the direction of the effect entered.
  d <- if (one_sided) abs(delta) / sqrt(v + tau2) else delta / sqrt(v + tau2)
  pwr.norm.test(d = d, n = k, sig.level = alpha,
                alternative = if (one_sided) "greater" else "two.sided")$power
}

smallest_whole <- function(f, target, from) {
  n <- from
  while (f(n) < target) n <- n + 1
  while (n > 2 && f(n - 1) >= target) n <- n - 1
  n
}

cases <- list(
  # delta, n1, r, het, value, icc, m, cv, de, k, alpha, one_sided, target
  c(0.2, 25, 1, 0, 0, -1, 0, 0, 1, 22, 0.05, 0, 0.9),
  c(0.3, 25, 1, 1, 0.667, -1, 0, 0, 1, 16, 0.05, 0, 0.9),
  c(0.15, 150, 1, 2, 0.5, 0.04, 15, 0.65, 1, 23, 0.05, 0, 0.9),
  c(0.2, 12, 3, 0, 0.02, -1, 0, 0, 1, 18, 0.05, 0, 0.8),
  c(-0.25, 40, 0.5, 0, 0.01, -1, 0, 0, 1.5, 10, 0.01, 1, 0.9),
  c(0.5, 10, 2, 1, 1, -1, 0, 0, 1, 8, 0.1, 0, 0.85),
  c(0.1, 200, 1, 0, 0, 0.05, 10, 0, 1, 30, 0.025, 1, 0.9),
  c(0.35, 30, 1.5, 2, 0.25, -1, 0, 0, 2, 12, 0.05, 0, 0.9),
  c(0.8, 6, 1, 0, 0.05, -1, 0, 0, 1, 5, 0.05, 0, 0.8),
  c(0.4, 20, 1, 0, 0, -1, 0, 0, 1, 20, 0.05, 0, 0.99)
)

lines <- character(0)
for (x in cases) {
  delta <- x[1]; n1 <- x[2]; r <- x[3]; het <- x[4]; value <- x[5]
  icc <- x[6]; m <- x[7]; cv <- x[8]; de_in <- x[9]; k <- x[10]; alpha <- x[11]
  one_sided <- x[12] == 1; target <- x[13]
  de <- design_effect(icc, m, cv, de_in)
  tau2 <- tau2_of(het, value, variance(delta, n1 / de, r * n1 / de))
  power <- power_at(delta, n1, r, de, tau2, k, alpha, one_sided)
  studies <- smallest_whole(function(kk) power_at(delta, n1, r, de, tau2, kk, alpha, one_sided),
                            target, 2)
  # The per-study size and the detectable effect are solved with tau2 entered
  # directly (the relative spellings refer to the study being solved), and
  # the size only where K studies of unbounded size can reach the target.
  ceiling_power <- if (tau2 > 0) pwr.norm.test(d = abs(delta) / sqrt(tau2), n = k,
      sig.level = alpha, alternative = if (one_sided) "greater" else "two.sided")$power else 1
  per_group <- -1
  if (het == 0 && ceiling_power > target) {
    f <- function(n) power_at(delta, n, r, de, tau2, k, alpha, one_sided)
    root <- uniroot(function(n) f(n) - target, c(2, 1e7), tol = 1e-12)$root
    per_group <- smallest_whole(f, target, max(2, floor(root)))
  }
  # The engine searches upward from no effect.
  g <- function(t) power_at(t, n1, r, de, tau2, k, alpha, one_sided) - target
  detectable <- -1
  if (het == 0) {
    hi <- 1e-3
    while (g(hi) < 0 && hi < 64) hi <- 2 * hi
    if (g(hi) >= 0) detectable <- uniroot(g, c(hi / 2, hi), tol = 1e-14)$root
  }
  lines <- c(lines, sprintf(
    "{%.17g, %.17g, %.17g, %d, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %d, %.17g, %.17g, %d, %d, %.17g},",
    delta, n1, r, het, value, icc, m, cv, de_in, k, alpha, as.integer(one_sided), target,
    power, as.integer(studies), as.integer(per_group), detectable))
}
out <- "methods/meta/mean_difference/tests/reference/mean_difference_reference.inc"
writeLines(c(
  "// Written by make_mean_difference_reference.R (R 4.2.2, pwr 1.3.0): delta, n1, r, het,",
  "// value, icc, m, cv, de, k, alpha, one_sided, target, power, studies, per_group (-1: none),",
  "// detectable standardised difference (-1: not solved).",
  lines), out)
