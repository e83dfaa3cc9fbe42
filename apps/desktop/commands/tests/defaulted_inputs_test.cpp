// What `ulvarn compute` says a request left to the program, for designs of
// the real catalogue: the inputs taken from the schema's default, each by its
// id, whatever form the effect takes (a list, a baseline, each side of a
// comparison), but not a choice of the analysis, not the level or the
// power, not an effect the request solves for, and not an input that a
// precision target's answer does not move with; and the values entered for
// a variant other than the one read, each with the variant that reads it.
// Then every method of the catalogue with an empty request.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/commands/compute.hpp"
#include "apps/desktop/commands/defaulted_inputs.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::shell {
namespace {

ComputeRequest request_of(const std::string& method_id, InferenceTarget target, const RawValues& values) {
    ComputeRequest request;
    request.method_id = method_id;
    request.target = target;
    request.values = values;
    return request;
}

std::vector<std::string> defaulted(const std::string& method_id, InferenceTarget target, const RawValues& values) {
    const ComputeRequest request = request_of(method_id, target, values);
    const auto result = catalogue().compute(request);
    EXPECT_TRUE(result.has_value()) << method_id << ": " << (result ? "" : result.error().text());
    const auto schema = catalogue().effective_schema(method_id, {});
    if (!result || !schema) return {"(refused)"};
    std::vector<std::string> ids;
    for (const AssumptionRow* row : defaulted_inputs(catalogue(), request, *schema, *result))
        ids.push_back(row->param_id);
    return ids;
}

TEST(DefaultedInputs, EachInputTakenFromTheSchemaIsNamed) {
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
        // An interval's half-width of means does not move with the
        // difference; that of proportions moves with both of them.
        {"means-two-sample-pooled", InferenceTarget::precision, RawValues{}.set("half_width_target", 2.0), {"sd"}},
        {"proportions-two-sample-z", InferenceTarget::precision, RawValues{}.set("half_width_target", 0.1),
         {"p_control", "difference"}},
        {"correlation-pearson-one", InferenceTarget::precision, RawValues{}.set("half_width_target", 0.1),
         {"correlation"}},
        {"means-two-sample-welch", sample_size, {}, {"sd_control", "sd_treatment", "difference"}},
        // The effect as a list.
        {"means-co-primary-endpoints", sample_size, {}, {"endpoints", "standardised_effect", "endpoint_correlation"}},
        {"proportions-co-primary-endpoints", sample_size, {},
         {"endpoints", "p_treatment", "p_control", "endpoint_correlation"}},
        {"proportions-cochran-armitage-trend", sample_size, {}, {"groups", "dose_score", "response_rate", "group_share"}},
        {"proportions-dunnett-vs-control", sample_size, {}, {"treatments", "p_treatment", "p_control"}},
        {"ordinal-mann-whitney", sample_size, {}, {"categories", "control_probability", "treatment_probability"}},
        {"pharma-dose-response-binary", sample_size, {},
         {"groups", "contrast_coefficients", "group_share", "response_rate"}},
        {"pharma-dose-response-survival", sample_size, {},
         {"groups", "contrast_coefficients", "group_share", "hazard_rate", "accrual_duration", "study_duration"}},
        // A baseline beside the effect, and each side of a comparison.
        {"proportions-one-sample-z", sample_size, {}, {"p_reference", "difference"}},
        {"correlation-pearson-two-independent", sample_size, {}, {"correlation_1", "correlation_2"}},
        {"diagnostic-roc-auc-two-independent", sample_size, {},
         {"auc_1", "non_diseased_ratio", "sd_ratio", "fpr_lower", "fpr_upper", "auc_2"}},
        {"regression-linear-two-slopes", sample_size, {}, {"slope_1", "sd_x_1", "sd_x_2", "sd_residual", "slope_2"}},
        {"composite-win-ratio-stratified", sample_size, {},
         {"strata", "stratum_effect", "stratum_weight", "stratum_share", "p_tie", "treated_share"}},
        {"survival-logrank-schoenfeld", sample_size, {}, {"hazard_ratio", "survival_control"}},
        {"cluster-parallel-means", sample_size, {}, {"sd", "icc", "cluster_size_cv", "cluster_size", "difference"}},
    };
    for (const auto& c : cases) EXPECT_EQ(defaulted(c.method, c.target, c.values), c.named) << c.method;
}

