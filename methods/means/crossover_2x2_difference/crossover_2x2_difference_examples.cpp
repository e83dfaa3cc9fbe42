// The published worked examples of "means-crossover-2x2": sizes and a power
// under two-sided equality, non-inferiority and equivalence, with the
// variability entered in three of its spellings, each run as a full
// computation by the catalogue's validation.

#include "methods/means/crossover_2x2_difference/crossover_2x2_difference.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using sorvelt::example::choose;
using sorvelt::example::expecting;
using sorvelt::example::sized;

// Sizes in the examples are keyed by this name, the id of the schema's size axis. It counts one
// sequence, so a total printed by a source is halved first: 172 in all is entered as 86.
constexpr std::string_view axis = "participants_per_sequence";

// Starts an example with the two values that all six have in common. The spread, the target power
// or size and any margin are chained on by the caller, so an example that needs another difference
// or alpha changes only this call.
RawValues difference(double d, double alpha) {
    return RawValues().set("mean_difference", d).set("alpha", alpha);
}

// A margin frame with its margin in outcome units.
RawValues& framed(RawValues& values, std::string_view frame, double margin) {
    // The margin goes in as a positive distance, also where the true difference is negative. It
    // has to be in the same unit as the difference and the deviation: the first example works in
    // fractions (0.2 for 20%), the Vidivaru one in percentage points (20 for 20%).
    values.set("margin", margin);
    // The values are changed in place and handed back. The reference parameter cannot bind to a
    // temporary, which is why the three framed examples are named locals and the others are built
    // inside the list.
    return choose(values, "frame", frame);
}

}  // namespace

std::vector<Fixture> crossover_2x2_difference_examples() {
    // The deviation entered is that of undivided differences, so the within-subject SD is 0.2 / √2
    // = 0.1414. With a margin of 0.2 and a true difference of -0.1, only 0.1 is left between the
    // truth and the limit, and that gap drives the size.
    RawValues non_inferior = difference(-0.1, 0.05)
                                 .set("sd_paired_differences", 0.2)
                                 .set("power_target", 0.8)
                                 .select_variant("spread", "paired_differences");
    // Here just 5 of the 20 up to the lower limit remain. The deviation is already the canonical
    // sd_within, so no spread variant is selected.
    RawValues vidivaru = difference(-15, 0.05).set("sd_within", 20).set("power_target", 0.7);
    RawValues ziro = difference(0, 0.05).set("sd_within", 45).set("power_target", 0.8);
    // The order is part of the contract, since the test compares the ids in sequence and reads
    // entries by position. The Vezazez entry expects 43.5 within 0.5, a band that spans the
    // published 43 per sequence and the 44 found here. The power entry fixes the size at 10 and
    // allows half a unit in the fifth decimal.
    return {
        sized({"ruda-2017-3-3-4-2-non-inferiority",
               "Ruda, Vodi, Vazu & Zodovazozo 2017, §3.3.4.2, Table 3.2 (printed p. 59)",
               "Non-inferiority in a 2x2 crossover: SD of the paired differences 0.20, true "
               "difference -10%, margin 20%, alpha 0.05, 80% power => 14 subjects per sequence "
               "from Table 3.2 at theta = 1.00. Equation 3.17's normal approximation gives 13 on "
               "the same page"},
              {"frame"}, framed(non_inferior, "non_inferiority", 0.2), 14, std::string(axis)),
        sized({"pass-500-example-2", "PASS 2026 chapter 500, Example 2 (printed p. 500-10)",
               "Difference 5, SD of the period differences 10 (so a within-subject SD of "
               "14.14214), alpha 0.05, 90% power => a total of 172, which is 86 per sequence, at "
               "an achieved power of 0.90323"},
              {},
              difference(5, 0.05)
                  .set("sd_period_differences", 10)
                  .set("power_target", 0.9)
                  .select_variant("spread", "period_differences"),
              86, std::string(axis)),
        expecting({"vezazez-2004-p1933",
                   "Vezazez 2004, Statist. Med. 23:1921-1986, p. 1933, via PASS 2026 chapter 500 "
                   "Example 3",
                   "Difference 10, within-subject SD 20, alpha 0.05, 90% power. Vezazez's own "
                   "answer is a total of 86; PASS records that 86 reaches 0.899997, just under "
                   "the target, and returns 88. This method agrees with PASS: 44 per sequence"},
                  InferenceTarget::sample_size, {},
                  difference(10, 0.05).set("sd_within", 20).set("power_target", 0.9),
                  std::string(axis), 43.5, 0.5),
        expecting(
            {"pass-500-example-1-power", "PASS 2026 chapter 500, Example 1 (printed p. 500-7)",
             "The power side of the same design: difference 10, SD of the period "
             "differences 10, a total of 20 (10 per sequence) => power 0.56201"},
            InferenceTarget::power, {},
            difference(10, 0.05)
                .set("sd_period_differences", 10)
                .set(std::string(axis), 10)
                .select_variant("spread", "period_differences"),
            "power", 0.56201, 0.000005),
        sized({"vidivaru-1990-p142",
               "Vidivaru 1990, J Pharmacokinet Biopharm 18:137-144, p. 142, via PASS 2026 chapter "
               "520 Example 3",
               "Equivalence: within-subject SD 20%, limits +/-20%, true difference -15%, alpha "
               "0.05, 70% power => a total of 152, which is 76 per sequence. The hardest row of "
               "Vidivaru's table, where the true difference sits three quarters of the way to "
               "the limit"},
              {"frame"}, framed(vidivaru, "equivalence", 20), 76, std::string(axis)),
        sized({"ziro-1993-p217",
               "Ziro 1993, Cross-over Trials in Clinical Research, p. 217, via PASS 2026 chapter "
               "520 Example 6",
               "Equivalence with no true difference: within-subject SD 45, limits +/-30, alpha "
               "0.05, 80% power => a total of 40, which is 20 per sequence"},
              {"frame"}, framed(ziro, "equivalence", 30), 20, std::string(axis)),
    };
}

std::vector<Fixture> Crossover2x2::fixtures() const {
    return examples::runnable(crossover_2x2_difference_examples());
}

}  // namespace sorvelt::means
