// The justification sentence of "pharma-population-be".

#include <limits>

#include "core/i18n/render.hpp"
#include "methods/pharma/population_be/population_be.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {

// Builds the sentence from parts that are rendered first: the recruitment clause, which may be
// empty, and the scaling clause, which has two forms. The criterion is computed again from the
// canonical values, so the clause follows the same rule as the power.
std::string PopulationBioequivalence::justification(const CanonicalSet& values,
                                                    const DesignSize& size,
                                                    const Reported& reported,
                                                    double achieved) const {
    using i18n::Arg;
    const auto& nums = values.nums;
    // Hands over the reported entry's id together with the canonical number. An entry that is
    // absent becomes NaN, so the sentence is still written when a value is missing.
    const auto quote = [&](std::string_view id) {
        return Arg::from(reported.quote(id, reads::num_or_nan(nums, id)));
    };
    // A design without this axis reads as 0 subjects and a total of 0, not as a failure.
    const std::int64_t n = size.analysed(population_be::size_axis).value_or(0);
    std::string recruited;
    // The clause begins with its own space because the template has none before {recruited};
    // without a recruited size the empty string leaves "per sequence," intact.
    if (const auto r = size.recruited(population_be::size_axis)) {
        recruited = i18n::render("kernel.pharma-population-be.clause.recruited",
                                 " ({r} recruited per sequence after dropout inflation)",
                                 {{"r", Arg::integer(*r)}});
    }
    const auto criterion = population_be::criterion(nums);
    // Both scaling clauses name σ₀, so they share one argument list.
    const std::vector<i18n::NamedArg> s0{{"s0", quote("sigma_0")}};
    // The criterion may be an error, so it is tested before reference_scaled is read; an error
    // takes the constant-scaled wording.
    const std::string scaling =
        criterion && criterion->reference_scaled
            ? i18n::render("kernel.pharma-population-be.clause.reference-scaled",
                           "reference-scaled, the reference's total standard deviation being at "
                           "least σ₀ = {s0}",
                           s0)
            : i18n::render("kernel.pharma-population-be.clause.constant-scaled",
                           "constant-scaled, the reference's total standard deviation being below "
                           "σ₀ = {s0}",
                           s0);
    // Kept as a number for the confidence level: 0.05 gives (1 − 0.05)·100 = 95.
    const double alpha = reads::num_or_nan(nums, "alpha");
    // The total doubles the analysed size, not the recruited one: 12 analysed and 14 recruited per
    // sequence still print 24 in total.
    return i18n::render(
        "kernel.pharma-population-be.sentence",
        "A two-sequence, two-period crossover requires {n} subject{n||s} per sequence{recruited}, "
        "{total} in total, to show population bioequivalence with {power}% power, the "
        "{confidence}% upper confidence bound of the linearised criterion (one-sided significance "
        "level {alpha}) falling below zero at a limit θ_PBE of {theta} (Ruda, Vodi, Vazu & "
        "Zodovazozo 2017, §10.3, Equation 10.11). It assumes a difference of {delta} between the "
        "formulations' means on the log scale, between-subject standard deviations of {sbt} "
        "(test) and {sbr} (reference), within-subject standard deviations of {swt} (test) and "
        "{swr} (reference), and a between-subject correlation of {rho}; the criterion is "
        "{scaling}. The constraint that the observed ratio of geometric means lie within 80–125% "
        "is not part of this calculation.",
        {{"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"total", Arg::integer(2 * n)},
         sentence::power_arg(achieved),
         {"confidence", Arg::num((1 - alpha) * 100)},
         sentence::alpha_arg(values),
         {"theta", quote("theta_pbe")},
         {"delta", quote("mean_difference")},
         {"sbt", quote("sd_between_test")},
         {"sbr", quote("sd_between_reference")},
         {"swt", quote("sd_within_test")},
         {"swr", quote("sd_within_reference")},
         {"rho", quote("between_subject_correlation")},
         {"scaling", Arg::from(scaling)}});
}

}  // namespace sorvelt::pharma
