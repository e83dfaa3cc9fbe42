#pragma once
// The explanation of a precision or assurance target that a size search
// could not reach. The search's own failure names its bracket ("no sign
// change found while expanding the bracket up to 1000000000"), which says
// nothing a user can act on; the explanation names the value the design
// reaches at the largest size searched and what to enter instead. Where the
// value there cannot be computed, or does meet the target (so the search
// failed for another reason), or the failure is not no_solution, the
// search's error is returned as it is. And the words of a search that could
// not settle on a whole size, for a target entered in a field of the
// method's own.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/id_map.hpp"
#include "core/engine/evaluation.hpp"
#include "core/engine/shown_inputs.hpp"
#include "core/values/compute_error.hpp"
#include "core/values/size_axis.hpp"

namespace sorvelt::engine {

// What a failed search was solving: the axis, its target, the largest size
// it probed (top: a cap of the method's, or the ceiling of 1e9), whether
// that is the method's cap, and the sizes of the other axes.
struct UnmetSearch {
    const Evaluation& at;
    const IdMap<double>& sizes;
    const SizeAxis& axis;
    double goal;
    double top;
    bool capped = false;
};

// A half-width still above the target at the top.
ComputeError unmet_half_width(const UnmetSearch& search, ComputeError search_error);

// An assurance still below the target at the top.
ComputeError unmet_assurance(const UnmetSearch& search, ComputeError search_error);

// A half-width still above the target at the top, for a target the form
// asks for in a field of the method's own (a full width W, a relative
// error, an upper bound): the target as entered there, the value reached
// there written in the same field, and which way to move it.
ComputeError unmet_entered_precision(const UnmetSearch& search, ComputeError search_error,
                                     const PrecisionEntry& entry, double entered);

// A precision that is the worst of several allowances, each entered in a
// field of its own (Method::missed_allowance), still above its target at the
// top: refused as invalid_parameter on the field the allowance the design
// misses by most there was entered in, with the value entered there, the
// value the design reaches there written in the same field, and which way to
// move it; nothing when the method names no allowance, or the failure is not
// the search's own no_solution.
std::optional<ComputeError> unmet_allowance(const UnmetSearch& search,
                                            const ComputeError& search_error,
                                            const EffectiveSchema& schema,
                                            const Canonicalised& canonical);

// A precision search that cannot settle on a whole size near size (along the
// axis as a sentence names it), for a target the form asks for in a field of
// the method's own: told in that field, with the target entered there
// (entered, the half-width goal) and which way to move it; nothing when the
// field cannot write a half-width about the goal.
std::optional<std::string> unsettled_entered_precision(const PrecisionEntry& entry, double entered,
                                                       double goal, std::int64_t size,
                                                       std::string_view along);

}  // namespace sorvelt::engine
