/*
 * Copies an example's inputs into a request; the expected value and tolerance stay behind.
 */
#include "core/contract/fixture.hpp"

namespace sorvelt {

ComputeRequest request_for(std::string_view method_id, const Fixture& fixture) {
    ComputeRequest request;
    request.method_id = std::string(method_id);
    // A repeated id is added again, not merged.
    for (const std::string& id : fixture.modifiers)
        request.modifiers.push_back(ModifierSpec{id});
    request.target = fixture.target;
    request.values = fixture.values;
    return request;
}

}  // namespace sorvelt
