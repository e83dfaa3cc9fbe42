// Co-primary continuous endpoints through the method contract: its schema,
// the order of its refusals, the joint power against its limiting forms and
// against mpmath (reference/make_co_primary_reference.py), the derived rows
// and the sentences in English and French.

#include <gtest/gtest.h>

#include <limits>

#include <boost/math/distributions/normal.hpp>
#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/dist/tests/accuracy.hpp"
#include "methods/means/co_primary_endpoints/co_primary_endpoints.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"

namespace sorvelt::means {
namespace {

// One joint power to compare, with the whole design that gives it. Both row types are declared
// ahead of the include because the tables it brings in are made of them.
struct CoPrimaryPowerRow {
    std::vector<double> effects;
    double rho, n, ratio, alpha;
    bool one_sided;
    double power;
};
// One solved size to compare. It carries neither a level nor a sidedness, because every size is
// solved one-sided at 0.025.
struct CoPrimarySizeRow {
    std::vector<double> effects;
    double rho, ratio, target;
    std::int64_t size;
    double power;
};
#include "methods/means/co_primary_endpoints/tests/reference/co_primary_reference.inc"

using contract_inputs::Inputs;
using contract_inputs::param_of;
using contract_inputs::reason_of;

const CoPrimaryEndpoints co_primary;

// Builds the smallest complete set of inputs: effects, correlation, size and sidedness. The
// allocation ratio is left out, so a test that wants unequal arms adds it afterwards.
Inputs design(std::vector<double> effects, double rho, double n, bool one_sided = true) {
    Inputs in;
    in.vectors["standardised_effect"] = std::move(effects);
    in.nums["endpoint_correlation"] = rho;
    in.sizes["participants_per_group"] = n;
    in.choices["tails"] = one_sided ? "one_sided" : "two_sided";
    return in;
}

// The usual analysis of these tests. Its 0.025 belongs with the one-sided default of design(); a
// two-sided design needs 0.05 to reach the same critical value.
const Analysis at_0025{Frame::equality(), 0.025, Direction::higher_better};

TEST(CoPrimary, IdentityAndSchema) {
    EXPECT_EQ(co_primary.id(), "means-co-primary-endpoints");
    // The comparison is ordered, so swapping the two modifiers fails as surely as dropping one.
    EXPECT_TRUE(std::ranges::equal(co_primary.admitted_modifiers(),
                                   std::vector<std::string_view>{"allocation", "dropout"}));
    EXPECT_EQ(co_primary.effect_param(), "standardised_effect_common");
    const ParameterSchema s = co_primary.schema();
    // Asserted rather than expected, since the lines below index the parameters by position and
    // would read past the end of a shorter list.
    ASSERT_EQ(s.params.size(), 4u);
    EXPECT_EQ(s.params[0].param_type,
              (ParamType{ParamType::Integer{Bounds{2.0, 64.0, false, false}}}));
    const auto* vector = s.params[1].param_type.if_vector();
    // Stops the test before the pointer is dereferenced if the second parameter is no longer a
    // vector.
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(vector->length_param, "endpoints");
    EXPECT_EQ(vector->fill, VectorFill::constant(0.3));
    EXPECT_EQ(vector->bounds, (Bounds{0.0, std::nullopt, true, false}));
    // Labels count from 1 while the index counts from 0.
    EXPECT_EQ(s.params[1].param_type.element_label_at(0), "Endpoint 1");
    EXPECT_EQ(*s.params[2].param_type.bounds(), (Bounds{0.0, 1.0, false, false}));
    EXPECT_EQ(s.params[3].id, "tails");
    EXPECT_EQ(s.params[3].label, "Sidedness of the equality test");
    EXPECT_TRUE(s.groups.empty());
    EXPECT_EQ(s.size_axes[0].id, "participants_per_group");
    // An unavailable target must also say why, hence the check on the reason beside the flag.
    EXPECT_FALSE(s.targets[2].available);
    EXPECT_TRUE(s.targets[2].reason);
    EXPECT_FALSE(s.targets[3].available);
    // Empty inputs are enough here: the schema has no groups, so the conversion is refused for its
    // group whatever the values are.
    Inputs in;
    EXPECT_EQ(co_primary.to_canonical("effect", "x", in.values()).error().kind_name(),
              "unknown_parameterisation");
}

// Each step mends or breaks one input and checks which parameter the next refusal names. The
// inputs carry over from step to step, so the statements cannot be reordered without changing what
// is tested.
TEST(CoPrimary, RefusalsInTheirOrder) {
    Inputs in;
    EXPECT_EQ(param_of(co_primary.power(in.context()).error()), "standardised_effect");
    // A vector that is present but empty is refused under the same parameter as a missing one.
    in.vectors["standardised_effect"] = {};
    EXPECT_EQ(param_of(co_primary.power(in.context()).error()), "standardised_effect");
    in.vectors["standardised_effect"] = {0.2, 0.3};
    EXPECT_EQ(param_of(co_primary.power(in.context()).error()), "endpoint_correlation");
    // The correlation is already out of range, yet the missing size is what gets named: presence
    // is checked for the inputs before the correlation's range.
    in.nums["endpoint_correlation"] = 1.2;
    EXPECT_EQ(param_of(co_primary.power(in.context()).error()), "participants_per_group");
    // The correlation before the size.
    in.sizes["participants_per_group"] = 0.5;
    // Both values are now present and both are wrong, 1.2 and 0.5, so this pins which range check
    // runs first.
    EXPECT_EQ(reason_of(co_primary.power(in.context()).error()),
              "a correlation must lie in [0, 1]; got 1.2");
    // NaN fails every ordered comparison, so a range check written as two plain rejections would
    // let it through; it must be refused like 1.2.
    in.nums["endpoint_correlation"] = std::nan("");
    EXPECT_EQ(param_of(co_primary.power(in.context()).error()), "endpoint_correlation");
    in.nums["endpoint_correlation"] = 0.5;
    EXPECT_EQ(co_primary.power(in.context()).error(),
              ComputeError::invalid_parameter("participants_per_group",
                                              "at least one participant per group is required"));
    in.sizes["participants_per_group"] = 10;
    // Zero is the edge of the positive range and must itself be refused.
    in.nums["allocation_ratio"] = 0;
    EXPECT_EQ(co_primary.power(in.context()).error(),
              ComputeError::invalid_parameter("allocation_ratio",
                                              "the allocation ratio must be positive"));
    in.nums["allocation_ratio"] = 1;
    in.choices["tails"] = "both";
    EXPECT_EQ(param_of(co_primary.power(in.context()).error()), "tails");
    // Leaving the sidedness out is allowed, unlike an unknown value, so the power now comes
    // through.
    in.choices.erase("tails");
    EXPECT_TRUE(co_primary.power(in.context()).has_value());
}

// Checks the joint power where it has a closed form, using normal probabilities computed
// independently with Boost.
TEST(CoPrimary, TheJointPowerAtItsLimits) {
    const boost::math::normal phi;
    const double z = boost::math::quantile(phi, 0.975);
    // The standard error is √(2/200) = 0.1, so effects of 0.2 and 0.35 lie 2 and 3.5 standard
    // errors from zero. Less the critical value of about 1.96, the separate powers are about 0.52
    // and 0.94.
    const double se = std::sqrt(2.0 / 200);
    const double weak = boost::math::cdf(phi, 0.2 / se - z);
    // The first check below enters this effect as −0.35 and still expects the same power, so the
    // sign of an effect must not matter.
    const double strong = boost::math::cdf(phi, 0.35 / se - z);
    // Uncorrelated: the product of the separate powers; fully correlated:
    // the weakest endpoint alone.
    EXPECT_NEAR(*co_primary.power(design({0.2, -0.35}, 0, 200).context(at_0025)), weak * strong,
                1e-15);
    // The weaker effect comes second here, so a result that merely used the first endpoint would
    // fail.
    EXPECT_NEAR(*co_primary.power(design({0.35, 0.2}, 1, 200).context(at_0025)), weak, 1e-15);
    // One-sided at 0.025 and two-sided at 0.05 share the critical value.
    const Analysis at_005{Frame::equality(), 0.05, Direction::higher_better};
    // Compared exactly, not within a tolerance. It also means that the two-sided power leaves out
    // rejections in the opposite tail, which would make it slightly larger than the one-sided one.
    EXPECT_EQ(*co_primary.power(design({0.2, 0.3}, 0.4, 150).context(at_0025)),
              *co_primary.power(design({0.2, 0.3}, 0.4, 150, false).context(at_005)));
    // 516 per group is the least for two effects of 0.2 (about 0.8007 and
    // 0.7997 at 516 and 515).
    for (const double n : {515.0, 516.0}) {
        // At 516 the effect is about 3.21 standard errors, which gives each endpoint a power of
        // about 0.895; its square is the 0.8007 above.
        const double each = boost::math::cdf(phi, 0.2 / std::sqrt(2 / n) - z);
        const double joint = *co_primary.power(design({0.2, 0.2}, 0, n).context(at_0025));
        EXPECT_NEAR(joint, each * each, 1e-15);
        // Holds both ways: the target must be met at 516 and missed at 515, which makes 516 the
        // least size and not just a sufficient one.
        EXPECT_EQ(joint >= 0.8, n == 516) << n;
    }
    // The search must arrive at the size the loop has just pinned, although the inputs enter a
    // size of 0.
    EXPECT_EQ(design({0.2, 0.2}, 0, 0).solve(co_primary, 0.8, at_0025), 516);
}

// Compares powers within a tolerance and sizes exactly, over the reference tables.
TEST(CoPrimary, JointPowersAndSizesAgreeWithMpmath) {
    dist::testing::WorstError error("co-primary joint power against mpmath");
    for (const CoPrimaryPowerRow& row : co_primary_power_rows) {
        Inputs in = design(row.effects, row.rho, row.n, row.one_sided);
        in.nums["allocation_ratio"] = row.ratio;
        // Level and sidedness both come from the row here, unlike the size rows further down.
        const auto power =
            co_primary.power(in.context({Frame::equality(), row.alpha, Direction::higher_better}));
        // A refused design ends the test with its error text, as there would be no power to
        // dereference.
        ASSERT_TRUE(power.has_value()) << power.error().text();
        // Records the error together with the design that produced it, so a failure can be traced
        // to its endpoint count, correlation, size and ratio.
        error.absolute(*power, row.power,
                       dist::testing::at("K", static_cast<double>(row.effects.size()), "rho",
                                         row.rho, "n", row.n, "r", row.ratio));
    }
    // Placed after the loop because it judges the worst error over all the power rows at once.
    error.expect_below(1e-12);
    for (const CoPrimarySizeRow& row : co_primary_size_rows) {
        Inputs in = design(row.effects, row.rho, 0);
        // Removes the 0 that design() entered, so the search starts with no size given.
        in.sizes.clear();
        in.nums["allocation_ratio"] = row.ratio;
        // Sizes are whole numbers, so there is no tolerance: a power slightly off near the target
        // would show up as a size one too large or too small.
        EXPECT_EQ(in.solve(co_primary, row.target, at_0025), row.size)
            << row.effects.size() << " endpoints, rho " << row.rho << ", r " << row.ratio;
    }
}

TEST(CoPrimary, DerivedRows) {
    // The NaN stands for an effect not yet entered. It must be skipped, leaving 0.25 as the
    // smallest of 0.4, 0.25 and 0.3.
    Inputs in = design({0.4, std::nan(""), 0.25, 0.3}, 0, 100);
    in.nums["allocation_ratio"] = 2;
    const auto rows = co_primary.derived_extras(in.values(), in.sizes);
    // Asserted because the rows are then read by index.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (DerivedExtra{"weakest_endpoint",
                                     "Smallest standardised effect, which tends to decide the "
                                     "trial",
                                     0.25}));
    EXPECT_EQ(rows[1].id, "participants_treatment");
    // A ratio of 2 on 100 control participants gives 200 on treatment, and the total below is 100
    // + 200 = 300.
    EXPECT_EQ(rows[1].value, 200);
    EXPECT_EQ(rows[2].id, "participants_total");
    EXPECT_EQ(rows[2].value, 300);
    // Without effects there is no weakest endpoint to state, and without a ratio no separate
    // treatment size, so just the total of 2 × 100 is left.
    in.nums.erase("allocation_ratio");
    in.vectors.clear();
    const auto equal = co_primary.derived_extras(in.values(), in.sizes);
    ASSERT_EQ(equal.size(), 1u);
    EXPECT_EQ(equal[0].value, 200);
}

