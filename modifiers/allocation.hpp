#pragma once
// "allocation": the number of treatment participants per control
// participant. It changes no value: the methods that admit it read
// "allocation_ratio" in their own power and size arithmetic (1 when absent).

#include "core/contract/modifier.hpp"

namespace sorvelt::modifiers {

class AllocationModifier final : public Modifier {
public:
    std::string_view id() const override;
    // "allocation_ratio", above 0, 1 by default.
    ModifierFragment fragment() const override;
    // The allocation sentence when the ratio is at least 1e-12 away from 1.
    std::optional<std::string> justification_clause(const CanonicalSet& values,
                                                    const Reported& reported) const override;
};

}  // namespace sorvelt::modifiers
