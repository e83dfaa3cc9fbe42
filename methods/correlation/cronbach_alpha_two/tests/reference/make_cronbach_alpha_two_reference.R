# Reference degrees of freedom, powers and sizes of two Cronbach's alphas
# compared by Feldt and Ankenmann's moment-matched F, for the method's tests.
# Run offline:  Rscript make_cronbach_alpha_two_reference.R > cronbach_alpha_two_reference.inc
#
# Scale A in the ratio's denominator, B in its numerator, q = (K - 1)(n - 1):
#   M1 = (nB - 1) qA / ((qA - 2)(nB - 3)),
#   M2 = (qB + 2)(nA + 1)(nB - 1)^2 qA^2 / ((qA - 4)(nB - 5)(nB - 3)(nA - 1)(qA - 2) qB),
#   independent: m = M1, v = M2 - M1^2; dependent (scores correlating at phi):
#   m = M1 - 2 phi^2/(nA - 1), v = M2 - M1^2 - 4 phi^2/(nA - 1);
#   nu1 = 2 m^2 / ((2 - m) v - (m - 1) m^2), nu2 = 2 m / (m - 1);
# nA - 1 and nB - 1 instead for independent scales with both q above 1000
# and both K above 25. Fractional convention: A is scale 1, r = (1 - rho1)/(1 - rho2),
# one-sided pf(qf(a) r) when rho2 >= rho1, else 1 - pf(qf(1 - a) r), two-sided
# pf(qf(a/2) r) + 1 - pf(qf(1 - a/2) r). Feldt and Ankenmann's convention: A is
# the scale with the larger alpha (scale 2 on ties), nu truncated, r' the ratio
# of (1 - smaller)/(1 - larger), one-sided 1 - pf(qf(1 - a)/r'), two-sided
# 1 - pf(qf(1 - a/2)/r') + pf(qf(a/2)/r'). Group 2 has W N1 subjects.
# Sizes: the least whole N1 from 6 whose power reaches the target, by a walk
# upwards over the sizes at which the moments exist. R's pf and qf in doubles.

dfs <- function(nA, KA, nB, KB, dep, phi) {
  qA <- (KA - 1) * (nA - 1)
  qB <- (KB - 1) * (nB - 1)
  if (!dep && qA > 1000 && qB > 1000 && KA > 25 && KB > 25) return(c(nA - 1, nB - 1))
  M1 <- (nB - 1) * qA / ((qA - 2) * (nB - 3))
  M2 <- (qB + 2) * (nA + 1) * (nB - 1)^2 * qA^2 / ((qA - 4) * (nB - 5) * (nB - 3) * (nA - 1) * (qA - 2) * qB)
  s <- if (dep) phi^2 / (nA - 1) else 0
  m <- M1 - 2 * s
  v <- M2 - M1^2 - 4 * s
  c(2 * m^2 / ((2 - m) * v - (m - 1) * m^2), 2 * m / (m - 1))
}

# NA where the moments do not give usable degrees of freedom.
power <- function(r1, r2, K1, K2, N1, W, a, sides, fa, dep, phi) {
  N2 <- W * N1
  if (!fa) {
    d <- dfs(N1, K1, N2, K2, dep, phi)
    if (!all(is.finite(d) & d > 0)) return(NA)
    r <- (1 - r1) / (1 - r2)
    if (sides == 1) {
      if (r2 >= r1) return(pf(qf(a, d[1], d[2]) * r, d[1], d[2]))
      return(pf(qf(a, d[1], d[2], lower.tail = FALSE) * r, d[1], d[2], lower.tail = FALSE))
    }
    return(pf(qf(a / 2, d[1], d[2]) * r, d[1], d[2]) +
           pf(qf(a / 2, d[1], d[2], lower.tail = FALSE) * r, d[1], d[2], lower.tail = FALSE))
  }
  if (r2 >= r1) d <- dfs(N2, K2, N1, K1, dep, phi) else d <- dfs(N1, K1, N2, K2, dep, phi)
  d <- floor(d)
  if (!all(is.finite(d) & d >= 1)) return(NA)
  rp <- (1 - min(r1, r2)) / (1 - max(r1, r2))
  upper <- pf(qf(if (sides == 1) a else a / 2, d[1], d[2], lower.tail = FALSE) / rp, d[1], d[2],
              lower.tail = FALSE)
  if (sides == 1) return(upper)
  upper + pf(qf(a / 2, d[1], d[2]) / rp, d[1], d[2])
}

