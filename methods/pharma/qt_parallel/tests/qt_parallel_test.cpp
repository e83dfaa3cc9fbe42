// The parallel QT/QTc design through its contract and the catalogue: the
// replicate factor at its limits, the default design's 86 per group, unequal
// allocation and a ratio that only rounding separates from 1, the refusals in
// their order, the conversions, the sentence in English and French, and
// Ruda's tables.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/i18n/lang.hpp"
#include "methods/pharma/qt_parallel/qt_parallel.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::pharma {
namespace {

using contract_inputs::Inputs;
using refusal_text::refusal_of;

// One const instance serves all the tests here, so no test can leave state in it for the next.
const QtParallel method;
constexpr std::string_view axis = "participants_per_arm";

// The recording SD is fixed at 1, so the difference passed in is also the standardised difference.
// Alpha and the allocation ratio are left out: a test that wants an unequal split adds the ratio
// to the result.
Inputs design(double d, double k, double rho, double n) {
    Inputs in;
    in.nums = {
        {"difference", d}, {"sd_recording", 1}, {"replicates", k}, {"replicate_correlation", rho}};
    in.sizes = {{std::string(axis), n}};
    return in;
}

// With no sizes passed, derived_extras gives two rows, the factor first and its square root
// second. The -1 can equal no real factor, so an empty result fails the caller's comparison
// instead of calling front() on an empty vector.
double factor_row(const Inputs& in) {
    const auto rows = method.derived_extras(in.values(), {});
    EXPECT_EQ(rows.size(), 2u);
    return rows.empty() ? -1 : rows.front().value;
}

// The expected factors follow ρ + (1 − ρ)/K: K 3 with ρ 0.8 gives 0.8 + 0.2/3 = 0.8667. One
// replicate leaves 1 whatever ρ is, and ρ 1 leaves 1 whatever K is, because identical replicates
// add no information.
TEST(QtParallel, ReplicateFactorIsOneForOneReplicateOrFullCorrelationAndOneOverKWithNone) {
    struct Case {
        double k, rho, factor;
    };
    for (const Case& c : {Case{1, 0.3, 1}, Case{1, 0, 1}, Case{3, 1, 1}, Case{7, 1, 1},
                          Case{3, 0, 1.0 / 3}, Case{5, 0, 0.2}, Case{3, 0.8, 0.8 + 0.2 / 3}}) {
        const Inputs in = design(0.4, c.k, c.rho, 10);
        EXPECT_NEAR(factor_row(in), c.factor, 1e-15) << c.k << " " << c.rho;
        // The second row is the multiplier of the SD, so it has to be the root of the first:
        // 0.8667 gives 0.9309.
        EXPECT_NEAR(method.derived_extras(in.values(), {})[1].value, std::sqrt(c.factor), 1e-15);
    }
    // The factor scales the variance: K 3, ρ 0 at n is K 1 at 3n.
    const auto replicated = method.power(design(0.4, 3, 0, 20).context());
    // Both designs have the same variance of the difference: 2·(1/3)/20 = 2·1/60 = 0.0333.
    const auto single = method.power(design(0.4, 1, 0, 60).context());
    // The assertion stops the test here if either power was refused, since the next line
    // dereferences both.
    ASSERT_TRUE(replicated && single);
    EXPECT_NEAR(*replicated, *single, 1e-15);
}

// The request sets no parameters, so the schema's defaults decide the answer and a changed default
// shows up here. The 0.16 in the check is the squared difference 0.4² at an SD of 1.
TEST(QtParallel, TheDefaultDesignNeeds86PerGroup) {
    ComputeRequest r;
    r.method_id = "pharma-qt-parallel";
    r.target = InferenceTarget::sample_size;
    const auto result = catalogue_checks::facade().compute(r);
    ASSERT_TRUE(result) << result.error().text();
    EXPECT_EQ(result->size.analysed(axis), 86);
    // 2·(z₀.₉₇₅ + z₀.₈)²·0.8667/0.16 = 85.02.
    const double f = 0.8 + 0.2 / 3;
    // The closed form leaves out the far tail of the two-sided test, which is negligible at this
    // difference, and rounds 85.02 up to 86.
    EXPECT_EQ(std::ceil(2 * std::pow(1.959963984540054 + 0.8416212335729143, 2) * f / 0.16), 86);
}

// At ratio 2 the groups are 30 and 60, so the variance is (1/30 + 1/60)·0.8667 = 0.0433 and the
// standard error 0.208. Then 0.5/0.208 − 1.96 = 0.44, a power of about 0.67.
TEST(QtParallel, AllocationEntersTheVarianceOnlyAwayFromOne) {
    Inputs in = design(0.5, 3, 0.8, 30);
    in.nums["allocation_ratio"] = 2;
    const double f = 0.8 + 0.2 / 3;
    const double se = std::sqrt((1.0 / 30 + 1.0 / 60) * f);
    const double z = 1.959963984540054;
    const auto power = method.power(in.context());
    ASSERT_TRUE(power);
    // Here 0.5·erfc(−x/√2) is the normal distribution function at x. Both rejection tails are
    // added, as the test is two-sided; the second is tiny here but exceeds the 1e-14 tolerance.
    EXPECT_NEAR(*power,
                0.5 * std::erfc(-(0.5 / se - z) / std::sqrt(2)) +
                    0.5 * std::erfc(-(-0.5 / se - z) / std::sqrt(2)),
                1e-14);
    // Passing a size adds rows after the two for the factor: 2 × 30 = 60 in the treatment group,
    // then 30 + 60 = 90 in all.
    auto rows = method.derived_extras(in.values(), {{std::string(axis), 30}});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].id, "participants_treatment");
    EXPECT_EQ(rows[2].value, 60);
    EXPECT_EQ(rows[3].value, 90);

    // A ratio that differs from 1 by rounding alone must count as equal allocation, so the
    // treatment row disappears and the total becomes the third row, 2 × 30 = 60.
    in.nums["allocation_ratio"] = 1 + 1e-13;
    rows = method.derived_extras(in.values(), {{std::string(axis), 30}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].id, "participants_total");
    EXPECT_EQ(rows[2].value, 60);
}

