# Reference powers and sizes of Ruda's modified large-sample tests of two
# between-subject or two total variances, for the component variability
# methods' tests.
# Run offline:  Rscript make_component_variability_reference.R > component_variability_reference.inc
#
# The test product's between-subject SD from the reduction x0:
# sigma_BR exp(-x0/2) (between) or sqrt(exp(-x0)(sigma_BR^2 + sigma_WR^2) -
# sigma_WT^2) (total). eta = sigma2_T - x sigma2_R on the compared variances,
# sigma*^2 from Ruda's formulas for the parallel design, the replicated
# crossover and (totals) the 2x2 crossover; h = sigma*/sqrt(n_s) with n_s = n
# in parallel and n + k n - 2 in a crossover. Powers by pnorm and qnorm:
# equality two-sided pnorm(eta/h - z) + pnorm(-eta/h - z) (x = 1), one-sided
# pnorm(|eta|/h - z1); superiority (x = exp(-m0)) and non-inferiority (x =
# exp(m0)) pnorm(-eta/h - z1). Sizes: the smallest whole n >= 2 whose power
# reaches the target, scanning upward (each power is increasing in n here).

mls <- function(total, design, x, bt, br, wt, wr, m, rho) {
  TT <- bt^2 + wt^2; TR <- br^2 + wr^2; A <- bt^2 + wt^2 / m; B <- br^2 + wr^2 / m
  shared <- if (design == "parallel_replicates") 0 else 2 * x * rho^2 * bt^2 * br^2
  if (!total) {
    eta <- bt^2 - x * br^2
    s2 <- A^2 + x^2 * B^2 - shared + (wt^4 + x^2 * wr^4) / (m^2 * (m - 1))
  } else {
    eta <- TT - x * TR
    s2 <- if (design == "crossover_2x2") TT^2 + x^2 * TR^2 - shared else
      A^2 + x^2 * B^2 - shared + (m - 1) * (wt^4 + x^2 * wr^4) / m^2
  }
  c(eta, sqrt(2 * s2))
}

power_of <- function(frame, total, design, x0, br, wt, wr, m, rho, n, k, alpha, m0) {
  bt <- if (!total) br * exp(-x0 / 2) else sqrt(exp(-x0) * (br^2 + wr^2) - wt^2)
  ns <- if (design == "parallel_replicates") n else k * n + n - 2
  x <- switch(frame, two = 1, one = 1, sm = exp(-m0), ni = exp(m0))
  q <- mls(total, design, x, bt, br, wt, wr, m, rho); t <- q[1] * sqrt(ns) / q[2]
  switch(frame,
    two = pnorm(t - qnorm(1 - alpha / 2)) + pnorm(-t - qnorm(1 - alpha / 2)),
    one = pnorm(abs(t) - qnorm(1 - alpha)),
    pnorm(-t - qnorm(1 - alpha)))
}

first_n <- function(ok) { n <- 2; while (!ok(n)) n <- n + 1; n }

frames <- c("two", "one", "sm", "ni")
designs <- c("parallel_replicates", "replicated_crossover", "crossover_2x2")
margin_of <- function(f) switch(f, sm = log(1 / 0.8), ni = log(1.21), 0)
cat(sprintf("// Written by make_component_variability_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {frame (0 two-sided, 1 one-sided, 2 superiority, 3 non-inferiority), total, design (0 parallel, 1 replicated crossover, 2 2x2 crossover), variance ratio, sigma_BR, sigma_WT, sigma_WR, m, rho, n, k, alpha, margin, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
for (f in seq_along(frames)) for (total in c(0, 1)) for (d in seq_along(designs))
  for (ratio in c(0.5, 0.9, 1.3)) for (m in c(2, 3)) for (n in c(5, 40.5)) for (k in c(1, 1.5)) {
    if (total == 0 && d == 3) next
    if (d == 1 && k != 1) next
    m0 <- margin_of(frames[f])
    cat(sprintf("    {%d, %d, %d, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g},\n",
                f - 1, total, d - 1, ratio, sqrt(0.5), sqrt(0.2), sqrt(0.3), m, 0.7, n, k, 0.05, m0,
                power_of(frames[f], total == 1, designs[d], -log(ratio), sqrt(0.5), sqrt(0.2), sqrt(0.3),
                         m, 0.7, n, k, 0.05, m0)))
  }
cat("};\n\n")

cat("// {frame, total, design, variance ratio, sigma_BR, sigma_WT, sigma_WR, m, rho, k, alpha, margin, power target, whole size}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
cases <- list(list("two", 0.5), list("two", 1.4), list("one", 0.6), list("sm", 0.5),
              list("ni", 0.8), list("ni", 1))
for (cs in cases) for (total in c(0, 1)) for (d in seq_along(designs)) for (k in c(1, 2))
  for (target in c(0.8, 0.9)) {
    if (total == 0 && d == 3) next
    if (d == 1 && k != 1) next
    f <- cs[[1]]; m0 <- margin_of(f)
    n <- first_n(function(n) power_of(f, total == 1, designs[d], -log(cs[[2]]), sqrt(0.5), sqrt(0.2),
                                      sqrt(0.3), 2, 0.7, n, k, 0.05, m0) >= target)
    cat(sprintf("    {%d, %d, %d, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %d},\n",
                match(f, frames) - 1, total, d - 1, cs[[2]], sqrt(0.5), sqrt(0.2), sqrt(0.3), 2, 0.7, k,
                0.05, m0, target, n))
  }
cat("};\n")