least <- function(meets) {
  n <- 6
  while (!isTRUE(meets(n))) n <- n + 1
  n
}

fmt <- function(x) sprintf("%.17g", x)
input <- function(x) as.character(x)
flag <- function(b) if (b) "true" else "false"

cat(sprintf("// Written by make_cronbach_alpha_two_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {N1, K1, N2, K2, dependent, phi, numerator df, denominator df}\n")
cat("inline constexpr DfRow df_rows[] = {\n")
for (cs in list(c(10, 2, 10, 2), c(50, 10, 50, 10), c(60, 5, 60, 5), c(30, 3, 45, 8), c(100, 30, 100, 30),
                c(200, 40, 150, 30), c(12, 4, 7, 6)))
  for (dep in c(FALSE, TRUE)) for (phi in if (dep) c(0, 0.5, 0.9) else 0) {
    d <- dfs(cs[1], cs[2], cs[3], cs[4], dep, phi)
    cat(sprintf("    {%s, %s, %s, %s, %s, %s, %s, %s},\n", input(cs[1]), input(cs[2]), input(cs[3]),
                input(cs[4]), flag(dep), input(phi), fmt(d[1]), fmt(d[2])))
  }
cat("};\n")

cat("// {rho1, rho2, K1, K2, N1, W, alpha, sides, feldt_ankenmann, dependent, phi, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
for (cs in list(c(0.4, 0.6, 10, 10), c(0.7, 0.8, 5, 8), c(0.8, 0.6, 3, 3), c(0, 0.5, 2, 2), c(0.5, 0.5, 6, 6),
                c(0.9, 0.95, 30, 30)))
  for (N1 in c(12.5, 60, 400)) for (sides in c(2, 1)) for (fa in c(FALSE, TRUE))
    for (design in list(c(1, 0, 0), c(1.5, 0, 0), c(1, 1, 0.6))) {
      p <- power(cs[1], cs[2], cs[3], cs[4], N1, design[1], 0.05, sides, fa, design[2] == 1, design[3])
      if (is.na(p)) next
      cat(sprintf("    {%s, %s, %s, %s, %s, %s, 0.05, %d, %s, %s, %s, %s},\n", input(cs[1]), input(cs[2]),
                  input(cs[3]), input(cs[4]), input(N1), input(design[1]), sides, flag(fa),
                  flag(design[2] == 1), input(design[3]), fmt(p)))
    }
cat("};\n")

cat("// {rho1, rho2, K1, K2, W, alpha, sides, feldt_ankenmann, dependent, phi, power target, least N1}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
for (cs in list(c(0.4, 0.6, 10, 10), c(0.7, 0.8, 5, 8), c(0.8, 0.6, 3, 3), c(0, 0.6, 2, 2), c(0.6, 0.8, 4, 4)))
  for (sides in c(2, 1)) for (fa in c(FALSE, TRUE))
    for (design in list(c(1, 0, 0), c(2, 0, 0), c(1, 1, 0.5))) {
      n <- least(function(n) power(cs[1], cs[2], cs[3], cs[4], n, design[1], 0.05, sides, fa,
                                   design[2] == 1, design[3]) >= 0.8)
      cat(sprintf("    {%s, %s, %s, %s, %s, 0.05, %d, %s, %s, %s, 0.8, %d},\n", input(cs[1]), input(cs[2]),
                  input(cs[3]), input(cs[4]), input(design[1]), sides, flag(fa), flag(design[2] == 1),
                  input(design[3]), n))
    }
cat("};\n")
