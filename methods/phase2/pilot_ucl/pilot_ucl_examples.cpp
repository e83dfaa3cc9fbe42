// The published worked examples of "pilot-main-trial-ucl": Whitehead's
// thesis, §4.3.1 (a standardised effect of 0.5 at 90% power on the 80% upper
// limit, over two-arm pilots of 4 to 32), then PASS's chapter 681, Example 1
// (80% power, five pilot sizes and differences). Every example enters the
// pilot as a two-arm total with an SD of 1, a two-sided level of 0.05 and
// the normal approximation the sources print.

#include <array>
#include <string>

#include "methods/phase2/pilot.hpp"
#include "methods/phase2/pilot_ucl/pilot_ucl.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::phase2 {
namespace {

using example::choose;
using example::num;
using example::sized;

RawValues ucl_values(double pilot_total, double difference, double power_target) {
    RawValues v = RawValues()
                      .set("pilot_sd", 1)
                      .set("difference", difference)
                      .set("pilot_participants_two_arm", pilot_total)
                      .set("confidence_level", 0.8)
                      .set("alpha", 0.05)
                      .set("power_target", power_target);
    v.select_variant("pilot", "two_arm");
    return choose(v, "main_trial_test", "normal_approximation");
}

// (pilot total M, main trial in all).
constexpr std::array<std::array<double, 2>, 7> whitehead_rows = {{
    {4, 754},
    {6, 408},
    {8, 330},
    {10, 294},
    {12, 274},
    {30, 220},
    {32, 216},
}};

constexpr std::array<pilot::PassExample, 5> pass_rows = {{
    {"pass-681-example-1-pilot77", 77, 0.2, 456,
     "A two-arm pilot of 77 with SD 1, a main-trial difference of 0.2, two-sided 0.05, power "
     "0.80 => 456 per arm (PASS prints the continuous total 912.0)"},
    {"pass-681-example-1-pilot35", 35, 0.4, 125,
     "A two-arm pilot of 35 with SD 1, a main-trial difference of 0.4, two-sided 0.05, power "
     "0.80 => 125 per arm (PASS prints the continuous total 248.6)"},
    {"pass-681-example-1-pilot23", 23, 0.6, 60,
     "A two-arm pilot of 23 with SD 1, a main-trial difference of 0.6, two-sided 0.05, power "
     "0.80 => 60 per arm (PASS prints the continuous total 118.6)"},
    {"pass-681-example-1-pilot18", 18, 0.8, 36,
     "A two-arm pilot of 18 with SD 1, a main-trial difference of 0.8, two-sided 0.05, power "
     "0.80 => 36 per arm (PASS prints the continuous total 70.4)"},
    {"pass-681-example-1-pilot14", 14, 1.0, 25,
     "A two-arm pilot of 14 with SD 1, a main-trial difference of 1.0, two-sided 0.05, power "
     "0.80 => 25 per arm (PASS prints the continuous total 48.3)"},
}};

}  // namespace

std::vector<Fixture> pilot_ucl_examples() {
    std::vector<Fixture> out;
    for (const auto& [m, total] : whitehead_rows) {
        out.push_back(
            sized({"whitehead-4.3.1-ucl80-pilot-" + num(m),
                   "Whitehead 2016 (thesis), §4.3.1 worked example (printed pp. 93–94)",
                   "standardised effect 0.5, two-sided 5%, 90% power, 80% upper limit, "
                   "two-arm pilot of " +
                       num(m) + " (k = " + num(m - 2) + "), normal approximation => main trial " +
                       num(total) + " in all, " + num(total / 2) + " per arm"},
                  {}, ucl_values(m, 0.5, 0.9), total / 2));
    }
    pilot::append_pass_examples(out, pass_rows,
                                "PASS 2026 chapter 681, Example 1 (printed p. 681-3)", ucl_values);
    return out;
}

std::vector<Fixture> PilotMainTrialUcl::fixtures() const {
    return pilot_ucl_examples();
}

}  // namespace sorvelt::phase2
