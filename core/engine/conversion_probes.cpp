#include "core/engine/conversion_probes.hpp"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace sorvelt::engine {
namespace {

// The canonical value with the number id set to x; nothing when the method
// gives none, refuses, or gives a number that is not finite.
std::optional<double> converted_at(const Conversion& c, std::string_view id, double x) {
    IdMap<double> numbers = c.entries.nums;
    numbers.insert_or_assign(std::string(id), x);
    const Values moved{numbers, c.entries.vectors, c.entries.selection, c.entries.effect_group,
                       c.entries.solved_axis};
    const auto value = c.method.to_canonical(c.group, c.variant, moved);
    if (!value || !*value || !std::isfinite(**value)) return std::nullopt;
    return **value;
}

double unit_in_last_place(double x) {
    const double magnitude = std::fabs(x);
    return std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude;
}

}  // namespace

bool reads(const Conversion& conversion, std::string_view id) {
    const auto entered = conversion.entries.num(id);
    if (!entered) return false;
    const auto at_entry = converted_at(conversion, id, *entered);
    const auto moves = [&](double x) {
        const auto moved = converted_at(conversion, id, x);
        return moved.has_value() != at_entry.has_value() || (moved && *moved != *at_entry);
    };
    if (*entered == 0) return moves(1) || moves(-1);
    return moves(2 * *entered) || moves(*entered / 2) || moves(1);
}

bool folded_back(const Conversion& conversion, std::string_view id, double entered, double back) {
    const auto at_entry = converted_at(conversion, id, entered);
    const auto at_back = converted_at(conversion, id, back);
    const auto between = converted_at(conversion, id, entered / 2 + back / 2);
    if (!at_entry || !at_back || !between) return false;
    // A conversion that only rounds the entry away is monotone between the
    // two, so its midpoint lies no farther from the entry's value than the
    // value read back does.
    const double apart = std::fabs(*at_back - *at_entry) + unit_in_last_place(*at_entry);
    return std::fabs(*between - *at_entry) > 8 * apart;
}

}  // namespace sorvelt::engine
