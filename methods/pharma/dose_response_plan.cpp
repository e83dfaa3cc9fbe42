/*
 * Turns the size found for group 1 into whole groups, result rows and the plan part of a sentence.
 * The rounding is done in group_sizes, so the total is a sum of whole groups and not a rounded
 * sum. Rows and sentence are linked by id: plan_rows adds a per-group row when the groups are
 * equal, and plan_clause looks that id up among the reported values to choose its wording. The
 * rows must therefore be reported before the clause is written.
 */
#include "methods/pharma/dose_response_plan.hpp"

#include <cmath>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/pharma/dose_response.hpp"
#include "methods/shared/arm_counts.hpp"

namespace sorvelt::pharma::dose_response {
namespace {

using i18n::Arg;

bool equal_groups(std::span<const double> relative_sizes) {
    // Written as a negated comparison so that a NaN counts as unequal. The tolerance absorbs the
    // rounding left when weights are divided by the first one.
    for (const double r : relative_sizes)
        if (!(std::fabs(r - 1) <= 1e-12)) return false;
    return true;
}

}  // namespace

std::vector<double> group_sizes(std::span<const double> relative_sizes, double v) {
    // Group 1 is made whole before the others are scaled, so they follow the size in use and not
    // the raw solution. With v = 20.3 and relative sizes 1 and 1.5, n1 is 21 and the second group
    // 31.5, rounded to 32; scaling 20.3 directly would give 30.
    const double n1 = arm_counts::whole_count(v);
    std::vector<double> out;
    out.reserve(relative_sizes.size());
    for (const double r : relative_sizes)
        out.push_back(std::fmax(1.0, std::round(r * n1)));
    return out;
}

std::vector<DerivedExtra> plan_rows(std::span<const double> relative_sizes,
                                    const IdMap<double>& sizes, std::optional<double> total) {
    std::vector<DerivedExtra> rows;
    if (const auto v = sizes.find(size_axis); v != sizes.end()) {
        const std::vector<double> groups = group_sizes(relative_sizes, v->second);
        double sum = 0;
        for (const double n : groups)
            sum += n;
        rows.push_back({"participants_total",
                        i18n::render("methods.pharma.dose_response.derived.participants_total",
                                     "Participants in total, across all groups"),
                        counts::total(sum)});
        // Leaving this row out for unequal groups is what sends plan_clause to its group 1
        // wording.
        if (equal_groups(relative_sizes)) {
            rows.push_back(
                {"participants_per_group",
                 i18n::render("methods.pharma.dose_response.derived.participants_per_group",
                              "Participants in each group"),
                 groups.front()});
        }
    }
    if (total && std::isfinite(*total)) {
        rows.push_back({"total_unrounded",
                        i18n::render("methods.pharma.dose_response.derived.total_unrounded",
                                     "Total by Ruda's closed form, before rounding (his N; at "
                                     "z₁₋α/₂ when two-sided)"),
                        *total});
    }
    return rows;
}

std::string plan_clause(const DesignSize& size, const Reported& reported, double groups) {
    const std::int64_t n = size.analysed(size_axis).value_or(0);
    const bool per_group = reported.display("participants_per_group").has_value();
    // Stays empty without a recruited count and then vanishes from the sentence. The rendered
    // forms begin with a space because the templates put none before the placeholder.
    std::string recruited;
    if (const auto r = size.recruited(size_axis)) {
        recruited = per_group
                        ? i18n::render("methods.pharma.dose_response.clause.recruited.per_group",
                                       " ({r} recruited per group after dropout inflation)",
                                       {{"r", Arg::integer(*r)}})
                        : i18n::render("methods.pharma.dose_response.clause.recruited",
                                       " ({r} recruited in group 1 after dropout inflation)",
                                       {{"r", Arg::integer(*r)}});
    }
    const auto total = reported.display("participants_total");
    if (total && per_group) {
        return i18n::render(
            "methods.pharma.dose_response.clause.plan.equal",
            "{n} participant{n||s} in each of the {k} group{k||s}{recruited}, {total} in "
            "total,",
            {{"n", Arg::integer(n)},
             {"k", Arg::num(groups)},
             {"recruited", Arg::from(recruited)},
             {"total", Arg::from(*total)}});
    }
    if (total) {
        return i18n::render(
            "methods.pharma.dose_response.clause.plan.unequal",
            "{n} participant{n||s} in group 1, the control{recruited}, and {total} in "
            "total across the {k} groups' relative sizes,",
            {{"n", Arg::integer(n)},
             {"recruited", Arg::from(recruited)},
             {"total", Arg::from(*total)},
             {"k", Arg::num(groups)}});
    }
    // Reached whenever no total was reported, even if a per-group value was.
    return i18n::render(
        "methods.pharma.dose_response.clause.plan.reference",
        "{n} participant{n||s} in group 1, the control{recruited}, across {k} group{k||s},",
        {{"n", Arg::integer(n)}, {"recruited", Arg::from(recruited)}, {"k", Arg::num(groups)}});
}

}  // namespace sorvelt::pharma::dose_response
