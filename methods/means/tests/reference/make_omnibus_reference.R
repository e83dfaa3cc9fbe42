# Reference sizes and powers of the omnibus tests of several arms: the one-way
# analysis of variance, the analysis of covariance with random covariates and
# the Kruskal-Wallis test, for the methods' tests.
# Run offline:  Rscript make_omnibus_reference.R > omnibus_reference.inc
#
# One-way: sizes per arm by power.anova.test (between.var the variance of the
# means with divisor k - 1, so between.var = f^2 k / (k - 1) at within.var 1)
# and by pwr.anova.test: each one's root rounded up, then moved to the
# smallest whole n whose power by that package's own function reaches the
# target (their roots are only good to uniroot's default tolerance); powers
# by both at the same designs (fractional n included).
# ANCOVA: Shieh's power, integrate over u in (0, 1) of
# 1 - pf(qf(1 - alpha, G - 1, nu), G - 1, nu, ncp = N f^2 qbeta(u, (nu + 1)/2, P/2)),
# nu = N - G - P (rel.tol 1e-10); the same integrand summed over the 64-point
# Gauss-Legendre rule on the Beta quantiles, the rule the method uses (nodes
# and weights by the Golub-Welsch eigenproblem); and the fixed-covariate
# power at B = 1.
# Kruskal-Wallis: 1 - pchisq(qchisq(1 - alpha, K - 1), K - 1, ncp = Lambda K n);
# sizes by a scan of whole n.
suppressPackageStartupMessages(library(pwr))

num <- function(x) sprintf("%.17g", x)
row <- function(...) cat("    {", paste(vapply(c(...), num, ""), collapse = ", "), "},\n", sep = "")

cat(sprintf("// Written by make_omnibus_reference.R with %s, pwr %s. Do not edit.\n",
            R.version.string, as.character(packageVersion("pwr"))))

# --- one-way -----------------------------------------------------------------
cat("// {arms, f, alpha, target power, power.anova.test size, pwr.anova.test size}\n")
cat("inline constexpr OneWaySizeRow one_way_size_rows[] = {\n")
whole <- function(root, power, target) {
  n <- ceiling(root)
  while (n > 2 && power(n - 1) >= target) n <- n - 1
  while (power(n) < target) n <- n + 1
  n
}
for (k in 2:12) for (f in c(0.1, 0.25, 0.4)) for (alpha in c(0.01, 0.05)) for (target in c(0.8, 0.9)) {
  bv <- f^2 * k / (k - 1)
  a <- power.anova.test(groups = k, between.var = bv, within.var = 1, sig.level = alpha,
                        power = target)$n
  a <- whole(a, function(n) power.anova.test(groups = k, n = n, between.var = bv, within.var = 1,
                                             sig.level = alpha)$power, target)
  b <- pwr.anova.test(k = k, f = f, sig.level = alpha, power = target)$n
  b <- whole(b, function(n) pwr.anova.test(k = k, n = n, f = f, sig.level = alpha)$power, target)
  row(k, f, alpha, target, a, b)
}
cat("};\n\n")

cat("// {arms, per arm, f, alpha, power.anova.test power, pwr.anova.test power}\n")
cat("inline constexpr OneWayPowerRow one_way_power_rows[] = {\n")
for (k in c(2, 3, 5, 8, 12)) for (n in c(2, 2.5, 4.5, 20, 64)) for (f in c(0.1, 0.3, 0.8))
  for (alpha in c(0.01, 0.05)) {
    a <- power.anova.test(groups = k, n = n, between.var = f^2 * k / (k - 1), within.var = 1,
                          sig.level = alpha)$power
    b <- pwr.anova.test(k = k, n = n, f = f, sig.level = alpha)$power
    row(k, n, f, alpha, a, b)
  }
cat("};\n\n")

# --- ANCOVA ------------------------------------------------------------------
shieh <- function(G, P, n, f, alpha) {
  N <- n * G
  nu <- N - G - P
  c <- qf(1 - alpha, G - 1, nu)
  h <- function(u) pf(c, G - 1, nu, ncp = N * f^2 * qbeta(u, (nu + 1) / 2, P / 2), lower.tail = FALSE)
  integrate(h, 0, 1, rel.tol = 1e-10, subdivisions = 2000)$value
}
legendre <- local({
  k <- 1:63
  jacobi <- matrix(0, 64, 64)
  jacobi[cbind(k, k + 1)] <- jacobi[cbind(k + 1, k)] <- k / sqrt(4 * k^2 - 1)
  e <- eigen(jacobi, symmetric = TRUE)
  list(nodes = e$values, weights = 2 * e$vectors[1, ]^2)
})
rule <- function(G, P, n, f, alpha) {
  N <- n * G
  nu <- N - G - P
  c <- qf(1 - alpha, G - 1, nu)
  B <- qbeta((legendre$nodes + 1) / 2, (nu + 1) / 2, P / 2)
  sum(legendre$weights * pf(c, G - 1, nu, ncp = N * f^2 * B, lower.tail = FALSE)) / 2
}
fixed <- function(G, P, n, f, alpha) {
  N <- n * G
  nu <- N - G - P
  pf(qf(1 - alpha, G - 1, nu), G - 1, nu, ncp = N * f^2, lower.tail = FALSE)
}
cat("// {arms, covariates, per arm, f, alpha, Shieh's power, its 64-point rule, fixed-covariate power}\n")
cat("inline constexpr AncovaPowerRow ancova_power_rows[] = {\n")
for (G in c(2, 3, 4)) for (P in c(1, 2, 4, 10)) for (n in c(4, 6.5, 11, 16, 26, 60))
  for (f in c(0.15, 0.35, 0.7)) {
    if (n * G - G - P < 1) next
    row(G, P, n, f, 0.05, shieh(G, P, n, f, 0.05), rule(G, P, n, f, 0.05), fixed(G, P, n, f, 0.05))
  }
cat("};\n\n")

# --- Kruskal-Wallis ----------------------------------------------------------
kw <- function(K, n, lambda, alpha) {
  pchisq(qchisq(1 - alpha, K - 1), K - 1, ncp = lambda * K * n, lower.tail = FALSE)
}
cat("// {groups, per group, Lambda, alpha, power}\n")
cat("inline constexpr KruskalPowerRow kruskal_power_rows[] = {\n")
for (K in c(2, 3, 5, 9)) for (n in c(0.5, 3, 17.5, 80, 400)) for (lambda in c(0, 0.004, 0.07, 0.4))
  for (alpha in c(0.01, 0.05))
    row(K, n, lambda, alpha, kw(K, n, lambda, alpha))
cat("};\n\n")

cat("// {groups, Lambda, alpha, target power, whole size per group}\n")
cat("inline constexpr KruskalSizeRow kruskal_size_rows[] = {\n")
for (K in c(2, 3, 5, 9)) for (lambda in c(0.01, 0.07, 0.4)) for (alpha in c(0.01, 0.05))
  for (target in c(0.8, 0.9)) {
    n <- 2
    while (kw(K, n, lambda, alpha) < target) n <- n + 1
    row(K, lambda, alpha, target, n)
  }
cat("};\n")
