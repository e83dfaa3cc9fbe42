# Reference values for the mixed model at the last visit and the rate of
# change over scheduled visits, for the methods' tests.
# Run offline:  Rscript make_mmrm_rate_of_change_reference.R > mmrm_rate_of_change_reference.inc
#
# phi: for random non-rising retention profiles of 1 to 12 visits, each
# pattern's information solve(R_d) (R_d the leading d x d block of the AR(1)
# or compound-symmetric correlation matrix) weighted by w_d = r_d - r_(d+1)
# and summed, then solve() of the sum; phi its last diagonal element.
#
# Last-visit sizes by Lu, Luo and Chen's formula: the standard error of the
# standardised difference sqrt(phi (1/n_t + 1/n_c)) with n_c = N/(a + 1),
# n_t = N - n_c; power pnorm(|delta|/se - qnorm(1 - alpha/2)) for the normal
# test, and for the t test on N - 2 degrees of freedom both tails of pt with
# ncp |delta|/se at qt(1 - alpha/2); the size the least whole N whose power
# reaches the target, from uniroot's real root.
#
# Slope sizes: the closed form N = (z(1 - alpha/2) + z(power))^2 sd^2 (1 - rho)
# (a + 1)^2 / (a D delta^2) rounded up, checked against the least whole N whose
# two-tailed normal power reaches the target (the script stops if they differ).
num <- function(x) sprintf("%.17g", x)
row <- function(...) cat("    {", paste(vapply(c(...), num, ""), collapse = ", "), "},\n", sep = "")

cat(sprintf("// Written by make_mmrm_rate_of_change_reference.R with %s. Do not edit.\n",
            R.version.string))

correlation_matrix <- function(k, structure, rho) {
  if (structure == 1) {
    r <- matrix(rho, k, k)
    diag(r) <- 1
    r
  } else {
    toeplitz(rho^(0:(k - 1)))
  }
}

phi_of <- function(retention, structure, rho) {
  k <- length(retention)
  r <- correlation_matrix(k, structure, rho)
  information <- matrix(0, k, k)
  w <- retention - c(retention[-1], 0)
  for (d in seq_len(k)) {
    if (w[d] <= 0) next
    information[1:d, 1:d] <- information[1:d, 1:d] + w[d] * solve(r[1:d, 1:d, drop = FALSE])
  }
  solve(information)[k, k]
}

set.seed(20261226)
cat("// {visits, structure (0 ar1, 1 compound symmetry), rho, phi, retention (12 slots)}\n")
cat("constexpr InflationRow inflation_rows[] = {\n")
for (i in 1:60) {
  k <- sample(1:12, 1)
  retention <- sort(round(runif(k, 0.3, 1), 3), decreasing = TRUE)
  if (i %% 5 == 0) retention[1] <- 1
  structure <- i %% 2
  rho <- round(runif(1, 0, 0.95), 3)
  row(k, structure, rho, phi_of(retention, structure, rho), c(retention, rep(0, 12 - k)))
}
cat("};\n")

power_last_visit <- function(total, delta, phi, a, alpha, test) {
  control <- total / (a + 1)
  se <- sqrt(phi / (total - control) + phi / control)
  shift <- abs(delta) / se
  if (test == 0) return(pnorm(shift - qnorm(1 - alpha / 2)))
  df <- total - 2
  critical <- qt(1 - alpha / 2, df)
  pt(critical, df, ncp = shift, lower.tail = FALSE) + pt(-critical, df, ncp = shift)
}

least_total <- function(power_at, target, lower) {
  root <- uniroot(function(n) power_at(n) - target, c(lower, 1e7), tol = 1e-10)$root
  n <- ceiling(root)
  while (n > lower && power_at(n - 1) >= target) n <- n - 1
  while (power_at(n) < target) n <- n + 1
  n
}

cat("// {structure, rho, delta, a, alpha, target, test (0 normal, 1 t), total, visits, retention (8 slots)}\n")
cat("constexpr LastVisitSizeRow last_visit_size_rows[] = {\n")
profiles <- list(c(1, 1, 1, 1), c(1, 0.9, 0.85, 0.8), c(1, 0.95, 0.9, 0.85, 0.8, 0.7),
                 c(0.95, 0.9, 0.8, 0.8, 0.75, 0.7, 0.65, 0.6))
for (retention in profiles) {
  for (structure in 0:1) {
    for (x in list(c(0.6, 0.5, 1, 0.05, 0.9), c(0.3, 0.35, 2, 0.05, 0.8), c(0.8, 0.25, 1.5, 0.01, 0.9))) {
      phi <- phi_of(retention, structure, x[1])
      for (test in 0:1) {
        total <- least_total(function(n) power_last_visit(n, x[2], phi, x[3], x[4], test), x[5],
                             if (test == 0) 2 else 3)
        row(structure, x, test, total, length(retention),
            c(retention, rep(0, 8 - length(retention))))
      }
    }
  }
}
cat("};\n")

cat("// {spread, delta, sd, rho, a, alpha, target, total}\n")
cat("constexpr SlopeSizeRow slope_size_rows[] = {\n")
for (x in list(c(12.666666666666666, 0.5, 10, 0.2, 1, 0.05, 0.8),
               c(0.7, 28.6, 28.56, 0.25, 1, 0.05, 0.9),
               c(2, 0.5, 10, 0.2, 1, 0.05, 0.9),
               c(17.5, 1.2, 6, 0.6, 2, 0.05, 0.8),
               c(40, -0.3, 4, 0.4, 0.5, 0.01, 0.95),
               c(5, 2, 8, 0.9, 1, 0.1, 0.85))) {
  D <- x[1]; delta <- x[2]; sd <- x[3]; rho <- x[4]; a <- x[5]; alpha <- x[6]; target <- x[7]
  closed <- ceiling((qnorm(1 - alpha / 2) + qnorm(target))^2 * sd^2 * (1 - rho) * (a + 1)^2 /
                    (a * D * delta^2))
  power_at <- function(n) {
    se <- sd * sqrt((1 - rho) / D * (a + 1)^2 / (n * a))
    pnorm(delta / se - qnorm(1 - alpha / 2)) + pnorm(-delta / se - qnorm(1 - alpha / 2))
  }
  exact <- least_total(power_at, target, 2)
  stopifnot(closed == exact)
  row(x, exact)
}
cat("};\n")
