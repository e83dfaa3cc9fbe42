#include "methods/categorical/ordinal_parts.hpp"

#include <cmath>

#include "core/base/saturate.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::categorical::ordinal {

SizeAxis control_axis() {
    return SizeAxis::participants(axis,
                                  "Subjects in group 1 (control); group 2 follows the allocation");
}

double tie_factor(std::span<const double> control, std::span<const double> treatment,
                  double share) {
    double cubes = 0;
    for (std::size_t i = 0; i < control.size(); ++i) {
        const double pooled = (1 - share) * control[i] + share * treatment[i];
        cubes += pooled * pooled * pooled;
    }
    return 1 - cubes;
}

bool valid_ratio(double ratio) {
    return std::isfinite(ratio) && ratio > 0;
}

std::optional<double> second_group(const IdMap<double>& sizes, double ratio) {
    const auto n1 = sizes.find(axis);
    if (n1 == sizes.end()) return std::nullopt;
    return std::ceil(ratio * std::ceil(n1->second - 1e-9) - 1e-9);
}

Groups groups_of(const CanonicalSet& values, const DesignSize& size) {
    Groups groups;
    groups.control = size.analysed(axis).value_or(0);
    groups.treatment = std::ceil(
        static_cast<double>(groups.control) * reads::allocation_ratio(values.nums) - 1e-9);
    groups.recruited_clause = sentence::in_all_control(
        saturating_add(groups.control, saturate_cast<std::int64_t>(groups.treatment)),
        size.recruited(axis), true);
    return groups;
}

}  // namespace sorvelt::categorical::ordinal
