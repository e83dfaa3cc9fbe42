# Independent powers and sizes of the crossover QT/QTc design with K replicate
# recordings per subject and a random period effect of variance gamma times a
# recording's: the two-sided z power from pnorm and qnorm at
# se = sqrt(gamma + f/n), f = rho + (1 - rho)/K, n subjects per sequence; the
# ceiling is the power at se = sqrt(gamma), and the size the least whole n
# whose power reaches the target (0 when the ceiling is below it).
# Run: Rscript make_qt_crossover_reference.R > qt_crossover_reference.inc
# (writes the rows read by qt_crossover_reference_test.cpp).
power_se <- function(delta, se, alpha) {
  z <- qnorm(1 - alpha / 2)
  pnorm(delta / se - z) + pnorm(-delta / se - z)
}
power_at <- function(delta, k, rho, gamma, n, alpha)
  power_se(delta, sqrt(gamma + (rho + (1 - rho) / k) / n), alpha)
least <- function(delta, k, rho, gamma, alpha, target) {
  if (gamma > 0 && power_se(delta, sqrt(gamma), alpha) < target) return(0)
  n <- 1
  while (power_at(delta, k, rho, gamma, n, alpha) < target) n <- n + 1
  n
}
cat(sprintf("// %s: make_qt_crossover_reference.R\n", R.version.string))
cat("// delta (d/sigma), K, rho, gamma, alpha, n, power at n, ceiling, target, least whole n\n")
for (delta in c(0.3, -0.4, 0.6)) for (k in c(1, 3, 5)) for (rho in c(0.2, 0.8, 1))
  for (gamma in c(0, 0.002, 0.01, 0.05)) for (alpha in c(0.05, 0.01)) {
    n <- 25
    target <- if (alpha == 0.05) 0.8 else 0.9
    ceiling <- if (gamma > 0) power_se(delta, sqrt(gamma), alpha) else 1
    cat(sprintf("{%.17g, %d, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %d},\n", delta, k,
                rho, gamma, alpha, n, power_at(delta, k, rho, gamma, n, alpha), ceiling, target,
                least(delta, k, rho, gamma, alpha, target)))
  }
