#pragma once
// The refusal of a power that finds no number of participants among the
// sizes it is handed: the regression methods read theirs from the
// "participants" axis.

#include "core/values/compute_error.hpp"

namespace sorvelt::regression {

// missing_parameter naming "participants".
ComputeError missing_participants();

}  // namespace sorvelt::regression
