# Reference powers, sizes and interval sizes of the F test and interval of a
# ratio of two variances, for the variance-ratio method's tests.
# Run offline:  Rscript make_ratio_reference.R > ratio_reference.inc
#
# Powers: pf and qf at rho = sigma2_T/sigma2_R on (nT - 1, nR - 1) degrees of
# freedom, nT = k nR, under equality (one- and two-sided), non-inferiority,
# superiority by a margin and equivalence (two one-sided tests, floored at
# 0), the margin m on the log scale. Sizes: the smallest whole nR >= 2 (with
# k nR >= 2) whose power reaches the target, by doubling then bisection on
# the whole sizes (each power is increasing in nR here). Interval sizes: the
# same search on the half-width of the F interval rho qf(1 - a/2, nR - 1,
# nT - 1) and rho / qf(1 - a/2, nT - 1, nR - 1); relative-error sizes on the r
# that uniroot (tol 1e-14) finds for pf(1 + r) - pf(1 - r) = 1 - alpha (1
# when no r below 1 covers).

frame_power <- function(frame, rho, nr, k, alpha, m) {
  d1 <- k * nr - 1; d2 <- nr - 1
  F <- function(x) pf(x, d1, d2); Q <- function(p) qf(p, d1, d2)
  switch(frame,
    two = F(Q(alpha / 2) / rho) + 1 - F(Q(1 - alpha / 2) / rho),
    one = if (rho <= 1) F(Q(alpha) / rho) else 1 - F(Q(1 - alpha) / rho),
    sm = F(Q(alpha) * exp(-m) / rho),
    ni = F(Q(alpha) * exp(m) / rho),
    eq = max(0, F(Q(alpha) * exp(m) / rho) - F(Q(1 - alpha) * exp(-m) / rho)))
}

half_width <- function(rho, nr, k, alpha) {
  nt <- k * nr
  (rho * qf(1 - alpha / 2, nr - 1, nt - 1) - rho / qf(1 - alpha / 2, nt - 1, nr - 1)) / 2
}

relative_error <- function(nr, k, alpha) {
  d1 <- k * nr - 1; d2 <- nr - 1
  coverage <- function(r) pf(1 + r, d1, d2) - pf(1 - r, d1, d2)
  if (coverage(1 - 1e-12) < 1 - alpha) return(1)
  uniroot(function(r) coverage(r) - (1 - alpha), c(1e-12, 1 - 1e-12), tol = 1e-14)$root
}

# The least whole n >= floor_n with ok(n), ok increasing in n.
first_n <- function(ok, floor_n) {
  lo <- floor_n; hi <- floor_n
  if (ok(lo)) return(lo)
  while (!ok(hi)) { lo <- hi; hi <- hi * 2 }
  while (hi - lo > 1) { mid <- (lo + hi) %/% 2; if (ok(mid)) hi <- mid else lo <- mid }
  hi
}
least <- function(k) max(2, ceiling(2 / k - 1e-9))

frames <- c("two", "one", "sm", "ni", "eq")
cat(sprintf("// Written by make_ratio_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {frame (0 two-sided, 1 one-sided, 2 superiority, 3 non-inferiority, 4 equivalence), rho, n_R, k, alpha, margin, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
for (f in seq_along(frames)) for (rho in c(0.5, 0.8, 1, 1.25)) for (nr in c(3, 20.5, 150))
  for (k in c(1, 2)) for (alpha in c(0.05)) {
    m <- log(1.5)
    cat(sprintf("    {%d, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g},\n", f - 1, rho, nr, k, alpha,
                m, frame_power(frames[f], rho, nr, k, alpha, m)))
  }
cat("};\n\n")

cat("// {frame, rho, k, alpha, margin, power target, whole size}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
cases <- list(list("two", 0.5), list("two", 1.6), list("one", 0.6), list("one", 2),
              list("sm", 0.4), list("ni", 0.9), list("ni", 1.1), list("eq", 1), list("eq", 0.85))
for (cs in cases) for (k in c(1, 0.5, 3)) for (target in c(0.8, 0.9)) {
  f <- cs[[1]]; rho <- cs[[2]]; m <- if (f == "sm") log(1 / 0.75) else log(1.5)
  n <- first_n(function(n) frame_power(f, rho, n, k, 0.05, m) >= target, least(k))
  cat(sprintf("    {%d, %.17g, %.17g, %.17g, %.17g, %.17g, %d},\n", match(f, frames) - 1, rho, k,
              0.05, m, target, n))
}
cat("};\n\n")

cat("// {rho, k, alpha, half-width (0: relative error r instead), r, whole size}\n")
cat("inline constexpr IntervalRow interval_rows[] = {\n")
for (k in c(1, 2)) for (alpha in c(0.05, 0.1)) {
  for (h in c(0.1, 0.25)) for (rho in c(0.5, 1.2))
    cat(sprintf("    {%.17g, %.17g, %.17g, %.17g, 0, %d},\n", rho, k, alpha, h,
                first_n(function(n) half_width(rho, n, k, alpha) <= h, least(k))))
  for (r in c(0.1, 0.3, 0.6))
    cat(sprintf("    {1, %.17g, %.17g, 0, %.17g, %d},\n", k, alpha, r,
                first_n(function(n) relative_error(n, k, alpha) <= r, least(k))))
}
cat("};\n")
