# Reference numbers of first-stage clusters of a one- or two-stage cluster
# survey, for the survey-cluster-two-stage method's tests.
# Run offline:  Rscript make_survey_cluster_two_stage_reference.R > survey_cluster_two_stage_reference.inc
#
# Levy and Lemeshow's relations solved for m: with z = qnorm(1 - alpha/2),
# V1 = sigma1^2 / X^2 and the second stage's B (0 for one stage;
# (N - n)(sigma2^2 / (X/N)^2 / n) / (N - 1) for clusters of N listing units
# sampling n; W / (M X^2) for clusters of different sizes), the relative
# error at m clusters of M is z sqrt(((M - m)/(M - 1)) V1/m + B/m), so
# m = ceiling((M V1/(M - 1) + B) / (eps^2/z^2 + V1/(M - 1))); when even the
# census leaves z sqrt(B/M) above eps the row expects a refusal (m = -1).
# Rows whose closed form lies within 1e-6 of a whole number are left out (a
# tie the two computations may round apart), and so are sizes below 3 (the
# engine reports no fewer than 2).

num <- function(x) sprintf("%.17g", x)

# stage: 0 one stage, 1 clusters of one size, 2 of different sizes.
stages <- list(list(0, 0, 0, 0, 0), list(1, 3, 2, 160.27, 0), list(1, 20, 5, 25.82, 0),
               list(2, 0, 0, 0, 0.00064), list(2, 0, 0, 0, 5e4))

rows <- character(0)
for (alpha in c(0.05, 2 * pnorm(-3))) {
  for (M in c(5, 20, 200)) {
    for (between in c(6.8, 567.44)) {
      for (X in c(34, 84.4)) {
        for (eps in c(0.05, 0.1, 0.3)) {
          for (s in stages) {
            z <- qnorm(1 - alpha / 2)
            V1 <- between / X^2
            B <- switch(s[[1]] + 1, 0, (s[[2]] - s[[3]]) * (s[[4]] / (X / s[[2]])^2 / s[[3]]) /
                          (s[[2]] - 1), s[[5]] / (M * X^2))
            if (z * sqrt(B / M) > eps) {
              m <- -1L
            } else {
              x <- (M * V1 / (M - 1) + B) / (eps^2 / z^2 + V1 / (M - 1))
              if (abs(x - round(x)) < 1e-6 || ceiling(x) < 3) next
              m <- as.integer(ceiling(x))
            }
            rows <- c(rows, sprintf("    {%s, %s, %s, %s, %s, %d, %s, %s, %s, %s, %d},", num(M),
                                    num(between), num(X), num(eps), num(alpha), s[[1]],
                                    num(s[[2]]), num(s[[3]]), num(s[[4]]), num(s[[5]]), m))
          }
        }
      }
    }
  }
}

cat(sprintf("// Written by make_survey_cluster_two_stage_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {M, variance_between, mean_per_cluster, relative_error, alpha, stage, listing_units,\n")
cat("//  sampled, variance_within, second_stage_sum, clusters (-1: refused)}\n")
cat("inline constexpr TwoStageRow two_stage_rows[] = {\n")
cat(rows, sep = "\n")
cat("\n};\n")
