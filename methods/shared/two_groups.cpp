#include "methods/shared/two_groups.hpp"

#include <cmath>

#include "core/base/saturate.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::two_groups {

SizeAxis control_group_axis() {
    return SizeAxis::participants(group_axis,
                                  "Subjects in group 1 (control); group 2 follows the allocation");
}

GroupCounts group_counts(const DesignSize& size, double allocation, bool group) {
    const std::int64_t control = size.analysed(group_axis).value_or(0);
    const double treatment = std::ceil(static_cast<double>(control) * allocation - 1e-9);
    return {control, treatment,
            sentence::in_all_control(saturating_add(control, whole_size(treatment)),
                                     size.recruited(group_axis), group)};
}

}  // namespace sorvelt::two_groups
