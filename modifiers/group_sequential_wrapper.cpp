/*
 * Carries a fixed-sample power through the looks of a group-sequential design. drifts evaluates
 * the wrapped method at the size of each look and turns each power into a drift, and power hands
 * those drifts to the boundaries; warnings reads the same drifts for their sign. When an early
 * look is too small for the wrapped method, short_look uses least_size, and that in turn
 * takes_every_look, to name a size that would do. The boundaries are held fixed throughout, so
 * only the drifts change with the context.
 */
#include "modifiers/group_sequential_wrapper.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/i18n/render.hpp"
#include "core/numeric/sequential/construction.hpp"

namespace sorvelt::modifiers {

using i18n::Arg;

namespace {

// The least size the looks take is searched over whole sizes, doubled up
// to the largest whole count a size holds exactly, then bisected.
constexpr double largest_size = 9007199254740992.0;

}  // namespace

// With fractions 0.5 and 1, a size of 100 is tried at 50 and at 100. Only whether the wrapped
// power answers counts here, not its value. The context must hold a size on the scaled axis, since
// the lookup is not checked.
bool Sequential::takes_every_look(const PowerContext& ctx, double n) const {
    IdMap<double> at_look = ctx.sizes;
    // A reference into the local copy, so each assignment in the loop changes what at_sizes is
    // given while ctx.sizes keeps its own value.
    double& look_size = at_look.find(axis_)->second;
    for (const double t : boundaries_.fractions) {
        look_size = n * t;
        if (!inner().power(ctx.at_sizes(at_look))) return false;
    }
    return true;
}

// Doubles until a size is taken, then bisects between the last refused size and the first taken
// one. The result is the least such size provided that every size above a taken one is taken as
// well. The caller passes an n already known to be refused.
std::optional<double> Sequential::least_size(const PowerContext& ctx, double n) const {
    double refused = n;
    // The second term makes sure the start is above n even for small sizes: 0.3 doubles to 0.6,
    // which floors to 0, so the search starts at 1. For 10.5 it starts at 21.
    double taken = std::max(std::floor(2 * n), std::floor(n) + 1);
    while (!takes_every_look(ctx, taken)) {
        if (ctx.cancelled() || taken >= largest_size) return std::nullopt;
        refused = taken;
        taken = std::min(2 * taken, largest_size);
    }
    // Throughout, refused is a size that failed and taken a whole size that passed. Once they are
    // at most 1 apart no whole size lies strictly between them, and taken is the answer.
    while (taken - refused > 1) {
        if (ctx.cancelled()) return std::nullopt;
        const double mid = std::floor((refused + taken) / 2);
        // A midpoint that does not pass refused would leave the bracket as it was and the loop
        // without an end.
        if (!(mid > refused)) break;
        (takes_every_look(ctx, mid) ? taken : refused) = mid;
    }
    return taken;
}

// Rewrites only an invalid_parameter on the scaled axis, and only when a sufficient size is found;
// otherwise the refusal goes back as it came. At n = 20 and a fraction of 0.25 the message speaks
// of size 5 at that look. invalid points into refusal, so refusal must stay intact until the
// message is rendered.
ComputeError Sequential::short_look(const PowerContext& ctx, double n, std::size_t look,
                                    ComputeError refusal) const {
    const double t = boundaries_.fractions[look];
    const auto* invalid = std::get_if<ComputeError::InvalidParameter>(&refusal.kind);
    if (invalid == nullptr || invalid->param_id != axis_) return refusal;
    const std::optional<double> least = least_size(ctx, n);
    if (!least) return refusal;
    return ComputeError::invalid_parameter(
        axis_,
        i18n::render("modifier.group_sequential.refusal.look_size",
                     "with {looks} look{looks||s}, a size of {n} is {size} at look {k} "
                     "(information fraction {t}), which the method refuses ({reason}): the "
                     "looks need a size of at least {least}",
                     {{"looks", Arg::integer(static_cast<std::int64_t>(boundaries_.looks()))},
                      {"n", Arg::num(n)},
                      {"size", Arg::num(n * t)},
                      {"k", Arg::integer(static_cast<std::int64_t>(look + 1))},
                      {"t", Arg::num(t)},
                      {"reason", Arg::from(invalid->reason)},
                      {"least", Arg::num(*least)}}));
}

// Stops at the first look that fails, so a successful answer has one drift per look, in look
// order, as boundaries_.power expects.
std::expected<std::vector<double>, ComputeError> Sequential::drifts(const PowerContext& ctx) const {
    const auto size = ctx.sizes.find(axis_);
    if (size == ctx.sizes.end()) return std::unexpected(ComputeError::missing_parameter(axis_));
    const double n = size->second;
    const bool two_sided = ctx.analysis.sidedness(ctx.choices) == Sidedness::two_sided;

    IdMap<double> at_look = ctx.sizes;
    double& look_size = at_look.find(axis_)->second;
    std::vector<double> out;
    out.reserve(boundaries_.looks());
    for (std::size_t look = 0; look < boundaries_.fractions.size(); ++look) {
        const double t = boundaries_.fractions[look];
        // Each look costs a full evaluation of the wrapped method.
        if (ctx.cancelled()) return std::unexpected(ComputeError::cancelled());
        look_size = n * t;
        const auto p = inner().power(ctx.at_sizes(at_look));
        if (!p) {
            // A look before the last may be too small for the method at a
            // size the method itself takes: the refusal says what the looks
            // need.
            if (t < 1) return std::unexpected(short_look(ctx, n, look, p.error()));
            // At the final look the size is n itself, so the wrapped method's own refusal already
            // speaks of the size entered.
            return std::unexpected(p.error());
        }
        // Checked before the conversion, so that a NaN or an infinity is reported with the method
        // and fraction it came from and does not pass into the drifts.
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

// Takes the wrapped method's limiting power as that of the final look, turns it into one drift and
// spreads that over the fractions. Unlike power, it does not evaluate the wrapped method look by
// look. Only the value of the note is replaced.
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

// Calls the base class directly and so passes by the wrapped method, whose assurance would be that
// of a single-look design.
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
    // When drifts fails, this warning is just left out; the failure itself is reported by power. A
    // drift of exactly 0, where the power equals the level, does not warn.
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
    // The returned vector is a temporary that lives as long as the loop, so its entries can be
    // moved out.
    for (Reference& reference : group_sequential_references())
        out.push_back(std::move(reference));
    return out;
}

}  // namespace sorvelt::modifiers
