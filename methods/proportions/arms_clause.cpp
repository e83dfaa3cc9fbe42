/*
 * Works out the counts for a two-arm sentence, with sums that stop at the integer limit instead of
 * overflowing.
 */
#include "methods/proportions/arms_clause.hpp"

#include <cmath>
#include <utility>

#include "core/base/saturate.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::proportions::arms {

Clause clause(std::int64_t n, std::optional<std::int64_t> recruited, double phi) {
    Clause c;
    c.n = n;
    c.recruited = recruited;
    c.unequal = std::fabs(phi - 1) > 1e-12;
    if (c.unequal) {
        // With n 50 and phi 2 this is 100, and the total 150. The early return leaves in_all
        // empty.
        c.n_treatment = arm_counts::whole_count(phi * static_cast<double>(n));
        c.total = saturating_add(n, saturate_cast<std::int64_t>(c.n_treatment));
        return c;
    }
    c.total = saturating_add(n, n);
    std::optional<std::pair<std::int64_t, std::int64_t>> pair;
    // Per arm and in all: 77 recruited gives 77 and 154.
    if (recruited) pair.emplace(*recruited, saturating_add(*recruited, *recruited));
    c.in_all = sentence::note(std::to_string(c.total), pair, sentence::Per::arm);
    return c;
}

}  // namespace sorvelt::proportions::arms
