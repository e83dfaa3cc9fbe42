# Reference powers of the FDA's rule for narrow-therapeutic-index drugs in
# TRTR | RTRT, by the vectorised subject-contrast simulation of the EMA
# method's reference script (10^5 studies a case, R's rnorm and rchisq)
# extended with Howe's bound and qf: per sequence the contrast variance
# sWT^2/2 + sWR^2/2 + sD^2; s2WR and s2WT each on N - 2 degrees of freedom;
# a study passes when s2WT <= L^2 qf(0.05, N - 2, N - 2) s2WR, |d| + t se <=
# ln 1.25 and Em + Es + sqrt((Cm - Em)^2 + (Cs - Es)^2) <= 0, Em = d^2 - se^2,
# Es = -theta s2WR, Cm = (|d| + t se)^2, Cs = Es df / qchisq(0.95, df),
# theta = (ln 1.11111 / 0.1)^2. Run offline from this folder:
#   Rscript make_nti_fda_reference.R > nti_fda_reference.inc
# Rows: {sd_WR, ratio, SD ratio, limit, sd_D, N, power}.

set.seed(20261227)
cat(sprintf("// R %s.%s (stats::rnorm, rchisq, qt, qchisq, qf); written by make_nti_fda_reference.R\n",
            R.version$major, R.version$minor))

num <- function(x) sprintf("%.17g", x)
studies <- 1e5

simulate <- function(swr, ratio, sdr, limit, sdd, n, alpha = 0.05, s0 = 0.1, delta = 1.11111) {
  ns <- c(n %/% 2 + n %% 2, n %/% 2)
  swt <- sdr * swr
  cvar <- swt^2 / 2 + swr^2 / 2 + sdd^2
  se <- sqrt(sum(cvar / ns)) / 2
  df <- n - 2
  factor <- sum(1 / ns) / 4
  pooled <- cvar * (rchisq(studies, ns[1] - 1) + rchisq(studies, ns[2] - 1))
  se_hat <- sqrt(pooled / df * factor)
  s2wr <- swr^2 * rchisq(studies, df) / df
  s2wt <- swt^2 * rchisq(studies, df) / df
  d <- log(ratio) + se * rnorm(studies)
  t <- qt(1 - alpha, df)
  chi <- qchisq(1 - alpha, df)
  th <- (log(delta) / s0)^2
  em <- d^2 - se_hat^2
  es <- -th * s2wr
  cm <- (abs(d) + t * se_hat)^2
  cs <- es * df / chi
  bound <- em + es + sqrt((cm - em)^2 + (cs - es)^2)
  variability <- s2wt <= limit^2 * qf(alpha, df, df) * s2wr
  mean(variability & abs(d) + t * se_hat <= log(1.25) & bound <= 0)
}

cases <- list(
  list(0.1, 1.0, 1.0, 2.5, 0, 24),
  list(0.1, 1.05, 1.0, 2.5, 0, 24),
  list(0.2, 1.0, 2.0, 100, 0, 24),
  list(0.1, 1.0, 2.0, 2.5, 0, 24),
  list(0.15, 0.95, 1.2, 2.5, 0.05, 30),
  list(0.25, 1.02, 1.0, 2.5, 0, 19)
)
for (c in cases) {
  p <- simulate(c[[1]], c[[2]], c[[3]], c[[4]], c[[5]], c[[6]])
  cat(sprintf("{%s, %s, %s, %s, %s, %d, %s},\n", num(c[[1]]), num(c[[2]]), num(c[[3]]),
              num(c[[4]]), num(c[[5]]), as.integer(c[[6]]), num(p)))
}
