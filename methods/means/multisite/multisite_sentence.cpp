// The justification sentence of "means-multisite".

#include <cmath>
#include <cstdint>
#include <optional>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/multi_arm_sentence.hpp"
#include "methods/means/multisite/multisite.hpp"
#include "methods/means/two_sample_parallel.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

using multisite::size_axis;

}  // namespace

// Writes the sentence in two stages: the arms clause is rendered first, in a form that depends on
// the allocation, and is then inserted as finished text into the main sentence.
std::string MultisiteMeans::justification(const CanonicalSet& values, const DesignSize& size,
                                          const Reported& reported, double achieved) const {
    const double delta = num_or_nan(values.nums, "difference");
    const double icc = num_or_nan(values.nums, "icc");
    const double r = reads::allocation_ratio(values.nums);
    // Without an analysed size on this axis the count falls back to 0, and the text is still
    // produced.
    const std::int64_t n = size.analysed(size_axis).value_or(0);

    std::string arms_clause;
    // The tolerance keeps a ratio that misses 1 only through floating-point rounding in the
    // equal-arms wording, where one size speaks for both arms.
    if (std::fabs(r - 1) > 1e-12) {
        // Taken from the same axis as n, so it is the control arm's recruitment, and the clause
        // prints it directly after the control count.
        const std::optional<std::int64_t> recruited = size.recruited(size_axis);
        // Counts of absurd sizes saturate rather than overflow or print an infinity.
        const auto treatment =
            counts::whole(r * static_cast<double>(n));
        // With r = 2 and n = 100 this reads 100 on the control arm, 200 on the treatment arm and
        // 300 in all. The total adds the two printed counts, so the three numbers agree with each
        // other.
        arms_clause = i18n::render(
            "kernel.means-multisite.clause.arms.unequal",
            "{n} participant{n||s} on the control arm{recruited} and {treatment} on the treatment arm "
            "({total} in all)",
            {{"n", Arg::integer(n)},
             {"recruited",
              Arg::from(sentence::recruited_under("kernel.means-multisite", recruited))},
             {"treatment", Arg::integer(treatment)},
             {"total", Arg::integer(counts::sum(n, treatment))}});
    } else {
        // The 2 is the number of arms. It makes arms_note double the size for its total, so 473
        // per arm is followed by 946 in all.
        arms_clause = i18n::render(
            "kernel.means-multisite.clause.arms.equal", "{n} participant{n||s} per arm{recruited}",
            {{"n", Arg::integer(n)},
             {"recruited",
              Arg::from(multi_arm::arms_note(2, size, size_axis, sentence::Per::arm))}});
    }

    // The design effect printed is 1 − icc, the same factor that power applies to the variance, so
    // an ICC of 0.1 shows as 0.9. The power quoted is the achieved one passed in, not the target.
    // The helpers for sidedness, power and alpha supply complete entries, name included.
    return i18n::render(
        "kernel.means-multisite.sentence",
        "A multisite design with participants randomised within each site requires {arms} to "
        "detect a difference of {delta} in means (total SD {sd}, site intraclass correlation "
        "{icc}, design effect {design_effect}) with {power}% power at a {sided} significance "
        "level of {alpha}, by a mixed-model comparison adjusted for site as a random effect, "
        "whose variance the adjustment removes; the number of sites does not enter.",
        {sentence::sided_arg(reported),
         {"arms", Arg::from(arms_clause)},
         {"delta", Arg::from(reported.quote("difference", delta))},
         {"sd", Arg::num(num_or_nan(values.nums, "sd"))},
         {"icc", Arg::num(icc)},
         {"design_effect", Arg::num(1 - icc)},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::means
