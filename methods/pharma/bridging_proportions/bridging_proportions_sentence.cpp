// The justification sentence of "pharma-bridging-proportions".

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/pharma/bridging.hpp"
#include "methods/pharma/bridging_proportions/bridging_proportions.hpp"
#include "methods/pharma/bridging_sentence.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {

// Fills one catalogue text by named arguments, so a translated form may place them in another
// order. Nothing is refused here: an input that is absent is read as NaN and carried into the
// sentence. The power quoted is the achieved one, passed in by the caller, not a target read from
// the values.
std::string BridgingProportions::justification(const CanonicalSet& values, const DesignSize& size,
                                               const Reported& reported, double achieved) const {
    using i18n::Arg;
    const auto& nums = values.nums;
    // Looks up an id among the canonical values and wraps it as a numeric argument, so the keys
    // used below must match the parameter ids exactly.
    const auto number = [&](std::string_view id) { return Arg::num(reads::num_or_nan(nums, id)); };
    // P_BT = P_BC + (P_OT − P_OC) + θ, NaN unless all four are known.
    const double p_bt = reads::num_or_nan(nums, "bridging_proportion_control") +
                        (reads::num_or_nan(nums, "original_proportion_treatment") -
                         reads::num_or_nan(nums, "original_proportion_control")) +
                        reads::num_or_nan(nums, "effect_difference");
    // The English text is compared word for word by the method's test, so a change here has to be
    // made there too. The plural ending of "subject" follows n_oc alone: 948 gives "subjects". The
    // margin is passed as the canonical difference together with the reported rows, which lets the
    // claim read "0.0896 (0.4 of the original effect)" when a fraction of 0.4 was entered.
    return i18n::render(
        "kernel.pharma-bridging-proportions.sentence",
        "A two-group bridging study in the new region requires {arms} to show {claim}, with "
        "{power}% power at a one-sided significance level of {alpha}, assuming the two regions' "
        "treatment effects differ by {theta}. The original study found response proportions of "
        "{p_ot} and {p_oc} with {n_ot} and {n_oc} subject{n_oc||s}; the new region's are taken as "
        "{p_bt} "
        "and {p_bc}. The test is Zov, Hsueh and Chen's normal test of the difference between the "
        "two effects with Bernoulli variances, which keeps the original study's own uncertainty "
        "(2002, as PASS chapters 262 and 263 state it).",
        {{"arms", Arg::from(bridging_means::arms(size, reads::allocation_ratio(nums)))},
         {"claim",
          Arg::from(bridging_means::claim(reported, reads::num_or_nan(nums, "margin_difference")))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"theta", Arg::from(reported.quote("effect_difference",
                                            reads::num_or_nan(nums, "effect_difference")))},
         {"p_ot", number("original_proportion_treatment")},
         {"p_oc", number("original_proportion_control")},
         {"n_ot", number("original_size_treatment")},
         {"n_oc", number("original_size_control")},
         {"p_bt", Arg::num(p_bt)},
         {"p_bc", number("bridging_proportion_control")}});
}

}  // namespace sorvelt::pharma
