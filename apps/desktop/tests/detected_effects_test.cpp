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

// Entries whose conversion reads the effect, which the detectable effect
// solves for: a stepped wedge's between-cluster variation entered as the
// outcome's CV, at CVs from 0.1 to 2, is converted at each effect tried, and
// a vaccine's interval width on the efficacy scale, which this target does
// not read, is named as such. Each is answered in English and in French,
// and the effect found, entered back as the request enters it, gives the
// target power.
TEST(DetectedEffects, AnEffectIsFoundBesideEntriesThatConvertThroughIt) {
    struct Case {
        std::string name;
        ComputeRequest request;
        // The effect found, in the way the request enters it.
        std::string entry;
        // Named as unread, in English and in French.
        std::string unread_en;
        std::string unread_fr;
    };
    std::vector<Case> cases;
    for (const double cv : {0.1, 0.5, 1.0, 2.0}) {
        cases.push_back(
            {"a stepped wedge's outcome CV of " + engine::format_num_en(cv),
             asking("cluster-stepped-wedge-rates", T::detectable_effect,
                    with_integer(RawValues()
                                     .set("rate_control", 0.021)
                                     .set("outcome_cov", cv)
                                     .set("power_target", 0.8)
                                     .select_variant("between_cluster", "outcome_cov"),
                                 "clusters", 248)),
             "ratio", "", ""});
    }
    cases.push_back(
        {"a vaccine efficacy beside a width on the efficacy scale",
         asking("proportions-vaccine-efficacy-cohort", T::detectable_effect,
                with_integer(RawValues()
                                 .set("p_control", 0.002)
                                 .set("efficacy_interval_width", 0.24)
                                 .set("power_target", 0.9)
                                 .select_variant("precision", "efficacy_width"),
                             "participants_per_arm", 20000)),
         "vaccine_efficacy",
         "`efficacy_interval_width` (Total width of the vaccine-efficacy interval (W)) was entered "
         "but is not used: it is read only when the request solves for `precision`",
         "il n’est lu que lorsque la requête a pour objectif `precision`"});
    for (const Case& c : cases) {
        std::optional<double> detected;
        for (const std::string_view lang : {"en", "fr"}) {
            SCOPED_TRACE(c.name + " (" + std::string(lang) + ")");
            const Outcome answer = compute(c.request, lang);
            ASSERT_EQ(answer.status, 0) << answer.out << answer.err;
            const auto result = nlohmann::json::parse(answer.out);
            const double effect = result.at("achieved").at("detectable_effect").get<double>();
            if (detected) EXPECT_EQ(effect, *detected);
            detected = effect;
            const std::string& unread = lang == "en" ? c.unread_en : c.unread_fr;
            if (!unread.empty()) EXPECT_NE(answer.err.find(unread), std::string::npos) << answer.err;
            if (lang != "en") continue;
            ComputeRequest powered = c.request;
            powered.target = T::power;
            for (const auto& row : result.at("assumptions"))
                if (row.at("param_id") == c.entry)
                    powered.values.values.insert_or_assign(
                        c.entry, ParamValue::real(row.at("value").get<double>()));
            ASSERT_TRUE(powered.values.values.contains(c.entry));
            const Outcome power = compute(powered, "en");
            ASSERT_EQ(power.status, 0) << power.out << power.err;
            EXPECT_NEAR(nlohmann::json::parse(power.out).at("achieved").at("power").get<double>(),
                        result.at("achieved").at("power").get<double>(), 1e-6);
            EXPECT_NEAR(result.at("achieved").at("power").get<double>(),
                        c.request.values.values.at("power_target").if_real() != nullptr
                            ? *c.request.values.values.at("power_target").if_real()
                            : 0.0,
                        1e-9);
        }
    }
}

std::optional<double> number_of(const ParamValue& value) {
    if (const double* real = value.if_real()) return *real;
    if (const std::int64_t* whole = value.if_integer()) return static_cast<double>(*whole);
    return std::nullopt;
}

// The group whose canonical quantity is the effect of a method that offers
// the detectable effect; null for another method.
const ParameterisationGroup* solved_group(const EffectiveSchema& schema) {
    const auto offered =
        std::ranges::find(schema.targets, T::detectable_effect, &TargetAvailability::target);
    if (offered == schema.targets.end() || !offered->available) return nullptr;
    const auto effect = std::ranges::find_if(schema.groups, [&](const auto& group) {
        const ParameterisationVariant* canonical = group.variant(group.canonical_variant);
        return canonical != nullptr &&
               std::ranges::find(canonical->params, schema.effect_param) != canonical->params.end();
    });
    return effect == schema.groups.end() ? nullptr : &*effect;
}

