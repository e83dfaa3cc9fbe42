/*
 * Computes the power of a test that two correlations sharing variable a are equal, and gives the
 * method its identity, effect conversions and references. Control runs through `power`: it checks
 * each input in turn, rebuilds ρ_ac as ρ_ab plus the difference, gets the correlation of the two
 * estimates under each hypothesis, and hands both to `steiger_power` on the Fisher z scale. The
 * difference is the canonical effect, so ρ_ac as entered has to pass through `to_canonical` first.
 * No state is kept between calls, and a refusal comes back as an error value naming the input at
 * fault.
 */
#include "methods/correlation/pearson_two_dependent_common/pearson_two_dependent_common.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/correlation/correlation_check.hpp"
#include "methods/correlation/method_ids.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/choice_param.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {

namespace pearson_two_dependent_common {

// Only the labels vary between callers. The option ids must stay the two strings `pooled_of`
// accepts, and the default must agree with the "pooled" fallback in `power` and in the
// justification sentence.
ParamSpec test_type_spec(std::string_view pooled_label, std::string_view unpooled_label) {
    return params::choice(
        "test_type", "Steiger's test",
        "Pooled estimates the null covariance with both tested correlations "
        "replaced by their mean, which Steiger shows improves the Type I error "
        "rate; unpooled uses them as entered.",
        {ChoiceOption::make("pooled", pooled_label, "The default."),
         ChoiceOption::make("unpooled", unpooled_label, "The covariance as entered.")},
        "pooled");
}

// The match is exact and there is no default here: an absent choice is turned into "pooled" by the
// caller before this runs.
std::expected<bool, ComputeError> pooled_of(std::string_view option) {
    if (option == "pooled") return true;
    if (option == "unpooled") return false;
    return std::unexpected(
        inputs::refused("test_type", i18n::render("methods.correlation.pooled_of.refusal",
                                                  "`{other}` is not one of Steiger's tests",
                                                  {{"other", i18n::Arg::from(option)}})));
}

// Both tested correlations must lie strictly inside −1 and 1, or the denominator is zero. For ρ_ab
// 0.4, ρ_ac 0.5 and ρ_bc 0.1, a is 0.59, the numerator 0.059 − 0.1 × 0.58 = 0.001 and the
// denominator 0.84 × 0.75 = 0.63, so c₁ is about 0.00159.
double steiger_c1(double ab, double ac, double bc) {
    const double a = 1 - ab * ab - ac * ac;
    return (bc * a - 0.5 * ab * ac * (a - bc * bc)) / ((1 - ab * ab) * (1 - ac * ac));
}

// Needs n above 3 and c0 and c1 below 1, otherwise a standard error is infinite, zero or not a
// number. It checks none of this itself, so callers validate first. Delta carries its sign:
// positive means the second correlation is the larger.
double steiger_power(double delta, double c0, double c1, double n, bool one_sided,
                     const Analysis& analysis) {
    const double se0 = std::sqrt((2 - 2 * c0) / (n - 3));
    const double se1 = std::sqrt((2 - 2 * c1) / (n - 3));
    // The null standard error goes in as a callable. This one ignores its argument, because c0 has
    // already been fixed from the entered correlations.
    return z_approx::two_se_frame_power([se0](double) { return se0; }, one_sided, analysis, delta,
                                        se1, 0.0);
}

}  // namespace pearson_two_dependent_common

namespace {

using i18n::Arg;
namespace common = pearson_two_dependent_common;

// Tells the shared conversions that ρ_ac is the correlation entered and ρ_ab the one it is
// measured from: 0.71157 against 0.4 converts to a difference of 0.31157.
constexpr difference_effect::Anticipated second_correlation{"correlation_ac", "correlation_ac",
                                                            "correlation_ab"};

}  // namespace

std::string_view PearsonTwoDependentCommon::id() const {
    return ids::pearson_two_dependent_common;
}

MethodMeta PearsonTwoDependentCommon::metadata() const {
    return MethodMeta{
        std::string(ids::pearson_two_dependent_common),
        "M6",
        "Two dependent Pearson correlations with a variable in common (Steiger)",
        "Tests whether one variable correlates equally with two others measured on the same "
        "subjects — ρ_ab against ρ_ac — by Steiger's Fisher-z Z-test, pooled or unpooled, one- or "
        "two-sided (PASS 838).",
        {"dependent correlations", "Steiger", "correlated correlations", "same sample",
         "overlapping correlations", "Ruzaduda test"},
        {"correlation", "continuous", "single-group"},
        Maturity::beta,
    };
}

std::span<const std::string_view> PearsonTwoDependentCommon::admitted_modifiers() const {
    return admitted::dropout_only;
}

