// What the exact single-arm designs read alike: the two rates with their
// refusals in order, whole sizes under the two caps, whole critical counts,
// the saturating roundings, the offered targets and the one-sided level.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "methods/phase2/design_inputs.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::phase2 {
namespace {

using refusal_text::refusal_of;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Several rows break two rules at once, and the text expected shows which is tested first. A
// p_poor of 1 with no p_good reports the missing rate, so both must be present before either range
// is looked at; 1 with 2 then names p_poor. Equal rates are refused like reversed ones.
TEST(PhaseTwoRates, RefusalsInTheirOrder) {
    struct Case {
        IdMap<double> nums;
        std::string want;
    };
    // The last row is a valid pair: its expected text is the word handed to refusal_of below for a
    // reading that is not refused.
    const std::vector<Case> cases = {
        {{}, "missing p_poor"},
        {{{"p_poor", 1.0}}, "missing p_good"},
        {{{"p_poor", 1.0}, {"p_good", 2.0}},
         "p_poor: 1 is not a proportion strictly between 0 and 1"},
        {{{"p_poor", nan}, {"p_good", 0.3}},
         "p_poor: NaN is not a proportion strictly between 0 and 1"},
        {{{"p_poor", 0.1}, {"p_good", 0.0}},
         "p_good: 0 is not a proportion strictly between 0 and 1"},
        {{{"p_poor", 0.3}, {"p_good", 0.3}},
         "p_good: the good treatment's rate 0.3 must exceed the poor treatment's 0.3; the "
         "designs test H₀: p ≤ p₀ against p ≥ p₁"},
        {{{"p_poor", 0.3}, {"p_good", 0.25}},
         "p_good: the good treatment's rate 0.25 must exceed the poor treatment's 0.3; the "
         "designs test H₀: p ≤ p₀ against p ≥ p₁"},
        {{{"p_poor", 0.05}, {"p_good", 0.25}}, "rates"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal_of(rates(c.nums), "rates"), c.want);
    const auto r = rates({{"p_poor", 0.05}, {"p_good", 0.25}});
    // Stops the test here on a refusal, since the next lines dereference r.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->poor, 0.05);
    EXPECT_EQ(r->good, 0.25);
}

// The cap applies to the rounded size and the minimum to the size as entered. 500.4 becomes 500
// and passes while 500.5 becomes 501 and is refused; 1.99 is refused under a minimum of 2 although
// it would round to 2. Infinity gets the message of the minimum, not that of the cap, unlike the
// finite 1e300.
TEST(PhaseTwoWholeSize, RoundsHalvesAwayAndRefusesBeyondTheCaps) {
    struct Case {
        double size;
        std::uint64_t minimum;
        std::string want;
    };
    const std::string cap =
        "n: the exact enumeration is carried to 500 participants; a phase II design of that "
        "order is not what these designs are for";
    const std::vector<Case> cases = {
        {500.4, 2, "500"},
        {500.5, 2, cap},
        {500.6, 2, cap},
        {1e300, 2, cap},
        {2.5, 2, "3"},
        {1.99, 2, "n: at least 2 participants are required"},
        {-4, 1, "n: at least 1 participant is required"},
        {nan, 1, "n: at least 1 participant is required"},
        {inf, 1, "n: at least 1 participant is required"},
    };
    for (const Case& c : cases) {
        const auto n = whole_size({{"n", c.size}}, "n", c.minimum);
        // An accepted size is printed and a refused one gives its message, so one text column
        // serves both outcomes.
        EXPECT_EQ(n ? std::to_string(*n) : refusal_of(n), c.want) << c.size;
    }
    EXPECT_EQ(refusal_of(whole_size({}, "n", 1)), "missing n");

    // The selection designs have a higher cap of their own but the same treatment of the minimum:
    // 0.5 would round to 1 and is still refused. The fallback 0 differs from the size expected, so
    // a refusal cannot pass for it.
    EXPECT_EQ(whole_size_selection({{"n", 20000}}, "n", 1).value_or(0), 20000u);
    EXPECT_EQ(refusal_of(whole_size_selection({{"n", 20001}}, "n", 1)),
              "n: the selection probabilities are summed up to 20000 per group; a selection "
              "design of that order is not what the procedure is for");
    EXPECT_EQ(refusal_of(whole_size_selection({{"n", 0.5}}, "n", 1)),
              "n: at least 1 participant is required");
}

// Halves go away from zero on both sides, 2.5 to 3 and −2.5 to −3. A finite value too large for
// the type saturates at its maximum, but an infinite one is refused.
TEST(PhaseTwoWholeCount, RoundsAnyFiniteValueAndRefusesTheRest) {
    EXPECT_EQ(whole_count({{"r", 2.5}}, "r").value_or(0), 3);
    EXPECT_EQ(whole_count({{"r", -2.5}}, "r").value_or(0), -3);
    EXPECT_EQ(whole_count({{"r", 1e300}}, "r").value_or(0),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(refusal_of(whole_count({{"r", nan}}, "r")), "r: a critical count must be a whole number");
    EXPECT_EQ(refusal_of(whole_count({{"r", -inf}}, "r")), "r: a critical count must be a whole number");
    EXPECT_EQ(refusal_of(whole_count({}, "r")), "missing r");
}

// Converting a double outside the integer type's range is undefined in C++, so NaN and the far
// values need results of their own. NaN gives 0 in both functions; a negative size also gives 0,
// while a count keeps its sign down to the smallest std::int64_t.
TEST(PhaseTwoRounding, SaturatesInsteadOfCasting) {
    EXPECT_EQ(rounded_size(nan), 0u);
    EXPECT_EQ(rounded_size(-3.2), 0u);
    EXPECT_EQ(rounded_size(40.5), 41u);
    EXPECT_EQ(rounded_size(1e30), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(rounded_count(nan), 0);
    EXPECT_EQ(rounded_count(-1e30), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(rounded_count(-0.5), -1);
}

TEST(PhaseTwoSchemaPieces, RatesLevelAndTargets) {
    const std::vector<ParamSpec> specs = rate_specs();
    ASSERT_EQ(specs.size(), 2u);
    EXPECT_EQ(specs[0].id, "p_poor");
    EXPECT_EQ(specs[0].default_value, ParamValue::real(0.1));
    EXPECT_EQ(specs[1].id, "p_good");
    EXPECT_EQ(specs[1].default_value, ParamValue::real(0.3));
    // The bounds are open at both ends, in step with rates, which refuses 0 and 1 themselves.
    const Bounds& b = std::get<ParamType::Real>(specs[1].param_type.kind).bounds;
    EXPECT_FALSE(b.admits(0.0));
    EXPECT_FALSE(b.admits(1.0));
    EXPECT_TRUE(b.admits(0.5));

    const ParamSpec alpha = one_sided_alpha("Simon (1989) and PASS chapter 125");
    EXPECT_EQ(alpha.id, "alpha");
    EXPECT_EQ(alpha.label, "Significance level (alpha, one-sided)");
    // The source named in the call must appear word for word inside the help sentence.
    EXPECT_NE(alpha.help.find("Enter it as Simon (1989) and PASS chapter 125 print it: 0.05"),
              std::string::npos);
    EXPECT_EQ(alpha.default_value, ParamValue::real(0.05));
    EXPECT_TRUE(alpha.typical.has_value());

    const std::vector<TargetAvailability> targets = design_targets("Fleming design");
    ASSERT_EQ(targets.size(), 6u);
    EXPECT_TRUE(targets[0].available);
    EXPECT_TRUE(targets[1].available);
    EXPECT_EQ(targets[0].target, InferenceTarget::sample_size);
    EXPECT_EQ(targets[5].target, InferenceTarget::duration);
    // Just the first two targets can be solved for; the other four are listed as unavailable, and
    // the two reasons read below open with the design's name as passed in.
    for (std::size_t i = 2; i < 6; ++i)
        EXPECT_FALSE(targets[i].available);
    EXPECT_TRUE(targets[2].reason->starts_with("a Fleming design is found by an enumeration"));
    EXPECT_TRUE(targets[3].reason->starts_with("a Fleming design is a test of a response rate"));
}

}  // namespace
}  // namespace sorvelt::phase2
