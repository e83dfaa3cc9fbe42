# Reference sizes of the capability intervals, for the capability-cp-interval
# and capability-cpk-interval methods' tests.
# Run offline:  Rscript make_capability_interval_reference.R > capability_interval_reference.inc
#
# Cp: the half-width of the chi-square interval at n is
# c (sqrt(qchisq(1 - a/2, n - 1)/(n - 1)) - sqrt(qchisq(a/2, n - 1)/(n - 1)))/2,
# and the size the first whole n from 2 at which it is at most the target
# (found by bisection on whole sizes, the half-width falling in n). Cpk:
# Mathews's half-width z sqrt(1/(9n) + c^2/(2n)) gives the ceiling of
# z^2 (1/9 + c^2/2) / h^2. Rows whose half-width at the size or the size
# below lies within 1e-9 of the target are left out, and so are sizes below 3.

hw_cp <- function(n, c, a) {
  df <- n - 1
  c * (sqrt(qchisq(1 - a / 2, df) / df) - sqrt(qchisq(a / 2, df) / df)) / 2
}
hw_cpk <- function(n, c, a) qnorm(1 - a / 2) * sqrt(1 / (9 * n) + c^2 / (2 * n))

first_n <- function(hw, c, a, h) {
  lo <- 2
  if (hw(lo, c, a) <= h) return(lo)
  hi <- 4
  while (hw(hi, c, a) > h) hi <- hi * 2
  while (hi - lo > 1) {
    mid <- (lo + hi) %/% 2
    if (hw(mid, c, a) <= h) hi <- mid else lo <- mid
  }
  hi
}

rows <- character(0)
for (variant in c(0L, 1L)) {
  hw <- if (variant == 0L) hw_cp else hw_cpk
  for (a in c(0.2, 0.1, 0.05, 0.01)) {
    for (c in c(0.5, 1, 1.33, 2, 3)) {
      for (w in c(0.05, 0.1, 0.2, 0.5)) {
        h <- w / 2
        n <- first_n(hw, c, a, h)
        if (n < 3 || abs(hw(n, c, a) - h) < 1e-9 || abs(hw(n - 1, c, a) - h) < 1e-9) next
        rows <- c(rows, sprintf("    {%d, %.17g, %.17g, %.17g, %d},", variant, c, a, w,
                                as.integer(n)))
      }
    }
  }
}

cat(sprintf("// Written by make_capability_interval_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {cpk, index, alpha, width, n}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
cat(rows, sep = "\n")
cat("\n};\n")
