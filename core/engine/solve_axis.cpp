/*
 * Ranks the solvable axes once among those of the requested kind and, when that pass finds none,
 * again among all of them, so a filter can narrow the choice but never empty it.
 */
#include "core/engine/solve_axis.hpp"

namespace sorvelt::engine {
namespace {

// The three preferences in turn among the solvable axes that pass keep.
template <class Keep>
const SizeAxis* pick(std::span<const SizeAxis> axes, const IdMap<double>& sizes,
                     const IdSet& defaulted_ids, Keep keep) {
    const SizeAxis* first = nullptr;
    const SizeAxis* first_defaulted = nullptr;
    for (const SizeAxis& axis : axes) {
        if (!axis.solvable || !keep(axis)) continue;
        // An axis with no size held wins at once, while the two fallbacks wait for the loop to
        // end, since a later axis may still lack a size.
        if (!sizes.contains(axis.id)) return &axis;
        if (!first_defaulted && defaulted_ids.contains(axis.id)) first_defaulted = &axis;
        if (!first) first = &axis;
    }
    return first_defaulted ? first_defaulted : first;
}

}  // namespace

const SizeAxis* solve_axis(std::span<const SizeAxis> axes, const IdMap<double>& sizes,
                           const IdSet& defaulted_ids, std::optional<SizeKind> kind_filter) {
    if (kind_filter) {
        const SizeKind kind = *kind_filter;
        if (const SizeAxis* axis = pick(axes, sizes, defaulted_ids,
                                        [kind](const SizeAxis& a) { return a.kind == kind; }))
            return axis;
    }
    return pick(axes, sizes, defaulted_ids, [](const SizeAxis&) { return true; });
}

}  // namespace sorvelt::engine
