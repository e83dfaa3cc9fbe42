# Reference powers and sizes of the tests of one coefficient of a multiple
# linear regression.
# Run offline:  Rscript make_linear_coefficient_reference.R > linear_coefficient_reference.inc
#
# Independent of the method's code: R's own noncentral t (pt with ncp) and
# Student quantile (qt). With N observations, m predictors in all and the
# predictor's R² on the other covariates, the statistic for β₁ is noncentral
# t on N − m − 1 degrees of freedom with noncentrality β₁·σ_x·√(N(1 − R²))/σ;
# two-sided counts both tails beyond qt(1 − α/2), one-sided the tail in the
# direction of β₁ beyond qt(1 − α). Sizes: the continuous root of
# power(N) = target by uniroot (tolerance 1e-13), then the least whole N at
# or above m + 2 whose power reaches the target (both that least size when it
# reaches the target already). R's pnt sums each tail to about 1e-12.

power <- function(beta, sd_x, sd, r2, m, n, one_sided, alpha) {
  ncp <- beta * sd_x * sqrt(n * (1 - r2)) / sd
  df <- n - m - 1
  if (one_sided) {
    t <- qt(1 - alpha, df)
    if (ncp >= 0) return(pt(t, df, ncp, lower.tail = FALSE))
    return(pt(-t, df, ncp))
  }
  t <- qt(1 - alpha / 2, df)
  pt(t, df, ncp, lower.tail = FALSE) + pt(-t, df, ncp)
}

size <- function(beta, sd_x, sd, r2, m, one_sided, alpha, target) {
  gap <- function(n) power(beta, sd_x, sd, r2, m, n, one_sided, alpha) - target
  floor <- m + 2
  if (gap(floor) >= 0) return(c(floor, floor))
  hi <- 2 * floor
  while (gap(hi) < 0) hi <- hi * 2
  root <- uniroot(gap, c(floor, hi), tol = 1e-13)$root
  whole <- max(floor, ceiling(root) - 2)
  while (gap(whole) < 0) whole <- whole + 1
  while (whole > floor && gap(whole - 1) >= 0) whole <- whole - 1
  c(root, whole)
}

num <- function(x) format(x, digits = 17)
flag <- function(x) if (x) "true" else "false"

cat(sprintf("// Written by make_linear_coefficient_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {coefficient, sd_x, sd_residual, r2, predictors, n, one-sided, alpha, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
powers <- list(
  c(-0.0667, 7.5, 3.968595461558157, 0, 1, 100, 0, 0.05),
  c(sqrt(0.1 / 0.6), 1, 1, 0, 5, 50, 0, 0.05),
  c(1 / 3, 1, 1, 0, 5, 10, 0, 0.05),
  c(0.5, 2, 5, 0.2, 3, 60, 0, 0.05),
  c(0.5, 2, 5, 0.2, 3, 60, 1, 0.05),
  c(-0.5, 2, 5, 0.5, 3, 45.5, 1, 0.025),
  c(0.2, 1.5, 2, 0.9, 10, 300, 0, 0.01),
  c(1.5, 1, 1, 0.3, 1, 3, 0, 0.05),
  c(-0.05, 10, 4, 0.6, 20, 150, 0, 0.05),
  c(0, 1, 1, 0.4, 2, 40, 1, 0.05),
  c(3, 1, 1, 0.99, 2, 50, 0, 0.05)
)
for (p in powers) {
  cat(sprintf("    {%s, %s, %s, %s, %s, %s, %s, %s, %s},\n", num(p[1]), num(p[2]), num(p[3]),
              num(p[4]), num(p[5]), num(p[6]), flag(p[7] == 1), num(p[8]),
              num(power(p[1], p[2], p[3], p[4], p[5], p[6], p[7] == 1, p[8]))))
}
cat("};\n")
cat("// {coefficient, sd_x, sd_residual, r2, predictors, one-sided, alpha, target, exact, whole}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
sizes <- list(
  c(sqrt(0.1 / 0.6), 1, 1, 0, 5, 0, 0.05, 0.8),
  c(sqrt(0.4 / 0.3), 1, 1, 0, 5, 0, 0.05, 0.9),
  c(0.5, 2, 5, 0.2, 3, 0, 0.05, 0.8),
  c(-0.5, 2, 5, 0.5, 3, 1, 0.025, 0.9),
  c(0.2, 1.5, 2, 0.9, 10, 0, 0.01, 0.8),
  c(-0.05, 10, 4, 0.6, 20, 0, 0.05, 0.95),
  c(0.1, 1, 1, 0, 1, 1, 0.05, 0.8),
  c(20, 1, 1, 0, 1, 0, 0.05, 0.8)
)
for (s in sizes) {
  found <- size(s[1], s[2], s[3], s[4], s[5], s[6] == 1, s[7], s[8])
  cat(sprintf("    {%s, %s, %s, %s, %s, %s, %s, %s, %s, %d},\n", num(s[1]), num(s[2]), num(s[3]),
              num(s[4]), num(s[5]), flag(s[6] == 1), num(s[7]), num(s[8]), num(found[1]),
              as.integer(found[2])))
}
cat("};\n")
