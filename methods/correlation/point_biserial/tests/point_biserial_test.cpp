// The point-biserial correlation through the method contract: its identity
// and schema, the reading of its inputs with every refusal, the random and
// fixed powers at the worked values, the power between whole sizes, the
// half-width and its refusals, the derived rows, the conversions of the
// effect group, the sentences in English and French and the published
// examples in their order.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/engine/evaluation.hpp"
#include "core/i18n/lang.hpp"
#include "core/numeric/dist/noncentral_t.hpp"
#include "methods/correlation/point_biserial/point_biserial.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::correlation {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;
using refusal_text::refusal_of;

// Exercises the method through its public contract: inputs are built as plain maps, turned into a
// context and passed to one method call, whose number, refusal or text is compared with a literal.
// The method object is constant and shared by the tests, so what varies between cases lies in the
// inputs, the analysis level and the language in scope. Tables of cases pair an input with its
// expected answer, often changing one entry at a time to show which input decides the result.
// Tests that check both languages make their English comparisons before opening the French scope.
const PointBiserial method;
// Serves both as an unusable size to be refused and as the value returned when a power was
// refused.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Takes the anticipated correlation for readability but stores the canonical difference, so the
// method has to add the reference back. The defaults are the random design, two-sided, at P = 0.5.
Inputs entered(double rho0, double rho1, double n, double p = 0.5, std::string design = "random",
               std::string tails = "two_sided") {
    Inputs in;
    // The "alpha" entry is what the derived rows and the sentences read. The power takes its level
    // from the Analysis instead, so a test that changes only this entry does not change the
    // power's level.
    in.nums = {{"correlation_null", rho0},
               {"difference", rho1 - rho0},
               {"probability_x", p},
               {"alpha", 0.05}};
    in.choices = {{"design", std::move(design)}, {"tails", std::move(tails)}};
    in.sizes = {{"participants", n}};
    return in;
}

// Carries the level that the power and half-width calculations use, under a plain equality frame.
Analysis at_level(double alpha) {
    return {Frame::equality(), alpha, Direction::higher_better};
}

// Uses EXPECT because the ASSERT macros cannot return from a function that yields a value. After a
// refusal its text is printed and not-a-number is returned, which fails the caller's near,
// less-than and greater-than comparisons too.
double power_at(const Inputs& in, double alpha = 0.05) {
    const auto power = method.power(in.context(at_level(alpha)));
    EXPECT_TRUE(power.has_value()) << refusal_of(power);
    return power.value_or(nan);
}

