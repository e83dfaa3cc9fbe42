# Writes exact stopping probabilities and whole designs of group-sequential
# looks that lie close together in information, for the tests of the
# recursive integration and the construction (tvpack_close_looks.hpp). Run
# offline from the repository root:
#
#   Rscript core/numeric/sequential/tests/reference/make_close_looks.R
#
# Z_1 … Z_K are jointly normal with corr(Z_i, Z_j) = √(t_i/t_j) (i ≤ j).
# Through three looks, each probability is a sum of trivariate normal
# distribution functions by inclusion and exclusion, taken by mvtnorm's
# TVPACK (Genz's algorithm for three dimensions, to an absolute 1e-15);
# Miwa's algorithm, which the other walks take, loses accuracy as the
# correlation nears 1 (2e-9 off for two looks 1e-5 apart at 0.3). The
# designs' bounds and drifts are roots of those probabilities, by uniroot.

suppressPackageStartupMessages(library(mvtnorm))

out_dir <- "core/numeric/sequential/tests/reference"
tool <- sprintf("%s, mvtnorm %s", R.version.string, as.character(packageVersion("mvtnorm")))

source(file.path(out_dir, "walk_rows.R"))
num <- function(x) cpp_num(x, 17)
vec <- function(x) cpp_vec(x, 17)

# P(Z_j < u_j for every j) with the means subtracted: dimensions whose
# limit is +∞ drop out.
orthant <- function(u, t, mean) {
  if (any(u == -Inf)) return(0)
  idx <- which(is.finite(u))
  if (length(idx) == 0) return(1)
  x <- u[idx] - mean[idx]
  if (length(idx) == 1) return(pnorm(x))
  s <- sqrt(t[idx])
  corr <- outer(s, s, function(a, b) pmin(a, b) / pmax(a, b))
  as.numeric(pmvnorm(upper = x, corr = corr, algorithm = TVPACK(abseps = 1e-15)))
}

# P(lo_j < Z_j < hi_j for j ≤ k), every limit possibly infinite, by
# inclusion and exclusion over the lower ends.
box <- function(t, mean, lo, hi) {
  k <- length(lo)
  total <- 0
  for (mask in 0:(2^k - 1)) {
    pick <- bitwAnd(mask, 2^(0:(k - 1))) > 0
    if (any(pick & lo == -Inf)) next
    u <- ifelse(pick, lo, hi)
    total <- total + (-1)^sum(pick) * orthant(u, t[seq_len(k)], mean[seq_len(k)])
  }
  total
}

# Beyond three looks, Genz and Bretz's quasi-Monte Carlo algorithm on the
# box itself, to an absolute 1e-13 (its error estimate, 1e-14 to 5e-12 for
# four and five looks), from the same seed at every call; Miwa's algorithm
# was 3e-11 off there and moved that much from 2048 to 4096 steps. Some
# minutes.
genz_box <- function(t, mean, lo, hi) {
  k <- length(lo)
  s <- sqrt(t[seq_len(k)])
  corr <- outer(s, s, function(a, b) pmin(a, b) / pmax(a, b))
  set.seed(20250101)
  as.numeric(pmvnorm(lower = lo, upper = hi, mean = mean[seq_len(k)], corr = corr,
                     algorithm = GenzBretz(maxpts = 5e7, abseps = 1e-13, releps = 0)))
}

# The stopping probabilities of look k: above hi_k and below lo_k, every
# earlier look inside its interval.
stops <- function(t, mean, lo, hi, k) {
  before_lo <- lo[seq_len(k - 1)]
  before_hi <- hi[seq_len(k - 1)]
  p <- if (k <= 3) box else genz_box
  c(above = if (is.finite(hi[k])) p(t, mean, c(before_lo, hi[k]), c(before_hi, Inf)) else 0,
    below = if (is.finite(lo[k])) p(t, mean, c(before_lo, -Inf), c(before_hi, lo[k])) else 0)
}

# --- walks of fixed bounds ---------------------------------------------------
walk <- function(name, t, efficacy, futility, two_sided, drift) {
  walk_row(name, t, efficacy, futility, two_sided, drift, stops, 17)
}

