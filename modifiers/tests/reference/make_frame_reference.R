# Reference sizes and powers of the pooled two-sample t test and of the
# one-sample t test under the non-inferiority and equivalence frames, for the
# frame modifier's tests.
# Run offline:  Rscript make_frame_reference.R > frame_reference.inc
#
# Computed directly from the laws, not by any power package. With se the
# standard error of the difference (sd * sqrt(2 / n) for n per arm, sd / sqrt(n)
# for one sample), nu its degrees of freedom (2n - 2, n - 1) and t = qt(1 -
# alpha, nu):
#   non-inferiority  1 - pt(t, nu, ncp = (delta + m) / se)
#   equivalence      the exact power of the two one-sided tests, which share
#                    the sample deviation s: with S = s / sd distributed as
#                    sqrt(chisq(nu) / nu), both reject when
#                    -m/se + t S < Z < m/se - t S for Z ~ N(delta / se, 1), so
#                    the power is the integral over S of the normal
#                    probability of that interval (integrate, rel.tol 1e-13).
# Sizes are the smallest whole n >= 2 whose power reaches the target, counted
# up one at a time; each case also gives the powers at that size and at the
# size below it.

se_of <- function(design, n, sd) if (design == "pooled") sd * sqrt(2 / n) else sd / sqrt(n)
df_of <- function(design, n) if (design == "pooled") 2 * n - 2 else n - 1

power_of <- function(design, frame, n, delta, m, sd, alpha) {
  se <- se_of(design, n, sd)
  nu <- df_of(design, n)
  t <- qt(1 - alpha, nu)
  if (frame == "non_inferiority") return(1 - pt(t, nu, ncp = (delta + m) / se))
  s_max <- m / (se * t)
  density <- function(s) dchisq(nu * s^2, nu) * 2 * nu * s
  inside <- function(s) pmax(0, pnorm(m / se - t * s - delta / se) -
                                pnorm(-m / se + t * s - delta / se))
  integrate(function(s) inside(s) * density(s), 0, s_max, rel.tol = 1e-13,
            subdivisions = 1000L)$value
}

cases <- list(
  list("pooled", "non_inferiority", 0, 10, 40, 0.025, 0.9),
  list("pooled", "non_inferiority", 2, 10, 40, 0.025, 0.9),
  list("pooled", "non_inferiority", 0, 0.05, 0.1, 0.05, 0.8),
  list("pooled", "non_inferiority", -0.5, 1, 2, 0.05, 0.8),
  list("pooled", "non_inferiority", 0.3, 0.2, 1, 0.01, 0.9),
  list("pooled", "equivalence", 0, 10, 50, 0.025, 0.9),
  list("pooled", "equivalence", 2, 10, 50, 0.025, 0.9),
  list("pooled", "equivalence", 0.1, 0.5, 1, 0.05, 0.8),
  list("pooled", "equivalence", -0.2, 0.6, 1.5, 0.05, 0.9),
  list("one_sample", "non_inferiority", 0.5, 0.5, 1, 0.05, 0.8),
  list("one_sample", "non_inferiority", 0, 0.3, 1, 0.025, 0.9),
  list("one_sample", "non_inferiority", -0.1, 0.4, 1, 0.05, 0.8),
  list("one_sample", "equivalence", 0, 0.05, 0.1, 0.05, 0.8),
  list("one_sample", "equivalence", 0.02, 0.05, 0.1, 0.05, 0.9),
  list("one_sample", "equivalence", 0.1, 0.5, 1, 0.1, 0.8)
)

cat(sprintf("// Written by make_frame_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {design, frame, delta, margin, sd, alpha, power, whole size, power there, power one below}\n")
cat("inline constexpr FrameRow frame_rows[] = {\n")
for (case in cases) {
  design <- case[[1]]; frame <- case[[2]]; delta <- case[[3]]; m <- case[[4]]
  sd <- case[[5]]; alpha <- case[[6]]; target <- case[[7]]
  n <- 2
  while (power_of(design, frame, n, delta, m, sd, alpha) < target) n <- n + 1
  cat(sprintf("    {\"%s\", \"%s\", %.17g, %.17g, %.17g, %.17g, %.17g, %d, %.17g, %.17g},\n",
              design, frame, delta, m, sd, alpha, target, n,
              power_of(design, frame, n, delta, m, sd, alpha),
              power_of(design, frame, n - 1, delta, m, sd, alpha)))
}
cat("};\n")
