# Reference values of the period model of non-proportional hazards and of
# the restricted-mean and milestone methods built on it. Run offline from
# this folder:
#   Rscript make_nph_reference.R > nph_reference.inc
#
# 1. The arms' probabilities of an observed event by the study's end under
#    staggered entry at relative rates per period and exponential losses,
#    from rpact::getEventProbabilities (piecewise exponential survival).
# 2. Under simultaneous entry and no loss, where nothing is censored before
#    the study's end, the closed forms of the uncensored case: the
#    restricted mean's variance is Var(min(T, tau)) = 2 int_0^tau t S(t) dt
#    - mu^2 and the milestone estimate's is S(t)(1 - S(t)), carried to the
#    five scales by the delta method; the integrals by integrate() period by
#    period, the power by pnorm and the size by uniroot, rounded up.
suppressPackageStartupMessages(library(rpact))

num <- function(x) sprintf("%.17g", x)
vec <- function(x) paste0("{", paste(num(x), collapse = ", "), "}")

# --- 1. event probabilities -------------------------------------------------
# {K, accrual rates, control hazards, treatment hazards, loss control,
#  loss treatment (per period), ratio, P control, P treatment}
event_rows <- character()
add_events <- function(h0, beta, onset, rates, q0, q1, ratio) {
  k <- length(h0)
  h1 <- h0 * exp(-beta * onset)
  # rpact takes a constant hazard ratio through hazardRatio (it shortens a
  # proportional lambda1 to one entry and then refuses it).
  arms <- if (length(unique(onset)) == 1) list(hazardRatio = exp(-beta * onset[1])) else
    list(lambda1 = h1)
  x <- do.call(getEventProbabilities, c(list(
    time = k, accrualTime = c(0, seq_along(rates)), accrualIntensity = rates,
    accrualIntensityType = "relative",
    piecewiseSurvivalTime = if (k > 1) 0:(k - 1) else 0, lambda2 = h0,
    dropoutRate1 = q1, dropoutRate2 = q0, dropoutTime = 1, allocationRatioPlanned = ratio), arms))
  event_rows <<- c(event_rows, sprintf("{%d, %s, %s, %s, %s, %s, %s, %s, %s, %s},", k,
    vec(rates), vec(h0), num(beta), vec(onset), num(q0), num(q1), num(ratio),
    num(x$eventProbabilities2), num(x$eventProbabilities1)))
}
zh <- c(rep(log(2) / 12, 24), rep(log(2) / 36, 12))
add_events(zh, -log(0.7572865864148792), rep(1, 36), rep(1, 12), -expm1(-0.001), -expm1(-0.001), 1)
add_events(zh, -log(0.7572865864148792), c(0, 0, 0, rep(1.4063960267400382, 21), rep(1, 12)),
           rep(1, 12), -expm1(-0.001), -expm1(-0.001), 1)
add_events(zh, -log(0.7572865864148792), c(rep(-0.9437104670650732, 3), rep(1.3884980479919826, 21), rep(1, 12)),
           c(1, 2, 2, 3, 3, 3), 0.01, 0.02, 2)
add_events(c(0.264, 0.385, 0.425, 0.372, 0.32, 0.28, 0.261, 0.245), -log(0.71),
           log(c(0.53, 0.66, 0.74, 0.81, 0.87, 0.93, 0.96, 1)) / log(0.71), rep(1, 5), 0.05, 0.05, 0.5)
add_events(c(0.2, 0.05, 0.5), 0.4, c(0, 1, 1), c(1, 2, 2), 0, 0.1, 1)
add_events(c(0.3, 0.3, 0.3, 0.3), 0.7, c(1, 1, 1, 1), c(1, 3, 1), 0.03, 0.03, 1.5)

# --- 2. uncensored closed forms ----------------------------------------------
piecewise <- function(h) {
  k <- length(h)
  cum <- c(0, cumsum(h))
  function(t) {
    i <- pmin(floor(pmax(t, 0)), k - 1)
    exp(-(cum[i + 1] + h[i + 1] * (t - i)))
  }
}
by_period <- function(f, tau) {
  total <- 0
  s <- 0
  while (s < tau) {
    z <- min(floor(s) + 1, tau)
    total <- total + integrate(f, s, z, rel.tol = 1e-13, abs.tol = 0)$value
    s <- z
  }
  total
}
rmst_moments <- function(h, tau) {
  S <- piecewise(h)
  mu <- by_period(S, tau)
  c(mu, 2 * by_period(function(t) t * S(t), tau) - mu^2)
}
power_of <- function(effect, se, alpha, one_sided) {
  if (one_sided) return(pnorm((abs(effect) - qnorm(1 - alpha) * se) / se))
  z <- qnorm(1 - alpha / 2)
  pnorm((effect - z * se) / se) + pnorm((-effect - z * se) / se)
}
# effect and se for one participant in all
rmst_contrast <- function(h0, beta, onset, ratio, time, scale) {
  tau <- time
  h1 <- h0 * exp(-beta * onset)
  p1 <- ratio / (1 + ratio)
  p0 <- 1 - p1
  c0 <- rmst_moments(h0, tau)
  c1 <- rmst_moments(h1, tau)
  if (scale == 1) return(c(log(c1[1] / c0[1]), sqrt(c0[2] / (p0 * c0[1]^2) + c1[2] / (p1 * c1[1]^2))))
  c(c1[1] - c0[1], sqrt(c0[2] / p0 + c1[2] / p1))
}
g <- list(function(s) s, function(s) -log(-log(s)), function(s) log(s),
          function(s) asin(sqrt(s)), function(s) log(s / (1 - s)))
