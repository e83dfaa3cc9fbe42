// The exact one-sample Poisson test through its contract: critical counts,
// powers, attained levels, sizes and detectable rates against R's ppois and
// poisson.test, the bounded search against the walk it replaces, the limit
// on the reference count, the refusals in their order, the conversions, the
// derived rows, the sentence and the published examples.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/engine/effect_search.hpp"
#include "core/engine/size_search.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/dist/poisson.hpp"
#include "methods/rates/one_poisson/one_poisson.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::rates {
namespace {

using refusal_text::refused_on;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// One const instance serves all the tests, so whatever differs between them has to come in through
// the arguments.
const OnePoissonRate method;

// One reference case for power. A negative lower_count marks a case with no lower critical count,
// and attained is the level summed over the tails in use, to be compared with the third derived
// row.
struct PowerRow {
    double rate_null, rate, exposure, units, alpha;
    int one_sided;
    std::int64_t upper_count, lower_count;
    double power, attained;
};
// One reference case for the size search: n is the first size to reach target, power the power at
// n, and dips is nonzero when some size from n + 1 to 2n falls below the target again.
struct SizeRow {
    double rate_null, rate, exposure, alpha;
    int one_sided;
    double target;
    std::int64_t n;
    double power;
    int dips;
};
// One reference case for the detectable effect. The difference is on the canonical scale, and
// above tells whether the alternative lies over the reference, the side on which the solver is
// run.
struct DetectableRow {
    double rate_null, exposure, units, alpha, target;
    int above;
    double difference;
};

// One reference file feeds the three tables: the macro defined around each include selects the
// rows, and it is undefined straight after so that the next include does not pick up rows of
// another shape.
constexpr PowerRow powers[] = {
#define ONE_POISSON_POWERS
#include "methods/rates/one_poisson/tests/reference/one_poisson_reference.inc"
#undef ONE_POISSON_POWERS
};
constexpr SizeRow sizes[] = {
#define ONE_POISSON_SIZES
#include "methods/rates/one_poisson/tests/reference/one_poisson_reference.inc"
#undef ONE_POISSON_SIZES
};
constexpr DetectableRow detectable[] = {
#define ONE_POISSON_DETECTABLE
#include "methods/rates/one_poisson/tests/reference/one_poisson_reference.inc"
#undef ONE_POISSON_DETECTABLE
};

// A complete, valid design that each test alters before calling power(): reference 1, alternative
// 1.1, 1100 units, one-sided at 0.025. The exposure is left out, so it counts as 1.
struct Inputs {
    IdMap<double> nums{{"rate_null", 1}, {"rate_difference", 0.1}};
    IdMap<std::string> choices{{"tails", "one_sided"}};
    IdMap<std::vector<double>> vectors;
    IdMap<double> sizes{{"participants", 1100}};
    Analysis analysis{Frame::equality(), 0.025, Direction::higher_better};

