# Reference values of the Bland–Altman agreement method, for its tests.
# Run offline:  Rscript make_bland_altman_reference.R > bland_altman_reference.inc
#
# Independent of the method's fixed 8 × 64-point rule: every integral here is
# R's adaptive integrate (QUADPACK qags) at a relative tolerance of 1e-13 and
# every root R's uniroot (Brent) to 1e-14, with the densities and laws of R.
#   Shieh's constant: R(c) = 2 ∫_0^U dnorm(t) pchisq(nu (U - t)^2 / c^2, nu) dt
#     = alpha, U = z sqrt(n), z = qnorm((1 + P)/2), nu = n - 1.
#   Exact power: ∫ f(v) [pnorm(sqrt(n)(d - mu)/s - c v) - pnorm(c v - sqrt(n)(d + mu)/s)] dv
#     over (0, d sqrt(n)/(s c)), f the density of S/sigma (chi on nu over sqrt(nu)),
#     here 2 v nu dchisq(nu v^2, nu).
#   Classic power: 1 - pt(t, nu, l1) - pt(t, nu, l2), t = qt(1 - alpha/2, nu),
#     se = s sqrt(z^2/(2 nu) + 1/n), l1 = (d - mu - z s)/se, l2 = (d + mu - z s)/se,
#     clamped to [0, 1]; written -1 where a shift passes 37.62, beyond which
#     R's pnt takes a normal approximation.
#   Tolerance factor: C(k) = 2 ∫_0^12 dnorm(t) pchisq(nu (z + t/sqrt(n))^2/k^2, nu,
#     lower.tail = FALSE) dt = 1 - alpha.
#   Half-widths: s k c4, c4 = exp(lgamma(n/2) - lgamma((n-1)/2)) sqrt(2/(n-1)),
#     or s k sqrt(qchisq(p, n - 1)/(n - 1)) for the assured rule.
# Sizes: the least whole n from 3 whose power reaches the target (or whose
# half-width is at most the target), found by doubling and halving over whole
# numbers (both are monotone in n over these cases).

tol <- 1e-13
zq <- function(P) qnorm((1 + P) / 2)

shieh_c <- function(n, P, a) {
  nu <- n - 1; U <- zq(P) * sqrt(n)
  R <- function(c) 2 * integrate(function(t) dnorm(t) * pchisq(nu * (U - t)^2 / c^2, nu),
                                 0, U, rel.tol = tol, subdivisions = 1000L)$value
  uniroot(function(c) R(c) - a, c(1e-6, 2^20), tol = 1e-14 * zq(P) * sqrt(n))$root
}

exact_power <- function(mu, s, d, n, P, a) {
  nu <- n - 1; cc <- shieh_c(n, P, a)
  hi <- d * sqrt(n) / (s * cc)
  g <- function(v) 2 * v * nu * dchisq(nu * v^2, nu) *
    (pnorm(sqrt(n) * (d - mu) / s - cc * v) - pnorm(cc * v - sqrt(n) * (d + mu) / s))
  integrate(g, 0, hi, rel.tol = tol, subdivisions = 1000L)$value
}

classic_power <- function(mu, s, d, n, P, a) {
  nu <- n - 1; z <- zq(P); t <- qt(1 - a / 2, nu)
  se <- s * sqrt(z^2 / (2 * nu) + 1 / n)
  l1 <- (d - mu - z * s) / se
  l2 <- (d + mu - z * s) / se
  max(0, min(1, 1 - pt(t, nu, l1) - pt(t, nu, l2)))
}

tolerance_k <- function(n, P, a, upper = 1e4) {
  nu <- n - 1; z <- zq(P)
  C <- function(k) 2 * integrate(function(t) dnorm(t) *
                                   pchisq(nu * (z + t / sqrt(n))^2 / k^2, nu, lower.tail = FALSE),
                                 0, 12, rel.tol = tol, subdivisions = 1000L)$value
  uniroot(function(k) C(k) - (1 - a), c(z / 2, upper), tol = 1e-14 * z)$root
}

c4 <- function(n) exp(lgamma(n / 2) - lgamma((n - 1) / 2)) * sqrt(2 / (n - 1))
expected_hw <- function(s, n, P, a) s * tolerance_k(n, P, a) * c4(n)
assured_hw <- function(s, n, P, a, p) s * tolerance_k(n, P, a) * sqrt(qchisq(p, n - 1) / (n - 1))

# The least whole n >= 3 with meets(n), meets monotone.
least <- function(meets) {
  if (meets(3)) return(3)
  lo <- 3; hi <- 6
  while (!meets(hi)) { lo <- hi; hi <- 2 * hi }
  while (hi - lo > 1) { mid <- (lo + hi) %/% 2; if (meets(mid)) hi <- mid else lo <- mid }
  hi
}

