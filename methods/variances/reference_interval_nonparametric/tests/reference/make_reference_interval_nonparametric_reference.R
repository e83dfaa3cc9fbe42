# Reference sizes of a rank-based reference interval, for the
# reference-interval-nonparametric method's tests.
# Run offline:  Rscript make_reference_interval_nonparametric_reference.R > reference_interval_nonparametric_reference.inc
#
# Machin's equation 21.14: with z = qnorm(1 - (1 - c)/2), z_a = qnorm(1 - alpha/2)
# and eta = sqrt((alpha/2)(1 - alpha/2)) / dnorm(z_a), the relative margin at N
# is (z_a / z) sqrt(sqrt(3) eta / N), so the size is the ceiling of
# sqrt(3) eta z_a^2 / (z^2 rho^2). Rows whose closed form lies within 1e-6 of
# a whole number are left out (a tie the two computations may round apart),
# and so are sizes below 3 (the method takes no fewer than 2).

rows <- character(0)
for (alpha in c(0.2, 0.1, 0.05, 0.01)) {
  for (cov in c(0.8, 0.9, 0.95, 0.99)) {
    for (rho in c(0.025, 0.05, 0.1, 0.2, 0.3, 0.4)) {
      za <- qnorm(1 - alpha / 2)
      eta <- sqrt((alpha / 2) * (1 - alpha / 2)) / dnorm(za)
      x <- sqrt(3) * eta * za^2 / (qnorm(1 - (1 - cov) / 2)^2 * rho^2)
      if (abs(x - round(x)) < 1e-6 || ceiling(x) < 3) next
      rows <- c(rows, sprintf("    {%.17g, %.17g, %.17g, %d},", cov, alpha, rho,
                              as.integer(ceiling(x))))
    }
  }
}

cat(sprintf("// Written by make_reference_interval_nonparametric_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {coverage, alpha, margin, n}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
cat(rows, sep = "\n")
cat("\n};\n")
