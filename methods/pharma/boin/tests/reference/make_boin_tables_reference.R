# Reference values of the BOIN boundaries and count tables, from their
# closed forms in R and R's pbeta: lambda_e and lambda_d (Zov & Yuan 2015,
# eq. 2), the escalation count floor(lambda_e n), the de-escalation count
# the smallest count strictly above lambda_d n, and the elimination count
# the smallest y with 1 - pbeta(phi, y + 1, n - y + 1) > cutoff (n >= 3;
# -1 for never), the de-escalation count lowered to it.
# Run offline from this folder:
#   Rscript make_boin_tables_reference.R > boin_tables_reference.inc
# Each row: {phi, r1, r2, cutoff, n, lambda_e, lambda_d, escalate,
# deescalate, eliminate}.

cat(sprintf("// R %s.%s (log, pbeta); written by make_boin_tables_reference.R\n",
            R.version$major, R.version$minor))
num <- function(x) sprintf("%.17g", x)
designs <- list(c(0.3, 0.6, 1.4, 0.95), c(0.25, 0.6, 1.4, 0.95), c(0.2, 0.6, 1.2, 0.95),
                c(0.15, 0.5, 1.5, 0.9), c(0.33, 0.7, 1.3, 0.99))
for (d in designs) {
  phi <- d[1]; phi1 <- d[2] * phi; phi2 <- d[3] * phi; ce <- d[4]
  le <- log((1 - phi1) / (1 - phi)) / log(phi * (1 - phi1) / (phi1 * (1 - phi)))
  ld <- log((1 - phi) / (1 - phi2)) / log(phi2 * (1 - phi) / (phi * (1 - phi2)))
  for (n in c(1, 2, 3, 4, 6, 9, 12, 15, 20, 30)) {
    esc <- floor(le * n)
    de <- floor(ld * n + 1e-12) + 1
    el <- -1
    if (n >= 3) {
      for (y in 1:n) {
        if (1 - pbeta(phi, y + 1, n - y + 1) > ce) { el <- y; break }
      }
      if (el >= 0) de <- min(de, el)
    }
    cat(sprintf("{%s, %s, %s, %s, %d, %s, %s, %d, %d, %d},\n", num(phi), num(d[2]), num(d[3]),
                num(ce), n, num(le), num(ld), esc, de, el))
  }
}
