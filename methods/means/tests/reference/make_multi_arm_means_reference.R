# Reference powers and sizes of the factorial analysis of variance, the
# pairwise comparisons on per-subject summaries (repeated measures) and
# Dunnett's many-to-one comparisons, for the multi-arm methods' tests.
# Run offline:  Rscript make_multi_arm_means_reference.R > multi_arm_means_reference.inc
#
# Factorial: 1 - pf(qf(1 - alpha, d, N - 1 - m), d, N - 1 - m, ncp = N f^2) at
# N = n * cells (fractional n included); sizes by a scan of whole n from 1.
# Repeated measures, one comparison at alpha / c: the exact route by
# pt(..., ncp =) on k(n - 1) degrees of freedom (two-sided equality, or
# one-sided non-inferiority with the margin added), the normal route by pnorm;
# sizes by a scan of whole n.
# Dunnett: the critical values the program computes (pasted below) checked by
# pmvt at those values (P(no statistic exceeds c) against 1 - alpha, with the
# error pmvt reports); powers at those values by pmvt with type "Kshirsagar"
# (any pair: 1 - P(none exceeds); all pairs: P(all exceed), two-sided as the
# sum over the 2^K sign patterns) with their reported errors, and per
# comparison by pt(..., ncp = theta / sqrt(2)). Statistics correlated 1/2,
# shift theta = sqrt(n) * delta / sd, nu = (K + 1)(n - 1).
suppressMessages(library(mvtnorm))

num <- function(x) sprintf("%.17g", x)
row <- function(...) cat("    {", paste(vapply(c(...), num, ""), collapse = ", "), "},\n", sep = "")

cat(sprintf("// Written by make_multi_arm_means_reference.R with %s, mvtnorm %s. Do not edit.\n",
            R.version.string, as.character(packageVersion("mvtnorm"))))

# --- factorial ---------------------------------------------------------------
f_power <- function(cells, d, m, n, f, alpha) {
  df2 <- n * cells - 1 - m
  pf(qf(1 - alpha, d, df2), d, df2, ncp = n * cells * f^2, lower.tail = FALSE)
}
cat("// {cells, term_df, model_df, per cell, f, alpha, power}\n")
cat("inline constexpr FactorialPowerRow factorial_power_rows[] = {\n")
designs <- list(c(4, 1, 3), c(6, 2, 5), c(6, 1, 5), c(8, 3, 7), c(12, 6, 11), c(24, 6, 23),
                c(25, 4, 12), c(9, 2, 4))
for (dsg in designs) for (n in c(1.5, 2, 3.7, 6, 15, 40)) for (f in c(0.1, 0.25, 0.6))
  for (alpha in c(0.01, 0.05)) {
    if (n * dsg[1] - 1 - dsg[3] < 1) next
    row(dsg[1], dsg[2], dsg[3], n, f, alpha, f_power(dsg[1], dsg[2], dsg[3], n, f, alpha))
  }
cat("};\n\n")

cat("// {cells, term_df, model_df, f, alpha, target power, whole size per cell}\n")
cat("inline constexpr FactorialSizeRow factorial_size_rows[] = {\n")
for (dsg in designs) for (f in c(0.1, 0.25, 0.6)) for (alpha in c(0.01, 0.05))
  for (target in c(0.8, 0.9)) {
    n <- 1
    while (n * dsg[1] - 1 - dsg[3] < 1 || f_power(dsg[1], dsg[2], dsg[3], n, f, alpha) < target)
      n <- n + 1
    row(dsg[1], dsg[2], dsg[3], f, alpha, target, n)
  }
cat("};\n\n")

# --- repeated measures -------------------------------------------------------
# frame 0: two-sided equality; 1: non-inferiority with margin 0.3 (one-sided).
rm_power <- function(k, c, n, delta, sd, alpha, frame, exact) {
  a <- alpha / c
  se <- sd * sqrt(2 / n)
  if (exact) {
    df <- k * (n - 1)
    if (frame == 0) {
      t <- qt(1 - a / 2, df)
      ncp <- delta / se
      return(pt(t, df, ncp = ncp, lower.tail = FALSE) + pt(-t, df, ncp = ncp))
    }
    return(pt(qt(1 - a, df), df, ncp = (delta + 0.3) / se, lower.tail = FALSE))
  }
  if (frame == 0) {
    z <- qnorm(1 - a / 2)
    return(pnorm(delta / se - z) + pnorm(-delta / se - z))
  }
  pnorm((delta + 0.3) / se - qnorm(1 - a))
}
cat("// {groups, comparisons, per arm, difference, sd, alpha, frame, exact, power}\n")
cat("inline constexpr RepeatedPowerRow repeated_power_rows[] = {\n")
for (k in c(2, 3, 5)) for (c in unique(c(1, k - 1, k * (k - 1) / 2))) for (n in c(2, 4.5, 12, 60))
  for (delta in c(0.4, 1.5)) for (frame in c(0, 1)) for (exact in c(1, 0))
    row(k, c, n, delta, 1.25, 0.05, frame, exact, rm_power(k, c, n, delta, 1.25, 0.05, frame, exact))
