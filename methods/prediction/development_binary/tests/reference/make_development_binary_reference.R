# Reference criterion sizes and shrinkage factors of the binary-outcome
# development method, from Riley et al.'s closed forms in base R.
# Run offline:
#   Rscript make_development_binary_reference.R > development_binary_reference.inc
#
# With the index target t every allowance is scaled by t: the shrinkage
# factor to hold becomes St = 1 - t(1 - S), the optimism t*delta, the margin
# t*m and the mean absolute error t*mape. Sizes (each the ceiling of the
# closed form, at least 1):
#   shrinkage   n = p / ((St - 1) log(1 - R2/St))
#   optimism    the same at S = R2 / (R2 + t*delta*R2max),
#               R2max = 1 - exp(2(phi log phi + (1 - phi) log(1 - phi)))
#   proportion  n = (qnorm(1 - alpha/2) / (t*m))^2 phi (1 - phi)
#   mape        n = exp((-0.508 + 0.259 log phi + 0.504 log p - log(t*mape)) / 0.544),
#               for p <= 30 only (-1 in the table above that)
# The expected shrinkage factor at a size n is the root by uniroot
# (tol 1e-15) of S - 1 - p / (n log(1 - R2/S)) on (R2, 1).
# A row entered on the Nagelkerke scale gives R2N; the method converts it
# with the same ceiling.

max_r2 <- function(phi) 1 - exp(2 * (phi * log(phi) + (1 - phi) * log(1 - phi)))
shrinkage_size <- function(p, r2, s) p / ((s - 1) * log(1 - r2 / s))
whole <- function(n) max(1, ceiling(n))

shrinkage_at <- function(n, p, r2) {
  f <- function(s) s - 1 - p / (n * log(1 - r2 / s))
  uniroot(f, c(r2 * (1 + 1e-12), 1 - 1e-15), tol = 1e-15)$root
}

row <- function(p, r2, phi, alpha, t, nagelkerke) {
  S <- 0.9; delta <- 0.05; m <- 0.05; mape <- 0.05
  ceiling_r2 <- max_r2(phi)
  if (nagelkerke) { r2n <- r2; r2 <- r2n * ceiling_r2 } else r2n <- NA
  st <- 1 - t * (1 - S)
  so <- r2 / (r2 + t * delta * ceiling_r2)
  n_shrink <- whole(shrinkage_size(p, r2, st))
  n_opt <- whole(shrinkage_size(p, r2, so))
  n_prop <- whole((qnorm(1 - alpha / 2) / (t * m))^2 * phi * (1 - phi))
  n_mape <- if (p <= 30)
    whole(exp((-0.508 + 0.259 * log(phi) + 0.504 * log(p) - log(t * mape)) / 0.544)) else -1
  entered <- if (nagelkerke) r2n else r2
  cat(sprintf("    {%.17g, %.17g, %d, %.17g, %.17g, %.17g, %d, %d, %d, %d, %.17g},\n",
              p, entered, as.integer(nagelkerke), phi, alpha, t,
              n_shrink, n_opt, n_prop, n_mape, shrinkage_at(n_shrink, p, r2)))
}

cat(sprintf("// Written by make_development_binary_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {p, R² entered, on the Nagelkerke scale, phi, alpha, index target,\n")
cat("//  n_shrinkage, n_optimism, n_proportion, n_mape (-1: not evaluated),\n")
cat("//  expected shrinkage factor at n_shrinkage}\n")
for (p in c(5, 20, 30, 31)) for (r2 in c(0.05, 0.1, 0.288)) for (phi in c(0.05, 0.174, 0.5))
  for (t in c(0.5, 1, 2)) row(p, r2, phi, 0.05, t, FALSE)
for (p in c(8, 24)) for (r2n in c(0.15, 0.3)) for (phi in c(0.1, 0.3)) for (alpha in c(0.01, 0.1))
  row(p, r2n, phi, alpha, 1, TRUE)
