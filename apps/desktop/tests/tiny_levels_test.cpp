// Critical values at a tiny level, through `ulvarn compute` in English and in
// French: at α 1e-15 each design answers the size mpmath finds, and its
// power there and one below meets mpmath's within 1e-6
// (reference/make_tiny_level_powers.py, output committed beside it). A
// critical value taken as the quantile of 1 − α/2 had lost its digits before
// any law was asked: 644, 628 and 346 were answered where 646, 630 and 347
// are right.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "apps/desktop/tests/compute_command.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::asking;
using compute_command::compute;

struct Reference {
    const char* method;
    int size;
    double power;
    double power_below;
};

const Reference references[] = {
#include "apps/desktop/tests/reference/tiny_level_powers.inc"
};

struct Design {
    const char* method;
    const char* axis;
    RawValues values;
};

RawValues means() {
    return RawValues().set("difference", 0.05).set("sd", 0.1);
}

const Design designs[] = {
    {"means-two-sample-pooled", "participants_per_arm", means()},
    {"means-two-sample-known-variance", "participants_per_arm", means()},
    {"means-one-sample", "participants", means()},
    {"categorical-chi-square-goodness-of-fit", "participants",
     RawValues().set("categories", 3).set("parameters_estimated", 0).set("effect_size_w", 0.3)},
    {"anova-one-way-f", "participants_per_arm",
     RawValues().set("groups", 3).set("sd", 1).set("sd_of_means", 0.25)},
};

nlohmann::json answer(const ComputeRequest& request, const char* lang) {
    const compute_command::Outcome o = compute(request, lang);
    EXPECT_EQ(o.status, 0) << request.method_id << " " << lang << "\n" << o.err;
    return nlohmann::json::parse(o.out, nullptr, false);
}

TEST(TinyLevels, SizesAndPowersAtAlphaOneInTenToTheFifteenAgreeWithMpmath) {
    ASSERT_EQ(std::size(references), std::size(designs));
    for (std::size_t i = 0; i < std::size(designs); ++i) {
        const Design& d = designs[i];
        const Reference& r = references[i];
        ASSERT_EQ(std::string(d.method), r.method);
        for (const char* lang : {"en", "fr"}) {
            RawValues sized = d.values.clone().set("alpha", 1e-15).set("power_target", 0.8);
            const nlohmann::json at_size =
                answer(asking(d.method, InferenceTarget::sample_size, sized), lang);
            ASSERT_TRUE(at_size.is_object()) << d.method;
            const nlohmann::json& component = at_size["size"]["components"][0];
            EXPECT_EQ(component["axis_id"], d.axis) << d.method;
            EXPECT_EQ(component["value"], r.size) << d.method << " " << lang;
            EXPECT_NEAR(at_size["achieved"]["power"].get<double>(), r.power, 1e-6) << d.method;

            RawValues below = d.values.clone().set("alpha", 1e-15).set(d.axis, r.size - 1);
            const nlohmann::json at_below =
                answer(asking(d.method, InferenceTarget::power, below), lang);
            ASSERT_TRUE(at_below.is_object()) << d.method;
            EXPECT_NEAR(at_below["achieved"]["power"].get<double>(), r.power_below, 1e-6)
                << d.method;
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
