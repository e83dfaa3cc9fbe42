/*
 * Computes the power of a test of Spearman's or Kendall's rank correlation and the half-width of
 * its confidence interval, both by a normal approximation on Fisher's z scale. One class serves
 * both coefficients, and kendall() selects the standard error, the texts and the citation. power
 * and half_width first pass through read, which checks the inputs and turns reference plus
 * difference into the anticipated coefficient. derived_extras starts from plain values instead, so
 * it repeats the range checks and answers with an empty list where read gives an error. The
 * formulas in namespace rank check nothing and rely on those callers.
 */
#include "methods/correlation/rank/rank.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/dist/normal.hpp"
#include "core/values/design_size.hpp"
#include "methods/correlation/correlation_check.hpp"
#include "methods/correlation/method_ids.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/canonical_reads.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {

namespace rank {

// The standard error on the z scale. Kendall's form ignores r, while Spearman's grows with it: r =
// 0.5 and n = 28 give √(1.125/25) ≈ 0.212. n must exceed 4 for Kendall and 3 for Spearman, or the
// quotient is infinite or the root is of a negative number.
double z_standard_error(bool kendall, double r, double n) {
    return kendall ? std::sqrt(0.437 / (n - 4)) : std::sqrt((1 + r * r / 2) / (n - 3));
}

double half_width(bool kendall, double rho, double n, double alpha) {
    const double e = dist::norm_upper_quantile(alpha / 2) * z_standard_error(kendall, rho, n);
    const double z = fisher_z(rho);
    // The inverse of Fisher's z, which is tanh(x) written out.
    const auto back = [](double x) { return (std::exp(2 * x) - 1) / (std::exp(2 * x) + 1); };
    return (back(z + e) - back(z - e)) / 2;
}

}  // namespace rank

namespace {

using i18n::Arg;

// Shared by to_canonical and from_canonical, so that both directions work on the same coefficient
// and reference.
constexpr difference_effect::Anticipated anticipated_coefficient{"correlation", "correlation",
                                                                 "correlation_null"};
// The key under which read and derived_extras look up the size, and the field a refused size is
// reported against.
constexpr std::string_view axis = "participants";

}  // namespace

std::string_view Rank::id() const {
    return ids::rank.pick(flag_);
}

std::string_view Rank::name() const {
    return kendall() ? "Kendall's tau-b" : "Spearman's rank correlation";
}

// The translatable counterpart of name(), with the same English text; read puts it into its
// refusal message.
std::string Rank::rendered_name() const {
    return kendall() ? i18n::render("kernel.correlation-kendall.note.name", "Kendall's tau-b")
                     : i18n::render("kernel.correlation-spearman.note.name",
                                    "Spearman's rank correlation");
}

MethodMeta Rank::metadata() const {
    // references() spells the same chapter numbers in its own literals, so the two change
    // together.
    const std::string chapter = kendall() ? "809" : "808";
    return MethodMeta{
        std::string(id()),
        "M6",
        std::string(name()),
        "Sizes a study to estimate " + std::string(name()) +
            " to a confidence-interval half-width by Virevi and Wright's Fisher-z approximation "
            "(PASS " +
            chapter +
            "), and, as an extrapolation of the same approximation, tests it against a reference "
            "value — PASS computes those powers by simulation only.",
        kendall() ? std::vector<std::string>{"Kendall", "tau", "tau-b", "rank correlation",
                                             "concordance", "ordinal"}
                  : std::vector<std::string>{"Spearman", "rank correlation", "rho",
                                             "monotone association", "nonparametric correlation",
                                             "ordinal"},
        {"correlation", "nonparametric", "single-group", "precision"},
        Maturity::validated,
    };
}

std::span<const std::string_view> Rank::admitted_modifiers() const {
    return admitted::dropout_only;
}

// Must match the key that read and derived_extras add to the reference.
std::string_view Rank::effect_param() const {
    return "difference";
}

// Checks run in order and the first failure is returned: reference, difference, their sum, size,
// then tails.
std::expected<rank::Inputs, ComputeError> Rank::read(const PowerContext& ctx) const {
    const auto reference = inputs::required(ctx.nums, "correlation_null");
    if (!reference) return std::unexpected(reference.error());
    if (auto checked = check_correlation("correlation_null", *reference); !checked)
        return std::unexpected(checked.error());
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const double anticipated = *reference + *difference;
    // Fisher's z is infinite at ±1, so a reference of 0.5 with a difference of 0.5 is refused. The
    // negated comparison also refuses NaN, which a plain >= 1 would let through.
    if (!(std::fabs(anticipated) < 1))
        return std::unexpected(inputs::refused(
            "difference",
            i18n::render("methods.correlation.rank.refusal.difference",
                         "the reference {rho0} plus the difference is {rho1}, "
                         "which is not a correlation",
                         {{"rho0", Arg::real(*reference)}, {"rho1", Arg::real(anticipated)}})));
    const auto n = inputs::required(ctx.sizes, axis);
    if (!n) return std::unexpected(n.error());
    // Keeps the denominators n − 4 and n − 3 positive for the formulas that follow; NaN is refused
    // here too.
    if (!(*n >= smallest_n()))
        return std::unexpected(inputs::refused(
            axis,
            i18n::render("methods.correlation.rank.refusal.participants",
                         "at least {n} pair{n||s} are needed for Virevi and Wright's variance "
                         "of {name} to be defined",
                         {{"n", Arg::real(smallest_n())}, {"name", Arg::from(rendered_name())}})));
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    return rank::Inputs{*reference, anticipated, *n, *one_sided};
}

