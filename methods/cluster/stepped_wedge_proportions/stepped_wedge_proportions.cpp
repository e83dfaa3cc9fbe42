/*
 * Reduces a two-proportion stepped-wedge trial to the variance of one response and the effect P₁ −
 * P₂, then leaves the statistics to the shared stepped-wedge design. Power and its ceiling take
 * that pair from one helper, which reads the canonical difference and refuses a P₁ outside [0, 1].
 * The conversions run beforehand: they turn the effect as entered into that difference, and a
 * between-cluster entry into its canonical form, using the same variance formula. The derived rows
 * reuse that formula too, so a change to it moves power, ICC and report together. No state is kept
 * between calls.
 */
#include "methods/cluster/stepped_wedge_proportions/stepped_wedge_proportions.hpp"

#include "core/i18n/render.hpp"
#include "methods/cluster/stepped_wedge_design.hpp"
#include "methods/cluster/stepped_wedge_reporting.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::cluster {

namespace stepped_wedge_proportions {

// At P₁ = 0.2 and P₂ = 0.3 the control's formula gives 0.21, the pooled 0.25 × 0.75 = 0.1875 and
// the average (0.21 + 0.16)/2 = 0.185. The proportions are taken as given; inputs checks P₁ before
// it calls this.
double sigma2(std::string_view option, double p1, double p2) {
    if (option == "pooled") {
        const double mean = (p2 + p1) * 0.5;
        return (1 - mean) * mean;
    }
    if (option == "group_average") return (p2 * (1 - p2) + p1 * (1 - p1)) * 0.5;
    // P₁ plays no part here, so under the control's formula the variance stays put while the
    // effect changes.
    return (1 - p2) * p2;
}

std::expected<std::pair<double, double>, ComputeError> inputs(const PowerContext& ctx) {
    const auto p2 = ctx.nums.find("p_control");
    const auto d = ctx.nums.find("difference");
    if (p2 == ctx.nums.end() || d == ctx.nums.end())
        return std::unexpected(ComputeError::missing_parameter("difference"));
    const double p1 = p2->second + d->second;
    // Written so that a proportion that is not a number is refused too.
    if (!(p1 >= 0 && p1 <= 1)) {
        return std::unexpected(inputs::refused(
            "difference",
            i18n::render("kernel.cluster-stepped-wedge-proportions.refusal.difference",
                         "the treatment proportion P₂ + difference = {p1} lies outside [0, 1]",
                         {{"p1", i18n::Arg::real(p1)}})));
    }
    // The effect is taken back from P₁ rather than passed on as entered, so it carries the
    // rounding of the sum: 0.4 + 0.1 − 0.4 is not exactly 0.1 in doubles. from_canonical returns
    // the difference in the same way.
    return std::pair{sigma2(ctx.choice("variance", "null"), p1, p2->second), p1 - p2->second};
}

}  // namespace stepped_wedge_proportions

namespace {

constexpr std::string_view kernel_id = "cluster-stepped-wedge-proportions";

// The difference an effect variant's own entry implies at the control
// proportion; none when either is absent.
std::optional<double> difference_of(std::string_view variant, const Values& values) {
    // Handled before P₂ is read, because a difference converts without a control proportion.
    if (variant == "difference") return values.num("difference");
    const auto p2 = values.num("p_control");
    if (!p2) return std::nullopt;
    if (variant == "proportion") {
        const auto p1 = values.num("p_treatment");
        if (!p1) return std::nullopt;
        return *p1 - *p2;
    }
    if (variant == "ratio") {
        const auto ratio = values.num("ratio");
        if (!ratio) return std::nullopt;
        // A ratio of 0.6 at P₂ = 0.05 gives 0.03 − 0.05 = −0.02.
        return *ratio * *p2 - *p2;
    }
    // Whatever is not one of the three variants above is read as an odds ratio, so callers must
    // check the name with known_effect_variant first.
    const auto odds_ratio = values.num("odds_ratio");
    if (!odds_ratio) return std::nullopt;
    // An odds ratio of 0.56 at P₂ = 0.26 gives treatment odds of about 0.1968, hence P₁ ≈ 0.1644
    // and a difference of about −0.0956. P₂ must be below 1 for the control odds to exist.
    const double odds = *odds_ratio * *p2 / (1 - *p2);
    return odds / (1 + odds) - *p2;
}

bool known_effect_variant(std::string_view variant) {
    return variant == "difference" || variant == "proportion" || variant == "ratio" ||
           variant == "odds_ratio";
}

// σ² at the control proportion and a difference, when both are known.
std::optional<double> response_variance(const Values& values, std::optional<double> p2,
                                        std::optional<double> d) {
    // Both are required whichever formula is chosen, even the control's, which uses P₂ alone.
    if (!p2 || !d) return std::nullopt;
    return stepped_wedge_proportions::sigma2(values.choice("variance", "null"), *p2 + *d, *p2);
}

}  // namespace

std::string_view ClusterSteppedWedgeProportions::id() const {
    return kernel_id;
}

