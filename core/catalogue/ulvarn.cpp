/*
 * Constructs the facade, fills its two lists and looks up ids in them. Registration appends and a
 * lookup scans from the front, which is why the earliest of several equal ids wins. The refusing
 * lookup builds on the plain one and gathers ids for a suggestion only after a miss.
 */
#include "core/catalogue/ulvarn.hpp"

#include "core/catalogue/schema_cache.hpp"
#include "core/engine/unknown_inputs.hpp"

namespace sorvelt {

Ulvarn::Ulvarn() : cache_(std::make_unique<SchemaCache>()) {}
// Defined here because destroying the cache needs the complete SchemaCache, which the header only
// declares.
Ulvarn::~Ulvarn() = default;
Ulvarn::Ulvarn(Ulvarn&&) noexcept = default;
Ulvarn& Ulvarn::operator=(Ulvarn&&) noexcept = default;

void Ulvarn::register_method(std::unique_ptr<Method> method) {
    methods_.push_back(std::move(method));
}

void Ulvarn::register_modifier(std::unique_ptr<Modifier> modifier) {
    modifiers_.push_back(std::move(modifier));
}

const Method* Ulvarn::find_method(std::string_view id) const {
    for (const auto& method : methods_) {
        // Points to the object and not into the vector, so later registrations do not invalidate
        // it.
        if (method->id() == id) return method.get();
    }
    return nullptr;
}

const Modifier* Ulvarn::find_modifier(std::string_view id) const {
    for (const auto& modifier : modifiers_) {
        if (modifier->id() == id) return modifier.get();
    }
    return nullptr;
}

std::expected<const Method*, ComputeError> Ulvarn::method(std::string_view id) const {
    if (const Method* found = find_method(id)) return found;
    // The nearest id, by the rule that names an entered value's nearest
    // parameter, is named in the refusal.
    std::vector<std::string_view> ids;
    ids.reserve(methods_.size());
    for (const auto& method : methods_) ids.push_back(method->id());
    std::optional<std::string> near;
    // The id is copied into a string of its own, because the refusal outlives the local list. With
    // no id close enough, near stays empty.
    if (const auto nearest = engine::nearest_id(id, ids)) near = std::string(*nearest);
    return std::unexpected(ComputeError::unknown_method(std::string(id), std::move(near)));
}

}  // namespace sorvelt
