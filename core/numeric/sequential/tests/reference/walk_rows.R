# What the scripts that write stopping probabilities share (sourced from the
# repository root): a number and a vector as C++ text, and one walk of fixed
# bounds as an entry of a WalkRow table (mvtnorm_walks.hpp).

cpp_num <- function(x, digits) {
  if (is.infinite(x)) return(paste0(if (x > 0) "" else "-", "std::numeric_limits<double>::infinity()"))
  sprintf("%.*g", digits, x)
}
cpp_vec <- function(x, digits) {
  paste0("{", paste(vapply(x, cpp_num, "", digits = digits), collapse = ", "), "}")
}

# The walk of a design with drift `drift` through its looks: stops(t, mean,
# lo, hi, k) gives look k's probabilities of ending above hi_k ("above") and
# below lo_k ("below"), every earlier look inside its interval.
walk_row <- function(name, t, efficacy, futility, two_sided, drift, stops, digits) {
  num <- function(x) cpp_num(x, digits)
  vec <- function(x) cpp_vec(x, digits)
  K <- length(t)
  mean <- drift * sqrt(t)
  lo <- if (two_sided) -efficacy else if (is.null(futility)) rep(-Inf, K) else futility
  upper <- numeric(K); lower <- numeric(K); futile <- numeric(K)
  for (k in seq_len(K)) {
    p <- stops(t, mean, lo, efficacy, k)
    upper[k] <- p[["above"]]
    if (two_sided) lower[k] <- p[["below"]] else futile[k] <- p[["below"]]
  }
  c("    {",
    sprintf("        \"%s\",", name),
    sprintf("        %s,", vec(t)),
    sprintf("        %s,", vec(efficacy)),
    sprintf("        %s,", if (is.null(futility)) "std::nullopt" else paste0("std::vector<double>", vec(futility))),
    sprintf("        %s, %s,", if (two_sided) "true" else "false", num(drift)),
    sprintf("        %s,", vec(upper)),
    sprintf("        %s,", vec(lower)),
    sprintf("        %s,", vec(futile)),
    "    },")
}
