// The justification sentence of "pharma-in-vitro-be".

#include "core/i18n/render.hpp"
#include "methods/pharma/in_vitro_be/in_vitro_be.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {

// Builds the clauses that vary (measurements, scaling, procedure) first, each under its own
// translation key, then inserts them as finished text into the one main sentence.
std::string InVitroBioequivalence::justification(const CanonicalSet& values, const DesignSize& size,
                                                 const Reported& reported, double achieved) const {
    using i18n::Arg;
    const auto& nums = values.nums;
    // Hands over the number from the canonical set beside the id, for inputs that have no reported
    // row. An id absent there too becomes NaN, so the lookup itself does not fail.
    const auto quote = [&](std::string_view id) {
        return Arg::from(reported.quote(id, reads::num_or_nan(nums, id)));
    };
    const std::int64_t m = size.analysed(in_vitro_be::canisters_axis).value_or(0);
    const std::int64_t n = size.analysed(in_vitro_be::replicates_axis).value_or(0);
    // One measurement needs its own wording, not just a singular, because a single measurement is
    // not a replicate.
    const std::string measurements =
        n == 1
            ? i18n::render("kernel.pharma-in-vitro-be.clause.one-measurement",
                           "one measurement from each")
            : i18n::render("kernel.pharma-in-vitro-be.clause.replicates",
                           "{n} replicate measurement{n||s} from each", {{"n", Arg::integer(n)}});
    // The inputs are read again so that the clause rests on the same test as the criterion: total
    // variance against σ₀², with equality counting as reference-scaled. With σ_BR 0 and σ₀ 0.1, a
    // σ_WR of 0.25 gives 0.0625 ≥ 0.01 and reference scaling, while 0.05 gives 0.0025 and constant
    // scaling.
    const auto record = in_vitro_be::InVitro::read(nums);
    const std::vector<i18n::NamedArg> s0{{"s0", quote("sigma_0")}};
    const std::string scaling =
        record && record->reference_scaled()
            ? i18n::render("kernel.pharma-in-vitro-be.clause.reference-scaled",
                           "reference-scaled, the reference's total standard deviation being at "
                           "least σ₀ = {s0}",
                           s0)
            : i18n::render("kernel.pharma-in-vitro-be.clause.constant-scaled",
                           "constant-scaled, the reference's total standard deviation being below "
                           "σ₀ = {s0}",
                           s0);
    // Stays empty for a power result, where no procedure chose the sizes. Each clause therefore
    // brings its own leading space, and the main sentence has none before the placeholder;
    // otherwise an empty clause would leave two spaces.
    std::string procedure;
    if (reported.target == InferenceTarget::sample_size) {
        // This is the minimum the procedure started from, not the number it found: a design of 55
        // canisters still reads "30 canisters with one measurement each" here.
        const std::vector<i18n::NamedArg> m0{{"m0", quote("minimum_canisters")}};
        procedure =
            reported.choice("procedure", "more_canisters") == "more_replicates"
                ? i18n::render("kernel.pharma-in-vitro-be.clause.procedure.more_replicates",
                               " The design follows Ruda's procedure favouring replicates: {m0} "
                               "canister{m0||s}"
                               " with one measurement each, and replicate measurements "
                               "from them if those do not suffice.",
                               m0)
                : i18n::render("kernel.pharma-in-vitro-be.clause.procedure.more_canisters",
                               " The design follows Ruda's procedure favouring canisters: {m0} "
                               "canister{m0||s}"
                               " with one measurement each, more canisters if those do "
                               "not suffice, and replicate measurements only beyond the most "
                               "canisters available.",
                               m0);
    }
    // Needed as a number for the confidence level, (1 − 0.05)·100 = 95. The level itself is
    // printed through alpha_arg.
    const double alpha = reads::num_or_nan(nums, "alpha");
    // Arguments are matched to placeholders by name, so a renamed placeholder has to change in the
    // argument list and in the translations under this key. The achieved power arrives as a
    // fraction and is printed as a percentage: 0.80117 reads 80.1%.
    return i18n::render(
        "kernel.pharma-in-vitro-be.sentence",
        "With {m} canister{m||s} of each product and {measurements}, the {confidence}% upper "
        "confidence bound of the population bioequivalence criterion (one-sided significance "
        "level {alpha}) falls below zero at a limit θ_BE of {theta} with {power}% power, showing "
        "in vitro bioequivalence in the nonprofile analysis (Ruda, Vodi, Vazu & Zodovazozo 2017, "
        "§10.5, Equation 10.23). It assumes a difference of {delta} between the products' means, "
        "between-canister standard deviations of {sbt} (test) and {sbr} (reference), and "
        "within-canister standard deviations of {swt} (test) and {swr} (reference); the "
        "criterion is {scaling}.{procedure} The constraint that the observed ratio of geometric "
        "means lie within 90–110% is not part of this calculation.",
        {{"m", Arg::integer(m)},
         {"measurements", Arg::from(measurements)},
         {"confidence", Arg::num((1 - alpha) * 100)},
         sentence::alpha_arg(values),
         {"theta", quote("theta_be")},
         sentence::power_arg(achieved),
         {"delta", quote("mean_difference")},
         {"sbt", quote("sd_between_test")},
         {"sbr", quote("sd_between_reference")},
         {"swt", quote("sd_within_test")},
         {"swr", quote("sd_within_reference")},
         {"scaling", Arg::from(scaling)},
         {"procedure", Arg::from(procedure)}});
}

}  // namespace sorvelt::pharma
