// Every quantity a method derives for its result is reported, for every
// method of the catalogue under every target it offers, at each of its
// published examples' ways of asking (the values they enter, the variants
// and the choices they make), under each option of each choice: a quantity
// that the method works out at the values the answer reads has a row of
// its id, whatever the settings make of a parameter of the same id (a
// validation's sensitivity at its threshold, worked out from the linear
// predictor, beside the sensitivity entered that only another
// classification reads).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/engine/canonicalise.hpp"
#include "core/engine/unconsumed_goals.hpp"
#include "methods/shared/tests/every_method.hpp"

namespace sorvelt::methods {
namespace {

using catalogue_checks::facade;
using catalogue_checks::fail_with_the_faults_of_every_method;

// What makes two requests of a method ask alike: the target, the ids they
// enter and the variants and options they choose, not the numbers.
std::string shape_of(const ComputeRequest& request) {
    std::string shape(target_name(request.target));
    for (const auto& [id, value] : request.values.values) {
        shape += " " + id;
        if (const std::string* option = value.if_choice()) shape += "=" + *option;
    }
    for (const auto& [group, variant] : request.values.variants)
        shape += " " + group + ":" + variant;
    return shape;
}

// The method's published examples without modifiers, one of each shape, and
// each of them under every other option of each choice.
std::vector<ComputeRequest> requests_of(const Method& method, const EffectiveSchema& schema) {
    std::set<std::string> shapes;
    std::vector<ComputeRequest> out;
    const auto add = [&](ComputeRequest request) {
        if (shapes.insert(shape_of(request)).second) out.push_back(std::move(request));
    };
    for (const Fixture& fixture : method.fixtures()) {
        if (!fixture.modifiers.empty()) continue;
        const ComputeRequest base = request_for(method.id(), fixture);
        if (shapes.contains(shape_of(base))) continue;
        add(base);
        for (const ParamSpec& p : schema.params) {
            const auto* choice = p.param_type.if_choice();
            if (choice == nullptr || p.source.is_core()) continue;
            for (const ChoiceOption& option : choice->options) {
                ComputeRequest other = base;
                other.values.values.insert_or_assign(p.id, ParamValue::choice(option.id));
                add(std::move(other));
            }
        }
    }
    return out;
}

// The quantities the method derives at the values the answer read: the
// canonical values with the effect found, the sizes the answer states,
// without the goals of the other targets.
std::vector<DerivedExtra> derived_at(const Method& method, const EffectiveSchema& schema,
                                     const ComputeRequest& request, const ComputeResult& result) {
    const auto canonical =
        engine::canonicalise(schema, method, request.values, false, request.target);
    if (!canonical) return {};
    IdMap<double> nums = canonical->values.nums;
    if (const auto effect = result.achieved.get("detectable_effect"))
        nums.insert_or_assign(std::string(method.effect_param()), *effect);
    IdMap<double> sizes;
    for (const SizeComponent& c : result.size.components) {
        if (c.stage != SizeStage::analysed) continue;
        sizes.insert_or_assign(c.axis_id, c.whole ? static_cast<double>(c.value) : c.exact);
    }
    IdMap<double> storage;
    const engine::Goals goals = engine::unconsumed_goals(schema.groups, request.target);
    const Values values{engine::without_goals(nums, goals, storage), canonical->values.vectors,
                        Selection{canonical->chosen_variants, canonical->values.choices}};
    return method.derived_extras(values, sizes);
}

TEST(DerivedRowsCatalogue, EveryQuantityAMethodDerivesIsReported) {
    fail_with_the_faults_of_every_method([](const MethodSummary& summary) {
        std::vector<std::string> faults;
        const Method* method = facade().find_method(summary.id);
        const auto schema = facade().effective_schema(summary.id, {});
        if (method == nullptr || !schema) return faults;
        for (ComputeRequest& request : requests_of(*method, *schema)) {
            request.simulation = SimulationSpec{SimulationSpec::min_replications, std::nullopt};
            const auto result = facade().compute(request);
            if (!result) continue;
            for (const DerivedExtra& extra : derived_at(*method, *schema, request, *result)) {
                if (!std::isfinite(extra.value)) continue;
                if (std::ranges::find(result->assumptions, extra.id, &AssumptionRow::param_id) !=
                    result->assumptions.end())
                    continue;
                faults.push_back(summary.id + " (" + shape_of(request) + "): no row for `" +
                                 extra.id + "`, derived " + std::to_string(extra.value));
            }
        }
        return faults;
    });
}

}  // namespace
}  // namespace sorvelt::methods