g2 <- list(function(s) 1, function(s) 1 / (s * log(s))^2, function(s) 1 / s^2,
           function(s) 1 / (4 * s * (1 - s)), function(s) 1 / (s * (1 - s))^2)
milestone_contrast <- function(h0, beta, onset, ratio, time, scale) {
  t <- time
  h1 <- h0 * exp(-beta * onset)
  p1 <- ratio / (1 + ratio)
  p0 <- 1 - p1
  s0 <- piecewise(h0)(t)
  s1 <- piecewise(h1)(t)
  i <- scale + 1
  c(g[[i]](s1) - g[[i]](s0), sqrt(g2[[i]](s0) * s0 * (1 - s0) / p0 + g2[[i]](s1) * s1 * (1 - s1) / p1))
}
# {K, control hazards, beta, onset, ratio, time, scale, one-sided, alpha,
#  n, power, target power, size}
closed_rows <- function(contrast, cases) {
  out <- character()
  for (cs in cases) {
    ce <- do.call(contrast, cs[c("h0", "beta", "onset", "ratio", "time", "scale")])
    pw <- function(n) power_of(ce[1], ce[2] / sqrt(n), cs$alpha, cs$one_sided)
    root <- uniroot(function(n) pw(n) - cs$target, c(2, 1e7), tol = 1e-12)$root
    out <- c(out, sprintf("{%d, %s, %s, %s, %s, %s, %d, %s, %s, %s, %s, %s, %s},", length(cs$h0),
      vec(cs$h0), num(cs$beta), vec(cs$onset), num(cs$ratio), num(cs$time), cs$scale,
      if (cs$one_sided) "true" else "false", num(cs$alpha), num(cs$n), num(pw(cs$n)),
      num(cs$target), num(ceiling(root))))
  }
  out
}
case <- function(h0, beta, onset, ratio, time, scale, one_sided, alpha, n, target)
  list(h0 = h0, beta = beta, onset = onset, ratio = ratio, time = time, scale = scale,
       one_sided = one_sided, alpha = alpha, n = n, target = target)
gog <- c(0.264, 0.385, 0.425, 0.372, 0.32, 0.28, 0.261, 0.245)
wane <- log(c(0.53, 0.66, 0.74, 0.81, 0.87, 0.93, 0.96, 1)) / log(0.71)
rmst_cases <- list(
  case(gog, -log(0.71), rep(1, 8), 1, 8, 0, FALSE, 0.05, 400, 0.9),
  case(gog, -log(0.71), wane, 1, 4.4, 0, FALSE, 0.05, 300, 0.9),
  case(gog, -log(0.71), wane, 2, 4.4, 1, TRUE, 0.025, 300, 0.8),
  case(zh, -log(0.7572865864148792), c(0, 0, 0, rep(1.4063960267400382, 21), rep(1, 12)), 1, 24, 0,
       TRUE, 0.025, 698, 0.8),
  case(c(0.5, 0.2, 0.1), 0.6, c(0, 0.5, 1), 0.5, 2.5, 1, FALSE, 0.1, 150, 0.85),
  case(c(0.3), -0.4, c(1), 1, 0.7, 0, FALSE, 0.05, 500, 0.8))
milestone_cases <- list(
  case(zh, -log(0.7572865864148792), rep(1, 36), 1, 24, 0, TRUE, 0.025, 698, 0.9),
  case(zh, -log(0.7572865864148792), c(0, 0, 0, rep(1.1685803656311542, 21), rep(1, 12)), 1, 24, 1,
       FALSE, 0.05, 698, 0.8),
  case(gog, -log(0.71), wane, 2, 3.5, 2, TRUE, 0.025, 300, 0.8),
  case(gog, -log(0.71), rep(1, 8), 0.5, 5, 3, FALSE, 0.05, 400, 0.9),
  case(c(0.5, 0.2, 0.1), 0.6, c(0, 0.5, 1), 1, 2.5, 4, FALSE, 0.05, 200, 0.8),
  case(c(0.3), -0.4, c(1), 1, 0.7, 1, TRUE, 0.05, 500, 0.8))

cat("// Generated by make_nph_reference.R with ", R.version.string, " and rpact ",
    as.character(packageVersion("rpact")), "\n", sep = "")
cat("#ifdef NPH_EVENT_ROWS\n")
cat("// rpact::getEventProbabilities at the study's end:\n")
cat("// {K, accrual rates, control hazards, beta, onset, loss control, loss treatment, ratio,\n")
cat("//  P control, P treatment}\n")
cat(event_rows, sep = "\n")
cat("\n#endif\n#ifdef NPH_RMST_ROWS\n")
cat("// Uncensored restricted means by integrate(rel.tol = 1e-13), pnorm and uniroot:\n")
cat("// {K, hazards, beta, onset, ratio, horizon, scale (0 difference, 1 ratio), one-sided,\n")
cat("//  alpha, n, power at n, target power, size}\n")
cat(closed_rows(rmst_contrast, rmst_cases), sep = "\n")
cat("\n#endif\n#ifdef NPH_MILESTONE_ROWS\n")
cat("// Uncensored milestone survival S(1 - S) by the delta method, pnorm and uniroot:\n")
cat("// {K, hazards, beta, onset, ratio, milestone, scale (0 difference, 1 cloglog, 2 log,\n")
cat("//  3 arcsine, 4 logit), one-sided, alpha, n, power at n, target power, size}\n")
cat(closed_rows(milestone_contrast, milestone_cases), sep = "\n")
cat("\n#endif\n")
