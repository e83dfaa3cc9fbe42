# Reference values of individual bioequivalence in a replicated crossover:
# Hyslop, Hsuan and Holder's bound of Ruda's Equations 10.13 to 10.18 written
# out in R with qt and qchisq, the least whole size per sequence whose
# certified power reaches the target, found by stepping up from 2, and the
# power certified at that size and one below it, 1 - beta* with beta* the
# root of the bound found by uniroot. Near a target of one half a size can
# meet gamma + sqrt(U(n, alpha)) + sqrt(U(n, beta)) <= 0 and still certify
# nothing (the bound rises again towards beta = 0.5): the cases at 0.52 to
# 0.6 are such. Run offline from this folder:
#   Rscript make_individual_be_reference.R > individual_be_reference.inc
# Each row: {four periods, delta, sd_d, sd_wt, sd_wr, theta, sigma0, alpha,
# target, gamma, least whole n, certified power at n, at n - 1 (-1 when it
# certifies less than one half)}.

cat(sprintf("// R %s.%s (stats::qt, qchisq, uniroot); written by make_individual_be_reference.R\n",
            R.version$major, R.version$minor))

num <- function(x) sprintf("%.17g", x)

u <- function(n, b, x) {
  four <- x[1]; d <- x[2]; vd <- x[3]^2; vwt <- x[4]^2; vwr <- x[5]^2
  theta <- x[6]; s0 <- x[7]
  df <- 2 * n - 2
  t <- qt(1 - b, df)
  q <- qchisq(b, df)
  g <- if (vwr >= s0^2) -(theta + 1.5) else -1.5
  r <- df / qchisq(if (g < 0) 1 - b else b, df)
  ab <- vd + (if (four) 0.5 else 1) * vwt + 0.5 * vwr
  hd <- (abs(d) + t * sqrt(ab) / 2 * sqrt(2 / n))^2 - d^2
  hab <- (df / q - 1) * ab
  hwr <- g * vwr * (r - 1)
  s <- hd^2 + hab^2 + hwr^2
  if (four) s <- s + ((df / q - 1) * 0.5 * vwt)^2
  s
}

gamma <- function(x) x[2]^2 + x[3]^2 + x[4]^2 - x[5]^2 - x[6] * max(x[5]^2, x[7]^2)

certified <- function(n, x, alpha) {
  h <- gamma(x) + sqrt(u(n, alpha, x))
  f <- function(b) h + sqrt(u(n, b, x))
  if (f(0.5) > 0) return(-1)
  if (f(1e-10) <= 0) return(0.9999999999)
  1 - uniroot(f, c(1e-10, 0.5), tol = 1e-14)$root
}

cases <- list(
  c(1, 0, 0, 0.2, 0.2, 2.4948, 0.2, 0.05, 0.8),
  c(0, 0, 0, 0.2, 0.2, 2.4948, 0.2, 0.05, 0.8),
  c(1, 0.1, 0.1, 0.25, 0.3, 2.4948, 0.2, 0.05, 0.9),
  c(0, -0.1, 0.1, 0.25, 0.3, 2.4948, 0.2, 0.05, 0.9),
  c(1, 0.05, 0, 0.15, 0.15, 2.4948, 0.2, 0.05, 0.8),
  c(0, 0.2, 0.15, 0.3, 0.45, 2.0, 0.25, 0.025, 0.85),
  c(1, 0.3, 0.2, 0.4, 0.5, 2.4948, 0.2, 0.1, 0.8),
  c(0, 0, 0.05, 0.1, 0.12, 3.0, 0.15, 0.05, 0.95),
  c(1, 0.15, 0.1, 0.35, 0.25, 2.4948, 0.3, 0.05, 0.8),
  c(0, 0.25, 0.2, 0.2, 0.5, 2.4948, 0.2, 0.01, 0.8),
  c(1, 0, 0, 0.2, 0.2, 2.4948, 0.2, 0.05, 0.52),
  c(1, 0, 0, 0.2, 0.2, 2.4948, 0.2, 0.05, 0.55),
  c(1, 0, 0.2, 0.2, 0.2, 2.4948, 0.2, 0.05, 0.52),
  c(0, 0, 0, 0.15, 0.2, 2.4948, 0.2, 0.01, 0.55),
  c(1, 0.3, 0, 0.15, 0.3, 2.4948, 0.2, 0.2, 0.6)
)
for (x in cases) {
  alpha <- x[8]
  g <- gamma(x)
  n <- 2
  while (certified(n, x, alpha) < x[9]) n <- n + 1
  below <- if (n > 2) certified(n - 1, x, alpha) else -1
  cat(sprintf("{%s, %s, %s, %d, %s, %s},\n", if (x[1] == 1) "true" else "false",
              paste(sapply(x[-1], num), collapse = ", "), num(g), as.integer(n),
              num(certified(n, x, alpha)), num(below)))
}
