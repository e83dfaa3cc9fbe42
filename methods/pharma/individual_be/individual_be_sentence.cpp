// The justification sentence of "pharma-individual-be".

#include "core/i18n/render.hpp"
#include "methods/pharma/individual_be/individual_be.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_args.hpp"

namespace sorvelt::pharma {

// Each optional clause is rendered before the final sentence, because the template only joins
// finished pieces. A clause is either empty or brings its own leading space, so {recruited} and
// {floor} follow the preceding text without a separator, and an unused one leaves no double space.
std::string IndividualBioequivalence::justification(const CanonicalSet& values,
                                                    const DesignSize& size,
                                                    const Reported& reported,
                                                    double achieved) const {
    using i18n::Arg;
    const auto& nums = values.nums;
    // A number absent from nums reaches the quote as NaN instead of stopping the sentence. The
    // lambda captures nums and reported by reference, so it must stay local to this call.
    const auto quote = [&](std::string_view id) {
        return Arg::from(reported.quote(id, reads::num_or_nan(nums, id)));
    };
    // Without an analysed size n falls back to 0, which also makes the total 0 and brings in the
    // floor clause below.
    const std::int64_t n = size.analysed(individual_be::size_axis).value_or(0);
    std::string recruited;
    // With 10 analysed and 12 recruited the sentence reads "10 subjects per sequence (12 recruited
    // ...), 20 in total": the total counts analysed subjects, not recruited ones.
    if (const auto r = size.recruited(individual_be::size_axis)) {
        recruited = i18n::render("kernel.pharma-individual-be.clause.recruited",
                                 " ({r} recruited per sequence after dropout inflation)",
                                 {{"r", Arg::integer(*r)}});
    }
    // Any choice other than extra_reference_2x3, an absent one included, is worded as the
    // four-period crossover.
    const std::string design =
        reported.choice("design", "crossover_2x4") == "extra_reference_2x3"
            ? i18n::render("kernel.pharma-individual-be.clause.design.extra_reference_2x3",
                           "two-sequence, three-period extra-reference design (TRR/RTR)")
            : i18n::render("kernel.pharma-individual-be.clause.design.crossover_2x4",
                           "two-sequence, four-period replicated crossover (TRTR/RTRT)");
    // The comparison includes equality: 0.2 against σ₀ = 0.2 is reference-scaled, 0.15 is
    // constant-scaled. It must agree with the scaling the criterion itself uses, or the sentence
    // would describe another calculation. If either number is absent the constant-scaled wording
    // is chosen.
    const auto swr = reads::find_num(nums, "sd_within_reference");
    const auto s0 = reads::find_num(nums, "sigma_0");
    const std::vector<i18n::NamedArg> s0_arg{{"s0", quote("sigma_0")}};
    const std::string scaling =
        swr && s0 && *swr >= *s0
            ? i18n::render("kernel.pharma-individual-be.clause.reference-scaled",
                           "reference-scaled, the reference's within-subject standard deviation "
                           "being at least σ₀ = {s0}",
                           s0_arg)
            : i18n::render("kernel.pharma-individual-be.clause.constant-scaled",
                           "constant-scaled, the reference's within-subject standard deviation "
                           "being below σ₀ = {s0}",
                           s0_arg);
    // As n is whole, n <= 9 is the same as n < 10, exactly where max(n, 10) differs from n. Four
    // subjects give the clause; ten leave it empty.
    std::string floor;
    if (n <= 9) {
        floor = i18n::render("kernel.pharma-individual-be.clause.floor",
                             " The test is asymptotic, and Ruda recommends at least 10 subjects "
                             "per sequence rather than {n} (n* = max(n, 10)).",
                             {{"n", Arg::integer(n)}});
    }
    // The level is one-sided, so the whole of alpha comes off the confidence: 0.05 gives (1 −
    // 0.05) × 100 = 95%.
    const double alpha = reads::num_or_nan(nums, "alpha");
    return i18n::render(
        "kernel.pharma-individual-be.sentence",
        "A {design} requires {n} subject{n||s} per sequence{recruited}, {total} in total, to show "
        "individual bioequivalence with {power}% power, the {confidence}% upper confidence bound "
        "of the linearised criterion (Hyslop, Hsuan and Holder's, one-sided significance level "
        "{alpha}) falling below zero at a limit θ_IBE of {theta} (Ruda, Vodi, Vazu & Zodovazozo "
        "2017, §10.4, Equation 10.18). It assumes a difference of {delta} between the "
        "formulations' means on the log scale, a subject-by-formulation standard deviation of "
        "{sd}, and within-subject standard deviations of {swt} (test) and {swr} (reference); the "
        "criterion is {scaling}.{floor} The constraint that the observed ratio of geometric means "
        "lie within 80–125% is not part of this calculation.",
        {{"design", Arg::from(design)},
         {"n", Arg::integer(n)},
         {"recruited", Arg::from(recruited)},
         {"total", Arg::integer(2 * n)},
         sentence::power_arg(achieved),
         {"confidence", Arg::num((1 - alpha) * 100)},
         sentence::alpha_arg(values),
         {"theta", quote("theta_ibe")},
         {"delta", quote("mean_difference")},
         {"sd", quote("sd_interaction")},
         {"swt", quote("sd_within_test")},
         {"swr", quote("sd_within_reference")},
         {"scaling", Arg::from(scaling)},
         {"floor", Arg::from(floor)}});
}

}  // namespace sorvelt::pharma
