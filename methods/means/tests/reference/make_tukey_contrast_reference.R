# Reference critical values, powers and sizes of Tukey's all-pairs
# comparisons and of one planned contrast, for the multi-arm methods' tests.
# Run offline:  Rscript make_tukey_contrast_reference.R > tukey_contrast_reference.inc
# (about ten minutes, nearly all of it in pmvt).
#
# Tukey: q, the 1 - alpha quantile of the studentised range of k means on
# nu = k(n - 1) degrees of freedom, by uniroot on the integral over s of
# ptukey(q s, k, Inf) (ptukey with finite df and qtukey stop far earlier);
# c = q / sqrt(2); shift theta = sqrt(n) * delta / sd.
#   per comparison   pt(c, nu, ncp = theta / sqrt(2)), both tails
#   any pair         1 - P(|T_i| <= c for all i), all pairs P(|T_i| > c for
#                    all i), over the k - 1 pairs involving the separate
#                    group (correlation 1/2, each noncentrality
#                    theta / sqrt(2)): by pmvt (type "Kshirsagar") with its
#                    reported error, all pairs as the sum over the 2^(k - 1)
#                    sign patterns; and, for the sizes, by a nested adaptive
#                    integral (integrate) over s and the separate group's
#                    mean of the product of the k - 1 normal probabilities
#   Hsu              P(Q <= q, s <= b), b = delta sqrt(n) / (2 sd q): the
#                    integral over s of ptukey(q s, k, Inf) times the density
#                    of s = sqrt(chi2_nu / nu), by integrate
# Sizes by a scan of whole n: from 2 per comparison and under Hsu's
# definition; any pair downwards and all pairs upwards from the
# per-comparison size, between which they lie.
#
# Contrast: t on nu = k(n - 1) degrees of freedom, noncentrality
# psi / (sd sqrt(S / n)); two-sided equality by pt (and power.t.test for
# k = 2, S = 2), superiority and non-inferiority by one-sided pt with the
# margin subtracted or added, equivalence (two one-sided tests) as an
# integral over s of the normal probability that both tests reject.
suppressMessages(library(mvtnorm))

num <- function(x) sprintf("%.17g", x)
row <- function(...) cat("    {", paste(vapply(c(...), num, ""), collapse = ", "), "},\n", sep = "")

cat(sprintf("// Written by make_tukey_contrast_reference.R with %s, mvtnorm %s. Do not edit.\n",
            R.version.string, as.character(packageVersion("mvtnorm"))))

