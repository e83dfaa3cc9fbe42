# Reference sizes, powers and interval sizes of the one-sample (or paired) t
# test, for the one-sample method's tests.
# Run offline:  Rscript make_one_sample_reference.R > one_sample_reference.inc
#
# Sizes and powers: power.t.test(type = "one.sample", strict = TRUE so that
# both rejection regions count when two-sided, tol = 1e-12); one-sided through
# alternative = "one.sided". Interval sizes: the smallest whole n >= 2 with
# sd * qt(1 - alpha/2, n - 1) / sqrt(n) <= h, found by counting up; the
# half-widths at a given n by the same expression.

cat(sprintf("// Written by make_one_sample_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {delta, sd, alpha, power, sides, exact size, whole size}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
for (sd in c(1, 28.28)) for (es in c(0.2, 0.5, 0.8, 1.5)) for (alpha in c(0.01, 0.05, 0.1))
  for (power in c(0.8, 0.9)) for (sides in c(2, 1)) {
    delta <- es * sd
    alt <- if (sides == 2) "two.sided" else "one.sided"
    n <- power.t.test(delta = delta, sd = sd, sig.level = alpha, power = power,
                      type = "one.sample", alternative = alt, strict = TRUE, tol = 1e-12)$n
    cat(sprintf("    {%.17g, %.17g, %.17g, %.17g, %d, %.17g, %d},\n",
                delta, sd, alpha, power, sides, n, ceiling(n)))
  }
cat("};\n\n")

cat("// {n, delta, sd, alpha, sides, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
for (n in c(2, 3, 7.5, 34, 250)) for (delta in c(0, 0.3, 1.1)) for (alpha in c(0.01, 0.05))
  for (sides in c(2, 1)) {
    sd <- 1.3
    alt <- if (sides == 2) "two.sided" else "one.sided"
    p <- power.t.test(n = n, delta = delta, sd = sd, sig.level = alpha, type = "one.sample",
                      alternative = alt, strict = TRUE)$power
    cat(sprintf("    {%.17g, %.17g, %.17g, %.17g, %d, %.17g},\n", n, delta, sd, alpha, sides, p))
  }
cat("};\n\n")

half_width <- function(n, sd, alpha) sd * qt(1 - alpha / 2, n - 1) / sqrt(n)
cat("// {sd, alpha, target half-width, whole size, half-width at that size}\n")
cat("inline constexpr IntervalRow interval_rows[] = {\n")
for (sd in c(1, 28)) for (h in c(0.05, 0.25, 0.5, 1, 2)) for (alpha in c(0.01, 0.05, 0.1, 0.2)) {
  target <- h * sd
  n <- 2
  while (half_width(n, sd, alpha) > target) n <- n + 1
  cat(sprintf("    {%.17g, %.17g, %.17g, %d, %.17g},\n", sd, alpha, target, n,
              half_width(n, sd, alpha)))
}
cat("};\n")
