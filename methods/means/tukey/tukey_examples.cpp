// The published worked examples of "means-tukey-all-pairs": Hsu's
// coverage-and-narrowness powers of the PASS documentation at three sizes,
// Hsu's own eight-group sizing, and the simulated any-pair and all-pairs
// powers of five groups, whose tolerance is the half-width of the published
// simulation's 95% interval. Ids and descriptions are composed from their
// numbers in the English number form, whatever the thread's language.

#include <algorithm>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/means/tukey/tukey.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::means {
namespace {

using engine::format_num_en;
using sorvelt::example::choose;
using sorvelt::example::expecting;
using sorvelt::example::num;
using sorvelt::example::sized;

RawValues design(double difference, double sd, std::int64_t groups, std::string_view definition) {
    RawValues values = RawValues().set("mean_difference", difference).set("sd", sd);
    values.set("alpha", 0.05);
    values.values.insert_or_assign("groups", ParamValue::integer(groups));
    choose(values, "power_definition", definition);
    return values;
}

// Hsu's power of four groups at n per group.
Fixture pass_575(double n, double power) {
    RawValues values = design(15.85, 5.3, 4, "coverage_and_narrowness");
    values.set("participants_per_group", n);
    return expecting({"pass-575-example-1-n" + format_num_en(n),
                      "PASS 2026 chapter 575, Example 1 (printed p. 575-11), after Hsu 1996",
                      "Four groups, within-group SD 5.3, minimum detectable difference 15.85, "
                      "family-wise alpha 0.05, " +
                          format_num_en(n) +
                          " per group => Hsu's coverage-and-narrowness power " + num(power)},
                     InferenceTarget::power, {}, std::move(values), "power", power, 0.00015);
}

// The simulated power of five groups, one of them 3 from the other four.
Fixture pass_580(std::string_view definition, double power, double half_width) {
    RawValues values = design(3, 3, 5, definition);
    values.set("participants_per_group", 20);
    std::string spelled(definition);
    std::ranges::replace(spelled, '_', '-');
    return expecting({"pass-580-example-1-" + std::string(definition) + "-n" + format_num_en(20),
                      "PASS 2026 chapter 580, Example 1 (printed p. 580-7), 2000 simulations",
                      "Five groups, four means at 0 and one at 3, SD 3, family-wise alpha 0.05, "
                      "20 per group => simulated " +
                          spelled + " power " + num(power) + ", 95% interval half-width " +
                          num(half_width)},
                     InferenceTarget::power, {}, std::move(values), "power", power, half_width);
}

}  // namespace

std::vector<Fixture> tukey_examples() {
    RawValues hsu = design(10000, 3000, 8, "coverage_and_narrowness");
    hsu.set("power_target", 0.9);
    return {
        pass_575(6, 0.3171),
        pass_575(8, 0.7371),
        pass_575(10, 0.9301),
        sized({"hsu-1996-p241-tukey",
               "Hsu 1996, Multiple Comparisons: Theory and Methods, p. 241, via PASS 2026 chapter "
               "575 Example 4",
               "Eight groups, minimum detectable difference 10000 psi, SD 3000 psi, family-wise "
               "alpha 0.05, Hsu's power 0.90 => 10 per group (achieved 0.9397; nine give 0.8812)"},
              {}, std::move(hsu), 10, "participants_per_group"),
        pass_580("any_pair", 0.895, 0.0135),
        pass_580("all_pairs", 0.338, 0.021),
    };
}

std::vector<Fixture> TukeyAllPairs::fixtures() const {
    return tukey_examples();
}

}  // namespace sorvelt::means
