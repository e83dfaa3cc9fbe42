// The published worked examples of "survival-average-hazard-ratio": Zhao et
// al.'s four 36-month scenarios by the AHR method, and Mukhopadhyay et al.'s
// three immuno-oncology designs, each on its average hazard ratio, its
// expected events and its simulated power.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "methods/shared/published_example.hpp"
#include "methods/survival/average_hazard_ratio/average_hazard_ratio.hpp"
#include "methods/survival/nph/scenario.hpp"

namespace sorvelt::survival {
namespace {

using example::expecting;

// Ties one scenario to its printed power. The scenario string is both the lookup name given to
// nph::zhao_scenario and the end of the fixture id, so the two change together; label only fills
// the description.
struct Zhao {
    const char* scenario;
    const char* label;
    double power;
    // Kept as text because it is only quoted in the description. It does not shift the expected
    // power; the widest row, 0.0012, has to fit inside the fixtures' 0.0015 tolerance.
    const char* excess;
};

constexpr std::array<Zhao, 4> zhao = {{
    {"ph", "proportional hazards", 0.875, "0.0008"},
    {"delay3", "a three-month delay", 0.804, "0.0004"},
    {"delay6", "a six-month delay", 0.724, "0.001"},
    {"crossing", "crossing hazards (1.3 for three months)", 0.691, "0.0012"},
}};

// Times are in months. Each row yields three fixtures that share one set of request values.
struct Mukhopadhyay {
    double participants, accrual, follow_up;
    double ahr, events, events_tolerance, power;
};

// Participants over accrual is 30 a month in each row (510 / 17, 600 / 20, 390 / 13). The
// description states that rate as fixed text, so a new row has to keep it.
constexpr std::array<Mukhopadhyay, 3> designs = {{
    {510, 17, 6, 0.709, 342, 1.2, 0.88},
    {600, 20, 1.5, 0.725, 342, 1.6, 0.84},
    {390, 13, 15, 0.694, 316, 0.8, 0.9},
}};

}  // namespace

std::vector<Fixture> AverageHazardRatio::fixtures() const {
    std::vector<Fixture> out;
    // Four scenarios with one fixture each, and three designs with three each: 4 + 3 × 3 = 13.
    out.reserve(13);
    for (const Zhao& row : zhao) {
        out.push_back(expecting(
            {std::string("zhao-2025-table-1-logrank-") + row.scenario,
             "Zhao, Vodir, Leon & Anderson 2025, arXiv 2312.01723, Table 1 (logrank, AHR method)",
             std::string("Control median 12 months, 35% against 25% surviving at two years "
                         "under ") +
                 row.label +
                 ", twelve months' enrolment, three-year study, dropout 0.001, 698 "
                 "participants, one-sided 0.025 => power " +
                 example::num(row.power) +
                 " (the unprinted post-24-month control hazard reconstructed as ln 2 / 36 puts "
                 "this " +
                 row.excess + " above the print)"},
            InferenceTarget::power, {}, nph::zhao_scenario(row.scenario), "power", row.power,
            0.0015));
    }
    for (const Mukhopadhyay& d : designs) {
        // The number of participants is what tells the designs' ids apart, so no two rows may
        // share it.
        const std::string id = "mukhopadhyay-2020-n" + example::num(d.participants);
        // The threshold only picks the citation: 510 and 600 cite the table, 390 the text. A new
        // row at 400 or fewer would cite the text too.
        const std::string source =
            d.participants > 400
                ? "Mukhopadhyay et al. 2020, Table 1 (printed p. 7 of the online-first PDF)"
                : "Mukhopadhyay et al. 2020, §3 text (printed p. 7 of the online-first PDF)";
        const std::string design = "control median 7 months, hazard ratio 1 for two months then "
                                   "0.625, " +
                                   example::num(d.participants) + " patients over " +
                                   example::num(d.accrual) + " months at 30 a month, " +
                                   example::num(d.follow_up) +
                                   " months' follow-up, two-sided 0.05 => ";
        const RawValues values =
            average_hazard_ratio::mukhopadhyay_design(d.participants, d.accrual, d.follow_up);
        // The printed power is a simulated proportion, so it gets two standard errors over 5,000
        // trials plus half a unit of its second decimal. At 0.84 that is 2 × 0.00518 + 0.005 =
        // 0.01537.
        const double power_tolerance = 2 * std::sqrt(d.power * (1 - d.power) / 5000) + 0.005;
        // The key is both the result looked up and the end of the fixture id, so renaming one
        // changes both. The ratio's tolerance is half a unit of its third printed decimal.
        const struct {
            const char* key;
            const char* label;
            double expected, tolerance;
        } quantities[] = {
            {"average_hazard_ratio", "average hazard ratio", d.ahr, 0.0005},
            {"expected_events", "expected events", d.events, d.events_tolerance},
            {"power", "power (5,000 simulated trials)", d.power, power_tolerance},
        };
        for (const auto& q : quantities) {
            out.push_back(expecting({id + "-" + q.key, source,
                                     design + q.label + " " + example::num(q.expected)},
                                    InferenceTarget::power, {}, values, q.key, q.expected,
                                    q.tolerance));
        }
    }
    return out;
}

}  // namespace sorvelt::survival
