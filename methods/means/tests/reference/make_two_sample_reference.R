# Reference sizes per arm, powers and interval half-widths of the two-sample
# comparison of means with a common standard deviation, by the pooled t test
# and by the z test with that deviation known, for the methods' tests.
# Run offline:  Rscript make_two_sample_reference.R > two_sample_reference.inc
#
# t sizes: power.t.test (strict = TRUE so that both rejection regions count,
# tol = 1e-12), one-sided through alternative = "one.sided". z sizes: the root
# (uniroot, tol 1e-12) of the normal power with both tails counted when
# two-sided, rounded up. Powers at unequal arms: pwr.t2n.test for t, pnorm for
# z; half-widths: qt and qnorm.
suppressPackageStartupMessages(library(pwr))

z_power <- function(n, delta, sd, alpha, sides, ratio = 1) {
  se <- sd * sqrt((1 / ratio + 1) / n)
  if (sides == 1) return(pnorm(delta / se - qnorm(1 - alpha)))
  z <- qnorm(1 - alpha / 2)
  pnorm(delta / se - z) + pnorm(-delta / se - z)
}

cat(sprintf("// Written by make_two_sample_reference.R with %s, pwr %s. Do not edit.\n",
            R.version.string, as.character(packageVersion("pwr"))))
cat("// {delta, sd, alpha, power, sides, exact t size, whole t size, exact z size, whole z size}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
for (sd in c(1, 40)) for (es in c(0.1, 0.25, 0.5, 0.8, 1.2, 2)) for (alpha in c(0.01, 0.05, 0.1))
  for (power in c(0.8, 0.9)) for (sides in c(2, 1)) {
    delta <- es * sd
    alt <- if (sides == 2) "two.sided" else "one.sided"
    nt <- power.t.test(delta = delta, sd = sd, sig.level = alpha, power = power,
                       alternative = alt, strict = TRUE, tol = 1e-12)$n
    nz <- uniroot(function(n) z_power(n, delta, sd, alpha, sides) - power,
                  c(0.01, 1e7), tol = 1e-12)$root
    cat(sprintf("    {%.17g, %.17g, %.17g, %.17g, %d, %.17g, %d, %.17g, %d},\n",
                delta, sd, alpha, power, sides, nt, ceiling(nt), nz, ceiling(nz)))
  }
cat("};\n\n")

cat("// {n, allocation ratio, delta, sd, alpha, t power, z power, t half-width, z half-width}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
for (n in c(2, 5, 17.5, 64, 400)) for (ratio in c(1, 1.5, 3)) for (alpha in c(0.01, 0.05))
  for (delta in c(0.3, 1.1)) {
    sd <- 1.3
    tp <- pwr.t2n.test(n1 = n, n2 = ratio * n, d = delta / sd, sig.level = alpha,
                       alternative = "two.sided")$power
    zp <- z_power(n, delta, sd, alpha, 2, ratio)
    se <- sd * sqrt((1 / ratio + 1) / n)
    tw <- qt(1 - alpha / 2, (ratio + 1) * n - 2) * se
    zw <- qnorm(1 - alpha / 2) * se
    cat(sprintf("    {%.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g},\n",
                n, ratio, delta, sd, alpha, tp, zp, tw, zw))
  }
cat("};\n")
