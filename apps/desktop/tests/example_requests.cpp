/*
 * Builds requests by running a method's fixtures, or its bare defaults, through the shared
 * catalogue and copying the sizes of the answer back in as inputs. The computation comes before
 * the switch of target, so the sizes answer the original question and then stand as givens for the
 * new one.
 */
#include "apps/desktop/tests/example_requests.hpp"

#include <algorithm>
#include <vector>

#include "apps/desktop/catalogue.hpp"
#include "core/contract/fixture.hpp"
#include "core/values/simulation_records.hpp"

namespace sorvelt::shell::example_requests {

namespace {

// A target the schema offers only under some options of a choice is asked
// under the first of them unless the request already holds one.
ComputeRequest under_offering_options(ComputeRequest request) {
    const auto schema = catalogue().effective_schema(request.method_id, request.modifiers);
    if (!schema) return request;
    const auto entry =
        std::ranges::find(schema->targets, request.target, &TargetAvailability::target);
    if (entry == schema->targets.end()) return request;
    // A held option that the setting lists is kept. A missing entry and one that is not a choice
    // both give a null option and are overwritten by the first listed, so the list must not be
    // empty.
    for (const UsedWhen& setting : entry->offered_when) {
        const auto held = request.values.values.find(setting.choice);
        const std::string* option =
            held == request.values.values.end() ? nullptr : held->second.if_choice();
        if (option == nullptr ||
            std::ranges::find(setting.options, *option) == setting.options.end())
            request.values.values.insert_or_assign(setting.choice,
                                                   ParamValue::choice(setting.options.front()));
    }
    return request;
}

// The request with the analysed sizes of the answer entered.
void enter_sizes(ComputeRequest& request, const ComputeResult& answer) {
    for (const SizeComponent& c : answer.size.components) {
        if (c.stage != SizeStage::analysed) continue;
        // A whole axis takes the integer count, any other the unrounded size: with value 86 and
        // exact 85.2, a whole axis enters 86. A size already in the request is replaced.
        request.values.values.insert_or_assign(
            c.axis_id, c.whole ? ParamValue::integer(c.value) : ParamValue::real(c.exact));
    }
}

}  // namespace

std::optional<ComputeRequest> base_request(const Method& method, InferenceTarget target) {
    const std::vector<Fixture> fixtures = method.fixtures();
    // A match is returned without being computed, so the catalogue may still refuse it.
    for (const Fixture& fixture : fixtures)
        if (fixture.target == target)
            return under_offering_options(request_for(method.id(), fixture));
    for (const Fixture& fixture : fixtures) {
        ComputeRequest request = request_for(method.id(), fixture);
        const auto answer = catalogue().compute(request);
        if (!answer) continue;
        enter_sizes(request, *answer);
        request.target = target;
        return under_offering_options(std::move(request));
    }
    return std::nullopt;
}

ComputeRequest sized_defaults(const Method& method, InferenceTarget target) {
    ComputeRequest request;
    request.method_id = std::string(method.id());
    request.simulation = SimulationSpec{SimulationSpec::min_replications, std::nullopt};
    // When the defaults are refused, the request is still returned, without sizes.
    if (const auto sized = catalogue().compute(request)) enter_sizes(request, *sized);
    request.target = target;
    return request;
}

}  // namespace sorvelt::shell::example_requests
