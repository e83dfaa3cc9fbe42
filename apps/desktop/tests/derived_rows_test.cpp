// The quantities a method derives, through `ulvarn compute`, in English and
// in French: a validation's sensitivity and specificity at its risk
// threshold, worked out from the linear predictor's distribution, are
// reported as derived whether or not a sensitivity and a specificity are
// entered, which only an entered classification reads; under that
// classification the rows are the values entered.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/tests/compute_command.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::asking;
using compute_command::compute;
using compute_command::Outcome;
using compute_command::with_choice;

// An outcome proportion of 0.22, a C-statistic of 0.8 and a normal linear
// predictor of mean −1.75 and SD 1.47, sized at a risk threshold of 0.2.
RawValues at_threshold(const std::string& classification) {
    return with_choice(with_choice(RawValues()
                                       .set("outcome_proportion", 0.22)
                                       .set("cstatistic", 0.8)
                                       .set("lp_mean", -1.75)
                                       .set("lp_sd", 1.47)
                                       .set("risk_threshold", 0.2),
                                   "lp_distribution", "normal"),
                       "classification", classification);
}

TEST(DerivedRows, ASensitivityWorkedOutAtTheThresholdIsReported) {
    struct Row {
        const char* id;
        const char* role;
        const char* english;
        const char* french;
    };
    struct Case {
        const char* name;
        RawValues values;
        std::vector<Row> rows;
    };
    const std::vector<Row> derived = {
        {"sensitivity", "derived", "0.772286", "0,772286"},
        {"specificity", "derived", "0.701255", "0,701255"},
    };
    const std::vector<Case> cases = {
        {"from the linear predictor", at_threshold("from_linear_predictor"), derived},
        {"from the linear predictor, beside a classification entered",
         at_threshold("from_linear_predictor").set("sensitivity", 0.6).set("specificity", 0.88),
         derived},
        {"entered",
         at_threshold("entered").set("sensitivity", 0.6).set("specificity", 0.88),
         {{"sensitivity", "entered", "0.6", "0,6"}, {"specificity", "entered", "0.88", "0,88"}}},
    };
    for (const Case& c : cases) {
        const ComputeRequest request =
            asking("prediction-validation-binary", InferenceTarget::precision, c.values);
        for (const std::string_view lang : {"en", "fr"}) {
            SCOPED_TRACE(std::string(c.name) + " (" + std::string(lang) + ")");
            const Outcome answer = compute(request, lang);
            ASSERT_EQ(answer.status, 0) << answer.out << answer.err;
            const auto result = nlohmann::json::parse(answer.out);
            for (const Row& expected : c.rows) {
                std::vector<nlohmann::json> found;
                for (const auto& row : result.at("assumptions"))
                    if (row.at("param_id") == expected.id) found.push_back(row);
                ASSERT_EQ(found.size(), 1u) << expected.id;
                EXPECT_EQ(found.front().at("role"), expected.role) << expected.id;
                EXPECT_EQ(found.front().at("display"), lang == "en" ? expected.english
                                                                    : expected.french)
                    << expected.id;
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
