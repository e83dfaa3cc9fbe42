# Reference powers and sizes of the point-biserial correlation test, for the
# method's tests.
# Run offline:  Rscript make_point_biserial_reference.R > point_biserial_reference.inc
#
# Fixed design (the split set at P = 0.5): the two-sample t test with N/2
# subjects a group and d = 2 rho / sqrt(1 - rho^2), by pwr::pwr.t.test.
#
# Random design (X observed): the full binomial sum over k = 0..n of
#   dbinom(k, n, P) * P(T_k beyond the critical values),
# T_k noncentral t with n - 2 degrees of freedom and noncentrality
# theta * sqrt(k (n - k) / (n P (1 - P))), theta = rho / sqrt(1 - rho^2),
# by stats::pt; every noncentrality below 37, where pt is accurate. With
# pt warns "full precision may not have been achieved" on lower tails below
# about 1e-10, which it takes as 1 minus a number near 1: their absolute
# error stays near 1e-16, all that the weighted sum needs. (SciPy 1.10's
# Boost nct, summed the same way, agrees within 2e-10.) With
# rho0 = 0 the critical values are qt quantiles; with rho0 != 0 they are
# roots of the full null mixture's distribution function by uniroot
# (tolerance 1e-15). Two-sided: both tails at alpha/2; one-sided: the tail
# in the direction of rho1 - rho0 at alpha. Sizes: the least whole n whose
# random-design power reaches the target, by a scan upward.

suppressMessages(library(pwr))
suppressWarnings({

mixture_cdf <- function(x, n, p, rho) {
  k <- 0:n
  theta <- rho / sqrt(1 - rho^2)
  ncp <- theta * sqrt(k * (n - k) / (n * p * (1 - p)))
  stopifnot(all(abs(ncp) < 37))
  sum(dbinom(k, n, p) * pt(x, n - 2, ncp))
}

critical <- function(q, n, p, rho0) {
  if (rho0 == 0) return(qt(q, n - 2))
  uniroot(function(x) mixture_cdf(x, n, p, rho0) - q, c(-60, 60), tol = 1e-15,
          maxiter = 1000)$root
}

random_power <- function(n, p, rho0, rho1, alpha, sides) {
  if (sides == 2) {
    lo <- critical(alpha / 2, n, p, rho0)
    hi <- critical(1 - alpha / 2, n, p, rho0)
    return(mixture_cdf(lo, n, p, rho1) + 1 - mixture_cdf(hi, n, p, rho1))
  }
  if (rho1 >= rho0) return(1 - mixture_cdf(critical(1 - alpha, n, p, rho0), n, p, rho1))
  mixture_cdf(critical(alpha, n, p, rho0), n, p, rho1)
}

fixed_power <- function(n, rho, alpha, sides) {
  alternative <- if (sides == 2) "two.sided" else if (rho >= 0) "greater" else "less"
  pwr.t.test(n = n / 2, d = 2 * rho / sqrt(1 - rho^2), sig.level = alpha,
             type = "two.sample", alternative = alternative)$power
}

num <- function(x) format(x, digits = 17)

cat(sprintf("// Written by make_point_biserial_reference.R with %s and pwr %s. Do not edit.\n",
            R.version.string, as.character(packageVersion("pwr"))))

cat("// {subjects, rho1, alpha, sides, power by pwr.t.test}\n")
cat("inline constexpr FixedRow fixed_rows[] = {\n")
for (row in list(c(164, 0.25, 0.05, 1), c(12, 0.5, 0.05, 2), c(40, 0.3, 0.05, 2),
                 c(40, -0.3, 0.05, 1), c(100, 0.2, 0.01, 2), c(250, 0.15, 0.1, 1),
                 c(7, 0.6, 0.05, 2), c(30, -0.45, 0.01, 2))) {
  cat(sprintf("    {%s, %s, %s, %d, %s},\n", num(row[1]), num(row[2]), num(row[3]),
              as.integer(row[4]), num(fixed_power(row[1], row[2], row[3], row[4]))))
}
cat("};\n")

cat("// {subjects, P, rho0, rho1, alpha, sides, power by the full binomial sum}\n")
cat("inline constexpr RandomRow random_rows[] = {\n")
random_cases <- list(
  c(5, 0.5, 0, 0.2, 0.05, 2), c(20, 0.5, 0, 0.2, 0.05, 2), c(10, 1 / 3, 0, 0.707, 0.1, 2),
  c(40, 0.5, 0, 0.4, 0.05, 2), c(80, 0.3, 0, 0.3, 0.05, 2), c(250, 0.5, 0, 0.2, 0.05, 2),
  c(250, 0.1, 0, 0.2, 0.05, 1), c(60, 0.7, 0, -0.35, 0.01, 2), c(60, 0.7, 0, -0.35, 0.05, 1),
  c(400, 0.25, 0, 0.1, 0.05, 2), c(12, 0.5, 0, 0, 0.05, 2), c(30, 0.5, 0.3, 0.6, 0.05, 2),
  c(30, 0.4, 0.3, 0.6, 0.05, 1), c(50, 0.5, -0.2, -0.5, 0.05, 1), c(80, 0.6, 0.1, 0.35, 0.05, 2))
for (row in random_cases) {
  cat(sprintf("    {%s, %s, %s, %s, %s, %d, %s},\n", num(row[1]), num(row[2]), num(row[3]),
              num(row[4]), num(row[5]), as.integer(row[6]),
              num(random_power(row[1], row[2], row[3], row[4], row[5], row[6]))))
}
cat("};\n")

cat("// {P, rho0, rho1, alpha, sides, target power, least subjects}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
for (row in list(c(0.5, 0, 0.2, 0.05, 2, 0.8), c(0.3, 0, 0.3, 0.05, 1, 0.9),
                 c(0.5, 0, -0.4, 0.01, 2, 0.8))) {
  n <- 4
  while (random_power(n, row[1], row[2], row[3], row[4], row[5]) < row[6]) n <- n + 1
  cat(sprintf("    {%s, %s, %s, %s, %d, %s, %d},\n", num(row[1]), num(row[2]), num(row[3]),
              num(row[4]), as.integer(row[5]), num(row[6]), as.integer(n)))
}
cat("};\n")
})
