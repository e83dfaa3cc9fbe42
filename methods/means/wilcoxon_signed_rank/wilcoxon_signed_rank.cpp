/*
 * Computes the power of a signed-rank design by one of two routes, and converts, reports and
 * documents the quantities around it. Power works from the canonical difference and SD plus a
 * participant count; the other spellings of the effect are turned into a difference by the
 * conversion pair, which shares one exceedance descriptor. The chosen shape enters as an
 * efficiency factor on the t-test route and as an exceedance probability on Noether's. The factor
 * 2 in the descriptor and the one written out in the power and derived-row code are the same
 * quantity and must stay equal. Failures come back as error values.
 */
#include "methods/means/wilcoxon_signed_rank/wilcoxon_signed_rank.hpp"

#include <cmath>

#include "core/engine/frames.hpp"
#include "core/i18n/render.hpp"
#include "methods/means/rank_effect.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::means {
namespace {

using i18n::Arg;

using wilcoxon_signed_rank::size_axis;
// p′ is the exceedance probability at twice the standardised difference.
constexpr rank::Exceedance exceedance{"p_sum_positive", 2.0};

// √(3n)·|p′ − ½|.
double noether_distance(double p_sum, double n) {
    // The absolute value makes effects of either sign count alike, as a two-sided test needs. With
    // p′ = 0.64 and n = 134 this is 0.14 × √402 ≈ 2.81, just past 1.96 + 0.84 = 2.80, so about 80%
    // power at a two-sided 0.05.
    return std::fabs(p_sum - 0.5) * std::sqrt(3 * n);
}

}  // namespace

// The same literal opens metadata() and is embedded in the translation keys, so a change here has
// to be carried through to them.
std::string_view WilcoxonSignedRank::id() const {
    return "means-wilcoxon-signed-rank";
}

MethodMeta WilcoxonSignedRank::metadata() const {
    return MethodMeta{
        "means-wilcoxon-signed-rank",
        "M1",
        "Wilcoxon signed-rank test — one sample or paired differences",
        "Sizes a one-sample or paired design analysed by the Wilcoxon signed-rank test, by the "
        "efficiency adjustment of the one-sample t-test (what PASS computes) or by Noether's "
        "formula on the probability that the sum of two observations exceeds the reference. The "
        "effect can be entered as a difference, a standardised difference, or that probability, "
        "under an assumed shape of the population.",
        {"Wilcoxon signed rank", "signed-rank test", "paired Wilcoxon", "nonparametric paired test",
         "nonparametric one-sample test", "rank test", "Noether", "asymptotic relative efficiency",
         "skewed paired data"},
        {"means", "paired", "one-sample", "nonparametric", "rank"},
        Maturity::validated,
    };
}

// The span is a view of a shared list, not a copy. schema() hands the same list to its targets.
std::span<const std::string_view> WilcoxonSignedRank::admitted_modifiers() const {
    return admitted::crossover;
}

// Names the canonical member of the schema's effect group, the one power() reads.
std::string_view WilcoxonSignedRank::effect_param() const {
    return "difference";
}

