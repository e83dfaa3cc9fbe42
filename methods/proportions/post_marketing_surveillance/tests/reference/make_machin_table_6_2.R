# The cohort sizes of Machin, Campbell, Tan & Tan's Table 6.2 (post-marketing
# surveillance against a known background lambda, excess epsilon, one-sided
# alpha 0.05): ceiling((z(0.95) sqrt(lambda) + z(gamma) sqrt(lambda + epsilon))^2
# / epsilon^2), Equation 6.8. It reproduces the rows the source prints for
# (0.8, 0.0025), (0.8, 0.075), (0.9, 0.01) and (0.9, 0.1) and gives the rows
# that post_marketing_surveillance_examples.cpp lists, one line per power and
# background, the excesses 0.001 ... 0.1 in order.
# Run offline: Rscript make_machin_table_6_2.R
backgrounds <- c(0.0025, 0.005, 0.0075, 0.01, 0.025, 0.05, 0.075, 0.1)
excesses <- c(0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.075, 0.1)
for (power in c(0.8, 0.9))
  for (lambda in backgrounds) {
    n <- ceiling((qnorm(0.95) * sqrt(lambda) + qnorm(power) * sqrt(lambda + excesses))^2 /
                 excesses^2)
    cat("{", paste(n, collapse = ", "), "},  // power ", power, ", background ", lambda, "\n",
        sep = "")
  }
