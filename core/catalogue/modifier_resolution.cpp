// Turning the modifiers a request names into the objects that adjust the
// method, and the effective schema built from them.

#include <algorithm>

#include "core/catalogue/schema_cache.hpp"
#include "core/catalogue/ulvarn.hpp"
#include "core/engine/assemble.hpp"
#include "core/engine/entry_reading.hpp"
#include "core/engine/unknown_inputs.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt {
namespace {

// The reason the modifier declares for other, if it lists it.
std::optional<std::string_view> declared_reason(const Modifier* modifier, std::string_view other) {
    // An id that is not registered arrives here as null and counts as declaring nothing, so
    // callers need not check the lookup first.
    if (modifier == nullptr) return std::nullopt;
    for (const DeclaredConflict& conflict : modifier->conflicts()) {
        if (conflict.other == other) return conflict.reason;
    }
    return std::nullopt;
}

bool admits(const Method& method, std::string_view modifier_id) {
    return std::ranges::find(method.admitted_modifiers(), modifier_id) !=
           method.admitted_modifiers().end();
}

// The registration positions of the resolved modifiers as the bits of one
// word; nothing past 64 registered modifiers.
std::optional<std::uint64_t> registration_positions(
    std::span<const std::unique_ptr<Modifier>> registered,
    std::span<const Modifier* const> resolved) {
    // A shift by 64 or more would be undefined for a 64-bit word, so a larger registry gets no key
    // at all.
    if (registered.size() > 64) return std::nullopt;
    std::uint64_t positions = 0;
    for (const Modifier* modifier : resolved) {
        const auto at = std::ranges::find(registered, modifier, &std::unique_ptr<Modifier>::get);
        // Positions 0 and 3 give 1 | 8 = 9, and no modifiers give 0, which is still a valid set.
        // The pointers in resolved must come from registered: one that is not found would set a
        // bit that belongs to no modifier.
        positions |= std::uint64_t{1} << (at - registered.begin());
    }
    return positions;
}

}  // namespace

ComputeError Ulvarn::unknown_modifier(std::string_view id) const {
    // The nearest id, by the rule that names a method's.
    std::vector<std::string_view> ids;
    ids.reserve(modifiers_.size());
    // The suggestion is sought among all registered modifiers, whether or not the method at hand
    // admits them.
    for (const auto& modifier : modifiers_) ids.push_back(modifier->id());
    std::optional<std::string> near;
    if (const auto nearest = engine::nearest_id(id, ids)) near = std::string(*nearest);
    return ComputeError::unknown_modifier(std::string(id), std::move(near));
}

// Works in three passes: check each requested id, look for conflicts among the accepted ones, then
// collect the objects. The first fault in request order decides the error, and conflicts are
// looked for only once every id has been accepted.
std::expected<ResolvedModifiers, ComputeError> Ulvarn::resolve(
    const Method& method, std::span<const ModifierSpec> requested) const {
    std::vector<std::string_view> accepted;
    for (const ModifierSpec& spec : requested) {
        if (find_modifier(spec.id) == nullptr) return std::unexpected(unknown_modifier(spec.id));
        if (!admits(method, spec.id)) {
            return std::unexpected(
                ComputeError::modifier_not_admitted(std::string(method.id()), spec.id));
        }
        // A repeated id is dropped without an error, so a request for A, B, A is treated as A, B.
        // The views point into requested, which outlives this call.
        if (std::ranges::find(accepted, spec.id) == accepted.end()) accepted.push_back(spec.id);
    }

    for (std::string_view a : accepted) {
        for (std::string_view b : accepted) {
            // conflict gives an answer whichever side declares it, so the first pair found has the
            // earlier requested id as a, and the refusal is filed under that id. An id is also
            // paired with itself.
            const auto reason = conflict(a, b);
            if (!reason) continue;
            const std::string localized = conflict_reason(a, b, *reason);
            return std::unexpected(ComputeError::invalid_parameter(
                std::string(a),
                i18n::render("core.modifier.refusal.conflict",
                             "the `{a}` and `{b}` modifiers cannot be combined: {reason}",
                             {{"a", i18n::Arg::from(a)},
                              {"b", i18n::Arg::from(b)},
                              {"reason", i18n::Arg::from(localized)}})));
        }
    }

    ResolvedModifiers resolved;
    // Walking the registry rather than the request gives registration order: C, A and A, C both
    // resolve to A, C. The cache key records only which modifiers are present, so the order must
    // not depend on the request.
    for (const auto& modifier : modifiers_) {
        if (std::ranges::find(accepted, modifier->id()) != accepted.end())
            resolved.push_back(modifier.get());
    }
    return resolved;
}

