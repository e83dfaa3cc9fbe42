# Reference criterion sizes and shrinkage factors of the time-to-event
# development method, from Riley et al.'s closed forms in base R.
# Run offline:
#   Rscript make_development_survival_reference.R > development_survival_reference.inc
#
# With e = rate * follow-up, the ceiling is R2max = 1 - exp(2e(log e - 1))
# (pmsampsize's convention). With the index target t every allowance is
# scaled by t. Sizes (each the ceiling of the closed form, at least 1):
#   shrinkage   n = p / ((St - 1) log(1 - R2/St)), St = 1 - t(1 - S)
#   optimism    the same at S = R2 / (R2 + t*delta*R2max)
#   risk        the risk r0 = 1 - exp(-rate*T) at the time point T is within
#               t*m of both limits of 1 - exp(-(rate -+ h)T),
#               h = qnorm(1 - alpha/2) sqrt(rate / (n F)). The lower limit is
#               the farther: h = rate + log(exp(-rate*T) + t*m)/T and
#               n = qnorm(1 - alpha/2)^2 rate / (h^2 F), checked against the
#               root by uniroot (tol 1e-12) of the larger distance minus t*m.
# The expected shrinkage factor at a size n is the root by uniroot
# (tol 1e-15) of S - 1 - p / (n log(1 - R2/S)) on (R2, 1).
# A row entered on the Nagelkerke scale gives R2N; the method converts it
# with the same ceiling.

max_r2 <- function(rate, fu) { e <- rate * fu; 1 - exp(2 * e * (log(e) - 1)) }
shrinkage_size <- function(p, r2, s) p / ((s - 1) * log(1 - r2 / s))
whole <- function(n) max(1, ceiling(n))

shrinkage_at <- function(n, p, r2) {
  f <- function(s) s - 1 - p / (n * log(1 - r2 / s))
  uniroot(f, c(r2 * (1 + 1e-12), 1 - 1e-15), tol = 1e-15)$root
}

risk_size <- function(rate, fu, time, alpha, margin) {
  z <- qnorm(1 - alpha / 2)
  h <- rate + log(exp(-rate * time) + margin) / time
  closed <- z^2 * rate / (h^2 * fu)
  r0 <- 1 - exp(-rate * time)
  distance <- function(log_n) {
    hn <- z * sqrt(rate / (exp(log_n) * fu))
    max(1 - exp(-(rate + hn) * time) - r0, r0 - (1 - exp(-(rate - hn) * time))) - margin
  }
  root <- exp(uniroot(distance, c(log(1e-3), log(1e9)), tol = 1e-12)$root)
  stopifnot(abs(root - closed) < 1e-6 * closed)
  closed
}

row <- function(p, r2, rate, fu, time, alpha, t, nagelkerke) {
  S <- 0.9; delta <- 0.05; m <- 0.05
  ceiling_r2 <- max_r2(rate, fu)
  entered <- r2
  if (nagelkerke) r2 <- r2 * ceiling_r2
  n_shrink <- whole(shrinkage_size(p, r2, 1 - t * (1 - S)))
  n_opt <- whole(shrinkage_size(p, r2, r2 / (r2 + t * delta * ceiling_r2)))
  n_risk <- whole(risk_size(rate, fu, time, alpha, t * m))
  cat(sprintf("    {%.17g, %.17g, %d, %.17g, %.17g, %.17g, %.17g, %.17g, %d, %d, %d, %.17g},\n",
              p, entered, as.integer(nagelkerke), rate, fu, time, alpha, t,
              n_shrink, n_opt, n_risk, shrinkage_at(n_shrink, p, r2)))
}

cat(sprintf("// Written by make_development_survival_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {p, R² entered, on the Nagelkerke scale, rate, follow-up, time point, alpha,\n")
cat("//  index target, n_shrinkage, n_optimism, n_risk,\n")
cat("//  expected shrinkage factor at n_shrinkage}\n")
rates <- list(c(0.065, 2.07), c(0.1, 1), c(0.3, 3))
for (p in c(5, 25, 30)) for (r2 in c(0.02, 0.051, 0.15)) for (rf in rates)
  for (time in c(2, 10)) for (t in c(0.5, 1, 2)) row(p, r2, rf[1], rf[2], time, 0.05, t, FALSE)
for (p in c(10, 30)) for (r2n in c(0.1, 0.3)) for (rf in rates) for (alpha in c(0.01, 0.1))
  row(p, r2n, rf[1], rf[2], 2, alpha, 1, TRUE)
