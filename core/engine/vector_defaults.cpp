/*
 * Replaces whatever default a vector parameter declares with a list made by its fill rule. One
 * pass gathers the usable default lengths by id and a second looks them up, so a vector may stand
 * before the parameter that gives its length.
 */
#include "core/engine/vector_defaults.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>

#include "core/base/id_map.hpp"
#include "core/base/saturate.hpp"

namespace sorvelt::engine {
namespace {

// The default length a parameter gives, when it is an integer parameter with
// a default of at least 1.
std::optional<std::size_t> default_length(const ParamSpec& spec) {
    if (!std::holds_alternative<ParamType::Integer>(spec.param_type.kind) || !spec.default_value)
        return std::nullopt;
    if (const std::int64_t* integer = spec.default_value->if_integer()) {
        if (*integer < 1) return std::nullopt;
        return static_cast<std::size_t>(*integer);
    }
    const double* real = spec.default_value->if_real();
    if (real == nullptr || !(*real >= 1.0)) return std::nullopt;  // NaN fails too
    // The fraction is cut off: a default of 3.7 gives a length of 3.
    return saturate_cast<std::size_t>(*real);
}

}  // namespace

void materialise_vector_defaults(std::vector<ParamSpec>& params) {
    IdMap<std::size_t> lengths;
    for (const ParamSpec& spec : params) {
        if (const auto n = default_length(spec)) lengths.insert_or_assign(spec.id, *n);
    }
    for (ParamSpec& spec : params) {
        const ParamType::Vector* vector = spec.param_type.if_vector();
        if (!vector) continue;
        // Cleared before the checks below, so a vector with no known length, no fill rule or a
        // refused fill ends without a default.
        spec.default_value.reset();
        const auto length = lengths.find(vector->length_param);
        if (length == lengths.end() || !vector->fill) continue;
        if (auto list = vector->fill->materialise(length->second, spec.id))
            spec.default_value = ParamValue::vector(std::move(*list));
    }
}

}  // namespace sorvelt::engine
