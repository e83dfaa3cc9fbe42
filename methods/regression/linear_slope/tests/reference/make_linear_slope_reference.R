# Reference powers and sizes of the simple linear regression slope's tests.
# Run offline:  Rscript make_linear_slope_reference.R > linear_slope_reference.inc
#
# Independent of the method's code: R's own noncentral t (pt with ncp) and
# Student quantile (qt). The statistic for b₁ against b₀ with N observations
# is noncentral t on N − 2 degrees of freedom with noncentrality
# (b₁ − b₀)·σ_x·√N/σ; two-sided counts both tails beyond qt(1 − α/2), one-sided
# the tail in the direction of b₁ − b₀ beyond qt(1 − α). Sizes: the
# continuous root of power(N) = target by uniroot (tolerance 1e-13), then the
# least whole N at or above 3 whose power reaches the target. Detectable
# slopes with the outcome's total SD σ_y held: the residual SD at a slope b₁
# is √(σ_y² − b₁²σ_x²), so the root of power(b₁) = target by uniroot
# (tolerance 1e-15) over the slopes above b₀ that σ_y leaves room for.

power <- function(delta, sd_x, sd, n, one_sided, alpha) {
  ncp <- delta * sd_x * sqrt(n) / sd
  df <- n - 2
  if (one_sided) {
    t <- qt(1 - alpha, df)
    if (ncp >= 0) return(pt(t, df, ncp, lower.tail = FALSE))
    return(pt(-t, df, ncp))
  }
  t <- qt(1 - alpha / 2, df)
  pt(t, df, ncp, lower.tail = FALSE) + pt(-t, df, ncp)
}

size <- function(delta, sd_x, sd, one_sided, alpha, target) {
  gap <- function(n) power(delta, sd_x, sd, n, one_sided, alpha) - target
  hi <- 4
  while (gap(hi) < 0) hi <- hi * 2
  root <- uniroot(gap, c(3, hi), tol = 1e-13)$root
  whole <- max(3, ceiling(root) - 2)
  while (gap(whole) < 0) whole <- whole + 1
  while (whole > 3 && gap(whole - 1) >= 0) whole <- whole - 1
  c(root, whole)
}

num <- function(x) format(x, digits = 17)
flag <- function(x) if (x) "true" else "false"

cat(sprintf("// Written by make_linear_slope_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {slope, null slope, sd_x, sd_residual, n, one-sided, alpha, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
powers <- list(
  c(-0.0667, 0, 7.5, 3.968595461558157, 100, 0, 0.05),
  c(0.3, 0, 1, 0.6, 5, 1, 0.025),
  c(0.5, 0.2, 2, 1.5, 3, 0, 0.05),
  c(0.5, 0.2, 2, 1.5, 3, 1, 0.05),
  c(-0.4, 0.1, 1.3, 2, 12.5, 1, 0.05),
  c(-0.4, 0.1, 1.3, 2, 12.5, 0, 0.01),
  c(1.2, 1, 0.5, 0.8, 250, 0, 0.05),
  c(2, -1, 0.1, 3, 60, 1, 0.1),
  c(0.25, 0, 18.439, 3.16228, 10, 0, 0.05),
  c(0.01, 0, 10, 1, 1000, 0, 0.05),
  c(0, 0, 1, 1, 20, 0, 0.05),
  c(-3, -3, 1, 1, 20, 1, 0.05),
  c(0.8, 0, 3, 1, 4, 0, 0.05),
  c(5, 0, 1, 1, 8, 1, 0.05)
)
for (p in powers) {
  cat(sprintf("    {%s, %s, %s, %s, %s, %s, %s, %s},\n", num(p[1]), num(p[2]), num(p[3]),
              num(p[4]), num(p[5]), flag(p[6] == 1), num(p[7]),
              num(power(p[1] - p[2], p[3], p[4], p[5], p[6] == 1, p[7]))))
}
cat("};\n")
cat("// {slope, null slope, sd_x, sd_residual, one-sided, alpha, target, exact, whole}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
sizes <- list(
  c(-0.0667, 0, 7.5, 3.968595461558157, 0, 0.05, 0.8),
  c(0.3, 0, 1, 0.6, 1, 0.025, 0.9),
  c(0.5, 0.2, 2, 1.5, 0, 0.05, 0.8),
  c(-0.4, 0.1, 1.3, 2, 1, 0.05, 0.9),
  c(1.2, 1, 0.5, 0.8, 0, 0.01, 0.95),
  c(0.02, 0, 3, 1, 0, 0.05, 0.8),
  c(4, 0, 1, 1, 0, 0.05, 0.8)
)
for (s in sizes) {
  found <- size(s[1] - s[2], s[3], s[4], s[5] == 1, s[6], s[7])
  cat(sprintf("    {%s, %s, %s, %s, %s, %s, %s, %s, %d},\n", num(s[1]), num(s[2]), num(s[3]),
              num(s[4]), flag(s[5] == 1), num(s[6]), num(s[7]), num(found[1]),
              as.integer(found[2])))
}
cat("};\n")
detectable <- function(sd_y, sd_x, null, n, one_sided, alpha, target) {
  gap <- function(b) power(b - null, sd_x, sqrt(sd_y^2 - b^2 * sd_x^2), n, one_sided, alpha) - target
  uniroot(gap, c(null, sd_y / sd_x * (1 - 1e-12)), tol = 1e-15)$root - null
}
cat("// {sd_y, sd_x, null slope, n, one-sided, alpha, target, slope difference}\n")
cat("inline constexpr DetectableRow detectable_rows[] = {\n")
detectables <- list(
  c(1.118034, 1, 0, 100, 0, 0.05, 0.8),
  c(4, 7.5, 0, 100, 0, 0.05, 0.8),
  c(2, 1.5, 0.2, 30, 1, 0.025, 0.9),
  c(1, 1, 0, 5, 0, 0.05, 0.8)
)
for (d in detectables) {
  cat(sprintf("    {%s, %s, %s, %s, %s, %s, %s, %s},\n", num(d[1]), num(d[2]), num(d[3]),
              num(d[4]), flag(d[5] == 1), num(d[6]), num(d[7]),
              num(detectable(d[1], d[2], d[3], d[4], d[5] == 1, d[6], d[7]))))
}
cat("};\n")