// Each case that tests order breaks later inputs as well, so the text it expects shows which check
// ran first. The row without a difference also has 0 replicates and a correlation of 2, yet only
// the missing difference is reported.
TEST(QtParallel, RefusesInTheOrderOfItsReads) {
    const std::string bad_k =
        "replicates: at least one recording per subject and time point is "
        "needed";
    const std::string bad_rho =
        "replicate_correlation: the correlation between replicates is the subject's share of a "
        "recording's variance, σ_s²/(σ_s² + σ_e²), so it lies between 0 and 1";
    struct Case {
        std::string erase;
        double k, rho, n;
        std::string expected;
    };
    // The NaN correlation matters because a test written as below 0 or above 1 would let it
    // through, both comparisons being false. A size of 0.5 is refused, while 1 is the smallest
    // size accepted.
    for (const Case& c :
         {Case{"difference", 0, 2, 10, "missing difference"},
          Case{"sd_recording", 0, 2, 10, "missing sd_recording"},
          Case{"replicates", 3, 2, 10, "missing replicates"}, Case{"", 0, 2, 10, bad_k},
          Case{"", 3, 1.01, 10, bad_rho}, Case{"", 3, std::nan(""), 10, bad_rho},
          Case{"", 3, 0.5, 0.5, "participants_per_arm: at least one subject per group is required"},
          Case{"", 3, 0.5, 1, "power"}}) {
        Inputs in = design(0.4, c.k, c.rho, c.n);
        if (!c.erase.empty()) in.nums.erase(c.erase);
        EXPECT_EQ(refusal_of(method.power(in.context())), c.expected) << c.erase;
    }
}

// With no true difference each tail rejects with probability α/2, so the power is 0.05 whatever
// the size, the replicates or the correlation.
TEST(QtParallel, NoDifferenceHasPowerAlphaUnderEquality) {
    const auto power = method.power(design(0, 3, 0.8, 25).context());
    ASSERT_TRUE(power);
    EXPECT_NEAR(*power, 0.05, 1e-15);
}