// Inputs are checked one at a time and the first failure is returned, so nothing below
// dereferences an absent value. Only the route chosen at the end decides which frames are
// acceptable.
std::expected<double, ComputeError> WilcoxonSignedRank::power(const PowerContext& ctx) const {
    const auto difference = inputs::required(ctx.nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const auto sd = inputs::required(ctx.nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    const auto n = inputs::required(ctx.sizes, size_axis);
    if (!n) return std::unexpected(n.error());
    const auto shape_route = rank::shape_and_route(ctx);
    if (!shape_route) return std::unexpected(shape_route.error());
    const auto [shape, route] = *shape_route;

    // This branch returns in every case, so the frame check further down applies to Noether's
    // route alone.
    if (route == rank::Route::efficiency) {
        // A fractional adjusted size: truncating n/W would overstate the size.
        const double w = rank::efficiency_factor(shape);
        // Dividing by W turns the rank test's size into the t-test size with the same power. Eight
        // participants under the double exponential, W = 2/3, become 12.
        const double a = *n / w;
        // Requires at least one degree of freedom. Written as a negated comparison so that a NaN
        // size is refused too. Under the normal, W = π/3 ≈ 1.047, so n = 2 gives 1.91 and is
        // refused; the message then asks for ceil(2.094) = 3. The 1e-9 keeps the figure at 2 when
        // 2W is 2 apart from rounding error.
        if (!(a - 1 >= 1)) {
            return std::unexpected(ComputeError::invalid_parameter(
                std::string(size_axis),
                i18n::render(
                    "kernel.means-wilcoxon-signed-rank.refusal.participants",
                    "the efficiency-adjusted size n/W = {n_adj} leaves no degrees of "
                    "freedom for the t-test the route evaluates; at least {needed} "
                    "participant{needed||s}"
                    " are needed under this population shape",
                    {{"n_adj", Arg::num(a)}, {"needed", Arg::num(std::ceil(2 * w - 1e-9))}})));
        }
        // The standard error and the degrees of freedom both use the adjusted size; using n in
        // either would mix two designs. For 8 participants, SD 1.25 and W = 2/3 they are 1.25/√12
        // ≈ 0.361 and 11. The analysis is passed whole, so margin frames are handled by the
        // engine.
        return engine::t_frame_power(ctx.analysis, *difference, *sd / std::sqrt(a), a - 1);
    }

    // The distance below is measured from p′ = ½, the value at no difference, so a margin has no
    // place in it.
    if (ctx.analysis.frame.kind != FrameKind::equality) {
        return std::unexpected(ComputeError::invalid_parameter(
            "frame", i18n::render("kernel.means-wilcoxon-signed-rank.refusal.frame",
                                  "Noether's formula sizes a test of no difference; it has no "
                                  "margin form. Use the efficiency route for a superiority or "
                                  "non-inferiority margin")));
    }
    // The sum of two observations is shifted by twice the difference, hence the 2. Under the
    // normal, a standardised difference of 0.25 gives p′ ≈ 0.64. A zero difference gives ½ and a
    // distance of 0, where the two tails add up to alpha.
    const double p_sum = dist::RankFamily::exceed_probability(shape, 2 * *difference / *sd);
    return rank::two_sided_normal_power(noether_distance(p_sum, *n), ctx.analysis.alpha);
}

// Turns the variant the user filled in into the canonical difference, by way of the shared
// descriptor that also serves from_canonical(). Using one descriptor for both directions keeps a
// round trip consistent.
std::expected<std::optional<double>, ComputeError> WilcoxonSignedRank::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    return rank::to_canonical(group, variant, values, exceedance);
}

std::optional<std::vector<IdValue>> WilcoxonSignedRank::from_canonical(std::string_view group,
                                                                       std::string_view variant,
                                                                       const Values& values) const {
    return rank::from_canonical(group, variant, values, exceedance);
}

// Rows are added as far as the inputs allow: none without a shape, W alone without a size, and
// Noether's distance only with a usable difference and SD. They do not depend on the route chosen,
// so figures for both routes can appear side by side.
std::vector<DerivedExtra> WilcoxonSignedRank::derived_extras(const Values& values,
                                                             const IdMap<double>& sizes) const {
    const auto shape = rank::family(values.selection);
    if (!shape) return {};
    const double w = rank::efficiency_factor(*shape);
    std::vector<DerivedExtra> rows;
    rows.push_back(
        {"wilcoxon_efficiency_factor",
         i18n::render("kernel.means-wilcoxon-signed-rank.derived.wilcoxon_efficiency_factor",
                      "Efficiency factor W of the assumed population (rank-test size over t-test "
                      "size)"),
         w});
    const auto size = sizes.find(size_axis);
    if (size == sizes.end()) return rows;
    // Reports at whole participants: a size of 33.4 becomes 34, while 34 plus rounding noise stays
    // 34. The rows below use this rounded n, not the raw size.
    const double n = std::ceil(size->second - 1e-9);
    rows.push_back(
        {"t_equivalent_sample_size",
         i18n::render("kernel.means-wilcoxon-signed-rank.derived.t_equivalent_sample_size",
                      "Adjusted size n/W the efficiency route evaluates the t-test at"),
         n / w});
    const auto difference = values.num("difference");
    const auto sd = values.num("sd");
    // The SD must be positive because the next step divides by it; otherwise the row is left out
    // and the earlier ones are still returned.
    if (difference && sd && *sd > 0) {
        const double p_sum = dist::RankFamily::exceed_probability(*shape, 2 * *difference / *sd);
        rows.push_back(
            {"noether_noncentrality",
             i18n::render("kernel.means-wilcoxon-signed-rank.derived.noether_noncentrality",
                          "Noether's standardised distance, sqrt(3n) |p' − 1/2|"),
             noether_distance(p_sum, n)});
    }
    return rows;
}

std::vector<Reference> WilcoxonSignedRank::references() const {
    return {
        {"noether1987",
         "Noether GE. Sample size determination for some common nonparametric tests. J Am Stat "
         "Assoc. 1987;82(398):645-647."},
        {"alsunduqchi1990",
         "Al-Sunduqchi MS. Determining the appropriate sample size for inferences based on the "
         "Wilcoxon statistics [PhD dissertation]. Laramie (WY): University of Wyoming; 1990."},
        {"ruda2017",
         "Ruda S-C, Vodi J, Vazu H, Zodovazozo Y. Sample Size Calculations in Clinical Research. "
         "3rd ed. Boca Raton: Chapman & Hall/CRC; 2017. §14.2."},
    };
}

}  // namespace sorvelt::means
