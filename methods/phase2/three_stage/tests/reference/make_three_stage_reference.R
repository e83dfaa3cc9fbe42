# Writes three_stage_reference.inc: three-stage designs (Chen's, and Ensign
# et al.'s first stage for two settings) for a spread of rates, levels and
# powers, found by an exhaustive enumeration over every (n, n1, r1, n2, r2,
# r3) with n up to 30, every probability from dbinom/pbinom.
#
#   Rscript methods/phase2/three_stage/tests/reference/make_three_stage_reference.R
#
# Nothing is pruned but rules whose stopping probability under p1 by a look
# already exceeds beta (no such design can meet the power). Only settings
# whose optimal design has n at most 26 are written. The optimal design
# minimises E(N | p0) over every feasible design, the minimax design n and
# then E(N | p0); ties to the smaller n, n1, r1, n2, r2 and then the larger
# r3 (the largest final count within the power, which the search reports).

nmax <- 30
settings <- list(
  list(0.05, 0.25, 0.05, 0.80, FALSE), list(0.10, 0.40, 0.05, 0.80, FALSE),
  list(0.10, 0.35, 0.10, 0.90, FALSE), list(0.20, 0.50, 0.05, 0.80, FALSE),
  list(0.30, 0.60, 0.10, 0.85, FALSE), list(0.60, 0.85, 0.10, 0.80, FALSE),
  list(0.05, 0.30, 0.10, 0.90, FALSE), list(0.10, 0.40, 0.05, 0.80, TRUE),
  list(0.20, 0.50, 0.05, 0.80, TRUE)
)

feasible <- function(p0, p1, alpha, beta, ensign) {
  out <- list()
  n1s <- if (ensign) 5:(nmax - 2) else 1:(nmax - 2)
  for (n1 in n1s) {
    r1s <- if (ensign) 0 else 0:n1
    for (r1 in r1s) {
      if (pbinom(r1, n1, p1) > beta) break
      x <- 0:n1
      go <- x > r1
      for (n2 in (n1 + 1):(nmax - 1)) {
        m <- n2 - n1
        # Mass of the paths that pass the first look, by count s = 0..n2.
        joint <- function(p) {
          s <- 0:n2
          sapply(s, function(s) sum(dbinom(x[go], n1, p) * dbinom(s - x[go], m, p)))
        }
        j0 <- joint(p0); j1 <- joint(p1)
        for (r2 in r1:n2) {
          stop1 <- pbinom(r1, n1, p1) + sum(j1[1:(r2 + 1)])
          if (stop1 > beta) break
          stop0 <- pbinom(r1, n1, p0) + sum(j0[1:(r2 + 1)])
          for (n in (n2 + 1):nmax) {
            k <- n - n2
            r3 <- r2:n
            s <- if (r2 + 1 <= n2) (r2 + 1):n2 else integer(0)
            reject <- function(j, stop, p) {
              if (length(s) == 0) return(rep(stop, length(r3)))
              tail <- outer(s, r3, function(s, r) ifelse(s <= r, pbinom(r - s, k, p), 0))
              stop + colSums(j[s + 1] * tail)
            }
            good <- pmin(reject(j1, stop1, p1), 1)
            poor <- pmin(reject(j0, stop0, p0), 1)
            ok <- which(good <= beta & poor >= 1 - alpha)
            if (length(ok) == 0) next
            u <- pbinom(r1, n1, p0)
            en <- n1 + (1 - u) * (n2 - n1) + (1 - stop0) * (n - n2)
            out[[length(out) + 1]] <- data.frame(
              n = n, n1 = n1, r1 = r1, n2 = n2, r2 = r2, r3 = r3[ok], en = en,
              pet1 = u, pet = stop0, alpha = 1 - poor[ok], power = 1 - good[ok])
          }
        }
      }
    }
  }
  do.call(rbind, out)
}

rows <- character(0)
for (st in settings) {
  p0 <- st[[1]]; p1 <- st[[2]]; alpha <- st[[3]]; power <- st[[4]]; ensign <- st[[5]]
  d <- feasible(p0, p1, alpha, 1 - power, ensign)
  pick <- function(score) {
    best <- d[score <= min(score) + 1e-12, ]
    best[order(best$n, best$n1, best$r1, best$n2, best$r2, -best$r3), ][1, ]
  }
  optimal <- pick(d$en)
  if (optimal$n > 26) next
  minimax <- pick(d$n * 1e6 + d$en)
  emit <- function(code, x) {
    sprintf("    {%.17g, %.17g, %.17g, %.17g, %s, %s, %d, %d, %d, %d, %d, %d, %.17g, %.17g, %.17g, %.17g, %.17g},",
            p0, p1, alpha, power, code, if (ensign) "true" else "false",
            x$n1, x$r1, x$n2, x$r2, x$n, x$r3, x$en, x$pet1, x$pet, x$alpha, x$power)
  }
  rows <- c(rows, emit("\"minimax\"", minimax), emit("\"optimal\"", optimal))
}

out <- c(
  sprintf("// Written by make_three_stage_reference.R with %s (exhaustive enumeration, n <= %d). Do not edit.",
          R.version.string, nmax),
  "// {p0, p1, alpha, power, criterion, Ensign's first stage, n1, r1, n2, r2, n, r3, E(N | p0), PET1(p0), PET(p0), realised alpha, power}",
  "inline constexpr ReferenceDesign reference_designs[] = {",
  rows,
  "};")
writeLines(out, "methods/phase2/three_stage/tests/reference/three_stage_reference.inc")
