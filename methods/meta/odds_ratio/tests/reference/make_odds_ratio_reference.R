# Writes odds_ratio_reference.inc: powers, study counts, per-study sizes and
# detectable log odds ratios of a planned review of two-group studies pooling
# log odds ratios, from pwr::pwr.norm.test with d = theta / sqrt(v + tau2) and
# n = K, where v is the large-sample variance of one study's log odds ratio
# at the effective group sizes N1/DE and R N1/DE.
#
# Run from the repository root with R 4.2.2 and pwr 1.3.0 (Debian's
# r-base-core and r-cran-pwr):
#   Rscript methods/meta/odds_ratio/tests/reference/make_odds_ratio_reference.R
library(pwr)

variance <- function(theta, p2, n1, n2) {
  x <- theta + log(p2 / (1 - p2))
  p1 <- 1 / (1 + exp(-x))
  q1 <- 1 / (1 + exp(x))
  ((1 / (n2 * p2) + 1 / (n1 * p1)) + 1 / (n1 * q1)) + 1 / (n2 * (1 - p2))
}

# het: 0 tau2 entered, 1 ratio R, 2 I^2; the relative spellings refer to the
# study of the entered size and effect.
tau2_of <- function(het, value, v) {
  if (het == 0) value else if (het == 1) value * v else value / (1 - value) * v
}

design_effect <- function(icc, m, cv, de) if (icc < 0) de else 1 + icc * (m * (cv^2 + 1) - 1)

power_at <- function(theta, p2, n1, r, de, tau2, k, alpha, one_sided) {
  v <- variance(theta, p2, n1 / de, r * n1 / de)
  # The one-sided test looks in the direction of the effect entered.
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

cases <- list(
  # or, p2, n1, r, het, value, icc, m, cv, de, k, alpha, one_sided, target
  c(1.5, 0.4, 25, 1, 0, 0, -1, 0, 0, 1, 21, 0.05, 0, 0.9),
  c(1.5, 0.4, 25, 1, 1, 0.667, -1, 0, 0, 1, 35, 0.05, 0, 0.9),
  c(1.25, 0.5, 56, 1, 0, 0, 0.05, 8, 0.65, 1, 47, 0.05, 0, 0.9),
  c(1.25, 0.5, 56, 1, 2, 0.5, 0.05, 8, 0.65, 1, 93, 0.05, 0, 0.9),
  c(2, 0.2, 40, 1, 0, 0.05, -1, 0, 0, 1, 8, 0.05, 0, 0.8),
  c(0.6, 0.3, 30, 2, 0, 0.1, -1, 0, 0, 1, 12, 0.01, 0, 0.9),
  c(1.8, 0.15, 20, 0.5, 1, 1, -1, 0, 0, 1.4, 15, 0.05, 1, 0.85),
  c(0.7, 0.6, 100, 3, 2, 0.25, 0.02, 20, 0, 1, 9, 0.1, 0, 0.8),
  c(3, 0.05, 60, 1, 0, 0.2, 0.1, 5, 0.4, 1, 6, 0.025, 1, 0.9),
  c(1.3, 0.45, 200, 1.5, 0, 0.02, -1, 0, 0, 2.5, 20, 0.05, 0, 0.95),
  c(0.5, 0.8, 12, 1, 1, 0.333, -1, 0, 0, 1, 10, 0.05, 1, 0.8),
  c(1.1, 0.5, 500, 1, 0, 0, -1, 0, 0, 1, 30, 0.05, 0, 0.9)
)

lines <- character(0)
for (x in cases) {
  or <- x[1]; p2 <- x[2]; n1 <- x[3]; r <- x[4]; het <- x[5]; value <- x[6]
  icc <- x[7]; m <- x[8]; cv <- x[9]; de_in <- x[10]; k <- x[11]; alpha <- x[12]
  one_sided <- x[13] == 1; target <- x[14]
  theta <- log(or)
  de <- design_effect(icc, m, cv, de_in)
  tau2 <- tau2_of(het, value, variance(theta, p2, n1 / de, r * n1 / de))
  power <- power_at(theta, p2, n1, r, de, tau2, k, alpha, one_sided)
  studies <- smallest_whole(function(kk) power_at(theta, p2, n1, r, de, tau2, kk, alpha, one_sided),
                            target, 2)
  # The per-study size and the detectable effect are solved with tau2 entered
  # directly (the relative spellings refer to the study being solved), and
  # only where K studies of unbounded size can reach the target.
  ceiling_power <- if (tau2 > 0) pwr.norm.test(d = (if (one_sided) abs(theta) else theta) / sqrt(tau2), n = k, sig.level = alpha,
      alternative = if (one_sided) "greater" else "two.sided")$power else 1
  per_group <- -1
  if (het == 0 && ceiling_power > target) {
    f <- function(n) power_at(theta, p2, n, r, de, tau2, k, alpha, one_sided)
    root <- uniroot(function(n) f(n) - target, c(1, 1e7), tol = 1e-12)$root
    per_group <- smallest_whole(f, target, max(1, floor(root)))
  }
  # The engine searches upward from no effect; the first step past the target
  # brackets the root.
  g <- function(t) power_at(t, p2, n1, r, de, tau2, k, alpha, one_sided) - target
  detectable <- -1
  if (het == 0) {
    hi <- 1e-3
    while (g(hi) < 0 && hi < 64) hi <- 2 * hi
    if (g(hi) >= 0) detectable <- uniroot(g, c(hi / 2, hi), tol = 1e-14)$root
  }
  lines <- c(lines, sprintf(
    "{%.17g, %.17g, %.17g, %.17g, %d, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %d, %.17g, %.17g, %d, %d, %.17g},",
    or, p2, n1, r, het, value, icc, m, cv, de_in, k, alpha, as.integer(one_sided), target,
    power, as.integer(studies), as.integer(per_group), detectable))
}
out <- "methods/meta/odds_ratio/tests/reference/odds_ratio_reference.inc"
writeLines(c(
  "// Written by make_odds_ratio_reference.R (R 4.2.2, pwr 1.3.0): or, p2, n1, r, het, value,",
  "// icc, m, cv, de, k, alpha, one_sided, target, power, studies, per_group (-1: none),",
  "// detectable log odds ratio (-1: not solved).",
  lines), out)
