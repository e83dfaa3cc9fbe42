# Reference sizes of a regression-based reference limit, for the
# reference-interval-regression method's tests.
# Run offline:  Rscript make_reference_interval_regression_reference.R > reference_interval_regression_reference.inc
#
# Bellera and Hanley: with z_p = qnorm(p), z_c = qnorm(1 - (1 - c)/2) and
# z_a = qnorm(1 - alpha/2), the relative margin at n is
# z_a sqrt((z_p^2/2 + D)/n) / z_c, so the size is the ceiling of
# z_a^2 (z_p^2/2 + D) / (z_c^2 Delta^2). Rows whose closed form lies within
# 1e-6 of a whole number are left out (a tie the two computations may round
# apart), and so are sizes below 3 (the method takes no fewer than 2).

options <- c(uniform = 4, normal = 5, three_groups = 2.5, at_mean = 1)

rows <- character(0)
for (alpha in c(0.2, 0.1, 0.05, 0.01)) {
  for (p in c(0.5, 0.8, 0.9, 0.95, 0.975, 0.99)) {
    for (cov in c(0.8, 0.9, 0.95, 0.99)) {
      for (delta in c(0.05, 0.1, 0.2, 0.35)) {
        for (opt in names(options)) {
          D <- options[[opt]]
          x <- qnorm(1 - alpha / 2)^2 * (qnorm(p)^2 / 2 + D) / (qnorm(1 - (1 - cov) / 2)^2 * delta^2)
          if (abs(x - round(x)) < 1e-6 || ceiling(x) < 3) next
          rows <- c(rows, sprintf("    {%.17g, %.17g, %.17g, %.17g, \"%s\", %d},", p, cov, alpha,
                                  delta, opt, as.integer(ceiling(x))))
        }
      }
    }
  }
}

cat(sprintf("// Written by make_reference_interval_regression_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {percentile, coverage, alpha, margin, covariate distribution, n}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
cat(rows, sep = "\n")
cat("\n};\n")
