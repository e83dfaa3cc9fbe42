# Reference powers, sizes and half-widths of the intraclass correlation, for
# the method's tests.
# Run offline:  Rscript make_icc_reference.R > icc_reference.inc
#
# Walter, Eliasziw and Donner's exact F-test: F(rho) = 1 + K rho/(1 - rho),
# r = F(rho0)/F(rho1) on df1 = N - 1 and df2 = (K - 1)(N - b), b 0 one-way
# and 1 two-way; one-sided upwards 1 - pf(qf(1 - a) r), downwards pf(qf(a) r),
# two-sided 1 - pf(qf(1 - a/2) r) + pf(qf(a/2) r). The exact-F interval
# around rho1: F_L = F(rho1)/qf(1 - a/2; df1, df2), F_U = F(rho1) qf(1 - a/2;
# df2, df1), limits (F - 1)/(F + K - 1), half their difference. Zou's assured
# Wald half-width: qnorm(1 - a/2)(m + qnorm(g) h m/c)/c with m = (1 + (K - 1)
# rho1)(1 - rho1), h = |K - 2 - 2 rho1 (K - 1)|, c = sqrt((N - 1) K (K - 1)/2).
# Sizes: the least whole N from 3 whose power reaches the target (or whose
# half-width is at most the target), by a walk upwards. R's pf, qf, qnorm.

Fr <- function(rho, K) 1 + K * rho / (1 - rho)
power <- function(rho0, rho1, K, N, a, b, sides) {
  df1 <- N - 1; df2 <- (K - 1) * (N - b); r <- Fr(rho0, K) / Fr(rho1, K)
  if (sides == 1) {
    if (rho1 >= rho0) return(pf(qf(a, df1, df2, lower.tail = FALSE) * r, df1, df2, lower.tail = FALSE))
    return(pf(qf(a, df1, df2) * r, df1, df2))
  }
  pf(qf(a / 2, df1, df2, lower.tail = FALSE) * r, df1, df2, lower.tail = FALSE) +
    pf(qf(a / 2, df1, df2) * r, df1, df2)
}
expected_hw <- function(rho1, K, N, a, b) {
  df1 <- N - 1; df2 <- (K - 1) * (N - b)
  FL <- Fr(rho1, K) / qf(1 - a / 2, df1, df2); FU <- Fr(rho1, K) * qf(1 - a / 2, df2, df1)
  ((FU - 1) / (FU + K - 1) - (FL - 1) / (FL + K - 1)) / 2
}
assured_hw <- function(rho1, K, N, a, g) {
  m <- (1 + (K - 1) * rho1) * (1 - rho1); h <- abs(K - 2 - 2 * rho1 * (K - 1))
  cc <- sqrt((N - 1) * K * (K - 1) / 2)
  qnorm(1 - a / 2) * (m + qnorm(g) * h * m / cc) / cc
}
least <- function(meets) { n <- 3; while (!meets(n)) n <- n + 1; n }

fmt <- function(x) sprintf("%.17g", x)
input <- function(x) as.character(x)

cat(sprintf("// Written by make_icc_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {rho0, rho1, K, N, alpha, b, sides, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
cases <- list(c(0.2, 0.3, 2), c(0.5, 0.6, 4), c(0, 0.4, 3), c(0.8, 0.9, 10), c(0.6, 0.4, 5),
              c(0.3, 0.3, 2.5))
for (cs in cases) for (N in c(3, 7.5, 50, 544, 2000)) for (a in c(0.01, 0.05)) for (b in 0:1)
  for (sides in 1:2)
    cat(sprintf("    {%s, %s, %s, %s, %s, %d, %d, %s},\n", input(cs[1]), input(cs[2]), input(cs[3]),
                input(N), input(a), b, sides, fmt(power(cs[1], cs[2], cs[3], N, a, b, sides))))
cat("};\n")

cat("// {rho0, rho1, K, alpha, b, sides, power target, least subjects}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
for (cs in cases[1:5]) for (a in c(0.01, 0.05)) for (b in 0:1) for (sides in 1:2) for (p in c(0.8, 0.9)) {
  n <- least(function(N) power(cs[1], cs[2], cs[3], N, a, b, sides) >= p)
  cat(sprintf("    {%s, %s, %s, %s, %d, %d, %s, %d},\n", input(cs[1]), input(cs[2]), input(cs[3]),
              input(a), b, sides, input(p), n))
}
cat("};\n")

cat("// {rho1, K, N, alpha, b, expected half-width, assured half-width at 0.8, at 0.9}\n")
cat("inline constexpr HalfWidthRow half_width_rows[] = {\n")
for (rho1 in c(0, 0.3, 0.6, 0.95)) for (K in c(2, 3, 10)) for (N in c(3, 20.5, 400)) for (a in c(0.01, 0.05))
  for (b in 0:1)
    cat(sprintf("    {%s, %s, %s, %s, %d, %s, %s, %s},\n", input(rho1), input(K), input(N), input(a), b,
                fmt(expected_hw(rho1, K, N, a, b)), fmt(assured_hw(rho1, K, N, a, 0.8)),
                fmt(assured_hw(rho1, K, N, a, 0.9))))
cat("};\n")

cat("// {rho1, K, alpha, b, assurance (0: expected rule), target half-width, least subjects}\n")
cat("inline constexpr PrecisionRow precision_rows[] = {\n")
for (rho1 in c(0.3, 0.6, 0.8)) for (K in c(2, 5)) for (b in 0:1) for (g in c(0, 0.8, 0.9)) for (w in c(0.05, 0.15)) {
  hw <- if (g == 0) function(N) expected_hw(rho1, K, N, 0.05, b) else function(N) assured_hw(rho1, K, N, 0.05, g)
  n <- least(function(N) hw(N) <= w)
  cat(sprintf("    {%s, %s, 0.05, %d, %s, %s, %d},\n", input(rho1), input(K), b, input(g), input(w), n))
}
cat("};\n")
