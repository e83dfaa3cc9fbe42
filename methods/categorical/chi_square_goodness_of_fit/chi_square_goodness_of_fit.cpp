/*
 * Computes the power of the goodness-of-fit test by turning the number of categories, the
 * parameters estimated and w into degrees of freedom and a noncentrality, then handing both to the
 * shared chi-square power function. An effect entered as two distributions has to pass through
 * to_canonical first, because power and the derived rows read w alone. Both also form the degrees
 * of freedom in the same way, so a change to one has to be made in the other.
 */
#include "methods/categorical/chi_square_goodness_of_fit/chi_square_goodness_of_fit.hpp"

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
namespace {

using i18n::Arg;
using reads::num_or;

// Shared by id() and metadata(). The message keys below spell the same text out, so a new id has
// to be carried into them by hand.
constexpr std::string_view kernel_id = "categorical-chi-square-goodness-of-fit";
using chi_square_goodness_of_fit::axis;

}  // namespace

std::string_view ChiSquareGoodnessOfFit::id() const {
    return kernel_id;
}

MethodMeta ChiSquareGoodnessOfFit::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M3",
        "Chi-square goodness of fit — one distribution against a reference",
        "Sizes a single-group study whose outcome falls into three or more categories, for the "
        "question 'does the distribution differ from a known reference?', by Pearson's "
        "chi-square test. The effect is Vuvez's w or the two distributions themselves.",
        {"goodness of fit", "Pearson chi-square", "multinomial test", "Vuvez's w",
         "one-way chi-square", "distribution test", "normality test"},
        {"categorical", "single-group", "chi-square"},
        Maturity::validated,
    };
}

// The schema passes this same list on when it builds its targets.
std::span<const std::string_view> ChiSquareGoodnessOfFit::admitted_modifiers() const {
    return admitted::dropout_only;
}

// Has to equal the schema's id for w, which is also the key that power and to_canonical look up.
std::string_view ChiSquareGoodnessOfFit::effect_param() const {
    return "effect_size_w";
}

// Inputs are judged in a fixed order, and the first bad one is reported. The size comes last, so a
// bad effect or too few categories is named even when no size is given. For example, 5 categories,
// 2 parameters estimated, w 0.2 and 193 subjects give 2 degrees of freedom and a noncentrality of
// 193 · 0.04 = 7.72, which at alpha 0.10 is a power of 0.80046.
std::expected<double, ComputeError> ChiSquareGoodnessOfFit::power(const PowerContext& ctx) const {
    const auto k = inputs::required(ctx.nums, "categories");
    if (!k) return std::unexpected(k.error());
    // Optional: an absent count means a fully specified reference, which costs no degree of
    // freedom.
    const double m = num_or(ctx.nums, "parameters_estimated", 0);
    const auto w = inputs::required(ctx.nums, "effect_size_w");
    if (!w) return std::unexpected(w.error());
    // Refuses zero, negative, infinite and NaN effects. At w = 0 the noncentrality would be 0 at
    // every size and power would stay at alpha.
    if (!(std::isfinite(*w) && *w > 0)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "effect_size_w",
            i18n::render("kernel.categorical-chi-square-goodness-of-fit.refusal.effect_size",
                         "the effect size w must be positive: two identical distributions have "
                         "nothing to detect")));
    }
    // Five categories with two parameters estimated leave 2; three categories with two leave 0 and
    // are refused. The refusal names the parameters estimated, not the categories.
    const double df = (*k - 1) - m;
    // Written as a negated comparison so that NaN is refused as well; df < 1 would let it through.
    if (!(df >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            "parameters_estimated",
            i18n::render("kernel.categorical-chi-square-goodness-of-fit.refusal.estimated",
                         "{k} {k|category|categories} less one and less {m} estimated "
                         "parameter{m||s} leave no "
                         "degrees of freedom",
                         {{"k", Arg::real(*k)}, {"m", Arg::real(m)}})));
    }
    const auto n = inputs::required(ctx.sizes, axis);
    if (!n) return std::unexpected(n.error());
    if (!(*n >= 1)) {
        return std::unexpected(ComputeError::invalid_parameter(
            std::string(axis),
            i18n::render("kernel.categorical-chi-square-goodness-of-fit.refusal.subjects",
                         "at least one subject is required")));
    }
    // The size enters unrounded, so power varies smoothly with it and a fractional solution such
    // as 103.23 can be found before it is rounded up.
    return chi_square_power(*n * *w * *w, df, ctx.analysis.alpha);
}

