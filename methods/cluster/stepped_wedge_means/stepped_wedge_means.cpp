/*
 * Hands the shared stepped-wedge design the two numbers it needs from this method, the variance of
 * one observation and the effect, and passes its power and ceiling back. Both go through inputs(),
 * so they work on the same pair, but only power() reports why an input was refused. The
 * conversions work out the effect here and leave the between-cluster variability to the shared
 * helpers, which receive the variance from outcome_variance(). Nothing is kept between calls: each
 * result follows from the values passed in.
 */
#include "methods/cluster/stepped_wedge_means/stepped_wedge_means.hpp"

#include "core/i18n/render.hpp"
#include "methods/cluster/stepped_wedge_design.hpp"
#include "methods/cluster/stepped_wedge_reporting.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::cluster {

namespace stepped_wedge_means {

// The pair is variance first, effect second, and power() and power_ceiling() pass it on in that
// order. Both are doubles, so a swap would still compile. The difference is looked up before the
// sd, so when both are absent the error names the difference.
std::expected<std::pair<double, double>, ComputeError> inputs(const IdMap<double>& nums) {
    const auto difference = inputs::required(nums, "difference");
    if (!difference) return std::unexpected(difference.error());
    const auto sd = inputs::required(nums, "sd");
    if (!sd) return std::unexpected(sd.error());
    // Squaring drops the sign: an sd of −2 gives the variance 4 and passes the check below.
    const double variance = *sd * *sd;
    // The variance the design is computed on is the standard deviation's
    // square: an SD too small for it to be positive is the SD's fault.
    if (!(variance > 0)) {
        // The negated comparison lets a NaN land here too. A tiny nonzero sd is also refused:
        // 1e-300 squared underflows to 0. Refusing here names "sd", where the design would refuse
        // the variance on "variance_is".
        return std::unexpected(inputs::refused(
            "sd", i18n::render("kernel.cluster-stepped-wedge-means.refusal.sd",
                               "the standard deviation {sd} is too small for the outcome "
                               "variance, its square, to be a positive number",
                               {{"sd", i18n::Arg::num(*sd)}})));
    }
    return std::pair{variance, *difference};
}

}  // namespace stepped_wedge_means

namespace {

constexpr std::string_view kernel_id = "cluster-stepped-wedge-means";

// sd², when the standard deviation is known.
std::optional<double> outcome_variance(const Values& values) {
    // An absent sd is no error here, since some conversions and derived rows do without the
    // variance. A present one is squared without the check inputs() makes, so an sd of 0 comes
    // back as a variance of 0.
    const auto sd = values.num("sd");
    if (!sd) return std::nullopt;
    return *sd * *sd;
}

}  // namespace

std::string_view ClusterSteppedWedgeMeans::id() const {
    return kernel_id;
}

