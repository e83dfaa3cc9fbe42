# Reference values of the continuous dose-response contrast: the power at a
# size of group 1 and the least whole size reaching a target power, from the
# pwr package's normal test (pwr.norm.test) at the standardised effect
# d = delta / (sd * sqrt(H)), H = sum(c^2 / r), r the shares over group 1's.
# Run offline from this folder:
#   Rscript make_dose_response_continuous_reference.R > dose_response_continuous_reference.inc
# Each row: {{coefficients}, {shares}, delta, sd, alpha, one-sided, n1,
# power at n1, target power, least whole n1 reaching it}.

library(pwr)

cat(sprintf("// R %s.%s, pwr %s; written by make_dose_response_continuous_reference.R\n",
            R.version$major, R.version$minor, packageVersion("pwr")))

designs <- list(
  list(c = c(-1, 1), s = c(1, 1)),
  list(c = c(-1, 1), s = c(1, 2.5)),
  list(c = c(-1, 0, 1), s = c(1, 1, 1)),
  list(c = c(-2, 1, 1), s = c(2, 1, 1)),
  list(c = c(-3, -1, 1, 3), s = c(1, 1, 1, 1)),
  list(c = c(-6, 1, 2, 3), s = c(1, 2, 2, 2)),
  list(c = c(-3.75, 1.25, 1.25, 1.25), s = c(3, 1, 1, 1)),
  list(c = c(-5, -3, -1, 1, 3, 5), s = c(1, 0.5, 0.5, 1, 1.5, 2)),
  list(c = c(-0.225, -0.025, 0.075, 0.175), s = c(1, 1, 1, 1))
)
effects <- list(c(0.58, 0.22), c(-0.9, 1), c(3, 4.5))

num <- function(x) sprintf("%.17g", x)
list_of <- function(x) paste0("{", paste(sapply(x, num), collapse = ", "), "}")

for (d in designs) {
  r <- d$s / d$s[1]
  H <- sum(d$c^2 / r)
  for (e in effects) {
    delta <- e[1]; sd <- e[2]
    std <- delta / (sd * sqrt(H))
    for (alpha in c(0.05, 0.01)) {
      for (one in c(TRUE, FALSE)) {
        # The one-sided test looks on the side of the contrast's sign.
        alt <- if (one) "greater" else "two.sided"
        es <- if (one) abs(std) else std
        pw <- function(n) pwr.norm.test(d = es, n = n, sig.level = alpha, alternative = alt)$power
        for (target in c(0.8, 0.9)) {
          # Designs that need fewer than three participants in group 1 are left out.
          root <- tryCatch(
            pwr.norm.test(d = es, power = target, sig.level = alpha, alternative = alt)$n,
            error = function(e) NA)
          if (is.na(root) || root < 3) next
          whole <- max(1, floor(root) - 2)
          while (pw(whole) < target) whole <- whole + 1
          n1 <- round(root * 0.7 + 1, 1)
          cat(sprintf("{%s, %s, %s, %s, %s, %s, %s, %s, %s, %d},\n", list_of(d$c), list_of(d$s),
                      num(delta), num(sd), num(alpha), if (one) "true" else "false", num(n1),
                      num(pw(n1)), num(target), whole))
        }
      }
    }
  }
}
