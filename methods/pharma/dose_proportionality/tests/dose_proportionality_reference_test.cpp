// Powers and sizes of every design and route against R's integrate over the
// χ law of the SD (exact route) and the closed form (normal route).

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "methods/pharma/dose_proportionality/dose_proportionality.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::pharma {
namespace {

// One reference case. a is entered as the log ratio limit, b as the slope, and m, q and omega2
// describe the block. power belongs to n, while size is the answer expected for target.
struct Reference {
    std::string_view design;
    std::string_view route;
    std::vector<double> doses;
    double a, b, sd, alpha, m, q, omega2, n, power, target;
    std::int64_t size;
};

// The included rows fill the fields by position, so reordering the doubles in Reference would
// still compile and silently swap their meanings.
const Reference references[] = {
#include "methods/pharma/dose_proportionality/tests/reference/dose_proportionality_reference.inc"
};

TEST(DoseProportionalityReference, PowersAndSizesAgreeWithR) {
    const DoseProportionality method;
    for (const Reference& r : references) {
        contract_inputs::Inputs in;
        in.nums = {{"log_ratio_limit", r.a}, {"slope", r.b}, {"sd_log", r.sd}};
        // The other two designs run without these three inputs.
        if (r.design == "incomplete_block") {
            in.nums["doses_per_participant"] = r.m;
            in.nums["sequences_per_set"] = r.q;
            in.nums["between_variance_log"] = r.omega2;
        }
        in.vectors = {{"doses", r.doses}};
        in.choices = {{"design", std::string(r.design)},
                      {"power_computed_by", std::string(r.route)}};
        in.sizes = {{"participants", r.n}};
        const Analysis analysis{Frame::equality(), r.alpha, Direction::higher_better};
        // The tolerance is absolute, on the power itself.
        EXPECT_NEAR(*method.power(in.context(analysis)), r.power, 1e-9)
            << r.design << " " << r.route << " " << r.n;
        // The size is removed before solve, which has to find it from the target power.
        in.sizes.clear();
        EXPECT_EQ(in.solve(method, r.target, analysis), r.size) << r.design << " " << r.route;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
