# Reference criterion sizes of the continuous-outcome validation method,
# from Archer et al.'s closed forms and qchisq in base R.
# Run offline:
#   Rscript make_validation_continuous_reference.R > validation_continuous_reference.inc
#
# With the index target t every allowance is scaled by t. Sizes, each the
# ceiling of the root less 1e-9 (as the method rounds) and at least the
# criterion's smallest size:
#   R²        n = 4 R2 (1 - R2)^2 / (t se)^2                        (at least 1)
#   CITL      n = sd^2 (1 - R2citl) / (t se)^2                       (at least 1)
#   slope     n = 1 + slope^2 (1 - R2cal) / ((t se)^2 R2cal)         (at least 2)
#   variances the root by uniroot (tol 1e-12) in n of
#             max(sqrt(qchisq(1 - a/2, v)/v), sqrt(v/qchisq(a/2, v))) - 1 - t(M - 1),
#             v = n - 2                                              (at least 3)

whole <- function(n, low) max(low, ceiling(n - 1e-9))

variance_size <- function(m, alpha, t) {
  f <- function(n) {
    v <- n - 2
    max(sqrt(qchisq(1 - alpha / 2, v) / v), sqrt(v / qchisq(alpha / 2, v))) - 1 - t * (m - 1)
  }
  if (f(3) <= 0) return(3)
  whole(uniroot(f, c(3, 1e9), tol = 1e-12)$root, 3)
}

row <- function(r2, sd, citl, cal, slope, r2_se, citl_se, slope_se, m, alpha, t) {
  rc <- if (is.na(citl)) r2 else citl
  rk <- if (is.na(cal)) r2 else cal
  n_r2 <- whole(4 * r2 * (1 - r2)^2 / (t * r2_se)^2, 1)
  n_citl <- whole(sd^2 * (1 - rc) / (t * citl_se)^2, 1)
  n_slope <- whole(1 + slope^2 * (1 - rk) / ((t * slope_se)^2 * rk), 2)
  n_var <- variance_size(m, alpha, t)
  blank <- function(x) if (is.na(x)) "-1" else sprintf("%.17g", x)
  cat(sprintf("    {%.17g, %.17g, %s, %s, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %d, %d, %d, %d},\n",
              r2, sd, blank(citl), blank(cal), slope, r2_se, citl_se, slope_se, m, alpha, t,
              n_r2, n_citl, n_slope, n_var))
}

cat(sprintf("// Written by make_validation_continuous_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {R², SD, R² of the CITL model (-1: blank), R² of the calibration model (-1: blank),\n")
cat("//  slope, R² SE, CITL SE, slope SE, variance margin, alpha, index target,\n")
cat("//  n_r_squared, n_citl, n_slope, n_variance}\n")
for (r2 in c(0.3, 0.5, 0.9)) for (sd in c(0.3, 20)) for (t in c(0.5, 1, 2))
  row(r2, sd, NA, NA, 1, 0.0255, 2.5, 0.051, 1.1, 0.05, t)
for (slope in c(0.8, 1.2)) for (m in c(1.05, 1.2)) for (alpha in c(0.01, 0.1))
  row(0.4, 22.3, 0.35, 0.3, slope, 0.02, 1.2755102040816326, 0.07653061224489796, m, alpha, 1)
