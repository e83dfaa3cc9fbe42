// The justification sentence of "reference-interval-regression": the
// individuals (and those recruited after dropout), the covariate's spread,
// the confidence, the limit's percentile, the margin and the coverage.

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/variances/reference_interval_regression/reference_interval_regression.hpp"

namespace sorvelt::variances {
namespace {

using i18n::Arg;
using reads::num_or_nan;

// Gives the words that follow "with the covariate" in the sentence, so each phrase has to read on
// from there.
std::string spread_clause(std::string_view distribution) {
    if (distribution == "three_groups") {
        return i18n::render("kernel.reference-interval-regression.clause.spread.three_groups",
                            "grouped into three levels");
    }
    if (distribution == "at_mean") {
        return i18n::render("kernel.reference-interval-regression.clause.spread.at_mean",
                            "taken at its mean value only");
    }
    if (distribution == "normal") {
        return i18n::render("kernel.reference-interval-regression.clause.spread.normal",
                            "normally distributed");
    }
    // An unknown option lands here, just as leverage_constant() falls back to 4, so the sentence
    // describes the spread that the size was computed for.
    return i18n::render("kernel.reference-interval-regression.clause.spread.uniform",
                        "spread uniformly over its range");
}

}  // namespace

// The achieved margin is left unnamed and unused: the sentence quotes the target the study was
// sized for, which the achieved one may undercut slightly, as 9.99% does 10%.
std::string ReferenceIntervalRegression::justification(const CanonicalSet& values,
                                                       const DesignSize& size,
                                                       const Reported& reported, double) const {
    constexpr std::string_view axis = reference_interval_regression::size_axis;
    // Stored fractions are turned into percentages here: alpha 0.05 becomes a 95% level, and a
    // margin of 0.1 becomes 10%. With the defaults the sentence speaks of 536 individuals, the
    // 95th percentile and a 95% interval. An absent analysed size prints as 0, whereas the numeric
    // inputs are read through num_or_nan, so a missing one does not pass for a real zero. Each
    // argument name must match a placeholder in the text, and in any translation under the same
    // key.
    return i18n::render(
        "kernel.reference-interval-regression.sentence",
        "A cross-sectional reference study requires {n} individual{n||s}{recruited}, with the "
        "covariate {spread}, for the {level}% confidence interval of the covariate-specific "
        "{percentile}th-percentile reference limit to be no wider than {margin}% of the "
        "{coverage}% reference interval (Bellera and Hanley, 2007; PASS chapter 821). The formula "
        "assumes a constant variance across the covariate and is a rough guide where the "
        "variance is modelled as changing.",
        {{"n", Arg::integer(size.analysed(axis).value_or(0))},
         {"recruited", Arg::from(sentence::recruited_under("kernel.reference-interval-regression",
                                                           size.recruited(axis)))},
         {"spread", Arg::from(spread_clause(reported.choice("covariate_distribution", "uniform")))},
         {"level", Arg::num(100 * (1 - num_or_nan(values.nums, "alpha")))},
         {"percentile", Arg::num(100 * num_or_nan(values.nums, "reference_limit_percentile"))},
         {"margin", Arg::num(100 * num_or_nan(values.nums, "half_width_target"))},
         {"coverage", Arg::num(100 * num_or_nan(values.nums, "reference_coverage"))}});
}

}  // namespace sorvelt::variances
