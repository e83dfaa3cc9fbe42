# Reference powers, sizes and interval sizes of the chi-square test and
# interval of one variance, for the one-sample variance method's tests.
# Run offline:  Rscript make_one_sample_reference.R > one_sample_reference.inc
#
# Powers: pchisq and qchisq at theta = sigma^2/sigma0^2 on n - 1 degrees of
# freedom. Sizes: the smallest whole n >= 2 whose power reaches the target,
# counting up. Interval sizes: the smallest whole n >= 2 whose half-width
# (variance or SD scale, the variance inflated by qf or qchisq under a
# tolerance probability) is at most the target; relative-error sizes: the
# smallest n whose r, the root by uniroot (tol 1e-14) of
# pchisq((1 + r)k, k) - pchisq((1 - r)k, k) = 1 - alpha (squares of 1 +- r on
# the SD scale), is at most the target (r is 1 when no r below 1 covers).

chi_power <- function(theta, n, alpha, sides) {
  k <- n - 1
  if (sides == 1) {
    if (theta >= 1) 1 - pchisq(qchisq(1 - alpha, k) / theta, k)
    else pchisq(qchisq(alpha, k) / theta, k)
  } else {
    1 - pchisq(qchisq(1 - alpha / 2, k) / theta, k) + pchisq(qchisq(alpha / 2, k) / theta, k)
  }
}

half_width <- function(v, n, alpha, sd_scale, tp = NA, pilot = NA) {
  k <- n - 1
  if (!is.na(tp)) v <- if (!is.na(pilot)) v * qf(tp, k, pilot - 1) else v * qchisq(tp, k) / k
  lo <- k * v / qchisq(1 - alpha / 2, k)
  up <- k * v / qchisq(alpha / 2, k)
  if (sd_scale) (sqrt(up) - sqrt(lo)) / 2 else (up - lo) / 2
}

relative_error <- function(n, alpha, sd_scale) {
  k <- n - 1
  coverage <- function(r) {
    if (sd_scale) pchisq((1 + r)^2 * k, k) - pchisq((1 - r)^2 * k, k)
    else pchisq((1 + r) * k, k) - pchisq((1 - r) * k, k)
  }
  # No r below 1 covers: the estimate is never that close, r is 1.
  if (coverage(1 - 1e-12) < 1 - alpha) return(1)
  uniroot(function(r) coverage(r) - (1 - alpha), c(1e-12, 1 - 1e-12), tol = 1e-14)$root
}

first_n <- function(ok) { n <- 2; while (!ok(n)) n <- n + 1; n }

cat(sprintf("// Written by make_one_sample_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {theta, n, alpha, sides, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
for (theta in c(0.3, 0.7, 1, 1.4, 2.5)) for (n in c(2, 5, 17.5, 60)) for (alpha in c(0.01, 0.05))
  for (sides in c(2, 1))
    cat(sprintf("    {%.17g, %.17g, %.17g, %d, %.17g},\n", theta, n, alpha, sides,
                chi_power(theta, n, alpha, sides)))
cat("};\n\n")

cat("// {theta, alpha, sides, power target, whole size}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
for (theta in c(0.4, 0.6, 1.5, 2, 3)) for (alpha in c(0.01, 0.05)) for (sides in c(2, 1))
  for (target in c(0.8, 0.9))
    cat(sprintf("    {%.17g, %.17g, %d, %.17g, %d},\n", theta, alpha, sides, target,
                first_n(function(n) chi_power(theta, n, alpha, sides) >= target)))
cat("};\n\n")

cat("// {variance, alpha, sd scale, tolerance probability (0: none), pilot (0: none), half-width, whole size}\n")
cat("inline constexpr IntervalRow interval_rows[] = {\n")
for (v in c(4, 24)) for (alpha in c(0.01, 0.05)) for (sd_scale in c(0, 1))
  for (tp in c(NA, 0.8)) for (pilot in c(NA, 15)) {
    if (is.na(tp) && !is.na(pilot)) next
    h <- if (sd_scale == 1) sqrt(v) / 5 else v / 3
    n <- first_n(function(n) half_width(v, n, alpha, sd_scale == 1, tp, pilot) <= h)
    cat(sprintf("    {%.17g, %.17g, %d, %.17g, %.17g, %.17g, %d},\n", v, alpha, sd_scale,
                ifelse(is.na(tp), 0, tp), ifelse(is.na(pilot), 0, pilot), h, n))
  }
cat("};\n\n")

cat("// {alpha, sd scale, relative error, whole size}\n")
cat("inline constexpr RelativeRow relative_rows[] = {\n")
for (alpha in c(0.05, 0.2)) for (sd_scale in c(0, 1)) for (r in c(0.1, 0.3, 0.5)) {
  lo <- 2; hi <- 2
  while (relative_error(hi, alpha, sd_scale == 1) > r) { lo <- hi; hi <- hi * 2 }
  while (hi - lo > 1) { mid <- (lo + hi) %/% 2
    if (relative_error(mid, alpha, sd_scale == 1) > r) lo <- mid else hi <- mid }
  n <- if (relative_error(lo, alpha, sd_scale == 1) <= r) lo else hi
  cat(sprintf("    {%.17g, %d, %.17g, %d},\n", alpha, sd_scale, r, n))
}
cat("};\n")
