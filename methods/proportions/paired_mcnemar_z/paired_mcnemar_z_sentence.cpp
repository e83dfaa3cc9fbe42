// The justification sentences of "proportions-paired-mcnemar-z": the pairs to
// detect a change in the proportion positive by McNemar's test, or to estimate
// that change to within a half-width.

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/proportions/paired.hpp"
#include "methods/proportions/paired_mcnemar_z/paired_mcnemar_z.hpp"
#include "methods/shared/interval_confidence.hpp"
#include "methods/shared/sentence_args.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::proportions {
namespace {

using i18n::Arg;

// Goes along with the id of the half-width target below; NaN equals no number, so it cannot pass
// for an entered half-width.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Chooses between two sentences by the target: precision describes the interval, and the rest fall
// through to the test. Both draw on the same first arguments; achieved is quoted as the power, so
// the precision sentence has no place for it.
std::string PairedMcNemarZ::justification(const CanonicalSet& values, const DesignSize& size,
                                          const Reported& reported, double achieved) const {
    const auto recruited_count = size.recruited("pairs");
    // The template puts {recruited} straight after the noun, so this clause brings its own leading
    // space and is empty without dropout inflation: "59 pairs to detect" against "59 pairs (66
    // recruited after dropout inflation) to detect".
    const std::string recruited =
        sentence::recruited_under("kernel.proportions-paired-mcnemar-z", recruited_count);
    std::vector<i18n::NamedArg> args = paired::sentence_args(values, size, reported, achieved);
    args.push_back({"recruited", Arg::from(recruited)});
    if (reported.target == InferenceTarget::precision) {
        args.push_back({"half_width", Arg::from(reported.quote("half_width_target", nan))});
        // The confidence is the complement of the level, with its decimal kept: 0.025 gives 97.5.
        args.push_back({"confidence", interval::confidence_percent(values, reported)});
        return i18n::render(
            "kernel.proportions-paired-mcnemar-z.sentence.precision",
            "A paired design requires {n} pair{n||s}{recruited} to estimate a change of about {d} "
            "in "
            "the proportion positive ({pi_d} of pairs discordant) to within ±{half_width} — half "
            "the width of the two-sided {confidence}% Wald interval for a difference of paired "
            "proportions, taken at those anticipated values (PASS chapter 102, after Fleiss, "
            "Levin and Paik). It is not the interval McNemar's test inverts.",
            args);
    }
    // Added only past the precision branch, because the Wald sentence is two-sided in its wording
    // whatever the choice of tails.
    args.push_back(sentence::sided_under("kernel.proportions-paired-mcnemar-z", reported));
    // With 0.7 discordant and a change of −0.3, {p01} is (0.7 − 0.3)/2 = 0.2 and {p10} is (0.7 +
    // 0.3)/2 = 0.5.
    return i18n::render(
        "kernel.proportions-paired-mcnemar-z.sentence",
        "A paired design requires {n} pair{n||s}{recruited} to detect a change of {d} in the "
        "proportion positive ({p01} of pairs shifting negative to positive against {p10} "
        "shifting positive to negative, {pi_d} discordant in all) with {power}% power at a "
        "{sided} significance level of {alpha}, by McNemar's test on the discordant pairs sized "
        "by the normal approximation of Ruda, Vodi, Vazu and Zodovazozo (Equation 6.5).",
        args);
}

}  // namespace sorvelt::proportions
