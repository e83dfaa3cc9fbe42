// The detectable effect, through `ulvarn compute`, in English and in French,
// does not depend on the effect's own entries, which it solves for: a simple
// regression's residual SD, worked out from the total SD of the outcome and
// the slope, is worked out at the slope detected, not at the slope the form
// holds. Then, over every method that solves for its effect, no entry of
// the effect's group moves the effect detected.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/compute_command.hpp"
#include "apps/desktop/tests/example_requests.hpp"
#include "core/contract/progress_hooks.hpp"
#include "core/i18n/format_num.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_value.hpp"
#include "core/values/simulation_records.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::asking;
using compute_command::compute;
using compute_command::Outcome;
using compute_command::with_integer;
using T = InferenceTarget;

// The residual SD is worked out at each slope the search tries, so the slope
// the form holds, which it solves for, is read nowhere: 0.5, 0.8 and 3
// (beyond what a total SD of 1.118034 leaves room for) all give R's root,
// 0.30438833831369 (make_linear_slope_reference.R).
TEST(DetectedEffects, ARegressionSlopeDetectedWithItsTotalSpreadHeld) {
    std::optional<DesignCurve> first_curve;
    for (const double slope : {0.5, 0.8, 3.0}) {
        const ComputeRequest request = asking(
            "regression-linear-slope", T::detectable_effect,
            with_integer(RawValues()
                             .set("slope", slope)
                             .set("sd_y", 1.118034)
                             .set("power_target", 0.8)
                             .select_variant("variation", "total"),
                         "participants", 100));
        for (const auto& [lang, said] :
             {std::pair<std::string_view, std::string>{
                  "en",
                  "the outcome scattered about the line with a residual standard deviation of "
                  "1.075801, detects a slope of 0.304388 against a null slope of 0"},
              {"fr",
               "le critère autour de la droite avec un écart-type résiduel de 1,075801, détecte "
               "une pente de 0,304388 face à une pente de 0 sous l’hypothèse nulle"}}) {
            SCOPED_TRACE("slope " + engine::format_num_en(slope) + " (" + std::string(lang) + ")");
            const Outcome answer = compute(request, lang);
            ASSERT_EQ(answer.status, 0) << answer.err;
            const auto result = nlohmann::json::parse(answer.out);
            EXPECT_NEAR(result.at("achieved").at("detectable_effect").get<double>(),
                        0.30438833831369, 1e-9);
            const std::string sentence = result.at("justification");
            EXPECT_NE(sentence.find(said), std::string::npos) << sentence;
            // The total SD is shown as entered, the residual SD it leaves at
            // the slope detected.
            const bool en = lang == "en";
            for (const auto& row : result.at("assumptions")) {
                if (row.at("param_id") == "sd_y") {
                    EXPECT_EQ(row.at("display"), en ? "1.118034" : "1,118034");
                    EXPECT_EQ(row.at("role"), "entered");
                }
                if (row.at("param_id") == "sd_residual") {
                    EXPECT_EQ(row.at("display"), en ? "1.075801" : "1,075801");
                }
            }
        }
        // The power curve is drawn at the slope detected, with the residual
        // SD it leaves: the same whatever slope the form holds.
        const auto curve = catalogue().design_curve_over(
            request.method_id, request.modifiers, request.target, request.values, std::nullopt,
            std::nullopt, std::nullopt, ProgressHooks{});
        ASSERT_TRUE(curve.has_value()) << curve.error().text();
        if (!first_curve) first_curve = *curve;
        EXPECT_EQ(curve->points, first_curve->points) << "slope " << slope;
        EXPECT_NEAR(curve->operating.value(), 0.8, 1e-9);
    }
}

std::optional<double> number_of(const ParamValue& value) {
    if (const double* real = value.if_real()) return *real;
    if (const std::int64_t* whole = value.if_integer()) return static_cast<double>(*whole);
    return std::nullopt;
}

// Every method that solves for its effect, at its defaults with the sizes
// they need and at its first published request, each way of entering each
// group: every entry of the effect's group, halved, doubled, moved by a
// tenth each way and toward each bound, leaves the effect detected as it
// was, or is refused for its own range.
TEST(DetectedEffects, NoEntryOfTheEffectsGroupMovesTheEffectDetected) {
    for (const auto& method : catalogue().methods()) {
        const auto schema = catalogue().effective_schema(method->id(), {});
        ASSERT_TRUE(schema) << method->id();
        const auto offered =
            std::ranges::find(schema->targets, T::detectable_effect, &TargetAvailability::target);
        if (offered == schema->targets.end() || !offered->available) continue;
        const auto effect = std::ranges::find_if(schema->groups, [&](const auto& group) {
            const ParameterisationVariant* canonical = group.variant(group.canonical_variant);
            return canonical != nullptr &&
                   std::ranges::find(canonical->params, schema->effect_param) !=
                       canonical->params.end();
        });
        if (effect == schema->groups.end()) continue;
        std::vector<ComputeRequest> bases = {
            example_requests::sized_defaults(*method, T::detectable_effect)};
        if (auto example = example_requests::base_request(*method, T::detectable_effect))
            bases.push_back(std::move(*example));
        std::vector<ComputeRequest> requests;
        for (const ComputeRequest& base : bases) {
            requests.push_back(base);
            for (const ParameterisationGroup& group : schema->groups) {
                for (const ParameterisationVariant& variant : group.variants) {
                    ComputeRequest spelt = base;
                    spelt.values.variants.insert_or_assign(group.id, variant.id);
                    requests.push_back(std::move(spelt));
                }
            }
        }
        for (ComputeRequest& request : requests) {
            request.simulation = SimulationSpec{SimulationSpec::min_replications, std::nullopt};
            const auto answer = catalogue().compute(request);
            if (!answer) continue;
            const double detected = *answer->achieved.get("detectable_effect");
            for (const ParamSpec& p : schema->params) {
                if (p.group != effect->id) continue;
                const auto held = request.values.values.find(p.id);
                const std::optional<double> value =
                    held != request.values.values.end() ? number_of(held->second)
                    : p.default_value                   ? number_of(*p.default_value)
                                                        : std::nullopt;
                if (!value) continue;
                std::vector<double> moves = {*value * 0.5, *value * 2, *value + 0.1,
                                             *value - 0.1};
                if (const Bounds* b = p.param_type.bounds()) {
                    if (b->min) moves.push_back(*b->min + 1e-3 * (std::abs(*value - *b->min) + 1e-3));
                    if (b->max) moves.push_back(*b->max - 1e-3 * (std::abs(*b->max - *value) + 1e-3));
                }
                const bool whole = std::holds_alternative<ParamType::Integer>(p.param_type.kind);
                for (const double x : moves) {
                    ComputeRequest moved = request;
                    moved.values.values.insert_or_assign(
                        p.id, whole ? ParamValue::integer(std::llround(x)) : ParamValue::real(x));
                    const auto again = catalogue().compute(moved);
                    const std::string where = std::string(method->id()) + " " + p.id + " at " +
                                              engine::format_num_en(x);
                    if (!again) {
                        const auto* invalid =
                            std::get_if<ComputeError::InvalidParameter>(&again.error().kind);
                        EXPECT_TRUE(invalid != nullptr && invalid->param_id == p.id)
                            << where << ": " << again.error().text();
                        continue;
                    }
                    EXPECT_NEAR(*again->achieved.get("detectable_effect"), detected,
                                1e-9 * (1 + std::abs(detected)))
                        << where;
                }
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
