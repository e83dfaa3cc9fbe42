# Reference powers and sizes of Deming regression (Linnet's shifted t), for
# the method's tests.
# Run offline:  Rscript make_deming_reference.R > deming_reference.inc
#
# With x_m = (x_min + x_max)/2, V_x = (x_max - x_min)^2/12, sigma = CV x_m,
# df = N - 2 and t = qt(1 - alpha/2, df):
#   intercept's power pt(|A| sqrt(N)/(sigma sqrt(1 + x_m^2/V_x)) - t, df),
#   slope's power pt(|B - 1| sqrt(N)/(CV x_m/sqrt(V_x)) - t, df),
#   both: the smaller. Sizes: the least whole N from 4 whose power reaches the
# target, by a walk upwards. R's pt and qt in doubles.

powers <- function(A, B, lo, hi, cv, N, a) {
  xm <- (lo + hi) / 2; vx <- (hi - lo)^2 / 12; s <- cv * xm; df <- N - 2
  t <- qt(1 - a / 2, df)
  c(pt(abs(A) * sqrt(N) / (s * sqrt(1 + xm^2 / vx)) - t, df),
    pt(abs(B - 1) * sqrt(N) / (cv * xm / sqrt(vx)) - t, df))
}
power <- function(A, B, lo, hi, cv, N, a, based) {
  p <- powers(A, B, lo, hi, cv, N, a)
  if (based == 1) return(p[2])
  if (based == 2) return(p[1])
  min(p)
}
least <- function(meets) { n <- 4; while (!meets(n)) n <- n + 1; n }

fmt <- function(x) sprintf("%.17g", x)
input <- function(x) as.character(x)

cat(sprintf("// Written by make_deming_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {A, B, x_min, x_max, CV, specimens, alpha, intercept's power, slope's power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
cases <- list(c(0.2, 1.03, 3, 6, 0.02), c(0.35, 1.058333, 3, 6, 0.02), c(-1.5, 0.9, 10, 100, 0.05),
              c(0.01, 1.2, -1, 2, 0.1), c(3, 1.001, 50, 60, 0.005))
for (cs in cases) for (N in c(4, 6.5, 30, 286, 5000)) for (a in c(0.01, 0.05))
  cat(sprintf("    {%s, %s, %s, %s, %s, %s, %s, %s, %s},\n", input(cs[1]), input(cs[2]), input(cs[3]),
              input(cs[4]), input(cs[5]), input(N), input(a),
              fmt(powers(cs[1], cs[2], cs[3], cs[4], cs[5], N, a)[1]),
              fmt(powers(cs[1], cs[2], cs[3], cs[4], cs[5], N, a)[2])))
cat("};\n")

cat("// {A, B, x_min, x_max, CV, alpha, based on (0 both, 1 slope, 2 intercept), power target, least specimens}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
for (cs in cases) for (a in c(0.01, 0.05)) for (based in 0:2) for (p in c(0.8, 0.9)) {
  n <- least(function(N) power(cs[1], cs[2], cs[3], cs[4], cs[5], N, a, based) >= p)
  cat(sprintf("    {%s, %s, %s, %s, %s, %s, %d, %s, %d},\n", input(cs[1]), input(cs[2]), input(cs[3]),
              input(cs[4]), input(cs[5]), input(a), based, input(p), n))
}
cat("};\n")
