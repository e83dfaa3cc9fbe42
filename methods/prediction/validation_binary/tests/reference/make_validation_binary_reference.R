# Reference values of the binary-outcome validation method, from R's
# integrate and uniroot in base R.
# Run offline:
#   Rscript make_validation_binary_reference.R > validation_binary_reference.inc
#
# The expectations over the linear predictor x are integrated by integrate
# (rel.tol 1e-13): a normal and the two normals over x, twelve SDs each
# side; a beta distribution of the risks over the risk r in (0, 1) with
# dbeta, x = qlogis(r), an independent route from the method's integral on
# the logit scale (shapes below 1: the logit-scale density over the whole
# line). The calibration intercept and the two normals'
# non-events' mean are uniroot's roots (tol 1e-14) of the mean risk less φ.
# With p = plogis(α + βx) and w = p(1 − p):
#   I_α = E w, I_αβ = E x w, I_β = E x² w;
#   sensitivity = E[p; x > x*] / E p, specificity = 1 − E[1 − p; x > x*] / (1 − E p),
#   x* = (qlogis(t) − α)/β.
# Standard errors from the interval widths: asinh(w/(2r))/z for ln(O/E),
# w/(2z) for the slope and the C-statistic, z = qnorm(1 − α/2). With the
# index target t every allowance is scaled by t. Sizes, each the ceiling of
# the root less 1e-9 (as the method rounds) and at least the criterion's
# smallest size:
#   O/E          (1 − φ)/(φ (t se)²)
#   slope        I_α / ((I_α I_β − I_αβ²) (t se)²)
#   C-statistic  uniroot (tol 1e-12) of SE(C) at n less t se, at least 2
#   net benefit  V/(t se)²

options(digits = 17)
tol <- 1e-13

whole <- function(n, low) max(low, ceiling(n - 1e-9))

# E g over the description, optionally above the cut x* only.
expectation <- function(form, p1, p2, phi, g, cut = -Inf) {
  if (form == 1 && min(p1, p2) < 1) {
    # Shapes below 1 put poles at the ends of (0, 1) that integrate calls
    # divergent: on the logit scale the density is smooth.
    f <- function(x) exp(p1 * x - (p1 + p2) * log1p(exp(x)) - lbeta(p1, p2)) * g(x)
    return(integrate(f, cut, Inf, rel.tol = tol, subdivisions = 2000L)$value)
  }
  if (form == 1) {
    lower <- if (is.finite(cut)) plogis(cut) else 0
    f <- function(r) dbeta(r, p1, p2) * g(qlogis(r))
    return(integrate(f, lower, 1, rel.tol = tol, subdivisions = 2000L)$value)
  }
  if (form == 0) {
    lo <- p1 - 12 * p2; hi <- p1 + 12 * p2
    f <- function(x) dnorm(x, p1, p2) * g(x)
  } else {
    s <- sqrt(p2)
    lo <- p1 - 12 * s; hi <- p1 + p2 + 12 * s
    f <- function(x) (phi * dnorm(x, p1 + p2, s) + (1 - phi) * dnorm(x, p1, s)) * g(x)
  }
  lo <- max(lo, cut)
  if (lo >= hi) return(0)
  integrate(f, lo, hi, rel.tol = tol, subdivisions = 2000L)$value
}

cstat_se <- function(n, c, phi) {
  sqrt(c * (1 - c) * (1 + (n / 2 - 1) * (1 - c) / (2 - c) + (n / 2 - 1) * c / (1 + c)) /
         (n^2 * phi * (1 - phi)))
}