MethodMeta ClusterSteppedWedgeProportions::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M10",
        "Two proportions in a stepped-wedge cluster-randomised trial",
        "Sizes a cross-sectional stepped-wedge trial with a binary outcome by Zededa & Dirazu's "
        "variance of the treatment effect, the variance of one response taken from the "
        "proportions by the control's, the pooled or the averaged formula, and the "
        "between-cluster variability as an intracluster correlation or a coefficient of "
        "variation. Solves for the clusters or the participants per cluster per period.",
        {"stepped wedge proportions", "stepped-wedge binary outcome", "Zededa and Dirazu",
         "chlamydia"},
        {"clustered", "proportions", "binary", "stepped-wedge"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ClusterSteppedWedgeProportions::admitted_modifiers() const {
    return stepped_wedge::admitted;
}

SizeSearch ClusterSteppedWedgeProportions::size_search(const IdMap<std::string>&) const {
    return SizeSearch::exhaustive;
}

std::string_view ClusterSteppedWedgeProportions::effect_param() const {
    // Must stay the canonical variant of the schema's effect group and the parameter that inputs
    // reads and refuses on.
    return "difference";
}

std::expected<double, ComputeError> ClusterSteppedWedgeProportions::power(
    const PowerContext& ctx) const {
    const auto in = stepped_wedge_proportions::inputs(ctx);
    if (!in) return std::unexpected(in.error());
    return stepped_wedge::power(ctx, in->first, in->second);
}

std::optional<SizeNote> ClusterSteppedWedgeProportions::power_ceiling(const PowerContext& ctx,
                                                                      std::string_view axis) const {
    const auto in = stepped_wedge_proportions::inputs(ctx);
    // The reason for the refusal is dropped here; power reports it for the same context.
    if (!in) return std::nullopt;
    return stepped_wedge::power_ceiling(ctx, axis, in->first, in->second);
}

// An error means that the group or variant name is unknown; an empty optional means that the name
// is valid but a value it needs has not been entered.
std::expected<std::optional<double>, ComputeError> ClusterSteppedWedgeProportions::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "effect") {
        if (!known_effect_variant(variant))
            return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
        return difference_of(variant, values);
    }
    if (group == "between_cluster") {
        // Under the pooled and averaged variances the ICC a coefficient of
        // variation implies depends on the effect, as the form enters it.
        const std::string_view effect = values.variant("effect", "difference");
        const auto p2 = values.num("p_control");
        // The effect is converted afresh from its own entry, since a stored difference may belong
        // to an earlier one. An unknown effect variant falls back on the stored difference instead
        // of failing this group's conversion.
        const auto d =
            known_effect_variant(effect) ? difference_of(effect, values) : values.num("difference");
        return stepped_wedge::between_cluster_to_canonical(variant, values,
                                                           values.choice("variance_is", "within"),
                                                           p2, response_variance(values, p2, d));
    }
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

std::optional<std::vector<IdValue>> ClusterSteppedWedgeProportions::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto p2 = values.num("p_control");
    const auto d = values.num("difference");
    // Checked ahead of the group, so even a between-cluster conversion yields nothing until both
    // proportions are known.
    if (!p2 || !d) return std::nullopt;
    const double p1 = *p2 + *d;
    if (group == "between_cluster") {
        // Here the canonical difference is already settled, so σ² is taken from it and not from
        // the effect's variant as in to_canonical.
        return stepped_wedge::between_cluster_from_canonical(variant, values,
                                                             values.choice("variance_is", "within"),
                                                             p2, response_variance(values, p2, d));
    }
    if (group != "effect") return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"difference", p1 - *p2}};
    if (variant == "proportion") return std::vector<IdValue>{{"p_treatment", p1}};
    // Only P₂ has to be positive: P₁ = 0 still has the ratio 0. A variant whose guard fails drops
    // through to the empty result at the end.
    if (variant == "ratio" && *p2 > 0) return std::vector<IdValue>{{"ratio", p1 / *p2}};
    // Both odds must be finite and the control's nonzero; P₁ = 0 is excluded as well. From 0.4 to
    // 0.5 the result is 1/(0.4/0.6) = 1.5.
    if (variant == "odds_ratio" && p1 > 0 && p1 < 1 && *p2 > 0 && *p2 < 1)
        return std::vector<IdValue>{{"odds_ratio", (p1 / (1 - p1)) / (*p2 / (1 - *p2))}};
    return std::nullopt;
}

std::vector<DerivedExtra> ClusterSteppedWedgeProportions::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const auto p2 = values.num("p_control");
    const auto sigma2 = response_variance(values, p2, values.num("difference"));
    // σ² may be empty at this point; the shared design then leaves out the rows that depend on it.
    std::vector<DerivedExtra> rows = stepped_wedge::shared_rows(values, sizes, sigma2, p2);
    if (sigma2) {
        rows.insert(rows.begin(),
                    DerivedExtra{"response_variance",
                                 i18n::render("kernel.cluster-stepped-wedge-proportions.derived."
                                              "response_variance",
                                              "Variance of one response by the chosen formula"),
                                 *sigma2});
    }
    return rows;
}

std::vector<Reference> ClusterSteppedWedgeProportions::references() const {
    return stepped_wedge::references(
        "231", "Tests for Two Proportions in a Stepped-Wedge Cluster-Randomized Design");
}

}  // namespace sorvelt::cluster
