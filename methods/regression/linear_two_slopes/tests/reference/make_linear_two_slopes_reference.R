# Reference powers and sizes of the tests of the difference between two
# regression slopes.
# Run offline:  Rscript make_linear_two_slopes_reference.R > linear_two_slopes_reference.inc
#
# Independent of the method's code: R's own noncentral t (pt with ncp) and
# Student quantile (qt). With n₁ observations in group 1 and n₂ = k·n₁
# (unrounded) in group 2, the statistic for b₂ − b₁ is noncentral t on
# n₁ + n₂ − 4 degrees of freedom with noncentrality (b₂ − b₁)/SE,
# SE = σ·√(1/(n₁σ_x1²) + 1/(n₂σ_x2²)); two-sided counts both tails beyond
# qt(1 − α/2), one-sided the tail in the direction of b₂ − b₁ beyond
# qt(1 − α). Sizes: the continuous root in n₁ of power = target by uniroot
# (tolerance 1e-13), then the least whole n₁ with n₁ + k·n₁ ≥ 5 whose power
# reaches the target (both that least size when it reaches the target
# already). R's pnt sums each tail to about 1e-12.

power <- function(delta, sx1, sx2, sd, k, n1, one_sided, alpha) {
  n2 <- k * n1
  se <- sd * sqrt(1 / (n1 * sx1^2) + 1 / (n2 * sx2^2))
  ncp <- delta / se
  df <- n1 + n2 - 4
  if (one_sided) {
    t <- qt(1 - alpha, df)
    if (ncp >= 0) return(pt(t, df, ncp, lower.tail = FALSE))
    return(pt(-t, df, ncp))
  }
  t <- qt(1 - alpha / 2, df)
  pt(t, df, ncp, lower.tail = FALSE) + pt(-t, df, ncp)
}

size <- function(delta, sx1, sx2, sd, k, one_sided, alpha, target) {
  gap <- function(n1) power(delta, sx1, sx2, sd, k, n1, one_sided, alpha) - target
  lo <- 5 / (1 + k)
  # The least whole size the test admits; when it already reaches the target
  # it is the answer, exact and whole alike.
  floor <- ceiling(lo - 1e-12)
  if (gap(floor) >= 0) return(c(floor, floor))
  hi <- 2 * lo
  while (gap(hi) < 0) hi <- hi * 2
  root <- uniroot(gap, c(lo, hi), tol = 1e-13)$root
  whole <- max(floor, ceiling(root) - 2)
  while (gap(whole) < 0) whole <- whole + 1
  while (whole - 1 + k * (whole - 1) >= 5 && gap(whole - 1) >= 0) whole <- whole - 1
  c(root, whole)
}

num <- function(x) format(x, digits = 17)
flag <- function(x) if (x) "true" else "false"

cat(sprintf("// Written by make_linear_two_slopes_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {difference, sd_x_1, sd_x_2, sd_residual, allocation, n1, one-sided, alpha, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
powers <- list(
  c(0.01592, 9.02914, 11.86779, 0.5578413, 1.571428, 163, 0, 0.05),
  c(1, 2, 2, 3, 1, 49, 0, 0.05),
  c(1, 2, 2, 3, 1, 2.5, 0, 0.05),
  c(-0.0159, 12, 9.19, 0.574, 0.636, 263, 1, 0.05),
  c(-0.0159, 12, 9.19, 0.574, 0.636, 263, 0, 0.05),
  c(0.4, 1, 3, 2, 2.5, 17.3, 1, 0.025),
  c(-0.8, 1.5, 0.5, 1, 0.5, 40, 0, 0.01),
  c(2, 0.3, 0.7, 4, 3, 500, 0, 0.05),
  c(0, 1, 1, 1, 1, 30, 0, 0.05),
  c(0.05, 1, 1, 0.2, 1, 2000, 1, 0.05)
)
for (p in powers) {
  cat(sprintf("    {%s, %s, %s, %s, %s, %s, %s, %s, %s},\n", num(p[1]), num(p[2]), num(p[3]),
              num(p[4]), num(p[5]), num(p[6]), flag(p[7] == 1), num(p[8]),
              num(power(p[1], p[2], p[3], p[4], p[5], p[6], p[7] == 1, p[8]))))
}
cat("};\n")
cat("// {difference, sd_x_1, sd_x_2, sd_residual, allocation, one-sided, alpha, target, exact, whole}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
sizes <- list(
  c(0.01592, 9.02914, 11.86779, 0.5578413, 1.571428, 0, 0.05, 0.8),
  c(1, 2, 2, 2, 1, 0, 0.05, 0.9),
  c(-0.0159, 12, 9.19, 0.574, 0.636, 0, 0.05, 0.8),
  c(0.4, 1, 3, 2, 2.5, 1, 0.025, 0.9),
  c(-0.8, 1.5, 0.5, 1, 0.5, 0, 0.01, 0.8),
  c(0.3, 2, 1, 1.5, 1, 1, 0.05, 0.95),
  c(5, 1, 1, 1, 1, 0, 0.05, 0.8)
)
for (s in sizes) {
  found <- size(s[1], s[2], s[3], s[4], s[5], s[6] == 1, s[7], s[8])
  cat(sprintf("    {%s, %s, %s, %s, %s, %s, %s, %s, %s, %d},\n", num(s[1]), num(s[2]), num(s[3]),
              num(s[4]), num(s[5]), flag(s[6] == 1), num(s[7]), num(s[8]), num(found[1]),
              as.integer(found[2])))
}
cat("};\n")
