# Writes simon_two_stage_reference.inc: Simon's two-stage designs for a spread
# of rates, levels and powers, found by an exhaustive enumeration over every
# (n, n1, r1, r) with n up to 80, every probability from dbinom/pbinom.
# Nothing is pruned but first stages whose stopping probability under p1
# already exceeds beta (no such design can meet the power).
#
#   Rscript methods/phase2/simon_two_stage/tests/reference/make_simon_two_stage_reference.R
#
# Only settings whose optimal design lies well inside the enumerated range
# (n at most 60) are written. Optimal and admissible designs minimise their
# score over every feasible design, ties to the smaller n, then n1, then r1,
# then the larger r (the largest final count within the power, which the
# search reports).

nmax <- 80
settings <- list(
  c(0.05, 0.25, 0.05, 0.80), c(0.10, 0.30, 0.05, 0.80), c(0.10, 0.30, 0.10, 0.90),
  c(0.20, 0.40, 0.10, 0.80), c(0.30, 0.50, 0.10, 0.80), c(0.40, 0.60, 0.10, 0.80),
  c(0.60, 0.80, 0.05, 0.80), c(0.70, 0.90, 0.10, 0.90), c(0.05, 0.20, 0.10, 0.80),
  c(0.15, 0.40, 0.05, 0.90), c(0.50, 0.75, 0.05, 0.85), c(0.25, 0.45, 0.10, 0.85)
)
weights <- c(0.25, 0.5, 0.75)

feasible <- function(p0, p1, alpha, beta) {
  out <- list()
  for (n in 2:nmax) {
    for (n1 in 1:(n - 1)) {
      n2 <- n - n1
      for (r1 in 0:n1) {
        if (pbinom(r1, n1, p1) > beta) break
        r <- r1:n
        reject <- function(p) {
          x <- if (r1 + 1 <= n1) (r1 + 1):n1 else integer(0)
          base <- pbinom(r1, n1, p)
          if (length(x) == 0) return(rep(base, length(r)))
          tail <- outer(x, r, function(x, r) ifelse(x <= r, pbinom(r - x, n2, p), 0))
          base + colSums(dbinom(x, n1, p) * tail)
        }
        good <- reject(p1)
        poor <- reject(p0)
        ok <- which(pmin(good, 1) <= beta & pmin(poor, 1) >= 1 - alpha)
        if (length(ok) == 0) next
        pet <- pbinom(r1, n1, p0)
        out[[length(out) + 1]] <- data.frame(
          n = n, n1 = n1, r1 = r1, r = r[ok],
          en = n1 + (1 - pet) * n2, pet = pet,
          alpha = 1 - pmin(poor[ok], 1), power = 1 - pmin(good[ok], 1))
      }
    }
  }
  do.call(rbind, out)
}

rows <- character(0)
for (s in settings) {
  p0 <- s[1]; p1 <- s[2]; alpha <- s[3]; power <- s[4]
  d <- feasible(p0, p1, alpha, 1 - power)
  pick <- function(score) {
    best <- d[score <= min(score) + 1e-12, ]
    best[order(best$n, best$n1, best$r1, -best$r), ][1, ]
  }
  minimax <- pick(d$n * 1e6 + d$en)
  optimal <- pick(d$en)
  if (optimal$n > 60) next
  emit <- function(code, q, x) {
    sprintf("    {%.17g, %.17g, %.17g, %.17g, %s, %.17g, %d, %d, %d, %d, %.17g, %.17g, %.17g, %.17g},",
            p0, p1, alpha, power, code, q, x$n1, x$r1, x$n, x$r, x$en, x$pet, x$alpha, x$power)
  }
  rows <- c(rows, emit("\"minimax\"", 0.5, minimax), emit("\"optimal\"", 0.5, optimal))
  for (q in weights) rows <- c(rows, emit("\"admissible\"", q, pick(q * d$n + (1 - q) * d$en)))
}

out <- c(
  sprintf("// Written by make_simon_two_stage_reference.R with %s (exhaustive enumeration, n <= %d). Do not edit.",
          R.version.string, nmax),
  "// {p0, p1, alpha, power, criterion, q, n1, r1, n, r, E(N | p0), PET(p0), realised alpha, power}",
  "inline constexpr ReferenceDesign reference_designs[] = {",
  rows,
  "};")
writeLines(out, "methods/phase2/simon_two_stage/tests/reference/simon_two_stage_reference.inc")
