/*
 * Settles the level and the direction with one map lookup each; only the level can be refused for
 * being absent.
 */
#include "core/engine/analysis_settings.hpp"

#include "core/engine/shared_params.hpp"

namespace sorvelt::engine {

std::expected<double, ComputeError> analysis_alpha(bool reads_alpha, const IdMap<double>& nums) {
    if (const auto it = nums.find("alpha"); it != nums.end()) return it->second;
    // Reached only without an entry: a supplied level is returned even when reads_alpha is false.
    if (reads_alpha) return std::unexpected(ComputeError::missing_parameter("alpha"));
    return default_alpha;
}

std::expected<Direction, ComputeError> direction_of(const IdMap<std::string>& choices) {
    if (const auto it = choices.find("direction"); it != choices.end())
        return direction_from_choice(it->second);
    return Direction::higher_better;
}

}  // namespace sorvelt::engine
