// The justification sentence of "pharma-biosimilar-analytical": the lots of
// each product, the level, the power and the criterion and difference both in
// the attribute's units and in reference standard deviations.

#include "core/i18n/render.hpp"
#include "methods/pharma/biosimilar_analytical/biosimilar_analytical.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {

// The signature has no way to report an error, so values that cannot be read still end up in the
// text. The unnamed Reported argument is not consulted: both forms of the difference and the
// criterion come from the canonical values, so the sentence reads the same whether the user
// entered multiples or units.
std::string BiosimilarAnalytical::justification(const CanonicalSet& values, const DesignSize& size,
                                                const Reported&, double achieved) const {
    using i18n::Arg;
    using reads::num_or_nan;
    // Falls back to 0 when the design has no size on this axis.
    const std::int64_t n_test = size.analysed(biosimilar_analytical::size_axis).value_or(0);
    const double k = num_or_nan(values.nums, "reference_lots_per_test_lot");
    const double eac = num_or_nan(values.nums, "eac");
    const double d = num_or_nan(values.nums, "difference");
    const double sd = num_or_nan(values.nums, "sd_reference");
    // The multiples are recomputed by dividing by σR: a criterion of 6 with σR = 4 prints as 1.5.
    // The reference count is rounded up to whole lots, 9 × 1.5 = 13.5 becoming 14. Every
    // placeholder in the text needs an argument of the same name in the list below; the two
    // sentence helpers supply the level and the power.
    return i18n::render(
        "kernel.pharma-biosimilar-analytical.sentence",
        "Comparing {test} lot{test||s} of the proposed biosimilar with {reference} "
        "lot{reference||s} of the reference "
        "product, the two one-sided t tests of the Tier 1 equivalence test, each at a one-sided "
        "level of {alpha}, have {power}% power to conclude analytical similarity within an "
        "equivalence acceptance criterion of ±{eac} ({c} reference standard deviations) when the "
        "true difference in means is {delta} ({r} reference standard deviations), the reference "
        "product's lot-to-lot standard deviation being {sd} and the test product assumed as "
        "variable (Ruda, Vodi, Vazu & Zodovazozo 2017, §10.6; PASS chapter 685).",
        {{"test", Arg::integer(n_test)},
         {"reference", Arg::num(arm_counts::whole_count(static_cast<double>(n_test) * k))},
         sentence::alpha_arg(values),
         sentence::power_arg(achieved),
         {"eac", Arg::num(eac)},
         {"c", Arg::num(eac / sd)},
         {"delta", Arg::num(d)},
         {"r", Arg::num(d / sd)},
         {"sd", Arg::num(sd)}});
}

}  // namespace sorvelt::pharma
