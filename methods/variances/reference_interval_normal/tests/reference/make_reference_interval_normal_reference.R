# Reference sizes of a reference interval from normal data, for the
# reference-interval-normal method's tests.
# Run offline:  Rscript make_reference_interval_normal_reference.R > reference_interval_normal_reference.inc
#
# With z = qnorm(1 - (1 - c)/2) and z_a = qnorm(1 - alpha/2): the large-sample
# route needs the ceiling of 3 z_a^2 / (z^2 rho^2); the normal route, where
# rho = z_a sqrt((z^2 + 2)/2) / (z sqrt(N + 1)), the ceiling of
# z_a^2 (z^2 + 2) / (2 z^2 rho^2) - 1; the exact route, whose reference
# interval is 2 qt(1 - (1 - c)/2, N - 1) sqrt((N + 1)/N), the first whole N
# from its floor (the first n from 2 with rho(n) > rho(n + 1)) with
# rho(N) <= rho. Rows whose margin at the size or the size below lies within
# 1e-9 of the target are left out (a tie the two computations may settle
# apart), and so are sizes below 3.

rho_exact <- function(n, cov, alpha) {
  z <- qnorm(1 - (1 - cov) / 2)
  za <- qnorm(1 - alpha / 2)
  2 * za * sqrt((z^2 + 2) / (2 * n)) / (2 * qt(1 - (1 - cov) / 2, n - 1) * sqrt((n + 1) / n))
}

floor_exact <- function(cov, alpha) {
  for (n in 2:65) if (rho_exact(n, cov, alpha) > rho_exact(n + 1, cov, alpha)) return(n)
  66
}

rows <- character(0)
add <- function(route, cov, alpha, rho, n, tie) {
  if (tie || n < 3) return()
  rows <<- c(rows, sprintf("    {\"%s\", %.17g, %.17g, %.17g, %d},", route, cov, alpha, rho,
                           as.integer(n)))
}

for (alpha in c(0.2, 0.1, 0.05, 0.01)) {
  for (cov in c(0.8, 0.9, 0.95, 0.99)) {
    for (rho in c(0.025, 0.05, 0.1, 0.2, 0.3, 0.4)) {
      z <- qnorm(1 - (1 - cov) / 2)
      za <- qnorm(1 - alpha / 2)
      x <- 3 * za^2 / (z^2 * rho^2)
      add("large_sample", cov, alpha, rho, ceiling(x), abs(x - round(x)) < 1e-6)
      x <- za^2 * (z^2 + 2) / (2 * z^2 * rho^2) - 1
      add("normal", cov, alpha, rho, ceiling(x), abs(x - round(x)) < 1e-6)
      n <- floor_exact(cov, alpha)
      while (rho_exact(n, cov, alpha) > rho) n <- n + 1
      tie <- abs(rho_exact(n, cov, alpha) - rho) < 1e-9 ||
        abs(rho_exact(n - 1, cov, alpha) - rho) < 1e-9
      add("t_exact", cov, alpha, rho, n, tie)
    }
  }
}

cat(sprintf("// Written by make_reference_interval_normal_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {route, coverage, alpha, margin, n}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
cat(rows, sep = "\n")
cat("\n};\n")
