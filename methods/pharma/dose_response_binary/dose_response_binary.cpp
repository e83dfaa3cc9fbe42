/*
 * Computes the power of a linear contrast of response rates and the extra figures reported beside
 * it. Both power and derived_extras read the same three lists and pass them through terms, which
 * checks them and yields the contrast's value with its null and alternative variances. From there
 * power hands those terms to the shared normal calculation, while derived_extras uses them for the
 * closed-form total and the plan rows. The two treat failure differently: power returns the error,
 * derived_extras an empty list.
 */
#include "methods/pharma/dose_response_binary/dose_response_binary.hpp"

#include "core/i18n/render.hpp"
#include "methods/pharma/dose_response.hpp"
#include "methods/pharma/dose_response_plan.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::pharma::dose_response_binary {

std::expected<BinaryTerms, ComputeError> terms(std::span<const double> coefficients,
                                               std::span<const double> shares,
                                               std::span<const double> rates) {
    auto contrast = dose_response::Contrast::make(coefficients, shares);
    if (!contrast) return std::unexpected(contrast.error());
    // make has already matched coefficients to shares, so this one comparison makes all three
    // lists equally long and the shared index below valid.
    if (auto fits = dose_response::check_length("response_rate", rates.size(), coefficients.size());
        !fits) {
        return std::unexpected(fits.error());
    }
    for (const double p : rates) {
        if (auto rate = z_approx::check_proportion("response_rate", p); !rate)
            return std::unexpected(rate.error());
    }
    const std::vector<double>& r = contrast->relative_sizes;
    const double total = contrast->total_relative_size();
    double weighted = 0;
    double delta = 0;
    double v1 = 0;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        const double c = coefficients[i];
        // A group with a zero coefficient still counts here: it shifts the mean, and so the null
        // variance, though it adds nothing to delta or v1.
        weighted += r[i] * rates[i];
        delta += c * rates[i];
        v1 += c * c * rates[i] * (1 - rates[i]) / r[i];
    }
    const double mean = weighted / total;
    const double v0 = mean * (1 - mean) * contrast->coefficient_load();
    // r refers to the vector moved out here, so every use of r, and the call to coefficient_load,
    // has to come before this statement.
    return BinaryTerms{
        std::move(contrast->relative_sizes), coefficients, delta, mean, v0, v1, total};
}

}  // namespace sorvelt::pharma::dose_response_binary

namespace sorvelt::pharma {

// The same string opens metadata() and is part of the translation keys in derived_extras, so a
// change here alone would leave them apart.
std::string_view DoseResponseBinary::id() const {
    return "pharma-dose-response-binary";
}

MethodMeta DoseResponseBinary::metadata() const {
    return MethodMeta{
        "pharma-dose-response-binary",
        "M18",
        "Dose–response, binary response (linear contrast of proportions)",
        "Sizes a parallel trial of a control and several doses for one pre-specified linear "
        "contrast of the response rates — a linear trend, a step, an umbrella, any shape whose "
        "coefficients sum to zero — by Ruda's §11.2 normal approximation, the null variance at "
        "the average rate and the alternative's at each group's own. The groups may be of "
        "unequal sizes. It is the Cochran–Armitage trend test written as a contrast: the trend "
        "test of M2 with scores equal to the coefficients over the relative sizes gives the same "
        "number.",
        {"dose-response", "dose–response", "dose response", "linear contrast",
         "contrast of proportions", "trend in proportions", "response rate",
         "phase II dose ranging", "Ruda 11.2"},
        {"pharma", "dose-response", "proportions", "binary", "multi-arm"},
        Maturity::validated,
    };
}

std::span<const std::string_view> DoseResponseBinary::admitted_modifiers() const {
    return admitted::dropout_only;
}

// This is the id of a row that derived_extras emits, not of an input that power reads; the two
// strings have to stay equal.
std::string_view DoseResponseBinary::effect_param() const {
    return "contrast_value";
}

// The order of the steps decides which error is seen when several apply: missing lists, then bad
// terms, then a zero contrast, then the size, then the tails.
std::expected<double, ComputeError> DoseResponseBinary::power(const PowerContext& ctx) const {
    const auto coefficients = ctx.vector("contrast_coefficients");
    if (!coefficients) return std::unexpected(coefficients.error());
    const auto rates = ctx.vector("response_rate");
    if (!rates) return std::unexpected(rates.error());
    const auto shares = ctx.vector("group_share");
    if (!shares) return std::unexpected(shares.error());
    const auto t = dose_response_binary::terms(*coefficients, *shares, *rates);
    if (!t) return std::unexpected(t.error());
    // Has to follow terms, which proves that rates and coefficients are equally long. Rates of 0.3
    // in every group end here whatever the size, because the contrast cancels.
    if (dose_response::negligible(t->delta, *coefficients, *rates))
        return std::unexpected(dose_response::no_effect("response_rate"));
    const auto n1 = dose_response::reference_size(ctx.sizes);
    if (!n1) return std::unexpected(n1.error());
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    return dose_response::power(t->null_variance, t->alternative_variance, *n1, t->delta,
                                *one_sided, ctx.analysis);
}

// A flat profile, which power refuses, still gets its mean and contrast rows here, since
// negligible is not consulted.
std::vector<DerivedExtra> DoseResponseBinary::derived_extras(const Values& values,
                                                             const IdMap<double>& sizes) const {
    const auto coefficients = values.vector("contrast_coefficients");
    const auto shares = values.vector("group_share");
    const auto rates = values.vector("response_rate");
    if (!coefficients || !shares || !rates) return {};
    const auto t = dose_response_binary::terms(*coefficients, *shares, *rates);
    // The reason is dropped, as a list of rows has no place for an error; power reports it for the
    // same input.
    if (!t) return {};
    std::vector<DerivedExtra> rows{
        {"mean_response",
         i18n::render("kernel.pharma-dose-response-binary.derived.mean_response",
                      "Average response rate across the groups, weighted by their sizes (the "
                      "null hypothesis's rate)"),
         t->mean_rate},
        {"contrast_value",
         i18n::render("kernel.pharma-dose-response-binary.derived.contrast_value",
                      "Value of the contrast, the sum of coefficient times response rate"),
         t->delta},
    };
    // Uses the same default for the tails as power, so that both halve alpha or leave it whole
    // alike. The total may be absent, for instance when n₁ was entered, and is passed on in that
    // state.
    const auto total = dose_response::closed_form_total(
        values, sizes, values.choice("tails", "two_sided") == "one_sided", t->delta,
        t->null_variance, t->alternative_variance, t->total_relative_size);
    // Plan rows go after the two above, moved rather than copied because the loop is their last
    // use.
    for (DerivedExtra& row : dose_response::plan_rows(t->relative_sizes, sizes, total))
        rows.push_back(std::move(row));
    return rows;
}

std::vector<Reference> DoseResponseBinary::references() const {
    return {
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §11.2, Equation 11.7 and Table 11.3; "
         "§11.5, Table 11.11."},
        {"pass255",
         "NCSS. PASS 2026 Sample Size Software, chapter 255: Cochran-Armitage Test for Trend in "
         "Proportions. Kaysville, UT: NCSS, LLC. Example 4."},
    };
}

}  // namespace sorvelt::pharma
