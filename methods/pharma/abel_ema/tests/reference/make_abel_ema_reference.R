# Reference powers of the EMA's expanding limits in replicate crossovers, by
# a vectorised simulation of 10^5 studies per case with R's rnorm and
# rchisq, written independently of the program's sampler: each study's
# estimate, standard error and reference variance drawn from their sampling
# distributions, by subject contrasts (per sequence s of n_s subjects, the
# contrast variance s2/T_s + s2/R_s, the pooled contrast variance on N - m
# degrees of freedom, the reference variance on the sum of n_s - 1 over the
# sequences giving R twice) or by the guideline's analysis of variance (the
# treatment variance factor from the least-squares design matrix with
# subject, period and treatment effects, worked out here by solve(), the
# residual split into the reference's N - 2 (or its RTR sequence's) degrees
# of freedom and the rest of (P - 1)(N - 1) - 1). A study passes when
# |d| <= ln 1.25 and |d| + t se <= L, L = k min(s_WR, sd_cap) when the
# estimated CV exceeds 0.3, ln 1.25 otherwise. Run offline from this folder:
#   Rscript make_abel_ema_reference.R > abel_ema_reference.inc
# Rows: {design, analysis, CV, ratio, N, power}.

set.seed(20261227)
cat(sprintf("// R %s.%s (stats::rnorm, rchisq, qt; base::solve); written by make_abel_ema_reference.R\n",
            R.version$major, R.version$minor))

num <- function(x) sprintf("%.17g", x)
studies <- 1e5
codes <- list(trtr_rtrt = c("TRTR", "RTRT"), trr_rtr_rrt = c("TRR", "RTR", "RRT"),
              trt_rtr = c("TRT", "RTR"))

sizes_of <- function(n, m) {
  q <- n %/% m; r <- n %% m
  q + as.integer(seq_len(m) <= r)
}

ols_factor <- function(seqs, sizes) {
  rows <- list()
  subject <- 0
  for (s in seq_along(seqs)) {
    letters <- strsplit(seqs[s], "")[[1]]
    for (i in seq_len(sizes[s])) {
      subject <- subject + 1
      for (p in seq_along(letters))
        rows[[length(rows) + 1]] <- data.frame(subject = subject, period = p,
                                               trt = as.numeric(letters[p] == "T"))
    }
  }
  d <- do.call(rbind, rows)
  x <- model.matrix(~ factor(subject) + factor(period) + trt, d)
  solve(crossprod(x))["trt", "trt"]
}

simulate <- function(design, analysis, cv, ratio, n, k = 0.76, cv_switch = 0.3, cv_cap = 0.5,
                     alpha = 0.05) {
  seqs <- codes[[design]]
  m <- length(seqs)
  ns <- sizes_of(n, m)
  tdose <- sapply(seqs, function(s) sum(strsplit(s, "")[[1]] == "T"))
  rdose <- sapply(seqs, function(s) sum(strsplit(s, "")[[1]] == "R"))
  s2 <- log(1 + cv^2)
  theta <- log(ratio)
  if (analysis == "contrasts") {
    cvar <- s2 / tdose + s2 / rdose
    se <- sqrt(sum(cvar / ns)) / m
    df <- n - m
    factor <- sum(1 / ns) / m^2
    df_wr <- sum((ns - 1)[rdose >= 2])
    pooled <- rowSums(sapply(seq_len(m), function(s) cvar[s] * rchisq(studies, ns[s] - 1)))
    se_hat <- sqrt(pooled / df * factor)
    s2wr <- s2 * rchisq(studies, df_wr) / df_wr
  } else {
    factor <- ols_factor(seqs, ns)
    se <- sqrt(s2 * factor)
    periods <- nchar(seqs[1])
    df <- (periods - 1) * (n - 1) - 1
    df_wr <- if (all(rdose >= 2)) n - 2 else sum((ns - 1)[rdose >= 2])
    xa <- s2 * rchisq(studies, df_wr)
    xb <- s2 * rchisq(studies, df - df_wr)
    se_hat <- sqrt((xa + xb) / df * factor)
    s2wr <- xa / df_wr
  }
  d <- theta + se * rnorm(studies)
  t <- qt(1 - alpha, df)
  sd_cap <- sqrt(log(1 + cv_cap^2))
  limit <- ifelse(sqrt(exp(s2wr) - 1) > cv_switch, k * pmin(sqrt(s2wr), sd_cap), log(1.25))
  mean(abs(d) <= log(1.25) & abs(d) + t * se_hat <= limit)
}

cases <- list(
  list("trtr_rtrt", "anova", 0.3, 0.9, 34),
  list("trtr_rtrt", "contrasts", 0.5, 0.95, 20),
  list("trtr_rtrt", "anova", 0.3, 1.25, 24),
  list("trr_rtr_rrt", "anova", 0.4, 1.0, 24),
  list("trr_rtr_rrt", "contrasts", 0.8, 1.1, 60),
  list("trr_rtr_rrt", "anova", 0.5, 1.3, 30),
  list("trt_rtr", "anova", 0.3, 0.95, 26),
  list("trt_rtr", "contrasts", 0.6, 0.9, 40),
  list("trt_rtr", "anova", 0.45, 1.05, 25)
)
for (c in cases) {
  p <- simulate(c[[1]], c[[2]], c[[3]], c[[4]], c[[5]])
  cat(sprintf("{\"%s\", \"%s\", %s, %s, %d, %s},\n", c[[1]], c[[2]], num(c[[3]]), num(c[[4]]),
              as.integer(c[[5]]), num(p)))
}