# form: 0 normal (mean, sd), 1 beta (a, b), 2 two normals (p1, p2 unused).
row <- function(form, p1, p2, phi, c, slope, threshold, nb_se, oe_w, oe_r, slope_w,
                cstat_w, alpha, t) {
  if (form == 2) {
    v <- 2 * qnorm(c)^2
    m <- uniroot(function(m) expectation(2, m, v, phi, plogis) - phi, c(-40, 40),
                 tol = 1e-14)$root
    p1 <- m; p2 <- v
  }
  a <- if (slope == 1) 0 else
    uniroot(function(a) expectation(form, p1, p2, phi, function(x) plogis(a + slope * x)) - phi,
            c(-40, 40), tol = 1e-14)$root
  p <- function(x) plogis(a + slope * x)
  w <- function(x) plogis(a + slope * x) * plogis(-(a + slope * x))
  i_a <- expectation(form, p1, p2, phi, w)
  i_ab <- expectation(form, p1, p2, phi, function(x) x * w(x))
  i_b <- expectation(form, p1, p2, phi, function(x) x^2 * w(x))
  implied <- expectation(form, p1, p2, phi, p)
  z <- qnorm(1 - alpha / 2)
  oe_se <- asinh(oe_w / (2 * oe_r)) / z
  slope_se <- slope_w / (2 * z)
  c_se <- cstat_w / (2 * z)
  n_oe <- whole((1 - phi) / (phi * (t * oe_se)^2), 1)
  n_slope <- whole(i_a / ((i_a * i_b - i_ab^2) * (t * slope_se)^2), 1)
  n_cstat <- whole(uniroot(function(n) cstat_se(n, c, phi) - t * c_se, c(2, 1e9),
                           tol = 1e-12)$root, 2)
  sens <- -1; spec <- -1; n_nb <- -1
  if (threshold > 0) {
    cut <- (qlogis(threshold) - a) / slope
    sens <- expectation(form, p1, p2, phi, p, cut) / implied
    spec <- 1 - expectation(form, p1, p2, phi, function(x) plogis(-(a + slope * x)), cut) /
      (1 - implied)
    k <- ((1 - phi) / phi) * (threshold / (1 - threshold))
    v <- sens * (1 - sens) / phi + k^2 * spec * (1 - spec) / (1 - phi) +
      k^2 * (1 - spec)^2 / (phi * (1 - phi))
    n_nb <- whole(v / (t * nb_se)^2, 1)
  }
  cat(sprintf(paste0("    {%d, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, ",
                     "%.17g, %.17g, %.17g, %.17g,\n     %.17g, %.17g, %.17g, %.17g, %.17g, ",
                     "%.17g, %.17g, %.17g, %.17g, %d, %d, %d, %d},\n"),
              form, if (form == 2) 0 else p1, if (form == 2) 0 else p2, phi, c, slope,
              threshold, nb_se, oe_w, oe_r, slope_w, cstat_w, alpha, t,
              i_a, i_ab, i_b, implied, a, p1, p2, sens, spec, n_oe, n_slope, n_cstat, n_nb))
}

cat(sprintf("// Written by make_validation_binary_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {form (0 normal, 1 beta, 2 two normals), mean or a, sd or b, phi, C, slope,\n")
cat("//  threshold (-1: none), nb SE, O/E width, O/E ratio, slope width, C width, alpha,\n")
cat("//  index target,\n")
cat("//  I_alpha, I_alpha_beta, I_beta, implied proportion, intercept, mean or a,\n")
cat("//  sd, b or the two normals' variance, sensitivity, specificity (-1: none), n_oe,\n")
cat("//  n_slope, n_cstat,\n")
cat("//  n_net_benefit (-1: none)}\n")
row(0, -1.75, 1.47, 0.22, 0.8, 1, -1, 0.051, 0.2, 1, 0.2, 0.1, 0.05, 1)
row(0, -1.75, 1.47, 0.22, 0.8, 0.8, 0.3, 0.051, 0.2, 1, 0.2, 0.1, 0.05, 1)
row(0, -5.799, 2.237, 0.018, 0.8, 1.2, 0.08, 0.051, 0.5, 1.1, 0.2, 0.1, 0.1, 1)
row(0, -2.469, 0.8491, 0.1, 0.72, 1, 0.1, 0.04, 0.2, 1, 0.3, 0.1, 0.05, 0.5)
row(0, -1.5, 3, 0.3, 0.9, 0.7, 0.5, 0.051, 0.2, 1, 0.2, 0.05, 0.05, 2)
row(1, 2, 8, 0.2, 0.75, 1, 0.2, 0.051, 0.2, 1, 0.2, 0.1, 0.05, 1)
row(1, 20, 200, 0.0909, 0.7, 1, 0.1, 0.051, 0.2, 1, 0.2, 0.1, 0.05, 1)
row(1, 200, 20, 0.9, 0.7, 0.8, 0.9, 0.051, 0.2, 1, 0.2, 0.1, 0.05, 1)
row(1, 5, 1000, 0.005, 0.7, 0.8, 0.01, 0.051, 0.2, 1, 0.2, 0.1, 0.05, 1)
row(1, 500, 500, 0.5, 0.6, 1.3, -1, 0.051, 0.2, 1, 0.2, 0.1, 0.05, 1)
row(1, 0.1, 0.1, 0.5, 0.8, 0.8, 0.5, 0.051, 0.2, 1, 0.2, 0.1, 0.05, 1)
row(1, 0.5, 1.5, 0.25, 0.78, 1.1, 0.1, 0.051, 0.2, 1, 0.2, 0.1, 0.01, 1)
row(2, 0, 0, 0.018, 0.8, 1, -1, 0.051, 0.2, 1, 0.2, 0.1, 0.05, 1)
row(2, 0, 0, 0.1, 0.72, 0.8, 0.15, 0.051, 0.2, 1, 0.2, 0.1, 0.05, 1)
row(2, 0, 0, 0.3, 0.85, 1.1, 0.4, 0.051, 0.3, 0.9, 0.2, 0.1, 0.01, 1)
row(2, 0, 0, 0.5, 0.95, 0.8, 0.6, 0.051, 0.2, 1, 0.2, 0.1, 0.05, 1)
