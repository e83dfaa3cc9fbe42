/*
 * Drops the examples that name a modifier missing from built_modifiers and leaves the others in
 * place.
 */
#include "methods/shared/built_modifiers.hpp"

#include <algorithm>

namespace sorvelt::examples {
namespace {

bool built(std::string_view modifier) {
    return std::ranges::find(built_modifiers, modifier) != built_modifiers.end();
}

}  // namespace

std::vector<Fixture> runnable(std::vector<Fixture> examples) {
    std::erase_if(examples, [](const Fixture& example) {
        // all_of is true for an empty list, so an example without modifiers stays.
        return !std::ranges::all_of(example.modifiers,
                                    [](const std::string& id) { return built(id); });
    });
    return examples;
}

}  // namespace sorvelt::examples
