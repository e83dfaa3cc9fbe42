// Closed-form size searches that land on hundreds of thousands of subjects,
// through `ulvarn compute` in English and in French: each answers the size
// the summed law gives. The point-biserial correlation's random design sums
// Tate's mixture over a few Chebyshev points of its components' scales; the
// sum over every component (about 1,900 at 61,604 subjects, 7,400 at
// 991,284) found the same sizes, their exact roots within 2e-13 of these,
// in 4.6 s and 14 s where these take milliseconds
// (bench/correlation_bench.cpp).

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "apps/desktop/tests/compute_command.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::asking;
using compute_command::compute;

TEST(LargeSizes, ThePointBiserialMixtureAtHundredsOfThousandsOfSubjects) {
    const struct {
        double correlation;
        int subjects;
        double exact;
    } cases[] = {
        {0.31, 61604, 61603.527456581},
        {0.3025, 991284, 991283.17550325},
    };
    for (const auto& c : cases) {
        const RawValues values = RawValues()
                                     .set("correlation_null", 0.3)
                                     .set("correlation", c.correlation)
                                     .set("probability_x", 0.5)
                                     .set("power_target", 0.8);
        for (const char* lang : {"en", "fr"}) {
            const compute_command::Outcome o =
                compute(asking("correlation-point-biserial", InferenceTarget::sample_size,
                               values.clone()),
                        lang);
            ASSERT_EQ(o.status, 0) << o.err;
            const nlohmann::json answer = nlohmann::json::parse(o.out);
            const nlohmann::json& size = answer["size"]["components"][0];
            EXPECT_EQ(size["value"], c.subjects) << lang;
            EXPECT_NEAR(size["exact"].get<double>(), c.exact, 1e-9 * c.exact) << lang;
            EXPECT_GE(answer["achieved"]["power"].get<double>(), 0.8) << lang;
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
