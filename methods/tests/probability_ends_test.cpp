// Levels, coverages, confidences and powers a hair from an end their range
// excludes reach the critical values of these methods as that end itself,
// where a quantile has no value. Each is refused on the input that carries
// it, in both languages, before any method computes with it.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/i18n/lang.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"

namespace sorvelt::methods {
namespace {

struct Case {
    const char* method;
    InferenceTarget target;
    const char* param;
    double value;
    // What the request needs besides the defaults.
    RawValues values;
};

ComputeRequest request_of(const Case& c) {
    ComputeRequest r;
    r.method_id = c.method;
    r.target = c.target;
    r.values = c.values;
    r.values.set(c.param, c.value);
    return r;
}

const double below_one = 0.9999999999999999;  // 1 − 2⁻⁵³, the largest double below 1

TEST(ProbabilityEnds, InputsThatReachAQuantileAsItsEndAreRefusedOnThatInput) {
    const RawValues precision = RawValues().set("half_width_target", 0.1);
    const RawValues sized = RawValues().set("participants", 200);
    const Case cases[] = {
        {"agreement-bland-altman",
         InferenceTarget::sample_size,
         "central_proportion",
         below_one,
         {}},
        {"agreement-bland-altman", InferenceTarget::power, "central_proportion", below_one, sized},
        {"reference-interval-normal", InferenceTarget::precision, "reference_coverage", below_one,
         precision},
        {"reference-interval-nonparametric", InferenceTarget::precision, "reference_coverage",
         below_one, precision},
        {"reference-interval-regression", InferenceTarget::precision, "reference_coverage",
         below_one, precision},
        {"pilot-main-trial-ucl", InferenceTarget::sample_size, "confidence_level", 1e-17, {}},
        {"pharma-two-stage-be", InferenceTarget::sample_size, "alpha_stage_1", 1e-17, {}},
        {"pharma-two-stage-be", InferenceTarget::sample_size, "alpha_stage_2", 1e-300, {}},
        {"pharma-two-stage-be", InferenceTarget::sample_size, "rule_power", 1e-17, {}},
    };
    const Ulvarn& facade = catalogue_checks::facade();
    for (const Case& c : cases) {
        const std::string name = std::string(c.method) + " " + c.param;
        for (const i18n::Lang lang : {i18n::Lang::En, i18n::Lang::Fr}) {
            const auto language = i18n::scope(lang);
            const auto answer = facade.compute(request_of(c));
            ASSERT_FALSE(answer.has_value()) << name;
            const auto* refused = std::get_if<ComputeError::InvalidParameter>(&answer.error().kind);
            ASSERT_NE(refused, nullptr) << name << ": " << answer.error().text();
            EXPECT_EQ(refused->param_id, c.param) << name;
            const std::string end = c.value < 0.5 ? "0" : "1";
            EXPECT_NE(refused->reason.find(lang == i18n::Lang::En ? "is too close to " + end
                                                                  : "est trop proche de " + end),
                      std::string::npos)
                << name << ": " << refused->reason;
        }
    }
}

TEST(ProbabilityEnds, TheNextValuesInwardStillCompute) {
    // One step of 2⁻⁵³ further from 1 (0.9999999999999998) and a level of
    // 1e-15 are ordinary inputs.
    const Ulvarn& facade = catalogue_checks::facade();
    const auto english = i18n::scope(i18n::Lang::En);
    const Case cases[] = {
        {"agreement-bland-altman", InferenceTarget::power, "central_proportion", 0.9999999999999998,
         RawValues().set("participants", 200)},
        {"reference-interval-normal", InferenceTarget::precision, "reference_coverage",
         0.9999999999999998, RawValues().set("half_width_target", 0.5)},
        {"pilot-main-trial-ucl", InferenceTarget::sample_size, "confidence_level", 1e-15, {}},
    };
    for (const Case& c : cases) {
        const auto answer = facade.compute(request_of(c));
        EXPECT_TRUE(answer.has_value())
            << c.method << " " << c.param << ": " << answer.error().text();
    }
}

}  // namespace
}  // namespace sorvelt::methods
