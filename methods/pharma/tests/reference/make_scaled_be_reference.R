# Reference moments of the chi-square law for the replicate-crossover
# model's sampler: the mean and the variance of 10^6 draws of R's rchisq at
# 1, 2.5 and 30 degrees of freedom. Run offline from this folder:
#   Rscript make_scaled_be_reference.R > scaled_be_reference.inc
# Rows: {df, mean, variance}.

set.seed(20261227)
cat(sprintf("// R %s.%s (stats::rchisq); written by make_scaled_be_reference.R\n",
            R.version$major, R.version$minor))
num <- function(x) sprintf("%.17g", x)
for (df in c(1, 2.5, 30)) {
  x <- rchisq(1e6, df)
  cat(sprintf("{%s, %s, %s},\n", num(df), num(mean(x)), num(var(x))))
}
