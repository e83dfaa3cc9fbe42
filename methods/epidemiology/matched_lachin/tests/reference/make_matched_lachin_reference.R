# Reference powers and numbers of matched sets of the two matched case-control
# designs by the conditional logistic score test, for their tests.
# Run offline:  Rscript make_matched_lachin_reference.R > matched_lachin_reference.inc
#
# With V the exposure's variance (p (1 - p) for a binary exposure, sd^2 for
# a quantitative one), I = V (1 - R2) MD MH / (MD + MH) and the drift
# d = log(OR) sqrt(N I): the power is pnorm(d - z) + pnorm(-d - z) with
# z = qnorm(1 - alpha/2) two-sided, pnorm(|d| - qnorm(1 - alpha)) one-sided.
# The number of sets is the root of power(N) = target found by uniroot
# (tol 1e-12), rounded up; roots within 1e-6 of a whole number are left out
# (a tie the two computations may round apart).

num <- function(x) sprintf("%.17g", x)

power_of <- function(kind, or, x, r2, md, mh, n, one_sided, alpha) {
  v <- if (kind == 0) x * (1 - x) else x^2
  d <- log(or) * sqrt(n * v * (1 - r2) * md * mh / (md + mh))
  if (one_sided) pnorm(abs(d) - qnorm(1 - alpha))
  else pnorm(d - qnorm(1 - alpha / 2)) + pnorm(-d - qnorm(1 - alpha / 2))
}

powers <- character(0)
sizes <- character(0)
designs <- list(list(0, 0.3), list(0, 0.05), list(1, 1.3), list(1, 0.4))
for (d in designs) {
  kind <- d[[1]]; x <- d[[2]]
  for (or in c(0.4, 1.5, 3)) for (r2 in c(0, 0.35)) for (mh in c(1, 4)) {
    for (md in c(1, 2)) for (one_sided in c(FALSE, TRUE)) {
      # Two-sided at 0.05, one-sided at 0.01.
      alpha <- if (one_sided) 0.01 else 0.05
      for (n in c(5, 333.5)) {
        p <- power_of(kind, or, x, r2, md, mh, n, one_sided, alpha)
        powers <- c(powers, sprintf("    {%d, %s, %s, %s, %d, %d, %s, %s, %s, %s},", kind,
                                    num(or), num(x), num(r2), md, mh, num(n),
                                    if (one_sided) "true" else "false", num(alpha), num(p)))
      }
      for (target in c(0.8, 0.9)) {
        f <- function(n) power_of(kind, or, x, r2, md, mh, n, one_sided, alpha) - target
        if (f(1) >= 0) next
        root <- uniroot(f, c(1, 1e9), tol = 1e-12)$root
        if (abs(root - round(root)) < 1e-6) next
        sizes <- c(sizes, sprintf("    {%d, %s, %s, %s, %d, %d, %s, %s, %s, %d},", kind,
                                  num(or), num(x), num(r2), md, mh,
                                  if (one_sided) "true" else "false", num(alpha), num(target),
                                  as.integer(ceiling(root))))
      }
    }
  }
}

cat(sprintf("// Written by make_matched_lachin_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {kind, odds ratio, exposure, R2, cases, controls, sets, one-sided, alpha, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
cat(powers, sep = "\n")
cat("\n};\n")
cat("// {kind, odds ratio, exposure, R2, cases, controls, one-sided, alpha, target, sets}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
cat(sizes, sep = "\n")
cat("\n};\n")
