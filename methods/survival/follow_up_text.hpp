#pragma once
// How a survival justification quotes the follow-up after accrual: the
// display text of its assumption row when the result holds one, else the
// exact value of the solved follow-up, "NaN" when there is neither.

#include <string>

#include "core/contract/views.hpp"
#include "core/values/design_size.hpp"

namespace sorvelt::survival {

std::string follow_up_text(const DesignSize& size, const Reported& reported);

}  // namespace sorvelt::survival
