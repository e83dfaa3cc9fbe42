# Reference powers and sizes of the omnibus F test of R² with fixed predictors.
# Run offline:  Rscript make_multiple_r2_reference.R > multiple_r2_reference.inc
#
# Independent of the method's code: the pwr package's pwr.f2.test, whose
# noncentrality is f²(u + v + 1) = f²N with u = m and v = N − m − 1. Sizes:
# the continuous root of power(N) = target by uniroot on pwr.f2.test's power
# (tolerance 1e-13; pwr's own solve stops at uniroot's default tolerance),
# then the least whole N at or above m + 2 whose power reaches the target.

suppressPackageStartupMessages(library(pwr))

power <- function(f2, m, n, alpha) {
  pwr.f2.test(u = m, v = n - m - 1, f2 = f2, sig.level = alpha)$power
}

size <- function(f2, m, alpha, target) {
  gap <- function(n) power(f2, m, n, alpha) - target
  lo <- m + 2
  hi <- 2 * lo
  while (gap(hi) < 0) hi <- hi * 2
  root <- uniroot(gap, c(lo, hi), tol = 1e-13)$root
  whole <- max(lo, ceiling(root) - 2)
  while (gap(whole) < 0) whole <- whole + 1
  while (whole > lo && gap(whole - 1) >= 0) whole <- whole - 1
  c(root, whole)
}

num <- function(x) format(x, digits = 17)

cat(sprintf("// Written by make_multiple_r2_reference.R with pwr %s (%s). Do not edit.\n",
            packageVersion("pwr"), R.version.string))
cat("// {f2, m, n, alpha, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
powers <- list(
  c(0.1 / 0.9, 5, 95, 0.05),
  c(0.35175622257216, 3, 22, 0.05),
  c(1 / 3, 1, 12, 0.05),
  c(1.5, 2, 15, 0.05),
  c(0.02, 1, 400, 0.05),
  c(0.02, 10, 400.5, 0.01),
  c(0.15, 5, 7, 0.05),
  c(0.15, 5, 7.5, 0.05),
  c(0.35, 8, 30, 0.1),
  c(0.05, 20, 300, 0.025),
  c(0.005, 3, 2500, 0.05),
  c(2, 4, 9, 0.05),
  c(0.26 / 0.74, 12, 60.25, 0.05),
  c(0.0001, 2, 1e5, 0.05)
)
for (p in powers) {
  cat(sprintf("    {%s, %s, %s, %s, %s},\n", num(p[1]), num(p[2]), num(p[3]), num(p[4]),
              num(power(p[1], p[2], p[3], p[4]))))
}
cat("};\n")
cat("// {f2, m, alpha, target, exact, whole}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
sizes <- list(
  c(0.1 / 0.9, 5, 0.05, 0.8),
  c(0.02, 1, 0.05, 0.8),
  c(0.15, 5, 0.05, 0.9),
  c(0.35, 3, 0.01, 0.95),
  c(1.5, 2, 0.05, 0.9),
  c(0.02, 10, 0.05, 0.8),
  c(0.13 / 0.87, 20, 0.05, 0.8),
  c(0.01, 4, 0.001, 0.99),
  c(4, 6, 0.05, 0.8),
  c(0.0005, 2, 0.05, 0.9)
)
for (s in sizes) {
  r <- size(s[1], s[2], s[3], s[4])
  cat(sprintf("    {%s, %s, %s, %s, %s, %s},\n", num(s[1]), num(s[2]), num(s[3]), num(s[4]),
              num(r[1]), num(r[2])))
}
cat("};\n")
