# The cohort sizes of Machin, Campbell, Tan & Tan's Table 6.1 (the Poisson
# model, at least a events with probability gamma at rate p): the smallest n
# with P(Y >= a) >= gamma for Y ~ Poisson(n p), that is ceiling(lambda / p)
# with lambda = qgamma(gamma, a). The source prints every rate; this script
# reproduces its rows for the rates 0.0001 and 0.01 exactly and gives the
# rows for 0.0005, 0.001 and 0.005 that rule_of_three_examples.cpp lists.
# Run offline: Rscript make_machin_table_6_1.R
for (p in c(0.0001, 0.0005, 0.001, 0.005, 0.01)) {
  cat("rate", p, "\n")
  for (a in 1:5)
    cat(" a =", a, ":", ceiling(qgamma(c(0.5, 0.8, 0.9, 0.95, 0.99), shape = a) / p), "\n")
}
