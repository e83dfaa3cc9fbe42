# Reference powers and sizes of the partial F test of an increase in R².
# Run offline:  Rscript make_multiple_r2_increase_reference.R > multiple_r2_increase_reference.inc
#
# Independent of the method's code: base R's noncentral F (pf with ncp) and
# its central quantile (qf). With q predictors tested among m in all and N
# observations the statistic is noncentral F on q and N − m − 1 degrees of
# freedom with noncentrality f²N; pwr.f2.test is not used, since its
# noncentrality f²(u + v + 1) is f²(N − m + q) and differs from f²N when
# fewer predictors are tested than the model holds. Sizes: the continuous
# root of power(N) = target by uniroot (tolerance 1e-13), then the least
# whole N at or above m + 2 whose power reaches the target.

power <- function(f2, q, m, n, alpha) {
  df2 <- n - m - 1
  pf(qf(1 - alpha, q, df2), q, df2, ncp = f2 * n, lower.tail = FALSE)
}

size <- function(f2, q, m, alpha, target) {
  gap <- function(n) power(f2, q, m, n, alpha) - target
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

cat(sprintf("// Written by make_multiple_r2_increase_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {f2, q, m, n, alpha, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
powers <- list(
  c(0.05 / 0.7, 4, 9, 90, 0.01),
  c(0.06 / 0.8, 3, 12, 200, 0.01),
  c(0.06251852, 6, 23, 120, 0.05),
  c(1.5, 2, 2, 15, 0.05),
  c(1 / 6, 1, 5, 50, 0.05),
  c(0.02, 1, 5, 395, 0.05),
  c(0.15, 1, 5, 7, 0.05),
  c(0.15, 1, 5, 7.5, 0.05),
  c(0.1, 3, 10, 60.5, 0.025),
  c(0.35, 5, 5, 25, 0.1),
  c(0.01, 2, 20, 1000, 0.05),
  c(0.5, 10, 30, 45, 0.05),
  c(0.002, 1, 3, 5000, 0.01)
)
for (p in powers) {
  cat(sprintf("    {%s, %s, %s, %s, %s, %s},\n", num(p[1]), num(p[2]), num(p[3]), num(p[4]),
              num(p[5]), num(power(p[1], p[2], p[3], p[4], p[5]))))
}
cat("};\n")
cat("// {f2, q, m, alpha, target, exact, whole}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
sizes <- list(
  c(0.05 / 0.7, 4, 9, 0.01, 0.8),
  c(0.01887, 1, 3, 0.05, 0.8),
  c(1 / 6, 1, 5, 0.05, 0.8),
  c(0.4 / 0.3, 1, 5, 0.05, 0.9),
  c(0.02, 1, 5, 0.05, 0.9),
  c(0.075, 3, 12, 0.01, 0.9),
  c(0.15, 4, 4, 0.05, 0.8),
  c(0.06, 6, 23, 0.05, 0.95),
  c(3, 2, 8, 0.05, 0.8),
  c(0.001, 2, 6, 0.05, 0.8)
)
for (s in sizes) {
  r <- size(s[1], s[2], s[3], s[4], s[5])
  cat(sprintf("    {%s, %s, %s, %s, %s, %s, %s},\n", num(s[1]), num(s[2]), num(s[3]),
              num(s[4]), num(s[5]), num(r[1]), num(r[2])))
}
cat("};\n")
