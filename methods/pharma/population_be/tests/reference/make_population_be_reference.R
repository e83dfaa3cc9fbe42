# Reference values of population bioequivalence in a 2x2 crossover: the
# linearised criterion lambda and its variance factor zeta written out from
# Ruda's Equations 10.8 to 10.11 in R, the continuous size at which the normal
# approximation pnorm(-lambda*sqrt(n/zeta) - qnorm(1 - alpha)) reaches the
# target power by uniroot, and the least whole size reaching it. Run offline
# from this folder:
#   Rscript make_population_be_reference.R > population_be_reference.inc
# Each row: {delta, sd_bt, sd_br, sd_wt, sd_wr, rho, theta, sigma0, alpha,
# target, lambda, zeta, continuous n, least whole n, power at that n}.

cat(sprintf("// R %s.%s (stats::qnorm, pnorm, uniroot); written by make_population_be_reference.R\n",
            R.version$major, R.version$minor))

num <- function(x) sprintf("%.17g", x)

criterion <- function(d, sbt, sbr, swt, swr, rho, theta, s0) {
  tt <- sbt^2 + swt^2
  tr <- sbr^2 + swr^2
  a <- if (tr >= s0^2) 1 + theta else 1
  zeta <- tt^2 + a^2 * tr^2 - 2 * a * rho^2 * sbt^2 * sbr^2 +
    2 * d^2 * (sbt^2 + sbr^2 - 2 * rho * sbt * sbr + swt^2 + swr^2)
  c(lambda = d^2 + tt - tr - theta * max(tr, s0^2), zeta = zeta)
}

power <- function(n, lambda, zeta, alpha) pnorm(-lambda * sqrt(n / zeta) - qnorm(1 - alpha))

cases <- list(
  c(0, 0.4, 0.4, 0.1, 0.1, 0.75, 1.7448, 0.2, 0.05, 0.8),
  c(0.2, 0.4, 0.4, 0.1, 0.1, 0.75, 1.7448, 0.2, 0.05, 0.9),
  c(-0.15, 0.3, 0.5, 0.2, 0.3, 0.5, 1.7448, 0.2, 0.05, 0.8),
  c(0.1, 0.1, 0, 0.1, 0.1, 0.9, 1.7448, 0.2, 0.05, 0.8),
  c(0.05, 0.2, 0.1, 0.15, 0.1, 1, 2.5, 0.25, 0.025, 0.85),
  c(0.3, 0.6, 0.6, 0.4, 0.4, 0.75, 1.7448, 0.2, 0.1, 0.8),
  c(0.4, 0.25, 0.35, 0.3, 0.45, 0.2, 1.7448, 0.2, 0.05, 0.95),
  c(0, 0.5, 0.3, 0.2, 0.5, -0.5, 1.2, 0.3, 0.01, 0.8),
  c(0.45, 0.1, 0.1, 0.1, 0.4, 0.75, 1.7448, 0.2, 0.05, 0.8),
  c(0.25, 0.15, 0.15, 0.1, 0.12, 1, 1.7448, 0.2, 0.05, 0.9)
)
for (x in cases) {
  k <- criterion(x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8])
  alpha <- x[9]
  target <- x[10]
  root <- uniroot(function(n) power(n, k["lambda"], k["zeta"], alpha) - target,
                  c(2, 1e7), tol = 1e-12)$root
  whole <- max(2, ceiling(root) - 2)
  while (power(whole, k["lambda"], k["zeta"], alpha) < target) whole <- whole + 1
  cat(sprintf("{%s, %s, %s, %s, %d, %s},\n",
              paste(sapply(x, num), collapse = ", "), num(k["lambda"]), num(k["zeta"]),
              num(root), as.integer(whole), num(power(whole, k["lambda"], k["zeta"], alpha))))
}
