# Reference sizes per arm of a two-sample comparison of means under the
# superiority-by-a-margin frame, for the engine's size-search tests.
# Run offline:  Rscript make_frame_sizes.R > frame_sizes.txt
# Superiority by margin m at one-sided level alpha is the one-sided test of
# the shifted difference e - m: exact t by power.t.test (tol 1e-12), normal
# approximation by the closed form 2 sd^2 (z_{1-alpha} + z_{power})^2 / (e - m)^2.
rows <- data.frame(e = c(8, 8, 0.5), m = c(2, 0.000000001, 0.1), sd = c(40, 40, 1),
                   alpha = c(0.025, 0.025, 0.05), power = c(0.9, 0.9, 0.8))
cat(sprintf("# %s\n", R.version.string))
cat("# e m sd alpha power n_t n_z\n")
for (i in seq_len(nrow(rows))) {
  r <- rows[i, ]
  nt <- power.t.test(delta = r$e - r$m, sd = r$sd, sig.level = r$alpha, power = r$power,
                     alternative = "one.sided", tol = 1e-12)$n
  nz <- 2 * r$sd^2 * (qnorm(1 - r$alpha) + qnorm(r$power))^2 / (r$e - r$m)^2
  cat(sprintf("%.17g %.17g %.17g %.17g %.17g %d %d  # exact n_t %.10f, n_z %.10f\n",
              r$e, r$m, r$sd, r$alpha, r$power, ceiling(nt), ceiling(nz), nt, nz))
}
