# Reference sizes of a simple random sample for a survey proportion, for the
# survey-proportion-simple-random method's tests.
# Run offline:  Rscript make_survey_proportion_simple_random_reference.R > survey_proportion_simple_random_reference.inc
#
# With z = qnorm(1 - alpha/2), PQ = P(1 - P) and n0 = z^2 PQ / d^2: n0 for a
# blank population; N z^2 PQ / ((N - 1) d^2 + z^2 PQ) under (N - n)/(N - 1)
# ("n_minus_one"); n0 / (1 + n0/N) under 1 - n/N ("n"); the size is the
# ceiling. The half-width is given either directly (relative 0) or as the
# relative error eps of P (relative 1, d = eps * P). Rows whose closed form
# lies within 1e-6 of a whole number are left out (a tie the two computations
# may round apart), and so are sizes below 3 (the engine reports no fewer
# than 2 units).

size_of <- function(p, d, N, alpha, convention) {
  z <- qnorm(1 - alpha / 2)
  pq <- p * (1 - p)
  n0 <- z^2 * pq / d^2
  if (is.infinite(N)) return(n0)
  if (convention == "n") n0 / (1 + n0 / N) else N * z^2 * pq / ((N - 1) * d^2 + z^2 * pq)
}

num <- function(x) if (is.infinite(x)) "infinity" else sprintf("%.17g", x)

rows <- character(0)
add <- function(p, eps, d, relative, N, alpha, convention) {
  x <- size_of(p, d, N, alpha, convention)
  if (abs(x - round(x)) < 1e-6 || ceiling(x) < 3) return()
  rows <<- c(rows, sprintf("    {%s, %s, %s, %d, %s, %s, %d, %d},", num(p), num(eps), num(d),
                           relative, num(N), num(alpha), as.integer(convention == "n_minus_one"),
                           as.integer(ceiling(x))))
}

for (alpha in c(0.05, 0.01, 2 * pnorm(-3))) {
  for (N in c(Inf, 300, 3000, 20000)) {
    for (convention in c("n", "n_minus_one")) {
      for (p in c(0.05, 0.2, 0.5, 0.8)) {
        for (d in c(0.01, 0.04, 0.08)) add(p, 0, d, 0L, N, alpha, convention)
        for (eps in c(0.1, 0.2)) add(p, eps, eps * p, 1L, N, alpha, convention)
      }
    }
  }
}

cat(sprintf("// Written by make_survey_proportion_simple_random_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {p, relative_error, half_width, relative, population, alpha, n_minus_one, n}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
cat(rows, sep = "\n")
cat("\n};\n")
