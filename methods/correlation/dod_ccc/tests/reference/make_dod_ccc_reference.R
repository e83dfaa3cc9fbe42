# Reference powers and sizes of Dod's concordance correlation test, for the
# method's tests.
# Run offline:  Rscript make_dod_ccc_reference.R > dod_ccc_reference.inc
#
# The closed form written afresh in R: CCC = 2 rho/(w + u^2 + 1/w) under each
# hypothesis, Fisher's z atanh(CCC), Dod's variance of it
#   V = [(1 - rho^2) c^2/(rho^2 q) + 2 c^3 (1 - c) u^2/(rho q^2) - c^4 u^4/(2 rho^2 q^2)]/(n - 2),
# q = 1 - c^2, and the one-sided power
#   1 - pnorm((qnorm(1 - alpha) sd0 + z0 - z1)/sd1).
# Sizes: the least whole n from 3 whose power reaches the target, by a walk
# upwards (the power rises with n). R's pnorm, qnorm and atanh in doubles.

ccc <- function(rho, u, w) 2 * rho / (w + u^2 + 1 / w)
variance <- function(c, rho, u, n) {
  q <- 1 - c^2
  ((1 - rho^2) * c^2 / (rho^2 * q) + 2 * c^3 * (1 - c) * u^2 / (rho * q^2) -
     c^4 * u^4 / (2 * rho^2 * q^2)) / (n - 2)
}
power <- function(r0, r1, u0, u1, w0, w1, n, a) {
  c0 <- ccc(r0, u0, w0); c1 <- ccc(r1, u1, w1)
  s0 <- sqrt(variance(c0, r0, u0, n)); s1 <- sqrt(variance(c1, r1, u1, n))
  1 - pnorm((qnorm(1 - a) * s0 + atanh(c0) - atanh(c1)) / s1)
}
least <- function(meets) { n <- 3; while (!meets(n)) n <- n + 1; n }

fmt <- function(x) sprintf("%.17g", x)
input <- function(x) as.character(x)

cat(sprintf("// Written by make_dod_ccc_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {rho0, rho1, u0, u1, w0, w1, pairs, alpha, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
cases <- list(c(0.97, 0.98, 0.15, 0.05, 1.15, 1.05), c(0.8, 0.8332, 0.15, 0.05, 1.15, 1.05),
              c(0.5, 0.7, 0, 0, 1, 1), c(0.9, 0.95, 0.3, 0.1, 0.8, 1.2), c(0.2, 0.9, 1, 0.5, 3, 1.5),
              c(0.99, 0.995, 0.01, 0, 1.01, 1))
for (cs in cases) for (n in c(2.5, 10, 30, 100.5, 1000)) for (a in c(0.01, 0.05, 0.2))
  cat(sprintf("    {%s, %s, %s, %s, %s, %s, %s, %s, %s},\n", input(cs[1]), input(cs[2]), input(cs[3]),
              input(cs[4]), input(cs[5]), input(cs[6]), input(n), input(a),
              fmt(power(cs[1], cs[2], cs[3], cs[4], cs[5], cs[6], n, a))))
cat("};\n")

cat("// {rho0, rho1, u0, u1, w0, w1, alpha, power target, least pairs}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
for (cs in cases) for (a in c(0.01, 0.05)) for (p in c(0.8, 0.9)) {
  n <- least(function(n) power(cs[1], cs[2], cs[3], cs[4], cs[5], cs[6], n, a) >= p)
  cat(sprintf("    {%s, %s, %s, %s, %s, %s, %s, %s, %d},\n", input(cs[1]), input(cs[2]), input(cs[3]),
              input(cs[4]), input(cs[5]), input(cs[6]), input(a), input(p), n))
}
cat("};\n")