// Pins the identifiers, defaults and order that other code and saved inputs would refer to. A
// deliberate change to the schema has to be repeated here.
TEST(PointBiserialMethod, IdentityAndSchema) {
    EXPECT_EQ(method.id(), "correlation-point-biserial");
    const MethodMeta meta = method.metadata();
    EXPECT_EQ(meta.module, "M6");
    EXPECT_EQ(meta.title, "Point-biserial correlation");
    EXPECT_EQ(meta.synonyms.size(), 7u);
    EXPECT_EQ(meta.tags, (std::vector<std::string>{"correlation", "continuous", "binary",
                                                   "single-group", "precision"}));
    // The range is built from two separate calls, so both must return views of the same storage,
    // not two temporary containers.
    EXPECT_EQ(std::vector<std::string_view>(method.admitted_modifiers().begin(),
                                            method.admitted_modifiers().end()),
              std::vector<std::string_view>{"dropout"});
    EXPECT_EQ(method.effect_param(), "difference");
    EXPECT_EQ(method.effect_null(), EffectNull(0.0));
    EXPECT_EQ(method.references().size(), 5u);

    const ParameterSchema s = method.schema();
    std::vector<std::string> ids;
    for (const ParamSpec& p : s.params)
        ids.push_back(p.id);
    // Checked before the indexed expectations that follow: if the order changed, each of those
    // would be looking at the wrong parameter.
    EXPECT_EQ(ids, (std::vector<std::string>{"correlation_null", "correlation", "difference",
                                             "probability_x", "design", "tails"}));
    EXPECT_EQ(s.params[0].default_value, ParamValue::real(0));
    EXPECT_EQ(s.params[1].default_value, ParamValue::real(0.3));
    EXPECT_EQ(s.params[1].variant, "correlation");
    // The difference is marked advanced and has no default, as the default variant is the
    // correlation and the difference is then computed from it.
    EXPECT_TRUE(s.params[2].advanced);
    EXPECT_FALSE(s.params[2].default_value);
    EXPECT_EQ(s.params[3].default_value, ParamValue::real(0.5));
    // std::get throws if the parameter is not of the real kind, which fails the test as well. Both
    // end points are excluded while 0.999 is admitted, so the bounds are open and not merely
    // narrower.
    const auto& p_bounds = std::get<ParamType::Real>(s.params[3].param_type.kind).bounds;
    EXPECT_FALSE(p_bounds.admits(0));
    EXPECT_FALSE(p_bounds.admits(1));
    EXPECT_TRUE(p_bounds.admits(0.999));
    EXPECT_EQ(s.params[4].default_value, ParamValue::choice("random"));
    EXPECT_EQ(s.params[5].default_value, ParamValue::choice("two_sided"));
    ASSERT_EQ(s.groups.size(), 1u);
    // The two variants differ on purpose: one is what a user is first offered, the other is the
    // form the calculations read.
    EXPECT_EQ(s.groups[0].default_variant, "correlation");
    EXPECT_EQ(s.groups[0].canonical_variant, "difference");
    EXPECT_EQ(s.size_axes.at(0).id, "participants");
    EXPECT_EQ(s.size_axes.at(0).label, "Subjects");
    // ASSERT stops the test here if the count is wrong, so the indexing up to 5 cannot run past
    // the end.
    ASSERT_EQ(s.targets.size(), 6u);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(s.targets[i].available) << i;
    EXPECT_FALSE(s.targets[4].available);
    EXPECT_FALSE(s.targets[5].available);
}