std::expected<double, ComputeError> Rank::power(const PowerContext& ctx) const {
    const auto in = read(ctx);
    if (!in) return std::unexpected(in.error());
    const double se0 = rank::z_standard_error(kendall(), in->reference, in->pairs);
    const double se1 = rank::z_standard_error(kendall(), in->anticipated, in->pairs);
    // The effect is a difference of z values, with one standard error at the reference and one at
    // the anticipated coefficient. For Spearman, 0 against 0.5 with 28 pairs gives se0 = 0.2, se1
    // ≈ 0.212 and an effect of about 0.549; for Kendall the two errors are equal. The lambda
    // ignores its argument because se0 is already fixed by the pairs read.
    return z_approx::two_se_frame_power([se0](double) { return se0; }, in->one_sided, ctx.analysis,
                                        fisher_z(in->anticipated) - fisher_z(in->reference), se1,
                                        0.0);
}

// The interval is centred on the anticipated coefficient and is two-sided whatever the tails
// choice, though read still refuses a tails value it can't interpret.
std::expected<double, ComputeError> Rank::half_width(const PowerContext& ctx) const {
    const auto in = read(ctx);
    if (!in) return std::unexpected(in.error());
    return rank::half_width(kendall(), in->anticipated, in->pairs, ctx.analysis.alpha);
}

std::expected<std::optional<double>, ComputeError> Rank::to_canonical(std::string_view group,
                                                                      std::string_view variant,
                                                                      const Values& values) const {
    return difference_effect::to_canonical(group, variant, values, anticipated_coefficient);
}

std::optional<std::vector<IdValue>> Rank::from_canonical(std::string_view group,
                                                         std::string_view variant,
                                                         const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, anticipated_coefficient);
}

std::vector<DerivedExtra> Rank::derived_extras(const Values& values,
                                               const IdMap<double>& sizes) const {
    const auto reference = values.num("correlation_null");
    const auto difference = values.num("difference");
    const auto alpha = values.num("alpha");
    const auto size = reads::find_num(sizes, axis);
    if (!reference || !difference || !alpha || !size) return {};
    const double rho1 = *reference + *difference;
    const double a = *alpha;
    // The same bounds as in read, plus alpha strictly between 0 and 1, since the normal quantile
    // is infinite at a tail of 0.
    if (!(std::fabs(*reference) < 1 && std::fabs(rho1) < 1 && a > 0 && a < 1 &&
          *size >= smallest_n()))
        return {};
    // The bound above tests the size as entered, while the figures below use whole_size; power and
    // half_width take the size as read.
    const double n = static_cast<double>(whole_size(*size));
    // Both figures use the anticipated coefficient, not the reference. The label shows the level
    // as a percentage, so alpha 0.05 reads as 95.
    return {
        {"z_standard_error",
         i18n::render("methods.correlation.rank.derived.z_standard_error",
                      "Standard error of Fisher's z at the anticipated coefficient (Virevi and "
                      "Wright: √({formula}))",
                      {{"formula", Arg::from(kendall() ? "0.437/(n − 4)" : "(1 + r²/2)/(n − 3)")}}),
         rank::z_standard_error(kendall(), rho1, n)},
        {"half_width_at_size",
         i18n::render("methods.correlation.rank.derived.half_width_at_size",
                      "Half the width of the {level}% confidence interval at this size",
                      {{"level", Arg::num((1 - a) * 100)}}),
         rank::half_width(kendall(), rho1, n, a)},
    };
}

std::vector<Reference> Rank::references() const {
    return {
        kendall() ? Reference{"pass809",
                              "NCSS. PASS 2026 Sample Size Software, chapter 809: Confidence "
                              "Intervals for Kendall's Tau-b Correlation."}
                  : Reference{"pass808",
                              "NCSS. PASS 2026 Sample Size Software, chapter 808: Confidence "
                              "Intervals for Spearman's Rank Correlation."},
        {"virevi2000",
         "Virevi DG, Wright TA. Sample size requirements for estimating Pearson, Kendall and "
         "Spearman correlations. Psychometrika. 2000;65(1):23-28."},
        {"fisher1921",
         "Fisher RA. On the probable error of a coefficient of correlation deduced from a small "
         "sample. Metron. 1921;1(4):1-32."},
    };
}

}  // namespace sorvelt::correlation
