/*
 * Turns text choices into typed settings: an unknown direction is an error, whereas an absent or
 * unknown "tails" quietly means two-sided.
 */
#include "core/contract/analysis.hpp"

#include "core/i18n/render.hpp"

namespace sorvelt {

std::expected<Direction, ComputeError> direction_from_choice(std::string_view option) {
    if (option == "higher_better") return Direction::higher_better;
    if (option == "lower_better") return Direction::lower_better;
    return std::unexpected(ComputeError::invalid_parameter(
        "direction",
        i18n::render("core.refusal.direction", "`{other}` is not one of the directions",
                     {{"other", i18n::Arg::from(option)}})));
}

Sidedness Analysis::sidedness(const IdMap<std::string>& choices) const {
    // The frame is checked first, so a non-inferiority frame with "tails" set to "two_sided" is
    // still one-sided.
    if (frame.has_margin()) return Sidedness::one_sided;
    const auto tails = choices.find("tails");
    return tails != choices.end() && tails->second == "one_sided" ? Sidedness::one_sided
                                                                  : Sidedness::two_sided;
}

}  // namespace sorvelt
