// The justification sentence of "reference-interval-normal": the individuals
// (and those recruited after dropout), the coverage, the route, the
// confidence, the margin and the route's source.

#include "core/i18n/render.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_clauses.hpp"
#include "methods/variances/reference_interval_normal/reference_interval_normal.hpp"

namespace sorvelt::variances {
namespace {

// The words must fit the formula that margin_of_error applied. The last return serves t_exact and
// any name not tested above, while margin_of_error falls back to the normal route, so a new route
// needs its own branch in both places.
std::string route_clause(std::string_view route) {
    if (route == "large_sample") {
        return i18n::render("kernel.reference-interval-normal.clause.route.large_sample",
                            "by the large-sample equation");
    }
    if (route == "normal") {
        return i18n::render("kernel.reference-interval-normal.clause.route.normal",
                            "with limits from the normal distribution");
    }
    return i18n::render("kernel.reference-interval-normal.clause.route.t_exact",
                        "with limits from the t distribution");
}

// Branches on the same names as route_clause and is given the same route, so the source cited
// belongs to the computation described.
std::string cite_clause(std::string_view route) {
    if (route == "large_sample") {
        return i18n::render("kernel.reference-interval-normal.clause.cite.large_sample",
                            "Machin, Campbell, Tan and Tan, 2018, equation 21.6");
    }
    if (route == "normal") {
        return i18n::render("kernel.reference-interval-normal.clause.cite.normal",
                            "Harris and Boyd, 1995; PASS chapter 814");
    }
    return i18n::render("kernel.reference-interval-normal.clause.cite.t_exact",
                        "PASS chapter 814; Machin, Campbell, Tan and Tan, 2018, §21.2");
}

}  // namespace

// Builds the sentence from the solved size and the planned values; the achieved margin is not
// used, so the percentage shown is the target and not what the rounded size reaches.
std::string ReferenceIntervalNormal::justification(const CanonicalSet& values,
                                                   const DesignSize& size, const Reported& reported,
                                                   double) const {
    using i18n::Arg;
    using reads::num_or_nan;
    constexpr std::string_view axis = reference_interval_normal::size_axis;
    // The route is read from the reported selection and not from the values; with none selected it
    // is t_exact, the schema's default.
    const std::string_view route = reported.choice("method", "t_exact");
    // The values are fractions and the text wants percentages, so α = 0.1 becomes 90% confidence
    // and a target of 0.1 becomes 10%. A missing value is read as NaN and a missing analysed size
    // as 0, so neither stops the sentence. No space stands before {recruited} in the template: the
    // clause brings its own, and leaves no gap when there is no dropout.
    return i18n::render(
        "kernel.reference-interval-normal.sentence",
        "A reference study requires {n} reference individual{n||s}{recruited} for the {coverage}% "
        "reference interval, computed {route}, to have {level}% confidence intervals for its "
        "limits no wider than {margin}% of the interval itself ({cite}).",
        {{"n", Arg::integer(size.analysed(axis).value_or(0))},
         {"recruited", Arg::from(sentence::recruited_under("kernel.reference-interval-normal",
                                                           size.recruited(axis)))},
         {"coverage", Arg::num(100 * num_or_nan(values.nums, "reference_coverage"))},
         {"route", Arg::from(route_clause(route))},
         {"level", Arg::num(100 * (1 - num_or_nan(values.nums, "alpha")))},
         {"margin", Arg::num(100 * num_or_nan(values.nums, "half_width_target"))},
         {"cite", Arg::from(cite_clause(route))}});
}

}  // namespace sorvelt::variances
