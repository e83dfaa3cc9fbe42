// The criteria machinery the prediction-model methods share: the ratio and
// its placeholders, a criterion's own size, the criteria index, the expected
// shrinkage factor, the derived rows, the size read from the sizes, the
// index target, the binding row, the targets and the refusal of power.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/prediction/criteria.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::prediction {
namespace {

// Pins the sample-size criteria to numbers that can be checked by hand. A criterion divides a
// quantity of the size n by its allowance: `ratio_at` gives that ratio, `size_at` the smallest
// whole size at which it is within a target t, and `criteria::index` the worst ratio of a list.
// The synthetic a / n exercises these three, while `shrinkage_and_optimism` supplies the pair that
// `rows` turns into labelled results. From rows of that kind `binding_row` names the one asking
// for the largest size. Many cases use NaN, infinity or a size below the minimum, which must not
// pass for a met criterion.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A criterion whose quantity is a / n against the allowance 1: met from n = a.
Criterion falling(double a, double min_size = 1) {
    // The lambda captures `a` by value because it is called after this function has returned. With
    // an allowance of 1 the ratio is simply a / n.
    return {"test", "at size", "size", [a](double n) { return a / n; }, 1, min_size};
}

TEST(PredictionCriteria, RatioAndItsPlaceholdersAboveEveryTarget) {
    const Criterion c = falling(50, 5);
    EXPECT_EQ(c.ratio_at(10, 1), 5);
    // Below the smallest size: the shortfall plus 10·max(1, t).
    EXPECT_EQ(c.ratio_at(2, 1), 13);
    // The shortfall is 5 − 2 = 3 in both cases: a target of 0.5 still adds 10, a target of 12 adds
    // 120. Growing with t keeps the placeholder above the target it is compared with.
    EXPECT_EQ(c.ratio_at(2, 0.5), 13);
    EXPECT_EQ(c.ratio_at(2, 12), 123);
    Criterion undefined = falling(1);
    // Infinite below 3 and NaN from 3 on, so both undefined results take the placeholder. No
    // shortfall is added, as the smallest size is 1: a target of 20 gives 200 either way.
    undefined.quantity = [](double n) { return n < 3 ? inf : nan; };
    EXPECT_EQ(undefined.ratio_at(2, 1), 10);
    EXPECT_EQ(undefined.ratio_at(2, 20), 200);
    EXPECT_EQ(undefined.ratio_at(5, 20), 200);
}

TEST(PredictionCriteria, OwnSizeMetAtOneNeverMetAndInBetween) {
    // 0.5 / 1 is already within the allowance, so the search ends at 1. A criterion that would
    // need 2e9 participants is reported as infinity, not as that number.
    EXPECT_EQ(falling(0.5).size_at(1), 1);
    EXPECT_EQ(falling(2e9).size_at(1), inf);
    // Sizes are whole: 1698.04 / 1698 is still just above 1, so 1699 is the first that meets it.
    EXPECT_EQ(falling(1698.04).size_at(1), 1699);
    // The target stretches or tightens the allowance: 100 / n ≤ 0.5 first holds at 200, and 100 /
    // n ≤ 2 at 50.
    EXPECT_EQ(falling(100).size_at(0.5), 200);
    EXPECT_EQ(falling(100).size_at(2), 50);
    // A min_size below 1 or not a number starts at 1; above 1 at itself.
    EXPECT_EQ(falling(0.5, 0.2).size_at(1), 1);
    EXPECT_EQ(falling(0.5, nan).size_at(1), 1);
    // A fractional minimum rounds up, since 7 would lie below 7.5.
    EXPECT_EQ(falling(0.5, 7.5).size_at(1), 8);
}

TEST(PredictionCriteria, LargeIndexTargetsNeverAcceptASizeWhereACriterionIsUndefined) {
    // With a placeholder of 10 whatever the target, a target of 12 counted
    // sizes 3 and 4 as met below the smallest size of 5.
    const Criteria list = {falling(0.001, 5)};
    for (const double t : {12.0, 20.0, 50.0}) {
        // The quantity 0.001 / n would pass at all of these sizes, so only the placeholder can
        // reject them. At n 3 and t 12 it gives 2 + 120 = 122.
        for (const double n : {1.0, 2.0, 3.0, 4.0, 4.999})
            EXPECT_GT(criteria::index(list, n, t), t) << "t " << t << " n " << n;
        // From the smallest size on the real ratio counts, 0.001 / 5 = 0.0002. The index and
        // `size_at` have to agree on this boundary, or a reported size would fail its own check.
        EXPECT_LE(criteria::index(list, 5, t), t) << t;
        EXPECT_EQ(list.front().size_at(t), 5) << t;
    }
}

TEST(PredictionCriteria, IndexIsTheWorstRatioAndIgnoresNotANumber) {
    Criterion odd = falling(1);
    // A NaN allowance makes the ratio NaN at every size. The other two give 30 / 10 = 3 and 60 /
    // 10 = 6, so the index is 6; with no usable ratio left it is 0.
    odd.allowance = nan;
    const Criteria list = {falling(30), falling(60), odd};
    EXPECT_EQ(criteria::index(list, 10, 1), 6);
    EXPECT_EQ(criteria::index({odd}, 10, 1), 0);
    EXPECT_EQ(criteria::index({}, 10, 1), 0);
}

TEST(PredictionCriteria, ExpectedShrinkageSolvesItsEquationAndStopsBelowOne) {
    // The triple {2, 24, 0.288} is the hard one: its root lies only about 1.4e-8 above r2, where
    // the logarithm's argument is close to 0.
    for (const auto& [n, p, r2] : std::vector<std::array<double, 3>>{
             {1699, 20, 0.1}, {50, 10, 0.3}, {2, 24, 0.288}, {1e5, 5, 0.01}}) {
        // The root within 1e-13: S − 1 − p/(n ln(1 − r2/S)) changes sign there.
        const auto f = [&](double s) { return s - 1 - p / (n * std::log(1 - r2 / s)); };
        const double s = criteria::expected_shrinkage(n, p, r2);
        // f rises through zero at the root, so the two signs bound the error of `s` without a
        // reference value.
        EXPECT_LT(f(s - 1e-13), 0) << n;
        EXPECT_GT(f(s + 1e-13), 0) << n;
    }
    // Here 1 − S is about 1.4e-18, finer than a double can resolve next to 1, so the result stops
    // at the cap instead of becoming 1.
    EXPECT_EQ(criteria::expected_shrinkage(1e18, 1, 0.5), 0.999999999999999);
    // 1698.04 participants give exactly 0.9 at p 20 and R² 0.1.
    const Criteria riley = criteria::shrinkage_and_optimism(20, 0.1, 0.75, 0.9, 0.05);
    EXPECT_EQ(riley[0].size_at(1), 1699);
    // The shrinkage equation solved for n at S = 0.9: p / ((1 − S)·−ln(1 − r2/S)) = 20 /
    // (0.1·0.11778).
    EXPECT_NEAR(20 / (0.1 * -std::log(1 - 0.1 / 0.9)), 1698.04, 0.005);
}

TEST(PredictionCriteria, RowsWithAndWithoutASizeAndScaledLabels) {
    const Criteria list = criteria::shrinkage_and_optimism(20, 0.1, 0.6324, 0.9, 0.05);
    const auto ids = [](const std::vector<DerivedExtra>& rows) {
        std::vector<std::string> out;
        for (const DerivedExtra& r : rows)
            out.push_back(r.id);
        return out;
    };
    EXPECT_EQ(ids(criteria::rows(list, false, 0, 1)),
              (std::vector<std::string>{"n_shrinkage", "n_optimism"}));
    // Half a participant is no usable size, so the at-size rows are left out as if none were
    // given. From 1 on, each follows its criterion's own row.
    EXPECT_EQ(ids(criteria::rows(list, true, 0.5, 1)),
              (std::vector<std::string>{"n_shrinkage", "n_optimism"}));
    const std::vector<DerivedExtra> at_one = criteria::rows(list, true, 1, 1);
    EXPECT_EQ(ids(at_one), (std::vector<std::string>{"n_shrinkage", "shrinkage_at_size",
                                                     "n_optimism", "optimism_at_size"}));
    EXPECT_EQ(at_one[0].label, "Participants for a shrinkage factor of 0.9");
    EXPECT_EQ(at_one[1].label,
              "Expected shrinkage factor at this size (Van Houwelingen & Le Cessie)");
    // The shrinkage row holds the factor itself, the optimism row its quantity.
    EXPECT_EQ(at_one[1].value, criteria::expected_shrinkage(1, 20, 0.1));
    EXPECT_EQ(at_one[3].value, list[1].quantity(1));

    // The target scales the tolerated shortfall, 1 − 0.9 = 0.1, and not the factor 0.9; the label
    // keeps the unscaled figure and names the target beside it.
    const std::vector<DerivedExtra> half = criteria::rows(list, false, 0, 0.5);
    EXPECT_EQ(half[0].label,
              "Participants for a shrinkage factor of 0.9, scaled by the index target 0.5");
    EXPECT_EQ(half[1].label,
              "Participants for an optimism in Nagelkerke's R² of 0.05, scaled by "
              "the index target 0.5");
    // Half the allowances: a shrinkage factor of 0.95 and an optimism of 0.025.
    EXPECT_EQ(half[0].value,
              criteria::shrinkage_and_optimism(20, 0.1, 0.6324, 0.95, 0.05)[0].size_at(1));
    EXPECT_EQ(half[1].value,
              criteria::shrinkage_and_optimism(20, 0.1, 0.6324, 0.9, 0.025)[1].size_at(1));
    // A target within rounding error of 1 counts as 1, so the label gets no scaling text.
    EXPECT_EQ(criteria::rows(list, false, 0, 1 + 1e-13)[0].label, at_one[0].label);
}

TEST(PredictionCriteria, SizeOfTheParticipants) {
    using refusal_text::refused_on;
    EXPECT_EQ(refused_on(criteria::size_of({}, "participants")), "missing participants");
    EXPECT_EQ(refused_on(criteria::size_of({{"participants", 0.5}}, "participants")),
              "participants: at least one participant is required");
    EXPECT_EQ(*criteria::size_of({{"participants", 1}}, "participants"), 1);
    for (const double n : {nan, inf}) {
        EXPECT_EQ(refused_on(criteria::size_of({{"participants", n}}, "participants")),
                  "participants: the number of participants must be a finite number");
    }
    // Minus infinity gets the below-one message, not the finite-number one, so the order of the
    // two checks shows in the text.
    EXPECT_EQ(refused_on(criteria::size_of({{"participants", -inf}}, "participants")),
              "participants: at least one participant is required");
}

TEST(PredictionCriteria, IndexTargetOfTheRowsFallsBackToOne) {
    // A finite positive target is used as given; the fallback of 1 leaves the allowances unscaled.
    EXPECT_EQ(criteria::index_target({{"half_width_target", 0.5}}), 0.5);
    for (const double t : {0.0, -2.0, inf, nan})
        EXPECT_EQ(criteria::index_target({{"half_width_target", t}}), 1) << t;
    EXPECT_EQ(criteria::index_target({}), 1);
}

TEST(PredictionCriteria, BindingRowIsTheLargestSizeAndTheLaterOnATie) {
    const auto binding = [](std::vector<std::pair<std::string, std::optional<double>>> rows) {
        std::vector<AssumptionRow> table;
        for (auto& [id, value] : rows)
            table.push_back({id, "", value, "", std::nullopt, ParamRole::derived, {}});
        const IdMap<std::string> none;
        const Reported reported{Selection{none, none}, table};
        // Returned as an owning string, since `table` ends with this lambda.
        return std::string(criteria::binding_row(reported));
    };
    EXPECT_EQ(binding({{"n_shrinkage", 1699}, {"n_optimism", 528}, {"n_mape", 876}}),
              "n_shrinkage");
    EXPECT_EQ(binding({{"n_shrinkage", 500}, {"n_optimism", 500}}), "n_optimism");
    // Infinity stands for a criterion that is never met and outranks any finite size.
    EXPECT_EQ(binding({{"n_shrinkage", 500}, {"n_risk", inf}, {"n_optimism", 900}}), "n_risk");
    // Rows without a value, or not named "n_", never bind.
    EXPECT_EQ(binding({{"n_shrinkage", 5}, {"n_optimism", std::nullopt}, {"participants", 9e9}}),
              "n_shrinkage");
    // With no candidate row the id is empty rather than an error.
    EXPECT_EQ(binding({{"shrinkage_at_size", 0.9}}), "");
}

TEST(PredictionCriteria, OnlyPrecisionIsOfferedAndPowerIsRefused) {
    const std::vector<TargetAvailability> t = criteria::targets("validation sample");
    // Asserted, not expected: the indexing below would run past the end of a shorter list.
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0].target, InferenceTarget::precision);
    EXPECT_TRUE(t[0].available);
    for (std::size_t i = 1; i < t.size(); ++i)
        EXPECT_FALSE(t[i].available) << i;
    EXPECT_TRUE(t[1].reason->starts_with("A validation sample has no null hypothesis to reject"));
    EXPECT_EQ(t[2].reason, t[1].reason);
    EXPECT_EQ(t[3].reason, t[1].reason);
    EXPECT_EQ(t[4].target, InferenceTarget::assurance);
    EXPECT_TRUE(t[4].reason->starts_with("Assurance is not offered for these designs"));
    const ComputeError e = criteria::no_power("prediction-x", "validation sample");
    EXPECT_EQ(e, ComputeError::unsupported_target(
                     "prediction-x", "power",
                     "a validation sample has no null hypothesis to reject; size it to its "
                     "criteria with the Precision target"));
}

TEST(PredictionCriteria, SharedTextsInFrench) {
    // Held in a named variable so that the language stays French until the test ends.
    const auto french = i18n::scope(i18n::Lang::Fr);
    const Criteria list = criteria::shrinkage_and_optimism(20, 0.1, 0.6324, 0.9, 0.05);
    const std::vector<DerivedExtra> rows = criteria::rows(list, true, 10, 0.5);
    EXPECT_EQ(rows[0].label,
              "Participants pour un facteur de rétrécissement de 0,9, à l’échelle "
              "de la cible d’indice 0,5");
    (void)criteria::size_of({{"participants", 0.5}}, "participants");
    (void)criteria::size_of({{"participants", nan}}, "participants");
    (void)criteria::no_power("prediction-x", "x");
    // Has to come last: the discarded calls above are there only to make the refusal texts be
    // looked up first.
    french_texts::expect_no_missing_keys("methods.prediction.");
}

}  // namespace
}  // namespace sorvelt::prediction
