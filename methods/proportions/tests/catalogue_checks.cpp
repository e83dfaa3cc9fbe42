/*
 * Gives the proportion tests one shared catalogue and one way to check its fixture reports.
 */
#include "methods/proportions/tests/catalogue_checks.hpp"

#include <gtest/gtest.h>

#include "methods/registration.hpp"

namespace sorvelt::proportions::catalogue_checks {

const Ulvarn& facade() {
    static const Ulvarn registered = methods::ulvarn({});
    return registered;
}

std::vector<std::string> expect_passed(const std::vector<FixtureReport>& reports, Examples which) {
    std::vector<std::string> checked;
    for (const FixtureReport& r : reports) {
        // A report passed over here is also left out of the answered ids, so a caller can see from
        // them which examples were really checked.
        if (which == Examples::unmodified && !r.modifiers.empty()) continue;
        checked.push_back(r.fixture_id);
        EXPECT_TRUE(r.passed) << r.fixture_id << ": "
                              << r.error.value_or(std::to_string(*r.actual));
    }
    return checked;
}

}  // namespace sorvelt::proportions::catalogue_checks
