/*
 * Computes the power of Pearson's chi-square test on an r × c table and the quantities shown
 * beside it. An effect entered as two groups' distributions is first reduced to a single w, and
 * power() then needs only w, the table's shape and the size. The allocation ratio therefore
 * affects power solely through that conversion, and serves again in derived_extras() to split the
 * subjects between two groups. Unusable input comes back as a ComputeError naming the parameter,
 * while an effect not yet entered comes back as an empty optional.
 */
#include "methods/categorical/chi_square_independence/chi_square_independence.hpp"

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "methods/categorical/chi_square_power.hpp"
#include "methods/categorical/distributions.hpp"
#include "methods/categorical/effect_size_w.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::categorical {

namespace chi_square_independence {

// Adds up (cell − expected)² / expected over the table, with each row's share factored out. For
// 0.2, 0.7, 0.1 against 0.2, 0.5, 0.3 at equal shares the margins are 0.2, 0.6, 0.2 and the
// columns contribute 0, 0.0167 and 0.05, so w² is 0.0667 and w about 0.258.
std::expected<double, ComputeError> two_group_w(std::span<const double> group_1,
                                                std::span<const double> group_2, double share_1) {
    // This must come before the loop, which indexes both lists by the length of the first.
    if (group_1.size() != group_2.size()) {
        return std::unexpected(ComputeError::invalid_parameter(
            "probability_group_2",
            i18n::render(
                "kernel.categorical-chi-square-independence.refusal.probability_group_2",
                "{group_2} {group_2|probability|probabilities} {group_2|was|were} given for group "
                "2 against {group_1} for group 1",
                {{"group_2", i18n::Arg::integer(static_cast<std::int64_t>(group_2.size()))},
                 {"group_1", i18n::Arg::integer(static_cast<std::int64_t>(group_1.size()))}})));
    }
    const double s = share_1;
    double sum = 0;
    for (std::size_t j = 0; j < group_1.size(); ++j) {
        const double margin = s * group_1[j] + (1 - s) * group_2[j];
        // The margin is the divisor below, so a column empty in both groups has to stop here. The
        // negated form also catches NaN.
        if (!(margin > 0)) {
            return std::unexpected(ComputeError::invalid_parameter(
                "probability_group_1",
                i18n::render(
                    "kernel.categorical-chi-square-independence.refusal.probability_group_1",
                    "outcome category {category} has no probability in either group and cannot "
                    "be a column of the table",
                    {{"category", i18n::Arg::integer(static_cast<std::int64_t>(j + 1))}})));
        }
        const double d1 = group_1[j] - margin;
        const double d2 = group_2[j] - margin;
        sum += s * d1 * d1 / margin + (1 - s) * d2 * d2 / margin;
    }
    return std::sqrt(sum);
}

}  // namespace chi_square_independence

namespace {

using i18n::Arg;

constexpr std::string_view kernel_id = "categorical-chi-square-independence";
using chi_square_independence::axis;

// The two groups' w at the shares the allocation ratio gives, with the rows
// checked first.
std::expected<std::optional<double>, ComputeError> w_of_two_groups(const Values& values) {
    // A row count that was not entered passes, so the effect can be converted before the table is
    // described. The tolerance forgives rounding in a value that should be 2.
    if (const auto rows = values.num("rows"); rows && std::fabs(*rows - 2) > 1e-9) {
        return std::unexpected(ComputeError::invalid_parameter(
            "rows",
            i18n::render("kernel.categorical-chi-square-independence.refusal.rows.two_groups",
                         "two groups' distributions make a table of 2 rows, not {r}; enter 2 "
                         "rows, or enter w for a larger table",
                         {{"r", Arg::real(*rows)}})));
    }
    const auto first = values.vector("probability_group_1");
    const auto second = values.vector("probability_group_2");
    // A missing list means there is nothing to convert yet, which is not an error.
    if (!first || !second) return std::nullopt;
    // The lists may be counts or percentages: 2, 7, 1 becomes 0.2, 0.7, 0.1. If both are unusable,
    // group 1's refusal is the one returned.
    const auto q1 = normalise("probability_group_1", *first);
    if (!q1) return std::unexpected(q1.error());
    const auto q2 = normalise("probability_group_2", *second);
    if (!q2) return std::unexpected(q2.error());
    const double ratio = reads::allocation_ratio(values.nums);
    // An infinite ratio would give group 1 a share of zero, so finiteness is tested along with the
    // sign.
    if (!(std::isfinite(ratio) && ratio > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "allocation_ratio",
            i18n::render("kernel.categorical-chi-square-independence.refusal.allocation_ratio",
                         "the allocation ratio must be positive")));
    }
    // The ratio counts group 2 subjects per subject in group 1: a ratio of 2 gives group 1 a share
    // of 1/3.
    return chi_square_independence::two_group_w(*q1, *q2, 1 / (1 + ratio));
}

}  // namespace

std::string_view ChiSquareIndependence::id() const {
    return kernel_id;
}

