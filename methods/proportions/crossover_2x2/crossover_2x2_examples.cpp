// The published worked examples of "proportions-crossover-2x2": Ruda's
// inhaled-insulin example under equality, non-inferiority and equivalence
// (the two margin rows under the frame modifier), PASS chapter 174's
// Example 1 at four sizes, its Example 2 with an estimated SD and its
// Example 3 validating Ruda; all at alpha 0.05.

#include <array>
#include <string>

#include "methods/proportions/crossover_2x2/crossover_2x2.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::proportions {
namespace {

using example::choose;
using example::expecting;
using example::sized;

// Has to equal `crossover_2x2::per_sequence`, the id under which `power` looks up the size.
constexpr std::string_view axis = "participants_per_sequence";

// Sets what the examples have in common. The caller adds either a size, to check a power, or a
// power target, to check a size.
RawValues entered(double sd, double difference) {
    return RawValues().set("sd_difference", sd).set("difference", difference).set("alpha", 0.05);
}

// The true difference is 0, so the power comes from the margin alone. The fixtures that use this
// also list the frame modifier.
RawValues framed(std::string_view frame, double margin) {
    RawValues v = entered(0.5, 0).set("margin", margin).set("power_target", 0.8);
    choose(v, "frame", frame);
    return v;
}

void add_pass_example_1(std::vector<Fixture>& out) {
    struct Row {
        int n;
        double power;
        double tolerance;
        const char* remark;
    };
    // A tolerance of 0.000005 is half a unit in the fifth printed decimal. The first row needs
    // more, since the far tail adds 3.8e-5 when the difference is just 2 standard errors.
    constexpr std::array<Row, 4> rows = {{
        {50, 0.51597, 0.00004, " (0.51601 here: PASS omits the far tail, 3.8e-5)"},
        {100, 0.80743, 0.000005, ""},
        {150, 0.93373, 0.000005, ""},
        {200, 0.97933, 0.000005, ""},
    }};
    for (const Row& row : rows) {
        const std::string n = std::to_string(row.n);
        out.push_back(expecting(
            {"pass-174-example-1-n" + n, "PASS 2026 chapter 174, Example 1 (printed p. 174-5)",
             "Difference 0.2, SD of the paired differences 1, two-sided 0.05, " + n +
                 " per sequence => power " + example::fixed(row.power, 5) + row.remark},
            InferenceTarget::power, {}, entered(1, 0.2).set(std::string(axis), row.n), "power",
            row.power, row.tolerance));
    }
}

}  // namespace

std::vector<Fixture> ProportionsCrossover2x2::fixtures() const {
    std::vector<Fixture> out;
    // Three examples here, four from the helper and two at the end make nine.
    out.reserve(9);
    out.push_back(sized({"ruda-4.3.4.1-inhaled-insulin-equality",
                         "Ruda, Vodi, Vazu & Zodovazozo 2017, §4.3.4.1 (Equation 4.11)",
                         "σ_d 0.50, a 20% difference in adverse-event rate, two-sided alpha "
                         "0.05, power 0.80 => 24.5, 25 per sequence"},
                        {}, entered(0.5, 0.2).set("power_target", 0.8), 25, std::string(axis)));
    // The margin of 0.2 takes the place of the difference, and the one-sided quantile 1.645
    // replaces 1.960, which lowers 25 to 20.
    out.push_back(sized({"ruda-4.3.4.2-inhaled-insulin-noninferiority",
                         "Ruda, Vodi, Vazu & Zodovazozo 2017, §4.3.4.2 (Equation 4.12)",
                         "σ_d 0.50, no true difference, non-inferiority margin 0.20, one-sided "
                         "alpha 0.05, power 0.80 => 19.2, 20 per sequence"},
                        {"frame"}, framed("non_inferiority", 0.2), 20, std::string(axis)));
    // Both limits have to be met, so with no true difference the 0.2 chance of failure is split
    // between two sides, which raises 20 to 27.
    out.push_back(sized({"ruda-4.3.4.3-inhaled-insulin-equivalence",
                         "Ruda, Vodi, Vazu & Zodovazozo 2017, §4.3.4.3 (Equation 4.13)",
                         "σ_d 0.50, no true difference, equivalence limit 0.20, alpha 0.05, "
                         "power 0.80 => 26.6, 27 per sequence"},
                        {"frame"}, framed("equivalence", 0.2), 27, std::string(axis)));
    add_pass_example_1(out);
    // The negative difference shows that the sign does not affect a two-sided size: (1.960 +
    // 1.282)² × 0.5917² / (2 × 0.15²) is about 81.7, rounded up to 82.
    out.push_back(sized(
        {"pass-174-example-2-estimated-sd", "PASS 2026 chapter 174, Example 2 (printed p. 174-9)",
         "Difference -0.15, SD of the paired differences 0.5917 (estimated from "
         "a previous study's cells), two-sided 0.05, power 0.90 => 82 per "
         "sequence (power 0.90087)"},
        {}, entered(0.5917, -0.15).set("power_target", 0.9), 82, std::string(axis)));
    // The power quoted equals that of the row with SD 1 and 100 per sequence, because halving the
    // SD cuts the size needed to a quarter.
    out.push_back(sized({"pass-174-example-3-ruda",
                         "PASS 2026 chapter 174, Example 3 (printed p. 174-11), validating Ruda "
                         "et al. 2018 p. 85",
                         "Difference 0.2, SD 0.5, two-sided 0.05, power 0.80 => 25 per sequence "
                         "(power 0.80743)"},
                        {}, entered(0.5, 0.2).set("power_target", 0.8), 25, std::string(axis)));
    return out;
}

}  // namespace sorvelt::proportions
