// Which inputs `ulvarn compute` names as taken from the schema's default:
// those of the effect and of the variability, each by its id, for designs
// of several families computed from the real catalogue; not a choice of the
// analysis, not the level or the power, and not an effect the request
// solves for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/commands/defaulted_inputs.hpp"

namespace sorvelt::shell {
namespace {

std::vector<std::string> defaulted(const std::string& method_id, InferenceTarget target, const RawValues& values) {
    ComputeRequest request;
    request.method_id = method_id;
    request.target = target;
    request.values = values;
    const auto result = catalogue().compute(request);
    EXPECT_TRUE(result.has_value()) << method_id << ": " << (result ? "" : result.error().text());
    const auto schema = catalogue().effective_schema(method_id, {});
    if (!result || !schema) return {"(refused)"};
    std::vector<std::string> ids;
    for (const AssumptionRow* row : defaulted_effect_or_variability(*schema, *result)) ids.push_back(row->param_id);
    return ids;
}

TEST(DefaultedInputs, TheEffectAndTheVariabilityTakenFromTheSchemaAreNamed) {
    const auto sample_size = InferenceTarget::sample_size;
    const struct {
        const char* method;
        InferenceTarget target;
        RawValues values;
        std::vector<std::string> named;
    } cases[] = {
        {"means-two-sample-pooled", sample_size, {}, {"sd", "difference"}},
        {"means-two-sample-pooled", sample_size, RawValues{}.set("sd", 10.0), {"difference"}},
        {"means-two-sample-pooled", sample_size, RawValues{}.set("sd", 10.0).set("difference", 5.0), {}},
        // The effect a request solves for is no default.
        {"means-two-sample-pooled", InferenceTarget::detectable_effect,
         RawValues{}.set("sd", 10.0).set("participants_per_arm", 64.0), {}},
        {"means-two-sample-welch", sample_size, {}, {"sd_control", "sd_treatment", "difference"}},
        // "variance" is the choice of the variance under the null: an
        // analysis, not a value assumed.
        {"proportions-one-sample-z", sample_size, {}, {"difference"}},
        {"cluster-parallel-means", sample_size, {}, {"sd", "icc", "cluster_size_cv", "difference"}},
        {"survival-logrank-schoenfeld", sample_size, {}, {"hazard_ratio"}},
        {"meta-mean-difference", sample_size, {}, {"standardised_difference", "tau_squared", "design_effect"}},
        {"pharma-two-stage-be", sample_size, {}, {"mean_ratio", "cv"}},
    };
    for (const auto& c : cases) EXPECT_EQ(defaulted(c.method, c.target, c.values), c.named) << c.method;
}

}  // namespace
}  // namespace sorvelt::shell
