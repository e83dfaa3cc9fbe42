# Reference numbers of clusters of a one-stage cluster sample for a survey
# proportion, for the survey-proportion-cluster method's tests.
# Run offline:  Rscript make_survey_proportion_cluster_reference.R > survey_proportion_cluster_reference.inc
#
# With z = qnorm(1 - alpha/2), Kish's design effect
# DEFF = 1 + icc (M (1 + CV^2) - 1) and the unit variance V (P(1 - P)):
# K = ceiling(z^2 V DEFF / (M d^2)). The half-width is given either directly
# (relative 0) or as a relative error eps of P (relative 1, d = eps * P; the
# second column is unused). Rows whose closed form lies within 1e-6 of a whole
# number are left out (a tie the two computations may round apart), and so
# are sizes below 3 (the engine reports no fewer than 2).

num <- function(x) sprintf("%.17g", x)

rows <- character(0)
add <- function(p, unused, eps, d, relative, m, cv, icc, alpha) {
  z <- qnorm(1 - alpha / 2)
  deff <- 1 + icc * (m * (1 + cv^2) - 1)
  x <- z^2 * p * (1 - p) * deff / (m * d^2)
  if (abs(x - round(x)) < 1e-6 || ceiling(x) < 3) return()
  rows <<- c(rows, sprintf("    {%s, %s, %s, %s, %d, %s, %s, %s, %s, %d},", num(p), num(unused),
                           num(eps), num(d), relative, num(m), num(cv), num(icc), num(alpha),
                           as.integer(ceiling(x))))
}

for (alpha in c(0.05, 0.01, 2 * pnorm(-3))) {
  for (m in c(1, 3, 10, 25.5)) {
    for (cv in c(0, 0.3, 0.8)) {
      for (icc in c(0, 0.01, 0.1, 0.4)) {
        for (p in c(0.05, 0.2, 0.4, 0.5)) {
          for (d in c(0.02, 0.05, 0.1)) add(p, 0, 0, d, 0L, m, cv, icc, alpha)
          for (eps in c(0.1, 0.25)) add(p, 0, eps, eps * p, 1L, m, cv, icc, alpha)
        }
      }
    }
  }
}

cat(sprintf("// Written by make_survey_proportion_cluster_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {p, unused, relative_error, half_width, relative, cluster_size, cv, icc, alpha, clusters}\n")
cat("inline constexpr ClusterRow cluster_rows[] = {\n")
cat(rows, sep = "\n")
cat("\n};\n")
