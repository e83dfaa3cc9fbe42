# Independent powers and sizes of the parallel QT/QTc design with K replicate
# recordings per subject: with the replicate factor f = rho + (1 - rho)/K,
# equal groups of n are pwr.norm.test at d = delta/sqrt(2f) (two-sided), and
# unequal groups (r·n treated) the two-sided z power from pnorm and qnorm at
# se = sqrt((1/n + 1/(r n)) f). The size is the least whole n whose power
# reaches the target, found by stepping through whole sizes.
# Run: Rscript make_qt_parallel_reference.R > qt_parallel_reference.inc
# (writes the rows read by qt_parallel_reference_test.cpp).
suppressPackageStartupMessages(library(pwr))
power_at <- function(delta, k, rho, r, n, alpha) {
  f <- rho + (1 - rho) / k
  if (r == 1) return(pwr.norm.test(d = delta / sqrt(2 * f), n = n, sig.level = alpha)$power)
  z <- qnorm(1 - alpha / 2)
  se <- sqrt((1 / n + 1 / (r * n)) * f)
  pnorm(delta / se - z) + pnorm(-delta / se - z)
}
least <- function(delta, k, rho, r, alpha, target) {
  n <- 1
  while (power_at(delta, k, rho, r, n, alpha) < target) n <- n + 1
  n
}
cat(sprintf("// %s, pwr %s: make_qt_parallel_reference.R\n", R.version.string,
            packageVersion("pwr")))
cat("// delta (d/sigma), K, rho, allocation r, alpha, n, power at n, target, least whole n\n")
for (delta in c(0.2, 0.4, -0.5, 1)) for (k in c(1, 3, 5)) for (rho in c(0, 0.5, 0.8, 1))
  for (r in c(1, 2)) for (alpha in c(0.05, 0.01)) {
    n <- if (delta == 1) 7.5 else 40
    target <- if (alpha == 0.05) 0.8 else 0.9
    cat(sprintf("{%.17g, %d, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %d},\n", delta, k, rho,
                r, alpha, n, power_at(delta, k, rho, r, n, alpha), target,
                least(delta, k, rho, r, alpha, target)))
  }
