// The published worked examples of "means-mann-whitney": sizes per arm by
// Noether's formula and by the efficiency adjustment, each run as a full
// computation by the catalogue's validation.

#include "methods/means/mann_whitney/mann_whitney.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using sorvelt::example::choose;
using sorvelt::example::expecting;

// Noether's route on an exceedance probability entered as such.
RawValues noether(double p_exceed) {
    // The variant has to be selected along with the value, because the effect is not entered in
    // its default form. Power works from the difference divided by the SD, so a unit SD makes the
    // converted difference equal to the standardised one.
    RawValues v = RawValues()
                      .set("p_exceed", p_exceed)
                      .set("sd", 1)
                      .set("alpha", 0.05)
                      .set("power_target", 0.9)
                      .select_variant("effect", "exceedance");
    return choose(v, "method", "noether");
}

// The efficiency route on a difference under the given shape.
RawValues efficiency(double difference, double sd, double alpha, double power,
                     std::string_view family) {
    // No effect variant is selected, so the difference and SD are taken under the default entry.
    RawValues v = RawValues()
                      .set("difference", difference)
                      .set("sd", sd)
                      .set("alpha", alpha)
                      .set("power_target", power);
    // The returned value is ignored here, so the family reaches the result only because choose
    // changes v in place; the second call returns that same set with the route added.
    choose(v, "family", family);
    return choose(v, "method", "efficiency");
}

}  // namespace

// The last two numbers of each entry are the expected size and its tolerance. Whole-number
// expectations have tolerance 0; the two centred on a half, 50.5 and 67.5 with 0.5, accept both
// the printed size and the one the fractional adjustment gives, such as 67 and 68. Entries that
// set an allocation ratio must also list the "allocation" modifier.
std::vector<Fixture> mann_whitney_examples() {
    const std::string pass_257 = "PASS 2026 chapter 257, Example 1 (printed p. 257-4)";
    const std::string pass_503 = "PASS 2026 chapter 503, Example 1 (printed p. 503-7)";
    // Noether's total is (1.960 + 1.282)²/(12·c·(1 − c)·(P − ½)²). At P = 0.64 with equal arms
    // that is 10.507/0.0588 = 178.7, or 89.35 per arm, rounded up to 90. The two entries at P =
    // 0.726 mirror each other: ratios 2/3 and 1.5 both give c(1 − c) = 0.24 and a total of 71.43,
    // but the control arm holds 60% of it in one, 42.86 and so 43, and 40% in the other, 28.57 and
    // so 29.
    return {
        expecting({"pass-257-example-1-p058", pass_257,
                   "P(Y > X) = 0.58, equal groups, two-sided alpha 0.05, power 0.90 => 274 per "
                   "group (achieved 0.90038)"},
                  InferenceTarget::sample_size, {}, noether(0.58), "participants_per_arm", 274, 0),
        expecting({"pass-257-example-1-p064", pass_257,
                   "P(Y > X) = 0.64, equal groups, two-sided alpha 0.05, power 0.90 => 90 per "
                   "group (achieved 0.90205)"},
                  InferenceTarget::sample_size, {}, noether(0.64), "participants_per_arm", 90, 0),
        expecting({"pass-257-example-2-machin-2018",
                   "Machin, Campbell, Tan & Tan 2018 p. 75, via PASS 2026 chapter 257 Example 2 "
                   "(printed p. 257-7)",
                   "P = 0.726 with the second group two thirds the size of the first, two-sided "
                   "alpha 0.05, power 0.90 => 43 in the first group (and 29 in the second, 72 in "
                   "all)"},
                  InferenceTarget::sample_size, {"allocation"},
                  noether(0.726).set("allocation_ratio", 0.6666666666666666),
                  "participants_per_arm", 43, 0),
        expecting({"pass-503-example-1-logistic-sd1-alpha05", pass_503,
                   "Difference 3, SD 1, logistic population, two-sided alpha 0.05, power 0.90 => 4 "
                   "per group"},
                  InferenceTarget::sample_size, {}, efficiency(3, 1, 0.05, 0.9, "logistic"),
                  "participants_per_arm", 4, 0),
        expecting({"pass-503-example-1-logistic-sd2-alpha01", pass_503,
                   "Difference 3, SD 2, logistic population, two-sided alpha 0.01, power 0.90 => "
                   "14 per group"},
                  InferenceTarget::sample_size, {}, efficiency(3, 2, 0.01, 0.9, "logistic"),
                  "participants_per_arm", 14, 0),
        expecting({"pass-503-example-1-logistic-sd4-alpha01",
                   "PASS 2026 chapter 503, Example 1 (printed p. 503-7), a truncation cell",
                   "Difference 3, SD 4, logistic population, two-sided alpha 0.01, power 0.90: "
                   "PASS truncates the adjusted size and prints 51; the fractional adjustment "
                   "gives 50"},
                  InferenceTarget::sample_size, {}, efficiency(3, 4, 0.01, 0.9, "logistic"),
                  "participants_per_arm", 50.5, 0.5),
        expecting({"pass-503-example-3-ruda-normal",
                   "PASS 2026 chapter 503, Example 3 (printed p. 503-12), after Ruda 2017 §3.2",
                   "Ruda's two-sample t design (difference 0.05, SD 0.1, two-sided alpha 0.05, "
                   "power 0.80 => 64) under the normal: 64 × π/3 = 67.02. PASS prints 68; the "
                   "fractional adjustment gives 67"},
                  InferenceTarget::sample_size, {}, efficiency(0.05, 0.1, 0.05, 0.8, "normal"),
                  "participants_per_arm", 67.5, 0.5),
        expecting({"machin-2018-example-5-6",
                   "Machin, Campbell, Tan & Tan 2018, Example 5.6 (printed p. 75)",
                   "Photo-aged skin: P = 0.726 (standardised difference 0.85 under the normal, "
                   "Table 5.3), allocation 2:3, two-sided alpha 0.05, power 0.90 => N = 71.43 by "
                   "Machin's equation 5.9, which on the control-arm axis at ratio 1.5 is 29 (N = "
                   "72.5)"},
                  InferenceTarget::sample_size, {"allocation"},
                  noether(0.726).set("allocation_ratio", 1.5), "participants_per_arm", 29, 0),
    };
}

// An example added above takes part only if it passes this filter, so this list can be shorter
// than the published one.
std::vector<Fixture> MannWhitney::fixtures() const {
    return examples::runnable(mann_whitney_examples());
}

}  // namespace sorvelt::means
