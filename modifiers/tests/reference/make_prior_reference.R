# Reference values of the assurance modifier's prior families: the
# untruncated distribution function at three points, the untruncated quantile
# at 0.05, 0.5 and 0.95, and the mean of the prior as used (the truncated law
# when a minimum or maximum truncates it).
# Run offline:  Rscript make_prior_reference.R > prior_reference.inc
#
# From R's own laws (pnorm, pt, plogis, punif, pbeta, pgamma, plnorm,
# pweibull and their quantiles; the inverse gamma through pgamma of 1/x; the
# triangular law by its textbook formulas, R having none). Means are
# integrate(x f(x)) over the support, divided by the mass between the bounds
# (rel.tol 1e-13), whether or not the family has a closed form.

triangle_cdf <- function(x, a, b, c) {
  ifelse(x <= a, 0, ifelse(x < c, (x - a)^2 / ((c - a) * (b - a)),
                           ifelse(x < b, 1 - (b - x)^2 / ((b - a) * (b - c)), 1)))
}
triangle_pdf <- function(x, a, b, c) {
  ifelse(x < a | x > b, 0, ifelse(x < c, 2 * (x - a) / ((b - a) * (c - a)),
                                  2 * (b - x) / ((b - a) * (b - c))))
}
triangle_q <- function(p, a, b, c) {
  ifelse(p < (c - a) / (b - a), a + sqrt(p * (b - a) * (c - a)), b - sqrt((1 - p) * (b - a) * (b - c)))
}

# cdf, quantile and density of a prior given as a list.
law <- function(pr) {
  l <- pr$location; s <- pr$scale; k <- pr$shape; a <- pr$min; b <- pr$max
  switch(pr$family,
    normal = list(p = function(x) pnorm(x, l, s), q = function(u) qnorm(u, l, s),
                  d = function(x) dnorm(x, l, s), lo = -Inf, hi = Inf),
    t = list(p = function(x) pt((x - l) / s, k), q = function(u) l + s * qt(u, k),
             d = function(x) dt((x - l) / s, k) / s, lo = -Inf, hi = Inf),
    logistic = list(p = function(x) plogis(x, l, s), q = function(u) qlogis(u, l, s),
                    d = function(x) dlogis(x, l, s), lo = -Inf, hi = Inf),
    uniform = list(p = function(x) punif(x, a, b), q = function(u) qunif(u, a, b),
                   d = function(x) dunif(x, a, b), lo = a, hi = b),
    triangle = list(p = function(x) triangle_cdf(x, a, b, k), q = function(u) triangle_q(u, a, b, k),
                    d = function(x) triangle_pdf(x, a, b, k), lo = a, hi = b),
    beta = list(p = function(x) pbeta((x - a) / (b - a), l, s),
                q = function(u) a + (b - a) * qbeta(u, l, s),
                d = function(x) dbeta((x - a) / (b - a), l, s) / (b - a), lo = a, hi = b),
    gamma = list(p = function(x) pgamma(x, shape = l, scale = s),
                 q = function(u) qgamma(u, shape = l, scale = s),
                 d = function(x) dgamma(x, shape = l, scale = s), lo = 0, hi = Inf),
    inverse_gamma = list(p = function(x) pgamma(1 / x, shape = l, rate = s, lower.tail = FALSE),
                         q = function(u) 1 / qgamma(1 - u, shape = l, rate = s),
                         d = function(x) dgamma(1 / x, shape = l, rate = s) / x^2, lo = 0, hi = Inf),
    lognormal = list(p = function(x) plnorm(x, l, s), q = function(u) qlnorm(u, l, s),
                     d = function(x) dlnorm(x, l, s), lo = 0, hi = Inf),
    weibull = list(p = function(x) pweibull(x, shape = l, scale = s),
                   q = function(u) qweibull(u, shape = l, scale = s),
                   d = function(x) dweibull(x, shape = l, scale = s), lo = 0, hi = Inf))
}

bounded <- c("uniform", "triangle", "beta")

