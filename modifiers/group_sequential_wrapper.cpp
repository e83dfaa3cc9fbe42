#include "modifiers/group_sequential_wrapper.hpp"

#include <algorithm>
#include <cmath>

#include "core/i18n/render.hpp"
#include "core/numeric/sequential/construction.hpp"

namespace sorvelt::modifiers {

using i18n::Arg;

std::expected<std::vector<double>, ComputeError> Sequential::drifts(const PowerContext& ctx) const {
    const auto size = ctx.sizes.find(axis_);
    if (size == ctx.sizes.end()) return std::unexpected(ComputeError::missing_parameter(axis_));
    const double n = size->second;
    const bool two_sided = ctx.analysis.sidedness(ctx.choices) == Sidedness::two_sided;

    IdMap<double> at_look = ctx.sizes;
    double& look_size = at_look.find(axis_)->second;
    std::vector<double> out;
    out.reserve(boundaries_.looks());
    for (const double t : boundaries_.fractions) {
        // Each look costs a full evaluation of the wrapped method.
        if (ctx.cancelled()) return std::unexpected(ComputeError::cancelled());
        look_size = n * t;
        const auto p = inner().power(ctx.at_sizes(at_look));
        if (!p) return std::unexpected(p.error());
        if (!std::isfinite(*p)) {
            return std::unexpected(ComputeError::no_solution(
                "power", i18n::render("modifier.group_sequential.refusal.power",
                                      "method `{kernel}` produced no finite number for the power "
                                      "at information fraction {t}",
                                      {{"kernel", Arg::from(inner().id())},
                                       {"t", Arg::real(t)}})));
        }
        out.push_back(sequential::drift_from_power(two_sided, *p, ctx.analysis.alpha));
    }
    return out;
}

std::expected<double, ComputeError> Sequential::power(const PowerContext& ctx) const {
    const auto theta = drifts(ctx);
    if (!theta) return std::unexpected(theta.error());
    return boundaries_.power(*theta);
}

std::optional<SizeNote> Sequential::power_ceiling(const PowerContext& ctx,
                                                  std::string_view axis) const {
    std::optional<SizeNote> ceiling = inner().power_ceiling(ctx, axis);
    if (!ceiling) return std::nullopt;
    const bool two_sided = ctx.analysis.sidedness(ctx.choices) == Sidedness::two_sided;
    const double theta =
        sequential::drift_from_power(two_sided, ceiling->value, ctx.analysis.alpha);
    ceiling->value = boundaries_.power(sequential::look_drifts(boundaries_.fractions, theta));
    return ceiling;
}

std::expected<double, ComputeError> Sequential::assurance(const PowerContext& ctx) const {
    return Method::assurance(ctx);
}

std::vector<Warning> Sequential::warnings(const PowerContext& ctx) const {
    std::vector<Warning> out = inner().warnings(ctx);
    for (const std::string& note : boundaries_.notes) {
        out.push_back(Warning::general(
            "group_sequential_boundary_clamped",
            i18n::render("modifier.group_sequential.warning.group_sequential_boundary_clamped",
                         "Group-sequential boundaries: {note}.", {{"note", Arg::from(note)}})));
    }
    const auto theta = drifts(ctx);
    if (theta && std::ranges::any_of(*theta, [](double x) { return x < 0; })) {
        out.push_back(Warning::general(
            "group_sequential_effect_against_direction",
            i18n::render(
                "modifier.group_sequential.warning.group_sequential_effect_against_direction",
                "The single-look power at some look is below its significance level, so the "
                "effect runs against the direction the one-sided design rejects in; the "
                "group-sequential power is the probability of a rejection in the design's "
                "direction.")));
    }
    return out;
}

std::expected<double, ComputeError> Sequential::half_width(const PowerContext&) const {
    return std::unexpected(ComputeError::unsupported_target(
        std::string(inner().id()), "precision",
        i18n::render("modifier.group_sequential.refusal.precision",
                     "a confidence interval at the end of a group-sequential trial is not the "
                     "fixed design's interval, and the modifier does not size one")));
}

std::vector<Reference> group_sequential_references() {
    return {{"lan1983",
             "Lan KKG, DeMets DL. Discrete sequential boundaries for clinical trials. "
             "Biometrika 1983;70:659–663."},
            {"reboussin1992",
             "Reboussin DM, DeMets DL, Kim K, Lan KKG. Programs for computing group sequential "
             "boundaries using the Lan–DeMets method. Technical Report 60, Department of "
             "Biostatistics, University of Wisconsin–Madison, 1992 (as implemented in PASS "
             "chapters 475 and 710)."},
            {"armitage1969",
             "Armitage P, McPherson CK, Rowe BC. Repeated significance tests on accumulating "
             "data. Journal of the Royal Statistical Society A 1969;132:235–244."}};
}

std::vector<Reference> Sequential::references() const {
    std::vector<Reference> out = inner().references();
    for (Reference& reference : group_sequential_references())
        out.push_back(std::move(reference));
    return out;
}

}  // namespace sorvelt::modifiers
