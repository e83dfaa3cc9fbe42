/*
 * Passes an error through unchanged unless it is a no-solution naming a different target from the
 * one asked.
 */
#include "core/engine/asked_target.hpp"

#include <string>
#include <variant>

#include "core/engine/extreme_entries.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::engine {

ComputeError for_target_asked(ComputeError error, const EffectiveSchema& schema,
                              const RawValues& entered, InferenceTarget target) {
    auto* refused = std::get_if<ComputeError::NoSolution>(&error.kind);
    const std::string_view asked = target_name(target);
    if (refused == nullptr || refused->target == asked) return error;
    // Extreme entries come first: only the front one is named, and the error becomes an invalid
    // parameter that keeps the original detail as its reason.
    if (const auto entries = extreme_entries(schema, entered); !entries.empty()) {
        return ComputeError::invalid_parameter(
            entries.front().id,
            i18n::render("core.result.too-extreme-for",
                         "the value {value} is too extreme for this computation: {reason}",
                         {{"value", i18n::Arg::real(entries.front().value)},
                          {"reason", i18n::Arg::from(refused->detail)}}));
    }
    // refused points into error, so this assignment changes the target of the error returned below
    // and leaves its detail alone.
    refused->target = std::string(asked);
    return error;
}

}  // namespace sorvelt::engine
