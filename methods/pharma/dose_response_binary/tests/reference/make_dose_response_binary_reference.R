# Reference values of the binary dose-response contrast for two equal
# groups: the contrast -1, 1 of the response rates is the two-proportion z
# test of R's power.prop.test(strict = TRUE), the null variance at the pooled
# rate. The power at a size of group 1 and the least whole size reaching a
# target power. Run offline from this folder:
#   Rscript make_dose_response_binary_reference.R > dose_response_binary_reference.inc
# Each row: {p1, p2, alpha, one-sided, n1, power at n1, target power, least
# whole n1 reaching it}.

cat(sprintf("// R %s.%s (stats::power.prop.test); written by make_dose_response_binary_reference.R\n",
            R.version$major, R.version$minor))

num <- function(x) sprintf("%.17g", x)

pairs <- list(c(0.1, 0.3), c(0.5, 0.4), c(0.05, 0.15), c(0.7, 0.9), c(0.25, 0.2), c(0.02, 0.01))
for (p in pairs) {
  for (alpha in c(0.05, 0.01)) {
    for (one in c(TRUE, FALSE)) {
      alt <- if (one) "one.sided" else "two.sided"
      pw <- function(n) power.prop.test(n = n, p1 = p[1], p2 = p[2], sig.level = alpha,
                                        alternative = alt, strict = TRUE)$power
      for (target in c(0.8, 0.9)) {
        root <- power.prop.test(p1 = p[1], p2 = p[2], sig.level = alpha, power = target,
                                alternative = alt, strict = TRUE, tol = 1e-10)$n
        whole <- max(2, floor(root) - 2)
        while (pw(whole) < target) whole <- whole + 1
        n1 <- round(root * 0.6 + 2, 1)
        cat(sprintf("{%s, %s, %s, %s, %s, %s, %s, %d},\n", num(p[1]), num(p[2]), num(alpha),
                    if (one) "true" else "false", num(n1), num(pw(n1)), num(target), whole))
      }
    }
  }
}
