# Writes fleming_reference.inc: Fleming's multistage designs for a spread of
# rates, levels, stage counts and weights, by a convolution over dbinom of
# the running count of responses, stage by stage:
#   - at given totals, the boundaries of Fleming's rule and the exact
#     realised level, power, average sample numbers and early-stopping
#     probabilities;
#   - the smallest total from K to 500 whose realised level is within alpha
#     and whose power reaches the goal (0 when none does).
#
#   Rscript methods/phase2/fleming/tests/reference/make_fleming_reference.R

half_away <- function(x) sign(x) * floor(abs(x) + 0.5)

design <- function(N, w, p0, alpha) {
  K <- length(w)
  n <- half_away(cumsum(w) * N / sum(w))
  n[K] <- N
  if (any(n <= 0) || any(diff(c(0, n)) <= 0)) return(NULL)
  z <- qnorm(1 - alpha)
  pa <- (sqrt(N * p0) + z * sqrt(1 - p0))^2 / (N + z^2)
  r <- half_away(n * p0 + z * sqrt(N * p0 * (1 - p0)))
  a <- half_away(n * pa - z * sqrt(N * pa * (1 - pa)))
  a[K] <- r[K]
  s <- pmax(r + 1, 0)
  list(n = n, a = a, s = s, pa = pa)
}

operating <- function(d, p) {
  K <- length(d$n)
  alive <- c(1)  # P(S = 0) before any stage
  prev <- 0
  reject <- 0; early <- 0; asn <- 0
  for (k in 1:K) {
    m <- d$n[k] - prev
    next_mass <- rep(0, d$n[k] + 1)
    for (x in seq_along(alive) - 1) {
      if (alive[x + 1] == 0) next
      next_mass[x + 0:m + 1] <- next_mass[x + 0:m + 1] + alive[x + 1] * dbinom(0:m, m, p)
    }
    counts <- 0:d$n[k]
    if (k < K) {
      futile <- counts <= d$a[k]
      efficacious <- !futile & counts >= d$s[k]
      stop_here <- sum(next_mass[futile | efficacious])
      reject <- reject + sum(next_mass[efficacious])
      early <- early + stop_here
      next_mass[futile | efficacious] <- 0
    } else {
      stop_here <- sum(next_mass)
      reject <- reject + sum(next_mass[counts > d$a[k]])
    }
    asn <- asn + stop_here * d$n[k]
    alive <- next_mass
    prev <- d$n[k]
  }
  c(reject = min(reject, 1), early = min(early, 1), asn = asn)
}

weights <- list(c(1), c(1, 1), c(10, 5, 5), c(1, 1, 1), c(2, 1), c(1, 1, 1, 1), c(1, 1, 1, 1, 1),
                c(3, 1, 1, 2))
settings <- list(c(0.05, 0.15, 0.05), c(0.05, 0.2, 0.05), c(0.1, 0.3, 0.1), c(0.2, 0.4, 0.05),
                 c(0.3, 0.5, 0.025), c(0.6, 0.8, 0.05), c(0.15, 0.25, 0.1))
totals <- c(12, 20, 37, 50, 83, 150)
goals <- c(0.8, 0.9)

vec <- function(x) paste0("{", paste(sprintf("%.17g", x), collapse = ", "), "}")
designs <- character(0)
searches <- character(0)
for (st in settings) {
  p0 <- st[1]; p1 <- st[2]; alpha <- st[3]
  for (w in weights) {
    for (N in totals) {
      d <- design(N, w, p0, alpha)
      if (is.null(d)) next
      o0 <- operating(d, p0); o1 <- operating(d, p1)
      designs <- c(designs, sprintf(
        "    {%.17g, %.17g, %.17g, %s, %d, %s, %s, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g},",
        p0, p1, alpha, vec(w), N, vec(d$a), vec(d$s), d$pa,
        o0["reject"], o1["reject"], o0["asn"], o1["asn"], o0["early"], o1["early"]))
    }
    for (goal in goals) {
      found <- 0
      for (N in length(w):500) {
        d <- design(N, w, p0, alpha)
        if (is.null(d)) next
        if (operating(d, p0)["reject"] <= alpha + 1e-12 && operating(d, p1)["reject"] >= goal - 1e-12) {
          found <- N
          break
        }
      }
      searches <- c(searches, sprintf("    {%.17g, %.17g, %.17g, %.17g, %s, %d},",
                                      p0, p1, alpha, goal, vec(w), found))
    }
  }
}

out <- c(
  sprintf("// Written by make_fleming_reference.R with %s. Do not edit.", R.version.string),
  "// {p0, p1, alpha, weights, N, acceptance points, rejection points, p_A, realised alpha, power, ASN(p0), ASN(p1), PET(p0), PET(p1)}",
  "inline const EvaluatedRow evaluated_rows[] = {", designs, "};",
  "// {p0, p1, alpha, goal, weights, smallest N (0: none up to 500)}",
  "inline const SearchedRow searched_rows[] = {", searches, "};")
writeLines(out, "methods/phase2/fleming/tests/reference/fleming_reference.inc")
