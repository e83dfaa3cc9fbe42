# Reference assurances of the pooled two-sample t test, for the assurance
# modifier's tests: the power of power.t.test (strict = TRUE, so a two-sided
# test counts both tails) integrated over the prior by integrate.
# Run offline:  Rscript make_assurance_reference.R > assurance_reference.inc
#
# With a normal prior N(mu, tau) on the difference, truncated to [lo, hi]
# (infinite ends when not truncated), the assurance is
#   integral over [lo, hi] of power(delta) dnorm(delta, mu, tau) d delta
#   divided by pnorm(hi, mu, tau) - pnorm(lo, mu, tau).
# A second prior on the standard deviation, uniform on [a, b] or gamma (shape,
# scale), is integrated in an outer integrate over sd of the inner integral.
# The one-sided cases test the favourable direction, as the catalogue's
# superiority frame does with a margin of 1e-9 (power.t.test has no margin;
# the shift changes the power by about 1e-9 times its slope).
# Tolerances: rel.tol 1e-12 inside, 1e-10 outside; R's pt with a noncentrality
# parameter is good to about 1e-12, so each value holds to about 1e-10.

power_of <- function(delta, n, sd, alpha, sides) {
  power.t.test(n = n, delta = delta, sd = sd, sig.level = alpha, type = "two.sample",
               alternative = if (sides == 2) "two.sided" else "one.sided",
               strict = TRUE)$power
}

effect_integral <- function(n, sd, alpha, sides, mu, tau, lo, hi) {
  # integrate handles infinite ends; finite truncations are split at the
  # prior mean so that the peak is never missed.
  f <- function(d) power_of(d, n, sd, alpha, sides) * dnorm(d, mu, tau)
  a <- integrate(f, lo, mu, rel.tol = 1e-12, subdivisions = 2000L)$value
  b <- integrate(f, mu, hi, rel.tol = 1e-12, subdivisions = 2000L)$value
  (a + b) / (pnorm(hi, mu, tau) - pnorm(lo, mu, tau))
}

assurance_of <- function(case) {
  inner <- function(sd) effect_integral(case$n, sd, case$alpha, case$sides, case$mu, case$tau,
                                        case$lo, case$hi)
  if (case$sd_prior == "none") return(inner(case$sd))
  g <- Vectorize(inner)
  if (case$sd_prior == "uniform") {
    return(integrate(function(s) g(s) * dunif(s, case$a, case$b), case$a, case$b,
                     rel.tol = 1e-10, subdivisions = 2000L)$value)
  }
  integrate(function(s) g(s) * dgamma(s, shape = case$a, scale = case$b), 0, Inf,
            rel.tol = 1e-10, subdivisions = 2000L)$value
}

case <- function(n, sd, alpha, sides, mu, tau, lo = -Inf, hi = Inf, sd_prior = "none",
                 a = 0, b = 0) {
  list(n = n, sd = sd, alpha = alpha, sides = sides, mu = mu, tau = tau, lo = lo, hi = hi,
       sd_prior = sd_prior, a = a, b = b)
}

cases <- list(
  case(40, 17.5, 0.05, 2, 10.2, 8),
  case(200, 17.5, 0.05, 2, 10.2, 8),
  case(70, 16, 0.025, 1, 7, 3),
  case(25, 0.25, 0.025, 1, 0.2, sqrt(0.06)),
  case(100, 1, 0.05, 2, 0, 0.5),
  case(10, 2, 0.01, 2, 1, 2),
  case(56.36, 9.88, 0.05, 2, 5.26, 2.76, lo = 0, hi = 1000),
  case(55.527, 9.88, 0.05, 2, 5.3, 2, lo = 0, hi = 1000, sd_prior = "uniform",
       a = 3.42, b = 16.34),
  case(55.527, 9.88, 0.05, 2, 5.3, 2, lo = 0, hi = 1000, sd_prior = "gamma",
       a = 7.02, b = 1 / 0.71)
)

inf_text <- function(x) if (is.infinite(x)) (if (x < 0) "-inf" else "inf") else sprintf("%.17g", x)

cat(sprintf("// Written by make_assurance_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {n, sd, alpha, sides, mu, tau, lo, hi, sd prior, a, b, assurance}\n")
cat("inline constexpr AssuranceRow assurance_rows[] = {\n")
for (c in cases) {
  cat(sprintf("    {%.17g, %.17g, %.17g, %d, %.17g, %.17g, %s, %s, \"%s\", %.17g, %.17g, %.17g},\n",
              c$n, c$sd, c$alpha, c$sides, c$mu, c$tau, inf_text(c$lo), inf_text(c$hi),
              c$sd_prior, c$a, c$b, assurance_of(c)))
}
cat("};\n")
