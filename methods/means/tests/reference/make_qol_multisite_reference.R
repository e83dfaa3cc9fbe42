# Reference values for the quality-of-life time series and the multisite
# comparison of two means, for the methods' tests.
# Run offline:  Rscript make_qol_multisite_reference.R > qol_multisite_reference.inc
#
# Variance factor m of a subject's average over T visits under AR(1): T times
# the variance of the mean of T unit-variance scores, sum(R) / T for the
# Toeplitz correlation matrix R[i, j] = psi^|i - j|.
#
# Powers by pwr::pwr.norm.test at the matching standardised difference:
# two groups of n and r n compared by a z test are the one-sample z test of
# d = effect / sigma on n r / (1 + r) participants, sigma the SD of one
# subject's summary: sqrt(gamma m / T) for the time series, sd sqrt(1 - icc)
# for the multisite design. Two-sided under equality; under a superiority
# margin M one-sided ("greater") on effect - M, under non-inferiority on
# effect + M. Sizes: the least whole n per group whose pwr.norm.test power
# reaches the target, from pwr.norm.test's own solution for the equal-arm
# n r / (1 + r).
suppressMessages(library(pwr))

num <- function(x) sprintf("%.17g", x)
row <- function(...) cat("    {", paste(vapply(c(...), num, ""), collapse = ", "), "},\n", sep = "")

cat(sprintf("// Written by make_qol_multisite_reference.R with %s, pwr %s. Do not edit.\n",
            R.version.string, as.character(packageVersion("pwr"))))

factor_of <- function(visits, psi) {
  R <- toeplitz(psi^(0:(visits - 1)))
  sum(R) / visits
}

cat("// {visits, psi, m}\n")
cat("constexpr VarianceFactorRow variance_factor_rows[] = {\n")
for (visits in c(1, 2, 3, 4, 5, 8, 12, 20, 37, 64, 100, 500, 1023, 1024, 1025, 1026, 1500, 3000)) {
  for (psi in c(-0.999, -0.95, -0.5, -0.1, 0, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99, 0.999, 0.99999)) {
    row(visits, psi, factor_of(visits, psi))
  }
}
cat("};\n")

alternative <- c("two.sided", "greater", "greater")
shifted <- function(effect, frame, margin) c(effect, effect - margin, effect + margin)[frame + 1]

cat("// {visits, psi, gamma, difference, n, r, alpha, frame (0 equality, 1 superiority, 2 non-inferiority), margin, power}\n")
cat("constexpr QolPowerRow qol_power_rows[] = {\n")
qol_cases <- list(
  c(4, 0.5, 0.5, 0.25, 87, 1, 0.05, 0, 0),
  c(4, 0.7, 81, 9.3, 8, 1, 0.05, 0, 0),
  c(8, 0.7, 81, 9.3, 8, 1, 0.05, 0, 0),
  c(1, 0.3, 4, 1, 20, 1, 0.05, 0, 0),
  c(12, -0.4, 2, 0.6, 15, 1, 0.01, 0, 0),
  c(6, 0.9, 1, 0.5, 30, 1.5, 0.05, 0, 0),
  c(3, 0.2, 1, 0.4, 25, 2, 0.05, 1, 0.1),
  c(5, 0.6, 2.5, 0, 40, 1, 0.025, 2, 0.6),
  c(50, 0.8, 1, -0.3, 60, 0.5, 0.05, 0, 0))
for (x in qol_cases) {
  visits <- x[1]; psi <- x[2]; gamma <- x[3]; difference <- x[4]; n <- x[5]; r <- x[6]
  alpha <- x[7]; frame <- x[8]; margin <- x[9]
  sigma <- sqrt(gamma * factor_of(visits, psi) / visits)
  p <- pwr.norm.test(d = shifted(difference, frame, margin) / sigma, n = n * r / (1 + r),
                     sig.level = alpha, alternative = alternative[frame + 1])$power
  row(x, p)
}
cat("};\n")

cat("// {icc, sd, difference, n, r, alpha, frame, margin, power}\n")
cat("constexpr MultisitePowerRow multisite_power_rows[] = {\n")
multisite_cases <- list(
  c(0.1, 1, 0.1, 1892, 1, 0.05, 0, 0),
  c(0.01, 1, 0.25, 249, 1, 0.05, 0, 0),
  c(0.5, 1, 0.25, 126, 1, 0.05, 0, 0),
  c(0, 2, 0.8, 40, 1, 0.05, 0, 0),
  c(0.2, 3, -1.2, 70, 2, 0.01, 0, 0),
  c(0.05, 1, 0.3, 150, 1, 0.05, 1, 0.05),
  c(0.3, 1.5, 0, 200, 1.5, 0.025, 2, 0.4))
for (x in multisite_cases) {
  icc <- x[1]; sd <- x[2]; difference <- x[3]; n <- x[4]; r <- x[5]; alpha <- x[6]
  frame <- x[7]; margin <- x[8]
  p <- pwr.norm.test(d = shifted(difference, frame, margin) / (sd * sqrt(1 - icc)),
                     n = n * r / (1 + r), sig.level = alpha,
                     alternative = alternative[frame + 1])$power
  row(x, p)
}
cat("};\n")

least_n <- function(d, alpha, target) {
  n <- ceiling(2 * pwr.norm.test(d = d, power = target, sig.level = alpha)$n - 1e-6)
  while (pwr.norm.test(d = d, n = (n - 1) / 2, sig.level = alpha)$power >= target) n <- n - 1
  while (pwr.norm.test(d = d, n = n / 2, sig.level = alpha)$power < target) n <- n + 1
  n
}

cat("// {visits, psi, gamma, difference, alpha, target, n per group}\n")
cat("constexpr QolSizeRow qol_size_rows[] = {\n")
for (x in list(c(4, 0.5, 0.5, 0.25, 0.05, 0.9), c(4, 0.7, 81, 9.3, 0.05, 0.8),
               c(8, 0.7, 81, 9.3, 0.05, 0.8), c(10, 0.3, 1, 0.2, 0.05, 0.9),
               c(2, -0.5, 1, 0.1, 0.01, 0.95), c(30, 0.95, 4, 0.5, 0.05, 0.8))) {
  sigma <- sqrt(x[3] * factor_of(x[1], x[2]) / x[1])
  row(x, least_n(x[4] / sigma, x[5], x[6]))
}
cat("};\n")

cat("// {icc, sd, difference, alpha, target, n per arm}\n")
cat("constexpr MultisiteSizeRow multisite_size_rows[] = {\n")
for (x in list(c(0.1, 1, 0.1, 0.05, 0.9), c(0.1, 1, 0.3, 0.05, 0.9), c(0.4, 1, 0.25, 0.05, 0.8),
               c(0, 1, 0.5, 0.05, 0.8), c(0.15, 2, 0.7, 0.01, 0.95), c(0.9, 1, 0.05, 0.05, 0.9))) {
  row(x, least_n(x[3] / (x[2] * sqrt(1 - x[1])), x[4], x[5]))
}
cat("};\n")
