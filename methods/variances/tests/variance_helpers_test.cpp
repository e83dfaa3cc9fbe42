// The variance family's shared pieces: the F test of a variance ratio at its
// null and margin ratios in every frame, the floor of the equivalence power,
// the order of the analysis checks, the ratio spellings of the effect and
// back, the relative error's halving, the codes and cells of PASS's tables and
// the tolerance clause.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/i18n/lang.hpp"
#include "methods/shared/tests/contract_inputs.hpp"
#include "methods/shared/tests/french_texts.hpp"
#include "methods/variances/f_ratio_power.hpp"
#include "methods/variances/pass_cells.hpp"
#include "methods/variances/ratio_effect.hpp"
#include "methods/variances/relative_error.hpp"
#include "methods/variances/tolerance_clause.hpp"
#include "methods/variances/variance_schema.hpp"

namespace sorvelt::variances {
namespace {

using contract_inputs::Inputs;
using contract_inputs::param_of;

// The defaults suit most cases here, so a test spells out alpha or the direction only where it
// matters.
Analysis framed(Frame frame, double alpha = 0.05, Direction direction = Direction::higher_better) {
    return {frame, alpha, direction};
}

// At the edge of the null hypothesis the power of a test is its level, so every case expects alpha
// itself. delta is minus the log of the true variance ratio: with m = ln 1.5 ≈ 0.405, the
// superiority edge is a ratio of 1/1.5 and the non-inferiority edge a ratio of 1.5.
TEST(VarianceHelpers, TheFTestRejectsAtItsLevelOnTheNullAndOnEachMarginRatio) {
    struct Case {
        const char* what;
        bool one_sided;
        Analysis analysis;
        double delta;
    };
    const double m = std::log(1.5);
    const std::vector<Case> cases = {
        {"two-sided, rho 1", false, framed(Frame::equality(), 0.05), 0.0},
        {"two-sided, rho 1, alpha 0.01", false, framed(Frame::equality(), 0.01), 0.0},
        {"one-sided, rho 1", true, framed(Frame::equality(), 0.05), 0.0},
        // Superiority by m at a true ratio of e^(−m), non-inferiority at e^(m).
        {"superiority at its margin", true, framed(Frame::superiority(m)), m},
        {"superiority, margin entered negative", true, framed(Frame::superiority(-m)), m},
        {"non-inferiority at its margin", true, framed(Frame::non_inferiority(m)), -m},
    };
    for (const Case& c : cases) {
        // The degrees of freedom are equal, unequal and fractional in turn; 19.5 checks that they
        // are not cut down to whole numbers.
        for (const auto& [df1, df2] : {std::pair{9.0, 9.0}, {39.0, 19.5}, {265.0, 265.0}}) {
            EXPECT_NEAR(f_ratio_frame_power(c.one_sided, c.analysis, c.delta, df1, df2),
                        c.analysis.alpha, 1e-12)
                << c.what << " df " << df1 << ", " << df2;
        }
    }
}

// The upper 5% point of F(2, 2) is 19, so near a ratio of 1 each one-sided test rejects with a
// probability of only about 0.05. Adding the two and subtracting 1 would give about −0.9, which
// has to come out as zero.
TEST(VarianceHelpers, EquivalenceWithoutRoomGivesZeroNotANegativePower) {
    // Bounds e^(±0.01) at 3 per arm leave the two one-sided tests no overlap.
    const double power = f_ratio_frame_power(true, framed(Frame::equivalence(0.01)), 0.0, 2, 2);
    // Compared exactly, because the floor gives a true zero and not a small remainder.
    EXPECT_EQ(power, 0.0);
    // The same bounds at 2,000 per arm leave room.
    EXPECT_GT(f_ratio_frame_power(true, framed(Frame::equivalence(0.2)), 0.0, 1999, 1999), 0.5);
}

// The first case has both faults, a lower-is-better direction and a zero equivalence margin, and
// must be refused for the direction. The inputs stay empty because the check needs only the
// analysis.
TEST(VarianceHelpers, LowerIsBetterIsRefusedBeforeTheEquivalenceMarginIsLookedAt) {
    const Inputs in;
    struct Case {
        Analysis analysis;
        std::string refused;  // empty when accepted
    };
    // An equivalence margin is judged by its size whatever its sign: 1e-13 counts as zero and
    // 1e-11 does not. A non-inferiority margin of zero is accepted, so the rule belongs to
    // equivalence.
    const std::vector<Case> cases = {
        {framed(Frame::equivalence(0), 0.05, Direction::lower_better), "direction"},
        {framed(Frame::equality(), 0.05, Direction::lower_better), "direction"},
        {framed(Frame::equivalence(1e-13)), "margin"},
        {framed(Frame::equivalence(-1e-13)), "margin"},
        {framed(Frame::equivalence(1e-11)), ""},
        {framed(Frame::non_inferiority(0)), ""},
        {framed(Frame::equality()), ""},
    };
    for (const Case& c : cases) {
        const auto checked = direction_check(in.context(c.analysis));
        // An empty name marks an accepted case; the others name the parameter the error has to
        // point at.
        if (c.refused.empty()) {
            EXPECT_TRUE(checked.has_value()) << c.refused;
        } else {
            ASSERT_FALSE(checked.has_value()) << c.refused;
            EXPECT_EQ(param_of(checked.error()), c.refused);
        }
    }
}

// Under equality a missing tails entry means two-sided, and a word that is neither option is
// refused instead of falling back on that default.
TEST(VarianceHelpers, OneTailIsSetUnderAMarginAndReadFromTheTailsUnderEquality) {
    Inputs in;
    EXPECT_EQ(one_tail(in.context(framed(Frame::equality()))), false);
    in.choices["tails"] = "one_sided";
    EXPECT_EQ(one_tail(in.context(framed(Frame::equality()))), true);
    in.choices["tails"] = "both";
    EXPECT_EQ(param_of(one_tail(in.context(framed(Frame::equality()))).error()), "tails");
    // The choice still holds the invalid "both", yet the answer is one tail: under a margin the
    // entry is not read at all.
    EXPECT_EQ(one_tail(in.context(framed(Frame::non_inferiority(0.1)))), true);
}

// delta is minus the log of the variance ratio, so a ratio below 1 gives a positive reduction and
// 1.5 a negative one. A ratio of standard deviations is squared first, hence the factor 2. Zero,
// negative and not-a-number ratios have no logarithm to use and give no delta.
TEST(VarianceHelpers, RatioSpellingsConvertToTheLogReductionAndBack) {
    struct Case {
        std::string variant;
        double entered;
        std::optional<double> delta;
    };
    const std::vector<Case> cases = {
        {"sd_ratio", 0.9, -2 * std::log(0.9)},   {"variance_ratio", 0.8, -std::log(0.8)},
        {"variance_ratio", 1.5, -std::log(1.5)}, {"log_variance_reduction", -0.3, -0.3},
        {"variance_ratio", 0, std::nullopt},     {"variance_ratio", -1, std::nullopt},
        {"sd_ratio", 0, std::nullopt},           {"variance_ratio", std::nan(""), std::nullopt},
    };
    for (const Case& c : cases) {
        Inputs in;
        in.nums[c.variant] = c.entered;
        const RatioReading read = ratio_to_canonical(c.variant, in.values());
        // The spelling is recognised even when its value is unusable, so a caller can tell a bad
        // ratio from a spelling it has to handle itself.
        EXPECT_TRUE(read.mine) << c.variant;
        ASSERT_EQ(read.delta.has_value(), c.delta.has_value()) << c.variant << " " << c.entered;
        // A refused value has nothing to convert back, so the return trip is checked only for the
        // accepted ones.
        if (!c.delta) continue;
        EXPECT_NEAR(*read.delta, *c.delta, 1e-15) << c.variant;
        const auto back = ratio_from_canonical(c.variant, *read.delta);
        ASSERT_TRUE(back);
        ASSERT_EQ(back->size(), 1u);
        EXPECT_EQ(back->front().id, c.variant);
        EXPECT_NEAR(back->front().value, c.entered, 1e-15) << c.variant;
    }
    // The table's expectations come from the same logarithms, so these two lines tie them to plain
    // numbers: a ratio of 0.9 between standard deviations is a variance ratio of 0.81, and −ln
    // 0.81 ≈ 0.2107.
    EXPECT_NEAR(-2 * std::log(0.9), 0.2107, 1e-4);
    EXPECT_NEAR(-std::log(0.8), 0.2231, 1e-4);
    // A spelling of the caller's own is left to it.
    EXPECT_FALSE(ratio_to_canonical("variance_treatment", Inputs{}.values()).mine);
    EXPECT_FALSE(ratio_from_canonical("variance_treatment", 0.2));
    // An absent entry is absent, not an error.
    EXPECT_FALSE(ratio_to_canonical("log_variance_reduction", Inputs{}.values()).delta);
}

// The caller's own variant comes first and the three shared spellings follow, four in all. Their
// positions matter to the checks on margin labels below.
TEST(VarianceHelpers, TheRatioGroupListsTheLeadingVariantsFirstWithMarginLabelsOnTheRatios) {
    const ParameterisationGroup g =
        ratio_effect_group("Total", "variance_ratio",
                           {ParameterisationVariant::make("variance_treatment", "Test variance",
                                                          "σ²_T beside the reference variance.",
                                                          {"variance_treatment"})});
    EXPECT_EQ(g.label, "Total variability of the test product against the reference");
    ASSERT_EQ(g.variants.size(), 4u);
    EXPECT_EQ(g.variants[0].id, "variance_treatment");
    // Only the two ratio spellings, at positions 1 and 2, carry a margin label; neither the
    // caller's variant nor the log reduction does.
    EXPECT_FALSE(g.variants[0].margin_label);
    EXPECT_TRUE(g.variants[1].margin_label);
    EXPECT_TRUE(g.variants[2].margin_label);
    EXPECT_FALSE(g.variants[3].margin_label);
    EXPECT_EQ(g.canonical_variant, "log_variance_reduction");
    const auto params = ratio_effect_params("total");
    EXPECT_EQ(params[0].label, "Ratio of total variances (σ²_T/σ²_R)");
    EXPECT_EQ(params[1].default_value, ParamValue::real(0.9));
    EXPECT_TRUE(params[2].advanced);
}

// With one degree of freedom and r = 1 the lower tail is gone, but P(χ²₁ > 2) ≈ 0.157 still
// exceeds 0.05. Every midpoint therefore raises the lower end, and the halving closes in on 1.
TEST(VarianceHelpers, TheRelativeErrorHalvingStopsAtOneWhenNoErrorBelowOneCovers) {
    // Two observations: s² is never within 100% of σ² with 95% probability.
    const double r = relative_error_at(false, 2, 0.05);
    EXPECT_GT(r, 1 - 1e-15);
    EXPECT_LE(r, 1.0);
    // 769 observations put s within 10% of σ at 95% (Greenwood & Sandomire).
    EXPECT_LT(relative_error_at(false, 769, 0.05), 0.1);
    EXPECT_GT(relative_error_at(false, 768, 0.05), 0.1);
    // With sd_scale true a 10% error corresponds to roughly 20% in the variance, so about a
    // quarter of the observations are enough: 193 against 769. In both pairs the size one smaller
    // just fails, which pins the exact crossing.
    EXPECT_LT(relative_error_at(true, 193, 0.05), 0.1);
    EXPECT_GT(relative_error_at(true, 192, 0.05), 0.1);
}

// Only "=1" sets one tail, and the unknown code "x" falls back on two. The codes "ni" and "sm" set
// the frame instead, leave the tails unset and report "frame" as a modifier.
TEST(VarianceHelpers, TableCodesSetTheTailsOrTheFrame) {
    struct Case {
        std::string code;
        std::optional<std::string> tails, frame;
        bool framed;
    };
    const std::vector<Case> cases = {
        {"=1", "one_sided", std::nullopt, false},
        {"=2", "two_sided", std::nullopt, false},
        {"x", "two_sided", std::nullopt, false},
        {"ni", std::nullopt, "non_inferiority", true},
        {"sm", std::nullopt, "superiority_margin", true},
    };
    for (const Case& c : cases) {
        RawValues v;
        // The 9 is a marker: it survives unless the code stands for a margin frame, which
        // overwrites it with the 1.5 passed in.
        v.set("margin", 9);
        const std::vector<std::string> modifiers = pass_frame(v, c.code, 1.5);
        EXPECT_EQ(modifiers,
                  c.framed ? std::vector<std::string>{"frame"} : std::vector<std::string>{})
            << c.code;
        // An absent entry reads as no value, so the comparison also fails when a code sets a
        // choice it should have left alone.
        const auto choice = [&](const std::string& id) -> std::optional<std::string> {
            const auto it = v.values.find(id);
            if (it == v.values.end()) return std::nullopt;
            return std::get<std::string>(it->second.payload);
        };
        EXPECT_EQ(choice("tails"), c.tails) << c.code;
        EXPECT_EQ(choice("frame"), c.frame) << c.code;
        // The margin is replaced under a margin frame and left alone otherwise.
        EXPECT_EQ(v.values.at("margin"), ParamValue::real(c.framed ? 1.5 : 9)) << c.code;
    }
}

// A target of 0 turns the cell into a question about power: the size goes into the inputs and the
// expected answer is the printed power. Any other target, such as 0.9, asks for the size.
TEST(VarianceHelpers, ACellAsksForPowerWithoutATargetAndForAnExactSizeWithOne) {
    const Fixture power = pass_cell("pass-138-cell-19", 138, "sm R0 0.75, R1 0.5", RawValues(), 0,
                                    266, 0.9505, 5e-5, {"frame"}, "participants_per_arm");
    EXPECT_EQ(power.target, InferenceTarget::power);
    EXPECT_EQ(power.source, "PASS chapter 138");
    EXPECT_EQ(power.description, "sm R0 0.75, R1 0.5, N 266 => power 0.9505");
    EXPECT_EQ(power.expect_key, "power");
    EXPECT_EQ(power.tolerance, 5e-5);
    // The power target is filled in as 0.8 although 0 was passed, since here it is not what the
    // cell asks about.
    EXPECT_EQ(power.values.values.at("power_target"), ParamValue::real(0.8));
    EXPECT_EQ(power.values.values.at("participants_per_arm"), ParamValue::real(266));
    EXPECT_EQ(power.modifiers, std::vector<std::string>{"frame"});

    const Fixture size = pass_cell("pass-134-cell-3", 134, "=2 R0 1, R1 1.111", RawValues(), 0.9,
                                   3796, 0, 5e-5, {}, "participants_per_arm");
    EXPECT_EQ(size.target, InferenceTarget::sample_size);
    EXPECT_EQ(size.description, "=2 R0 1, R1 1.111, power 0.9 => 3796");
    EXPECT_EQ(size.expect_key, "participants_per_arm");
    EXPECT_EQ(size.expected, 3796);
    // The 5e-5 passed in applies to power alone; a size has to match exactly.
    EXPECT_EQ(size.tolerance, 0);
    EXPECT_EQ(size.values.values.at("power_target"), ParamValue::real(0.9));
    // The size is the answer here, so it must not be among the inputs.
    EXPECT_FALSE(size.values.values.contains("participants_per_arm"));
}

// The clause needs both conditions: a request for a size and a power target among the values. No
// tolerance is entered, so the 0.1 it quotes is the default.
TEST(VarianceHelpers, TheToleranceClauseOnlyFollowsASizeSolvedToAPowerTarget) {
    Inputs in;
    const std::vector<AssumptionRow> rows;
    Reported reported{Selection{in.variants, in.choices}, rows, InferenceTarget::sample_size};
    EXPECT_EQ(tolerance_asked(reported, in.values()), "");
    in.nums["power_target"] = 0.9;
    EXPECT_EQ(tolerance_asked(reported, in.values()), ", against the 0.1 at most asked for");
    {
        // French lasts only to the end of this block, so what follows runs in the former language
        // again.
        const auto french = i18n::scope(i18n::Lang::Fr);
        EXPECT_EQ(tolerance_asked(reported, in.values()), ", pour un maximum demandé de 0,1");
        french_texts::expect_no_missing_keys("methods.variances");
    }
    // The power target is still among the values, so it is the change of target alone that empties
    // the clause.
    reported.target = InferenceTarget::power;
    EXPECT_EQ(tolerance_asked(reported, in.values()), "");
}

// The phrase given to criterion_spec is worked into its help text, which is why the help is
// searched for it. Both tolerance parameters are optional, so a request may leave them out.
TEST(VarianceHelpers, SharedSchemaEntries) {
    const ParamSpec criterion = criterion_spec("the variance ratio");
    EXPECT_EQ(criterion.id, "criterion");
    EXPECT_NE(criterion.help.find("interval for the variance ratio, or the relative error"),
              std::string::npos);
    EXPECT_EQ(criterion.default_value, ParamValue::choice("interval_width"));
    const ParamSpec replicates = replicates_param("help");
    EXPECT_EQ(replicates.default_value, ParamValue::integer(2));
    const auto tolerance = tolerance_params();
    EXPECT_EQ(tolerance[0].id, "tolerance_probability");
    EXPECT_FALSE(tolerance[0].required);
    EXPECT_EQ(tolerance[1].id, "pilot_size");
    EXPECT_FALSE(tolerance[1].required);
}

// Each call breaks one rule of the analysis checks, so both messages are rendered in French before
// the missing keys are looked for.
TEST(VarianceHelpers, TheRefusalsOfTheAnalysisChecksAreInFrench) {
    const auto french = i18n::scope(i18n::Lang::Fr);
    const Inputs in;
    const auto direction =
        direction_check(in.context(framed(Frame::equality(), 0.05, Direction::lower_better)));
    EXPECT_NE(contract_inputs::reason_of(direction.error()).find("Plus élevé, meilleur"),
              std::string::npos);
    const auto margin = direction_check(in.context(framed(Frame::equivalence(0))));
    EXPECT_TRUE(contract_inputs::reason_of(margin.error()).starts_with("une marge d’équivalence"));
    french_texts::expect_no_missing_keys("methods.variances");
}

}  // namespace
}  // namespace sorvelt::variances
