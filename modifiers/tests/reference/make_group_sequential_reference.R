# Reference designs of the group-sequential modifier, for its tests: the
# boundaries, the cumulative alpha spent, the inflation factor, the maximum
# size and the expected size under the alternative of designs sized with the
# two-sample known-variance means method (sd 1, difference delta, se =
# sqrt(2 / n) for n per arm, so the drift at n is delta * sqrt(n / 2)).
# Run offline:  Rscript make_group_sequential_reference.R > group_sequential_reference.inc
#
# From rpact: getDesignGroupSequential gives the efficacy and futility
# bounds and the cumulative alpha spent, getDesignCharacteristics the drift
# of a one-sided design (its shift is the squared drift), and
# getPowerAndAverageSampleNumber the expected size at the whole maximum size.
# rpact's first bound is the closed form, the upper quantile of the look's
# allotment (half of it in each tail of a two-sided design). At a later look
# allotted less than 1e-4 of alpha, rpact's integration grid cannot resolve
# the little mass that crosses (its bound is 1.4e-4 too high at the second of
# ten two-sided O'Brien-Fleming-type looks, allotted 1.1e-6), so the bounds
# of the second and third looks are instead the roots (uniroot to 1e-13, on
# the crossing probability relative to the allotment) of mvtnorm's
# multivariate normal probability of continuing within the earlier looks'
# bounds of this reference and crossing at this look, each rectangle written
# as a signed sum of upper orthants for Genz's TVPACK; the allotment there is
# the spending family's own increment. On these looks a nested integrate()
# of the same probability agrees with TVPACK's bound to 1e-14. The drift of
# getDesignCharacteristics counts only crossings of the upper bound of a
# two-sided design, so a two-sided drift is instead the root (uniroot to
# 1e-13) of the overall rejection probability of
# getPowerAndAverageSampleNumber, which counts both.
#
# The fixed drift is qnorm(1 - alpha) + qnorm(power) one-sided, and the root
# of pnorm(x - c) + pnorm(-x - c) = power with c = qnorm(1 - alpha / 2)
# two-sided; the inflation factor is (drift / fixed drift)^2 and the whole
# size per arm the smallest n with delta * sqrt(n / 2) at least the drift.

suppressPackageStartupMessages({
  library(rpact)
  library(mvtnorm)
})

num <- function(x) sprintf("%.17g", x)
vec <- function(x) paste0("{", paste(vapply(x, num, ""), collapse = ", "), "}")
code <- c(asOF = "obrien_fleming", asP = "pocock", asHSD = "hwang_shih_decani",
          asKD = "kim_demets", bsOF = "obrien_fleming", bsP = "pocock",
          bsHSD = "hwang_shih_decani", bsKD = "kim_demets")

either_way <- function(design, theta) {
  getPowerAndAverageSampleNumber(design, theta = theta, nMax = 1)$overallReject
}

# The cumulative alpha of a family by information fraction t, as rpact
# defines it (both tails of a two-sided design), in forms that keep the
# digits of a tiny spend.
spent <- function(type, gamma, alpha, sided, t) {
  switch(type,
         asOF = 2 * sided * pnorm(-qnorm(alpha / (2 * sided), lower.tail = FALSE) / sqrt(t)),
         asP = alpha * log1p((exp(1) - 1) * t),
         asHSD = if (gamma == 0) alpha * t else alpha * expm1(-gamma * t) / expm1(-gamma),
         asKD = alpha * t^gamma)
}

# P(lower_j < Z_j < upper_j for looks j < k, Z_k > z) for the statistics at
# fractions t (correlation sqrt(t_i / t_j)): the signed sum over the corners
# of the rectangle of upper-orthant probabilities, each from TVPACK.
crossing <- function(t, k, lower, upper, z) {
  sigma <- outer(t[1:k], t[1:k], function(x, y) sqrt(pmin(x, y) / pmax(x, y)))
  corners <- expand.grid(rep(list(1:2), k - 1))
  total <- 0
  for (r in seq_len(nrow(corners))) {
    from_top <- as.integer(corners[r, ]) == 2
    at <- ifelse(from_top, upper[seq_len(k - 1)], lower[seq_len(k - 1)])
    if (any(at == Inf)) next
    keep <- c(at > -Inf, TRUE)
    corner <- c(at, z)[keep]
    p <- if (length(corner) == 1) pnorm(-z) else
      as.numeric(pmvnorm(lower = corner, upper = rep(Inf, length(corner)),
                         sigma = sigma[keep, keep, drop = FALSE],
                         algorithm = TVPACK(abseps = 1e-16)))
    total <- total + (-1)^sum(from_top) * p
  }
  total
}

# The efficacy bound of look k that spends a (both tails of a two-sided
# design) on the paths continuing within the earlier bounds.
bound_from_mvtnorm <- function(t, k, lower, upper, a, sided) {
  if (k > 3) stop("TVPACK holds three dimensions at most")
  uniroot(function(z) sided * crossing(t, k, lower, upper, z) / a - 1, c(0, 9),
          tol = 1e-13)$root
}