walks <- character()
for (share in c(0.05, 0.01, 1e-3, 1e-4, 2e-5)) {
  early <- c(0.3, 0.3 / (1 - share), 1)
  late <- c(0.5, 1 - share, 1)
  tag <- function(what) sprintf("%s, looks %g of the later apart", what, share)
  walks <- c(walks,
    walk(tag("early pair under the null"), early, c(2.3, 2.3, 2.0), NULL, FALSE, 0),
    walk(tag("early pair under a drift of 3"), early, c(2.3, 2.3, 2.0), NULL, FALSE, 3),
    walk(tag("early pair with futility under a drift of 3"), early, c(2.6, 2.5, 2.0),
         c(0.1, 0.15, 2.0), FALSE, 3),
    walk(tag("late pair two-sided under a drift of -2.5"), late, c(2.8, 2.1, 2.05), NULL, TRUE, -2.5),
    walk(tag("late pair, the first of it unbounded, under the null"), late, c(2.5, Inf, 2.0), NULL,
         FALSE, 0))
}

# --- whole designs -------------------------------------------------------------
spend <- function(type, alpha, t) {
  switch(type,
         obrien_fleming = 2 * pnorm(-qnorm(1 - alpha / 2) / sqrt(t)),
         pocock = alpha * log(1 + (exp(1) - 1) * t))
}
root <- function(f, lo, hi) uniroot(f, c(lo, hi), tol = 1e-13, maxiter = 1000)$root

# One-sided efficacy bounds that spend α by the family, and the drift at
# which the power is 1 − β.
design <- function(name, t, type, alpha, beta) {
  K <- length(t)
  allot <- diff(c(0, spend(type, alpha, t)))
  e <- rep(Inf, K)
  for (k in seq_len(K)) {
    # An allotment of at most 1e-12 spends nothing: the look cannot stop.
    if (allot[k] <= 1e-12) next
    f <- function(z) { hi <- e; hi[k] <- z; stops(t, rep(0, K), rep(-Inf, K), hi, k)[["above"]] - allot[k] }
    e[k] <- root(f, 0, 8)
  }
  power <- function(theta) {
    mean <- theta * sqrt(t)
    sum(vapply(seq_len(K), function(k) stops(t, mean, rep(-Inf, K), e, k)[["above"]], 0))
  }
  fixed <- qnorm(1 - alpha) + qnorm(1 - beta)
  drift <- root(function(x) power(x) - (1 - beta), fixed, 2 * fixed)
  c("    {",
    sprintf("        \"%s\",", name),
    sprintf("        %s,", vec(t)),
    sprintf("        \"%s\", %s, %s,", type, num(alpha), num(beta)),
    sprintf("        %s,", vec(e)),
    sprintf("        %s,", num(drift)),
    "    },")
}

designs <- character()
for (share in c(0.01, 1e-3, 1e-4, 2.1e-5)) {
  designs <- c(designs,
    design(sprintf("Pocock, an early pair %g of the later apart", share),
           c(0.23208 * (1 - share), 0.23208, 1), "pocock", 0.025, 0.1),
    design(sprintf("O'Brien–Fleming, a late pair %g of the later apart", share),
           c(0.8 * (1 - share), 0.8, 1), "obrien_fleming", 0.01, 0.2))
}

# Five O'Brien–Fleming looks at 0.01, two of them 0.0008 apart.
designs <- c(designs,
  design("O'Brien–Fleming, five looks, 0.4992 and 0.5", c(0.2, 0.3, 0.4992, 0.5, 1),
         "obrien_fleming", 0.01, 0.1))

writeLines(c("#pragma once",
             "// Looks close together in information: stopping probabilities of fixed",
             "// boundaries and whole one-sided designs, generated by make_close_looks.R",
             sprintf("// with %s (TVPACK). Do not edit: run the script again.", tool),
             "",
             "#include <limits>",
             "#include <optional>",
             "#include <vector>",
             "",
             "#include \"core/numeric/sequential/tests/reference/mvtnorm_walks.hpp\"",
             "",
             "namespace sorvelt::sequential::reference {",
             "",
             "inline const WalkRow close_walks[] = {",
             walks,
             "};",
             "",
             "struct CloseDesign {",
             "    const char* name;",
             "    std::vector<double> fractions;",
             "    const char* spending;",
             "    double alpha;",
             "    double beta;",
             "    std::vector<double> efficacy;",
             "    double drift;",
             "};",
             "",
             "inline const CloseDesign close_designs[] = {",
             designs,
             "};",
             "",
             "}  // namespace sorvelt::sequential::reference"),
           file.path(out_dir, "tvpack_close_looks.hpp"))
