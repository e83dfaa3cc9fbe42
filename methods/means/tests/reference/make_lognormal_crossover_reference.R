# Reference powers and sizes of the parallel comparison of log-normal means,
# the two-period crossover and the Ruzaduda crossover, for their tests.
# Run offline:  Rscript make_lognormal_crossover_reference.R > lognormal_crossover_reference.inc
#
# Computed directly from the laws, not by any power package. Each design is a
# t test of an effect d with standard error se on nu degrees of freedom:
#   lognormal  d = ln(ratio), sd = sqrt(log(1 + cv^2)), n reference and k*n
#              test participants: se = sd * sqrt((1/k + 1) / n), nu = (k + 1) n - 2
#   crossover  n per sequence: se = sd_within * sqrt(2 / (2n)), nu = 2n - 2
#   williams   k treatments, s = k sequences for an even k and 2k for an odd
#              one, n per each: se = sd_d / sqrt(n s), nu = s (n - 1)
# with t the Student quantile (qt) at the level each test runs at, alpha
# divided by the number of tests (Bonferroni):
# and every power written as an integral over S = s/sigma, the sample
# deviation's ratio to its true value, distributed as sqrt(chisq(nu)/nu), of
# the normal probability that Z ~ N(d/se, 1) lands in the rejection region
# at that S (integrate, rel.tol 1e-13, split around the bulk of the density
# of S). R's pt with a noncentrality is not used: it approximates beyond a
# noncentrality of 37.62 and warns of lost precision at the sizes here.
#   equality         Z > t2 S or Z < -t2 S, t2 = qt(1 - alpha/2, nu)
#   non-inferiority  Z > t1 S - m/se, t1 = qt(1 - alpha, nu)
#   equivalence      -m/se + t1 S < Z < m/se - t1 S (the two one-sided tests
#                    share the sample deviation), possible for S < m/(se t1)
# A margin m is on the analysed scale (ln 1.25 for the 80-125% limits). Sizes
# are the smallest whole n >= 2 whose power reaches the target, counted up
# one at a time; each size row also gives the powers there and one below.

design_of <- function(design, n, k, sd) {
  if (design == "lognormal") return(c(se = sd * sqrt((1 / k + 1) / n), nu = (k + 1) * n - 2))
  if (design == "crossover") return(c(se = sd * sqrt(2 / (2 * n)), nu = 2 * n - 2))
  s <- if (k %% 2 == 0) k else 2 * k
  c(se = sd / sqrt(n * s), nu = s * (n - 1))
}

# The integral over S from 0 to upper of rejection(S) times the density of S.
over_s <- function(rejection, nu, upper = Inf) {
  density <- function(s) dchisq(nu * s^2, nu) * 2 * nu * s
  spread <- 8 / sqrt(2 * nu)
  bulk <- c(max(0, 1 - spread), 1, 1 + spread)
  cuts <- sort(unique(c(0, bulk[bulk < upper], upper)))
  total <- 0
  for (i in seq_len(length(cuts) - 1)) {
    total <- total + integrate(function(s) rejection(s) * density(s), cuts[i], cuts[i + 1],
                               rel.tol = 1e-13, subdivisions = 1000L)$value
  }
  total
}

power_of <- function(design, frame, n, k, d, sd, m, alpha, tests) {
  x <- design_of(design, n, k, sd)
  se <- x[["se"]]; nu <- x[["nu"]]
  a <- alpha / tests
  lambda <- d / se
  if (frame == "equality") {
    t2 <- qt(1 - a / 2, nu)
    return(over_s(function(s) pnorm(lambda - t2 * s) + pnorm(-t2 * s - lambda), nu))
  }
  t1 <- qt(1 - a, nu)
  if (frame == "non_inferiority") return(over_s(function(s) pnorm(lambda + m / se - t1 * s), nu))
  over_s(function(s) pmax(0, pnorm(m / se - t1 * s - lambda) - pnorm(-m / se + t1 * s - lambda)),
         nu, m / (se * t1))
}

row <- function(...) paste(sprintf("%.17g", c(...)), collapse = ", ")

