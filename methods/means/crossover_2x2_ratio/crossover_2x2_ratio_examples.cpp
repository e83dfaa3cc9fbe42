// The published worked examples of "means-crossover-2x2-ratio": average
// bioequivalence sizes per sequence for three limits, and powers of the
// equality test, each run as a full computation by the catalogue's
// validation. Numbers in their texts are written in the engine's English
// number form (100 × 1.1 reads "110").

#include <cmath>

#include "core/i18n/format_num.hpp"
#include "methods/means/crossover_2x2_ratio/crossover_2x2_ratio.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using engine::format_num_en;
using sorvelt::example::choose;
using sorvelt::example::expecting;

// A true ratio of 1.00, a within-subject CV of 0.25, two one-sided tests at
// 0.05 against limit and its reciprocal, 90% power.
Fixture equivalence(double limit, int per_sequence) {
    RawValues values = RawValues()
                           .set("mean_ratio", 1)
                           .set("cv", 0.25)
                           .set("margin", limit)
                           .set("alpha", 0.05)
                           .set("power_target", 0.9)
                           .select_variant("effect", "ratio")
                           .select_variant("spread", "cv");
    choose(values, "frame", "equivalence");
    return expecting(
        {"vezazez-2004-p1963-rl-" + format_num_en(std::round(10000 / limit)),
         "Vezazez 2004, Statist. Med. 23:1921-1986, p. 1963, via PASS 2026 chapter 525 Example 2",
         "Bioequivalence with a true ratio of 1.00 and a within-subject CV of 0.25, alpha 0.05, "
         "90% power, limits " +
             format_num_en(limit) + " and its reciprocal => " + format_num_en(per_sequence) +
             " subjects per sequence (" + format_num_en(2 * per_sequence) + " in total)"},
        InferenceTarget::sample_size, {"frame"}, std::move(values), "participants_per_sequence",
        per_sequence, 0);
}

// The equality frame: a CV of 0.50 and the given size per sequence.
Fixture equality(double ratio, int per_sequence, double power) {
    RawValues values = RawValues()
                           .set("mean_ratio", ratio)
                           .set("cv", 0.5)
                           .set("alpha", 0.05)
                           .set("participants_per_sequence", per_sequence)
                           .select_variant("effect", "ratio")
                           .select_variant("spread", "cv");
    return expecting(
        {"pass-505-example-1-r" + format_num_en(100 * ratio) + "-n" +
             format_num_en(2 * per_sequence),
         "PASS 2026 chapter 505, Example 1 (printed p. 505-5)",
         "Equality frame: a true ratio of " + format_num_en(ratio) +
             ", a coefficient of variation of 0.50 (so a log-scale SD of 0.472381), "
             "a total of " +
             format_num_en(2 * per_sequence) + " => power " + sorvelt::example::num(power)},
        InferenceTarget::power, {}, std::move(values), "power", power, 0.000005);
}

}  // namespace

std::vector<Fixture> crossover_2x2_ratio_examples() {
    return {
        equivalence(1.25, 14),
        equivalence(1.1111111111111112, 60),
        equivalence(1.3333333333333333, 9),
        equality(1.2, 50, 0.77107),
        equality(1.1, 110, 0.5584),
    };
}

std::vector<Fixture> Crossover2x2Ratio::fixtures() const {
    return examples::runnable(crossover_2x2_ratio_examples());
}

}  // namespace sorvelt::means
