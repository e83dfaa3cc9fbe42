# Reference powers and sizes of the normal test of two within-subject CVs,
# for the within-subject CV method's tests.
# Run offline:  Rscript make_within_subject_cv_reference.R > within_subject_cv_reference.inc
#
# Powers: pnorm and qnorm on the CV reduction d = CV_R - CV_T with the
# standard error se = sqrt(s2_T / (k n) + s2_R / n), s2 = CV^2/(2m) + CV^4
# under the simple model or the entered sigma*^2 under the conditional one,
# the same se under the null and the alternative: equality two-sided
# pnorm((d - z se)/se) + pnorm((-d - z se)/se), one-sided pnorm((|d| - z
# se)/se), superiority by a margin pnorm((d - m0 - z se)/se),
# non-inferiority pnorm((d + m0 - z se)/se), equivalence
# max(0, pnorm((d + m0 - z se)/se) + pnorm((m0 - d - z se)/se) - 1), the
# margin m0 with its sign. Sizes: the smallest whole n >= 2 whose power
# reaches the target, scanning upward (each power is increasing in n here).

frame_power <- function(frame, d, se, alpha, m0) {
  z1 <- qnorm(1 - alpha); z2 <- qnorm(1 - alpha / 2)
  switch(frame,
    two = pnorm((d - z2 * se) / se) + pnorm((-d - z2 * se) / se),
    one = pnorm((abs(d) - z1 * se) / se),
    sm = pnorm((d - m0 - z1 * se) / se),
    ni = pnorm((d + m0 - z1 * se) / se),
    eq = max(0, pnorm((d + m0 - z1 * se) / se) + pnorm((m0 - d - z1 * se) / se) - 1))
}

# model 0 simple (m replicates), 1 conditional (star_t, star_r).
power_of <- function(frame, model, cv_t, cv_r, m, star_t, star_r, n, k, alpha, m0) {
  s2 <- function(cv) cv^2 / (2 * m) + cv^4
  se <- if (model == 1) sqrt(star_t^2 / (k * n) + star_r^2 / n) else
    sqrt(s2(cv_t) / (k * n) + s2(cv_r) / n)
  frame_power(frame, cv_r - cv_t, se, alpha, m0)
}

first_n <- function(ok) { n <- 2; while (!ok(n)) n <- n + 1; n }

frames <- c("two", "one", "sm", "ni", "eq")
margin_of <- function(f) switch(f, sm = 0.1, ni = 0.1, eq = 0.2, 0)
cat(sprintf("// Written by make_within_subject_cv_reference.R with %s. Do not edit.\n", R.version.string))
cat("// {frame (0 two-sided, 1 one-sided, 2 superiority, 3 non-inferiority, 4 equivalence), model (0 simple, 1 conditional), CV_T, CV_R, m, sigma*_T, sigma*_R, n, k, alpha, margin, power}\n")
cat("inline constexpr PowerRow power_rows[] = {\n")
for (f in seq_along(frames)) for (model in c(0, 1)) for (cvs in list(c(0.5, 0.7), c(0.4, 0.4), c(0.9, 0.6)))
  for (m in c(2, 3)) for (n in c(3, 20.5, 150)) for (k in c(1, 2)) {
    if (model == 1 && m == 3) next
    m0 <- margin_of(frames[f])
    cat(sprintf("    {%d, %d, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g},\n",
                f - 1, model, cvs[1], cvs[2], m, 0.3, 0.35, n, k, 0.05, m0,
                power_of(frames[f], model, cvs[1], cvs[2], m, 0.3, 0.35, n, k, 0.05, m0)))
  }
cat("};\n\n")

cat("// {frame, model, CV_T, CV_R, m, sigma*_T, sigma*_R, k, alpha, margin, power target, whole size}\n")
cat("inline constexpr SizeRow size_rows[] = {\n")
cases <- list(list("two", 0.5, 1.2), list("one", 0.9, 0.6), list("sm", 0.25, 0.5),
              list("ni", 0.45, 0.4), list("ni", 0.5, 0.7), list("eq", 0.4, 0.4), list("eq", 0.45, 0.4))
for (cs in cases) for (model in c(0, 1)) for (m in c(2, 4)) for (k in c(1, 0.5, 3))
  for (target in c(0.8, 0.9)) {
    if (model == 1 && m == 4) next
    f <- cs[[1]]; m0 <- margin_of(f)
    n <- first_n(function(n) power_of(f, model, cs[[2]], cs[[3]], m, 0.3, 0.35, n, k, 0.05, m0) >= target)
    cat(sprintf("    {%d, %d, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %.17g, %d},\n",
                match(f, frames) - 1, model, cs[[2]], cs[[3]], m, 0.3, 0.35, k, 0.05, m0, target, n))
  }
cat("};\n")
