// The published worked examples of "survival-logrank-schoenfeld": Ruda's
// equality and superiority examples, PASS chapter 730's table of twelve
// sizes, PASS chapter 877's exponential examples and PASS chapter 710's
// four group-sequential designs, each a sample size.

#include <array>
#include <cmath>
#include <string>

#include "methods/shared/published_example.hpp"
#include "methods/survival/events_examples.hpp"
#include "methods/survival/logrank_schoenfeld/logrank_schoenfeld.hpp"

namespace sorvelt::survival {
namespace {

using example::choose;
using example::num;
using example::sized;

// Holds just the two values shared by the examples that start from it; callers chain the effect
// and event inputs onto the result. Whether alpha is two-sided or one-sided is not recorded here:
// 0.05 is two-sided in the equality examples and one-sided once a margin frame is chosen.
RawValues planned(double alpha, double power) {
    return RawValues().set("alpha", alpha).set("power_target", power);
}

void add_pass_730(std::vector<Fixture>& out) {
    struct Row {
        double power, hr;
        int pass_total, n;
    };
    // Each n is the printed total halved and rounded up, so an odd total such as 109 gives 55 per
    // arm.
    constexpr std::array<Row, 12> rows = {{{0.8, 0.3, 58, 29},
                                           {0.8, 0.4, 100, 50},
                                           {0.8, 0.4156, 109, 55},
                                           {0.8, 0.5, 175, 88},
                                           {0.8, 0.6, 322, 161},
                                           {0.8, 0.7, 659, 330},
                                           {0.9, 0.3, 78, 39},
                                           {0.9, 0.4, 134, 67},
                                           {0.9, 0.4156, 146, 73},
                                           {0.9, 0.5, 234, 117},
                                           {0.9, 0.6, 430, 215},
                                           {0.9, 0.7, 882, 441}}};
    for (const Row& row : rows) {
        // Built afresh for each row because it is moved into the fixture below.
        RawValues v = planned(0.05, row.power)
                          .set("hazard_ratio", row.hr)
                          .set("event_probability_control", 0.5)
                          .set("event_probability_treatment", 0.25)
                          .select_variant("events", "probabilities");
        // The name needs both the ratio and the power, since every hazard ratio appears once at
        // 0.8 and again at 0.9.
        out.push_back(sized({"pass-730-example-1-hr-" + num(row.hr) + "-power-" + num(row.power),
                             "PASS chapter 730, Example 1",
                             "hazard ratio " + num(row.hr) +
                                 ", event probabilities 0.5 and 0.25, two-sided alpha 0.05, "
                                 "power " +
                                 num(row.power) + " => PASS total " +
                                 std::to_string(row.pass_total) + ", " + std::to_string(row.n) +
                                 " per arm"},
                            {}, std::move(v), row.n));
    }
}

// Survival 0.3 against S_T under four looks with O'Brien–Fleming spending.
void add_pass_710(std::vector<Fixture>& out) {
    // The events and total are quoted in the description, while per_arm is the number the fixture
    // expects.
    struct Row {
        double survival;
        int events, total, per_arm;
    };
    constexpr std::array<Row, 4> rows = {
        {{0.35, 2280, 3378, 1689}, {0.4, 575, 884, 442}, {0.45, 254, 407, 204}, {0.5, 140, 234, 117}}};
    for (const Row& row : rows) {
        // Under proportional hazards the ratio is ln S_T / ln 0.3, and the constant is −ln 0.3
        // with its sign kept in the divisor. Survival 0.5 gives −0.6931 / −1.2040 ≈ 0.576. The
        // event probabilities are the complements of the two survivals, 0.7 and 1 − S_T, so the
        // ratio and the probabilities must be changed together.
        RawValues v = planned(0.05, 0.9)
                          .set("hazard_ratio", std::log(row.survival) / -1.2039728043259361)
                          .set("event_probability_control", 0.7)
                          .set("event_probability_treatment", 1 - row.survival)
                          .select_variant("events", "probabilities");
        // The number of looks is an integer parameter and is written straight into the value map,
        // unlike the real-valued inputs chained above.
        v.values.insert_or_assign("looks", ParamValue::integer(4));
        // Dividing by 2.0 keeps the half of an odd total: 407 is described as 203.5 per arm, while
        // the expected size is the whole number 204.
        out.push_back(example::expecting(
            {"pass-710-example-1-survival-" + num(row.survival),
             "PASS chapter 710, Example 1 (Reboussin, DeMets, Kim & Lan 1992)",
             "survival 0.30 against " + num(row.survival) +
                 ", two-sided 0.05, power 0.90, four looks with O'Brien-Fleming spending => " +
                 std::to_string(row.events) + " events from " + std::to_string(row.total) +
                 " participants, " + num(row.total / 2.0) + " per arm"},
            InferenceTarget::sample_size, {"group_sequential"}, std::move(v),
            "participants_per_arm", row.per_arm, 1));
    }
}

}  // namespace

// The reserve covers the two examples built first, twelve rows from add_pass_730, one from
// wu_design, four from add_pass_710 and three for the sizes handed to two_year_examples. It is
// only a capacity, so adding an example without raising it changes no result.
std::vector<Fixture> LogrankSchoenfeld::fixtures() const {
    std::vector<Fixture> out;
    out.reserve(22);
    out.push_back(sized({"ruda-7-3-4-1-equality",
                         "Ruda et al. 2017, §7.3.4.1, and PASS chapter 730, Example 2",
                         "hazard ratio 2 (test therapy halves the infection hazard), 80% with the "
                         "event, two-sided alpha 0.05, power 0.80 => 82 in total, 41 per arm "
                         "(Ruda prints 82 as 'per treatment group'; PASS 730 shows it is the "
                         "total)"},
                        {},
                        planned(0.05, 0.8)
                            .set("hazard_ratio", 0.5)
                            .set("event_probability", 0.8)
                            .select_variant("events", "pooled"),
                        41));
    // The effect is given on the log scale, so the margin subtracts directly: 0.6931 − 0.3 =
    // 0.3931. One-sided 0.05 and power 0.8 then need 4(1.645 + 0.842)²/0.3931² ≈ 160 events, and
    // 160/0.8 = 200 participants.
    RawValues superiority = planned(0.05, 0.8)
                                .set("log_hazard_reduction", 0.6931471805599453)
                                .set("event_probability", 0.8)
                                .set("margin", 0.3)
                                .select_variant("effect", "log_reduction")
                                .select_variant("events", "pooled");
    // The frame has to be chosen before the values are moved into the fixture, whose modifier list
    // names it as well.
    choose(superiority, "frame", "superiority_margin");
    out.push_back(sized({"ruda-7-3-4-2-superiority", "Ruda et al. 2017, §7.3.4.2",
                         "log hazard reduction ln 2 against a superiority margin of 0.3 on the "
                         "log scale, 80% with the event, one-sided alpha 0.05, power 0.80 => 200 "
                         "in total, 100 per arm"},
                        {"frame"}, std::move(superiority), 100));
    add_pass_730(out);
    example::append(out, events::two_year_examples("877", {102, 91, 84}));
    out.push_back(sized({"pass-877-example-2-wu", "PASS chapter 877, Example 2 (Wu 2018, p. 73)",
                         "survival 0.50 against 0.60 at three years, accrual 5, follow-up 3, "
                         "one-sided alpha 0.05, power 0.90 => 566 in total, 283 per arm"},
                        {}, events::wu_design(), 283));
    add_pass_710(out);
    return out;
}

}  // namespace sorvelt::survival
