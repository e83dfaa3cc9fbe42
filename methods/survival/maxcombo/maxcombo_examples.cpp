// The published worked examples of "survival-maxcombo": Zhao et al.'s four
// 36-month scenarios for the log-rank with a late weight, and Roychoudhury
// et al.'s original and modified MaxCombo under proportional hazards and a
// six-month delay.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "methods/shared/published_example.hpp"
#include "methods/survival/maxcombo/maxcombo.hpp"
#include "methods/survival/nph/scenario.hpp"

namespace sorvelt::survival {
namespace {

using example::choose;
using example::expecting;

// One row of the published table. The scenario doubles as the key for nph::zhao_scenario and the
// end of the fixture's name; the excess is only text for the description and takes no part in the
// comparison.
struct Zhao {
    const char* scenario;
    const char* phrase;
    double power;
    const char* excess;
};

constexpr std::array<Zhao, 4> zhao = {{
    {"ph", "proportional hazards", 0.867, "0.0002"},
    {"delay3", "a three-month delay", 0.848, "0.0006"},
    {"delay6", "a six-month delay", 0.825, "0.0006"},
    {"crossing", "crossing hazards (1.3 for three months)", 0.859, "0.0003"},
}};

// 36 months, uniform entry over 12, a control median of 15 months, no loss,
// 200 participants; no effect for six months under the delay.
RawValues roychoudhury(bool delayed) {
    // One entry per month, scaling the treatment effect: 1 is the full effect and 0 none, so the
    // delay clears the first six.
    std::vector<double> onset(36, 1.0);
    if (delayed) std::fill_n(onset.begin(), 6, 0.0);
    // A median of 15 months is a constant hazard of ln 2 / 15 ≈ 0.0462 a month. Under proportional
    // hazards the ratio 0.625 gives the treatment median of 15 / 0.625 = 24 months that the
    // descriptions state.
    return nph::raw_form(std::vector<double>(36, std::log(2.0) / 15), onset, 12, 0.0)
        .set("hazard_ratio", delayed ? 0.5 : 0.625)
        .set("participants_total", 200);
}

}  // namespace

// Four rows from each paper, each built as raw input with the published power as the expected
// value.
std::vector<Fixture> MaxCombo::fixtures() const {
    std::vector<Fixture> out;
    out.reserve(8);
    for (const Zhao& row : zhao) {
        RawValues v = nph::zhao_scenario(row.scenario);
        choose(v, "weight_set", "logrank_and_late");
        // The tolerance of 0.0015 covers the largest stated excess, 0.0006, together with the
        // 0.0005 lost by printing three decimals.
        out.push_back(expecting(
            {std::string("zhao-2025-table-1-maxcombo-") + row.scenario,
             "Zhao, Vodir, Leon & Anderson 2025, arXiv 2312.01723, Table 1 (MaxCombo: logrank and "
             "FH(0,0.5))",
             std::string("Control median 12 months, 35% against 25% surviving at two years "
                         "under ") +
                 row.phrase +
                 ", twelve months' enrolment, three-year study, dropout 0.001, 698 "
                 "participants, one-sided 0.025 => power " +
                 example::num(row.power) +
                 " (the unprinted post-24-month control hazard reconstructed as ln 2 / 36 puts "
                 "this " +
                 row.excess + " above the print)"},
            InferenceTarget::power, {}, std::move(v), "power", row.power, 0.0015));
    }
    const struct {
        const char* flavour;
        const char* scenario;
        const char* phrase;
        double power;
    } rows[] = {
        {"original", "ph", "proportional hazards, a treatment median of 24 months", 0.744},
        {"original", "delay", "no effect for six months, then a hazard ratio of 0.5", 0.799},
        {"modified", "ph", "proportional hazards, a treatment median of 24 months", 0.761},
        {"modified", "delay", "no effect for six months, then a hazard ratio of 0.5", 0.782},
    };
    for (const auto& row : rows) {
        // The members are C strings, so they are wrapped in string_view to compare the text and
        // not the pointers.
        RawValues v = roychoudhury(std::string_view(row.scenario) == "delay");
        // Only the modified rows choose a set here; design_from reads a missing choice as
        // dod_four. The custom set is G(0, 0), G(0, 0.5), G(0.5, 0.5) and G(0.5, 0). Its exponents
        // differ by halves, so no weight is the sum of two others a whole step up, and reduce has
        // none to drop.
        if (std::string_view(row.flavour) == "modified") {
            choose(v, "weight_set", "custom");
            v.values.insert_or_assign("test_count", ParamValue::integer(4));
            v.set_vector("fh_rho", std::vector<double>{0, 0, 0.5, 0.5})
                .set_vector("fh_gamma", std::vector<double>{0, 0.5, 0.5, 0});
        }
        // The published powers are themselves simulated. Near 0.78, 20,000 trials give a standard
        // error of √(0.78 · 0.22 / 20,000) ≈ 0.0029, so the tolerance of 0.0055 is a little under
        // two of them.
        out.push_back(expecting(
            {std::string("roychoudhury-2023-") + row.flavour + "-maxcombo-" + row.scenario,
             "Roychoudhury, Anderson, Ye & Mukhopadhyay 2023, §2.1.2 (arXiv 1908.07112v4, p. 10)",
             std::string("The ") + row.flavour +
                 " MaxCombo, 100 a group over 12 months' uniform entry, a control median of 15 "
                 "months, cut-off at 36, no dropout, " +
                 row.phrase + ", one-sided 0.025 => power " + example::num(row.power) +
                 " (20,000 simulated trials, ±0.0055)"},
            InferenceTarget::power, {}, std::move(v), "power", row.power, 0.0055));
    }
    return out;
}

}  // namespace sorvelt::survival