// The conversion multiplies by the recording SD one way, 0.4 × 2 = 0.8, and divides by it on the
// way back. Doubling and halving are exact in binary, so the test can compare with exact equality.
TEST(QtParallel, ConvertsTheStandardisedDifferenceWithTheRecordingSd) {
    Inputs in;
    in.nums = {{"standardised_difference", 0.4}, {"sd_recording", 2}};
    EXPECT_EQ(method.to_canonical("effect", "standardised", in.values()).value(), 0.8);
    in.nums = {{"difference", 0.8}, {"sd_recording", 2}};
    EXPECT_EQ(method.from_canonical("effect", "standardised", in.values()),
              (std::vector<IdValue>{{"standardised_difference", 0.4}}));
    // A zero SD cannot be divided by, so converting back gives no result instead of an infinite
    // value.
    in.nums["sd_recording"] = 0;
    EXPECT_FALSE(method.from_canonical("effect", "standardised", in.values()));
    in.nums.erase("sd_recording");
    EXPECT_FALSE(method.from_canonical("effect", "standardised", in.values()));
    // A known variant whose inputs are absent is no error: the call succeeds and holds an empty
    // optional. The errors are kept for a group or variant the method does not know, as in the
    // next checks.
    EXPECT_FALSE(method.to_canonical("effect", "standardised", in.values()).value());
    const auto group = method.to_canonical("spread", "difference", in.values());
    ASSERT_FALSE(group);
    EXPECT_EQ(group.error().kind_name(), "unknown_parameterisation");
    EXPECT_FALSE(method.to_canonical("effect", "ratio", in.values()));
}

// The totals are twice the group sizes, 2 × 86 = 172 and 2 × 96 = 192, and the achieved 0.8012 is
// printed as 80.1%. With an empty selection the sentence speaks of a standardised difference;
// selecting the difference variant changes that wording.
TEST(QtParallel, SentenceNamesTheGroupsEqualOrUnequal) {
    CanonicalSet values;
    values.nums = {{"difference", 0.4},
                   {"sd_recording", 1},
                   {"replicates", 3},
                   {"replicate_correlation", 0.8},
                   {"alpha", 0.05}};
    IdMap<std::string> none;
    const Reported reported{Selection{none, none}, {}};
    EXPECT_EQ(method.justification(values, contract_inputs::solved(axis, 86, 96), reported, 0.8012),
              "A parallel-group QT/QTc study averaging 3 replicate ECG recordings per subject at "
              "the time point requires 86 subjects per group (172 in all; 96 per group and 192 in "
              "all recruited after dropout inflation) to detect a standardised difference δ = d/σ "
              "of 0.4 (SD of a single recording 1, correlation 0.8 between a subject's "
              "replicates, so that a subject's mean recording has 0.866667 times a single "
              "recording's variance) with 80.1% power at a two-sided significance level of "
              "0.05, by the normal approximation to Ruda, Vodi, Vazu and Zodovazozo's test for "
              "recording replicates (2017, §20.1).");
    values.nums["allocation_ratio"] = 2;
    IdMap<std::string> variants = {{"effect", "difference"}};
    const Reported in_ms{Selection{variants, none}, {}};
    // At ratio 2 the 60 controls imply 120 treated and 180 in all. Only the part of the sentence
    // that changes with allocation and effect variant is matched.
    const std::string unequal =
        method.justification(values, contract_inputs::solved(axis, 60, 66), in_ms, 0.8);
    EXPECT_NE(unequal.find("requires 60 subjects in the control group (66 recruited after "
                           "dropout inflation) and 120 in the treatment group (180 in all) to "
                           "detect a difference of 0.4 in mean QT interval"),
              std::string::npos)
        << unequal;

    // French stays active for the rest of this scope. The calls below drop their results because
    // they are made only to render each text once, before the missing keys are checked at the end.
    const auto french = i18n::scope(i18n::Lang::Fr);
    (void)method.justification(values, contract_inputs::solved(axis, 60, 66), in_ms, 0.8);
    values.nums["allocation_ratio"] = 1;
    (void)method.justification(values, contract_inputs::solved(axis, 60, 66), reported, 0.8);
    // This input is wrong in three ways, and only the first refusal is rendered per call. Mending
    // the replicates and then the correlation lets the next two calls reach the remaining
    // refusals.
    Inputs bad = design(0.4, 0, 2, 0.5);
    (void)method.power(bad.context());
    bad.nums["replicates"] = 3;
    (void)method.power(bad.context());
    bad.nums["replicate_correlation"] = 0.5;
    (void)method.power(bad.context());
    values.nums["allocation_ratio"] = 2;
    // The unequal ratio makes derived_extras render the label of the treatment row too, which an
    // equal split would leave out.
    Inputs rows = design(0.4, 3, 0.5, 10);
    rows.nums["allocation_ratio"] = 2;
    (void)method.derived_extras(rows.values(), {{std::string(axis), 10}});
    french_texts::localized_and_checked(method);
    french_texts::expect_no_missing_keys("methods.pharma.qt");
}

TEST(QtParallel, ReproducesRudasTables) {
    catalogue_checks::expect_examples_reproduced("pharma-qt-parallel", 81);
}

}  // namespace
}  // namespace sorvelt::pharma