mean_of <- function(pr) {
  f <- law(pr)
  lo <- f$lo; hi <- f$hi
  if (!(pr$family %in% bounded)) {
    if (!is.na(pr$min)) lo <- pr$min
    if (!is.na(pr$max)) hi <- pr$max
  }
  mass <- if (pr$family %in% bounded) 1 else f$p(hi) - f$p(lo)
  if (is.infinite(lo)) lo <- -Inf
  # Split at the median so that integrate never misses the peak.
  m <- min(max(f$q(0.5), lo), hi)
  g <- function(x) x * f$d(x)
  (integrate(g, lo, m, rel.tol = 1e-13, subdivisions = 5000L)$value +
     integrate(g, m, hi, rel.tol = 1e-13, subdivisions = 5000L)$value) / mass
}

prior <- function(family, location = 0, scale = 0, shape = 0, min = NA, max = NA, x, mean = TRUE) {
  list(family = family, location = location, scale = scale, shape = shape, min = min, max = max,
       x = x, has_mean = mean)
}

priors <- list(
  prior("normal", 0.5, 0.2, x = c(0.1, 0.5, 0.9)),
  prior("normal", 0.5, 0.2, min = 0, x = c(0.1, 0.5, 0.9)),
  prior("normal", 5.26, 2.76, min = 0, max = 1000, x = c(0, 5, 12)),
  prior("t", 1, 2, 5, x = c(-3, 1, 6)),
  prior("t", 0, 1, 1, x = c(-10, 0.5, 3), mean = FALSE),
  prior("t", 0, 1, 1, min = -3, max = 4, x = c(-10, 0.5, 3)),
  prior("logistic", 2, 0.5, x = c(0, 2, 3.5)),
  prior("logistic", 2, 0.5, max = 2.5, x = c(0, 2, 3.5)),
  prior("uniform", min = 3.42, max = 16.34, x = c(2, 5, 16)),
  prior("triangle", min = 0, max = 2, shape = 0.5, x = c(0.2, 0.5, 1.5)),
  prior("triangle", min = 0, max = 2, shape = 2, x = c(0.2, 1, 1.9)),
  prior("beta", 2, 5, min = -1, max = 3, x = c(-0.5, 0, 2)),
  prior("gamma", 7.02, 1 / 0.71, x = c(3, 9.88, 20)),
  prior("gamma", 4.48, 0.1607717041800643, x = c(0.2, 0.7, 1.5)),
  prior("gamma", 7.02, 1 / 0.71, min = 2, max = 15, x = c(3, 9.88, 20)),
  prior("inverse_gamma", 3, 4, x = c(0.5, 2, 6)),
  prior("inverse_gamma", 1, 2, x = c(0.5, 2, 6), mean = FALSE),
  prior("inverse_gamma", 1, 2, min = 0.5, max = 10, x = c(0.5, 2, 6)),
  prior("lognormal", 0, 0.5, x = c(0.5, 1, 3)),
  prior("lognormal", 0, 0.5, min = 0.8, x = c(0.5, 1, 3)),
  prior("weibull", 1.5, 2, x = c(0.5, 2, 5)),
  prior("weibull", 1.5, 2, min = 0.5, max = 3, x = c(0.5, 2, 5))
)

num <- function(x) if (is.na(x)) "nan" else sprintf("%.17g", x)

cat(sprintf("// Written by make_prior_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {family, location, scale, shape, min, max, x[3], F(x)[3], Q(0.05), Q(0.5), Q(0.95), mean}\n")
cat("inline const PriorRow prior_rows[] = {\n")
for (pr in priors) {
  f <- law(pr)
  cdf <- f$p(pr$x)
  q <- f$q(c(0.05, 0.5, 0.95))
  m <- if (pr$has_mean) mean_of(pr) else NA
  cat(sprintf("    {\"%s\", %s, %s, %s, %s, %s, {%s}, {%s}, {%s}, %s},\n", pr$family, num(pr$location),
              num(pr$scale), num(pr$shape), num(pr$min), num(pr$max),
              paste(sapply(pr$x, num), collapse = ", "), paste(sapply(cdf, num), collapse = ", "),
              paste(sapply(q, num), collapse = ", "), num(m)))
}
cat("};\n")
