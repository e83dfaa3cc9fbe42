/*
 * Picks at most one number per entered parameter, the one farthest from 1 in orders of magnitude,
 * and sorts the picks by that distance. The distance is kept beside each entry only until the sort
 * is done.
 */
#include "core/engine/extreme_entries.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace sorvelt::engine {
namespace {

// An entered number this far from 1 in orders of magnitude stands out.
constexpr double extreme_orders = 15.0;

}  // namespace

double orders_from_one(double x) {
    // The logarithm of 0 is infinite, so without this exit a plain 0 would rank as the most
    // extreme entry.
    if (x == 0 || !std::isfinite(x)) return 0.0;
    return std::fabs(std::log10(std::fabs(x)));
}

std::vector<ExtremeEntry> extreme_entries(const EffectiveSchema& schema,
                                          const RawValues& entered) {
    struct Found {
        ExtremeEntry entry;
        double orders;
    };
    std::vector<Found> found;
    for (const ParamSpec& spec : schema.params) {
        const auto it = entered.values.find(spec.id);
        // Defaults are not considered, only what the request holds.
        if (it == entered.values.end()) continue;
        std::vector<double> numbers;
        if (const double* x = it->second.if_real()) numbers.push_back(*x);
        if (const std::int64_t* n = it->second.if_integer())
            numbers.push_back(static_cast<double>(*n));
        if (const auto* v = it->second.if_vector()) numbers = *v;
        // The first of a vector's elements farthest from 1.
        std::optional<Found> best;
        // The strict comparison keeps the earlier element on a tie; [3, 1e-20, 1e16] gives 1e-20.
        for (const double x : numbers) {
            const double orders = orders_from_one(x);
            if (orders >= extreme_orders && (!best || orders > best->orders))
                best = Found{{spec.id, x}, orders};
        }
        if (best) found.push_back(std::move(*best));
    }
    // A stable sort is needed to keep schema order among equal distances.
    std::ranges::stable_sort(found, [](const Found& a, const Found& b) { return a.orders > b.orders; });
    std::vector<ExtremeEntry> out;
    out.reserve(found.size());
    for (Found& f : found)
        out.push_back(std::move(f.entry));
    return out;
}

}  // namespace sorvelt::engine
