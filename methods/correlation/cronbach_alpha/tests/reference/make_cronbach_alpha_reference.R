# Reference powers, sizes and half-widths of Cronbach's alpha of one scale,
# for the method's tests.
# Run offline:  Rscript make_cronbach_alpha_reference.R > cronbach_alpha_reference.inc
#
# Feldt's exact F-test: with df1 = n - 1, df2 = (K - 1)(n - 1) and
# r = (1 - rho1)/(1 - rho0), the one-sided power upwards (rho1 >= rho0) is
# 1 - pf(qf(1 - a) r), downwards pf(qf(a) r), and the two-sided power
# 1 - pf(qf(1 - a/2) r) + pf(qf(a/2) r), all on (df1, df2). Sizes: the least
# whole n from 3 whose power reaches the target, by a walk upwards. Feldt's
# interval around rho1: 1 - qf(1 - a/2)(1 - rho1) to 1 - qf(a/2)(1 - rho1);
# precision sizes: the least whole n whose half-width is at most the target.
# R's pf and qf (the incomplete beta ratio and its inverse) in doubles.

power <- function(rho0, rho1, K, n, a, sides) {
  df1 <- n - 1
  df2 <- (K - 1) * (n - 1)
  r <- (1 - rho1) / (1 - rho0)
  if (sides == 1) {
    if (rho1 >= rho0) return(pf(qf(a, df1, df2, lower.tail = FALSE) * r, df1, df2, lower.tail = FALSE))
    return(pf(qf(a, df1, df2) * r, df1, df2))
  }
  pf(qf(a / 2, df1, df2, lower.tail = FALSE) * r, df1, df2, lower.tail = FALSE) +
    pf(qf(a / 2, df1, df2) * r, df1, df2)
}

half_width <- function(rho1, K, n, a) {
  df1 <- n - 1
  df2 <- (K - 1) * (n - 1)
  (qf(a / 2, df1, df2, lower.tail = FALSE) - qf(a / 2, df1, df2)) * (1 - rho1) / 2
}

least <- function(meets) {
  n <- 3
  while (!meets(n)) n <- n + 1
  n
}

fmt <- function(x) sprintf("%.17g", x)
# Inputs as written (15 significant digits read back exactly for these).
input <- function(x) as.character(x)

cat(sprintf("// Written by make_cronbach_alpha_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {rho0, rho1, items, subjects, alpha, sides, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
cases <- list(c(0.6, 0.7, 20), c(0.7, 0.8, 10), c(0.8, 0.7, 5), c(0, 0.5, 2), c(0.5, 0.5, 8),
              c(-0.5, 0.3, 3), c(0.9, 0.95, 40), c(0.3, 0.1, 100))
for (cs in cases) for (n in c(3, 7.5, 30, 150, 1000)) for (a in c(0.01, 0.05)) for (sides in c(2, 1))
  cat(sprintf("    {%s, %s, %s, %s, %s, %d, %s},\n", input(cs[1]), input(cs[2]), input(cs[3]), input(n), input(a),
              sides, fmt(power(cs[1], cs[2], cs[3], n, a, sides))))
cat("};\n")

cat("// {rho0, rho1, items, alpha, sides, power target, least subjects}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
for (cs in list(c(0.6, 0.7, 20), c(0.7, 0.8, 10), c(0.8, 0.7, 5), c(0, 0.5, 2), c(0.7, 0.75, 4),
                c(0.5, 0.9, 3), c(0.85, 0.9, 50)))
  for (a in c(0.01, 0.05)) for (sides in c(2, 1)) for (p in c(0.8, 0.9)) {
    n <- least(function(n) power(cs[1], cs[2], cs[3], n, a, sides) >= p)
    cat(sprintf("    {%s, %s, %s, %s, %d, %s, %d},\n", input(cs[1]), input(cs[2]), input(cs[3]), input(a), sides,
                input(p), n))
  }
cat("};\n")

cat("// {rho1, items, subjects, alpha, half-width}\n")
cat("inline constexpr HalfWidthRow half_width_rows[] = {\n")
for (rho1 in c(0.5, 0.8, -0.3)) for (K in c(2, 10, 40)) for (n in c(3, 12.5, 200)) for (a in c(0.01, 0.05))
  cat(sprintf("    {%s, %s, %s, %s, %s},\n", input(rho1), input(K), input(n), input(a), fmt(half_width(rho1, K, n, a))))
cat("};\n")

cat("// {rho1, items, alpha, half-width target, least subjects}\n")
cat("inline constexpr PrecisionRow precision_rows[] = {\n")
for (rho1 in c(0.5, 0.8, 0.95)) for (K in c(2, 10)) for (w in c(0.05, 0.1)) for (a in c(0.05, 0.1)) {
  n <- least(function(n) half_width(rho1, K, n, a) <= w)
  cat(sprintf("    {%s, %s, %s, %s, %d},\n", input(rho1), input(K), input(a), input(w), n))
}
cat("};\n")
