# Reference values of the probability that a participant of a dose group
# has the event by the end of the study: entry uniform over the accrual
# period [0, T0], follow-up to the total duration T, an exponential event of
# hazard lambda and no loss, integrated numerically over the entry time with
# R's integrate() (the integrand -expm1(-lambda (T - a)) / T0, which keeps its
# digits at small lambda). Run offline from this folder:
#   Rscript make_event_probability_reference.R > event_probability_reference.inc
# Each row: {lambda, T0, T, probability}.

cat(sprintf("// R %s.%s (stats::integrate); written by make_event_probability_reference.R\n",
            R.version$major, R.version$minor))

num <- function(x) sprintf("%.17g", x)
probability <- function(lambda, T0, T) {
  integrand <- function(a) -expm1(-lambda * (T - a)) / T0
  integrate(integrand, 0, T0, rel.tol = 1e-13, abs.tol = 0, subdivisions = 1000L)$value
}

for (lambda in c(1e-6, 1e-4, 0.0289, 0.0315, 0.0347, 0.0459, 0.03525, 0.2, 1.5))
  for (T0 in c(0.01, 1, 9))
    for (F in c(0, 0.5, 7))
      cat(sprintf("{%s, %s, %s, %s},\n", num(lambda), num(T0), num(T0 + F),
                  num(probability(lambda, T0, T0 + F))))