row <- function(name, rates, alpha, power, sided, type, gammaA = NA, delta,
                betaType = "none", gammaB = NA, binding = FALSE) {
  k <- length(rates)
  args <- list(kMax = k, alpha = alpha, beta = 1 - power, sided = sided, typeOfDesign = type)
  if (k > 1) args$informationRates <- rates
  if (!is.na(gammaA)) args$gammaA <- gammaA
  if (betaType != "none") {
    args$typeBetaSpending <- betaType
    args$bindingFutility <- binding
    if (!is.na(gammaB)) args$gammaB <- gammaB
  }
  d <- do.call(getDesignGroupSequential, args)
  efficacy <- d$criticalValues
  futility <- if (betaType == "none") numeric() else d$futilityBounds
  cumulative_alpha <- spent(type, gammaA, alpha, sided, rates)
  for (j in seq_len(k)[-1]) {
    allotted <- cumulative_alpha[j] - cumulative_alpha[j - 1]
    if (allotted >= 1e-4) next
    lower <- if (sided == 2) -efficacy else if (binding) futility else rep(-Inf, k)
    efficacy[j] <- bound_from_mvtnorm(rates, j, lower, efficacy, allotted, sided)
  }
  cumulative <- if (k > 1) d$alphaSpent[seq_len(k - 1)] else numeric()

  if (sided == 2) {
    c2 <- qnorm(1 - alpha / 2)
    fixed <- uniroot(function(x) pnorm(x - c2) + pnorm(-x - c2) - power, c(0, 10),
                     tol = 1e-14)$root
    drift <- if (k == 1) fixed else
      uniroot(function(x) either_way(d, x) - power, c(fixed, 1.5 * fixed), tol = 1e-13)$root
  } else {
    fixed <- qnorm(1 - alpha) + qnorm(power)
    drift <- if (k == 1) fixed else sqrt(getDesignCharacteristics(d)$shift)
  }
  exact <- 2 * drift^2 / delta^2
  n <- ceiling(exact)
  if (n - exact < 1e-4 || n - exact > 1 - 1e-4) stop(name, ": the size is too close to a whole number")
  expected <- getPowerAndAverageSampleNumber(d, theta = delta / sqrt(2), nMax = n)$averageSampleNumber

  fam <- function(type, gamma) sprintf("\"%s\", %s", code[[type]], num(if (is.na(gamma)) 0 else gamma))
  rule <- if (betaType == "none") "none" else if (binding) "binding" else "non_binding"
  cat(sprintf("    {\"%s\",\n", name))
  cat(sprintf("     %s, %s, %s, %s,\n", vec(rates), num(alpha), num(power),
              if (sided == 2) "false" else "true"))
  cat(sprintf("     %s, \"%s\", %s, %s,\n", fam(type, gammaA), rule,
              if (betaType == "none") "\"\", 0" else fam(betaType, gammaB), num(delta)))
  cat(sprintf("     %s,\n     %s,\n     %s,\n", vec(efficacy), vec(futility), vec(cumulative)))
  cat(sprintf("     %s, %d, %s},\n", num((drift / fixed)^2), n, num(expected)))
}

equal <- function(k) seq_len(k) / k

cat(sprintf("// Written by make_group_sequential_reference.R with %s, rpact %s.\n",
            R.version.string, packageVersion("rpact")))
cat("// Do not edit: run the script again.\n")
cat("// {name, fractions, alpha, power, one-sided, alpha family, its parameter, futility rule,\n")
cat("//  beta family, its parameter, difference, efficacy bounds, futility bounds (looks 1 to\n")
cat("//  K - 1), cumulative alpha spent (looks 1 to K - 1), inflation factor, size per arm,\n")
cat("//  expected size per arm under H1}\n")
cat("inline const ReferenceDesign reference_designs[] = {\n")
row("one look, two-sided", 1, 0.05, 0.9, 2, "asOF", delta = 0.3)
row("Pocock type, 2 looks, one-sided", equal(2), 0.025, 0.8, 1, "asP", delta = 0.35)
row("O'Brien-Fleming type, 3 looks, two-sided", equal(3), 0.05, 0.9, 2, "asOF", delta = 0.4)
row("Hwang-Shih-DeCani -4, 4 unequal looks, two-sided", c(0.2, 0.5, 0.75, 1), 0.05, 0.8, 2,
    "asHSD", gammaA = -4, delta = 0.25)
row("Hwang-Shih-DeCani 1, 5 looks, one-sided", equal(5), 0.025, 0.9, 1, "asHSD", gammaA = 1,
    delta = 0.5)
row("Pocock type, 6 looks, two-sided", equal(6), 0.05, 0.9, 2, "asP", delta = 0.2)
row("O'Brien-Fleming type, 10 looks, two-sided", equal(10), 0.05, 0.9, 2, "asOF", delta = 0.3)
row("O'Brien-Fleming type alpha and beta, 10 looks, one-sided, non-binding", equal(10), 0.025,
    0.9, 1, "asOF", delta = 0.3, betaType = "bsOF")
row("O'Brien-Fleming type alpha and beta, 3 looks, non-binding", equal(3), 0.025, 0.9, 1,
    "asOF", delta = 0.4, betaType = "bsOF")
row("Hwang-Shih-DeCani -2 alpha and 1 beta, 4 unequal looks, binding", c(0.3, 0.5, 0.8, 1),
    0.025, 0.8, 1, "asHSD", gammaA = -2, delta = 0.3, betaType = "bsHSD", gammaB = 1,
    binding = TRUE)
row("Pocock type alpha and beta, 5 looks, one-sided 0.05, non-binding", equal(5), 0.05, 0.9,
    1, "asP", delta = 0.45, betaType = "bsP")
row("O'Brien-Fleming type alpha, Hwang-Shih-DeCani -4 beta, 8 looks, binding", equal(8),
    0.025, 0.85, 1, "asOF", delta = 0.35, betaType = "bsHSD", gammaB = -4, binding = TRUE)
row("Hwang-Shih-DeCani -3 alpha and beta, 10 looks, non-binding", equal(10), 0.025, 0.9, 1,
    "asHSD", gammaA = -3, delta = 0.25, betaType = "bsHSD", gammaB = -3)
row("Pocock type alpha, O'Brien-Fleming type beta, 7 looks, binding", equal(7), 0.025, 0.9, 1,
    "asP", delta = 0.3, betaType = "bsOF", binding = TRUE)
cat("};\n")
