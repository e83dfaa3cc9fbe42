/*
 * Turns published designs into raw entries that share one exponential-model helper, which sets the
 * effect, the hazard, the periods, the level and the power. The two-year designs are wrapped as
 * fixtures with their expected sizes, while the other design is returned bare for the caller to
 * pair with a result.
 */
#include "methods/survival/events_examples.hpp"

#include <string>

#include "methods/shared/published_example.hpp"

namespace sorvelt::survival::events {
namespace {

// The events variant must be selected because the schema defaults to "survival"; the hazard ratio
// is already the default effect spelling.
RawValues exponential_design(double hr, double hazard_control, double accrual, double follow_up) {
    return RawValues()
        .set("hazard_ratio", hr)
        .set("hazard_control", hazard_control)
        .set("accrual_duration", accrual)
        .set("follow_up_duration", follow_up)
        .set("alpha", 0.05)
        .set("power_target", 0.9)
        .select_variant("events", "exponential");
}

}  // namespace

std::vector<Fixture> two_year_examples(std::string_view chapter, std::array<int, 3> per_arm) {
    std::vector<Fixture> out;
    for (std::size_t i = 0; i < per_arm.size(); ++i) {
        // The accrual comes from the position, so per_arm must list the sizes for 1, 2 and 3 in
        // that order.
        const double accrual = static_cast<double>(i + 1);
        const std::string n = std::to_string(per_arm[i]);
        out.push_back(example::sized(
            {"pass-" + std::string(chapter) + "-example-1-accrual-" + example::num(accrual),
             "PASS chapter " + std::string(chapter) + ", Example 1",
             "survival 0.50 against 0.70 at two years (hazard ratio 0.51457), accrual " +
                 example::num(accrual) + ", follow-up 2, two-sided alpha 0.05, power 0.90 => " + n +
                 " per arm"},
            {}, exponential_design(0.5145731728297583, 0.34657359027997264, accrual, 2),
            per_arm[i]));
    }
    return out;
}

RawValues wu_design() {
    RawValues v = exponential_design(0.7369655941662062, 0.23104906018664842, 5, 3);
    // The helper leaves the sidedness unset, so it is chosen here.
    return example::choose(v, "tails", "one_sided");
}

}  // namespace sorvelt::survival::events
