// The published worked examples of "means-van-elteren": sizes and powers by
// Zhao's Method B, each run as a full computation by the catalogue's
// validation.

#include "methods/means/van_elteren/van_elteren.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using sorvelt::example::expecting;

// The weighted probability, two-sided 0.05, and the number of strata as the
// integer a user enters.
RawValues design(double p_exceed_weighted, std::int64_t strata) {
    // Alpha is fixed here, so each example adds just the value that differs: a power target when
    // solving for size, or a size when checking power.
    RawValues v = RawValues().set("p_exceed_weighted", p_exceed_weighted).set("alpha", 0.05);
    // The count is written straight into the values map as an integer parameter instead of going
    // through set, which the other inputs here use with plain numbers.
    v.values.insert_or_assign("strata", ParamValue::integer(strata));
    return v;
}

}  // namespace

std::vector<Fixture> van_elteren_examples() {
    // Shared by the size example and the power example taken from the same source.
    const std::string pass_254_example_2 =
        "PASS 2026 chapter 254, Example 2 (printed p. 254-8), validating Zhao et al. 2006";
    // The first example accepts 74.5 ± 0.5, so both the 75 printed in the paper and the 74 from
    // the formula pass: (1.960 + 0.842)²/(3·0.1334²) ≈ 147.02 in all, or 73.5 per arm, rounded up
    // to 74. The other two sizes allow no deviation. The two powers allow half a unit in the last
    // printed decimal, 0.000005 for 0.80353 and 0.00005 for 0.8023. The strata counts differ
    // between examples but do not affect the expected figures.
    return {
        expecting({"zhao-2006-table-iii-method-b",
                   "Zhao 2006, Stat Med 25:2675-2687, §4 and Table III (printed p. 2682), Method B",
                   "Two severity strata (35% and 65%), 1:1 within each, π = 0.583 and 0.660 => π̄ "
                   "= 0.6334; two-sided alpha 0.05, power 0.80 => 150 in total as printed (75 per "
                   "arm); the stated asymptotic formula gives 147 (74 per arm)"},
                  InferenceTarget::sample_size, {}, design(0.6334, 2).set("power_target", 0.8),
                  "participants_per_arm", 74.5, 0.5),
        expecting({"pass-257-example-1-p058-one-stratum",
                   "PASS 2026 chapter 257, Example 1 (printed p. 257-4), as the one-stratum case",
                   "With one stratum the van Elteren test is the Mann–Whitney test: P = 0.58, "
                   "two-sided alpha 0.05, power 0.90 => 274 per arm"},
                  InferenceTarget::sample_size, {}, design(0.58, 1).set("power_target", 0.9),
                  "participants_per_arm", 274, 0),
        expecting({"pass-254-example-1-p0.60-power",
                   "PASS 2026 chapter 254, Example 1 (printed p. 254-5)",
                   "Three equal strata, common P(Y1 >= Y2) 0.60, 132 per arm, two-sided 0.05 => "
                   "power 0.80353"},
                  InferenceTarget::power, {}, design(0.6, 3).set("participants_per_arm", 132),
                  "power", 0.80353, 0.000005),
        expecting({"pass-254-example-2-zhao-2006-size", pass_254_example_2,
                   "Two equal strata, P 0.602 and 0.600 (weighted 0.601), two-sided 0.05, power "
                   "0.80 => 258 in all (PASS: 130 and 128, 129 per stratum)"},
                  InferenceTarget::sample_size, {}, design(0.601, 2).set("power_target", 0.8),
                  "participants_per_arm", 129, 0),
        expecting({"pass-254-example-2-zhao-2006-power", pass_254_example_2,
                   "The same at 129 per arm => power 0.8023 (PASS's power is at 130 and 128, about "
                   "1e-5 away)"},
                  InferenceTarget::power, {}, design(0.601, 2).set("participants_per_arm", 129),
                  "power", 0.8023, 0.00005),
    };
}

std::vector<Fixture> VanElteren::fixtures() const {
    // Filters a freshly built list on each call; van_elteren_examples() itself still returns all
    // of the examples.
    return examples::runnable(van_elteren_examples());
}

}  // namespace sorvelt::means