MethodMeta ChiSquareIndependence::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M3",
        "Chi-square test of independence — groups by an unordered categorical outcome",
        "Sizes a study comparing two or more groups on an outcome with three or more categories "
        "by Pearson's chi-square on the r × c table. The effect is Vuvez's w for the whole "
        "table, or the two groups' distributions over the outcome categories.",
        {"contingency table", "r x c table", "Pearson chi-square", "test of association",
         "Cramer's V", "Vuvez's w", "multinomial comparison", "categorical outcome"},
        {"categorical", "two-group", "multi-group", "chi-square"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ChiSquareIndependence::admitted_modifiers() const {
    return admitted::allocation_and_dropout;
}

std::string_view ChiSquareIndependence::effect_param() const {
    return "effect_size_w";
}

// Each check returns at once, so the caller sees only the first problem. The size is read last,
// which means a bad effect or shape is reported even when no size has been given.
std::expected<double, ComputeError> ChiSquareIndependence::power(const PowerContext& ctx) const {
    const auto r = inputs::required(ctx.nums, "rows");
    if (!r) return std::unexpected(r.error());
    const auto c = inputs::required(ctx.nums, "columns");
    if (!c) return std::unexpected(c.error());
    const auto w = inputs::required(ctx.nums, "effect_size_w");
    if (!w) return std::unexpected(w.error());
    // Zero is refused as well as NaN and infinity; two identical groups convert to w = 0 without
    // complaint and are stopped here.
    if (!(std::isfinite(*w) && *w > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "effect_size_w",
            i18n::render("kernel.categorical-chi-square-independence.refusal.effect_size",
                         "the effect size w must be positive: an independent table has nothing "
                         "to detect")));
    }
    // One refusal covers both dimensions and is filed under "rows" even when the columns are too
    // few.
    if (!(*r >= 2 && *c >= 2)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "rows", i18n::render("kernel.categorical-chi-square-independence.refusal.rows",
                                 "a contingency table has at least two rows and two columns")));
    }
    const auto n = inputs::required(ctx.sizes, axis);
    if (!n) return std::unexpected(n.error());
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(axis),
            i18n::render("kernel.categorical-chi-square-independence.refusal.subjects",
                         "at least one subject is required")));
    }
    // The noncentrality is N w², with the size left fractional. For 145 subjects and w² = 0.0667
    // it is about 9.67, on (2 − 1)(3 − 1) = 2 degrees of freedom.
    return chi_square_power(*n * *w * *w, (*r - 1) * (*c - 1), ctx.analysis.alpha);
}

// There are three outcomes: a value, an empty optional when the input was not entered, and an
// error. An unknown group is reported ahead of an unknown variant.
std::expected<std::optional<double>, ComputeError> ChiSquareIndependence::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    if (variant == "w") return values.num("effect_size_w");
    if (variant == "two_groups") return w_of_two_groups(values);
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

std::optional<std::vector<IdValue>> ChiSquareIndependence::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return w_from_canonical(group, variant, values);
}

// The rows build on one another, and the method returns what it has as soon as an input is
// missing: first the shape, then w, then the size. Callers should find rows by id, since their
// number varies.
std::vector<DerivedExtra> ChiSquareIndependence::derived_extras(const Values& values,
                                                                const IdMap<double>& sizes) const {
    const auto r = values.num("rows");
    const auto c = values.num("columns");
    if (!r || !c) return {};
    std::vector<DerivedExtra> rows;
    rows.push_back(
        {"degrees_of_freedom",
         i18n::render("kernel.categorical-chi-square-independence.derived.degrees_of_freedom",
                      "Degrees of freedom of the test, (rows − 1)(columns − 1)"),
         (*r - 1) * (*c - 1)});
    const auto w = values.num("effect_size_w");
    if (!w) return rows;
    // The guard keeps the divisor above zero. With two rows or two columns V equals w; a 3 × 3
    // table divides w by √2.
    if (const double m = std::fmin(*r, *c); m > 1) {
        rows.push_back({"cramers_v",
                        i18n::render("kernel.categorical-chi-square-independence.derived.cramers_v",
                                     "Cramér's V (Vuvez's φ′), w / √(min(rows, columns) − 1)"),
                        *w / std::sqrt(m - 1)});
    }
    const auto size = sizes.find(axis);
    if (size == sizes.end()) return rows;
    // Rounds up to whole subjects, except that a size within 1e-9 above a whole number is taken as
    // that number: 144.52 becomes 145, while 145.0000000001 stays 145.
    const double n = std::ceil(size->second - 1e-9);
    rows.push_back(
        {"chi_square_at_size",
         i18n::render("kernel.categorical-chi-square-independence.derived.chi_square_at_size",
                      "The chi-square statistic the anticipated table gives at this size, N w²"),
         n * *w * *w});
    const double ratio = reads::allocation_ratio(values.nums);
    // The ratio describes two groups only, so larger tables get no split. For 145 subjects at a
    // ratio of 2, group 1 gets 145 / 3 rounded to 48 and group 2 the other 97.
    if (std::fabs(*r - 2) < 1e-9 && ratio > 0) {
        // std::round takes halves away from zero: 145 splits into 73 and 72.
        const double first = std::round(n / (ratio + 1));
        rows.push_back(
            {"participants_group_1",
             i18n::render("kernel.categorical-chi-square-independence.derived.participants_group_1",
                          "Subjects in group 1 at this allocation"),
             first});
        // Group 2 takes the remainder instead of being rounded itself, so the two rows add up to
        // n.
        rows.push_back(
            {"participants_group_2",
             i18n::render("kernel.categorical-chi-square-independence.derived.participants_group_2",
                          "Subjects in group 2 at this allocation"),
             n - first});
    }
    return rows;
}

std::vector<Reference> ChiSquareIndependence::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §6.2, Equations 6.2-6.3."},
        {"vuvez1988",
         "Vuvez J. Statistical Power Analysis for the Behavioral Sciences. 2nd ed. Hillsdale: "
         "Lawrence Erlbaum; 1988. Chapter 7, §7.2.2 (contingency tests) and §7.2.7 (Cramér's "
         "φ′)."},
        {"pass250", "NCSS. PASS 2026 documentation, chapter 250: Chi-Square Tests."},
    };
}

}  // namespace sorvelt::categorical