std::optional<std::string_view> Ulvarn::conflict(std::string_view a, std::string_view b) const {
    // The declaration of a wins when both sides have one, so swapping the arguments can change the
    // wording but not whether there is a conflict.
    if (auto reason = declared_reason(find_modifier(a), b)) return reason;
    return declared_reason(find_modifier(b), a);
}

std::string Ulvarn::conflict_reason(std::string_view a, std::string_view b,
                                    std::string_view reason) const {
    // Repeats the precedence of conflict, so that the translation key belongs to the side whose
    // reason was passed in. If only b declares the conflict, the key is modifier.b.conflict.a.
    const bool a_declares = declared_reason(find_modifier(a), b).has_value();
    const std::string_view declaring = a_declares ? a : b;
    const std::string_view other = a_declares ? b : a;
    return i18n::localize("modifier." + std::string(declaring) + ".conflict." + std::string(other),
                          reason);
}

std::vector<ModifierInfo> Ulvarn::admitted_info(const Method& method) const {
    const auto admitted = method.admitted_modifiers();
    std::vector<ModifierInfo> infos;
    infos.reserve(admitted.size());
    for (std::string_view id : admitted) {
        ModifierInfo info{std::string(id), modifier_title(id), {}};
        // The full inner loop lists a conflict under both modifiers, even when only one of them
        // declares it.
        for (std::string_view other : admitted) {
            if (const auto reason = conflict(id, other)) {
                info.conflicts.push_back(
                    ModifierConflict{std::string(other), conflict_reason(id, other, *reason)});
            }
        }
        infos.push_back(std::move(info));
    }
    return infos;
}

std::expected<EffectiveSchema, ComputeError> Ulvarn::assemble(
    const Method& method, std::span<const Modifier* const> resolved) const {
    // The schema is given the details of every admitted modifier, not just the resolved ones.
    return engine::assemble(method, admitted_info(method), resolved);
}

// The common entry for requests: it finds the method, resolves the modifiers, and then takes the
// schema from the cache or assembles it. The result shares ownership of the schema, so it stays
// valid however long the cache keeps its own share.
std::expected<Ulvarn::Prepared, ComputeError> Ulvarn::prepare(
    std::string_view method_id, std::span<const ModifierSpec> requested) const {
    const auto found = method(method_id);
    if (!found) return std::unexpected(found.error());
    auto resolved = resolve(**found, requested);
    if (!resolved) return std::unexpected(resolved.error());
    const std::optional<std::uint64_t> positions = registration_positions(modifiers_, *resolved);
    std::optional<SchemaCache::Key> key;
    // Without a cache or a position word there is no key, and the schema is assembled for this
    // call alone.
    if (cache_ && positions) {
        key = SchemaCache::key(*found, *positions);
        if (SchemaCache::Schema kept = cache_->find_schema(*key))
            return Prepared{*found, std::move(*resolved), std::move(kept)};
    }
    auto schema = assemble(**found, *resolved);
    // A failed assembly returns before anything is kept, so the next request tries again.
    if (!schema) return std::unexpected(schema.error());
    SchemaCache::Schema shared = key ? cache_->keep_schema(*key, std::move(*schema))
                                     : std::make_shared<const EffectiveSchema>(std::move(*schema));
    return Prepared{*found, std::move(*resolved), std::move(shared)};
}

std::expected<EffectiveSchema, ComputeError> Ulvarn::effective_schema(
    std::string_view method_id, std::span<const ModifierSpec> requested) const {
    auto prepared = prepare(method_id, requested);
    if (!prepared) return std::unexpected(prepared.error());
    // Returns a copy, so a caller that changes it leaves the shared schema as it was.
    return *prepared->schema;
}

std::expected<void, ComputeError> Ulvarn::pin_defaults(ComputeRequest& request) const {
    // A refusal here leaves the request untouched.
    const auto schema = effective_schema(request.method_id, request.modifiers);
    if (!schema) return std::unexpected(schema.error());
    // Only what the request reads: a default pinned for a variant it does
    // not choose would be a value entered and not used.
    const RawValues as_entered = request.values;
    // The settings come from the values as entered, since request.values is being filled while the
    // callback below runs. Reading the live values would let one pinned default affect whether the
    // next is kept.
    const IdMap<std::string> settings = engine::settings_of(*schema, as_entered);
    schema->seed_defaults(request.values, [&](const ParamSpec& spec) {
        return engine::reading_of(spec, *schema, as_entered, settings).kept;
    });
    return {};
}

}  // namespace sorvelt
