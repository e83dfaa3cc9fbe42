#pragma once
// "frame": what a comparative study sets out to conclude. Plain two-sided
// equality, superiority by a margin, non-inferiority or equivalence (two
// one-sided tests), with the direction in which the outcome is better and
// the margin on the method's effect scale. It turns the chosen frame into the
// run's analysis settings, which every power evaluation of the method reads;
// the level entered is read two-sided under equality and one-sided under a
// margin frame.

#include "core/contract/modifier.hpp"

namespace sorvelt::modifiers {

class FrameModifier final : public Modifier {
public:
    std::string_view id() const override;
    // "frame" (the four frame ids, equality by default), "direction"
    // (higher_better by default; the engine leaves it out for a method with
    // its own) and the optional "margin", above 0 on the kernel's scale.
    ModifierFragment fragment() const override;
    // Equality (also when no frame is chosen) leaves the analysis alone. A
    // margin frame needs "margin" (missing_parameter) and sets the frame with
    // the margin's absolute value, so a ratio margin below 1 carried to a log
    // scale keeps its meaning; level and direction are untouched.
    std::expected<void, ComputeError> analysis(const CanonicalSet& values,
                                               Analysis& analysis) const override;
    // One sentence per margin frame quoting the margin as the result shows it;
    // the one-sided frames name a lower-is-better direction. None without a
    // margin or under equality.
    std::optional<std::string> justification_clause(const CanonicalSet& values,
                                                    const Reported& reported) const override;
};

}  // namespace sorvelt::modifiers
