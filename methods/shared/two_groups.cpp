/*
 * Turns a design size and an allocation ratio into two group counts and the parenthesis that
 * closes the sentence. Both builders take their numbers from one helper, so they differ only in
 * the wording of that parenthesis.
 */
#include "methods/shared/two_groups.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::two_groups {

SizeAxis control_group_axis() {
    return SizeAxis::participants(group_axis,
                                  "Subjects in group 1 (control); group 2 follows the allocation");
}

namespace {

struct Counts {
    std::int64_t first;
    double second;
    std::int64_t total;
};

Counts counts(const DesignSize& size, double allocation) {
    // Without an analysed size the control group counts as 0, and the second count is then worked
    // out from 0.
    const std::int64_t first = size.analysed(group_axis).value_or(0);
    const double second = arm_counts::whole_count(static_cast<double>(first) * allocation);
    // With 100 analysed at ratio 1.5 the second group is 150 and the total 250.
    return {first, second, counts::sum(first, counts::whole(second))};
}

}  // namespace

i18n::Arg GroupCounts::treatment_arg() const {
    return arm_counts::count_arg(treatment);
}

GroupCounts group_counts(const DesignSize& size, double allocation, bool group) {
    const Counts c = counts(size, allocation);
    return {c.first, c.second,
            sentence::in_all_control(c.total, size.recruited(group_axis), group)};
}

GroupCounts first_group_counts(const DesignSize& size, double allocation) {
    const Counts c = counts(size, allocation);
    return {c.first, c.second, sentence::in_all_first(c.total, size.recruited(group_axis))};
}

}  // namespace sorvelt::two_groups
