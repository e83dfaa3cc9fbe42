/*
 * Computes the power and derived figures of a paired categorical design tested for symmetry. Power
 * reads the category count, the discrepancy and the number of subjects, refuses unusable ones, and
 * passes noncentrality and degrees of freedom to the shared chi-square law. The derived rows
 * repeat the same two quantities for display, but with the size rounded up to whole subjects.
 */
#include "methods/categorical/marginal_homogeneity/marginal_homogeneity.hpp"

#include <cmath>
#include <string>

#include "core/i18n/render.hpp"
#include "methods/categorical/chi_square_power.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::categorical {
namespace {

// The message keys below spell this id out after "kernel.", so changing it here means changing
// them too.
constexpr std::string_view kernel_id = "categorical-marginal-homogeneity";
using marginal_homogeneity::axis;
using marginal_homogeneity::df_of;

}  // namespace

std::string_view MarginalHomogeneity::id() const {
    return kernel_id;
}

MethodMeta MarginalHomogeneity::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M3",
        "Categorical shift in paired data — Bowker's test of symmetry (Ruda's Stuart–Maxwell)",
        "Sizes a before-and-after design whose outcome is one of three or more categories, for "
        "the question 'do subjects shift in one direction more than the other?'. Two categories "
        "are McNemar's test, which has its own exact method.",
        {"Stuart-Maxwell", "McNemar-Bowker", "DPRS", "discordant proportion ratio sum", "Bowker",
         "marginal homogeneity", "test of symmetry", "categorical shift", "paired categorical",
         "shift table", "pre-post categories"},
        {"categorical", "ordinal", "paired", "within-subject"},
        Maturity::validated,
    };
}

std::span<const std::string_view> MarginalHomogeneity::admitted_modifiers() const {
    return admitted::dropout_only;
}

// Must stay the id that power and derived_extras look up as the effect.
std::string_view MarginalHomogeneity::effect_param() const {
    return "shift_discrepancy";
}

// All three inputs are looked up before any is judged, so an absent size is reported even when the
// category count is also out of range. The checks end before chi_square_power is called, because
// that function leaves its preconditions to the caller.
std::expected<double, ComputeError> MarginalHomogeneity::power(const PowerContext& ctx) const {
    const auto r = inputs::required(ctx.nums, "categories");
    if (!r) return std::unexpected(r.error());
    const auto discrepancy = inputs::required(ctx.nums, "shift_discrepancy");
    if (!discrepancy) return std::unexpected(discrepancy.error());
    const auto n = inputs::required(ctx.sizes, axis);
    if (!n) return std::unexpected(n.error());
    // The comparisons here and below are negated so that NaN fails them as well. Two categories
    // are accepted and give one degree of freedom, which is McNemar's case.
    if (!(*r >= 2)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "categories", i18n::render("kernel.categorical-marginal-homogeneity.refusal.categories",
                                       "a shift table has at least two categories")));
    }
    if (!(*discrepancy > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "shift_discrepancy",
            i18n::render("kernel.categorical-marginal-homogeneity.refusal.shift_discrepancy",
                         "a perfectly symmetric table has nothing to detect")));
    }
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(axis),
            i18n::render("kernel.categorical-marginal-homogeneity.refusal.subjects",
                         "at least one subject is required")));
    }
    // The discrepancy is already on the scale of w², so it is multiplied by the size without
    // squaring. For 103 subjects, 3 categories and 0.10667, the noncentrality is 10.99 on 3
    // degrees of freedom, which at a level of 0.05 gives a power of 0.80335.
    return chi_square_power(*discrepancy * *n, df_of(*r), ctx.analysis.alpha);
}

// Rows appear as far as the inputs allow: nothing without the category count, the degrees of
// freedom with it, and the noncentrality only when both a size and a discrepancy are present.
std::vector<DerivedExtra> MarginalHomogeneity::derived_extras(const Values& values,
                                                              const IdMap<double>& sizes) const {
    const auto r = values.num("categories");
    if (!r) return {};
    std::vector<DerivedExtra> rows;
    rows.push_back(
        {"degrees_of_freedom",
         i18n::render("kernel.categorical-marginal-homogeneity.derived.degrees_of_freedom",
                      "Degrees of freedom of the test, r(r − 1)/2"),
         df_of(*r)});
    const auto n = sizes.find(axis);
    const auto discrepancy = values.num("shift_discrepancy");
    if (n != sizes.end() && discrepancy) {
        // The size is rounded up because subjects are whole: 102.21 counts as 103. Subtracting
        // 1e-9 first keeps rounding noise from adding a subject, so 103.0000000001 stays 103
        // instead of becoming 104.
        rows.push_back(
            {"noncentrality",
             i18n::render("kernel.categorical-marginal-homogeneity.derived.noncentrality",
                          "Noncentrality of the chi-square at this size, n x discrepancy"),
             *discrepancy * std::ceil(n->second - 1e-9)});
    }
    return rows;
}

std::vector<Reference> MarginalHomogeneity::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §6.4.2, Equations 6.6-6.7."},
        {"pass151",
         "NCSS. PASS 2026 documentation, chapter 151: Tests for Multiple Correlated Proportions "
         "(McNemar-Bowker Test of Symmetry)."},
        {"bowker1948",
         "Bowker AH. A test for symmetry in contingency tables. J Am Stat Assoc. "
         "1948;43(244):572-574. Stuart A. A test for homogeneity of the marginal distributions in "
         "a two-way classification. Biometrika. 1955;42(3-4):412-416."},
    };
}

}  // namespace sorvelt::categorical