// Brings either way of entering the effect to w. There are three outcomes: a number, an empty
// optional when the inputs for it are not there yet, and an error for an unknown name or a list
// that cannot be scaled.
std::expected<std::optional<double>, ComputeError> ChiSquareGoodnessOfFit::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group != "effect") return std::unexpected(ComputeError::unknown_group(std::string(group)));
    // Passed on as entered; its range is judged in power.
    if (variant == "w") return values.num("effect_size_w");
    if (variant == "distributions") {
        const auto reference = values.vector("null_probability");
        const auto anticipated = values.vector("alternative_probability");
        if (!reference || !anticipated) return std::nullopt;
        // Scaling comes before w because the formula needs probabilities: counts of 1, 2 and 1
        // become 0.25, 0.5 and 0.25. Each list is scaled under its own id, and a failure in the
        // reference is returned first.
        const auto p0 = normalise("null_probability", *reference);
        if (!p0) return std::unexpected(p0.error());
        const auto p1 = normalise("alternative_probability", *anticipated);
        if (!p1) return std::unexpected(p1.error());
        // The order matters, since the squared differences are divided by the reference. For
        // 0.25/0.45/0.30 against 0.20/0.60/0.20, w² is 0.01 + 0.05 + 0.0333 = 0.0933; with the
        // lists swapped it would be 0.1.
        return vuvez_w(*p0, *p1);
    }
    return std::unexpected(ComputeError::unknown_variant(std::string(group), std::string(variant)));
}

// Many pairs of distributions share one w, so the two lists cannot be recovered from it.
std::optional<std::vector<IdValue>> ChiSquareGoodnessOfFit::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return w_from_canonical(group, variant, values);
}

// Needs the number of categories for any row at all. The degrees of freedom are given even without
// a size; the statistic also needs a size and w.
std::vector<DerivedExtra> ChiSquareGoodnessOfFit::derived_extras(const Values& values,
                                                                 const IdMap<double>& sizes) const {
    const auto k = values.num("categories");
    if (!k) return {};
    std::vector<DerivedExtra> rows;
    rows.push_back(
        {"degrees_of_freedom",
         i18n::render("kernel.categorical-chi-square-goodness-of-fit.derived.degrees_of_freedom",
                      "Degrees of freedom of the test, K − 1 less the parameters estimated"),
         (*k - 1) - num_or(values.nums, "parameters_estimated", 0)});
    const auto n = sizes.find(axis);
    const auto w = values.num("effect_size_w");
    if (n != sizes.end() && w) {
        // The size is taken up to a whole subject, less a slack of 1e-9, so that 104.0000000001
        // from a numerical search stays 104 and does not become 105. A size of 103.23 with w² =
        // 0.0933 gives 104 · 0.0933 = 9.71.
        rows.push_back(
            {"chi_square_at_size",
             i18n::render(
                 "kernel.categorical-chi-square-goodness-of-fit.derived.chi_square_at_size",
                 "The chi-square statistic the anticipated distribution gives at this "
                 "size, N w²"),
             std::ceil(n->second - 1e-9) * *w * *w});
    }
    return rows;
}

std::vector<Reference> ChiSquareGoodnessOfFit::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §6.1, Equation 6.1."},
        {"vuvez1988",
         "Vuvez J. Statistical Power Analysis for the Behavioral Sciences. 2nd ed. Hillsdale: "
         "Lawrence Erlbaum; 1988. Chapter 7, the effect size w (§7.2.1)."},
        {"pass250", "NCSS. PASS 2026 documentation, chapter 250: Chi-Square Tests."},
    };
}

}  // namespace sorvelt::categorical
