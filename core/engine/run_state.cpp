/*
 * Turns a result number that cannot be stored into a refusal: record_achieved attempts the store
 * and, when it fails, returns the no_solution that unwritable_number builds.
 */
#include "core/engine/run_state.hpp"

#include "core/i18n/render.hpp"

namespace sorvelt::engine {

ComputeError unwritable_number(InferenceTarget target, std::string_view place) {
    return ComputeError::no_solution(
        std::string(target_name(target)),
        i18n::render("core.result.not-finite",
                     "the result would hold a number that is not finite ({place}); check the "
                     "entered values for an impossible combination",
                     {{"place", i18n::Arg::from(place)}}));
}

std::expected<void, ComputeError> record_achieved(RunState& state, std::string_view name,
                                                  double value) {
    // The answer of set is the only test here; on failure the place combines the "achieved."
    // prefix with the quantity's name.
    if (state.achieved.set(std::string(name), value)) return {};
    return std::unexpected(unwritable_number(state.target, "achieved." + std::string(name)));
}

}  // namespace sorvelt::engine
