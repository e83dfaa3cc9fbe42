/*
 * Pins down the helpers that settle how an analysis runs: the shared level and target power, the
 * level and direction read from a request, and the factor by which modifiers shrink the effect.
 * That factor passes through three steps. effect_scale_of multiplies what the active modifiers
 * report or refuses, scaled_effect moves one number toward its null value, and scale_effect does
 * so for the effect's entry in a map of numbers. Refusals are compared whole, so their texts are
 * part of the contract.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/engine/analysis_settings.hpp"
#include "core/engine/effect_scale.hpp"
#include "core/engine/shared_params.hpp"
#include "core/engine/tests/test_kernel.hpp"
#include "core/json/codec.hpp"

namespace sorvelt::engine {
namespace {

TEST(SharedParams, LevelAndTargetPowerAsEveryMethodOffersThem) {
    const ParamSpec alpha = alpha_param();
    EXPECT_EQ(alpha.id, "alpha");
    EXPECT_EQ(alpha.label, "Significance level (alpha)");
    EXPECT_EQ(alpha.param_type, (ParamType{ParamType::Real{Bounds{0.0, 1.0, true, true}}}));
    EXPECT_EQ(alpha.default_value, ParamValue::real(0.05));
    EXPECT_EQ(alpha.typical,
              (TypicalRange{0.01, 0.05, "0.05 in most trials; 0.01 for confirmatory claims"}));
    EXPECT_EQ(alpha.expert_label, "\u03B1 (type I error rate)");
    // The spec names the kernel as its source at this point; in an assembled schema the level's
    // source is the core.
    EXPECT_TRUE(alpha.source.is_kernel());

    const ParamSpec power = power_target_param();
    EXPECT_EQ(power.id, "power_target");
    EXPECT_EQ(power.default_value, ParamValue::real(0.8));
    EXPECT_EQ(power.typical,
              (TypicalRange{0.8, 0.9, "0.80 is conventional; 0.90 for definitive trials"}));
    EXPECT_EQ(power.expert_label, "1 \u2212 \u03B2 (target power)");

    // Both are probabilities entered as a proportion or a percentage.
    const std::string json = json::to_compact(power);
    EXPECT_NE(json.find(R"("scale":"fixed","dimension":"probability")"), std::string::npos) << json;
    // The delimiter x is needed because the label ends in a bracket followed by a quote, which
    // would close a plain raw string.
    EXPECT_NE(json.find(R"x("unit_choices":[{"id":"proportion","label":"proportion (0-1)",)x"
                        R"("to_canonical":1.0},{"id":"percent","label":"percent",)"
                        R"("to_canonical":0.01}],"default_unit":"proportion")"),
              std::string::npos)
        << json;
}

TEST(AnalysisAlpha, StoredLevelElseMissingElseTheDefault) {
    const IdMap<double> with_alpha = {{"alpha", 0.025}};
    const IdMap<double> without = {{"difference", 1.0}};
    // A stored level wins under either flag. The flag decides only what a missing one means: an
    // error when true, the default 0.05 when false.
    EXPECT_EQ(analysis_alpha(true, with_alpha), 0.025);
    EXPECT_EQ(analysis_alpha(false, with_alpha), 0.025);
    EXPECT_EQ(analysis_alpha(false, without), 0.05);
    EXPECT_EQ(analysis_alpha(true, without).error(), ComputeError::missing_parameter("alpha"));
}

TEST(DirectionOf, OptionsAreComparedExactly) {
    EXPECT_EQ(direction_of({}), Direction::higher_better);
    EXPECT_EQ(direction_of({{"direction", "lower_better"}}), Direction::lower_better);
    EXPECT_EQ(direction_of({{"direction", "higher_better"}}), Direction::higher_better);
    EXPECT_EQ(direction_of({{"direction", "Lower_better"}}).error(),
              ComputeError::invalid_parameter("direction",
                                              "`Lower_better` is not one of the directions"));
}

TEST(EffectScaleOf, ProductOfTheReportedScalesOrTheFirstRefusal) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const auto refusal = [](std::string_view scale) {
        return ComputeError::invalid_parameter(
            "nonadherence", "modifier `nonadherence` reports an effect scale of " +
                                std::string(scale) + "; it must be greater than 0 and at most 1");
    };
    struct Case {
        std::vector<std::optional<double>> scales;
        std::expected<double, ComputeError> expected;
    };
    // Each scale is checked before it counts in the product: 1e-20 times 1.5 would lie within
    // range, yet 1.5 is refused. A modifier without a scale counts as 1, so 0.8, none and 0.5 give
    // 0.4. NaN must fail the range check as well.
    const Case cases[] = {
        {{}, 1.0},
        {{std::nullopt}, 1.0},
        {{0.8, std::nullopt, 0.5}, 0.4},
        {{1.0}, 1.0},
        {{1e-300}, 1e-300},
        {{1.2}, std::unexpected(refusal("1.2"))},
        {{0.0}, std::unexpected(refusal("0"))},
        {{-0.5}, std::unexpected(refusal("\u22120.5"))},
        {{1e-20, 1.5}, std::unexpected(refusal("1.5"))},
        {{1e21}, std::unexpected(refusal("1e21"))},
        {{nan}, std::unexpected(refusal("NaN"))},
        {{inf}, std::unexpected(refusal("inf"))},
    };
    for (const Case& c : cases) {
        std::vector<testing::TestModifier> modifiers;
        for (const auto& s : c.scales) {
            modifiers.emplace_back("nonadherence");
            modifiers.back().scale = s;
        }
        // Pointers are taken only once the vector is full, since growing it could move the
        // modifiers and leave earlier pointers dangling.
        std::vector<const Modifier*> active;
        for (const auto& m : modifiers)
            active.push_back(&m);
        EXPECT_EQ(effect_scale_of(active, CanonicalSet{}), c.expected) << c.scales.size();
    }
}

TEST(ScaledEffect, MovesTheEffectTowardItsNull) {
    EXPECT_EQ(scaled_effect(10.0, 0.0, 0.4), 0.4 * 10.0);
    EXPECT_EQ(scaled_effect(-3.0, std::nullopt, 0.5), -1.5);
    // A ratio of 1.5 diluted by half is 1.25, not 0.75 (a harm).
    EXPECT_EQ(scaled_effect(1.5, 1.0, 0.5), 1.25);
    // 1 + (0.6 − 1) × 0.5 = 0.8: a ratio below its null rises toward it. A missing null counts as
    // 0.
    EXPECT_EQ(scaled_effect(0.6, 1.0, 0.5), 0.8);
    // A probability-type effect with null 0.5.
    EXPECT_EQ(scaled_effect(0.7, 0.5, 0.5), 0.6);
}

TEST(ScaleEffect, ScalesOnlyTheEffectAndOnlyBelowOne) {
    testing::TestKernel kernel;
    kernel.null = 1.0;
    IdMap<double> nums = {{"difference", 2.0}, {"sd", 4.0}};
    scale_effect(nums, kernel, 1.0);
    EXPECT_EQ(nums, (IdMap<double>{{"difference", 2.0}, {"sd", 4.0}}));
    // The map still holds 2.0 after the call with scale 1, so this gives 1 + (2 − 1) × 0.5 = 1.5.
    scale_effect(nums, kernel, 0.5);
    EXPECT_EQ(nums, (IdMap<double>{{"difference", 1.5}, {"sd", 4.0}}));

    // An absent effect is left absent; no entry is created for it.
    IdMap<double> without_effect = {{"sd", 4.0}};
    scale_effect(without_effect, kernel, 0.5);
    EXPECT_EQ(without_effect, (IdMap<double>{{"sd", 4.0}}));
}

}  // namespace
}  // namespace sorvelt::engine