// The same id that `power` reads from the numbers and that the conversions produce; the three must
// change together.
std::string_view PearsonTwoDependentCommon::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> PearsonTwoDependentCommon::power(
    const PowerContext& ctx) const {
    const auto ab = inputs::required(ctx.nums, "correlation_ab");
    if (!ab) return std::unexpected(ab.error());
    if (auto checked = check_correlation("correlation_ab", *ab); !checked)
        return std::unexpected(checked.error());
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const double ac = *ab + *difference;
    // ρ_ab was checked above, but the sum can still leave the range: 0.5 plus 0.5 gives 1, where
    // Fisher's z is infinite. The negated comparison also refuses a sum that is not a number. The
    // blame falls on the difference, the value `power` was actually given.
    if (!(std::fabs(ac) < 1))
        return std::unexpected(inputs::refused(
            "difference",
            i18n::render("kernel.correlation-pearson-two-dependent-common.refusal.difference",
                         "ρ_ab {ab} plus the difference is {ac}, which is not a correlation",
                         {{"ab", Arg::real(*ab)}, {"ac", Arg::real(ac)}})));
    const auto bc = inputs::required(ctx.nums, "correlation_bc");
    if (!bc) return std::unexpected(bc.error());
    // The open range matters beyond the matrix check: with ρ_ab equal to ρ_ac, a ρ_bc of 1 makes
    // c₁ exactly 1 and the variance zero.
    if (auto checked = check_correlation("correlation_bc", *bc); !checked)
        return std::unexpected(checked.error());
    // Three correlations can each be in range and still be impossible together. At 0.8, 0.8 and
    // −0.5 the determinant is 1 − 0.64 − 0.64 − 0.25 − 0.64 = −1.17. A singular matrix is allowed,
    // and the small negative tolerance keeps rounding from refusing one whose determinant is
    // really zero.
    const double det = 1 - *ab * *ab - ac * ac - *bc * *bc + 2 * *ab * ac * *bc;
    if (det < -1e-12)
        return std::unexpected(inputs::refused(
            "correlation_bc",
            i18n::render("kernel.correlation-pearson-two-dependent-common.refusal.correlation_bc",
                         "ρ_ab {ab}, ρ_ac {ac} and ρ_bc {bc} do not form a valid correlation "
                         "matrix (its determinant is {det}); no three variables can have these "
                         "correlations",
                         {{"ab", Arg::real(*ab)},
                          {"ac", Arg::real(ac)},
                          {"bc", Arg::real(*bc)},
                          {"det", Arg::fixed(det, 4)}})));
    const auto n = inputs::required(ctx.sizes, "participants");
    if (!n) return std::unexpected(n.error());
    // The variance divides by n − 3. The size is a real number here, so 3.0001 is accepted even
    // though the schema's axis starts at 4.
    if (!(*n > 3))
        return std::unexpected(inputs::refused(
            "participants",
            i18n::render("kernel.correlation-pearson-two-dependent-common.refusal.participants",
                         "more than three subjects are needed for Fisher's z to have a "
                         "variance")));
    const auto pooled = common::pooled_of(ctx.choice("test_type", "pooled"));
    if (!pooled) return std::unexpected(pooled.error());
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    const double c1 = common::steiger_c1(*ab, ac, *bc);
    // Unpooled keeps this value, so both hypotheses share one standard error and only the pooled
    // branch makes them differ.
    double c0 = c1;
    if (*pooled) {
        // Steiger's null covariance with both correlations at their mean.
        const double r = (*ab + ac) / 2;
        const double r2 = r * r;
        // This is `steiger_c1` with both tested correlations set to r, so the two agree when the
        // difference is zero. For 0.4, 0.5 and 0.1, r² is 0.2025 and c₀ is 0.00026875 / 0.636,
        // about 0.00042, against a c₁ of 0.00159.
        c0 = (*bc * (1 - 2 * r2) - 0.5 * r2 * (1 - 2 * r2 - *bc * *bc)) / ((1 - r2) * (1 - r2));
    }
    // At 103 subjects, 0.4 against 0.5 gives a δ of 0.5493 − 0.4236 = 0.1257 and standard errors
    // near 0.1414 and 0.1413, which leads to a two-sided power of 0.14407 at level 0.05.
    return common::steiger_power(fisher_z(ac) - fisher_z(*ab), c0, c1, *n, *one_sided,
                                 ctx.analysis);
}

// An unknown group or variant is an error, while a missing ρ_ab gives an empty optional, since no
// difference can be formed yet.
std::expected<std::optional<double>, ComputeError> PearsonTwoDependentCommon::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::to_canonical(group, variant, values, second_correlation);
}

// The inverse of `to_canonical`: with ρ_ab 0.4, a difference of 0.25 comes back as ρ_ac 0.65. ρ_ab
// must be among the values for that variant.
std::optional<std::vector<IdValue>> PearsonTwoDependentCommon::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, second_correlation);
}

std::vector<Reference> PearsonTwoDependentCommon::references() const {
    return {
        {"pass838",
         "NCSS. PASS 2026 Sample Size Software, chapter 838: Tests for Two Dependent Pearson's "
         "Correlations with One Index in Common (Steiger's Z-Test)."},
        {"steiger1980",
         "Steiger JH. Tests for comparing elements of a correlation matrix. Psychol Bull. "
         "1980;87(2):245-251."},
    };
}

}  // namespace sorvelt::correlation
