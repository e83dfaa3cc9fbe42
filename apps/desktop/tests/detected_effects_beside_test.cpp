// An entry beside the effect that a detectable effect solves for, which
// another group holds (the time a treatment arm's survival is stated at,
// which the control arm's group holds too): the detectable effect reads it
// as entered, keeps its row and states the effect found at it, through
// `ulvarn compute` in English and in French, and over every method that
// solves for its effect.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/desktop/catalogue.hpp"
#include "apps/desktop/tests/compute_command.hpp"
#include "apps/desktop/tests/compute_table.hpp"
#include "apps/desktop/tests/effect_requests.hpp"
#include "core/i18n/format_num.hpp"
#include "core/values/compute_request.hpp"
#include "core/values/inference_target.hpp"
#include "core/values/param_role.hpp"
#include "core/values/param_value.hpp"
#include "core/values/simulation_records.hpp"

namespace sorvelt::shell {
namespace {

using compute_command::Asked;
using compute_command::asking;
using compute_command::compute;
using compute_command::each_in_both_languages;
using compute_command::Outcome;
using compute_command::with_choice;
using compute_command::with_integer;
using effect_requests::effect_bases;
using effect_requests::number_of;
using effect_requests::refused_on_a_conversion;
using effect_requests::solved_group;
using effect_requests::spelt;
using effect_requests::with_effect_found;
using T = InferenceTarget;

// A treatment arm's survival entered at a time, the control arm entered as
// its hazard: the time is read as entered and the survivals found are
// stated at it. Wu's single-arm cure design of his Table I (shape 1, no
// cure, a control surviving 0.2 at two years, entered as its hazard
// −ln 0.2 / 2): 44 participants, the size he gives for a treatment arm
// surviving 0.35 at two years, detect a survival at two years just short of
// 0.35, the control's raised to the hazard ratio found. Two arms under the
// exponential log-rank detect one hazard reduction δ at the times 2 and 3,
// each survival exp(−λτ) at that time. The effect found, entered back under
// the power target beside the time, gives the target power.
TEST(DetectedEffects, ASurvivalDetectedIsStatedAtTheTimeEntered) {
    struct Case {
        std::string name;
        ComputeRequest request;
        double time;
        // The control arm's survival at the time.
        double control;
        // The treatment arm's at the time, from the effect found.
        double (*treated)(double effect, double time);
        // What the treatment arm's survival found does not exceed.
        std::optional<double> at_most;
    };
    std::vector<Case> cases;
    cases.push_back(
        {"Wu's Table I at 44 participants",
         asking("survival-one-sample-cure", T::detectable_effect,
                with_integer(with_choice(RawValues()
                                             .set("weibull_shape", 1.0)
                                             .set("accrual_duration", 3.0)
                                             .set("follow_up_duration", 1.0)
                                             .set("alpha", 0.05)
                                             .set("hazard_control", -std::log(0.2) / 2)
                                             .set("survival_time", 2.0)
                                             .set("cure_rate_control", 0.0)
                                             .set("cure_rate_treatment", 0.0)
                                             .set("power_target", 0.8)
                                             .select_variant("baseline", "hazard")
                                             .select_variant("effect", "survival_treatment"),
                                         "tails", "one_sided"),
                             "participants", 44)),
         2.0, 0.2, [](double reduction, double) { return std::pow(0.2, std::exp(-reduction)); },
         0.35});
    for (const double time : {2.0, 3.0}) {
        cases.push_back(
            {"two arms at the time " + engine::format_num_en(time),
             asking("survival-logrank-exponential", T::detectable_effect,
                    with_integer(RawValues()
                                     .set("hazard_control", 0.5)
                                     .set("accrual_duration", 1.0)
                                     .set("follow_up_duration", 2.0)
                                     .set("survival_time", time)
                                     .set("power_target", 0.8)
                                     .select_variant("effect", "survival"),
                                 "participants_per_arm", 41)),
             time, std::exp(-0.5 * time),
             [](double delta, double tau) { return std::exp(-tau * (0.5 - delta)); },
             std::nullopt});
    }
    std::optional<double> two_arms;
    each_in_both_languages(cases, 0, [&](const Case& c, const Asked& answer) {
        // The time is neither named as unread nor as a default.
        EXPECT_EQ(answer.err.find("survival_time"), std::string::npos) << answer.err;
        const nlohmann::json& result = answer.json;
        const double effect = result.at("achieved").at("detectable_effect").get<double>();
        if (c.request.method_id == "survival-logrank-exponential") {
            if (two_arms) {
                EXPECT_NEAR(effect, *two_arms, 1e-12);
            }
            two_arms = effect;
        }
        std::optional<double> treated;
        for (const auto& row : result.at("assumptions")) {
            const std::string& id = row.at("param_id").get_ref<const std::string&>();
            if (id == "survival_time") {
                EXPECT_EQ(row.at("display"), engine::format_num_en(c.time));
                EXPECT_EQ(row.at("role"), "entered");
            }
            if (id == "survival_control") {
                EXPECT_NEAR(row.at("value").get<double>(), c.control, 1e-9);
            }
            if (id == "survival_treatment") treated = row.at("value").get<double>();
        }
        ASSERT_TRUE(treated.has_value());
        EXPECT_NEAR(*treated, c.treated(effect, c.time), 1e-9);
        if (c.at_most) {
            EXPECT_LE(*treated, *c.at_most);
        }
        if (answer.lang != "en") return;
        ComputeRequest powered = c.request;
        powered.target = T::power;
        powered.values.values.insert_or_assign("survival_treatment", ParamValue::real(*treated));
        const Outcome power = compute(powered, "en");
        ASSERT_EQ(power.status, 0) << power.out << power.err;
        EXPECT_NEAR(nlohmann::json::parse(power.out).at("achieved").at("power").get<double>(),
                    0.8, 1e-6);
    });
}

// The numbers of the variant the request reads the effect's group in that
// are not the effect's own entries (the time a treatment arm's survival is
// stated at, which the control arm's group holds), with the value the
// request gives each or its default.
std::vector<std::pair<const ParamSpec*, double>> beside_the_effect(
    const ComputeRequest& request, const EffectiveSchema& schema,
    const ParameterisationGroup& effect) {
    const auto chosen = request.values.variants.find(effect.id);
    const ParameterisationVariant* read = effect.variant(
        chosen != request.values.variants.end() ? chosen->second : effect.default_variant);
    std::vector<std::pair<const ParamSpec*, double>> entries;
    if (read == nullptr) return entries;
    for (const std::string& id : read->params) {
        const ParamSpec* spec = schema.param(id);
        if (spec == nullptr || spec->group == effect.id) continue;
        const auto held = request.values.values.find(id);
        const std::optional<double> value =
            held != request.values.values.end() ? number_of(held->second)
            : spec->default_value               ? number_of(*spec->default_value)
                                                : std::nullopt;
        if (value) entries.emplace_back(spec, *value);
    }
    return entries;
}

const AssumptionRow* row_of(const ComputeResult& result, std::string_view id) {
    const auto row = std::ranges::find(result.assumptions, id, &AssumptionRow::param_id);
    return row == result.assumptions.end() || !row->value ? nullptr : &*row;
}

// The detectable effect of a request that holds x for an entry beside the
// effect, spec: the entry's row holds x with the role the request gives it;
// the effect found, entered back beside it under the power target, gives the
// target power; and every grouped number the power answer states is the one
// the detectable effect states.
void expect_read_beside(const ComputeRequest& request, const ParamSpec& spec, double x,
                        const EffectiveSchema& schema, const ParameterisationGroup& effect,
                        const std::string& where) {
    ComputeRequest powered = request;
    powered.target = T::power;
    if (!catalogue().compute(powered)) return;
    const auto detected = catalogue().compute(request);
    if (!detected) {
        EXPECT_FALSE(refused_on_a_conversion(detected.error()))
            << where << ": " << detected.error().text();
        return;
    }
    const AssumptionRow* beside = row_of(*detected, spec.id);
    if (beside == nullptr) {
        ADD_FAILURE() << where << ": no row";
        return;
    }
    EXPECT_NEAR(*beside->value, x, 1e-12 * std::abs(x)) << where;
    EXPECT_EQ(role_name(beside->role),
              role_name(request.values.values.contains(spec.id) ? ParamRole::entered
                                                                 : ParamRole::default_value))
        << where;
    const auto back = with_effect_found(powered, schema, effect, *detected);
    if (!back) return;
    const auto power = catalogue().compute(*back);
    const AssumptionRow* goal = row_of(*detected, "power_target");
    if (!power || goal == nullptr) {
        ADD_FAILURE() << where << ": " << (power ? "no target power" : power.error().text());
        return;
    }
    EXPECT_NEAR(*power->achieved.get("power"), *goal->value, 1e-6) << where;
    for (const AssumptionRow& row : detected->assumptions) {
        const ParamSpec* shown = schema.param(row.param_id);
        const AssumptionRow* again = row_of(*power, row.param_id);
        if (shown == nullptr || !shown->group || !row.value || again == nullptr) continue;
        EXPECT_NEAR(*again->value, *row.value, 1e-6 * (1 + std::abs(*row.value)))
            << where << ": " << row.param_id;
    }
}

// Every method that solves for its effect, at its defaults with the sizes
// they need and at its first published request, each way of entering the
// effect that lists an entry beside it, under each way of entering each
// other group: the entry, as the request holds it and at half, twice and
// three times that, is read as entered (expect_read_beside).
TEST(DetectedEffects, AnEntryBesideTheEffectIsReadAsEntered) {
    for (const auto& method : catalogue().methods()) {
        const auto schema = catalogue().effective_schema(method->id(), {});
        ASSERT_TRUE(schema) << method->id();
        const ParameterisationGroup* effect = solved_group(*schema);
        if (effect == nullptr) continue;
        const std::vector<Fixture> examples = method->fixtures();
        for (ComputeRequest& base : effect_bases(*method)) {
            base.simulation = SimulationSpec{SimulationSpec::min_replications, std::nullopt};
            for (const ParameterisationVariant& way : effect->variants) {
                const ComputeRequest entered =
                    spelt(base, *schema, *effect, way, std::nullopt, examples);
                if (beside_the_effect(entered, *schema, *effect).empty()) continue;
                std::vector<std::pair<ComputeRequest, std::string>> requests = {
                    {entered, std::string(method->id()) + " " + effect->id + ":" + way.id}};
                for (const ParameterisationGroup& group : schema->groups) {
                    if (group.id == effect->id) continue;
                    for (const ParameterisationVariant& variant : group.variants)
                        requests.emplace_back(
                            spelt(entered, *schema, group, variant, std::nullopt, examples),
                            requests.front().second + " " + group.id + ":" + variant.id);
                }
                for (const auto& [request, spelling] : requests) {
                    for (const auto& [spec, value] : beside_the_effect(request, *schema, *effect)) {
                        for (const double times : {1.0, 0.5, 2.0, 3.0}) {
                            const bool whole =
                                std::holds_alternative<ParamType::Integer>(spec->param_type.kind);
                            const double x = whole ? std::round(value * times) : value * times;
                            ComputeRequest moved = request;
                            if (times != 1.0)
                                moved.values.values.insert_or_assign(
                                    spec->id, whole ? ParamValue::integer(std::llround(x))
                                                    : ParamValue::real(x));
                            const std::string where =
                                spelling + " " + spec->id + " at " + engine::format_num_en(x);
                            expect_read_beside(moved, *spec, x, *schema, *effect, where);
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace sorvelt::shell
