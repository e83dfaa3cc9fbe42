# Reference probabilities and sizes of Guenther's distribution-free tolerance
# interval between two order statistics, for the nonparametric tolerance
# interval method's tests.
# Run offline:  Rscript make_tolerance_interval_nonparametric_reference.R > tolerance_interval_nonparametric_reference.inc
#
# An interval leaving m of N blocks outside covers at least x with
# probability pbeta(1 - x, m, N - m + 1). The interval of a size leaves out
# the largest m in [2, N] whose probability of covering P reaches 1 - alpha
# (found here by a full scan, not a bisection); when m = 2 does not reach it
# there is no interval and the probability below is 0. The probability that
# the coverage stays below P + delta is 1 - pbeta(1 - P - delta, m, N - m +
# 1). Sizes: the first whole N >= 2 whose probability reaches the target,
# scanning upward (the probability is saw-toothed in N).

blocks <- function(p, alpha, n) {
  ok <- which(pbeta(1 - p, 2:n, n - (2:n) + 1) >= 1 - alpha)
  if (length(ok) == 0) 0 else max((2:n)[ok])
}
below <- function(p, d, alpha, n) {
  m <- blocks(p, alpha, n)
  if (m == 0) return(c(0, 0))
  c(1 - pbeta(1 - p - d, m, n - m + 1), m)
}
first_n <- function(ok) { n <- 2; while (!ok(n)) n <- n + 1; n }

cat(sprintf("// Written by make_tolerance_interval_nonparametric_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {P, delta, alpha, N, probability below P + delta (0 without an interval), blocks outside m (0 without)}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
for (p in c(0.5, 0.8, 0.9, 0.99)) for (d in c(0.005, 0.05)) for (alpha in c(0.01, 0.1))
  for (n in c(2, 3, 17, 60, 333, 1500)) {
    if (p + d >= 1) next
    r <- below(p, d, alpha, n)
    cat(sprintf("    {%.17g, %.17g, %.17g, %d, %.17g, %d},\n", p, d, alpha, n, r[1], r[2]))
  }
cat("};\n\n")

cat("// {P, delta, alpha, target, whole size}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
for (p in c(0.5, 0.8, 0.9, 0.95)) for (d in c(0.03, 0.04)) for (alpha in c(0.05, 0.2))
  for (target in c(0.8, 0.9)) {
    n <- first_n(function(n) below(p, d, alpha, n)[1] >= target)
    cat(sprintf("    {%.17g, %.17g, %.17g, %.17g, %d},\n", p, d, alpha, target, n))
  }
cat("};\n")
