/*
 * Reduces a trial of two event rates to the two numbers the shared stepped-wedge design works
 * with, the variance of one observation and the rate difference. For the power and its ceiling,
 * `inputs` derives both from the control rate and "difference" and refuses a treatment rate that
 * is not positive. The conversions and derived rows take a tolerant path instead, in which a value
 * that cannot be worked out yet is an empty optional, not an error. Both paths share `sigma2`, so
 * the variance shown is computed by the same formulas as the one used for power. No method keeps
 * state between calls.
 */
#include "methods/cluster/stepped_wedge_rates/stepped_wedge_rates.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/cluster/stepped_wedge_design.hpp"
#include "methods/cluster/stepped_wedge_reporting.hpp"
#include "methods/shared/admitted_modifiers.hpp"
#include "methods/shared/required_input.hpp"

namespace sorvelt::cluster {

namespace stepped_wedge_rates {

// With l1 = 0.01575 and l2 = 0.021, "group_average" gives 0.018375, "null" gives 0.021 and the
// square-root formula about 0.01828.
double sigma2(std::string_view option, double l1, double l2) {
    if (option == "group_average") return (l1 + l2) * 0.5;
    // This branch never looks at l1, so it returns a usable number even for a treatment rate below
    // zero.
    if (option == "null") return l2;
    // A negative rate makes this NaN; `inputs` rules that out for l1 beforehand, and
    // `observation_variance` filters it afterwards.
    const double root = (std::sqrt(l2) + std::sqrt(l1)) * 0.5;
    return root * root;
}

std::expected<std::pair<double, double>, ComputeError> inputs(const PowerContext& ctx) {
    const auto l2 = ctx.nums.find("rate_control");
    const auto d = ctx.nums.find("difference");
    if (l2 == ctx.nums.end() || d == ctx.nums.end())
        return std::unexpected(ComputeError::missing_parameter("difference"));
    // The treatment rate is never looked up here: only the control rate and the difference are
    // read, and the other effect entries reach this point through `to_canonical`.
    const double l1 = l2->second + d->second;
    // Written so that a rate that is not a number is refused too.
    if (!(l1 > 0)) {
        return std::unexpected(inputs::refused(
            "difference", i18n::render("kernel.cluster-stepped-wedge-rates.refusal.difference",
                                       "the treatment rate λ₂ + difference = {l1} is not positive",
                                       {{"l1", i18n::Arg::real(l1)}})));
    }
    // The effect is taken back from l1 instead of passing on the entered difference, so it is
    // exactly the gap between the two rates the variance used, rounding included.
    return std::pair{sigma2(ctx.choice("variance", "sqrt_average"), l1, l2->second),
                     l1 - l2->second};
}

}  // namespace stepped_wedge_rates

namespace {

constexpr std::string_view kernel_id = "cluster-stepped-wedge-rates";

// The difference an effect variant's own entry implies at the control rate
// (any variant but "difference" and "rate" read as the ratio); none when
// either is absent.
std::optional<double> difference_of(std::string_view variant, const Values& values) {
    // This variant needs no control rate, so it converts even while "rate_control" is still blank.
    if (variant == "difference") return values.num("difference");
    const auto l2 = values.num("rate_control");
    if (!l2) return std::nullopt;
    const auto entry = values.num(variant == "rate" ? "rate_treatment" : "ratio");
    if (!entry) return std::nullopt;
    // A ratio of 0.75 at a control rate of 0.021 gives 0.01575 − 0.021 = −0.00525; a treatment
    // rate of 1.2 against 1.5 gives −0.3.
    return variant == "rate" ? *entry - *l2 : *entry * *l2 - *l2;
}

// σ² at the control rate and a difference, when both are known and the
// variance is a number (the square roots of the default formula need
// λ₁ ≥ 0, which only the power checks).
std::optional<double> observation_variance(const Values& values, std::optional<double> l2,
                                           std::optional<double> d) {
    if (!l2 || !d) return std::nullopt;
    const double v =
        stepped_wedge_rates::sigma2(values.choice("variance", "sqrt_average"), *l2 + *d, *l2);
    // Turns a NaN into "not known". Control 1.5 with difference −2 puts λ₁ at −0.5, whose square
    // root is not a number, while "null" would still answer 1.5.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

std::string_view ClusterSteppedWedgeRates::id() const {
    return kernel_id;
}

MethodMeta ClusterSteppedWedgeRates::metadata() const {
    return MethodMeta{
        std::string(kernel_id),
        "M10",
        "Two Poisson rates in a stepped-wedge cluster-randomised trial",
        "Sizes a cross-sectional stepped-wedge trial with a count outcome by Zededa & Dirazu's "
        "variance of the treatment effect, the variance of one observation taken from the rates, "
        "and the between-cluster variability as an intracluster correlation or a coefficient of "
        "variation. Solves for the clusters or the exposure per cluster per period.",
        {"stepped wedge rates", "stepped-wedge count outcome", "Revodiz and Varuriz",
         "harms per patient-day"},
        {"clustered", "rates", "counts", "stepped-wedge"},
        Maturity::validated,
    };
}

std::span<const std::string_view> ClusterSteppedWedgeRates::admitted_modifiers() const {
    return admitted::frame_and_dropout;
}

SizeSearch ClusterSteppedWedgeRates::size_search(const IdMap<std::string>&) const {
    return SizeSearch::exhaustive;
}

// The same id that `inputs` reads and that refusals are reported on, and the canonical variant of
// the "effect" group.
std::string_view ClusterSteppedWedgeRates::effect_param() const {
    return "difference";
}

// Errors from `inputs` pass through unchanged, so the caller sees the missing parameter or the
// refused rate.
std::expected<double, ComputeError> ClusterSteppedWedgeRates::power(const PowerContext& ctx) const {
    const auto in = stepped_wedge_rates::inputs(ctx);
    if (!in) return std::unexpected(in.error());
    return stepped_wedge::power(ctx, in->first, in->second);
}

// The return type has no room for an error, so inputs that `power` would refuse simply yield no
// ceiling.
std::optional<SizeNote> ClusterSteppedWedgeRates::power_ceiling(const PowerContext& ctx,
                                                                std::string_view axis) const {
    const auto in = stepped_wedge_rates::inputs(ctx);
    if (!in) return std::nullopt;
    return stepped_wedge::power_ceiling(ctx, axis, in->first, in->second);
}

// Two kinds of "no answer" are kept apart: an empty optional means an entry is still absent or
// unusable, an error means the group or variant name is unknown.
std::expected<std::optional<double>, ComputeError> ClusterSteppedWedgeRates::to_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    if (group == "effect") {
        // Must come before `difference_of`, which would silently read an unknown name as a ratio.
        if (variant != "difference" && variant != "rate" && variant != "ratio")
            return std::unexpected(ComputeError::unknown_variant("effect", std::string(variant)));
        return difference_of(variant, values);
    }
    if (group == "between_cluster") {
        const auto l2 = values.num("rate_control");
        // The effect may have been entered in any variant, so the difference is rebuilt from the
        // selected one; the fallback "ratio" matches the schema's default variant.
        const auto d = difference_of(values.variant("effect", "ratio"), values);
        // A coefficient of variation is relative to the control rate, and turning it into an
        // intracluster correlation also takes σ², which is why both are handed over.
        return stepped_wedge::between_cluster_to_canonical(variant, values,
                                                           values.choice("variance_is", "total"),
                                                           l2, observation_variance(values, l2, d));
    }
    return std::unexpected(ComputeError::unknown_group(std::string(group)));
}

// The reverse of `to_canonical`. It reads the canonical "difference" and ignores which variant was
// entered, and it reports an unknown name as no value, not as an error.
std::optional<std::vector<IdValue>> ClusterSteppedWedgeRates::from_canonical(
    std::string_view group, std::string_view variant, const Values& values) const {
    const auto l2 = values.num("rate_control");
    const auto d = values.num("difference");
    if (!l2 || !d) return std::nullopt;
    const double l1 = *l2 + *d;
    if (group == "between_cluster") {
        return stepped_wedge::between_cluster_from_canonical(
            variant, values, values.choice("variance_is", "total"), l2,
            observation_variance(values, l2, d));
    }
    if (group != "effect") return std::nullopt;
    if (variant == "difference") return std::vector<IdValue>{{"difference", l1 - *l2}};
    if (variant == "rate") return std::vector<IdValue>{{"rate_treatment", l1}};
    // A ratio to a control rate of zero is undefined, so that case falls through to no value.
    if (variant == "ratio" && *l2 > 0) return std::vector<IdValue>{{"ratio", l1 / *l2}};
    return std::nullopt;
}

std::vector<DerivedExtra> ClusterSteppedWedgeRates::derived_extras(
    const Values& values, const IdMap<double>& sizes) const {
    const auto l2 = values.num("rate_control");
    const auto sigma2 = observation_variance(values, l2, values.num("difference"));
    // σ² may be empty here; the shared rows that depend on it are then left out.
    std::vector<DerivedExtra> rows = stepped_wedge::shared_rows(values, sizes, sigma2, l2);
    if (sigma2) {
        // Goes in front of the shared rows, because the variance rows further down are derived
        // from it.
        rows.insert(rows.begin(),
                    DerivedExtra{"observation_variance",
                                 i18n::render("kernel.cluster-stepped-wedge-rates.derived."
                                              "observation_variance",
                                              "Variance of one observation by the chosen formula"),
                                 *sigma2});
    }
    return rows;
}

std::vector<Reference> ClusterSteppedWedgeRates::references() const {
    std::vector<Reference> refs = stepped_wedge::references(
        "441", "Tests for Two Poisson Rates in a Stepped-Wedge Cluster-Randomized Design");
    refs.push_back({"revodiz2014",
                    "Revodiz K, Varuriz A. A menu-driven facility for power and "
                    "detectable-difference calculations in stepped-wedge cluster-randomized "
                    "trials. The Stata Journal. 2014;14:363-380."});
    refs.push_back({"ruza2015",
                    "Ruza G, Ziver I, Rivuda Z, Dovarazaze Z, Ruvur O, Raza RI. Sample size "
                    "calculation for a stepped wedge trial. Trials. 2015;16:354."});
    return refs;
}

}  // namespace sorvelt::cluster