MethodMeta ClusterSteppedWedgeMeans::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M10",
        "Two means in a stepped-wedge cluster-randomised trial",
        "Sizes a cross-sectional stepped-wedge trial — every cluster starts under control and "
        "crosses to the treatment at one of the steps, with different participants measured at "
        "each period — for a continuous outcome, by Zededa & Dirazu's variance of the treatment "
        "effect in a linear mixed model with period effects and a cluster effect. Solves for the "
        "number of clusters or the participants per cluster per period; the leftover clusters "
        "are placed at the steps of most power.",
        {"stepped wedge", "stepped-wedge", "Zededa and Dirazu", "cross-sectional stepped wedge",
         "steps", "cluster crossover in one direction"},
        {"clustered", "means", "continuous", "stepped-wedge"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ClusterSteppedWedgeMeans::admitted_modifiers() const {
    return stepped_wedge::admitted;
}

// The choices are ignored: every correlation structure and cohort is searched the same way.
SizeSearch ClusterSteppedWedgeMeans::size_search(const IdMap<std::string>&) const {
    return SizeSearch::exhaustive;
}

// The same id is looked up by inputs() and is the canonical entry of the "effect" group, so the
// three have to change together.
std::string_view ClusterSteppedWedgeMeans::effect_param() const {
    return "difference";
}

std::expected<double, ComputeError> ClusterSteppedWedgeMeans::power(const PowerContext& ctx) const {
    const auto in = stepped_wedge_means::inputs(ctx.nums);
    // An error in the difference or the sd is returned before the design reads its sizes, steps or
    // ICC.
    if (!in) return std::unexpected(in.error());
    return stepped_wedge::power(ctx, in->first, in->second);
}

std::optional<SizeNote> ClusterSteppedWedgeMeans::power_ceiling(const PowerContext& ctx,
                                                                std::string_view axis) const {
    const auto in = stepped_wedge_means::inputs(ctx.nums);
    // A ceiling is an optional note, so the error is dropped; power() reports it for the same
    // context.
    if (!in) return std::nullopt;
    return stepped_wedge::power_ceiling(ctx, axis, in->first, in->second);
}

// There are three outcomes: a value, nullopt when an entry the variant needs is missing, and an
// error when the group or variant is unknown or the control mean rules the conversion out.
std::expected<std::optional<double>, ComputeError> ClusterSteppedWedgeMeans::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "effect") {
        if (variant == "difference") return values.num("difference");
        if (variant == "means") {
            const auto treatment = values.num("mean_treatment");
            const auto control = values.num("mean_control");
            if (!treatment || !control) return std::nullopt;
            // Treatment minus control, so means of 10.5 and 10 give 0.5. The subtraction has to
            // stay the inverse of the addition in from_canonical().
            return *treatment - *control;
        }
        return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
    }
    if (group == "between_cluster") {
        // The comparison holds only for a control mean that is present and 0; an absent one goes
        // on to the shared conversion. Other spellings of the variability are not refused for a
        // zero mean.
        if (variant == "outcome_cov" && values.num("mean_control") == 0.0) {
            return std::unexpected(ComputeError::invalid_parameter(
                "mean_control",
                i18n::render("kernel.cluster-stepped-wedge-means.refusal.mean_control.cov",
                             "a coefficient of variation is relative to the control mean μ₂, "
                             "which is 0: enter the control mean, or give the between-cluster "
                             "variability as an intracluster correlation")));
        }
        // An unset "variance_is" is read as "total", the default of the design too, so the ICC
        // converted here has the meaning power() gives it.
        return stepped_wedge::between_cluster_to_canonical(
            variant, values, values.choice("variance_is", "total"), values.num("mean_control"),
            outcome_variance(values));
    }
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

std::optional<std::vector<IdValue>> ClusterSteppedWedgeMeans::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    // Handled before the difference is read, so this group converts back even when no difference
    // is known.
    if (group == "between_cluster") {
        return stepped_wedge::between_cluster_from_canonical(
            variant, values, values.choice("variance_is", "total"), values.num("mean_control"),
            outcome_variance(values));
    }
    const auto difference = values.num("difference");
    // From here on the group is "effect" and the difference has a value, which the dereferences
    // below rely on.
    if (group != "effect" || !difference) return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"difference", *difference}};
    const auto control = values.num("mean_control");
    if (variant == "means" && control) {
        // A difference alone does not fix two means, so the control mean anchors them: 0.5 with a
        // control mean of 10 gives 10 and 10.5.
        return std::vector<IdValue>{{"mean_control", *control},
                                    {"mean_treatment", *difference + *control}};
    }
    return std::nullopt;
}

std::vector<DerivedExtra> ClusterSteppedWedgeMeans::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    // Either optional may be empty: without the control mean the implied coefficient row is left
    // out, and without the sd the variance rows go as well.
    return stepped_wedge::shared_rows(values, sizes, outcome_variance(values),
                                      values.num("mean_control"));
}

std::vector<Reference> ClusterSteppedWedgeMeans::references() const {
    return stepped_wedge::references(
        "489", "Tests for Two Means in a Stepped-Wedge Cluster-Randomized Design");
}

}  // namespace sorvelt::cluster
