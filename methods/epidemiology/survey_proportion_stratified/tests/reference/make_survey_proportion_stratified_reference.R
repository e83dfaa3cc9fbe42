# Reference totals and per-stratum numbers of a stratified sample for a
# survey proportion, for the survey-proportion-stratified method's tests.
# Run offline:  Rscript make_survey_proportion_stratified_reference.R > survey_proportion_stratified_reference.inc
#
# For each stratum the unit variance v = P(1 - P), times N/(N - 1) under the
# correction "n_minus_one"; the shares N_h (proportional), N_h sqrt(S_h^2)
# (Neyman) or 1 (equal) over their sum; the planned sizes s_h n, or
# floor(n/L + 1e-9) under equal allocation; the variance of the overall
# mean sum W_h^2 max(0, 1/n_h - 1/N_h) S_h^2 and the half-width
# qnorm(1 - alpha/2) sqrt(V). The total is the smallest whole n, scanning
# every n up to the population, whose half-width is at most d; the strata are
# the largest-remainder split of that total (floor(s_h t + 1e-9), then one
# more unit to the largest leftovers, ties to the lower stratum). Rows where
# the half-width at n or n - 1 lies within 1e-9 (relative) of d are left out
# (a tie the two computations may round apart), and so are totals below 3.

half_widths <- function(N, S2, alloc, z, n) {
  L <- length(N)
  w <- switch(alloc, proportional = N, neyman = N * sqrt(S2), equal = rep(1, L))
  s <- if (sum(w) > 0) w / sum(w) else rep(1 / L, L)
  W <- N / sum(N)
  sapply(n, function(t) {
    nh <- if (alloc == "equal") rep(floor(t / L + 1e-9), L) else s * t
    if (any(nh <= 0)) return(Inf)
    z * sqrt(sum(W^2 * pmax(0, 1 / nh - 1 / N) * S2))
  })
}

apportion <- function(t, s) {
  q <- s * t
  b <- floor(q + 1e-9)
  r <- t - sum(b)
  o <- order(-(q - b), seq_along(q))
  for (h in o) {
    if (r <= 0) break
    b[h] <- b[h] + 1
    r <- r - 1
  }
  b
}

num <- function(x) sprintf("%.17g", x)
pad <- function(x) c(x, rep(0, 4 - length(x)))

sets <- list(
  list(c(2000, 3000, 5000), c(0.1, 0.15, 0.2), c(0.02, 0.03)),
  list(c(14000, 18000, 6000, 10000), c(0.25, 0.2, 0.15, 0.1), c(0.01, 0.03, 0.05)),
  list(c(10, 1000, 200), c(0.5, 0.01, 0.3), c(0.02, 0.05)),
  list(c(300, 50), c(0.4, 0.05), c(0.04, 0.08)))

rows <- character(0)
for (set in sets) {
  N <- set[[1]]
  x <- set[[2]]
  for (convention in c("n", "n_minus_one")) {
    S2 <- x * (1 - x)
    if (convention == "n_minus_one") S2 <- S2 * N / (N - 1)
    for (alloc in c("proportional", "neyman", "equal")) {
      for (alpha in c(0.05, 2 * pnorm(-3))) {
        z <- qnorm(1 - alpha / 2)
        hw <- half_widths(N, S2, alloc, z, 1:sum(N))
        for (d in set[[3]]) {
          n <- which(hw <= d)[1]
          if (is.na(n) || n < 3) next
          if (abs(hw[n] - d) < 1e-9 * d || abs(hw[n - 1] - d) < 1e-9 * d) next
          w <- switch(alloc, proportional = N, neyman = N * sqrt(S2), equal = rep(1, length(N)))
          b <- apportion(n, w / sum(w))
          rows <- c(rows, sprintf("    {%d, {%s}, {%s}, \"%s\", %d, %s, %s, %d, {%s}},", length(N),
                                  paste(num(pad(N)), collapse = ", "),
                                  paste(num(pad(x)), collapse = ", "), alloc,
                                  as.integer(convention == "n_minus_one"), num(alpha), num(d),
                                  as.integer(n), paste(pad(b), collapse = ", ")))
        }
      }
    }
  }
}

cat(sprintf("// Written by make_survey_proportion_stratified_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {strata, populations, proportions, allocation, n_minus_one, alpha, half_width, total,\n")
cat("//  units per stratum}\n")
cat("inline constexpr StratifiedRow stratified_rows[] = {\n")
cat(rows, sep = "\n")
cat("\n};\n")