cat("};\n\n")

cat("// {groups, comparisons, difference, sd, alpha, target power, exact, whole size per arm}\n")
cat("inline constexpr RepeatedSizeRow repeated_size_rows[] = {\n")
for (k in c(2, 3, 4, 6)) for (c in unique(c(1, k * (k - 1) / 2))) for (delta in c(0.5, 1.5))
  for (target in c(0.8, 0.9)) for (exact in c(1, 0)) {
    n <- 2
    while (rm_power(k, c, n, delta, 1.1, 0.05, 0, exact) < target) n <- n + 1
    row(k, c, delta, 1.1, 0.05, target, exact, n)
  }
cat("};\n\n")

# --- Dunnett -----------------------------------------------------------------
# {K, n, alpha, two-sided c, one-sided c}: the program's critical values
# (dist::Dunnett::critical_value through the method's derived rows).
critical <- rbind(
  c(2, 55, 0.025, 2.504200932832933, 2.2315542788005405),
  c(5, 16, 0.05, 2.5584555024416327, 2.266769125661636),
  c(3, 5, 0.05, 2.592320736064271, 2.2271159879470943),
  c(4, 3, 0.01, 3.883441272545216, 3.4529072072261293),
  c(2, 2, 0.05, 3.8665099019567446, 2.9383150550271466),
  c(4, 9, 0.1, 2.2301825564934923, 1.8818261409297212))
mvt <- function(lower, upper, delta, df, corr) {
  set.seed(20261226)
  pmvt(lower = lower, upper = upper, delta = delta, df = df, corr = corr, type = "Kshirsagar",
       algorithm = GenzBretz(maxpts = 2e7, abseps = 1e-7, releps = 0))
}
none_exceed <- function(K, c, shift, df, two) {
  corr <- matrix(0.5, K, K); diag(corr) <- 1
  lower <- if (two) rep(-c, K) else rep(-Inf, K)
  mvt(lower, rep(c, K), rep(shift / sqrt(2), K), df, corr)
}
all_exceed <- function(K, c, shift, df, two) {
  corr <- matrix(0.5, K, K); diag(corr) <- 1
  signs <- if (two) as.matrix(expand.grid(rep(list(c(1, -1)), K))) else matrix(1, 1, K)
  p <- 0; e <- 0
  for (i in seq_len(nrow(signs))) {
    s <- signs[i, ]
    v <- mvt(ifelse(s > 0, c, -Inf), ifelse(s > 0, Inf, -c), rep(shift / sqrt(2), K), df, corr)
    p <- p + v; e <- e + attr(v, "error")
  }
  c(p, e)
}
cat("// {treatments, per group, alpha, two-sided, critical value, pmvt P(none exceed), its error}\n")
cat("inline constexpr DunnettCriticalRow dunnett_critical_rows[] = {\n")
for (i in seq_len(nrow(critical))) for (two in c(1, 0)) {
  K <- critical[i, 1]; n <- critical[i, 2]; alpha <- critical[i, 3]
  c <- critical[i, if (two) 4 else 5]
  p <- none_exceed(K, c, 0, (K + 1) * (n - 1), two)
  row(K, n, alpha, two, c, p, attr(p, "error"))
}
cat("};\n\n")

# definition 0 per comparison, 1 any pair, 2 all pairs.
cat("// {treatments, per group, alpha, two-sided, difference, definition, power, error}\n")
cat("inline constexpr DunnettPowerRow dunnett_power_rows[] = {\n")
for (i in seq_len(nrow(critical))) for (two in c(1, 0)) for (delta in c(0.5, 1.3)) {
  K <- critical[i, 1]; n <- critical[i, 2]; alpha <- critical[i, 3]
  c <- critical[i, if (two) 4 else 5]
  df <- (K + 1) * (n - 1)
  shift <- sqrt(n) * delta
  per <- pt(c, df, ncp = shift / sqrt(2), lower.tail = FALSE)
  if (two) per <- per + pt(-c, df, ncp = shift / sqrt(2))
  row(K, n, alpha, two, delta, 0, per, 0)
  none <- none_exceed(K, c, shift, df, two)
  row(K, n, alpha, two, delta, 1, 1 - none, attr(none, "error"))
  all <- all_exceed(K, c, shift, df, two)
  row(K, n, alpha, two, delta, 2, all[1], all[2])
}
cat("};\n")
