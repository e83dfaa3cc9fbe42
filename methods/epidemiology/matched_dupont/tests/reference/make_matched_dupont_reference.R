# Reference powers and numbers of cases of the matched case-control design
# with M controls a case by Dupont's method, for its tests.
# Run offline:  Rscript make_matched_dupont_reference.R > matched_dupont_reference.inc
#
# The cases' exposure p1 is the root of psi (q1 p0 - c) = q0 p1 - c with
# c = phi sqrt(p1 q1 p0 q0), found by uniroot (tol 1e-15). With p+ and p- the
# exposure of a control whose case is or is not exposed, the probability that
# a set holds m exposed members is
#   t_m = q1 dbinom(m, M, p-) + p1 dbinom(m - 1, M, p+),  m = 1 .. M,
# and with the null and alternative means and variances of the exposed cases
# in a set (Dupont 1988, equations 3-6), k = sqrt(N) (E0 - E1):
#   two-sided  pnorm((k - z sqrt(V0)) / sqrt(V1)) + 1 - pnorm((k + z sqrt(V0)) / sqrt(V1)),
#              z = qnorm(1 - alpha/2);
#   one-sided  1 - pnorm((k + z sqrt(V0)) / sqrt(V1)) for psi >= 1, else
#              pnorm((k - z sqrt(V0)) / sqrt(V1)), z = qnorm(1 - alpha).
# Sizes are the root in N of power = target by uniroot (tol 1e-10), rounded
# up; roots within 1e-6 of a whole number are left out.

num <- function(x) sprintf("%.17g", x)

case_exposure <- function(p0, phi, psi) {
  q0 <- 1 - p0
  f <- function(e) {
    c <- phi * sqrt(e * (1 - e) * p0 * q0)
    psi * ((1 - e) * p0 - c) - (q0 * e - c)
  }
  if (psi == 1) return(p0)
  uniroot(f, c(1e-14, 1 - 1e-14), tol = 1e-15)$root
}

moments <- function(p0, phi, psi, m_controls) {
  q0 <- 1 - p0
  p1 <- case_exposure(p0, phi, psi); q1 <- 1 - p1
  c <- phi * sqrt(p1 * q1 * p0 * q0)
  cells <- c(q0 * q1 + c, q1 * p0 - c, q0 * p1 - c, p0 * p1 + c)
  if (any(cells <= 0)) return(NULL)
  p_plus <- (p1 * p0 + c) / p1
  p_minus <- (p0 * q1 - c) / q1
  m <- 1:m_controls
  t <- q1 * dbinom(m, m_controls, p_minus) + p1 * dbinom(m - 1, m_controls, p_plus)
  s <- m_controls + 1
  list(e0 = sum(t * m / s), v0 = sum(t * m * (s - m) / s^2),
       e1 = sum(t * m * psi / (m * psi + s - m)),
       v1 = sum(t * m * psi * (s - m) / (m * psi + s - m)^2))
}

power_of <- function(mo, psi, n, one_sided, alpha) {
  k <- sqrt(n) * (mo$e0 - mo$e1)
  s1 <- sqrt(mo$v1)
  if (!one_sided) {
    z <- qnorm(1 - alpha / 2) * sqrt(mo$v0)
    return(pnorm((k - z) / s1) + 1 - pnorm((k + z) / s1))
  }
  z <- qnorm(1 - alpha) * sqrt(mo$v0)
  if (psi >= 1) 1 - pnorm((k + z) / s1) else pnorm((k - z) / s1)
}

powers <- character(0)
sizes <- character(0)
for (p0 in c(0.1, 0.3, 0.6)) for (phi in c(-0.1, 0, 0.2, 0.5)) for (psi in c(0.5, 1.5, 2.5)) {
  for (m_controls in c(1, 3, 10, 50)) {
    mo <- moments(p0, phi, psi, m_controls)
    if (is.null(mo)) next
    for (one_sided in c(FALSE, TRUE)) {
      alpha <- if (one_sided) 0.025 else 0.05
      for (n in c(30, 250)) {
        powers <- c(powers, sprintf("    {%s, %s, %s, %d, %s, %s, %s, %s},", num(psi), num(p0),
                                    num(phi), m_controls, num(n),
                                    if (one_sided) "true" else "false", num(alpha),
                                    num(power_of(mo, psi, n, one_sided, alpha))))
      }
    }
    for (target in c(0.8, 0.9)) {
      f <- function(n) power_of(mo, psi, n, FALSE, 0.05) - target
      if (f(1) >= 0) next
      root <- uniroot(f, c(1, 1e9), tol = 1e-10)$root
      if (abs(root - round(root)) < 1e-6) next
      sizes <- c(sizes, sprintf("    {%s, %s, %s, %d, %s, %d},", num(psi), num(p0), num(phi),
                                m_controls, num(target), as.integer(ceiling(root))))
    }
  }
}

cat(sprintf("// Written by make_matched_dupont_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {odds ratio, control exposure, correlation, controls, cases, one-sided, alpha, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
cat(powers, sep = "\n")
cat("\n};\n")
cat("// {odds ratio, control exposure, correlation, controls, target (two-sided 0.05), cases}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
cat(sizes, sep = "\n")
cat("\n};\n")
