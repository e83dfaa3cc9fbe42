// The family's correlation and coefficient-alpha checks and its method ids:
// which values a correlation or an alpha may take, the refusals' parameter
// and text in English and French, and the ids each method type answers, in the catalogue's order.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/catalogue_plan.hpp"
#include "methods/correlation/correlation_check.hpp"
#include "methods/correlation/method_ids.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::correlation {
namespace {

using refusal_text::refusal_of;

TEST(CorrelationCheck, OnlyValuesStrictlyInsideMinusOneAndOnePass) {
    struct Case {
        double r;
        bool passes;
    };
    // Both ends are refused as well as the values beyond them. Not-a-number compares false with
    // everything, so a check written as r <= −1 or r >= 1 would let it through.
    const std::vector<Case> cases = {
        {0.999999, true},
        {-0.999999, true},
        {0, true},
        {1, false},
        {-1, false},
        {1.2, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {std::numeric_limits<double>::infinity(), false},
    };
    for (const Case& c : cases) {
        const auto checked = check_correlation("correlation_1", c.r);
        EXPECT_EQ(checked.has_value(), c.passes) << c.r;
        // The error may be read only after a refusal: on an expected that holds a value, error()
        // is undefined.
        if (!checked) {
            EXPECT_EQ(checked.error().kind_name(), "invalid_parameter") << c.r;
        }
    }
}

TEST(CorrelationCheck, TheRefusalNamesTheParameterAndTheValue) {
    EXPECT_EQ(refusal_of(check_correlation("correlation_null", -1.5), "passed"),
              "correlation_null: a correlation must lie strictly between −1 and 1; got \u22121.5");
    EXPECT_EQ(refusal_of(check_correlation("correlation_1", 1), "passed"),
              "correlation_1: a correlation must lie strictly between −1 and 1; got 1");
    // From here the refusals are French: the same value −1.5 now has a decimal comma, and a narrow
    // no-break space stands before the semicolon and the colon.
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(refusal_of(check_correlation("correlation_null", -1.5), "passed"),
              "correlation_null: un coefficient de corrélation doit être strictement compris "
              "entre −1 et 1\u202F; valeur fournie\u202F: \u22121,5");
}

TEST(CorrelationCheck, ACoefficientAlphaLiesStrictlyInsideMinusOneAndOne) {
    struct Case {
        double alpha;
        // Either "passed" or the whole refusal, so one comparison settles both whether the value
        // is taken and what is said of it.
        std::string answer;
    };
    const std::string refused = ": a coefficient alpha must lie below 1 (and above −1); got ";
    const std::vector<Case> cases = {
        {0.999999, "passed"},
        {-0.999999, "passed"},
        {0, "passed"},
        {1, "coefficient_alpha_1" + refused + "1"},
        {-1, "coefficient_alpha_1" + refused + "\u22121"},
        {1.2, "coefficient_alpha_1" + refused + "1.2"},
        {std::numeric_limits<double>::quiet_NaN(), "coefficient_alpha_1" + refused + "NaN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(check_alpha("coefficient_alpha_1", c.alpha), "passed"), c.answer);
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(refusal_of(check_alpha("coefficient_alpha_null", 1.5), "passed"),
              "coefficient_alpha_null: un coefficient alpha doit être inférieur à 1 (et "
              "supérieur à −1)\u202F; valeur fournie\u202F: 1,5");
}

TEST(CorrelationCheck, FisherZIsTheInverseHyperbolicTangent) {
    // Zero must come back exactly. For 0.3 the value is 0.5·ln(1.3/0.7) ≈ 0.3095, where
    // neighbouring doubles lie about 5.6e-17 apart, so the bound of 1e-16 leaves room for an error
    // of one last place.
    EXPECT_EQ(fisher_z(0), 0);
    EXPECT_NEAR(fisher_z(0.3), 0.5 * std::log(1.3 / 0.7), 1e-16);
    EXPECT_NEAR(fisher_z(-0.9), -1.4722194895832204, 1e-15);
}

TEST(CorrelationMethodIds, EveryTypeOfTheFamilyAnswersItsPlannedIdInOrder) {
    const std::vector<std::string_view> ids = {
        ids::pearson_one,
        ids::pearson_two_independent,
        ids::pearson_two_dependent_common,
        ids::pearson_two_dependent_none,
        ids::rank.pick(VariantFlag::first),
        ids::rank.pick(VariantFlag::second),
        ids::point_biserial,
        ids::icc,
        ids::cronbach_alpha,
        ids::cronbach_alpha_two,
        ids::kappa,
        ids::bland_altman,
        ids::lin_ccc,
        ids::deming_regression,
    };
    // The plan is filtered by family with its order kept, so comparing the whole lists catches an
    // id that is missing, added or out of place.
    std::vector<std::string_view> planned;
    for (const methods::PlannedMethod& m : methods::catalogue_plan()) {
        if (m.family == methods::Family::correlation) planned.push_back(m.id);
    }
    EXPECT_EQ(ids, planned);
    // The comparison above takes both sides from the program; these two pin the literal text, and
    // with it which flag stands for which rank coefficient.
    EXPECT_EQ(ids::rank.pick(VariantFlag::first), "correlation-spearman");
    EXPECT_EQ(ids::rank.pick(VariantFlag::second), "correlation-kendall");
}

}  // namespace
}  // namespace sorvelt::correlation
