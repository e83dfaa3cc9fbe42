// The justification sentence of "means-van-elteren".

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/van_elteren/van_elteren.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

using van_elteren::size_axis;

}  // namespace

// Clauses that vary are rendered first and passed into one sentence template as finished text, so
// each piece has its own translation key.
std::string VanElteren::justification(const CanonicalSet& values, const DesignSize& size,
                                      const Reported& reported, double achieved) const {
    const double strata = num_or_nan(values.nums, "strata");
    const double r = reads::allocation_ratio(values.nums);
    // With no analysed size on the axis the count falls back to 0 and the sentence still renders.
    const std::int64_t n = size.analysed(size_axis).value_or(0);
    // The stratum count is held as a double, so it is compared with one by tolerance. A NaN count
    // fails that comparison and takes the "several" wording.
    const std::string strata_phrase =
        std::fabs(strata - 1) < 1e-12
            ? i18n::render("kernel.means-van-elteren.clause.strata.one", "in one stratum")
            : i18n::render("kernel.means-van-elteren.clause.strata.several",
                           "across {strata} {strata|stratum|strata}",
                           {{"strata", Arg::num(strata)}});
    // The template puts {recruited} straight after "participants" with no space, so a clause that
    // is not empty has to bring its own leading separator.
    const std::string recruited =
        sentence::recruited_under("kernel.means-van-elteren", size.recruited(size_axis));
    // The treatment arm is rounded up: 51 controls at a ratio of 1.5 give 76.5, hence 77, and a
    // total of 128. Taking off 1e-9 first keeps a product that lands a hair above a whole number,
    // through floating-point error, from adding a participant.
    const double treatment = std::ceil(r * static_cast<double>(n) - 1e-9);
    // The power quoted is the achieved one passed in, not a requested target, and the total is
    // summed from the rounded arms so that the three printed counts agree.
    return i18n::render(
        "kernel.means-van-elteren.sentence",
        "A two-arm trial stratified {strata_phrase} requires {n} control "
        "participant{n||s}{recruited} "
        "and {treatment} on treatment ({total} in all), with the same allocation ratio in every "
        "stratum, to give {power}% power at a two-sided significance level of {alpha} for the "
        "van Elteren stratified Wilcoxon–Mann–Whitney test at a stratum-weighted probability of "
        "{p} that a treated observation exceeds a control one, sized by Zhao's Method B "
        "(Noether's formula on the weighted probability, with the variance taken at the null).",
        {{"strata_phrase", Arg::from(strata_phrase)},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"treatment", Arg::num(treatment)},
         {"total", Arg::integer(counts::sum(n, counts::whole(treatment)))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"p", Arg::from(reported.quote("p_exceed_weighted",
                                        num_or_nan(values.nums, "p_exceed_weighted")))}});
}

}  // namespace sorvelt::means
