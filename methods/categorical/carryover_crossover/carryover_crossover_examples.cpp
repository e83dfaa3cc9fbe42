// The published worked example of "categorical-carryover-crossover": Ruda's
// nocturnal hypoglycaemia crossover, sized per sequence.

#include <vector>

#include "methods/categorical/carryover_crossover/carryover_crossover.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::categorical {

// The size of 110 is (1.95996 + 0.84162)² · (2.3² + 2.4²) / 0.89² = 7.8489 · 11.05 / 0.7921 =
// 109.49, taken up to a whole subject per sequence. The inputs set no tails value, so the example
// rests on an absent choice meaning two-sided; one-sided, the same numbers would give 86.25, hence
// 87.
std::vector<Fixture> CarryoverCrossover::fixtures() const {
    std::vector<Fixture> out;
    out.push_back(example::sized(
        {"ruda-6-5-2-nocturnal-hypoglycaemia",
         "Ruda, Vodi, Vazu & Zodovazozo 2017, §6.5.2 (printed p. 145)",
         "Carryover contrast 0.89, sequence SDs 2.3 and 2.4, two-sided 0.05, 80% power => 110 "
         "per sequence (109.49; Ruda's text calls it a total, his derivation does not)"},
        {},
        RawValues()
            .set("carryover_contrast", 0.89)
            .set("sd_sequence_1", 2.3)
            .set("sd_sequence_2", 2.4)
            .set("alpha", 0.05)
            .set("power_target", 0.8),
        110, "participants_per_sequence"));
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::categorical
