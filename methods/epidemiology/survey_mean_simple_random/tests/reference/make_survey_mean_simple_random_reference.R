# Reference sizes of a simple random sample for a survey mean, for the
# survey-mean-simple-random method's tests.
# Run offline:  Rscript make_survey_mean_simple_random_reference.R > survey_mean_simple_random_reference.inc
#
# With z = qnorm(1 - alpha/2) and n0 = z^2 sigma^2 / d^2: n0 for a blank
# population; n0 / (1 + n0/N) under the correction 1 - n/N ("n"); and
# N z^2 sigma^2 / ((N - 1) d^2 + z^2 sigma^2) under (N - n)/(N - 1)
# ("n_minus_one"); the size is the ceiling. The half-width is given either
# directly (relative 0) or as the relative error eps of the mean (relative 1,
# d = eps * mean). Rows whose closed form lies within 1e-6 of a whole number
# are left out (a tie the two computations may round apart), and so are sizes
# below 3 (the engine reports no fewer than 2 units).

z_of <- function(alpha) qnorm(1 - alpha / 2)

size_of <- function(sd, d, N, alpha, convention) {
  z <- z_of(alpha)
  n0 <- z^2 * sd^2 / d^2
  if (is.infinite(N)) return(n0)
  if (convention == "n") n0 / (1 + n0 / N) else N * z^2 * sd^2 / ((N - 1) * d^2 + z^2 * sd^2)
}

num <- function(x) if (is.infinite(x)) "infinity" else sprintf("%.17g", x)

rows <- character(0)
add <- function(sd, mean, eps, d, relative, N, alpha, convention) {
  x <- size_of(sd, d, N, alpha, convention)
  if (abs(x - round(x)) < 1e-6 || ceiling(x) < 3) return()
  rows <<- c(rows, sprintf("    {%s, %s, %s, %s, %d, %s, %s, %d, %d},", num(sd), num(mean),
                           num(eps), num(d), relative, num(N), num(alpha),
                           as.integer(convention == "n_minus_one"), as.integer(ceiling(x))))
}

for (alpha in c(0.05, 0.01, 2 * pnorm(-3))) {
  for (N in c(Inf, 60, 2500, 1e5)) {
    for (convention in c("n", "n_minus_one")) {
      for (sd in c(3, 14, 50)) {
        for (d in c(0.5, 2, 7)) add(sd, 0, 0, d, 0L, N, alpha, convention)
        for (mean in c(40, 70)) {
          for (eps in c(0.05, 0.1)) add(sd, mean, eps, eps * mean, 1L, N, alpha, convention)
        }
      }
    }
  }
}

cat(sprintf("// Written by make_survey_mean_simple_random_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {sd, mean, relative_error, half_width, relative, population, alpha, n_minus_one, n}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
cat(rows, sep = "\n")
cat("\n};\n")
