/*
 * Computes the power of Steiger's Z-test for two dependent correlations that share no variable,
 * and refuses inputs that no four variables could have. power() reads and checks the inputs in a
 * fixed order, rebuilds ρ_cd as ρ_ab plus the difference, and hands steiger_power() two
 * correlations of the Fisher z's, one for the null and one for the alternative. The matrix check
 * runs before steiger_psi() is used. The conversion methods move between ρ_cd and the difference,
 * which is the form of the effect that power() reads.
 */
#include "methods/correlation/pearson_two_dependent_none/pearson_two_dependent_none.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/correlation/correlation_check.hpp"
#include "methods/correlation/method_ids.hpp"
#include "methods/correlation/pearson_two_dependent_common/pearson_two_dependent_common.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/difference_effect.hpp"
#include "methods/shared/required_input.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::correlation {

namespace pearson_two_dependent_none {

// The result is a covariance term, not yet a correlation: power() divides it by (1 − r1²)(1 −
// r2²). With both arguments 0 it reduces to ac·bd + bc·ad. For r1 0.5, r2 0.6 and
// cross-correlations 0.7, 0.5, 0.5, 0.8 the four products are 0.225, 0.012, 0.22 and 0.002, and
// half their sum is 0.2295.
double steiger_psi(double r1, double r2, const Cross& x) {
    return 0.5 *
           ((x.ac - r1 * x.bc) * (x.bd - x.bc * r2) + (x.bc - r1 * x.ac) * (x.ad - x.ac * r2) +
            (x.ac - x.ad * r2) * (x.bd - r1 * x.ad) + (x.bc - x.bd * r2) * (x.ad - r1 * x.bd));
}

// Builds the Cholesky factor for a, b, c, d in that order and stops at the first pivot that is too
// negative. For ρ_ab 0.5, ρ_cd 0.6 and cross-correlations 0.7, 0.5, 0.5, 0.8 the pivots after the
// first are 0.75, 0.48 and about 0.306, so the matrix is accepted.
bool valid_correlation_matrix(double ab, double cd, const Cross& x) {
    constexpr double pivot_tolerance = 1e-12;
    // Below a zero pivot a semi-definite matrix has nothing left in its
    // column; 1e-6 allows for correlations entered to six decimals.
    constexpr double column_tolerance = 1e-6;
    const double l21 = ab, l31 = x.ac, l41 = x.ad;
    const double p2 = 1 - l21 * l21;
    if (p2 < -pivot_tolerance) return false;
    // A pivot between −1e-12 and 0 has passed the test above; without the clamp its square root
    // would be NaN.
    const double l22 = std::sqrt(std::max(p2, 0.0));
    double l32 = 0, l42 = 0;
    const double below2_c = x.bc - l31 * l21;
    const double below2_d = x.bd - l41 * l21;
    // A zero l22 means a and b are perfectly correlated, so dividing by it is impossible and c and
    // d must correlate with b as they do through a. With ρ_ab 1, ρ_ac 0.5 and ρ_bc 0.4 the
    // remainder is −0.1, and the matrix is refused.
    if (l22 > 0) {
        l32 = below2_c / l22;
        l42 = below2_d / l22;
    } else if (std::fabs(below2_c) > column_tolerance || std::fabs(below2_d) > column_tolerance) {
        return false;
    }
    // The part of c's variance that a and b leave over: with ρ_ab 0, ρ_ac 0.6 and ρ_bc 0.8 they
    // use up 0.36 + 0.64, and the pivot is 0.
    const double p3 = 1 - (l31 * l31 + l32 * l32);
    if (p3 < -pivot_tolerance) return false;
    const double l33 = std::sqrt(std::max(p3, 0.0));
    double l43 = 0;
    // What ρ_cd still has to account for once a and b have contributed their share. If c has no
    // variance left, this must be zero within the column tolerance.
    const double below3 = cd - (l41 * l31 + l42 * l32);
    if (l33 > 0)
        l43 = below3 / l33;
    else if (std::fabs(below3) > column_tolerance)
        return false;
    // The last pivot has no column below it, so its size alone decides. Turning ρ_bd from 0.8 to
    // −0.8 in the example above makes it about −1.16.
    const double p4 = 1 - (l41 * l41 + l42 * l42 + l43 * l43);
    return p4 >= -pivot_tolerance;
}

}  // namespace pearson_two_dependent_none

namespace {

using i18n::Arg;
namespace none = pearson_two_dependent_none;

// Ties ρ_cd to ρ_ab for both conversions below: entering 0.7 against 0.5 gives a difference of
// 0.2, and a difference of 0.20262 gives back 0.70262.
constexpr difference_effect::Anticipated second_correlation{"correlation_cd", "correlation_cd",
                                                            "correlation_ab"};

}  // namespace

std::string_view PearsonTwoDependentNone::id() const {
    return ids::pearson_two_dependent_none;
}

MethodMeta PearsonTwoDependentNone::metadata() const {
    return MethodMeta{
        std::string(ids::pearson_two_dependent_none),
        "M6",
        "Two dependent Pearson correlations with no variable in common (Steiger)",
        "Tests whether two correlations measured on the same subjects but between different "
        "pairs of variables — ρ_ab against ρ_cd, as when the same correlation is measured at two "
        "times — differ, by Steiger's Fisher-z Z-test, pooled or unpooled, one- or two-sided "
        "(PASS 839).",
        {"dependent correlations", "Steiger", "correlated correlations",
         "non-overlapping correlations", "correlation at two times", "same sample"},
        {"correlation", "continuous", "single-group"},
        Maturity::beta,
    };
}

