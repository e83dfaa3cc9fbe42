# Reference values of the exact 3+3 characteristics, by enumerating every
# path of the design with R's dbinom: each cohort's DLT count is drawn over
# 0..3 with its binomial probability, and the path is followed to the dose
# it declares. The traditional rule (no de-escalation) declares the dose
# below the one where escalation stops; the strict rule then goes back down,
# declaring a lower dose already treated with six patients, or treating
# three more at one treated with three and declaring it if at most one of
# the six had a DLT. The expected DLTs are counted along the paths.
# Run offline from this folder:
#   Rscript make_three_plus_three_reference.R > three_plus_three_reference.inc
# Each row: {{true DLT probabilities}, true MTD index (from 0),
# correct selection, expected patients, expected DLTs without
# de-escalation, then the same three with it}.

cat(sprintf("// R %s.%s (dbinom); written by make_three_plus_three_reference.R\n",
            R.version$major, R.version$minor))

enumerate <- function(p, strict) {
  k <- length(p)
  out <- list(mtd = rep(0, k + 1), patients = 0, dlts = 0)
  declare <- function(level, w, patients, dlts) {
    out$mtd[level + 1] <<- out$mtd[level + 1] + w
    out$patients <<- out$patients + w * patients
    out$dlts <<- out$dlts + w * dlts
  }
  # Going down from dose i (1-based) in the strict rule; treated[j] is the
  # number treated at dose j so far.
  down <- function(i, w, treated, patients, dlts) {
    if (i < 1) return(declare(0, w, patients, dlts))
    if (treated[i] == 6) return(declare(i, w, patients, dlts))
    for (y in 0:3) {
      wy <- w * dbinom(y, 3, p[i])
      if (y <= 1) declare(i, wy, patients + 3, dlts + y)
      else down(i - 1, wy, treated, patients + 3, dlts + y)
    }
  }
  stop_at <- function(i, w, treated, patients, dlts) {
    if (strict) down(i - 1, w, treated, patients, dlts)
    else declare(i - 1, w, patients, dlts)
  }
  up <- function(i, w, treated, patients, dlts) {
    if (i > k) return(declare(k, w, patients, dlts))
    for (x in 0:3) {
      wx <- w * dbinom(x, 3, p[i])
      if (x == 0) {
        t <- treated; t[i] <- 3
        up(i + 1, wx, t, patients + 3, dlts)
      } else if (x == 1) {
        for (y in 0:3) {
          wy <- wx * dbinom(y, 3, p[i])
          t <- treated; t[i] <- 6
          if (y == 0) up(i + 1, wy, t, patients + 6, dlts + 1)
          else stop_at(i, wy, t, patients + 6, dlts + 1 + y)
        }
      } else {
        t <- treated; t[i] <- 3
        stop_at(i, wx, t, patients + 3, dlts + x)
      }
    }
  }
  up(1, 1, rep(0, k), 0, 0)
  out
}

num <- function(x) sprintf("%.17g", x)

scenarios <- list(
  list(p = c(0.01, 0.014, 0.025, 0.056, 0.177, 0.594, 0.963), theta = 0.2),
  list(p = c(0.05, 0.25, 0.45, 0.65, 0.85), theta = 0.25),
  list(p = c(0.25, 0.4, 0.45, 0.55, 0.6), theta = 0.25),
  list(p = c(0.05, 0.25, 0.4, 0.45, 0.55), theta = 0.25),
  list(p = c(0.05, 0.05, 0.25, 0.45, 0.55), theta = 0.25),
  list(p = c(0.05, 0.05, 0.08, 0.25, 0.45), theta = 0.25),
  list(p = c(0.05, 0.05, 0.08, 0.12, 0.25), theta = 0.25),
  list(p = c(0.05, 0.1, 0.2, 0.3, 0.5, 0.7), theta = 0.2),
  list(p = c(0.3, 0.4, 0.52, 0.61, 0.76, 0.87), theta = 0.2),
  list(p = c(0, 0, 0.03, 0.05, 0.11, 0.22), theta = 0.2)
)

for (s in scenarios) {
  mtd <- which.min(abs(s$p - s$theta))
  ter <- enumerate(s$p, FALSE)
  ster <- enumerate(s$p, TRUE)
  cat(sprintf("{{%s}, %d, %s, %s, %s, %s, %s, %s},\n",
              paste(sapply(s$p, num), collapse = ", "), mtd - 1,
              num(ter$mtd[mtd + 1]), num(ter$patients), num(ter$dlts),
              num(ster$mtd[mtd + 1]), num(ster$patients), num(ster$dlts)))
}
