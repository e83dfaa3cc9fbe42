// The justification sentence of "proportions-co-primary-endpoints": the
// participants per group for every binary endpoint to reach significance.

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/proportions/co_primary/co_primary.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::proportions {
namespace {

using co_primary::size_axis;
using i18n::Arg;
using reads::num_or_nan;

// The groups of the design, in this method's own words.
std::string arms_clause(std::int64_t n, std::optional<std::int64_t> recruited, double r) {
    // A ratio within 1e-12 of 1 counts as equal, so rounding noise does not bring up the two-arm
    // wording. A ratio that is not finite also takes the equal wording, which keeps it out of the
    // multiplication and the conversion to a whole count.
    if (std::isfinite(r) && std::fabs(r - 1) > 1e-12) {
        const std::string recruited_text =
            sentence::recruited_under("kernel.proportions-co-primary-endpoints", recruited);
        // n is the control group's size, so the treatment arm is derived from it: 75 at a ratio of
        // 2 gives 150, and the total is the sum of the two whole counts, 225.
        const std::int64_t treatment =
            counts::whole(r * static_cast<double>(n));
        return i18n::render("kernel.proportions-co-primary-endpoints.clause.arms.unequal",
                            "{n} participant{n||s} in the control group{recruited} and {treatment} in "
                            "the treatment group ({total} in all)",
                            {{"n", Arg::integer(n)},
                             {"recruited", Arg::from(recruited_text)},
                             {"treatment", Arg::integer(treatment)},
                             {"total", Arg::integer(counts::sum(n, treatment))}});
    }
    // Stays empty when no recruited size was given. Otherwise it holds the figure per group and
    // for both groups: 147 recruited gives 147 and 294, shown beside the analysed total of 264 for
    // n = 132.
    std::optional<std::pair<std::int64_t, std::int64_t>> both;
    if (recruited) both = std::pair{*recruited, counts::sum(*recruited, *recruited)};
    return i18n::render(
        "kernel.proportions-co-primary-endpoints.clause.arms.equal",
        "{n} participant{n||s} per group{recruited}",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(sentence::note(std::to_string(counts::sum(n, n)), both,
                                                sentence::Per::group))}});
}

}  // namespace

// Builds the optional clauses first and then sets them into one template. Each clause brings its
// own leading comma, so an empty one leaves no stray punctuation. The English template stands
// beside a key through which the text is translated, so a new key needs its French entry too: the
// tests check that none is missing.
std::string CoPrimaryBinaryEndpoints::justification(const CanonicalSet& values,
                                                    const DesignSize& size,
                                                    const Reported& reported,
                                                    double achieved) const {
    // An absent ratio means equal groups, which sends arms_clause to the per-group wording.
    const double r =
        values.nums.contains("allocation_ratio") ? values.nums.at("allocation_ratio") : 1.0;
    // "none" is also the fallback when no choice was made, so the clause appears only when a
    // correction was asked for.
    const std::string correction =
        reported.choice("continuity_correction", "none") != "none"
            ? i18n::render("kernel.proportions-co-primary-endpoints.clause.correction",
                           ", each with Yates's continuity correction")
            : std::string();
    // A correlation of 0 is worded as an assumption of its own instead of being quoted as a
    // number. It is the conservative end of the accepted range: for 0.7 against 0.5 on two
    // endpoints the published size is 122 per group at 0 and 109 at 0.8.
    const double rho = num_or_nan(values.nums, "endpoint_correlation");
    const std::string correlated =
        rho > 0 ? i18n::render("kernel.proportions-co-primary-endpoints.clause.correlated",
                               ", assuming a correlation of {rho} between the endpoint responses",
                               {{"rho", Arg::from(reported.quote("endpoint_correlation", rho))}})
                : i18n::render("kernel.proportions-co-primary-endpoints.clause.uncorrelated",
                               ", assuming the endpoints are uncorrelated, which is the "
                               "conservative assumption");
    // The power quoted is the one achieved at the final size, not the target: 0.8021 reads as
    // 80.2%. An absent analysed size is written as 0.
    return i18n::render(
        "kernel.proportions-co-primary-endpoints.sentence",
        "A two-arm design requires {arms} for a {power}% chance that all {k} co-primary binary "
        "endpoints reach significance, each tested at a {sided} significance level of "
        "{alpha}{correction}{correlated}. Because every endpoint must succeed, the test is an "
        "intersection-union test and the significance level is not divided between them.",
        {{"arms", Arg::from(arms_clause(size.analysed(size_axis).value_or(0),
                                        size.recruited(size_axis), r))},
         sentence::power_arg(achieved),
         {"k", Arg::num(num_or_nan(values.nums, "endpoints"))},
         sentence::sided_arg(reported),
         sentence::alpha_arg(values),
         {"correction", Arg::from(correction)},
         {"correlated", Arg::from(correlated)}});
}

}  // namespace sorvelt::proportions
