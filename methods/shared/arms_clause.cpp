/*
 * Words the arm sizes of a two-arm design, from the control arm's count, an optional count to
 * recruit and the allocation ratio. The sentence functions render in one step; the arms functions
 * first fill a Clause with the numbers and later render it under a method's own key prefix. Both
 * choose between equal arms, unequal arms and unequal arms with recruitment, and sum whole counts
 * through the counts helpers.
 */
#include "methods/shared/arms_clause.hpp"

#include <cmath>
#include <utility>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::sentence {

using i18n::Arg;

// per_arm and recruited describe the control arm; the treatment arm's figures are derived from
// them by the ratio.
std::string arms_clause(std::int64_t per_arm, std::optional<std::int64_t> recruited,
                        double allocation_ratio) {
    // The tolerance lets a ratio that is 1 up to rounding read as equal arms. A ratio that is not
    // finite also takes the equal wording, so it never reaches the multiplication below.
    const bool unequal = std::isfinite(allocation_ratio) && std::fabs(allocation_ratio - 1) > 1e-12;
    if (!unequal) {
        const std::int64_t total = counts::sum(per_arm, per_arm);
        std::optional<std::pair<std::int64_t, std::int64_t>> pair;
        // The pair holds the count to recruit per arm and for both arms: 60 recruited gives 60 and
        // 120.
        if (recruited) pair.emplace(*recruited, counts::sum(*recruited, *recruited));
        const std::string part = note(std::to_string(total), pair, Per::arm);
        return i18n::render("methods.means.clause.arms.equal",
                            "{n} participant{n||s} per arm{recruited}",
                            {{"n", Arg::integer(per_arm)}, {"recruited", Arg::from(part)}});
    }
    // For 50 in the control arm and a ratio of 1.5 this is 75.
    const std::int64_t treatment =
        counts::whole(allocation_ratio * static_cast<double>(per_arm));
    if (recruited) {
        // Both arms are inflated for dropout, the treatment arm in the ratio
        // of the allocation: each is stated, and the total to recruit.
        const std::int64_t recruited_treatment =
            counts::whole(allocation_ratio * static_cast<double>(*recruited));
        // With 50 analysed, 60 recruited and a ratio of 1.5, the sentence states 50 and 75, and
        // the closing part receives the analysed total 125 with the recruited arms 60 and 90.
        return i18n::render(
            "methods.means.clause.arms.unequal.recruited",
            "{n} participant{n||s} in the control arm and {treatment} in the treatment "
            "arm{in_all}",
            {{"n", Arg::integer(per_arm)},
             {"treatment", Arg::integer(treatment)},
             {"in_all", Arg::from(in_all_recruited_arms(counts::sum(per_arm, treatment),
                                                        *recruited, recruited_treatment))}});
    }
    const std::string part =
        recruited ? i18n::render("methods.means.clause.recruited.control",
                                 " ({r} recruited in the control arm after dropout inflation)",
                                 {{"r", Arg::integer(*recruited)}})
                  : std::string();
    return i18n::render("methods.means.clause.arms.unequal",
                        "{n} participant{n||s} in the control arm{recruited} and {treatment} in the "
                        "treatment arm ({total} in all)",
                        {{"n", Arg::integer(per_arm)},
                         {"recruited", Arg::from(part)},
                         {"treatment", Arg::integer(treatment)},
                         {"total", Arg::integer(counts::sum(per_arm, treatment))}});
}

}  // namespace sorvelt::sentence

namespace sorvelt::arms {

using i18n::Arg;

// Fills the numbers once so that rendering need not derive the sizes again. The two cases set
// different fields: n_treatment belongs to unequal arms and in_all to equal ones, so readers must
// look at unequal first.
Clause clause(std::int64_t n, std::optional<std::int64_t> recruited, double phi) {
    Clause c;
    c.n = n;
    c.recruited = recruited;
    c.unequal = std::fabs(phi - 1) > 1e-12;
    c.ratio = phi;
    if (c.unequal) {
        // Kept as a floating-point count with the shared rounding, so 1.1 times 50 stays 55 rather
        // than becoming 56; the total is built from this same value, and the stated arms add up to
        // it.
        c.n_treatment = arm_counts::whole_count(phi * static_cast<double>(n));
        c.total = counts::sum(n, counts::whole(c.n_treatment));
        return c;
    }
    c.total = counts::sum(n, n);
    std::optional<std::pair<std::int64_t, std::int64_t>> pair;
    if (recruited) pair.emplace(*recruited, counts::sum(*recruited, *recruited));
    c.in_all = sentence::note(std::to_string(c.total), pair, sentence::Per::arm);
    return c;
}

Clause clause(const DesignSize& size, double phi) {
    // A size without an analysed count per arm yields a clause for 0 participants instead of
    // failing.
    return clause(size.analysed("participants_per_arm").value_or(0),
                  size.recruited("participants_per_arm"), phi);
}

std::string clause_under(const std::string& prefix, const Clause& c) {
    // This case must be tested before the plain unequal one, which would also match it. Its key is
    // common to all methods, whereas the other two wordings are looked up under the caller's
    // prefix.
    if (c.unequal && c.recruited) {
        // Both arms are inflated for dropout, the treatment arm in the ratio
        // of the allocation: each is stated, and the total to recruit.
        const std::int64_t recruited_treatment =
            counts::whole(c.ratio * static_cast<double>(*c.recruited));
        return i18n::render(
            "methods.sentence.arms.unequal.recruited",
            "{n} participant{n||s} on the control arm and {n_t} on the treatment arm{in_all}",
            {{"n", Arg::integer(c.n)},
             {"n_t", Arg::real(c.n_treatment)},
             {"in_all", Arg::from(sentence::in_all_recruited_arms(c.total, *c.recruited,
                                                                  recruited_treatment))}});
    }
    if (c.unequal) {
        return i18n::render(
            prefix + ".clause.arms.unequal",
            "{n} participant{n||s} on the control arm{recruited} and {n_t} on the "
            "treatment arm ({total} in all)",
            {{"n", Arg::integer(c.n)},
             {"recruited", Arg::from(sentence::recruited_under(prefix, c.recruited))},
             {"n_t", Arg::real(c.n_treatment)},
             {"total", Arg::integer(c.total)}});
    }
    // The text in in_all was already rendered when the clause was filled, so here it is only
    // inserted.
    return i18n::render(prefix + ".clause.arms.equal", "{n} participant{n||s} per arm{recruited}",
                        {{"n", Arg::integer(c.n)}, {"recruited", Arg::from(c.in_all)}});
}

}  // namespace sorvelt::arms
