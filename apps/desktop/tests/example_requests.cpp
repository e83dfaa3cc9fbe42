#include "apps/desktop/tests/example_requests.hpp"

#include <vector>

#include "apps/desktop/catalogue.hpp"
#include "core/contract/fixture.hpp"

namespace sorvelt::shell::example_requests {

std::optional<ComputeRequest> base_request(const Method& method, InferenceTarget target) {
    const std::vector<Fixture> fixtures = method.fixtures();
    for (const Fixture& fixture : fixtures)
        if (fixture.target == target) return request_for(method.id(), fixture);
    for (const Fixture& fixture : fixtures) {
        ComputeRequest request = request_for(method.id(), fixture);
        const auto answer = catalogue().compute(request);
        if (!answer) continue;
        for (const SizeComponent& c : answer->size.components) {
            if (c.stage != SizeStage::analysed) continue;
            request.values.values.insert_or_assign(
                c.axis_id, c.whole ? ParamValue::integer(c.value) : ParamValue::real(c.exact));
        }
        request.target = target;
        return request;
    }
    return std::nullopt;
}

}  // namespace sorvelt::shell::example_requests
