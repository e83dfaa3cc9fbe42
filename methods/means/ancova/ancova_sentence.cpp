// The justification sentence of "ancova".

#include <cmath>
#include <string>

#include "core/i18n/format_num.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/ancova/ancova.hpp"
#include "methods/means/multi_arm_sentence.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;
using reads::num_or_nan;

using ancova::size_axis;

}  // namespace

// Builds the sentence in three steps: read the canonical numbers, settle the covariate wording,
// then fill one template. The Reported argument is left unnamed because nothing in the text
// depends on it.
std::string Ancova::justification(const CanonicalSet& values, const DesignSize& size,
                                  const Reported&, double achieved) const {
    const double f = num_or_nan(values.nums, "effect_f");
    const double sd = num_or_nan(values.nums, "sd");
    const double r2 = num_or_nan(values.nums, "r_squared");
    const double groups = num_or_nan(values.nums, "groups");
    const double covariates = num_or_nan(values.nums, "covariates");
    // The residual SD as a fraction of the outcome SD: an R-squared of 0.25 gives √0.75 ≈ 0.866,
    // so an SD of 1.2 leaves 1.03923. The fmax keeps the root's argument from going below zero.
    const double share = std::sqrt(std::fmax(1 - r2, 0.0));
    const bool one = std::fabs(covariates - 1) < 1e-9;
    // Carries its own trailing space because the template sets {count} and {covariate_word} side
    // by side. For one covariate it is empty, as the word itself already says "one".
    const std::string count = one ? std::string() : engine::format_num(covariates) + " ";
    const std::string word =
        one ? i18n::render("kernel.ancova.clause.covariate_word.one", "one covariate")
            : i18n::render("kernel.ancova.clause.covariate_word.several", "covariates");
    // effect_f is on the residual scale, so f · sd · share turns it back into a spread in outcome
    // units. A size without an analysed entry is printed as 0.
    return i18n::render(
        "kernel.ancova.sentence",
        "An analysis of covariance across {groups} arm{groups||s} adjusting for "
        "{count}{covariate_word} "
        "requires {n} participant{n||s} per arm{recruited} to detect a spread of the adjusted arm "
        "means of {spread} (outcome SD {sd} before adjustment, R-squared {r2}, so a residual SD "
        "of {sd_residual}) with {power}% power at a significance level of {alpha}. Power is "
        "computed by the exact random-covariate method of Shieh (2020), which accounts for the "
        "chance imbalance of the covariates between arms; the conventional fixed-covariate "
        "formula would over-state it.",
        {{"groups", Arg::num(groups)},
         {"count", Arg::from(count)},
         {"covariate_word", Arg::from(word)},
         {"n", Arg::integer(size.analysed(size_axis).value_or(0))},
         {"recruited", Arg::from(multi_arm::arms_note(groups, size, size_axis))},
         {"spread", Arg::num(f * sd * share)},
         {"sd", Arg::num(sd)},
         {"r2", Arg::num(r2)},
         {"sd_residual", Arg::num(share * sd)},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values)});
}

}  // namespace sorvelt::means
