#pragma once
// The size axis along which a size is solved. The computation, the form's
// conversion of entered values and the design curves all ask here, so that a
// form, a result and a curve treat the same axis as the unknown.

#include <optional>
#include <span>

#include "core/base/id_map.hpp"
#include "core/values/size_axis.hpp"

namespace sorvelt::engine {

// Among the solvable axes, in schema order: the first the request holds no
// size for, else the first whose size is only its default, else the first.
// With the kind filter, the same among the solvable axes of that kind, the
// filter being ignored when no solvable axis has it. Null when no axis is
// solvable. The pointer is into axes.
const SizeAxis* solve_axis(std::span<const SizeAxis> axes, const IdMap<double>& sizes,
                           const IdSet& defaulted_ids, std::optional<SizeKind> kind_filter);

}  // namespace sorvelt::engine
