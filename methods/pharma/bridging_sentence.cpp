/*
 * Turns the size of a bridging study and its margin into the words of the report and the rows
 * printed beside it. The sentence side starts from a DesignSize and a Reported, the row side from
 * the entered values and the map of computed sizes. Both take the size as that of the control
 * group, or of either group at equal allocation, and multiply it by the allocation ratio to get
 * the treatment group. One test of the ratio decides on both sides whether the groups are named
 * apart, so wording and rows agree. Nothing is kept between calls.
 */
#include "methods/pharma/bridging_sentence.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "core/base/exact_count.hpp"
#include "core/i18n/render.hpp"
#include "methods/pharma/bridging.hpp"
#include "methods/shared/arm_counts.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/sentence_clauses.hpp"

namespace sorvelt::pharma::bridging_means {
namespace {

using i18n::Arg;

// The small tolerance lets a ratio that arithmetic left a hair off 1, such as 1 + 1e-13, still
// read as equal groups, while 1.001 does not. A NaN ratio compares false and so takes the unequal
// path.
bool equal_allocation(double ratio) {
    return std::fabs(ratio - 1) <= 1e-12;
}

}  // namespace

// A design without an analysed size on the axis is worded with n = 0 instead of failing. At equal
// allocation one number describes both groups, so the total is simply 2n: n = 100 gives 200.
std::string arms(const DesignSize& size, double ratio) {
    const std::int64_t n = size.analysed(size_axis).value_or(0);
    const std::optional<std::int64_t> recruited = size.recruited(size_axis);
    if (equal_allocation(ratio)) {
        std::optional<std::pair<std::int64_t, std::int64_t>> pair;
        // The recruited count is per group as well, so its total is doubled like the analysed one.
        // The pair stays empty when there is no recruited count, and the note is then built from
        // the analysed total alone.
        if (recruited) pair = std::pair{*recruited, counts::product(2, *recruited)};
        return i18n::render(
            "methods.pharma.bridging.clause.arms.equal", "{n} subject{n||s} per group{recruited}",
            {{"n", Arg::integer(n)},
             {"recruited",
              Arg::from(sentence::note(std::to_string(counts::product(2, n)), pair,
                                       sentence::Per::group))}});
    }
    // The treatment group is worked out from the control group and made whole before the total is
    // formed, so the printed parts add up: n = 101 at ratio 1.5 gives 151.5, hence 152 and a total
    // of 253.
    const std::int64_t treatment = counts::whole(ratio * static_cast<double>(n));
    // Only the control group's recruitment is quoted here. The text starts with its own space
    // because the template puts {recruited} directly after the word "group"; an empty string
    // therefore leaves no double space.
    const std::string recruited_text =
        recruited ? i18n::render("methods.pharma.bridging.clause.recruited",
                                 " ({r} recruited after dropout inflation)",
                                 {{"r", Arg::integer(*recruited)}})
                  : std::string();
    return i18n::render("methods.pharma.bridging.clause.arms.unequal",
                        "{n} subject{n||s} in the control group{recruited} and {treatment} in the "
                        "treatment group ({total} in all)",
                        {{"n", Arg::integer(n)},
                         {"recruited", Arg::from(recruited_text)},
                         {"treatment", Arg::integer(treatment)},
                         {"total", Arg::integer(counts::sum(n, treatment))}});
}

std::string claim(const Reported& reported, double margin) {
    // A margin with no recorded variant counts as a fraction. The fraction itself is not passed to
    // this function, only the resulting margin is, so NaN stands where the other branch can hand
    // over a real number.
    const std::string margin_text =
        reported.selection.variant("margin", "fraction") == "fraction"
            ? i18n::render(
                  "methods.pharma.bridging.clause.margin.fraction",
                  "{margin} ({fraction} of the original effect)",
                  {{"margin", Arg::num(margin)},
                   {"fraction", Arg::from(reported.quote(
                                    "margin_fraction", std::numeric_limits<double>::quiet_NaN()))}})
            : reported.quote("margin_difference", margin);
    // Any value but "equivalence", a missing one included, is worded as non-inferiority.
    if (reported.choice("hypothesis", "non_inferiority") == "equivalence") {
        return i18n::render("methods.pharma.bridging.clause.claim.equivalence",
                            "that its treatment effect is within {margin} of the original "
                            "study's either way, by two one-sided tests",
                            {{"margin", Arg::from(margin_text)}});
    }
    return i18n::render("methods.pharma.bridging.clause.claim.non-inferiority",
                        "that its treatment effect falls short of the original study's by less "
                        "than {margin}, by a one-sided non-inferiority test",
                        {{"margin", Arg::from(margin_text)}});
}

// The result depends on whether a size exists: without one there are no rows at all. With n = 50
// and ratio 2 the rows are 100 treatment subjects and 150 in total; with ratio 1 there is only the
// total, 100.
std::vector<DerivedExtra> size_rows(const Values& values, const IdMap<double>& sizes) {
    const auto n = sizes.find(size_axis);
    if (n == sizes.end()) return {};
    const double ratio = reads::allocation_ratio(values.nums);
    // Computed ahead of the branch because the total needs the treatment group even when it gets
    // no row of its own.
    const double treatment = arm_counts::whole_count(ratio * n->second);
    std::vector<DerivedExtra> rows;
    if (!equal_allocation(ratio)) {
        rows.push_back(
            {"participants_treatment",
             i18n::render("methods.pharma.bridging.derived.participants_treatment",
                          "Bridging study: treatment-group subjects (implied by the allocation "
                          "ratio)"),
             treatment});
    }
    // The control size is made whole by itself before the sum, as the treatment size was, so the
    // total counts whole subjects in each group and not a rounded sum of fractions.
    rows.push_back({"participants_total",
                    i18n::render("methods.pharma.bridging.derived.participants_total",
                                 "Bridging study: total subjects analysed"),
                    counts::total(arm_counts::whole_count(n->second) + treatment)});
    return rows;
}

std::vector<DerivedExtra> original_and_size_rows(const Values& values, const IdMap<double>& sizes,
                                                 std::optional<double> variance_treatment,
                                                 std::optional<double> variance_control) {
    std::vector<DerivedExtra> rows;
    const auto n_ot = values.num("original_size_treatment");
    const auto n_oc = values.num("original_size_control");
    // Both variances and both sizes are needed, and the test for at least 1 also keeps the
    // divisions below away from zero. If one is missing, just this row is left out and the size
    // rows still follow. Variances of 9 and 16 with 100 subjects in each group give √(0.09 + 0.16)
    // = 0.5.
    if (variance_treatment && variance_control && n_ot && n_oc && *n_ot >= 1 && *n_oc >= 1) {
        rows.push_back({"se_original",
                        i18n::render("methods.pharma.bridging.derived.se_original",
                                     "Standard error of the original study's effect, "
                                     "√(s²_OT/N_OT + s²_OC/N_OC), which no bridging size removes"),
                        std::sqrt(*variance_control / *n_oc + *variance_treatment / *n_ot)});
    }
    for (DerivedExtra& row : size_rows(values, sizes))
        rows.push_back(std::move(row));
    return rows;
}

}  // namespace sorvelt::pharma::bridging_means
