// The three reference-scaled methods solved whole through the catalogue: a
// seeded Monte Carlo size search answers the same size, power and
// simulation record on one thread and on the whole pool.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods/registration.hpp"
#include "methods/shared/tests/thread_counts.hpp"

namespace sorvelt::pharma {
namespace {

const Ulvarn& facade() {
    static const Ulvarn catalogue = methods::ulvarn({});
    return catalogue;
}

TEST(ScaledBeCatalogue, ASeededSizeSearchIsTheSameOnOneThreadAndOnThePool) {
    struct Case {
        std::string method, cv_id;
        double ratio, cv;
        std::string design;
    };
    const std::vector<Case> cases = {
        {"pharma-abel-ema", "cv_within", 0.9, 0.45, "trr_rtr_rrt"},
        {"pharma-rsabe-fda", "cv_reference", 0.9, 0.45, "trt_rtr"},
        {"pharma-nti-fda", "cv_reference", 0.95, 0.1, ""},
    };
    for (const Case& c : cases) {
        ComputeRequest r;
        r.method_id = c.method;
        r.target = InferenceTarget::sample_size;
        r.values.set("mean_ratio", c.ratio).set(c.cv_id, c.cv).set("alpha", 0.05);
        r.values.set("power_target", 0.8);
        if (!c.design.empty())
            r.values.values.insert_or_assign("design", ParamValue::choice(c.design));
        r.seed = 20261227;
        r.simulation = SimulationSpec{4000, std::nullopt};
        const auto many = thread_counts::same_on_one_thread_and_many(facade(), r);
        ASSERT_TRUE(many) << c.method << ": " << many.error().text();
        const auto n = many->size.analysed("participants");
        ASSERT_TRUE(n) << c.method;
        EXPECT_GT(*n, 10) << c.method;
        EXPECT_LT(*n, 80) << c.method;
        EXPECT_GE(*many->achieved.get("power"), 0.8) << c.method;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