# --- Tukey -------------------------------------------------------------------
s_density <- function(s, df) dchisq(df * s^2, df) * 2 * df * s
s_range <- function(df) sqrt(qchisq(c(1e-15, 1 - 1e-15), df) / df)
# P(Q <= q) as the integral over s of the range's law ptukey(q s, k, Inf),
# which is accurate to about 1e-10; ptukey's own integral over s for finite
# df is not (2e-4 at 2 df).
range_cdf <- function(q, k, df) {
  r <- s_range(df)
  f <- function(s) vapply(s, function(x) ptukey(q * x, k, Inf), 0) * s_density(s, df)
  integrate(f, r[1], r[2], rel.tol = 1e-12, abs.tol = 1e-15, subdivisions = 1000L)$value
}
tukey_q <- function(k, df, alpha) {
  uniroot(function(q) range_cdf(q, k, df) - (1 - alpha), c(0.5, 100), tol = 1e-13)$root
}
mvt <- function(lower, upper, delta, df, corr) {
  set.seed(20261227)
  pmvt(lower = lower, upper = upper, delta = delta, df = df, corr = corr, type = "Kshirsagar",
       algorithm = GenzBretz(maxpts = 2e7, abseps = 1e-6, releps = 0))
}
# P(no |T_i| exceeds c) and P(every |T_i| exceeds c) for the K statistics
# (Y_i - Y_0 + theta) / (sqrt(2) s) by nested integrate.
joint <- function(K, c, theta, df, all) {
  given_s <- function(s) {
    inner <- function(y0) {
      p <- pnorm(c * sqrt(2) * s - theta + y0) - pnorm(-c * sqrt(2) * s - theta + y0)
      (if (all) 1 - p else p)^K * dnorm(y0)
    }
    integrate(inner, -9, 9, rel.tol = 1e-12, abs.tol = 1e-15, subdivisions = 1000L)$value
  }
  r <- s_range(df)
  integrate(function(s) vapply(s, given_s, 0) * s_density(s, df), r[1], r[2],
            rel.tol = 1e-11, abs.tol = 1e-14, subdivisions = 1000L)$value
}
# definition: 0 per comparison, 1 any pair, 2 all pairs, 3 Hsu; 1 and 2 by
# pmvt when by_pmvt, else by the nested integral. Answers c(power, error).
tukey_power <- function(k, n, delta, alpha, definition, by_pmvt = FALSE) {
  df <- k * (n - 1)
  q <- tukey_q(k, df, alpha)
  c <- q / sqrt(2)
  theta <- sqrt(n) * delta
  if (definition == 0) {
    ncp <- theta / sqrt(2)
    return(c(pt(c, df, ncp = ncp, lower.tail = FALSE) + pt(-c, df, ncp = ncp), 0))
  }
  if (definition == 3) {
    b <- delta * sqrt(n) / (2 * q)
    f <- function(s) vapply(s, function(x) ptukey(q * x, k, Inf) * s_density(x, df), 0)
    v <- integrate(f, 0, b, rel.tol = 1e-12, abs.tol = 1e-14, subdivisions = 1000L)
    return(c(v$value, v$abs.error))
  }
  K <- k - 1
  if (!by_pmvt) {
    if (definition == 1) return(c(1 - joint(K, c, theta, df, FALSE), 0))
    return(c(joint(K, c, theta, df, TRUE), 0))
  }
  corr <- matrix(0.5, K, K); diag(corr) <- 1
  delta_vec <- rep(theta / sqrt(2), K)
  if (definition == 1) {
    none <- mvt(rep(-c, K), rep(c, K), delta_vec, df, corr)
    return(c(1 - none, attr(none, "error")))
  }
  signs <- as.matrix(expand.grid(rep(list(c(1, -1)), K)))
  p <- 0; e <- 0
  for (i in seq_len(nrow(signs))) {
    s <- signs[i, ]
    v <- mvt(ifelse(s > 0, c, -Inf), ifelse(s > 0, Inf, -c), delta_vec, df, corr)
    p <- p + v; e <- e + attr(v, "error")
  }
  c(p, e)
}

cat("// {groups, per group, alpha, q}\n")
cat("inline constexpr TukeyQuantileRow tukey_quantile_rows[] = {\n")
for (k in c(2, 3, 4, 5, 8, 12)) for (n in c(2, 3, 6, 11, 40)) for (alpha in c(0.01, 0.05, 0.1))
  row(k, n, alpha, tukey_q(k, k * (n - 1), alpha))
cat("};\n\n")

# Any pair and all pairs by pmvt, with its error, and by the nested integral.
cat("// {groups, per group, difference (sd 1), alpha, definition, power, error, integral}\n")
cat("inline constexpr TukeyPowerRow tukey_power_rows[] = {\n")
for (k in c(3, 4, 5)) for (n in c(3, 8, 20)) for (delta in c(0.6, 1.4)) for (alpha in c(0.05, 0.01))
  for (definition in 0:3) {
    if (alpha == 0.01 && (definition == 1 || definition == 2)) next  # pmvt's time
    p <- tukey_power(k, n, delta, alpha, definition, by_pmvt = TRUE)
    row(k, n, delta, alpha, definition, p[1], p[2], tukey_power(k, n, delta, alpha, definition)[1])
  }
cat("};\n\n")

cat("// {groups, difference (sd 1), alpha, definition, target, whole size per group}\n")
cat("inline constexpr TukeySizeRow tukey_size_rows[] = {\n")
reaches <- function(k, n, delta, definition, target)
  tukey_power(k, n, delta, 0.05, definition)[1] >= target
