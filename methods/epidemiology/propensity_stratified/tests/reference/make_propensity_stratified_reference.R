# Reference powers and pooled rows of the propensity-score stratified
# comparison by the weighted Mantel-Haenszel test, for its tests.
# Run offline:  Rscript make_propensity_stratified_reference.R > propensity_stratified_reference.inc
#
# With w the normalised shares, c the control shares, pc the control rates,
# pt = pc phi / (1 - pc + pc phi), d = 1 (Mantel-Haenszel) or
# 1 - c pc - (1 - c) pt (Gart), a = w c (1 - c) and pbar = c pc + (1 - c) pt:
#   S = sum(a d (pc - pt)), s1^2 = sum(a d^2 (c pt (1 - pt) + (1 - c) pc (1 - pc))),
#   s0^2 = sum(a d^2 pbar (1 - pbar)), delta = sqrt(N) S;
#   two-sided  pnorm((delta - z s0) / s1) + pnorm((-delta - z s0) / s1), z = qnorm(1 - alpha/2);
#   one-sided  pnorm((|delta| - z s0) / s1), z = qnorm(1 - alpha).
# The pooled rates are Pc = sum(w c pc) / sum(w c) and Pt = sum(w (1 - c) pt) / (1 - sum(w c));
# Ruda's Equation 20.12 gives the unstratified size at the two-sided level
# and the target power, left out when it lies within 1e-6 of a whole number.

num <- function(x) sprintf("%.17g", x)
vec <- function(x) paste0("{", paste(sapply(x, num), collapse = ", "), "}")

designs <- list(
  list(f = c(0.15, 0.15, 0.2, 0.25, 0.25), c = c(0.4, 0.4, 0.5, 0.6, 0.6), pc = c(0.5, 0.6, 0.7, 0.8, 0.9)),
  list(f = c(1, 1, 1), c = c(0.2, 0.5, 0.7), pc = c(0.1, 0.3, 0.2)),
  list(f = c(3, 0, 1, 2), c = c(0.5, 0.35, 0.65, 0.9), pc = c(0.05, 0.5, 0.45, 0.7)),
  list(f = c(2), c = c(0.3), pc = c(0.4))
)

powers <- character(0)
pooled <- character(0)
for (di in seq_along(designs)) {
  des <- designs[[di]]
  w <- des$f / sum(des$f); cc <- des$c; pc <- des$pc
  for (phi in c(0.4, 1.7, 3)) {
    pt <- pc * phi / (1 - pc + pc * phi)
    for (gart in c(FALSE, TRUE)) {
      d <- if (gart) 1 - cc * pc - (1 - cc) * pt else rep(1, length(w))
      a <- w * cc * (1 - cc)
      pbar <- cc * pc + (1 - cc) * pt
      s <- sum(a * d * (pc - pt))
      s1 <- sqrt(sum(a * d^2 * (cc * pt * (1 - pt) + (1 - cc) * pc * (1 - pc))))
      s0 <- sqrt(sum(a * d^2 * pbar * (1 - pbar)))
      for (one_sided in c(FALSE, TRUE)) {
        alpha <- if (one_sided) 0.025 else 0.05
        for (n in c(40, 611.5)) {
          delta <- sqrt(n) * s
          p <- if (one_sided) pnorm((abs(delta) - qnorm(1 - alpha) * s0) / s1)
               else pnorm((delta - qnorm(1 - alpha / 2) * s0) / s1) +
                    pnorm((-delta - qnorm(1 - alpha / 2) * s0) / s1)
          powers <- c(powers, sprintf("    {%d, %s, %s, %s, %s, %s},", di - 1, num(phi),
                                      if (gart) "true" else "false",
                                      if (one_sided) "true" else "false", num(n), num(p)))
        }
      }
    }
    pi_c <- sum(w * cc); q_t <- 1 - pi_c
    p_c <- sum(w * cc * pc) / pi_c
    p_t <- sum(w * (1 - cc) * pt) / q_t
    apparent <- (p_t / (1 - p_t)) / (p_c / (1 - p_c))
    for (target in c(0.8, 0.9)) {
      overall <- q_t * p_t + pi_c * p_c
      s1u <- sqrt(p_t * (1 - p_t) / q_t + p_c * (1 - p_c) / pi_c)
      numer <- s1u * qnorm(target) + qnorm(0.975) * sqrt(overall * (1 - overall) * (1 / q_t + 1 / pi_c))
      x <- numer^2 / (p_c - p_t)^2
      if (abs(x - round(x)) < 1e-6) next
      pooled <- c(pooled, sprintf("    {%d, %s, %s, %s, %s, %s, %d},", di - 1, num(phi),
                                  num(target), num(p_c), num(p_t), num(apparent),
                                  as.integer(ceiling(x))))
    }
  }
}

cat(sprintf("// Written by make_propensity_stratified_reference.R with %s. Do not edit.\n",
            R.version.string))
cat("// The designs: {shares}, {control shares}, {control rates}.\n")
cat("inline const Design designs[] = {\n")
for (des in designs) cat(sprintf("    {%s, %s, %s},\n", vec(des$f), vec(des$c), vec(des$pc)))
cat("};\n")
cat("// {design, odds ratio, Gart's weights, one-sided (at 0.025, else two-sided 0.05), patients, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
cat(powers, sep = "\n")
cat("\n};\n")
cat("// {design, odds ratio, target power, pooled control, pooled treatment, apparent odds ratio, unstratified size}\n")
cat("inline constexpr PooledRow pooled_rows[] = {\n")
cat(pooled, sep = "\n")
cat("\n};\n")
