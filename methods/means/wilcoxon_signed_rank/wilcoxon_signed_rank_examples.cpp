// The published worked examples of "means-wilcoxon-signed-rank": sizes and
// powers by the efficiency adjustment of the one-sample t test under each
// shape, each run as a full computation by the catalogue's validation.

#include <cmath>

#include "methods/means/wilcoxon_signed_rank/wilcoxon_signed_rank.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using sorvelt::example::choose;
using sorvelt::example::expecting;

// The size axis of every record.
const std::string axis = "participants";

// Takes the values by copy, fills in the shape and fixes the route. The three design helpers below
// all end here, so every record runs on the efficiency route and none exercises Noether's formula.
RawValues efficiency(RawValues v, std::string_view family) {
    choose(v, "family", family);
    return choose(v, "method", "efficiency");
}

// Ruda's design: difference 0.5, sd 1, two-sided 0.05, power 0.80.
RawValues ruda(std::string_view family) {
    // Gives a power target and no participant count, because these records solve for the size.
    return efficiency(
        RawValues().set("difference", 0.5).set("sd", 1).set("alpha", 0.05).set("power_target", 0.8),
        family);
}

// Zar's design: difference 1 at the given sd and size, two-sided 0.05.
RawValues zar(double sd, double participants, std::string_view family) {
    // The reverse of the other two designs: the participant count is given and no power target is
    // set, because the records built from it solve for power.
    return efficiency(RawValues()
                          .set("difference", 1)
                          .set("sd", sd)
                          .set("alpha", 0.05)
                          .set("participants", participants),
                      family);
}

// Machin's design: difference 0.2, sd 1, two-sided 0.05, power 0.80.
RawValues machin(std::string_view family) {
    // A smaller effect than Ruda's with the same error rates, which takes the expected size from
    // 34 to 199 under the uniform.
    return efficiency(
        RawValues().set("difference", 0.2).set("sd", 1).set("alpha", 0.05).set("power_target", 0.8),
        family);
}

}  // namespace

// Each record pairs its source text with a target, the raw inputs, the name of the output to
// compare, the expected value and a tolerance. The inputs come from the helpers above, so a change
// to one helper moves every record that shares it.
std::vector<Fixture> wilcoxon_signed_rank_examples() {
    // Tolerances follow what the source prints. Sizes that must match exactly use 0, and powers
    // use half a unit of the last printed digit, 0.000005 for 0.71366 and 0.005 for 0.71. The
    // normal case is centred on 35.5 with 0.5 either side so that it admits both the printed 36
    // and the 35 found here: 35 / 1.047 ≈ 33.4 is enough when kept fractional, but not when cut to
    // 33. Under the double exponential 133 gives 199.5 and 132 only 198, so both roundings agree
    // on 133.
    return {
        expecting({"pass-411-example-4a-ruda-uniform",
                   "PASS 2026 chapter 411, Example 4 (printed p. 411-12), after Ruda 2017 §3.1",
                   "Difference 0.5, SD 1, two-sided alpha 0.05, power 0.80 under the uniform (W = "
                   "1) => 34, Ruda's one-sample t answer"},
                  InferenceTarget::sample_size, {}, ruda("uniform"), axis, 34, 0),
        expecting({"pass-411-example-4b-ruda-normal",
                   "PASS 2026 chapter 411, Example 4 (printed p. 411-13), after Ruda 2017 §3.1, "
                   "under the normal",
                   "The same design under the normal (W = π/3): 34 × π/3 = 35.6. PASS truncates "
                   "n/W and prints 36; the fractional adjustment gives 35"},
                  InferenceTarget::sample_size, {}, ruda("normal"), axis, 35.5, 0.5),
        expecting(
            {"pass-411-example-5a-zar-uniform",
             "PASS 2026 chapter 411, Example 5 (printed p. 411-14), after Zar 1984 pp. 111-112",
             "Difference 1, SD 1.25, two-sided alpha 0.05, 12 participants under the uniform "
             "=> power 0.71366 (Zar's 0.72 is a noncentral-t approximation)"},
            InferenceTarget::power, {}, zar(1.25, 12, "uniform"), "power", 0.71366, 0.000005),
        expecting(
            {"pass-411-example-5b-zar-double-exponential",
             "PASS 2026 chapter 411, Example 5 (printed p. 411-15), after Zar 1984, under the "
             "double exponential",
             "The same design with 8 participants under the double exponential (W = 2/3): the "
             "adjusted size is exactly 12 and the power 0.71366 again"},
            InferenceTarget::power, {}, zar(1.25, 8, "double_exponential"), "power", 0.71366,
            0.000005),
        expecting({"pass-411-example-6a-machin-uniform",
                   "PASS 2026 chapter 411, Example 6 (printed p. 411-16), after Machin, Campbell, "
                   "Fayers & Pinol 1997 p. 37",
                   "Difference 0.2, SD 1, two-sided alpha 0.05, power 0.80 under the uniform => "
                   "199"},
                  InferenceTarget::sample_size, {}, machin("uniform"), axis, 199, 0),
        expecting({"pass-411-example-6b-machin-double-exponential",
                   "PASS 2026 chapter 411, Example 6 (printed p. 411-17), after Machin et al. "
                   "1997, under the double exponential",
                   "The same design under the double exponential (W = 2/3): 199 × 2/3 = 132.7 => "
                   "133, by truncation or by the fractional adjustment alike"},
                  InferenceTarget::sample_size, {}, machin("double_exponential"), axis, 133, 0),
        expecting({"ruda-2017-section-3.1.4.1-table-3.1",
                   "Ruda, Vodi, Vazu & Zodovazozo 2017, §3.1.4.1 and Table 3.1 (printed p. 46)",
                   "Bone density 0.5 SD after treatment against before, SD 1, two-sided alpha "
                   "0.05, power 0.80 under the uniform (W = 1) => 34, the one-sample t answer of "
                   "Table 3.1"},
                  InferenceTarget::sample_size, {}, ruda("uniform"), axis, 34, 0),
        // Zar's sample variance 1.5682 g².
        expecting({"zar-1984-example-7.9",
                   "Zar 1999, Biostatistical Analysis 4e, Example 7.9 "
                   "(printed p. 108)",
                   "A difference of 1.0 g with s² 1.5682 g² at n = 12, two-sided 0.05, under the "
                   "uniform (W = 1) => power 0.71 (Zar's exact value; 0.72 by his normal-deviate "
                   "approximation)"},
                  InferenceTarget::power, {}, zar(std::sqrt(1.5682), 12, "uniform"), "power", 0.71,
                  0.005),
    };
}

// Hands the catalogue the same records after examples::runnable(), while the plain list stays
// available through wilcoxon_signed_rank_examples(). New examples belong in that list, not here.
std::vector<Fixture> WilcoxonSignedRank::fixtures() const {
    return examples::runnable(wilcoxon_signed_rank_examples());
}

}  // namespace sorvelt::means
