/*
 * Builds schema entries for one covariate and reads the matching inputs back from a PowerContext
 * into a Design. read() works through them in a fixed order and returns at the first one it
 * refuses, taking the wording from the caller's RefusalTexts. The defaults 0.5 for the prevalence
 * and 0 for R² stand both in the schema builders and in read(), so a change to one needs the same
 * change in the other.
 */
#include "methods/regression/one_covariate.hpp"

#include <algorithm>

#include "methods/regression/missing_participants.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::regression::one_covariate {

ParamSpec covariate_spec(std::string_view help, std::string_view normal_help,
                         std::string_view binary_help, std::string_view default_option) {
    return params::choice(
        "covariate", "Covariate", help,
        {ChoiceOption::make("continuous_normal", "Continuous (standard normal)", normal_help),
         ChoiceOption::make("binary", "Binary", binary_help)},
        default_option);
}

ParamSpec prevalence_spec(std::string_view label) {
    return probability_params::rate(
               "binary_prevalence", label,
               "For a binary covariate, the share of subjects in the exposed group. Ignored for a "
               "continuous covariate.")
        .with_default(ParamValue::real(0.5))
        .used_only_when("covariate", {"binary"});
}

ParamSpec r_squared_spec(std::string_view help) {
    // The bounds keep 0 and leave out 1: the Poisson power scales its information by 1 − R², which
    // would vanish at 1.
    return ParamSpec::real("r_squared_covariates", "R² of the covariate on the other covariates",
                           help, Dimension::dimensionless, Bounds{0.0, 1.0, false, true})
        .with_default(ParamValue::real(0));
}

std::expected<Design, ComputeError> read(const PowerContext& ctx,
                                         std::span<const std::string_view> methods,
                                         std::string_view default_method,
                                         const RefusalTexts& texts) {
    using inputs::refused;
    Design d{};
    const std::string_view covariate = ctx.choice("covariate", "continuous_normal");
    if (covariate != "binary" && covariate != "continuous_normal")
        return std::unexpected(refused("covariate", texts.covariate(covariate)));
    d.binary = covariate == "binary";
    // Read for a continuous covariate too, where an out-of-range value stays in the Design without
    // being refused.
    d.prevalence = reads::num_or(ctx.nums, "binary_prevalence", 0.5);
    // Written as a negation so that NaN, which fails both comparisons, is refused too; the R² and
    // size checks follow the same pattern.
    if (d.binary && !(d.prevalence > 0 && d.prevalence < 1))
        return std::unexpected(refused("binary_prevalence", texts.binary_prevalence()));
    d.r2 = reads::num_or(ctx.nums, "r_squared_covariates", 0);
    if (!(d.r2 >= 0 && d.r2 < 1))
        return std::unexpected(refused("r_squared_covariates", texts.r_squared()));
    // The field is a view, so the text behind it must outlive the Design.
    d.method = ctx.choice("method", default_method);
    if (std::ranges::find(methods, d.method) == methods.end())
        return std::unexpected(refused("method", texts.method(d.method)));
    const auto n = ctx.sizes.find("participants");
    if (n == ctx.sizes.end()) return std::unexpected(missing_participants());
    // Kept fractional: 2.5 passes as 2.5, while 1.9 is refused rather than rounded up to 2.
    d.n = n->second;
    if (!(d.n >= 2)) return std::unexpected(refused("participants", texts.participants()));
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    d.one_sided = *one_sided;
    return d;
}

}  // namespace sorvelt::regression::one_covariate
