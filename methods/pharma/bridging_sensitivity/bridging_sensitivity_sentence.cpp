// The justification sentence of "pharma-bridging-sensitivity".

#include <cmath>
#include <limits>

#include "core/i18n/render.hpp"
#include "methods/pharma/bridging.hpp"
#include "methods/pharma/bridging_sensitivity/bridging_sensitivity.hpp"
#include "methods/pharma/bridging_sentence.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {

// Words a solved design from canonical values, so a result entered as a t statistic or an index
// entered as components is already a mean difference and a Δ here. The pooled SD and t are worked
// out again from those values.
std::string BridgingSensitivity::justification(const CanonicalSet& values, const DesignSize& size,
                                               const Reported& reported, double achieved) const {
    using i18n::Arg;
    // Stands in for any figure that cannot be derived, so a sentence is still rendered instead of
    // an empty optional being read.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const auto& nums = values.nums;
    const auto number = [&](std::string_view id) { return Arg::num(reads::num_or_nan(nums, id)); };
    const auto quoted = [&](std::string_view id) {
        return Arg::from(reported.quote(id, reads::num_or_nan(nums, id)));
    };
    // No ratio among the values means equal groups. With a ratio of 2 and 40 controls the arms
    // read 80 in the treatment group and 120 in all.
    double ratio = reads::allocation_ratio(nums);
    if (std::isnan(ratio)) ratio = 1;
    // The probabilities as the derived rows give them, without the size rows.
    double rp = nan;
    // Both probabilities stay NaN when derived_extras gives no such rows, as happens without alpha
    // or a pooled SD.
    double gp = nan;
    const IdMap<std::vector<double>> no_vectors;
    const Values view{nums, no_vectors, reported.selection};
    // Reading the rows by id, rather than computing the probabilities again, keeps the sentence
    // and the derived rows on the same figures whatever the rows' order.
    for (const DerivedExtra& row : derived_extras(view, {})) {
        if (row.id == "reproducibility_probability") rp = row.value;
        if (row.id == "generalizability_probability") gp = row.value;
    }
    // Names in braces must match the argument names below, and {n_oc||s} makes the plural depend
    // on the control size.
    return i18n::render(
        "kernel.pharma-bridging-sensitivity.sentence",
        "A two-group bridging study in the new region requires {arms} for its two-sided t test at "
        "a significance level of {alpha} to reproduce the original study's result with {power}% "
        "power, at a sensitivity index of {delta} — the new region's signal-to-noise ratio as a "
        "fraction of the original's. The original study found a mean difference of {d_o} with "
        "{n_ot} and {n_oc} subject{n_oc||s} (pooled SD {sp}, t statistic {t}); its reproducibility "
        "probability is {rp}, and the probability of generalising it to the new region at this "
        "index {gp} (Ruda, Vodi and Hu's test of sensitivity, 2002; Ruda, Vodi, Vazu and "
        "Zodovazozo 2017, §20.5.1).",
        {{"arms", Arg::from(bridging_means::arms(size, ratio))},
         sentence::alpha_arg(values),
         sentence::power_arg(achieved),
         {"delta", quoted("sensitivity_index")},
         {"d_o", quoted("original_difference")},
         {"n_ot", number("original_size_treatment")},
         {"n_oc", number("original_size_control")},
         {"sp", Arg::num(bridging_sensitivity::pooled_sd(nums).value_or(nan))},
         {"t", Arg::num(bridging_sensitivity::original_t(nums).value_or(nan))},
         {"rp", Arg::num(rp)},
         {"gp", Arg::num(gp)}});
}

}  // namespace sorvelt::pharma
