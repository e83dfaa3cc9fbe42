// The non-central-t pilot method against base R (the table's script names the
// version): powers from pt with ncp and qt (each checked in the script by
// integrating over the pilot's χ² law), sizes and detectable differences
// solved by the engine's searches and, with equal arms, as a user's request, inflation factors from
// qt with ncp, and Whitehead's optimal pilot by the same search written in R.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/engine/effect_search.hpp"
#include "core/engine/evaluation.hpp"
#include "methods/phase2/pilot_nct/pilot_nct.hpp"
#include "methods/phase2/pilot_nct/tests/derived_rows.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"

namespace sorvelt::phase2 {
namespace {

// Rows of the table fill these fields by position. All are doubles, so a column out of order would
// still compile and only show up as failed comparisons.
struct PowerCase {
    double d, s, k, r, n, alpha, power;
};
// The same table file is included once for each array, with a different macro defined each time.
// The #undef straight after keeps one selection from leaking into the next inclusion.
constexpr PowerCase powers[] = {
#define PILOT_NCT_POWERS
#include "methods/phase2/pilot_nct/tests/reference/pilot_nct_reference.inc"
#undef PILOT_NCT_POWERS
};

// Holds the two-arm pilot total rather than its degrees of freedom, so that one row can feed both
// the engine and a user's request. n is a whole number stored as a double.
struct SizeCase {
    double d, s, pilot_total, r, alpha, target, n;
};
constexpr SizeCase sizes[] = {
#define PILOT_NCT_SIZES
#include "methods/phase2/pilot_nct/tests/reference/pilot_nct_reference.inc"
#undef PILOT_NCT_SIZES
};

// No difference, SD or ratio: the inflation factor depends on none of them.
struct InflationCase {
    double k, alpha, target, factor;
};
constexpr InflationCase inflations[] = {
#define PILOT_NCT_INFLATIONS
#include "methods/phase2/pilot_nct/tests/reference/pilot_nct_reference.inc"
#undef PILOT_NCT_INFLATIONS
};

// smallest and largest are the two ends of the pilot totals that tie for the lowest overall total.
// The pilot's degrees of freedom are absent because the search varies them itself.
struct OptimumCase {
    double d, s, r, alpha, target, smallest, largest, overall;
};
constexpr OptimumCase optima[] = {
#define PILOT_NCT_OPTIMA
#include "methods/phase2/pilot_nct/tests/reference/pilot_nct_reference.inc"
#undef PILOT_NCT_OPTIMA
};

// Here d is the expected answer and comes last, unlike in the other tables that carry a
// difference.
struct DetectableCase {
    double s, k, r, n, alpha, target, d;
};
constexpr DetectableCase detectable[] = {
#define PILOT_NCT_DETECTABLE
#include "methods/phase2/pilot_nct/tests/reference/pilot_nct_reference.inc"
#undef PILOT_NCT_DETECTABLE
};

const PilotMainTrialNct method;

std::vector<DerivedExtra> rows_at(double d, double s, double k, double r, double alpha,
                                  double target) {
    return derived_rows::rows_of(method, {{"difference", d},
                                          {"pilot_sd", s},
                                          {"pilot_df", k},
                                          {"alpha", alpha},
                                          {"power_target", target},
                                          {"allocation_ratio", r}});
}

// Sets only the method, the target and the values; everything else in the request keeps its
// default.
ComputeRequest request(InferenceTarget target, RawValues values) {
    ComputeRequest r;
    r.method_id = "pilot-main-trial-nct";
    r.target = target;
    r.values = std::move(values);
    return r;
}

TEST(PilotNctReference, PowersAgreeWithPtInR) {
    // Guards against a shortened table, which would otherwise let the loop pass after checking
    // very little.
    ASSERT_GE(std::size(powers), 10u);
    for (const PowerCase& c : powers) {
        contract_inputs::Inputs in;
        in.nums = {
            {"difference", c.d}, {"pilot_sd", c.s}, {"pilot_df", c.k}, {"allocation_ratio", c.r}};
        in.sizes = {{"participants_per_arm", c.n}};
        const auto power = method.power(in.context({Frame::equality(), c.alpha, {}}));
        ASSERT_TRUE(power) << c.d << " " << c.k << " " << c.n;
        // The absolute part keeps the bound meaningful for powers near zero, the relative part
        // scales it for larger ones. At a power of 0.8 the allowance is 1e-11 + 8e-11 = 9e-11.
        EXPECT_NEAR(*power, c.power, 1e-11 + 1e-10 * c.power) << c.d << " " << c.k << " " << c.n;
    }
}

TEST(PilotNctReference, SizesAgreeWithTheSmallestWholeArmInR) {
    ASSERT_GE(std::size(sizes), 14u);
    for (const SizeCase& c : sizes) {
        // The engine's continuous search on the canonical numbers, unequal
        // arms included...
        contract_inputs::Inputs in;
        // The engine works on canonical numbers, so the total is turned into degrees of freedom by
        // hand: a pilot of 12 enters as 10.
        in.nums = {{"difference", c.d},
                   {"pilot_sd", c.s},
                   {"pilot_df", c.pilot_total - 2},
                   {"allocation_ratio", c.r}};
        const auto solved = in.solve(method, c.target, {Frame::equality(), c.alpha, {}});
        ASSERT_TRUE(solved) << c.d << " " << c.pilot_total << ": " << solved.error().text();
        EXPECT_EQ(*solved, static_cast<std::int64_t>(c.n)) << c.d << " " << c.pilot_total;
        // The request below sets no allocation ratio and so stands for equal arms only; unequal
        // rows end here.
        if (c.r != 1) continue;
        // ... and, with equal arms, a user's request entering the pilot's total.
        RawValues v = RawValues()
                          .set("difference", c.d)
                          .set("pilot_sd", c.s)
                          .set("pilot_participants_two_arm", c.pilot_total)
                          .set("alpha", c.alpha)
                          .set("power_target", c.target);
        // Selects the total as the spelling of the pilot, so that this route also exercises the
        // conversion the engine check did by hand.
        v.select_variant("pilot", "two_arm");
        const auto result =
            catalogue_checks::facade().compute(request(InferenceTarget::sample_size, v));
        ASSERT_TRUE(result) << c.d << " " << c.pilot_total << ": " << result.error().text();
        EXPECT_EQ(result->size.analysed("participants_per_arm"), static_cast<std::int64_t>(c.n))
            << c.d << " " << c.pilot_total;
    }
}

TEST(PilotNctReference, InflationFactorsAgreeWithQtInR) {
    for (const InflationCase& c : inflations) {
        // The difference of 0.5, the SD of 1 and the ratio of 1 are arbitrary but must be valid,
        // or no rows would come back at all.
        const auto factor =
            derived_rows::value_of(rows_at(0.5, 1, c.k, 1, c.alpha, c.target), "inflation_factor");
        // A missing row gives an empty optional, which has to stop the test before the dereference
        // below.
        ASSERT_TRUE(factor) << c.k;
        EXPECT_NEAR(*factor, c.factor, 1e-8 * c.factor) << c.k << " " << c.target;
    }
}

TEST(PilotNctReference, OptimalPilotsAgreeWithTheSearchInR) {
    for (const OptimumCase& c : optima) {
        // The 4 degrees of freedom are a filler that has to be at least 1 for any row to appear;
        // the optimum is the same for other valid values.
        const auto rows = rows_at(c.d, c.s, 4, c.r, c.alpha, c.target);
        // Exact equality is right because these are whole counts of participants. A missing row is
        // an empty optional, which compares unequal to a number and so fails the check.
        EXPECT_EQ(derived_rows::value_of(rows, "optimal_pilot_total_smallest"), c.smallest) << c.d;
        EXPECT_EQ(derived_rows::value_of(rows, "optimal_pilot_total_largest"), c.largest) << c.d;
        EXPECT_EQ(derived_rows::value_of(rows, "optimal_overall_total"), c.overall) << c.d;
    }
}

TEST(PilotNctReference, DetectableDifferencesAgreeWithUnirootInR) {
    // Built once, since it depends on the schema and the direction and not on a row. Power uses
    // |d|, so d and −d reach the same target; the same direction is set in each analysis below.
    const engine::EffectPlan plan =
        engine::effect_search(method.schema().params, method, Direction::higher_better);
    for (const DetectableCase& c : detectable) {
        contract_inputs::Inputs in;
        // The difference is left out because it is the unknown being solved for.
        in.nums = {{"pilot_sd", c.s}, {"pilot_df", c.k}, {"allocation_ratio", c.r}};
        in.sizes = {{"participants_per_arm", c.n}};
        const Analysis analysis{Frame::equality(), c.alpha, Direction::higher_better};
        const engine::Evaluation at{method, in.nums, in.choices, in.vectors, 1.0, analysis};
        const auto solved = engine::solve_effect(at, c.target, in.sizes, plan);
        ASSERT_TRUE(solved) << c.k << ": " << solved.error().text();
        EXPECT_NEAR(*solved, c.d, 1e-8) << c.k << " " << c.n;
        if (c.r != 1) continue;
        // Enters the pilot by its degrees of freedom, where the size test enters a total, so the
        // two tests cover different spellings.
        const RawValues v = RawValues()
                                .set("pilot_sd", c.s)
                                .set("pilot_df", c.k)
                                .set("participants_per_arm", c.n)
                                .set("alpha", c.alpha)
                                .set("power_target", c.target)
                                .select_variant("pilot", "df");
        const auto result =
            catalogue_checks::facade().compute(request(InferenceTarget::detectable_effect, v));
        ASSERT_TRUE(result) << c.k << ": " << result.error().text();
        EXPECT_NEAR(*result->achieved.get("detectable_effect"), c.d, 1e-8) << c.k << " " << c.n;
    }
}

}  // namespace
}  // namespace sorvelt::phase2
