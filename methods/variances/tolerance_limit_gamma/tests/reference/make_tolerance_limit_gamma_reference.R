# Reference probabilities, factors and sizes of Guenther's one-sided gamma
# tolerance limit, for the gamma tolerance limit method's tests.
# Run offline:  Rscript make_tolerance_limit_gamma_reference.R > tolerance_limit_gamma_reference.inc
#
# With a = 2R and nu = 2nR, the probability that the coverage stays at or
# below P + delta: lower limit 1 - pchisq(qchisq(1 - P - delta, a)
# qchisq(1 - alpha, nu) / qchisq(1 - P, a), nu); upper limit
# pchisq(qchisq(P + delta, a) qchisq(alpha, nu) / qchisq(P, a), nu). The
# factor: n qchisq(1 - P, a) / qchisq(1 - alpha, nu) (lower) or n qchisq(P,
# a) / qchisq(alpha, nu) (upper). Sizes: the smallest whole n >= 2 whose
# probability reaches the target, scanning upward (it increases with n).

below <- function(lower, r, p, d, alpha, n) {
  a <- 2 * r; nu <- 2 * n * r
  if (lower) 1 - pchisq(qchisq(1 - p - d, a) * qchisq(1 - alpha, nu) / qchisq(1 - p, a), nu)
  else pchisq(qchisq(p + d, a) * qchisq(alpha, nu) / qchisq(p, a), nu)
}
factor <- function(lower, r, p, alpha, n) {
  a <- 2 * r; nu <- 2 * n * r
  if (lower) n * qchisq(1 - p, a) / qchisq(1 - alpha, nu) else n * qchisq(p, a) / qchisq(alpha, nu)
}
first_n <- function(ok) { n <- 2; while (!ok(n)) n <- n + 1; n }

cat(sprintf("// Written by make_tolerance_limit_gamma_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {lower, shape, P, delta, alpha, n, probability at or below P + delta, factor}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
for (lower in c(1, 0)) for (r in c(0.5, 1, 2.5, 7.3)) for (p in c(0.5, 0.9, 0.99))
  for (d in c(0.005, 0.05)) for (alpha in c(0.01, 0.1)) for (n in c(1, 7.5, 120)) {
    if (p + d >= 1) next
    cat(sprintf("    {%d, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g},\n", lower, r, p, d, alpha, n,
                below(lower == 1, r, p, d, alpha, n), factor(lower == 1, r, p, alpha, n)))
  }
cat("};\n\n")

cat("// {lower, shape, P, delta, alpha, target, whole size}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
for (lower in c(1, 0)) for (r in c(1, 2.5, 5)) for (p in c(0.8, 0.9, 0.95))
  for (d in c(0.02, 0.04)) for (target in c(0.8, 0.95)) {
    n <- first_n(function(n) below(lower == 1, r, p, d, 0.05, n) >= target)
    cat(sprintf("    {%d, %.17g, %.17g, %.17g, %.17g, %.17g, %d},\n", lower, r, p, d, 0.05, target, n))
  }
cat("};\n")
