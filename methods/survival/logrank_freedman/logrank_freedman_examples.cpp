// The published worked examples of "survival-logrank-freedman": Machin's
// Example 7.2, PASS chapter 702's table of eighteen sizes, its one-sided,
// HADS and COVID examples and its four powers, and PASS chapter 876's
// exponential examples.

#include <array>
#include <string>

#include "methods/shared/published_example.hpp"
#include "methods/survival/events_examples.hpp"
#include "methods/survival/logrank_freedman/logrank_freedman.hpp"

namespace sorvelt::survival {
namespace {

using example::choose;
using example::num;
using example::sized;

// The effect as the treatment arm's proportion event-free beside the
// control arm's.
RawValues proportions_event_free(double control, double treatment) {
    // Sets neither a power nor a size: the caller adds power_target to solve for participants, or
    // participants_per_arm to solve for power. With no tails choice the design stays two-sided.
    return RawValues()
        .set("survival_control", control)
        .set("survival_treatment", treatment)
        .set("alpha", 0.05)
        .select_variant("effect", "survival_treatment")
        .select_variant("events", "survival");
}

void add_pass_702_example_2(std::vector<Fixture>& out) {
    // The same index reads this list and the columns of n below, so the two must keep the same
    // order and length.
    constexpr std::array<double, 6> powers = {0.7, 0.75, 0.8, 0.85, 0.9, 0.95};
    struct Row {
        double survival;
        std::array<int, 6> n;
    };
    // For 0.6 against 0.5 the hazard ratio is ln 0.6 / ln 0.5 = 0.737. At power 0.8 that needs
    // 342.3 events; with an average event chance of 0.45 this makes 760.6 participants, 380.3 per
    // arm, rounded up to 381.
    constexpr std::array<Row, 3> rows = {{{0.6, {300, 337, 381, 436, 510, 630}},
                                          {0.62, {208, 234, 265, 303, 354, 438}},
                                          {0.64, {153, 172, 195, 223, 261, 322}}}};
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < powers.size(); ++i) {
            // Survival and power both go into the identifier, which keeps the eighteen fixtures
            // distinct.
            out.push_back(sized(
                {"pass-702-example-2-s2-" + num(row.survival) + "-power-" + num(powers[i]),
                 "PASS chapter 702, Example 2",
                 "control 0.50 event-free against " + num(row.survival) +
                     ", two-sided alpha 0.05, power " + num(powers[i]) + " => " +
                     std::to_string(row.n[i]) + " per arm"},
                {}, proportions_event_free(0.5, row.survival).set("power_target", powers[i]),
                row.n[i]));
        }
    }
}

void add_pass_702_two_sided(std::vector<Fixture>& out) {
    struct Row {
        const char* id;
        const char* source;
        double control, treatment;
        // The size of one arm; the description doubles it for the total, so 330 reads as 660.
        int n;
    };
    constexpr std::array<Row, 2> rows = {
        {{"pass-702-example-4-hads", "PASS chapter 702, Example 4 (Fayers & Machin 2016, p. 297)",
          0.65, 0.75, 330},
         {"pass-702-example-5-covid", "PASS chapter 702, Example 5", 0.4, 0.55, 169}}};
    for (const Row& row : rows) {
        out.push_back(sized({row.id, row.source,
                             "control " + num(row.control) + " event-free against " +
                                 num(row.treatment) + ", two-sided alpha 0.05, power 0.80 => " +
                                 std::to_string(2 * row.n) + " in total, " +
                                 std::to_string(row.n) + " per arm"},
                            {},
                            proportions_event_free(row.control, row.treatment)
                                .set("power_target", 0.8),
                            row.n));
    }
}

void add_pass_702_powers(std::vector<Fixture>& out) {
    // For 100 per arm the average event chance is 0.4, giving 80 events. The effect 0.3205 × √80 =
    // 2.867, less 1.960, leaves 0.907 and a power of 0.8177.
    constexpr std::array<std::pair<int, double>, 4> rows = {
        {{75, 0.69939}, {100, 0.81772}, {125, 0.89345}, {150, 0.93955}}};
    for (const auto& [n, power] : rows) {
        // These run the other way from the sized examples: the participants are given and the
        // power is compared. Five printed decimals can already be off by 0.5e-5, so the tolerance
        // has to be wider than that.
        out.push_back(example::expecting(
            {"pass-702-example-1-n-" + std::to_string(n), "PASS chapter 702, Example 1",
             "control 0.50 event-free against 0.70, " + std::to_string(n) +
                 " per arm, two-sided alpha 0.05 => power " + num(power)},
            InferenceTarget::power, {},
            proportions_event_free(0.5, 0.7).set("participants_per_arm", n), "power", power,
            1.5e-05));
    }
}

}  // namespace

std::vector<Fixture> LogrankFreedman::fixtures() const {
    std::vector<Fixture> out;
    // Only a capacity. The code here builds 27 fixtures itself and two_year_examples adds its own;
    // a larger total would merely reallocate.
    out.reserve(30);
    // The effect is given as a hazard ratio, so the treatment arm's proportion follows as
    // 0.5^0.545 = 0.685. The average event chance is then (0.5 + 0.315) / 2 = 0.407, and 90.5
    // events need 222.2 participants, or 111.1 per arm, rounded up to 112.
    out.push_back(sized({"machin-example-7-2", "Machin et al. 2018, Example 7.2",
                         "hazard ratio 0.545, half the control arm event-free (planning at the "
                         "median), two-sided alpha 0.05, power 0.80 => 91 events, 224 "
                         "participants, 112 per arm"},
                        {},
                        RawValues()
                            .set("hazard_ratio", 0.545)
                            .set("survival_control", 0.5)
                            .set("alpha", 0.05)
                            .set("power_target", 0.8)
                            .select_variant("events", "survival"),
                        112));
    add_pass_702_example_2(out);
    // Kept as a named value because choose() modifies it in place, which must happen before it is
    // moved into the fixture.
    RawValues one_sided = proportions_event_free(0.25, 0.5).set("power_target", 0.9);
    choose(one_sided, "tails", "one_sided");
    // The hazard ratio is ln 0.5 / ln 0.25 = 0.5, so the factor is (1.5 / 0.5)² = 9 and 9 × 8.564
    // = 77.1 events, reported as 78. An average event chance of 0.625 gives 61.7 per arm, rounded
    // up to 62.
    out.push_back(sized({"pass-702-example-3-machin-1997",
                         "PASS chapter 702, Example 3 (Machin et al. 1997, p. 180)",
                         "control 0.25 event-free against 0.50, one-sided alpha 0.05, power 0.90 "
                         "=> 78 events, 62 per arm"},
                        {}, std::move(one_sided), 62));
    add_pass_702_two_sided(out);
    add_pass_702_powers(out);
    // The designs come from the shared events:: helpers, and only the figures expected of this
    // method are given here. The same holds for wu_design() below, where 288 is one arm of the
    // 576.
    example::append(out, events::two_year_examples("876", {110, 98, 90}));
    out.push_back(sized({"pass-876-example-2-wu", "PASS chapter 876, Example 2 (Wu 2018, pp. 75-76)",
                         "survival 0.50 against 0.60 at three years, accrual 5, follow-up 3, "
                         "one-sided alpha 0.05, power 0.90 => 576 in total, 288 per arm"},
                        {}, events::wu_design(), 288));
    return out;
}

}  // namespace sorvelt::survival
