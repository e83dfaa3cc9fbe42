// The non-adherence modifier: the dilution of the effect, its warning and
// refusal, and the size that follows from the diluted effect.

#include <gtest/gtest.h>

#include <algorithm>

#include "modifiers/nonadherence.hpp"
#include "modifiers/tests/catalogue.hpp"

namespace sorvelt::modifiers {
namespace {

using testing::catalogue;
using testing::request;

// One const instance serves every direct call, so the checks below carry nothing over from case to
// case.
const NonAdherenceModifier nonadherence;

TEST(NonAdherence, ScaleWarningAndRefusalAlongTheCombinedRate) {
    const std::string heavy =
        "combined drop-in and non-adherence of {total} dilutes the effect "
        "by more than half; the resulting size may be impractically large";
    // Builds the expected warning with the total filled in. The 7 is the length of the placeholder
    // {total} and must change with it. The text is copied first, so heavy can be used again for
    // the next case.
    const auto warned = [&](std::string total) {
        std::string message = heavy;
        message.replace(message.find("{total}"), 7, total);
        return std::vector<Warning>{Warning::general("heavy_dilution", message)};
    };
    // An empty scale means that there is nothing to dilute, which is kept apart from a scale of 1.
    struct Case {
        double drop_in, drop_out;
        std::optional<double> scale;
        std::vector<Warning> warnings;
    };
    // The scale is 1 minus the sum of the two rates. A sum of exactly 0.5 brings no warning and
    // 0.51 does, so the limit is strict; 0.9999 shows that a sum just below 1 is still accepted.
    for (const Case& c : {
             Case{0, 0, std::nullopt, {}},
             Case{0.1, 0.1, 0.8, {}},
             Case{0.25, 0.25, 0.5, {}},
             Case{0.25, 0.26, 0.49, warned("0.51")},
             Case{0.5, 0.4999, 1 - 0.9999, warned("0.9999")},
         }) {
        CanonicalSet values;
        values.nums = {{"drop_in_rate", c.drop_in}, {"drop_out_rate", c.drop_out}};
        const CanonicalSet before = values;
        const auto warnings = nonadherence.transform(values, "difference", {});
        ASSERT_TRUE(warnings.has_value()) << c.drop_in << " " << c.drop_out;
        EXPECT_EQ(*warnings, c.warnings) << c.drop_in << " " << c.drop_out;
        // transform checks and warns but leaves the values as entered. The factor is handed over
        // separately by effect_scale, which is why the effect can later be reported undiluted.
        EXPECT_EQ(values, before);
        const std::optional<double> scale = nonadherence.effect_scale(values);
        // The two optionals must agree on being empty before either is read; the comparison of
        // numbers below relies on it.
        ASSERT_EQ(scale.has_value(), c.scale.has_value());
        if (scale) {
            EXPECT_NEAR(*scale, *c.scale, 1e-15);
        }
    }

    // Refused on the drop-in rate whichever rate makes the sum reach 1.
    for (const auto& [drop_in, drop_out] : {std::pair{0.5, 0.5}, std::pair{0.2, 0.8}}) {
        // Both pairs add up to exactly 1, so the limit itself is refused and not just sums above
        // it.
        CanonicalSet values;
        values.nums = {{"drop_in_rate", drop_in}, {"drop_out_rate", drop_out}};
        EXPECT_EQ(nonadherence.transform(values, "difference", {}).error(),
                  ComputeError::invalid_parameter(
                      "drop_in_rate",
                      "drop-in plus non-adherence is 1; at 1 or more no effect "
                      "survives dilution"));
    }
}

TEST(NonAdherence, TheTrialIsSizedForTheDilutedEffect) {
    const RawValues values = RawValues().set("difference", 0.5).set("sd", 1);
    // The rates add up to 0.2, so the effect is scaled by 0.8 and 0.5 becomes 0.4. The result must
    // match a plain request for a difference of 0.4.
    const auto diluted = catalogue().compute(
        request(testing::pooled, {"nonadherence"}, InferenceTarget::sample_size,
                values.clone().set("drop_in_rate", 0.1).set("drop_out_rate", 0.1)));
    ASSERT_TRUE(diluted.has_value()) << diluted.error().text();
    const auto smaller = catalogue().compute(request(
        testing::pooled, {}, InferenceTarget::sample_size, values.clone().set("difference", 0.4)));
    const auto undiluted =
        catalogue().compute(request(testing::pooled, {}, InferenceTarget::sample_size, values));
    ASSERT_TRUE(smaller && undiluted);
    EXPECT_EQ(diluted->size, smaller->size);
    EXPECT_EQ(diluted->achieved.get("power"), smaller->achieved.get("power"));
    // About 1 / 0.8² = 1.5625 times the undiluted size.
    const double ratio = static_cast<double>(*diluted->size.analysed("participants_per_arm")) /
                         static_cast<double>(*undiluted->size.analysed("participants_per_arm"));
    // The tolerance is there because both sizes are whole numbers, so their ratio need not hit
    // 1.5625 exactly.
    EXPECT_NEAR(ratio, 1.5625, 0.03);
    // The effect entered stays the one under full adherence.
    const auto row =
        std::ranges::find(diluted->assumptions, "difference", &AssumptionRow::param_id);
    ASSERT_NE(row, diluted->assumptions.end());
    // The row shows the 0.5 that was entered, not the 0.4 the size rests on.
    EXPECT_EQ(row->value, 0.5);
    EXPECT_TRUE(diluted->justification.ends_with(
        "The effect is diluted for 0.1 drop-in and 0.1 non-adherence under a treatment-policy "
        "analysis."))
        << diluted->justification;

    // Rates of 0.3 and 0.3 add up to 0.6, past the limit of one half, so the warning is due. This
    // request asks for power at a given size, which shows that the warning is not tied to the size
    // search.
    const auto heavy =
        catalogue().compute(request(testing::pooled, {"nonadherence"}, InferenceTarget::power,
                                    values.clone()
                                        .set("participants_per_arm", 50)
                                        .set("drop_in_rate", 0.3)
                                        .set("drop_out_rate", 0.3)));
    ASSERT_TRUE(heavy.has_value());
    // Beside the engine's remarks on rates outside their typical range.
    EXPECT_EQ(std::ranges::count(heavy->warnings, "heavy_dilution", &Warning::code), 1);

    // The modifier is requested but no rates are entered. Nothing may change then: the size is the
    // undiluted one and no clause is added to the text.
    const auto none = catalogue().compute(
        request(testing::pooled, {"nonadherence"}, InferenceTarget::sample_size, values));
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->size, undiluted->size);
    EXPECT_EQ(none->justification, undiluted->justification);
}

}  // namespace
}  // namespace sorvelt::modifiers
