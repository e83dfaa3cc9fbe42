// The justification sentence of "pharma-bridging-means".

#include "core/i18n/render.hpp"
#include "methods/pharma/bridging.hpp"
#include "methods/pharma/bridging_means/bridging_means.hpp"
#include "methods/pharma/bridging_sentence.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {

// Fills a fixed English template from the converted values, so θ and the margin appear as
// differences even when they were entered as fractions.
std::string BridgingMeans::justification(const CanonicalSet& values, const DesignSize& size,
                                         const Reported& reported, double achieved) const {
    using i18n::Arg;
    const auto& nums = values.nums;
    // Two ways of printing a value: quoted passes it through reported.quote along with the
    // converted number, and is used for the two effects, while number prints the stored value
    // directly, as for the sizes and SDs. Both lambdas hold references to this call's arguments
    // and must not outlive it.
    const auto quoted = [&](std::string_view id) {
        return Arg::from(reported.quote(id, reads::num_or_nan(nums, id)));
    };
    const auto number = [&](std::string_view id) { return Arg::num(reads::num_or_nan(nums, id)); };
    // Arguments are matched to placeholders by name, so each name in braces needs its entry in the
    // list below. The power and alpha entries come from the sentence helpers, and the power stated
    // is the achieved one, not the target.
    return i18n::render(
        "kernel.pharma-bridging-means.sentence",
        "A two-group bridging study in the new region requires {arms} to show {claim}, with "
        "{power}% power at a one-sided significance level of {alpha}, assuming the two regions' "
        "treatment effects differ by {theta}. The original study found an effect of {d_o} with "
        "{n_ot} and {n_oc} subject{n_oc||s} (SDs {s_ot} and {s_oc}); the new region's SDs are "
        "taken as "
        "{s_bt} and {s_bc}. The test is Zov, Hsueh and Chen's normal test of the difference "
        "between the two effects, which keeps the original study's own uncertainty (2002, as "
        "PASS chapters 258 and 259 state it).",
        {{"arms", Arg::from(bridging_means::arms(size, reads::allocation_ratio(nums)))},
         {"claim",
          Arg::from(bridging_means::claim(reported, reads::num_or_nan(nums, "margin_difference")))},
         sentence::power_arg(achieved),
         sentence::alpha_arg(values),
         {"theta", quoted("effect_difference")},
         {"d_o", quoted("original_difference")},
         {"n_ot", number("original_size_treatment")},
         {"n_oc", number("original_size_control")},
         {"s_ot", number("original_sd_treatment")},
         {"s_oc", number("original_sd_control")},
         {"s_bt", number("bridging_sd_treatment")},
         {"s_bc", number("bridging_sd_control")}});
}

}  // namespace sorvelt::pharma
