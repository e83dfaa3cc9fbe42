# Reference powers of the FDA's reference-scaled average bioequivalence with
# mixed scaling, by the vectorised subject-contrast simulation of the EMA
# method's reference script (10^5 studies a case, R's rnorm and rchisq)
# extended with Howe's bound: per sequence s the contrast variance
# sWT^2/T_s + sWR^2/R_s + sD^2, sWT = ratio of SDs x sWR; a study with
# s_WR >= 0.294 passes when |d| <= ln 1.25 and
# Em + Es + sqrt((Cm - Em)^2 + (Cs - Es)^2) <= 0, Em = d^2 - se^2,
# Es = -theta s2WR, Cm = (|d| + t se)^2, Cs = Es df_WR / qchisq(0.95, df_WR),
# theta = (ln 1.25 / 0.25)^2; below the switch when |d| + t se <= ln 1.25.
# Run offline from this folder:
#   Rscript make_rsabe_fda_reference.R > rsabe_fda_reference.inc
# Rows: {design, sd_WR, log ratio, N, SD ratio, sd_D, power}.

set.seed(20261227)
cat(sprintf("// R %s.%s (stats::rnorm, rchisq, qt, qchisq); written by make_rsabe_fda_reference.R\n",
            R.version$major, R.version$minor))

num <- function(x) sprintf("%.17g", x)
studies <- 1e5
codes <- list(trtr_rtrt = c("TRTR", "RTRT"), trr_rtr_rrt = c("TRR", "RTR", "RRT"),
              trt_rtr = c("TRT", "RTR"))

simulate <- function(design, swr, theta, n, sdr, sdd, alpha = 0.05, s0 = 0.25,
                     sd_switch = 0.294) {
  seqs <- codes[[design]]
  m <- length(seqs)
  ns <- n %/% m + as.integer(seq_len(m) <= n %% m)
  tdose <- sapply(seqs, function(s) sum(strsplit(s, "")[[1]] == "T"))
  rdose <- sapply(seqs, function(s) sum(strsplit(s, "")[[1]] == "R"))
  swt <- sdr * swr
  cvar <- swt^2 / tdose + swr^2 / rdose + sdd^2
  se <- sqrt(sum(cvar / ns)) / m
  df <- n - m
  factor <- sum(1 / ns) / m^2
  df_wr <- sum((ns - 1)[rdose >= 2])
  pooled <- rowSums(sapply(seq_len(m), function(s) cvar[s] * rchisq(studies, ns[s] - 1)))
  se_hat <- sqrt(pooled / df * factor)
  s2wr <- swr^2 * rchisq(studies, df_wr) / df_wr
  d <- theta + se * rnorm(studies)
  t <- qt(1 - alpha, df)
  chi <- qchisq(1 - alpha, df_wr)
  th <- (log(1.25) / s0)^2
  em <- d^2 - se_hat^2
  es <- -th * s2wr
  cm <- (abs(d) + t * se_hat)^2
  cs <- es * df_wr / chi
  bound <- em + es + sqrt((cm - em)^2 + (cs - es)^2)
  scaled <- sqrt(s2wr) >= sd_switch
  pass <- ifelse(scaled, abs(d) <= log(1.25) & bound <= 0, abs(d) + t * se_hat <= log(1.25))
  mean(pass)
}

sd_of <- function(cv) sqrt(log(1 + cv^2))
cases <- list(
  list("trtr_rtrt", sd_of(0.3), log(0.9), 30, 1, 0),
  list("trtr_rtrt", sd_of(0.5), 0, 17, 1, 0),
  list("trtr_rtrt", sd_of(0.3), log(1.25), 24, 1, 0),
  list("trr_rtr_rrt", sd_of(0.4), log(0.9), 30, 1.2, 0.1),
  list("trr_rtr_rrt", sd_of(0.8), log(1.1), 37, 1, 0),
  list("trr_rtr_rrt", 0.29399, 0.262408, 36, 1, 0),
  list("trt_rtr", sd_of(0.45), log(0.95), 30, 0.8, 0),
  list("trt_rtr", sd_of(0.25), log(1.05), 40, 1, 0.05)
)
for (c in cases) {
  p <- simulate(c[[1]], c[[2]], c[[3]], c[[4]], c[[5]], c[[6]])
  cat(sprintf("{\"%s\", %s, %s, %d, %s, %s, %s},\n", c[[1]], num(c[[2]]), num(c[[3]]),
              as.integer(c[[4]]), num(c[[5]]), num(c[[6]]), num(p)))
}
