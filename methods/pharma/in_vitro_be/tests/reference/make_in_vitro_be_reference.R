# Reference values of in vitro population bioequivalence: the linearised
# bound of Ruda's Equations 10.19 to 10.23 written out in R with qnorm and
# qchisq, Ruda's procedure run by stepping the canisters or the replicates up
# one at a time, a design meeting its target when the power it certifies
# reaches it, and the power certified at the design found, 1 - beta* with
# beta* the root of the bound by uniroot. Near a target of one half a design
# can meet zeta + sqrt(U(alpha)) + sqrt(U(beta)) <= 0 and still certify
# nothing (the bound rises again towards beta = 0.5): the cases at 0.52 and
# 0.55 are such. Run offline from this folder:
#   Rscript make_in_vitro_be_reference.R > in_vitro_be_reference.inc
# Each row: {sd_bt, sd_br, sd_wt, sd_wr, delta, theta, sigma0, alpha, target,
# minimum canisters, most canisters (0 for none), more replicates, zeta,
# canisters, replicates, certified power there}.

cat(sprintf("// R %s.%s (stats::qnorm, qchisq, uniroot); written by make_in_vitro_be_reference.R\n",
            R.version$major, R.version$minor))

num <- function(x) sprintf("%.17g", x)

zeta <- function(x) {
  tt <- x[1]^2 + x[3]^2
  tr <- x[2]^2 + x[4]^2
  x[5]^2 + tt - tr - x[6] * max(tr, x[7]^2)
}

u <- function(m, n, p, x) {
  vbt <- x[1]^2; vbr <- x[2]^2; vwt <- x[3]^2; vwr <- x[4]^2; d <- x[5]
  cr <- if (vbr + vwr >= x[7]^2) -(1 + x[6]) else -1
  h <- function(c, nu) nu / qchisq(if (c < 0) 1 - p else p, nu) - 1
  vt <- vbt + vwt / n
  vr <- vbr + vwr / n
  s <- ((abs(d) + qnorm(1 - p) * sqrt((vt + vr) / m))^2 - d^2)^2 +
    (vt * h(1, m - 1))^2 + (cr * vr * h(cr, m - 1))^2
  if (n > 1) {
    f <- 1 - 1 / n
    s <- s + (f * vwt * h(f, m * (n - 1)))^2 + (cr * f * vwr * h(cr * f, m * (n - 1)))^2
  }
  s
}

design <- function(x) {
  m0 <- x[10]; most <- x[11]
  if (meets(m0, 1, x)) return(c(m0, 1))
  replicates <- function(m) { n <- 2; while (!meets(m, n, x)) n <- n + 1; c(m, n) }
  if (x[12] == 1) return(replicates(m0))
  cap <- if (most > 0) most else 1e5
  m <- m0
  while (m <= cap && !meets(m, 1, x)) m <- m + 1
  if (m <= cap) return(c(m, 1))
  replicates(most)
}

certified <- function(m, n, x) {
  b0 <- zeta(x) + sqrt(u(m, n, x[8], x))
  f <- function(b) b0 + sqrt(u(m, n, b, x))
  if (f(0.5) > 0) return(-1)
  if (f(1e-10) <= 0) return(0.9999999999)
  1 - uniroot(f, c(1e-10, 0.5), tol = 1e-14)$root
}

meets <- function(m, n, x) certified(m, n, x) >= x[9]

cases <- list(
  c(0, 0, 0.25, 0.25, 0.053, 1.125, 0.1, 0.05, 0.8, 30, 0, 0),
  c(0, 0, 0.25, 0.25, 0.053, 1.125, 0.1, 0.05, 0.8, 30, 0, 1),
  c(0.5, 0.5, 0.5, 0.5, 0, 1.125, 0.1, 0.05, 0.8, 30, 0, 0),
  c(0.5, 0.5, 0.5, 0.5, 0, 2.0891, 0.1, 0.05, 0.9, 30, 0, 0),
  c(0.1, 0.2, 0.3, 0.3, 0.1, 2.0891, 0.1, 0.05, 0.8, 30, 0, 1),
  c(0.25, 0.5, 0.5, 0.25, 0.1186, 1.125, 0.1, 0.05, 0.8, 30, 40, 0),
  c(0.05, 0.02, 0.06, 0.05, 0.02, 2.0891, 0.1, 0.05, 0.8, 10, 0, 0),
  c(0.3, 0.3, 0.2, 0.2, 0.2, 1.5, 0.2, 0.025, 0.85, 20, 0, 0),
  c(0.2, 0.1, 0.4, 0.45, 0.25, 1.125, 0.1, 0.1, 0.8, 12, 15, 0),
  c(0, 0, 0.25, 0.5, 0.2739, 1.125, 0.1, 0.05, 0.8, 2, 0, 1),
  c(0.5, 0.5, 0.5, 0.5, 0, 2.0891, 0.1, 0.05, 0.55, 2, 0, 0),
  c(0.5, 0.5, 0.5, 0.5, 0, 2.0891, 0.1, 0.05, 0.52, 13, 0, 1)
)
for (x in cases) {
  d <- design(x)
  cat(sprintf("{%s, %s, %s, %s, %d, %d, %s},\n", paste(sapply(x[1:9], num), collapse = ", "),
              paste(as.integer(x[10:11]), collapse = ", "), if (x[12] == 1) "true" else "false",
              num(zeta(x)), as.integer(d[1]), as.integer(d[2]),
              num(certified(d[1], d[2], x))))
}