    PowerContext context() const { return {nums, choices, vectors, sizes, analysis}; }
    std::expected<double, ComputeError> power() const { return method.power(context()); }
};

TEST(OnePoissonRate, CriticalCountsPowersAndLevelsAgreeWithR) {
    // Guards against a reference file that yields too few rows, where the loop would pass after
    // checking next to nothing.
    ASSERT_GE(std::size(powers), 150u);
    for (const PowerRow& r : powers) {
        const one_poisson::Design design{r.rate_null, r.rate, r.exposure, r.units};
        // The critical count functions take the level of a single tail, so a two-sided alpha is
        // halved here: 0.05 becomes 0.025 for each.
        const double a = r.one_sided ? r.alpha : r.alpha / 2;
        const double mu0 = design.reference_count();
        EXPECT_EQ(one_poisson::upper_critical_count(mu0, a),
                  static_cast<std::uint64_t>(r.upper_count))
            << mu0 << " " << a;
        const auto lower = one_poisson::lower_critical_count(mu0, a);
        if (r.lower_count < 0) {
            EXPECT_EQ(lower, std::nullopt) << mu0 << " " << a;
        } else {
            EXPECT_EQ(lower, static_cast<std::uint64_t>(r.lower_count)) << mu0 << " " << a;
        }
        // Each tail spends at most its level.
        EXPECT_LE(design.upper(a).attained, a);
        // This holds without a lower critical count as well, because lower() then reports an
        // attained level of 0.
        EXPECT_LE(design.lower(a).attained, a);
        Inputs in;
        in.nums = {{"rate_null", r.rate_null},
                   {"rate_difference", r.rate - r.rate_null},
                   {"exposure_per_unit", r.exposure}};
        in.sizes = {{"participants", r.units}};
        in.choices = {{"tails", r.one_sided ? "one_sided" : "two_sided"}};
        in.analysis.alpha = r.alpha;
        EXPECT_NEAR(*in.power(), r.power, 1e-7) << mu0 << " " << r.rate;
        const IdMap<std::string> variants;
        // The level is supplied twice: power() takes it from the analysis, whereas derived_extras
        // receives no analysis and reads it from the values.
        in.nums["alpha"] = r.alpha;
        const Values values{in.nums, in.vectors, Selection{variants, in.choices}};
        const auto rows = method.derived_extras(values, in.sizes);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_NEAR(rows[2].value, r.attained, 1e-7);
        // The whole critical count never spends more than the nominal level.
        EXPECT_LE(rows[2].value, r.alpha);
    }
}

// The walk from ⌊μ₀⌋ one count at a time, which the bounded search replaces.
std::uint64_t walked_upper(double mu0, double a) {
    std::uint64_t k = static_cast<std::uint64_t>(std::floor(mu0));
    // Moves down while the count below also satisfies the level, which happens when the level is
    // large and the critical count lies under the mean. The test k >= 1 comes first because k is
    // unsigned and k - 1 would wrap at 0.
    while (k >= 1 && dist::poisson_sf(k - 1, mu0) <= a)
        --k;
    // Moves up to the first count whose tail is within the level. After the loop above, at most
    // one of the two loops has moved k.
    while (dist::poisson_sf(k, mu0) > a)
        ++k;
    return k;
}

std::optional<std::uint64_t> walked_lower(double mu0, double a) {
    // With a mean of 3, P(X = 0) ≈ 0.0498: at a level of 0.025 even a count of 0 is too likely and
    // there is no critical count, while at 0.05 the answer is 0, as P(X ≤ 1) ≈ 0.199.
    if (dist::poisson_cdf(0, mu0) > a) return std::nullopt;
    std::uint64_t k = static_cast<std::uint64_t>(std::floor(mu0));
    // No guard at 0 is needed: the early return has established that the tail at 0 is within the
    // level, so the loop stops there at the latest. With mean 1 and level 0.5 it starts at 1,
    // where P(X ≤ 1) ≈ 0.736, and steps down to 0.
    while (dist::poisson_cdf(k, mu0) > a)
        --k;
    // Looks one count ahead, so k ends on the last count within the level and not on the first
    // beyond it.
    while (dist::poisson_cdf(k + 1, mu0) <= a)
        ++k;
    return k;
}

TEST(OnePoissonRate, TheBoundedSearchFindsTheCountsOfTheWalk) {
    // The means below 1 start the walk at 0, and 2.9999 and 3.0 start it at 2 and 3 though the
    // laws are almost the same. The levels 0.5 and 0.8 put critical counts on the other side of
    // the mean from the usual one, so both directions of the search are exercised.
    for (const double mu0 : {1e-9, 0.01, 0.3, 1.0, 2.9999, 3.0, 7.5, 20.0, 99.99, 1234.5, 8e4}) {
        for (const double a : {1e-6, 0.005, 0.0125, 0.025, 0.05, 0.1, 0.5, 0.8}) {
            EXPECT_EQ(one_poisson::upper_critical_count(mu0, a), walked_upper(mu0, a))
                << mu0 << " " << a;
            EXPECT_EQ(one_poisson::lower_critical_count(mu0, a), walked_lower(mu0, a))
                << mu0 << " " << a;
        }
    }
}

TEST(OnePoissonRate, SizesAreTheFirstToReachTheTargetAsInR) {
    const SizeAxis axis = SizeAxis::participants("participants", "Units");
    for (const SizeRow& r : sizes) {
        Inputs in;
        in.nums = {{"rate_null", r.rate_null},
                   {"rate_difference", r.rate - r.rate_null},
                   {"exposure_per_unit", r.exposure}};
        // The units are the unknown here, so the default of 1100 is removed before the solver
        // runs.
        in.sizes.clear();
        in.choices = {{"tails", r.one_sided ? "one_sided" : "two_sided"}};
        in.analysis.alpha = r.alpha;
        const engine::Evaluation at{method, in.nums, in.choices, in.vectors, 1.0, in.analysis};
        const auto solved = engine::solve_size(at, r.target, in.sizes, axis, "sample_size");
        ASSERT_TRUE(solved) << solved.error().text();
        // The size must match exactly, with no tolerance: being one unit out would mean that the
        // search missed the first crossing or stopped short of it.
        EXPECT_EQ(solved->whole, r.n) << r.rate_null << " " << r.rate;
        in.sizes["participants"] = static_cast<double>(r.n);
        EXPECT_NEAR(*in.power(), r.power, 1e-7);
        // Where a larger size falls below the target again the answer stays
        // the first crossing.
        if (r.dips) {
            bool dipped = false;
            // Power is not monotone in the size. The critical count is a whole number, and when an
            // extra unit pushes it up by one the power can drop. The scan stops at the first such
            // drop and looks no further than twice the solved size.
            for (std::int64_t m = r.n + 1; m <= 2 * r.n && !dipped; ++m) {
                in.sizes["participants"] = static_cast<double>(m);
                dipped = *in.power() < r.target;
            }
            EXPECT_TRUE(dipped) << r.rate;
        }
    }
}

TEST(OnePoissonRate, DetectableRatesAgreeWithR) {
    for (const DetectableRow& r : detectable) {
        Inputs in;
        // Assigning the whole map drops the default rate_difference, which is the quantity to be
        // solved for.
        in.nums = {{"rate_null", r.rate_null}, {"exposure_per_unit", r.exposure}};
        in.sizes = {{"participants", r.units}};
        in.analysis.alpha = r.alpha;
        if (r.above) {
            const ParameterSchema schema = method.schema();
            // The search plan is built from the schema's own parameters and for the higher
            // direction, which is why only rows above the reference go through the solver.
            const engine::EffectPlan plan =
                engine::effect_search(schema.params, method, Direction::higher_better);
            const engine::Evaluation at{method, in.nums, in.choices, in.vectors, 1.0, in.analysis};
            const auto solved = engine::solve_effect(at, r.target, in.sizes, plan);
            ASSERT_TRUE(solved) << solved.error().text();
            EXPECT_NEAR(*solved, r.difference, 1e-6) << r.rate_null << " " << r.units;
        }
        // Below the reference, the lower test's power at R's root is the target.
        in.nums["rate_difference"] = r.difference;
        // Run for rows on both sides: the reference difference is put back into the power
        // function, which checks the root without relying on the solver.
        EXPECT_NEAR(*in.power(), r.target, 1e-9) << r.rate_null << " " << r.units;
    }
}

TEST(OnePoissonRate, TheLowerTailWithoutACriticalCountHasNoPower) {
    // A mean of 3 under the reference: P(X = 0) = e⁻³ ≈ 0.0498 exceeds 0.01.
    const one_poisson::Design design{1, 1 - 0.8, 1, 3};
    // The tail is refused as a whole, so both its power and its attained level are exactly 0
    // instead of a small positive number.
    const one_poisson::TailTest lower = design.lower(0.01);
    EXPECT_EQ(lower.power, 0.0);
    EXPECT_EQ(lower.attained, 0.0);
    Inputs in;
    in.nums["rate_difference"] = -0.8;
    in.sizes["participants"] = 3;
    in.analysis.alpha = 0.01;
    EXPECT_EQ(*in.power(), 0.0);
    // Two-sided the upper tail still counts.
    in.choices["tails"] = "two_sided";
    // The level 0.01 is halved to 0.005, still below 0.0498, so the lower tail adds nothing and
    // the sum is the upper tail alone. Exact equality works because the design's rate is written
    // as 1 - 0.8, which gives the same double as adding -0.8 to 1; the literal 0.2 is a different
    // one.
    EXPECT_EQ(*in.power(), design.upper(0.005).power);
    EXPECT_GT(*in.power(), 0.0);
}

TEST(OnePoissonRate, TwoSidedAddsBothTailsAtHalfTheLevel) {
    Inputs in;
    in.choices["tails"] = "two_sided";
    in.analysis.alpha = 0.05;
    const one_poisson::Design design{1, 1.1, 1, 1100};
    EXPECT_EQ(*in.power(), design.upper(0.025).power + design.lower(0.025).power);
    // One-sided follows the direction of the anticipated rate.
    in.choices["tails"] = "one_sided";
    // The one-sided test spends the whole 0.05 on its tail, where the two-sided one gave 0.025 to
    // each.
    EXPECT_EQ(*in.power(), design.upper(0.05).power);
    in.nums["rate_difference"] = -0.1;
    EXPECT_EQ(*in.power(), (one_poisson::Design{1, 0.9, 1, 1100}.lower(0.05).power));
}

// Several inputs start out wrong and are put right one at a time, so each message shows which
// check comes next. The bad sidedness is there from the first call but is reported last, after the
// rates, the exposure and the units.
TEST(OnePoissonRate, RefusalsInTheirOrder) {
    Inputs in;
    in.choices["tails"] = "both";
    in.nums.clear();
    in.sizes.clear();
    EXPECT_EQ(refused_on(in.power()), "missing rate_null");
    for (const double bad : {0.0, -1.0, inf, nan}) {
        in.nums["rate_null"] = bad;
        // The 45 characters compared are the fixed part of the message; what follows is the
        // printed value, which differs for each bad input.
        EXPECT_EQ(refused_on(in.power()).substr(0, 45),
                  "rate_null: a rate must be a positive number, ");
    }
    in.nums["rate_null"] = 1;
    EXPECT_EQ(refused_on(in.power()), "missing rate_difference");
    // The canonical difference may be negative, but the rate it leads to must stay above 0: 1 − 1
    // = 0 is refused here, and 1 − 1.5 = −0.5 below.
    in.nums["rate_difference"] = -1;
    EXPECT_EQ(refused_on(in.power()), "rate_difference: the alternative rate 0 must be positive");
    in.nums["rate_difference"] = -1.5;
    EXPECT_EQ(refused_on(in.power()),
              "rate_difference: the alternative rate \u22120.5 must be positive");
    // Adding or taking away 2e-16 does change the double 1, so a plain equality test would let
    // these through. The check therefore has a small tolerance, and the 1e-15 used next lies
    // outside it.
    for (const double none : {0.0, 2e-16, -2e-16}) {
        in.nums["rate_difference"] = none;
        EXPECT_EQ(refused_on(in.power()),
                  "rate_difference: the alternative rate equals the reference: nothing to detect")
            << none;
    }
    in.nums["rate_difference"] = 1e-15;
    in.nums["exposure_per_unit"] = 0;
    EXPECT_EQ(refused_on(in.power()),
              "exposure_per_unit: the exposure per unit must be a positive number, got 0");
    // An absent exposure is not an error, unlike a zero one: it counts as 1 and the checks move on
    // to the units.
    in.nums.erase("exposure_per_unit");
    EXPECT_EQ(refused_on(in.power()), "missing participants");
    in.sizes["participants"] = 0.5;
    EXPECT_EQ(refused_on(in.power()), "participants: at least one unit of exposure is required");
    // A size a rounding error away from a whole number passes the units check, which brings the
    // sidedness check into view.
    in.sizes["participants"] = 12.0000000001;
    EXPECT_EQ(refused_on(in.power()), "tails: `both` is not one of the sidedness options");
    in.choices["tails"] = "one_sided";
    EXPECT_EQ(refused_on(in.power()), "answered");
    // 12.0000000001 units count as 12.
    const double at_12 = *in.power();
    in.sizes["participants"] = 12;
    EXPECT_EQ(*in.power(), at_12);
}

TEST(OnePoissonRate, AReferenceCountAboveTheLimitIsRefusedNamingIt) {
    Inputs in;
    in.nums["rate_null"] = 10;
    in.sizes["participants"] = 1e7;  // μ₀ = 10⁸ exactly: admitted
    EXPECT_TRUE(in.power());
    // One more unit gives 10 × 10000001 = 100000010, the figure printed in the message. The limit
    // itself is still admitted.
    in.sizes["participants"] = 1e7 + 1;
    EXPECT_EQ(refused_on(in.power()),
              "participants: the count expected under the reference, λ₀ × exposure × units = "
              "100000010, is above 100000000, the largest for which the exact Poisson tails are "
              "computed accurately; an asymptotic method sizes designs of that order");
    // The limit is on the product, not on the units: halving the exposure brings the same size
    // down to a count of 50000005, which is accepted.
    in.nums["exposure_per_unit"] = 0.5;
    EXPECT_TRUE(in.power());
    // A size the search would never reach, typed by hand, is refused the same way.
    in.sizes["participants"] = 1e300;
    EXPECT_EQ(refused_on(in.power()).substr(0, 14), "participants: ");
    // A count that overflows is refused without printing it.
    in.nums["exposure_per_unit"] = 1e10;
    // The product 10 × 1e10 × 1e300 = 1e311 is beyond the largest double, about 1.8e308, so there
    // is no finite figure to quote. The 5e300 before it was still finite.
    EXPECT_EQ(refused_on(in.power()),
              "participants: the count expected under the reference, λ₀ × exposure × units, "
              "overflows, far above 100000000, the largest for which the exact Poisson tails are "
              "computed accurately");
    in.nums["exposure_per_unit"] = 0.5;
    const IdMap<std::string> variants;
    const Values values{in.nums, in.vectors, Selection{variants, in.choices}};
    const auto rows = method.derived_extras(values, in.sizes);
    // The effect size and the expected events need no Poisson tail and are still reported; there
    // is no row for the attained level.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].id, "expected_events");
}

// The three forms are given inconsistent values on purpose, alternatives of 3, 2.5 and 2.7 against
// a reference of 2, so a conversion that read the wrong one would return a visibly different
// number.
TEST(OnePoissonRate, Conversions) {
    IdMap<double> nums{
        {"rate_null", 2}, {"rate", 3}, {"rate_ratio", 1.25}, {"rate_difference", 0.7}};
    const IdMap<std::vector<double>> vectors;
    const IdMap<std::string> none;
    const Values values{nums, vectors, Selection{none, none}};
    EXPECT_EQ(method.to_canonical("effect", "rate", values).value(), 1.0);
    EXPECT_EQ(method.to_canonical("effect", "rate_ratio", values).value(), 2 * 0.25);
    EXPECT_EQ(method.to_canonical("effect", "rate_difference", values).value(), 0.7);
    EXPECT_EQ(method.to_canonical("effect", "percent", values).error(),
              ComputeError::unknown_variant("effect", "percent"));
    EXPECT_EQ(method.to_canonical("baseline", "rate", values).error(),
              ComputeError::unknown_group("baseline"));
    using Ids = std::vector<IdValue>;
    // Here the difference is the source: 2 + 0.7 = 2.7 as a rate, and 2.7 / 2 = 1.35 as a ratio.
    // The rate and ratio stored in the map are ignored.
    EXPECT_EQ(method.from_canonical("effect", "rate", values), (Ids{{"rate", 2.7}}));
    EXPECT_EQ(method.from_canonical("effect", "rate_ratio", values),
              (Ids{{"rate_ratio", 2.7 / 2}}));
    EXPECT_EQ(method.from_canonical("effect", "rate_difference", values),
              (Ids{{"rate_difference", 0.7}}));
    // The values object sees later edits of nums, so it is not rebuilt. A ratio to a reference of
    // 0 does not exist, and the conversion returns nothing.
    nums["rate_null"] = 0;
    EXPECT_EQ(method.from_canonical("effect", "rate_ratio", values), std::nullopt);
    nums.erase("rate_null");
    // A missing reference is not an error on the way to the canonical scale: the call succeeds and
    // holds an empty result, whereas an unknown group or variant gives an error.
    EXPECT_EQ(method.to_canonical("effect", "rate", values).value(), std::nullopt);
    EXPECT_EQ(method.from_canonical("effect", "rate", values), std::nullopt);
}

TEST(OnePoissonRate, DerivedRowsAndTheirConditions) {
    IdMap<double> nums{{"rate_null", 1}, {"rate_difference", 0.1}, {"alpha", 0.05}};
    const IdMap<std::vector<double>> vectors;
    const IdMap<std::string> variants;
    IdMap<std::string> choices;
    const Values values{nums, vectors, Selection{variants, choices}};
    std::vector<DerivedExtra> rows = method.derived_extras(values, {{"participants", 1100}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, "effect_size");
    // The effect size divides the difference by the square root of the alternative rate, not of
    // the reference: 0.1 / √1.1 ≈ 0.095.
    EXPECT_EQ(rows[0].value, 0.1 / std::sqrt(1.1));
    EXPECT_EQ(rows[1].id, "expected_events");
    // The expected events are those under the alternative, 1210 here, not the 1100 expected under
    // the reference.
    EXPECT_EQ(rows[1].value, 1100 * 1.1);
    const one_poisson::Design design{1, 1.1, 1, 1100};
    // No sidedness has been chosen yet, and the level is that of the two-sided test, with 0.05
    // split between the tails.
    EXPECT_EQ(rows[2].value, design.upper(0.025).attained + design.lower(0.025).attained);
    EXPECT_LE(rows[2].value, 0.05);
    choices["tails"] = "one_sided";
    EXPECT_EQ(method.derived_extras(values, {{"participants", 1100}})[2].value,
              design.upper(0.05).attained);
    // The derived rows do not refuse bad input as power() does: too few units, no units at all or
    // an alternative rate of 0 give an empty list.
    EXPECT_TRUE(method.derived_extras(values, {{"participants", 0.5}}).empty());
    EXPECT_TRUE(method.derived_extras(values, {}).empty());
    nums["rate_difference"] = -1;
    EXPECT_TRUE(method.derived_extras(values, {{"participants", 10}}).empty());
}

TEST(OnePoissonRate, Sentence) {
    CanonicalSet values;
    values.nums = {{"rate_null", 1}, {"rate_difference", 0.1}, {"alpha", 0.025}};
    const DesignSize size{{{"participants", SizeStage::analysed, 1100, 1100, true},
                           {"participants", SizeStage::recruited, 1223, 1223, true}}};
    IdMap<std::string> choices{{"tails", "one_sided"}};
    const IdMap<std::string> variants;
    const Reported reported{Selection{variants, choices}, {}};
    EXPECT_EQ(method.justification(values, size, reported, 0.90015),
              "A single-group study requires 1100 units of exposure (1223 recruited after "
              "dropout inflation) for the exact Poisson test of the event rate against a "
              "reference of 1 to have 90.0% power at a one-sided significance level of 0.025 to "
              "detect a rate of 1.1 (Guenther 1977; PASS chapter 412). The total count is "
              "referred to its Poisson distribution under the reference, so the type I error "
              "actually spent is at most the nominal level.");
    // The reported object sees this change without being rebuilt, so the choices map must outlive
    // it.
    choices["tails"] = "two_sided";
    const DesignSize plain{{{"participants", SizeStage::analysed, 1100, 1100, true}}};
    EXPECT_NE(method.justification(values, plain, reported, 0.9)
                  .find("requires 1100 units of exposure for the exact"),
              std::string::npos);
    EXPECT_NE(method.justification(values, plain, reported, 0.9).find("a two-sided significance"),
              std::string::npos);
    // Only the exact id "two_sided" is worded as two-sided; another spelling falls back to
    // one-sided in the sentence, where power() refuses an unknown option.
    choices["tails"] = "Two_sided";
    EXPECT_NE(method.justification(values, plain, reported, 0.9).find("a one-sided significance"),
              std::string::npos);
    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_NE(method.justification(values, plain, reported, 0.9)
                  .find("Une étude à un seul groupe requiert 1\u202F100 unités d’exposition"),
              std::string::npos);
}

TEST(OnePoissonRate, PublishedExamplesInTheirOrder) {
    const std::vector<Fixture> all = method.fixtures();
    // The count and the positions below pin the order: the last table starts at index 21 and its
    // 135 entries run to 155. Inserting a fixture earlier shifts the indices after it.
    ASSERT_EQ(all.size(), 156u);
    EXPECT_EQ(all[0].id, "pass-412-ex1-n12-l1.1");
    EXPECT_EQ(all[0].description,
              "Reference rate 1, alternative 1.1, 12 months, one-sided 0.025 => "
              "power 0.0484");
    // The published power has four decimals, so rounding alone can put it off by 5e-5; the
    // tolerance sits just above that.
    EXPECT_EQ(all[0].tolerance, 6e-5);
    EXPECT_EQ(all[10].id, "pass-412-ex2-l1.1");
    EXPECT_EQ(all[10].expected, 1100);
    EXPECT_EQ(all[15].id, "pass-412-ex4-guenther");
    EXPECT_EQ(all[16].id, "breslow-day-1987-example-7-1-alpha-0.05");
    EXPECT_EQ(all[18].id, "breslow-day-1987-example-7-1-alpha-0.01-power-0.5");
    // The source gives a relative risk and the fixture the canonical difference. With a reference
    // of 1 that is 1.58 - 1, left as a subtraction so that the doubles compare equal.
    EXPECT_EQ(all[18].expected, 1.58 - 1);
    EXPECT_EQ(all[21].id, "breslow-day-1987-table-7-3a-e1-power-0.5");
    EXPECT_EQ(all[155].id, "breslow-day-1987-table-7-3a-e100-power-0.99");
    EXPECT_EQ(all[155].description,
              "an expected 100 cases, one-sided 0.05, power 0.99 => a relative risk of 1.45");
    for (const Fixture& f : all) {
        EXPECT_TRUE(f.modifiers.empty());
        EXPECT_EQ(f.values.values.at("tails"), ParamValue::choice("one_sided"));
        // Leaving the exposure out makes the published examples also exercise its default of 1.
        EXPECT_FALSE(f.values.values.contains("exposure_per_unit"));
    }
}

}  // namespace
}  // namespace sorvelt::rates