// The requests of a method's detectable effect: its defaults with the sizes
// they need, and its first published request.
std::vector<ComputeRequest> effect_bases(const Method& method) {
    std::vector<ComputeRequest> bases = {example_requests::sized_defaults(method, T::detectable_effect)};
    if (auto example = example_requests::base_request(method, T::detectable_effect))
        bases.push_back(std::move(*example));
    return bases;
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
        const ParameterisationGroup* effect = solved_group(*schema);
        if (effect == nullptr) continue;
        std::vector<ComputeRequest> bases = effect_bases(*method);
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

// The request entering the group in the variant, each entry of it that the
// request leaves empty as the answer to the request states it, when one is
// given (the between-cluster variation as the outcome's CV, worked out from
// the ICC), else as a published example of the method enters it (a CV the
// example states, a precision target, which only the precision's examples
// enter).
ComputeRequest spelt(ComputeRequest request, const EffectiveSchema& schema,
                     const ParameterisationGroup& group, const ParameterisationVariant& variant,
                     const std::optional<ComputeResult>& stated,
                     const std::vector<Fixture>& examples) {
    request.values.variants.insert_or_assign(group.id, variant.id);
    for (const std::string& id : variant.params) {
        const ParamSpec* spec = schema.param(id);
        if (spec == nullptr || spec->default_value || request.values.values.contains(id)) continue;
        if (stated) {
            const auto row = std::ranges::find(stated->assumptions, id, &AssumptionRow::param_id);
            if (row != stated->assumptions.end() && row->value) {
                request.values.values.insert_or_assign(id, ParamValue::real(*row->value));
                continue;
            }
        }
        const auto example = std::ranges::find_if(
            examples, [&](const Fixture& f) { return f.values.values.contains(id); });
        if (example != examples.end())
            request.values.values.insert_or_assign(id, example->values.values.at(id));
    }
    return request;
}

// Whether a refusal is one of the conversion's refusals of a value: a value
// the conversion cannot keep, one that gives no quantity or no finite one.
bool refused_on_a_conversion(const ComputeError& error) {
    const auto* invalid = std::get_if<ComputeError::InvalidParameter>(&error.kind);
    if (invalid == nullptr) return false;
    for (const std::string_view words :
         {"the computation cannot keep", "cannot be used: with the other values entered",
          "would not be a finite number"})
        if (invalid->reason.find(words) != std::string::npos) return true;
    return false;
}

// The power request with the effect found: each entry of the variant the
// request reads the effect's group in, as the answer states it, beside the
// entries the answer does not restate (a reference mean beside the mean).
// Nothing when an entry is a list, which the answer states as entered, or
// when the answer restates none (a sensitivity index that its components do
// not follow from).
std::optional<ComputeRequest> with_effect_found(ComputeRequest powered,
                                                const EffectiveSchema& schema,
                                                const ParameterisationGroup& effect,
                                                const ComputeResult& detected) {
    const auto chosen = powered.values.variants.find(effect.id);
    const ParameterisationVariant* read = effect.variant(
        chosen != powered.values.variants.end() ? chosen->second : effect.default_variant);
    if (read == nullptr) return std::nullopt;
    bool restated = false;
    for (const std::string& id : read->params) {
        const ParamSpec* spec = schema.param(id);
        if (spec == nullptr || spec->group != effect.id) continue;
        if (spec->param_type.if_vector() != nullptr) return std::nullopt;
        const auto row = std::ranges::find(detected.assumptions, id, &AssumptionRow::param_id);
        if (row != detected.assumptions.end() && row->value) {
            powered.values.values.insert_or_assign(id, ParamValue::real(*row->value));
            restated = true;
        } else if (!powered.values.values.contains(id)) {
            return std::nullopt;
        }
    }
    if (!restated) return std::nullopt;
    return powered;
}

// Every method that solves for its effect, at its defaults with the sizes
// they need and at its first published request, each way of entering each
// group: where the same entries answer under the sample size and the power,
// the detectable effect is not refused on a value its conversions cannot
// keep or use (it answers, or is refused in its own terms: an effect the
// search cannot reach, a target power below what no effect gives, a
// spelling or an option under which no single effect stands for the
// design); and the effect found, entered back with every other entry as it
// was, gives the target power.
TEST(DetectedEffects, WhereTheSizeAndThePowerAnswerTheEffectIsFoundAndGivesThePower) {
    for (const auto& method : catalogue().methods()) {
        const auto schema = catalogue().effective_schema(method->id(), {});
        ASSERT_TRUE(schema) << method->id();
        const ParameterisationGroup* effect = solved_group(*schema);
        if (effect == nullptr) continue;
        std::vector<ComputeRequest> bases = effect_bases(*method);
        const std::vector<Fixture> examples = method->fixtures();
        for (ComputeRequest& base : bases) {
            base.simulation = SimulationSpec{SimulationSpec::min_replications, std::nullopt};
            ComputeRequest base_sized = base;
            base_sized.target = T::sample_size;
            const auto answer = catalogue().compute(base_sized);
            const std::optional<ComputeResult> stated =
                answer ? std::optional<ComputeResult>(*answer) : std::nullopt;
            std::vector<std::pair<ComputeRequest, std::string>> requests;
            for (const ParameterisationGroup& group : schema->groups) {
                for (const ParameterisationVariant& variant : group.variants) {
                    const std::string where =
                        std::string(method->id()) + " " + group.id + ":" + variant.id;
                    requests.emplace_back(spelt(base, *schema, group, variant, stated, examples),
                                          where);
                    ComputeRequest published =
                        spelt(base, *schema, group, variant, std::nullopt, examples);
                    if (!(published == requests.back().first))
                        requests.emplace_back(std::move(published), where + " (published)");
                }
            }
            for (auto& [request, spelling] : requests) {
                std::string where = spelling;
                for (const ModifierSpec& m : request.modifiers) where += " +" + m.id;
                ComputeRequest sized = request;
                sized.target = T::sample_size;
                ComputeRequest powered = request;
                powered.target = T::power;
                if (!catalogue().compute(sized) || !catalogue().compute(powered)) continue;
                const auto detected = catalogue().compute(request);
                if (!detected) {
                    EXPECT_FALSE(refused_on_a_conversion(detected.error()))
                        << where << ": " << detected.error().text();
                    continue;
                }
                const auto back = with_effect_found(powered, *schema, *effect, *detected);
                if (!back) continue;
                const auto power = catalogue().compute(*back);
                ASSERT_TRUE(power.has_value()) << where << ": " << power.error().text();
                const auto goal = std::ranges::find(detected->assumptions, "power_target",
                                                    &AssumptionRow::param_id);
                ASSERT_NE(goal, detected->assumptions.end()) << where;
                EXPECT_NEAR(*power->achieved.get("power"), *goal->value, 1e-6) << where;
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
