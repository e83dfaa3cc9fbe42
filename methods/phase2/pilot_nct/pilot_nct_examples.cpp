// The published worked examples of "pilot-main-trial-nct": Whitehead's
// thesis, §4.2.1 (a standardised effect of 0.5 at 90% power, over two-arm
// pilots of 4 to 26), then PASS's chapter 682, Example 1 (80% power, four
// pilot sizes and differences). Every example enters the pilot as a two-arm
// total with an SD of 1 and a two-sided level of 0.05.

#include <array>
#include <string>

#include "methods/phase2/pilot.hpp"
#include "methods/phase2/pilot_nct/pilot_nct.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::phase2 {
namespace {

using example::num;
using example::sized;

RawValues pilot_values(double pilot_total, double difference, double power_target) {
    RawValues v = RawValues()
                      .set("pilot_sd", 1)
                      .set("alpha", 0.05)
                      .set("power_target", power_target)
                      .set("difference", difference)
                      .set("pilot_participants_two_arm", pilot_total);
    v.select_variant("pilot", "two_arm");
    return v;
}

// (pilot total M, main trial in all, tolerance): sizes Whitehead rounds
// from a curve are compared within 1.
struct WhiteheadRow {
    double pilot_total;
    double main_total;
    double tolerance;
};
constexpr std::array<WhiteheadRow, 7> whitehead_rows = {{
    {4, 708, 0},
    {6, 334, 0},
    {8, 264, 0},
    {10, 236, 0},
    {12, 220, 1},
    {24, 190, 1},
    {26, 190, 0},
}};

constexpr std::array<pilot::PassExample, 4> pass_rows = {{
    {"pass-682-example-1-pilot21", 21, 0.4, 109,
     "A two-arm pilot of 21 with SD 1, a main-trial difference of 0.4, two-sided 0.05, power "
     "0.80 => 109 per arm (PASS prints the continuous total 216.3)"},
    {"pass-682-example-1-pilot15", 15, 0.6, 51,
     "A two-arm pilot of 15 with SD 1, a main-trial difference of 0.6, two-sided 0.05, power "
     "0.80 => 51 per arm (PASS prints the continuous total 101.2)"},
    {"pass-682-example-1-pilot12", 12, 0.8, 31,
     "A two-arm pilot of 12 with SD 1, a main-trial difference of 0.8, two-sided 0.05, power "
     "0.80 => 31 per arm (PASS prints the continuous total 60.1)"},
    {"pass-682-example-1-pilot10", 10, 1.0, 21,
     "A two-arm pilot of 10 with SD 1, a main-trial difference of 1.0, two-sided 0.05, power "
     "0.80 => 21 per arm (PASS prints the continuous total 40.8)"},
}};

}  // namespace

std::vector<Fixture> pilot_nct_examples() {
    std::vector<Fixture> out;
    for (const WhiteheadRow& row : whitehead_rows) {
        const double m = row.pilot_total;
        const double per_arm = row.main_total / 2;
        Fixture f = sized({"whitehead-4.2.1-nct-pilot-" + num(m),
                           "Whitehead 2016 (thesis), §4.2.1 worked example (printed pp. 89–90)",
                           "standardised effect 0.5, two-sided 5%, 90% power, two-arm pilot of " +
                               num(m) + " (k = " + num(m - 2) + ") => main trial " +
                               num(row.main_total) + " in all, " + num(per_arm) + " per arm"},
                          {}, pilot_values(m, 0.5, 0.9), per_arm);
        f.tolerance = row.tolerance;
        out.push_back(std::move(f));
    }
    pilot::append_pass_examples(
        out, pass_rows, "PASS 2026 chapter 682, Example 1 (printed p. 682-2)", pilot_values);
    return out;
}

std::vector<Fixture> PilotMainTrialNct::fixtures() const {
    return pilot_nct_examples();
}

}  // namespace sorvelt::phase2
