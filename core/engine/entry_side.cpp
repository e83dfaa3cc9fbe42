/*
 * Chooses which root to show for a number worked back from a canonical value. If that value is
 * exactly what the entry converts to, the entry itself can be shown. Otherwise a mirrored root is
 * built and must survive a trip through converted_at and read_back. Whenever a step gives no
 * number or a test fails, the method's own root stands.
 */
#include "core/engine/entry_side.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace sorvelt::engine {
namespace {

// What the method gives for id with the canonical value set to value and
// everything else as at holds it.
std::optional<double> read_back(const Conversion& c, std::string_view canonical_id,
                                const Values& at, std::string_view id, double value) {
    IdMap<double> numbers = at.nums;
    numbers.insert_or_assign(std::string(canonical_id), value);
    const Values moved{numbers, at.vectors, at.selection, at.effect_group, at.solved_axis};
    const auto pairs = c.method.from_canonical(c.group, c.variant, moved);
    if (!pairs) return std::nullopt;
    const auto pair = std::ranges::find(*pairs, id, &IdValue::id);
    if (pair == pairs->end() || !std::isfinite(pair->value)) return std::nullopt;
    return pair->value;
}

// The tolerance is relative to x alone, so an x of 0 matches only a y of 0.
bool a_rounding_apart(double x, double y) {
    return std::abs(x - y) <= 1e-9 * std::abs(x);
}

}  // namespace

double on_entry_side(const Conversion& conversion, std::string_view canonical_id, const Values& at,
                     std::string_view id, double back) {
    const auto entered = conversion.entries.num(id);
    const auto used = at.num(canonical_id);
    if (!entered || !used) return back;
    const auto own = converted_at(conversion, id, *entered);
    if (!own) return back;
    if (*own == *used) {
        return a_rounding_apart(*entered, back) || folded_back(conversion, id, *entered, back)
                   ? *entered
                   : back;
    }
    const auto own_back = read_back(conversion, canonical_id, at, id, *own);
    if (!own_back || !folded_back(conversion, id, *entered, *own_back)) return back;
    // With p and 1 − p folded together, an entry of 0.3 whose own value reads back as 0.7 turns a
    // root of 0.6 into 0.3 + 0.7 − 0.6 = 0.4.
    const double mirrored = (*entered + *own_back) - back;
    const auto value = converted_at(conversion, id, mirrored);
    if (!value) return back;
    const auto again = read_back(conversion, canonical_id, at, id, *value);
    return again && a_rounding_apart(back, *again) ? mirrored : back;
}

}  // namespace sorvelt::engine
