#pragma once
// "dropout": the share of recruited participants expected to be lost before
// the analysis. The engine divides every analysed count whose axis admits
// attrition by the retention and rounds up, reporting the recruited stage
// beside the analysed one.

#include "core/contract/modifier.hpp"

namespace sorvelt::modifiers {

class DropoutModifier final : public Modifier {
public:
    std::string_view id() const override;
    // "dropout_rate", a probability in [0, 1), 0.1 by default.
    ModifierFragment fragment() const override;
    // The rate when it is above 0; none for 0, a negative rate or not a number.
    std::optional<double> attrition_fraction(const CanonicalSet& values) const override;
    // The inflation sentence when the rate is above 0.
    std::optional<std::string> justification_clause(const CanonicalSet& values,
                                                    const Reported& reported) const override;
};

}  // namespace sorvelt::modifiers