// Fixes which input is blamed when several are wrong. In the table a bad design is reported ahead
// of bad tails, and a bad probability ahead of a size that is too small.
TEST(PointBiserialMethod, TheInputsAreRefusedInTheirOrder) {
    const std::string four =
        "participants: at least four subjects are needed: the statistic has n − 2 degrees of "
        "freedom";
    const std::string share =
        "probability_x: the probability that X = 1 must lie strictly between 0 and 1";
    // The answer is "power" when the request is computed; otherwise it is the refused parameter
    // and the reason, or "missing" and the identifier.
    struct Case {
        Inputs in;
        std::string answer;
    };
    // Each of these copies starts from a request that would be answered and loses one entry, so
    // the refusal can come only from that absence. An absent input must give "missing", not the
    // message for a value out of range.
    Inputs no_reference = entered(0, 0.3, 20);
    no_reference.nums.erase("correlation_null");
    Inputs no_difference = entered(0, 0.3, 20);
    no_difference.nums.erase("difference");
    Inputs no_share = entered(0, 0.3, 20);
    no_share.nums.erase("probability_x");
    Inputs no_size = entered(0, 0.3, 20);
    no_size.sizes.clear();
    // Without either choice the request must still be answered, unlike one with an absent number.
    Inputs defaults = entered(0, 0.3, 20);
    defaults.choices.clear();
    // The size is tested as entered: 3.99 is refused, not rounded up to 4, and not-a-number has to
    // fail the same test. The difference alone may lie beyond −1: from 0.5 to −0.9 it is −1.4,
    // which is accepted because the sum is a correlation. From 0.5 to 1 the sum is exactly 1 and
    // is refused.
    const std::vector<Case> cases = {
        {entered(0, 0.3, 4), "power"},
        {entered(0, 0.3, 4, 0.5, "fixed"), "power"},
        {entered(0, 0.3, 3.99), four},
        {entered(0, 0.3, 3.99, 0.5, "fixed"), four},
        {entered(0, 0.3, nan), four},
        {no_size, "missing participants"},
        {entered(0, 0.3, 20, 0), share},
        {entered(0, 0.3, 20, 1), share},
        // Checked for the fixed design too, whose power does not use it.
        {entered(0, 0.3, 20, 1, "fixed"), share},
        {entered(0, 0.3, 3, 1), share},
        {no_share, "missing probability_x"},
        {entered(0.5, 1, 20),
         "difference: the reference 0.5 plus the difference is 1, which is not a correlation"},
        {entered(0.5, -0.9, 20), "power"},
        {no_difference, "missing difference"},
        {entered(1, 0.3, 20),
         "correlation_null: a correlation must lie strictly between −1 and 1; got 1"},
        {entered(-1.5, 0.3, 20),
         "correlation_null: a correlation must lie strictly between −1 and 1; got \u22121.5"},
        {no_reference, "missing correlation_null"},
        {entered(0, 0.3, 20, 0.5, "matched"), "design: `matched` is not one of the designs"},
        {entered(0, 0.3, 20, 0.5, "matched", "both"),
         "design: `matched` is not one of the designs"},
        {entered(0, 0.3, 20, 0.5, "random", "both"),
         "tails: `both` is not one of the sidedness options"},
        {defaults, "power"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(method.power(c.in.context())), c.answer);
    // The defaults are the random design, two-sided.
    EXPECT_EQ(*method.power(defaults.context()), *method.power(entered(0, 0.3, 20).context()));
}

// Compares both designs with powers known to a few digits.
TEST(PointBiserialMethod, TheWorkedPowers) {
    struct Case {
        Inputs in;
        double alpha;
        double power;
        double tolerance;
    };
    // Each tolerance is half a unit in the last quoted digit: 5e-5 for 0.0602, 5e-6 for 0.83511
    // and 5e-7 for 0.950308. When adding a row, set the tolerance from the digits given.
    const std::vector<Case> cases = {
        {entered(0, 0.2, 5), 0.05, 0.0602, 5e-5},
        {entered(0, 0.2, 20), 0.05, 0.1345, 5e-5},
        {entered(0, 0.707, 10, 1.0 / 3.0), 0.1, 0.83511, 5e-6},
        {entered(0, 0.25, 164, 0.5, "fixed", "one_sided"), 0.05, 0.950308, 5e-7},
        {entered(0, 0.5, 12, 0.5, "fixed"), 0.05, 0.439627, 5e-7},
        // The fixed design does not read P.
        {entered(0, 0.5, 12, 0.2, "fixed"), 0.05, 0.439627, 5e-7},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(power_at(c.in, c.alpha), c.power, c.tolerance);
}

// The random design's mixture is built for a whole count, so a fractional size has to be answered
// from its two whole neighbours.
TEST(PointBiserialMethod, TheRandomPowerIsLinearBetweenWholeSizes) {
    const double at_10 = power_at(entered(0, 0.4, 10));
    const double at_11 = power_at(entered(0, 0.4, 11));
    // At 10.5 both neighbours weigh one half, so the expected value is their plain mean.
    EXPECT_NEAR(power_at(entered(0, 0.4, 10.5)), (at_10 + at_11) / 2, 1e-15);
    // Compared without a tolerance: a size this close to 10 must be taken as 10. Interpolating
    // would leave a trace of about 1e-13 of the step to 11.
    EXPECT_EQ(power_at(entered(0, 0.4, 10.0000000000001)), at_10);
    // The fixed design takes the size as it is.
    const double fixed = power_at(entered(0, 0.4, 10.5, 0.5, "fixed"));
    // The strict inequalities on both sides show that the half subject counts: the answer is
    // neither that of 10 nor that of 11.
    EXPECT_GT(fixed, power_at(entered(0, 0.4, 10, 0.5, "fixed")));
    EXPECT_LT(fixed, power_at(entered(0, 0.4, 11, 0.5, "fixed")));
}

// The random design's mixture grows as √n: it is computed up to ten million
// subjects, a limit the size search is given too; the fixed design has none.
TEST(PointBiserialMethod, TheRandomDesignStopsAtTenMillionSubjects) {
    // One text serves both the power's refusal and the limit given to the size search, so the two
    // must keep the same words.
    const std::string reason =
        "the random design's exact mixture is computed for at most 10000000 subjects; at such "
        "sizes the split hardly varies from the one expected, so choose the fixed design";
    // 1e7 + 1 is exact in a double, so this is the first whole size beyond the limit.
    EXPECT_EQ(refusal_of(method.power(entered(0, 0.3, 1e7 + 1).context())),
              "participants: " + reason);
    EXPECT_EQ(refusal_of(method.power(entered(0, 0.3, 1e18).context())), "participants: " + reason);
    // The limit itself is still answered. The shift is about 0.001·√10⁷ = 3.16, well past the
    // critical value of 1.96, so the power is comfortably above one half.
    EXPECT_GT(power_at(entered(0, 0.001, 1e7)), 0.5);
    // The same tiny effect at 10¹⁸ subjects gives a shift of about 10⁶. The fixed design must
    // return a finite power near 1 there, with no ceiling on the size.
    EXPECT_GT(power_at(entered(0, 0.001, 1e18, 0.5, "fixed")), 0.99);
    // The limit depends on the design and the axis, not on the size in the context, which is 10
    // here.
    const auto limit = method.size_limit(entered(0, 0.3, 10).context(), "participants");
    ASSERT_TRUE(limit.has_value());
    EXPECT_EQ(limit->value, 1e7);
    EXPECT_EQ(limit->message, reason);
    // An empty answer means no limit: the fixed design has none, and an axis the method does not
    // know has none either.
    EXPECT_FALSE(method.size_limit(entered(0, 0.3, 10, 0.5, "fixed").context(), "participants"));
    EXPECT_FALSE(method.size_limit(entered(0, 0.3, 10).context(), "other"));
}

// With ρ₁ = ρ₀ a rejection is a false alarm, so the power must equal the level. This checks the
// critical values and the tails against each other without outside numbers.
TEST(PointBiserialMethod, NoDifferenceAndTheDirectionOfATail) {
    for (const double alpha : {0.01, 0.05}) {
        // Covers the smallest size allowed, a fractional one and a moderate one. At 9.5 the random
        // design mixes two whole sizes that each give the level, so the mean gives it too.
        for (const double n : {4.0, 9.5, 60.0}) {
            EXPECT_NEAR(power_at(entered(0, 0, n, 0.5, "fixed"), alpha), alpha, 1e-12) << n;
            EXPECT_NEAR(power_at(entered(0, 0, n, 0.5, "fixed", "one_sided"), alpha), alpha, 1e-12)
                << n;
            // Against its own law a non-zero reference rejects at the level too.
            EXPECT_NEAR(power_at(entered(0.4, 0.4, n, 0.5, "fixed"), alpha), alpha, 1e-9) << n;
            // Each critical value is solved so that its own tail holds half the level. The
            // two-sided sum is then the level plus 1 − W, W being the mixture's total weight, and
            // that miss is far below the tolerance at these sizes.
            EXPECT_NEAR(power_at(entered(0.4, 0.4, n, 0.3), alpha), alpha, 1e-9) << n;
        }
    }
    // One-sided downwards looks at the lower tail: a mirror of upwards at
    // P and 1 − P.
    EXPECT_NEAR(power_at(entered(0, -0.3, 40, 0.3, "random", "one_sided")),
                power_at(entered(0, 0.3, 40, 0.7, "random", "one_sided")), 1e-12);
    // A one-sided test towards the true effect rejects more often than a two-sided one, so only
    // the gain is bounded, loosely, by 0.2.
    EXPECT_LT(power_at(entered(0, -0.3, 40, 0.3, "random", "one_sided")),
              power_at(entered(0, -0.3, 40, 0.3, "random", "two_sided")) + 0.2);
}

// Both sides of the threshold are tried, so moving the comparison from strictly below to at or
// below would fail here.
TEST(PointBiserialMethod, ALevelBelowTheNoncentralTsReachIsRefused) {
    // Under a reference other than 0 the critical values come from
    // noncentral t tails known only to an absolute error: a level below the
    // law's reach is refused on alpha, one at it answered, in both designs.
    for (const char* design : {"random", "fixed"}) {
        // Half the smallest level is refused. The reference of 0.1 matters: with 0 the critical
        // value is a central t quantile and this restriction does not apply.
        const auto refused = method.power(
            entered(0.1, 0.3, 100, 0.5, design).context(at_level(dist::nct_smallest_level / 2)));
        // Stops before error() is read from a result that might hold a value.
        ASSERT_FALSE(refused.has_value()) << design;
        EXPECT_EQ(param_of(refused.error()), "alpha") << design;
        // The threshold itself must be answered, with a finite number and not merely without a
        // refusal.
        const auto answered = method.power(
            entered(0.1, 0.3, 100, 0.5, design).context(at_level(dist::nct_smallest_level)));
        ASSERT_TRUE(answered.has_value()) << design;
        EXPECT_TRUE(std::isfinite(*answered)) << design;
    }
    // Under a reference of 0 any usable level is answered.
    EXPECT_TRUE(method.power(entered(0, 0.3, 100).context(at_level(2e-15))).has_value());
    // Cancelled while it searches: the job's refusal, not a number.
    const CancelCheck stop = [] { return true; };
    // The reference must not be 0 here: the mixture's quantile then returns the central t value at
    // once, without searching or asking whether to stop.
    const Inputs in = entered(0.1, 0.3, 40);
    PowerContext ctx = in.context();
    // The context stores only the address, so the callable has to outlive the call. The search
    // answers a stop with not-a-number, which must reach the caller as a cancellation and not as a
    // power.
    ctx.cancel = &stop;
    EXPECT_EQ(method.power(ctx).error(), ComputeError::cancelled());
}

// Checks the interval's half-width at worked values, then the order of its refusals.
TEST(PointBiserialMethod, TheHalfWidth) {
    // Tate's example: ρ 0.4, P 0.65, 99%, 100 subjects.
    const auto tate = method.half_width(entered(0, 0.4, 100, 0.65).context(at_level(0.01)));
    ASSERT_TRUE(tate.has_value());
    // With ρ² = 0.16 and 4P(1 − P) = 0.91 the variance factor is 0.84²·(1 − 0.24 + 0.16/0.91) =
    // 0.660317. Its root over √100 is 0.081260, and times 2.575829 that gives 0.209312.
    EXPECT_NEAR(*tate, 0.209311695600918513, 1e-15);
    // At ρ 0 it is z/√n, whatever P; two-sided under a one-sided test.
    const double z = 1.959963984540054;
    for (const double p : {0.2, 0.5}) {
        // 2401 is 49², which makes the expected value a plain quotient. At ρ = 0 each term with P
        // in it is multiplied by ρ², so both probabilities give the same width.
        EXPECT_NEAR(*method.half_width(entered(0, 0, 2401, p).context()), z / 49, 1e-15);
        EXPECT_NEAR(*method.half_width(entered(0, 0, 2401, p, "random", "one_sided").context()),
                    z / 49, 1e-15);
    }
    // The size as passed, not rounded.
    EXPECT_LT(*method.half_width(entered(0, 0.5, 100.5).context()),
              *method.half_width(entered(0, 0.5, 100).context()));

    // The fixed design is refused before anything else is read.
    const std::string fixed =
        "design: Tate's interval, and PASS chapter 816, are for the random design; choose it, or "
        "size the fixed design for power";
    // Holds nothing but the design: had another input been read first, the answer would be a
    // missing number.
    Inputs nothing;
    nothing.choices = {{"design", "fixed"}};
    EXPECT_EQ(refusal_of(method.half_width(nothing.context()), "width"), fixed);
    // Correlation, size and probability are all unusable here, and the design is still the one
    // reported.
    EXPECT_EQ(refusal_of(method.half_width(entered(0.5, 1, 3, 0, "fixed").context()), "width"),
              fixed);
    // An unknown design gets its own message, so the name is validated before it is compared with
    // the fixed one.
    EXPECT_EQ(refusal_of(method.half_width(entered(0.5, 1, 3, 0, "other").context()), "width"),
              "design: `other` is not one of the designs");
    EXPECT_EQ(refusal_of(method.half_width(entered(0, 0.3, 3.5).context()), "width"),
              "participants: at least four subjects are needed: the statistic has n − 2 degrees "
              "of freedom");
}

// Unlike the power, the derived rows report no refusal: unusable inputs simply give no rows.
TEST(PointBiserialMethod, TheDerivedRows) {
    struct Case {
        Inputs in;
        std::vector<std::string> ids;
        std::vector<double> values;
    };
    // Without a level even the two rows that do not depend on it are left out.
    Inputs no_alpha = entered(0, 0.3, 20);
    no_alpha.nums.erase("alpha");
    Inputs defaults = entered(0, 0.3, 100);
    // With no choices at all the half-width row must still appear, since the design falls back to
    // random.
    defaults.choices.clear();
    const std::vector<std::string> all = {"standardised_difference", "maximum_correlation",
                                          "half_width_at_size"};
    // d = 0.3/√0.91/0.5, r_max = 2.5/√7.25 and Tate's half-width at 100, in
    // mpmath at 30 digits from the second form of the half-width.
    const std::vector<double> at_100 = {0.628970902033150977, 0.928476690885259316,
                                        0.174297504491402557};
    // Both 99.5 and 100.0000000001 have to arrive at 100, the second without being pushed on to
    // 101 by a rounding trace. The fixed design keeps the first two rows and loses the half-width,
    // which is not defined for it here.
    const std::vector<Case> cases = {
        {entered(0, 0.3, 100), all, at_100},
        {defaults, all, at_100},
        // A fractional size is made whole first.
        {entered(0, 0.3, 99.5), all, at_100},
        {entered(0, 0.3, 100.0000000001), all, at_100},
        {entered(0, 0.3, 100, 0.5, "fixed"),
         {"standardised_difference", "maximum_correlation"},
         {0.6289709020331512, 0.9284766908852593}},
        {no_alpha, {}, {}},
        {entered(0, 0.3, 3.99), {}, {}},
        {entered(0.5, 1, 20), {}, {}},
        {entered(0, 0.3, 20, 1), {}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<DerivedExtra> rows = method.derived_extras(c.in.values(), c.in.sizes);
        // An ASSERT, because the loop indexes the expected lists by the number of rows returned.
        ASSERT_EQ(rows.size(), c.ids.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].id, c.ids[i]);
            EXPECT_NEAR(rows[i].value, c.values[i], 1e-12) << rows[i].id;
        }
    }
    // The sizes are a separate argument, as the rows can describe a size that was solved and not
    // entered. The random design gives three rows, so index 2 is the half-width, and its label
    // states the level as 95% from an alpha of 0.05.
    const std::vector<DerivedExtra> rows =
        method.derived_extras(entered(0, 0.3, 20).values(), {{"participants", 20}});
    EXPECT_EQ(rows[2].label,
              "Half the width of the 95% confidence interval at this size (Tate's large-sample "
              "variance, random design)");
}

// Conversions run both ways between the entered correlation and the canonical difference, with the
// reference as the link.
TEST(PointBiserialMethod, TheEffectInEachVariant) {
    Inputs in;
    in.nums = {{"correlation", 0.5}, {"correlation_null", 0.2}};
    // The outer dereference takes the successful result, the inner one the number it holds. The
    // tolerance is needed because 0.5 − 0.2 is not exact in binary.
    EXPECT_NEAR(**method.to_canonical("effect", "correlation", in.values()), 0.3, 1e-15);
    in.nums = {{"correlation", 0.5}};
    // An absent reference is no error but a success holding nothing: the effect cannot be known
    // yet.
    EXPECT_EQ(*method.to_canonical("effect", "correlation", in.values()), std::nullopt);
    in.nums = {{"difference", -0.25}};
    // The canonical variant passes through unchanged and needs no reference.
    EXPECT_EQ(*method.to_canonical("effect", "difference", in.values()), -0.25);
    // An unknown variant or group, in contrast, is an error that names what was asked for.
    EXPECT_EQ(method.to_canonical("effect", "standardised", in.values()).error(),
              ComputeError::unknown_variant("effect", "standardised"));
    EXPECT_EQ(method.to_canonical("split", "difference", in.values()).error(),
              ComputeError::unknown_group("split"));

    // −0.25 + 0.5 is exact in binary, so the comparison needs no tolerance.
    in.nums = {{"difference", -0.25}, {"correlation_null", 0.5}};
    EXPECT_EQ(method.from_canonical("effect", "correlation", in.values()),
              (std::vector<IdValue>{{"correlation", 0.25}}));
    EXPECT_EQ(method.from_canonical("effect", "difference", in.values()),
              (std::vector<IdValue>{{"difference", -0.25}}));
    in.nums.erase("correlation_null");
    // The correlation cannot be rebuilt without the reference, so nothing is returned, not even a
    // partial list.
    EXPECT_FALSE(method.from_canonical("effect", "correlation", in.values()));
}

// Compares whole sentences, so a changed word, a lost argument or a different number format shows
// up at once.
TEST(PointBiserialMethod, SentencesInEnglishAndFrench) {
    const IdMap<std::string> none;
    CanonicalSet values;
    values.nums = {
        {"correlation_null", 0}, {"difference", 0.25}, {"probability_x", 0.5}, {"alpha", 0.05}};
    const IdMap<std::string> fixed_one_sided = {{"design", "fixed"}, {"tails", "one_sided"}};
    // The empty list of report rows makes the quoted inputs fall back to their numbers, so 0.5 and
    // 0 are printed from the canonical values.
    const Reported fixed{Selection{none, fixed_one_sided}, {}, InferenceTarget::sample_size};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 164), fixed, 0.950308),
        "A single-group study of a continuous and a binary variable, with 0.5 of subjects in the "
        "group coded 1 and the split fixed by design (a single non-central t), requires 164 "
        "subjects to detect a point-biserial correlation of 0.25 (a standardised mean "
        "difference of 0.516398) against a reference of 0 with 95.0% power at a one-sided "
        "significance level of 0.05.");
    // No choices are given, so the clauses must fall back to the random design and two-sided. The
    // target differs from the previous case, yet the same power wording is expected.
    const Reported random{Selection{none, none}, {}, InferenceTarget::power};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 200, 223), random,
                             0.81736),
        "A single-group study of a continuous and a binary variable, with 0.5 of subjects in the "
        "group coded 1 and the binary variable observed (Tate's binomial mixture of non-central "
        "t), requires 200 subjects (223 recruited after dropout inflation) to detect a "
        "point-biserial correlation of 0.25 (a standardised mean difference of 0.516398) "
        "against a reference of 0 with 81.7% power at a two-sided significance level of 0.05.");

    // The fourth entry is the display text that the sentence quotes for the target half-width.
    const std::vector<AssumptionRow> rows = {
        {"half_width_target", "Half-width", 0.21, "0.21", std::nullopt, ParamRole::entered, {}}};
    const Reported precision{Selection{none, none}, rows, InferenceTarget::precision};
    // An alpha of 0.01 must come out as a 99% interval. The achieved power passed below is 0, and
    // it must not appear in this wording.
    values.nums = {
        {"correlation_null", 0}, {"difference", 0.4}, {"probability_x", 0.65}, {"alpha", 0.01}};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 100), precision, 0),
        "A single-group study of a continuous and a binary variable, with 0.65 of subjects in the "
        "group coded 1, requires 100 subjects to estimate a point-biserial correlation of about "
        "0.4 to within ±0.21 — half the width of the two-sided 99% confidence interval by "
        "Tate's large-sample variance.");

    // The language holds while this object lives, here to the end of the test, so the English
    // expectations have to stand above it.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Numbers formatted by the sentence follow the language, as in 0,65 and 0,4, while the
    // half-width keeps its point because it is quoted text from the report row. The thousands
    // separator is a narrow no-break space, written as an escape to be visible in the source.
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 1100, 1222), precision,
                             0),
        "Une étude à un seul groupe portant sur une variable continue et une variable binaire, "
        "avec une proportion de 0,65 de sujets dans le groupe codé 1, requiert 1\u202F100 sujets "
        "(1\u202F222 à recruter après majoration pour les sorties d’étude) pour estimer une "
        "corrélation bisériale de point d’environ 0,4 à ±0.21 près — la demi-largeur de "
        "l’intervalle de confiance bilatéral à 99\u202F% par la variance asymptotique de Tate.");
    // Restores the power case's inputs, since the precision case above overwrote them. The clauses
    // are rendered separately, so each needs its own translation for the sentence to be French
    // throughout.
    values.nums = {
        {"correlation_null", 0}, {"difference", 0.25}, {"probability_x", 0.5}, {"alpha", 0.05}};
    EXPECT_EQ(
        method.justification(values, contract_inputs::solved("participants", 164), fixed, 0.950308),
        "Une étude à un seul groupe portant sur une variable continue et une variable binaire, "
        "avec une proportion de 0,5 de sujets dans le groupe codé 1 et une répartition fixée par "
        "le plan (une seule loi t non centrale), requiert 164 sujets pour détecter une "
        "corrélation bisériale de point de 0,25 (une différence standardisée des moyennes de "
        "0,516398) face à une référence de 0 avec une puissance de 95,0\u202F% à un seuil de "
        "signification unilatéral de 0,05.");
    french_texts::expect_no_missing_keys(method);
}