std::span<const std::string_view> PearsonTwoDependentNone::admitted_modifiers() const {
    return admitted::dropout_only;
}

// Must stay the key that power() reads for the effect, since this is the value varied when the
// detectable effect is solved.
std::string_view PearsonTwoDependentNone::effect_param() const {
    return "difference";
}

// Returns the first refusal it meets, so the order of the checks is part of the behaviour and the
// tests pin it. The test and the sidedness are read last and default to pooled and two-sided.
std::expected<double, ComputeError> PearsonTwoDependentNone::power(const PowerContext& ctx) const {
    const auto ab = inputs::required(ctx.nums, "correlation_ab");
    if (!ab) return std::unexpected(ab.error());
    if (auto checked = check_correlation("correlation_ab", *ab); !checked)
        return std::unexpected(checked.error());
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const double cd = *ab + *difference;
    // The negated comparison refuses a NaN as well as ±1 and beyond. It keeps 1 − ρ_cd² above 0
    // for the division below and Fisher's z of ρ_cd finite.
    if (!(std::fabs(cd) < 1))
        return std::unexpected(inputs::refused(
            "difference",
            i18n::render("kernel.correlation-pearson-two-dependent-none.refusal.difference",
                         "ρ_ab {ab} plus the difference is {cd}, which is not a correlation",
                         {{"ab", Arg::real(*ab)}, {"cd", Arg::real(cd)}})));
    // All four are read before any is checked.
    constexpr std::array<std::string_view, 4> cross_ids = {"correlation_ac", "correlation_ad",
                                                           "correlation_bc", "correlation_bd"};
    std::array<double, 4> cross{};
    for (std::size_t i = 0; i < cross_ids.size(); ++i) {
        const auto r = inputs::required(ctx.nums, cross_ids[i]);
        if (!r) return std::unexpected(r.error());
        cross[i] = *r;
    }
    for (std::size_t i = 0; i < cross_ids.size(); ++i)
        if (auto checked = check_correlation(cross_ids[i], cross[i]); !checked)
            return std::unexpected(checked.error());
    // The fields are filled by position, so cross_ids must keep the order of Cross: ac, ad, bc,
    // bd. All are doubles, and a swap would compile unnoticed.
    const none::Cross x{cross[0], cross[1], cross[2], cross[3]};
    // The refusal is filed under correlation_ac, although the conflict may come from any of the
    // six correlations.
    if (!none::valid_correlation_matrix(*ab, cd, x))
        return std::unexpected(inputs::refused(
            "correlation_ac",
            i18n::render("kernel.correlation-pearson-two-dependent-none.refusal.correlation_ac",
                         "the six correlations do not form a valid correlation matrix (it is not "
                         "positive semi-definite); no four variables can have these "
                         "correlations")));
    const auto n = inputs::required(ctx.sizes, "participants");
    if (!n) return std::unexpected(n.error());
    // The variance of Fisher's z is 1/(n − 3), so n of 3 or less has none; the negated form
    // refuses a NaN too.
    if (!(*n > 3))
        return std::unexpected(inputs::refused(
            "participants",
            i18n::render("kernel.correlation-pearson-two-dependent-none.refusal.participants",
                         "more than three subjects are needed for Fisher's z to have a "
                         "variance")));
    const auto pooled = pearson_two_dependent_common::pooled_of(ctx.choice("test_type", "pooled"));
    if (!pooled) return std::unexpected(pooled.error());
    const auto one_sided = z_approx::one_sided(ctx.choice("tails", "two_sided"));
    if (!one_sided) return std::unexpected(one_sided.error());
    // The correlation of the two z's at the anticipated values: 0.2295 / (0.75 · 0.64), about
    // 0.478, in the example at steiger_psi().
    const double c1 = none::steiger_psi(*ab, cd, x) / ((1 - *ab * *ab) * (1 - cd * cd));
    double c0 = c1;
    // The pooled test evaluates the null correlation at the mean of the two, here 0.55, which
    // gives about 0.476 against 0.478. Unpooled keeps c0 equal to c1. With no difference the mean
    // is ρ_ab itself and both tests coincide.
    if (*pooled) {
        const double r = (*ab + cd) / 2;
        c0 = none::steiger_psi(r, r, x) / ((1 - r * r) * (1 - r * r));
    }
    // The effect is positive when ρ_cd exceeds ρ_ab, matching the sign of the difference entered.
    return pearson_two_dependent_common::steiger_power(fisher_z(cd) - fisher_z(*ab), c0, c1, *n,
                                                       *one_sided, ctx.analysis);
}

std::expected<std::optional<double>, ComputeError> PearsonTwoDependentNone::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::to_canonical(group, variant, values, second_correlation);
}

std::optional<std::vector<IdValue>> PearsonTwoDependentNone::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return difference_effect::from_canonical(group, variant, values, second_correlation);
}

std::vector<Reference> PearsonTwoDependentNone::references() const {
    return {
        {"pass839",
         "NCSS. PASS 2026 Sample Size Software, chapter 839: Tests for Two Dependent Pearson's "
         "Correlations with No Indices in Common (Steiger's Z-Test)."},
        {"steiger1980",
         "Steiger JH. Tests for comparing elements of a correlation matrix. Psychol Bull. "
         "1980;87(2):245-251."},
    };
}

}  // namespace sorvelt::correlation