// Wraps an analysed size and an optional recruited one as a solved design on this method's size
// axis.
DesignSize per_group(std::int64_t n, std::optional<std::int64_t> recruited) {
    return contract_inputs::solved("participants_per_group", n, recruited);
}

// Found by fuzzing: a vast allocation ratio or size takes the totals the
// sentence states beyond the exact counts; instead of overflowing, each tells
// the watching computation, which refuses the result, and the bound stands in.
TEST(CoPrimary, TheTotalsOfAbsurdSizesPassTheExactCounts) {
    CanonicalSet values;
    // 50 × 1e290 is far beyond any 64-bit integer, so converting the treatment size directly would
    // be undefined.
    values.nums = {{"endpoints", 2}, {"alpha", 0.025}, {"allocation_ratio", 1e290}};
    const IdMap<std::string> none;
    const Reported reported{Selection{none, none}, {}, InferenceTarget::power};
    {
        // The watch must be alive while the sentence is built in order to be told. The inner block
        // ends it before the second case creates its own, so one case cannot satisfy the other's
        // check.
        const counts::Watch watch;
        EXPECT_NE(co_primary.justification(values, per_group(50, std::nullopt), reported, 0.9)
                      .find("(9007199254740991 in all)"),
                  std::string::npos);
        EXPECT_TRUE(watch.passed());
    }
    values.nums.erase("allocation_ratio");
    // Doubling this value overflows a signed 64-bit integer, which tests the equal-arms path,
    // where n is added to itself.
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max() - 1;
    const counts::Watch watch;
    // The trailing semicolon shows that the bound is the analysed total, which the recruited
    // figures follow.
    EXPECT_NE(co_primary.justification(values, per_group(huge, huge), reported, 0.9)
                  .find("9007199254740991 in all;"),
              std::string::npos);
    EXPECT_TRUE(watch.passed());
}

