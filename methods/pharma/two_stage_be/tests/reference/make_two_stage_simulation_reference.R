# An independent simulation of two-stage 2x2 crossover bioequivalence studies
# (Potvin et al.'s methods B and C, method D, Fuglsang's levels) at 10^5
# studies per scenario, written from the distributions of the sufficient
# statistics rather than from subjects: stage k's estimate is
# mu + sqrt(2 sigma^2 / N_k) Z and its residual sum of squares sigma^2 times a
# chi-square on N_k - 2 degrees of freedom (rnorm, rchisq). The interim
# inspection compares stage 1's SD with the critical SD where the shifted
# central-t power (pt, qt) meets the rule's target (uniroot); the stage-2
# total is the smallest even N >= N1 + 2 whose critical SD is at least stage
# 1's; the pooled analysis adds the stage term (est1 - est2)^2 / (2/N1 + 2/N2)
# to the residual sums on N - 3 degrees of freedom.
# Run: Rscript make_two_stage_simulation_reference.R > two_stage_simulation_reference.inc
# (writes the rows read by two_stage_be_reference_test.cpp).
set.seed(20261227)
studies <- 1e5
limit <- log(1.25)

shifted <- function(total, df, t, far, near, s) {
  se <- s * sqrt(2 / total)
  pt(far / se - t, df) - pt(t - near / se, df)
}
critical <- function(total, df, t, far, near, target) {
  uniroot(function(s) shifted(total, df, t, far, near, s) - target, c(1e-6, 50),
          tol = 1e-13)$root
}

simulate <- function(method_b, theta0, power, a1, a2, n1_total, ratio, cv) {
  sigma <- sqrt(log1p(cv^2))
  mu <- log(ratio)
  far <- limit + abs(log(theta0))
  near <- limit - abs(log(theta0))
  df1 <- n1_total - 2
  t_interim <- qt(1 - if (method_b) a2 else 0.05, df1)
  c_interim <- critical(n1_total, df1, t_interim, far, near, power)
  est1 <- mu + sqrt(2 * sigma^2 / n1_total) * rnorm(studies)
  rss1 <- sigma^2 * rchisq(studies, df1)
  s1 <- sqrt(rss1 / df1)
  se1 <- s1 * sqrt(2 / n1_total)
  inside <- function(est, t, se) est - t * se >= -limit & est + t * se <= limit
  powered <- s1 <= c_interim
  pass_1 <- inside(est1, qt(1 - a1, df1), se1)
  if (method_b) {
    concluded <- pass_1
    stage_2 <- !pass_1 & !powered
  } else {
    concluded <- ifelse(powered, inside(est1, qt(0.95, df1), se1), pass_1)
    stage_2 <- !powered & !pass_1
  }
  totals <- seq(n1_total + 2, 20000, by = 2)
  crit <- numeric(0)
  need <- max(s1[stage_2])
  for (n in totals) {
    crit <- c(crit, critical(n, n - 3, qt(1 - a2, n - 3), far, near, power))
    if (tail(crit, 1) >= need) break
  }
  idx <- which(stage_2)
  # The first total whose critical SD reaches s1 (the critical SDs rise with N).
  total <- totals[sapply(s1[idx], function(s) which(crit >= s)[1])]
  n2 <- total - n1_total
  est2 <- mu + sqrt(2 * sigma^2 / n2) * rnorm(length(idx))
  rss2 <- sigma^2 * rchisq(length(idx), pmax(n2 - 2, 0))
  est <- (n1_total * est1[idx] + n2 * est2) / total
  s2 <- (rss1[idx] + rss2 + (est1[idx] - est2)^2 / (2 / n1_total + 2 / n2)) / (total - 3)
  concluded[idx] <- inside(est, qt(1 - a2, total - 3), sqrt(2 * s2 / total))
  mean(concluded)
}

cat(sprintf("// %s: make_two_stage_simulation_reference.R, %d studies a scenario\n",
            R.version.string, studies))
cat("// method B, theta0, power, alpha1, alpha2, N1, true ratio, CV, probability\n")
scenarios <- list(
  list(FALSE, 0.95, 0.8, 0.0294, 0.0294, 24, 0.95, 0.3),
  list(TRUE, 0.95, 0.8, 0.0294, 0.0294, 12, 0.95, 0.2),
  list(FALSE, 0.95, 0.8, 0.0294, 0.0294, 12, 1.25, 0.2),
  list(TRUE, 0.95, 0.8, 0.0294, 0.0294, 24, 1.25, 0.2),
  list(FALSE, 0.9, 0.8, 0.028, 0.028, 36, 0.8, 0.4),
  list(FALSE, 0.9, 0.8, 0.0294, 0.0294, 12, 0.8, 0.2),
  list(TRUE, 0.95, 0.9, 0.0294, 0.0284, 24, 0.95, 0.3),
  list(FALSE, 0.95, 0.9, 0.0274, 0.0274, 36, 0.95, 0.4),
  list(FALSE, 0.95, 0.8, 0.0294, 0.0294, 48, 0.9, 0.6),
  list(TRUE, 0.9, 0.8, 0.0294, 0.0294, 60, 1.0, 1.0))
for (s in scenarios) {
  p <- do.call(simulate, s)
  cat(sprintf("{%s, %.17g, %.17g, %.17g, %.17g, %d, %.17g, %.17g, %.17g},\n",
              if (s[[1]]) "true" else "false", s[[2]], s[[3]], s[[4]], s[[5]], s[[6]], s[[7]],
              s[[8]], p))
}
