# Reference powers and sizes of the Wald test of a mediator's coefficient in
# a Cox model (Vittinghoff, Sen and McCulloch 2009, equation 13).
# Run offline:  Rscript make_mediation_cox_reference.R > mediation_cox_reference.inc
#
# Independent of the method's code: base R's pnorm and qnorm. The expected
# Wald statistic is δ = β_M·√(Nψv(1 − ρ²)), v = σ_M² or P(1 − P). Two-sided
# the power is pnorm(δ − z) + pnorm(−δ − z) with z = qnorm(1 − α/2);
# one-sided, pnorm(|δ| − z) with z = qnorm(1 − α). Sizes: the closed form
# N = (z + qnorm(π))²/(β_M²ψv(1 − ρ²)) one-sided, and for two-sided the root
# of power(N) = π by uniroot (tolerance 1e-13), then the least whole N at or
# above 2 whose power reaches the target.

power <- function(beta, rho, v, psi, n, one_sided, alpha) {
  delta <- beta * sqrt(n * psi * v * (1 - rho^2))
  if (one_sided) return(pnorm(abs(delta) - qnorm(1 - alpha)))
  z <- qnorm(1 - alpha / 2)
  pnorm(delta - z) + pnorm(-delta - z)
}

size <- function(beta, rho, v, psi, one_sided, alpha, target) {
  gap <- function(n) power(beta, rho, v, psi, n, one_sided, alpha) - target
  if (one_sided) {
    root <- (qnorm(1 - alpha) + qnorm(target))^2 / (beta^2 * psi * v * (1 - rho^2))
  } else {
    hi <- 4
    while (gap(hi) < 0) hi <- hi * 2
    root <- uniroot(gap, c(2, hi), tol = 1e-13)$root
  }
  whole <- max(2, ceiling(root) - 2)
  while (gap(whole) < 0) whole <- whole + 1
  while (whole > 2 && gap(whole - 1) >= 0) whole <- whole - 1
  c(root, whole)
}

num <- function(x) format(x, digits = 17)
flag <- function(x) if (x) "true" else "false"

# {beta, rho, binary, sd or P, psi, ...}: v is sd² for a continuous mediator,
# P(1 − P) for a binary one.
variance <- function(binary, x) if (binary) x * (1 - x) else x^2

cat(sprintf("// Written by make_mediation_cox_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {beta, rho, binary, sd or P, psi, n, one-sided, alpha, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
powers <- list(
  c(0.2, 0.3, 0, 1, 0.7, 413, 0, 0.05),
  c(log(1.5), 0.3, 1, 0.25, 0.2, 1400, 1, 0.025),
  c(-0.3, 0.5, 0, 2, 0.4, 150.5, 1, 0.05),
  c(-0.3, 0.5, 0, 2, 0.4, 150.5, 0, 0.05),
  c(0.5, 0, 1, 0.5, 1, 2, 0, 0.05),
  c(0.1, 0.99, 0, 1, 0.9, 5000, 0, 0.01),
  c(1.2, -0.8, 1, 0.1, 0.3, 60, 1, 0.1),
  c(0, 0.2, 0, 1, 0.5, 100, 0, 0.05),
  c(0, 0.2, 0, 1, 0.5, 100, 1, 0.05),
  c(0.05, 0.1, 0, 3.5, 0.05, 20000, 0, 0.05)
)
for (p in powers) {
  cat(sprintf("    {%s, %s, %s, %s, %s, %s, %s, %s, %s},\n", num(p[1]), num(p[2]),
              flag(p[3] == 1), num(p[4]), num(p[5]), num(p[6]), flag(p[7] == 1), num(p[8]),
              num(power(p[1], p[2], variance(p[3] == 1, p[4]), p[5], p[6], p[7] == 1, p[8]))))
}
cat("};\n")
cat("// {beta, rho, binary, sd or P, psi, one-sided, alpha, target, exact, whole}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
sizes <- list(
  c(0.2, 0.3, 0, 1, 0.7, 0, 0.05, 0.9),
  c(0.3, 0.3, 0, 1, 0.7, 0, 0.05, 0.9),
  c(0.4, 0.3, 0, 1, 0.7, 0, 0.05, 0.9),
  c(0.4055, 0.3, 1, 0.25, 0.2, 1, 0.025, 0.8),
  c(log(1.5), 0.3, 1, 0.25, 0.2, 1, 0.025, 0.8),
  c(-0.25, 0.6, 0, 1.5, 0.5, 1, 0.05, 0.8),
  c(0.15, 0, 1, 0.5, 1, 0, 0.01, 0.95),
  c(2, 0.1, 0, 1, 0.9, 0, 0.05, 0.8)
)
for (s in sizes) {
  r <- size(s[1], s[2], variance(s[3] == 1, s[4]), s[5], s[6] == 1, s[7], s[8])
  cat(sprintf("    {%s, %s, %s, %s, %s, %s, %s, %s, %s, %s},\n", num(s[1]), num(s[2]),
              flag(s[3] == 1), num(s[4]), num(s[5]), flag(s[6] == 1), num(s[7]), num(s[8]),
              num(r[1]), num(r[2])))
}
cat("};\n")