// Guards the positions of the examples as well as their contents: random-design powers at 0 to 24,
// interval sizes at 25 to 46 and fixed-design cases from 47 on. An example inserted in the middle
// shifts the indices used below.
TEST(PointBiserialMethod, ThePublishedExamplesInTheirOrder) {
    const std::vector<Fixture> own = point_biserial_examples();
    ASSERT_EQ(own.size(), 50u);
    EXPECT_EQ(own[0].id, "pass-807-ex1-r0.2-n5");
    EXPECT_EQ(own[0].description,
              "random design, P 0.5, ρ 0.2 against 0, two-sided 0.05, 5 subjects => power 0.0602");
    EXPECT_EQ(own[15].id, "pass-807-ex1-r0.4-n250");
    EXPECT_EQ(own[15].description,
              "random design, P 0.5, ρ 0.4 against 0, two-sided 0.05, 250 subjects => power 1");
    // Slightly wider than half a unit in the fourth decimal, to which this power is quoted.
    EXPECT_EQ(own[0].tolerance, 0.00006);
    EXPECT_EQ(own[24].id, "pass-807-ex2-tate");
    // Compared exactly, so the example must hold the quotient 1/3 itself and not a rounded
    // decimal.
    EXPECT_EQ(own[24].values.values.at("probability_x"), ParamValue::real(1.0 / 3.0));
    EXPECT_EQ(own[24].tolerance, 0.00001);
    EXPECT_EQ(own[25].id, "pass-816-ex1-r0-p0.2");
    // The size can be checked by hand: (1.959964/0.04)² is about 2400.9, which rounds up to 2401.
    EXPECT_EQ(own[25].description,
              "planning correlation 0, P 0.2, two-sided 95% interval of width 0.08 (half-width "
              "0.04) => 2401 subjects");
    EXPECT_EQ(own[45].id, "pass-816-ex1-r0.95-p0.8");
    EXPECT_EQ(own[45].expected, 25);
    EXPECT_EQ(own[46].id, "pass-816-ex2-tate");
    EXPECT_EQ(own[47].id, "gpower-16.3-a-priori-size");
    EXPECT_EQ(own[47].target, InferenceTarget::sample_size);
    EXPECT_EQ(own[47].values.values.at("design"), ParamValue::choice("fixed"));
    EXPECT_EQ(own[49].id, "gpower-13.3.3-two-sided-power");
    EXPECT_EQ(own[49].values.values.at("tails"), ParamValue::choice("two_sided"));
    // Rules for the whole list: the effect is entered as a correlation and no modifiers are set.
    // The design is stored only from index 47, so the earlier examples also test that the default
    // is random. The precision target appears exactly at 25 to 46.
    for (std::size_t i = 0; i < own.size(); ++i) {
        const Fixture& f = own[i];
        EXPECT_TRUE(f.modifiers.empty()) << f.id;
        EXPECT_EQ(f.values.variants.at("effect"), "correlation") << f.id;
        EXPECT_EQ(f.values.values.contains("design"), i >= 47) << f.id;
        EXPECT_EQ(f.target == InferenceTarget::precision, i >= 25 && i <= 46) << f.id;
    }
}

// Covers the description and schema texts, which the sentence test does not reach.
TEST(PointBiserialMethod, EveryTextOfDescriptionAndSchemaIsInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const MethodMeta meta = french_texts::localized_and_checked(method).meta;
    EXPECT_EQ(meta.title, "Corrélation bisériale de point");
    // The translated list must be as long as the English one, so a synonym cannot be lost in
    // translation.
    EXPECT_EQ(meta.synonyms.size(), method.metadata().synonyms.size());
    // Only the reason is translated: the parameter's identifier in front of it stays the same in
    // each language.
    EXPECT_EQ(refusal_of(method.power(entered(0, 0.3, 3).context())),
              "participants: il faut au moins quatre sujets\u202F: la statistique a n − 2 degrés "
              "de liberté");
    french_texts::expect_no_missing_keys(method);
}

}  // namespace
}  // namespace sorvelt::correlation
