#include "methods/survival/two_arm_size.hpp"

#include "core/i18n/render.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::survival::two_arm {

std::expected<double, ComputeError> participants_total_under(const std::string& prefix,
                                                             const IdMap<double>& sizes) {
    const auto n = inputs::required(sizes, total_axis);
    if (!n) return std::unexpected(n.error());
    // Written so that a size that is not a number is refused too.
    if (!(*n >= 2)) {
        return std::unexpected(inputs::refused(
            total_axis, i18n::render(prefix + ".refusal.participants_total",
                                     "a two-arm trial needs at least two participants")));
    }
    return *n;
}

}  // namespace sorvelt::survival::two_arm