cat(sprintf("// Written by make_lognormal_crossover_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// {design, frame, size, k, effect, sd, margin, alpha, tests, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
emit_power <- function(design, frame, n, k, d, sd, m, alpha, tests = 1) {
  p <- power_of(design, frame, n, k, d, sd, m, alpha, tests)
  cat(sprintf("    {\"%s\", \"%s\", %s},\n", design, frame,
              row(n, k, d, sd, m, alpha, tests, p)))
}
be <- log(1.25)
for (cv in c(0.1, 0.3, 0.8, 1.5)) for (ratio in c(0.9, 1, 1.05, 1.12)) for (n in c(2, 7.5, 24, 150))
  for (k in c(1, 2)) {
    emit_power("lognormal", "equivalence", n, k, log(ratio), sqrt(log(1 + cv^2)), be, 0.05)
    emit_power("lognormal", "equality", n, k, log(ratio), sqrt(log(1 + cv^2)), 0, 0.05)
  }
for (n in c(1.5, 2, 5, 10, 44, 120)) for (d in c(-15, 0, 4, 10)) {
  emit_power("crossover", "equality", n, 1, d, 20, 0, 0.05)
  emit_power("crossover", "non_inferiority", n, 1, d, 20, 5, 0.025)
  emit_power("crossover", "equivalence", n, 1, d, 20, 20, 0.05)
}
for (k in c(2, 3, 4, 5)) for (n in c(2, 3, 6, 30, 100)) for (tests in c(1, 3)) {
  emit_power("williams", "equality", n, k, 0.05, 0.1, 0, 0.05, tests)
  emit_power("williams", "equivalence", n, k, 0.01, 0.1, 0.05, 0.05, tests)
}
cat("};\n\n")

cat("// {design, frame, k, effect, sd, margin, alpha, tests, power, whole size, power there,\n")
cat("// power one below}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
emit_size <- function(design, frame, k, d, sd, m, alpha, target, tests = 1) {
  n <- 2
  while (power_of(design, frame, n, k, d, sd, m, alpha, tests) < target) n <- n + 1
  cat(sprintf("    {\"%s\", \"%s\", %s, %d, %s},\n", design, frame,
              row(k, d, sd, m, alpha, tests, target), n,
              row(power_of(design, frame, n, k, d, sd, m, alpha, tests),
                  power_of(design, frame, n - 1, k, d, sd, m, alpha, tests))))
}
# The lognormal rows hold the ratio and the coefficient of variation as a
# user enters them, and the margin as the ratio limit 1.25.
emit_lognormal_size <- function(frame, k, ratio, cv, alpha, target) {
  n <- 2
  sd <- sqrt(log(1 + cv^2))
  while (power_of("lognormal", frame, n, k, log(ratio), sd, be, alpha, 1) < target) n <- n + 1
  cat(sprintf("    {\"lognormal\", \"%s\", %s, %d, %s},\n", frame,
              row(k, ratio, cv, 1.25, alpha, 1, target), n,
              row(power_of("lognormal", frame, n, k, log(ratio), sd, be, alpha, 1),
                  power_of("lognormal", frame, n - 1, k, log(ratio), sd, be, alpha, 1))))
}
for (cv in c(0.2, 0.3, 0.5, 0.8)) for (ratio in c(0.95, 1, 1.05)) for (target in c(0.8, 0.9))
  emit_lognormal_size("equivalence", 1, ratio, cv, 0.05, target)
emit_lognormal_size("equivalence", 2, 1.05, 0.4, 0.05, 0.8)
emit_lognormal_size("equality", 1, 1.2, 0.4, 0.05, 0.8)
emit_lognormal_size("equality", 1.5, 0.85, 0.6, 0.05, 0.9)
for (d in c(-15, 0, 10)) {
  emit_size("crossover", "equivalence", 1, d, 20, 20, 0.05, 0.8)
  emit_size("crossover", "equality", 1, d + 18, 20, 0, 0.05, 0.9)
  emit_size("crossover", "non_inferiority", 1, d / 5, 20, 5, 0.025, 0.8)
}
for (k in c(2, 3, 4, 5)) for (tests in c(1, 3)) {
  emit_size("williams", "equality", k, 0.05, 0.1, 0, 0.05, 0.8, tests)
  emit_size("williams", "equality", k, 0.5, 3.5, 0, 0.05, 0.9, tests)
}
cat("};\n")
