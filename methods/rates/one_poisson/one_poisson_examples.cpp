// The published worked examples of "rates-one-poisson": PASS chapter 412's
// powers and sizes (the size for a rate of 1.1 the first that reaches the
// target, where a larger one falls below it again) and its validation of
// Guenther, and Breslow and Day's powers and detectable relative risks,
// their Table 7.3(a) whole; each run as a full computation by the
// catalogue's validation.

#include <array>
#include <string>

#include "methods/rates/one_poisson/one_poisson.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::rates {
namespace {

using example::choose;
using example::fixed;
using example::num;

// One-sided against a reference of 1, the effect entered as a rate.
RawValues one_sided(RawValues v) {
    // Every example in this file is built through here. Callers add what they still need, and one
    // that wants another reference rate must set it afterwards.
    v.set("rate_null", 1).select_variant("effect", "rate");
    choose(v, "tails", "one_sided");
    return v;
}

// PASS chapter 412's examples 1 and 2: an anticipated rate, one-sided 0.025.
RawValues pass_412(double rate) {
    // Neither a size nor a target is set, because the first example adds a size to get the power
    // and the second a target to get the size.
    return one_sided(RawValues().set("rate", rate).set("alpha", 0.025));
}

// Breslow and Day's expected count under the reference, at a level.
RawValues breslow_day_1987(double participants, double alpha) {
    // With a reference rate of 1 and the exposure left at its default of 1, the number of
    // participants is itself the expected count, so 20 participants stand for 20 expected deaths.
    return one_sided(RawValues().set("alpha", alpha).set("participants", participants));
}

void add_pass_example_1(std::vector<Fixture>& out) {
    struct Row {
        double n, rate, power;
    };
    // For 12 months the reference count is 12. P(X ≥ 19) is about 0.037 and P(X ≥ 20) about 0.021,
    // so the test at 0.025 rejects from 20 events up, and the powers are the chance of reaching 20
    // at means of 13.2, 16.8 and so on.
    constexpr std::array<Row, 10> rows = {{{12, 1.1, 0.0484},
                                           {12, 1.4, 0.2476},
                                           {12, 1.8, 0.6638},
                                           {12, 2.2, 0.9154},
                                           {12, 2.5, 0.9781},
                                           {24, 1.1, 0.0623},
                                           {24, 1.4, 0.4273},
                                           {24, 1.8, 0.9108},
                                           {24, 2.2, 0.9962},
                                           {24, 2.5, 0.9998}}};
    for (const Row& row : rows) {
        // The powers are printed to four decimals, so they can be off by 5e-5. The tolerance is
        // just above that.
        out.push_back(example::expecting(
            {"pass-412-ex1-n" + fixed(row.n, 0) + "-l" + num(row.rate),
             "PASS chapter 412, Example 1 (printed p. 412-3)",
             "Reference rate 1, alternative " + num(row.rate) + ", " + fixed(row.n, 0) +
                 " months, one-sided 0.025 => power " + num(row.power)},
            InferenceTarget::power, {}, pass_412(row.rate).set("participants", row.n), "power",
            row.power, 6e-5));
    }
}

void add_pass_example_2(std::vector<Fixture>& out) {
    // Each size is the first to reach 90%. At a rate of 2.5, 8 months reject from 15 events up and
    // have a power of about 0.895, just short, so 9 is expected.
    constexpr std::array<std::pair<double, double>, 5> rows = {
        {{1.1, 1100}, {1.4, 80}, {1.8, 24}, {2.2, 12}, {2.5, 9}}};
    for (const auto& [rate, n] : rows) {
        out.push_back(example::sized(
            {"pass-412-ex2-l" + num(rate), "PASS chapter 412, Example 2 (printed p. 412-6)",
             "Reference rate 1, alternative " + num(rate) + ", one-sided 0.025, 90% power => " +
                 fixed(n, 0) + " months"},
            {}, pass_412(rate).set("power_target", 0.9), n, "participants"));
    }
}

Fixture guenther() {
    RawValues v =
        one_sided(RawValues().set("rate", 0.2).set("alpha", 0.05).set("power_target", 0.9));
    // Has to follow one_sided, which sets the reference to 1. At 47 units the expected count is
    // 2.35 and the test rejects from 6 events up. The anticipated count of 9.4 then gives a power
    // of about 0.906, against about 0.896 at 46 units.
    v.set("rate_null", 0.05);
    return example::sized({"pass-412-ex4-guenther",
                           "PASS chapter 412, Example 4, validating Guenther 1977 p. 27 (printed "
                           "p. 412-8)",
                           "Reference rate 0.05, alternative 0.2, one-sided 0.05, 90% power => 47"},
                          {}, std::move(v), 47, "participants");
}

void add_breslow_day_example(std::vector<Fixture>& out) {
    // At 0.05 a count of 20 is rejected from 29 events up, and a mean of 30 reaches that with
    // probability about 0.597, printed as 0.6. Two printed decimals are why the tolerance is
    // 0.005.
    constexpr std::array<std::pair<double, double>, 2> powers = {{{0.05, 0.6}, {0.01, 0.38}}};
    for (const auto& [alpha, power] : powers) {
        out.push_back(example::expecting(
            {"breslow-day-1987-example-7-1-alpha-" + num(alpha),
             "Breslow & Day 1987, Example 7.1 (printed pp. 273 and 276)",
             "an expected 20 deaths, a relative risk of 1.5, one-sided " + num(alpha) +
                 " => power " + num(power)},
            InferenceTarget::power, {}, breslow_day_1987(20, alpha).set("rate", 1.5), "power",
            power, 0.005));
    }
    constexpr std::array<std::pair<double, double>, 3> risks = {
        {{0.5, 1.58}, {0.8, 1.83}, {0.95, 2.09}}};
    // Here the power is given and the effect is solved for. The answer comes back as a rate
    // difference, so with a reference of 1 a relative risk of 1.58 is compared as 0.58.
    for (const auto& [power, risk] : risks) {
        out.push_back(
            example::expecting({"breslow-day-1987-example-7-1-alpha-0.01-power-" + num(power),
                                "Breslow & Day 1987, Example 7.1 contd (printed p. 276)",
                                "an expected 20 deaths, one-sided 0.01, power " + num(power) +
                                    " => a relative risk of " + num(risk)},
                               InferenceTarget::detectable_effect, {},
                               breslow_day_1987(20, 0.01).set("power_target", power),
                               "detectable_effect", risk - 1, 0.005));
    }
}

void add_breslow_day_table(std::vector<Fixture>& out) {
    // The risks line up by position with the powers listed below, so the two arrays must keep the
    // same order and length.
    struct Row {
        double expected;
        std::array<double, 5> risk;
    };
    constexpr std::array<double, 5> powers = {0.5, 0.8, 0.9, 0.95, 0.99};
    // The risks do not always fall as the expected count grows: at power 0.5 they go from 1.78 at
    // 6 to 1.81 at 7. The critical count is whole and jumps there, with rejection from 11 events
    // up at 6 but from 13 up at 7.
    constexpr std::array<Row, 27> rows = {{
        {1, {3.67, 5.52, 6.68, 7.75, 10.05}},  {2, {2.84, 3.95, 4.64, 5.26, 6.55}},
        {3, {2.22, 3.03, 3.51, 3.95, 4.86}},   {4, {2.17, 2.84, 3.25, 3.61, 4.35}},
        {5, {1.93, 2.5, 2.84, 3.14, 3.76}},    {6, {1.78, 2.28, 2.57, 2.83, 3.36}},
        {7, {1.81, 2.27, 2.54, 2.78, 3.26}},   {8, {1.71, 2.13, 2.37, 2.58, 3.02}},
        {9, {1.63, 2.01, 2.24, 2.43, 2.83}},   {10, {1.57, 1.92, 2.13, 2.31, 2.67}},
        {11, {1.61, 1.95, 2.15, 2.32, 2.66}},  {12, {1.56, 1.88, 2.06, 2.22, 2.55}},
        {13, {1.51, 1.82, 1.99, 2.14, 2.45}},  {14, {1.48, 1.77, 1.93, 2.08, 2.36}},
        {15, {1.51, 1.79, 1.95, 2.09, 2.37}},  {20, {1.43, 1.67, 1.8, 1.92, 2.15}},
        {25, {1.35, 1.55, 1.67, 1.77, 1.96}},  {30, {1.32, 1.51, 1.61, 1.7, 1.87}},
        {35, {1.3, 1.47, 1.57, 1.65, 1.81}},   {40, {1.29, 1.45, 1.54, 1.61, 1.76}},
        {45, {1.26, 1.41, 1.49, 1.55, 1.69}},  {50, {1.25, 1.39, 1.47, 1.53, 1.66}},
        {60, {1.23, 1.35, 1.42, 1.48, 1.59}},  {70, {1.21, 1.32, 1.39, 1.44, 1.54}},
        {80, {1.2, 1.3, 1.36, 1.41, 1.5}},     {90, {1.19, 1.28, 1.34, 1.38, 1.47}},
        {100, {1.18, 1.27, 1.32, 1.36, 1.45}},
    }};
    // Each cell becomes an example of its own, 27 rows by 5 powers, 135 in all. The expected count
    // and the power in the id keep the ids distinct.
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < powers.size(); ++i) {
            out.push_back(example::expecting(
                {"breslow-day-1987-table-7-3a-e" + num(row.expected) + "-power-" + num(powers[i]),
                 "Breslow & Day 1987, Table 7.3(a) (printed p. 277)",
                 "an expected " + num(row.expected) + " cases, one-sided 0.05, power " +
                     num(powers[i]) + " => a relative risk of " + num(row.risk[i])},
                InferenceTarget::detectable_effect, {},
                breslow_day_1987(row.expected, 0.05).set("power_target", powers[i]),
                "detectable_effect", row.risk[i] - 1, 0.005));
        }
    }
}

}  // namespace

std::vector<Fixture> OnePoissonRate::fixtures() const {
    std::vector<Fixture> out;
    // The total of the groups below: 10 powers, 5 sizes, 1 from Guenther, 2 + 3 from Example 7.1
    // and 135 table cells. It only reserves room, so a new example works without changing it.
    out.reserve(156);
    add_pass_example_1(out);
    add_pass_example_2(out);
    out.push_back(guenther());
    add_breslow_day_example(out);
    add_breslow_day_table(out);
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::rates