TEST(DefaultedInputs, AValueOfAVariantNotReadIsNamedWithTheVariantThatReadsIt) {
    const struct {
        const char* method;
        InferenceTarget target;
        RawValues values;
        // id, the variant read, whether by default, the variant that reads it.
        std::vector<std::tuple<std::string, std::string, bool, std::string>> unread;
    } cases[] = {
        {"proportions-two-sample-z", InferenceTarget::sample_size,
         RawValues{}.set("p_control", 0.4).set("p_treatment", 0.7), {{"p_treatment", "difference", true, "proportion"}}},
        {"proportions-two-sample-z", InferenceTarget::sample_size,
         RawValues{}.set("p_control", 0.4).set("p_treatment", 0.7).select_variant("effect", "proportion"), {}},
        // A variant chosen, a value of the default variant entered beside it.
        {"proportions-two-sample-z", InferenceTarget::sample_size,
         RawValues{}.set("p_treatment", 0.7).set("difference", 0.3).select_variant("effect", "proportion"),
         {{"difference", "proportion", false, "difference"}}},
        {"means-one-sample", InferenceTarget::sample_size,
         RawValues{}.set("sd", 10.0).set("mean_reference", 100.0).set("mean_anticipated", 105.0),
         {{"mean_reference", "difference", true, "means"}, {"mean_anticipated", "difference", true, "means"}}},
        {"diagnostic-two-sensitivities", InferenceTarget::sample_size, RawValues{}.set("difference", 0.1),
         {{"difference", "value_2", true, "difference"}}},
        // Solving for the effect reads no variant of its group.
        {"proportions-two-sample-z", InferenceTarget::detectable_effect,
         RawValues{}.set("p_treatment", 0.7).set("participants_per_arm", 50.0), {}},
    };
    for (const auto& c : cases) {
        const auto schema = catalogue().effective_schema(c.method, {});
        ASSERT_TRUE(schema.has_value());
        std::vector<std::tuple<std::string, std::string, bool, std::string>> unread;
        for (const UnreadValue& u : values_of_other_variants(*schema, request_of(c.method, c.target, c.values)))
            unread.emplace_back(u.param->id, u.read_variant, u.read_by_default, u.reading_variant);
        EXPECT_EQ(unread, c.unread) << c.method;
    }
}

bool holds_a_number(const ParamSpec& spec) {
    return spec.param_type.if_choice() == nullptr && !std::holds_alternative<ParamType::Bool>(spec.param_type.kind);
}

struct Answered {
    int status;
    std::string out;
    std::string err;
};

Answered answered(const ComputeRequest& request) {
    std::ostringstream out, err;
    const int status = compute(catalogue(), json::to_compact(request), out, err);
    return {status, out.str(), err.str()};
}

// Every method of the catalogue, with an empty request: each input the
// answer shows as taken from its default is named; then, with the values of
// each group's other variants entered as the answer shows them, each is
// named with its variant and the way to choose it, and the answer stays.
TEST(DefaultedInputs, EveryMethodNamesWhatAnEmptyRequestLeavesToIt) {
    for (const MethodSummary& method : catalogue().catalogue()) {
        SCOPED_TRACE(method.id);
        const InferenceTarget target = std::ranges::find(method.available_targets, InferenceTarget::sample_size) !=
                                               method.available_targets.end()
                                           ? InferenceTarget::sample_size
                                           : method.available_targets.front();
        const ComputeRequest empty = request_of(method.id, target, {});
        const auto result = catalogue().compute(empty);
        // A design with an input that has no default is refused instead.
        if (!result) {
            EXPECT_EQ(result.error().kind_name(), "missing_parameter");
            continue;
        }
        const auto schema = catalogue().effective_schema(method.id, {});
        ASSERT_TRUE(schema.has_value());
        const Answered told = answered(empty);
        ASSERT_EQ(told.status, 0) << told.err;
        for (const AssumptionRow& row : result->assumptions) {
            const auto spec = std::ranges::find(schema->params, row.param_id, &ParamSpec::id);
            // A precision target names only what its answer moves with.
            if (row.role != ParamRole::default_value || spec == schema->params.end() || spec->source.is_core() ||
                !holds_a_number(*spec) || target == InferenceTarget::precision)
                continue;
            EXPECT_NE(told.err.find("`" + row.param_id + "` (" + row.label + ") was not entered"), std::string::npos)
                << row.param_id << "\n" << told.err;
        }

        // The other variants' values, as the answer shows them.
        ComputeRequest other = empty;
        std::vector<std::pair<std::string, std::string>> entered;  // id, its variant
        for (const ParameterisationGroup& group : schema->groups) {
            for (const ParameterisationVariant& variant : group.variants) {
                if (variant.id == group.default_variant) continue;
                for (const std::string& id : variant.params) {
                    const auto row = std::ranges::find(result->assumptions, id, &AssumptionRow::param_id);
                    if (row == result->assumptions.end() || !row->value || other.values.values.contains(id)) continue;
                    other.values.values.insert_or_assign(id, ParamValue::real(*row->value));
                    entered.emplace_back(id, variant.id);
                }
            }
        }
        if (entered.empty()) continue;
        const Answered unread = answered(other);
        ASSERT_EQ(unread.status, 0) << unread.err;
        for (const auto& [id, variant] : entered) {
            EXPECT_NE(unread.err.find("`" + id + "` ("), std::string::npos) << id << "\n" << unread.err;
            EXPECT_NE(unread.err.find("is read by the variant `" + variant + "`"), std::string::npos)
                << id << "\n" << unread.err;
        }
        const auto again = catalogue().compute(other);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->size, result->size) << "an unread value is not used";
    }
}

}  // namespace
}  // namespace sorvelt::shell
