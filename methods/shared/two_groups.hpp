#pragma once
// What the methods comparing two groups of subjects share (the two-group rate
// methods and the ordinal ones): the size axis, which counts the control group
// while the treatment group follows the allocation, and the group counts their
// sentences quote.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/i18n/arg.hpp"
#include "core/values/design_size.hpp"
#include "core/values/size_axis.hpp"

namespace sorvelt::two_groups {

inline constexpr std::string_view group_axis = "participants_per_group";

// "participants_per_group", a participants axis.
SizeAxis control_group_axis();

// The counts of a justification: the analysed control group n₁ (0 without
// one), the treatment group ⌈k·n₁ − 1e-9⌉ and the parenthesis that follows
// them (" (300 in all)", or with the control group — the control arm when
// group is false — to recruit after dropout inflation).
struct GroupCounts {
    std::int64_t control;
    double treatment;
    std::string in_all;

    // The treatment count as the sentence states it: the number, or the
    // largest count when a huge allocation ratio takes it past what a count
    // holds (or to infinity), as the total in the parenthesis does.
    i18n::Arg treatment_arg() const;
};

GroupCounts group_counts(const DesignSize& size, double allocation, bool group = true);

// The same counts for two groups neither of which is a control (two
// populations compared on one quantity): the parenthesis names group 1, the
// axis's, to recruit after dropout inflation.
GroupCounts first_group_counts(const DesignSize& size, double allocation);

}  // namespace sorvelt::two_groups