// Pins the full English sentence for equal arms, the differing clauses for unequal ones, and the
// opening in French.
TEST(CoPrimary, Sentences) {
    CanonicalSet values;
    values.nums = {{"endpoints", 2}, {"alpha", 0.025}, {"endpoint_correlation", 0.3}};
    const IdMap<std::string> none;
    const IdMap<std::string> one_sided{{"tails", "one_sided"}};
    // Holds a row for the effects and none for the correlation, so the sentences must take 0.3
    // from the canonical values.
    const std::vector<AssumptionRow> rows = {{"standardised_effect",
                                              "Effects",
                                              std::nullopt,
                                              "0.2, 0.2",
                                              std::nullopt,
                                              ParamRole::entered,
                                              {}}};
    const Reported sized{Selection{none, one_sided}, rows, InferenceTarget::sample_size};
    // The totals are doubled sizes, 2 × 503 = 1006 and 2 × 559 = 1118, and the achieved 0.8004 is
    // printed as 80.0%.
    EXPECT_EQ(co_primary.justification(values, per_group(503, 559), sized, 0.8004),
              "A two-arm trial with 2 co-primary continuous endpoints requires 503 participants "
              "per group (1006 in all; 559 per group and 1118 in all recruited after dropout "
              "inflation) for all of them to reach significance together with 80.0% power, each "
              "tested at a one-sided significance level of 0.025 — undivided, because requiring "
              "every endpoint to succeed controls the error rate without adjustment. The "
              "standardised effects assumed are 0.2, 0.2, correlated at 0.3, and the power is the "
              "probability that all 2 tests reject at once rather than the product of their "
              "separate powers (Sozu, Sugimoto and Hamasaki 2011).");
    values.nums["allocation_ratio"] = 1.5;
    // No sidedness is selected, so this case also covers the two-sided default.
    const Reported two_sided{Selection{none, none}, rows, InferenceTarget::power};
    const std::string unequal = co_primary.justification(values, per_group(50, 55), two_sided, 0.7);
    // 1.5 × 50 gives 75 on treatment and 125 in all. The recruited figure is stated for the
    // control group, before the treatment size.
    EXPECT_NE(unequal.find("requires 50 participants on control (55 recruited after dropout "
                           "inflation) and 75 on treatment (125 in all) for all"),
              std::string::npos)
        << unequal;
    EXPECT_NE(unequal.find("at a two-sided significance level"), std::string::npos);

    // French applies while this object lives, that is to the end of the test, so the English
    // checks have to come first.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Returns to equal arms, which the wording per group below depends on.
    values.nums.erase("allocation_ratio");
    // French puts a narrow no-break space (U+202F) in thousands and before the percent sign, and a
    // comma in decimals; a plain space would not match.
    EXPECT_TRUE(co_primary.justification(values, per_group(503, std::nullopt), sized, 0.8004)
                    .starts_with("Un essai à deux bras à 2 critères principaux continus requiert "
                                 "503 participants par groupe (1\u202F006 au total) pour que tous "
                                 "atteignent ensemble la significativité avec une puissance de "
                                 "80,0\u202F%, chacun testé à un seuil de signification "
                                 "unilatéral de 0,025"));
    const ParameterSchema schema = french_texts::localized_and_checked(co_primary).schema;
    // Index 2 is the third endpoint, so the number in a translated label is also counted from 1.
    EXPECT_EQ(schema.params[1].param_type.element_label_at(2), "Critère 3");
    EXPECT_EQ(schema.params[3].param_type.if_choice()->options[1].label, "Unilatéral");
}

}  // namespace
}  // namespace sorvelt::means
