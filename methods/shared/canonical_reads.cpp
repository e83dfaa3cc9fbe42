/*
 * Each reader makes one lookup and differs from the others in what a missing id yields: nothing, a
 * NaN, the caller's fallback or 1.
 */
#include "methods/shared/canonical_reads.hpp"

#include <limits>

namespace sorvelt::reads {

std::optional<double> find_num(const IdMap<double>& nums, std::string_view id) {
    const auto it = nums.find(id);
    if (it == nums.end()) return std::nullopt;
    return it->second;
}

double num_or_nan(const IdMap<double>& nums, std::string_view id) {
    const auto it = nums.find(id);
    // A stored NaN looks the same as an absent id here; find_num tells them apart.
    return it == nums.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
}

double num_or(const IdMap<double>& nums, std::string_view id, double fallback) {
    const auto it = nums.find(id);
    return it == nums.end() ? fallback : it->second;
}

double allocation_ratio(const IdMap<double>& nums) {
    const auto it = nums.find("allocation_ratio");
    return it == nums.end() ? 1.0 : it->second;
}

}  // namespace sorvelt::reads