for (k in c(2, 3, 8)) for (delta in c(0.8, 1.5)) for (target in c(0.8, 0.9)) {
  if (k > 2 && delta == 0.8) next  # a search of 3 or more groups takes about 0.1 s
  per <- 2
  while (!reaches(k, per, delta, 0, target)) per <- per + 1
  any <- per
  while (any > 2 && reaches(k, any - 1, delta, 1, target)) any <- any - 1
  all <- per
  while (!reaches(k, all, delta, 2, target)) all <- all + 1
  hsu <- 2
  while (!reaches(k, hsu, delta, 3, target)) hsu <- hsu + 1
  row(k, delta, 0.05, 0, target, per)
  row(k, delta, 0.05, 1, target, any)
  row(k, delta, 0.05, 2, target, all)
  row(k, delta, 0.05, 3, target, hsu)
}
cat("};\n\n")

# --- planned contrast --------------------------------------------------------
# frame: 0 two-sided equality, 1 superiority by margin m, 2 non-inferiority,
# 3 equivalence with margin m.
contrast_power <- function(k, n, psi, ss, sd, alpha, frame, m) {
  df <- k * (n - 1)
  se <- sd * sqrt(ss / n)
  if (frame == 0) {
    t <- qt(1 - alpha / 2, df)
    return(pt(t, df, ncp = psi / se, lower.tail = FALSE) + pt(-t, df, ncp = psi / se))
  }
  t <- qt(1 - alpha, df)
  if (frame == 1) return(pt(t, df, ncp = (psi - m) / se, lower.tail = FALSE))
  if (frame == 2) return(pt(t, df, ncp = (psi + m) / se, lower.tail = FALSE))
  # Both one-sided tests reject: -m + t se s < psi_hat < m - t se s.
  f <- function(s) vapply(s, function(x) {
    w <- pnorm((m - t * se * x - psi) / se) - pnorm((-m + t * se * x - psi) / se)
    max(w, 0) * s_density(x, df)
  }, 0)
  integrate(f, 0, m / (t * se), rel.tol = 1e-12, abs.tol = 1e-15, subdivisions = 1000L)$value
}

cat("// {groups, per group, value, sum of squares, sd, alpha, frame, margin, power}\n")
cat("inline constexpr ContrastPowerRow contrast_power_rows[] = {\n")
designs <- rbind(c(2, 8, 2), c(3, -30, 1.5), c(4, 8.5, 20), c(4, -90, 12), c(6, 3, 2), c(10, 5, 0.5))
for (i in seq_len(nrow(designs))) for (n in c(2, 5, 17.5, 60)) for (alpha in c(0.05, 0.01))
  for (frame in 0:3) {
    k <- designs[i, 1]; psi <- designs[i, 2]; ss <- designs[i, 3]
    sd <- abs(psi) * 1.3
    m <- if (frame == 0) 0 else if (frame == 3) abs(psi) * 1.5 else abs(psi) * 0.25
    if (frame == 3) psi <- psi * 0.2
    row(k, n, psi, ss, sd, alpha, frame, m, contrast_power(k, n, psi, ss, sd, alpha, frame, m))
  }
cat("};\n\n")

cat("// {per group, difference, sd, alpha, power.t.test power}\n")
cat("inline constexpr PooledPowerRow pooled_power_rows[] = {\n")
for (n in c(3, 10, 33.5, 527)) for (delta in c(0.5, 8)) for (alpha in c(0.05, 0.01)) {
  p <- power.t.test(n = n, delta = delta, sd = 40 / 8 * delta / 2, sig.level = alpha,
                    type = "two.sample", alternative = "two.sided", strict = TRUE)$power
  row(n, delta, 40 / 8 * delta / 2, alpha, p)
}
cat("};\n\n")

cat("// {groups, value, sum of squares, sd, alpha, frame, margin, target, whole size per group}\n")
cat("inline constexpr ContrastSizeRow contrast_size_rows[] = {\n")
for (i in seq_len(nrow(designs))) for (frame in 0:3) for (target in c(0.8, 0.9)) {
  k <- designs[i, 1]; psi <- designs[i, 2]; ss <- designs[i, 3]
  sd <- abs(psi) * 1.3
  m <- if (frame == 0) 0 else if (frame == 3) abs(psi) * 1.5 else abs(psi) * 0.25
  if (frame == 3) psi <- psi * 0.2
  n <- 2
  if (frame == 1 || frame == 2) psi <- abs(psi)
  while (contrast_power(k, n, psi, ss, sd, 0.05, frame, m) < target) n <- n + 1
  row(k, psi, ss, sd, 0.05, frame, m, target, n)
}
cat("};\n")