fmt <- function(x) sprintf("%.17g", x)
input <- function(x) as.character(x)

cat(sprintf("// Written by make_bland_altman_reference.R with %s. Do not edit.\n", R.version.string))

cat("// {subjects, central proportion, alpha, Shieh's constant, tolerance factor}\n")
cat("inline constexpr ConstantRow constant_rows[] = {\n")
for (n in c(3, 4, 7.5, 10, 30, 100, 500, 2000)) for (P in c(0.8, 0.9, 0.95, 0.99))
  for (a in c(0.01, 0.05, 0.1))
    cat(sprintf("    {%s, %s, %s, %s, %s},\n", input(n), input(P), input(a), fmt(shieh_c(n, P, a)),
                fmt(tolerance_k(n, P, a))))
cat("};\n")

classic_shifts <- function(mu, s, d, n, P) {
  z <- zq(P); se <- s * sqrt(z^2 / (2 * (n - 1)) + 1 / n)
  c((d - mu - z * s) / se, (d + mu - z * s) / se)
}
cat("// {mean, sd, delta, subjects, central proportion, alpha, exact power, classic power or -1}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
cases <- list(c(0.5, 2.5, 7), c(0.2, 1, 2.5), c(0.011, 0.044, 0.1), c(0, 1, 2), c(-1, 1.5, 6),
              c(0, 1, 1.2))
for (cs in cases) for (n in c(3, 5.5, 14, 40, 200, 1000)) for (P in c(0.8, 0.95)) for (a in c(0.01, 0.05)) {
  cat(sprintf("    {%s, %s, %s, %s, %s, %s, %s, %s},\n", input(cs[1]), input(cs[2]), input(cs[3]),
              input(n), input(P), input(a), fmt(exact_power(cs[1], cs[2], cs[3], n, P, a)),
              if (max(abs(classic_shifts(cs[1], cs[2], cs[3], n, P))) < 37.62)
                fmt(classic_power(cs[1], cs[2], cs[3], n, P, a)) else "-1"))
}
cat("};\n")

cat("// {sd, subjects, central proportion, alpha, assurance, expected half-width, assured half-width}\n")
cat("inline constexpr HalfWidthRow half_width_rows[] = {\n")
for (s in c(1, 19.61)) for (n in c(3, 8.5, 42, 219, 1500)) for (P in c(0.9, 0.95))
  for (a in c(0.01, 0.05)) for (p in c(0.5, 0.9))
    cat(sprintf("    {%s, %s, %s, %s, %s, %s, %s},\n", input(s), input(n), input(P), input(a), input(p),
                fmt(expected_hw(s, n, P, a)), fmt(assured_hw(s, n, P, a, p))))
cat("};\n")

cat("// {exact, mean, sd, delta, central proportion, alpha, power target, least subjects}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
for (cs in list(c(0.5, 2.5, 7, 0.95), c(0.2, 1, 2.5, 0.95), c(0.011, 0.044, 0.1, 0.8), c(-1, 1.5, 6, 0.9)))
  for (a in c(0.01, 0.05)) for (target in c(0.8, 0.9)) for (exact in c(1, 0)) {
    pw <- if (exact == 1) exact_power else classic_power
    n <- least(function(n) pw(cs[1], cs[2], cs[3], n, cs[4], a) >= target)
    cat(sprintf("    {%s, %s, %s, %s, %s, %s, %s, %d},\n", if (exact == 1) "true" else "false",
                input(cs[1]), input(cs[2]), input(cs[3]), input(cs[4]), input(a), input(target), n))
  }
cat("};\n")

cat("// {sd, central proportion, alpha, assurance (0: expected rule), target half-width, least subjects}\n")
cat("inline constexpr PrecisionRow precision_rows[] = {\n")
for (w in c(2.2, 2.6, 3.5)) for (P in c(0.9, 0.95)) for (a in c(0.01, 0.05)) for (p in c(0, 0.8, 0.95)) {
  hw <- if (p == 0) function(n) expected_hw(1, n, P, a) else function(n) assured_hw(1, n, P, a, p)
  n <- least(function(n) hw(n) <= w)
  cat(sprintf("    {1, %s, %s, %s, %s, %d},\n", input(P), input(a), input(p), input(w), n))
}
cat("};\n")

cat("// The tolerance factor at 3 subjects, P* 0.95 and alpha 1e-6, beyond the search's cap of 1000\n")
cat(sprintf("inline constexpr double factor_beyond_cap = %s;\n", fmt(tolerance_k(3, 0.95, 1e-6, 1e5))))
