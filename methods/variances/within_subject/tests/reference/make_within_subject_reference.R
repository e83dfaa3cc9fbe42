# Reference powers and sizes of the F test of two within-subject variances,
# for the within-subject variance method's tests.
# Run offline:  Rscript make_within_subject_reference.R > within_subject_reference.inc
#
# Powers: pf and qf at rho = sigma2_WT/sigma2_WR on (df_T, df_R) degrees of
# freedom: (m - 1) k n and (m - 1) n in the parallel design, (m - 1)(n + k n
# - 2) for both products in the replicated crossover (n and k n unrounded),
# under equality (one- and two-sided), superiority by a margin,
# non-inferiority and equivalence (two one-sided tests, floored at 0), the
# margin m0 on the log scale. Sizes: the smallest whole n >= 2 whose power
# reaches the target, by doubling then bisection on the whole sizes (each
# power is increasing in n here).

frame_power <- function(frame, rho, d1, d2, alpha, m0) {
  F <- function(x) pf(x, d1, d2); Q <- function(p) qf(p, d1, d2)
  switch(frame,
    two = F(Q(alpha / 2) / rho) + 1 - F(Q(1 - alpha / 2) / rho),
    one = if (rho <= 1) F(Q(alpha) / rho) else 1 - F(Q(1 - alpha) / rho),
    sm = F(Q(alpha) * exp(-m0) / rho),
    ni = F(Q(alpha) * exp(m0) / rho),
    eq = max(0, F(Q(alpha) * exp(m0) / rho) - F(Q(1 - alpha) * exp(-m0) / rho)))
}

power_of <- function(frame, crossover, rho, m, n, k, alpha, m0) {
  if (crossover) { df <- (m - 1) * (n + k * n - 2); d1 <- df; d2 <- df }
  else { d1 <- (m - 1) * k * n; d2 <- (m - 1) * n }
  frame_power(frame, rho, d1, d2, alpha, m0)
}

# The least whole n >= 2 with ok(n), ok increasing in n.
first_n <- function(ok) {
  lo <- 2; hi <- 2
  if (ok(lo)) return(lo)
  while (!ok(hi)) { lo <- hi; hi <- hi * 2 }
  while (hi - lo > 1) { mid <- (lo + hi) %/% 2; if (ok(mid)) hi <- mid else lo <- mid }
  hi
}

frames <- c("two", "one", "sm", "ni", "eq")
margin_of <- function(f) if (f == "sm") log(1 / 0.75) else log(1.5)
cat(sprintf("// Written by make_within_subject_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {frame (0 two-sided, 1 one-sided, 2 superiority, 3 non-inferiority, 4 equivalence), crossover, rho, m, n, k, alpha, margin, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
for (f in seq_along(frames)) for (crossover in c(0, 1)) for (rho in c(0.5, 0.9, 1.25))
  for (m in c(2, 3)) for (n in c(2, 12.5, 150)) for (k in c(1, 2)) {
    m0 <- margin_of(frames[f])
    cat(sprintf("    {%d, %d, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g},\n", f - 1, crossover,
                rho, m, n, k, 0.05, m0,
                power_of(frames[f], crossover == 1, rho, m, n, k, 0.05, m0)))
  }
cat("};\n\n")

cat("// {frame, crossover, rho, m, k, alpha, margin, power target, whole size}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
cases <- list(list("two", 0.5), list("two", 1.6), list("one", 0.6), list("one", 2),
              list("sm", 0.4), list("ni", 0.9), list("ni", 1.1), list("eq", 1), list("eq", 0.85))
for (cs in cases) for (crossover in c(0, 1)) for (m in c(2, 4)) for (k in c(1, 0.5, 3))
  for (target in c(0.8, 0.9)) {
    f <- cs[[1]]; rho <- cs[[2]]; m0 <- margin_of(f)
    n <- first_n(function(n) power_of(f, crossover == 1, rho, m, n, k, 0.05, m0) >= target)
    cat(sprintf("    {%d, %d, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %d},\n", match(f, frames) - 1,
                crossover, rho, m, k, 0.05, m0, target, n))
  }
cat("};\n")
