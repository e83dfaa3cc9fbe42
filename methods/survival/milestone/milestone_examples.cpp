// The published worked examples of "survival-milestone": Zhao et al.'s four
// 36-month scenarios, which share their survival at month 24, on the
// difference scale.

#include <array>
#include <string>
#include <vector>

#include "methods/shared/published_example.hpp"
#include "methods/survival/milestone/milestone.hpp"
#include "methods/survival/nph/scenario.hpp"

namespace sorvelt::survival {

std::vector<Fixture> Milestone::fixtures() const {
    struct Zhao {
        const char* scenario;
        const char* description;
    };
    // The first field selects the scenario and ends the example's id; the second goes only into
    // the description. The order matters to the test, which expects delay6 at index 2.
    constexpr std::array<Zhao, 4> zhao = {{
        {"ph", "proportional hazards"},
        {"delay3", "a three-month delay"},
        {"delay6", "a six-month delay"},
        {"crossing", "crossing hazards (1.3 for three months)"},
    }};
    std::vector<Fixture> out;
    // The four rows expect the same power, 0.821, although their hazards differ before month 24.
    // Reproducing them together shows that the path to the milestone barely moves the result when
    // the survivals there agree.
    for (const Zhao& row : zhao) {
        // A fresh set of values is built for each scenario because it is moved into the fixture
        // below.
        RawValues v = nph::zhao_scenario(row.scenario).set("milestone", 24);
        example::choose(v, "transformation", "difference");
        out.push_back(example::expecting(
            {std::string("zhao-2025-table-1-milestone-") + row.scenario,
             "Zhao, Vodir, Leon & Anderson 2025, arXiv 2312.01723, Table 1 (milestone at month "
             "24)",
             std::string("Control median 12 months, 35% against 25% surviving at two years "
                         "under ") +
                 row.description +
                 ", twelve months' enrolment, three-year study, dropout 0.001, 698 "
                 "participants, one-sided 0.025, the difference scale => power 0.821"},
            InferenceTarget::power, {}, std::move(v), "power", 0.821, 0.0005));
    }
    return out;
}

}  // namespace sorvelt::survival
