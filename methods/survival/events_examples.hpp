#pragma once
// The published examples PASS prints for both event-driven log-rank methods,
// chapter 876 by Freedman's formula and chapter 877 by Schoenfeld's, on the
// same designs with the events from the exponential model.

#include <array>
#include <string_view>
#include <vector>

#include "core/contract/fixture.hpp"

namespace sorvelt::survival::events {

// Survival 0.5 against 0.7 at two years (HR ln 0.7 / ln 0.5, λ_C ln 2 / 2),
// accrual 1, 2 and 3 with a follow-up of 2, two-sided 0.05, power 0.9: the
// chapter's Example 1 with its sizes per arm in that order.
std::vector<Fixture> two_year_examples(std::string_view chapter, std::array<int, 3> per_arm);

// Survival 0.5 against 0.6 at three years (HR ln 0.6 / ln 0.5, λ_C ln 2 / 3),
// accrual 5, follow-up 3, one-sided 0.05, power 0.9: Wu's example.
RawValues wu_design();

}  // namespace sorvelt::survival::events
