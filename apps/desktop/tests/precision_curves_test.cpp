// A precision's design curve in the terms of the field the form asks for its
// target in, as the sheet states the precision reached: a full width W is
// drawn as the width, with W's target line and the width reached at the
// design, named by W's label in the request's language; the engine's own
// half-width, and a field whose id is the half-width's, are drawn as the
// half-width they are.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "apps/desktop/catalogue.hpp"
#include "core/i18n/lang.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/design_curve.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"

namespace sorvelt::shell {
namespace {

DesignCurve curve_of(std::string_view method_id, const RawValues& values) {
    const auto curve =
        catalogue().design_curve_over(method_id, {}, InferenceTarget::precision, values,
                                      std::nullopt, std::nullopt, std::nullopt, ProgressHooks{});
    EXPECT_TRUE(curve.has_value()) << (curve ? "" : curve.error().text());
    return curve.value_or(DesignCurve{});
}

// The result's own "precision_reached" row, where it has one.
std::optional<double> reached_row(std::string_view method_id, const RawValues& values) {
    ComputeRequest request;
    request.method_id = std::string(method_id);
    request.target = InferenceTarget::precision;
    request.values = values;
    const auto answer = catalogue().compute(request);
    EXPECT_TRUE(answer.has_value()) << (answer ? "" : answer.error().text());
    if (!answer) return std::nullopt;
    for (const AssumptionRow& row : answer->assumptions)
        if (row.param_id == "precision_reached") return row.value;
    return std::nullopt;
}

RawValues in_variant(std::string_view variant, RawValues values) {
    values.select_variant("precision", std::string(variant));
    return values;
}

TEST(PrecisionCurves, AFieldOfAnotherQuantityIsDrawnInItsTerms) {
    struct Case {
        const char* name;
        const char* method_id;
        RawValues values;
        const char* label_en;
        const char* label_fr;
        double target;
    };
    const std::vector<Case> cases = {
        {"a variance's full width W", "variance-one-sample", RawValues().set("interval_width", 0.9),
         "Full interval width (W)", "Largeur totale de l’intervalle (W)", 0.9},
        {"a vaccine efficacy's width, from the log scale the search compares",
         "proportions-vaccine-efficacy-cohort",
         in_variant("efficacy_width", RawValues().set("efficacy_interval_width", 0.3)),
         "Total width of the vaccine-efficacy interval",
         "Largeur totale de l’intervalle de l’efficacité vaccinale", 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DesignCurve curve = [&] {
            const auto english = i18n::scope(i18n::Lang::En);
            return curve_of(c.method_id, c.values);
        }();
        EXPECT_EQ(curve.quantity, CurveQuantity::half_width);
        EXPECT_EQ(curve.quantity_label.rfind(c.label_en, 0), 0u) << curve.quantity_label;
        ASSERT_TRUE(curve.target_value.has_value());
        EXPECT_EQ(*curve.target_value, c.target);
        // The design's point is the width the sheet states, and the size
        // reached first is within the target.
        const std::optional<double> reached = reached_row(c.method_id, c.values);
        ASSERT_TRUE(reached.has_value());
        EXPECT_DOUBLE_EQ(curve.operating.value(), *reached);
        EXPECT_LE(curve.operating.value(), c.target);
        ASSERT_FALSE(curve.points.empty());
        // A width falls as the study grows, and so does its curve.
        for (std::size_t i = 1; i < curve.points.size(); ++i)
            EXPECT_LE(curve.points[i].value(), curve.points[i - 1].value()) << i;

        const auto french = i18n::scope(i18n::Lang::Fr);
        const DesignCurve in_french = curve_of(c.method_id, c.values);
        EXPECT_EQ(in_french.quantity_label.rfind(c.label_fr, 0), 0u) << in_french.quantity_label;
        EXPECT_EQ(in_french.points, curve.points);
    }
}

// On the variance's own scale the full width is twice the half-width: W's
// curve is the half-width's doubled, point by point, at the same sizes.
TEST(PrecisionCurves, AFullWidthIsTwiceTheHalfWidthAtEverySize) {
    const auto english = i18n::scope(i18n::Lang::En);
    const DesignCurve width =
        curve_of("variance-one-sample", RawValues().set("interval_width", 0.9));
    const DesignCurve half =
        curve_of("variance-one-sample",
                 in_variant("half_width", RawValues().set("half_width_target", 0.45)));
    EXPECT_EQ(half.quantity_label.rfind("Interval half-width", 0), 0u) << half.quantity_label;
    EXPECT_EQ(half.target_value, std::optional(0.45));
    ASSERT_EQ(width.points.size(), half.points.size());
    for (std::size_t i = 0; i < width.points.size(); ++i) {
        EXPECT_EQ(width.points[i].n(), half.points[i].n()) << i;
        EXPECT_NEAR(width.points[i].value(), 2 * half.points[i].value(),
                    1e-12 * width.points[i].value())
            << i;
    }
    EXPECT_EQ(width.operating.n(), half.operating.n());
}

// The engine's own half-width is drawn, named and aimed at as it was.
TEST(PrecisionCurves, TheEnginesOwnHalfWidthStaysAHalfWidth) {
    const auto english = i18n::scope(i18n::Lang::En);
    const DesignCurve curve =
        curve_of("means-one-sample", RawValues().set("half_width_target", 0.05));
    EXPECT_NE(curve.quantity_label.find("half-width"), std::string::npos) << curve.quantity_label;
    EXPECT_EQ(curve.target_value, std::optional(0.05));
    EXPECT_LE(curve.operating.value(), 0.05);
}

}  // namespace
}  // namespace sorvelt::shell
