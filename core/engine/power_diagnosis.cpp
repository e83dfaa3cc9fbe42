#include "core/engine/power_diagnosis.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "core/base/saturate.hpp"
#include "core/engine/discrete_search.hpp"
#include "core/engine/size_floor.hpp"
#include "core/engine/solved_size.hpp"
#include "core/i18n/render.hpp"
#include "core/i18n/time_units.hpp"

namespace sorvelt::engine {

namespace {

using i18n::Arg;

// The sentence naming the null the effect sits on, and the remedy, by frame.
struct NullWords {
    std::string null;
    std::string remedy;
};

NullWords null_words(const Frame& frame) {
    switch (frame.kind) {
    case FrameKind::equality:
        return {i18n::render("core.solve.unreached.null.equality",
                             "the effect entered is exactly the value the test compares against "
                             "(a difference of zero, a ratio of one)"),
                i18n::render("core.solve.unreached.remedy.smallest-effect",
                             "Enter the smallest effect worth detecting")};
    case FrameKind::superiority_margin:
        return {i18n::render("core.solve.unreached.null.superiority",
                             "the effect entered sits exactly on the superiority margin ({margin} "
                             "on the test's scale)",
                             {{"margin", Arg::num(frame.margin)}}),
                i18n::render("core.solve.unreached.remedy.beyond-margin",
                             "Enter the smallest effect worth detecting beyond the margin")};
    case FrameKind::non_inferiority:
        return {i18n::render("core.solve.unreached.null.non-inferiority",
                             "the effect entered sits exactly on the non-inferiority margin "
                             "({margin} on the test's scale, the margin the other way)",
                             {{"margin", Arg::num(-frame.margin)}}),
                i18n::render("core.solve.unreached.remedy.true-effect",
                             "Enter the assumed true effect, usually zero")};
    case FrameKind::equivalence:
        return {i18n::render("core.solve.unreached.null.equivalence",
                             "the effect entered sits exactly on an equivalence limit "
                             "(±{margin} on the test's scale)",
                             {{"margin", Arg::num(frame.margin)}}),
                i18n::render("core.solve.unreached.remedy.true-effect",
                             "Enter the assumed true effect, usually zero")};
    }
    return {};
}

bool is_cancelled(const ComputeError& error) {
    return std::holds_alternative<ComputeError::Cancelled>(error.kind);
}

// The power along the axis as the diagnosis saw it.
struct Profile {
    double lo;
    double top;
    double power_lo;
    double power_top;
    // The highest power seen and the size where it was first seen.
    double best;
    double best_at;
    // The highest power lies strictly between lo and top.
    bool interior = false;
    // The lowest power seen at lo, its doublings and top.
    double lowest = 0;
};

// The size within (a, b) where the power is highest, by thirds of the
// interval: whole sizes on a count axis, to a millionth of b on a duration
// axis. The power at the middle size m of a < m < b is known to exceed its
// values at a and b.
std::expected<std::pair<double, double>, ComputeError> climb(SizeObjective f, double a, double b,
                                                             double goal, bool whole) {
    double best_at = a;
    double best = -1;
    auto at = [&](double x) -> std::expected<double, ComputeError> {
        const auto v = f(x);
        if (!v) return std::unexpected(v.error());
        const double power = *v + goal;
        if (power > best || (power == best && x < best_at)) {
            best = power;
            best_at = x;
        }
        return power;
    };
    const auto done = [&] { return whole ? b - a <= 2 : b - a <= 1e-6 * b; };
    while (!done()) {
        const double third = (b - a) / 3;
        const double left = whole ? std::floor(a + third) : a + third;
        const double right = whole ? std::ceil(b - third) : b - third;
        const auto p = at(left);
        if (!p) return std::unexpected(p.error());
        const auto q = at(right);
        if (!q) return std::unexpected(q.error());
        if (*p < *q) {
            a = left;
        } else {
            b = right;
        }
    }
    if (whole) {
        for (double x = a + 1; x < b; ++x) {
            const auto p = at(x);
            if (!p) return std::unexpected(p.error());
        }
    }
    return std::pair{best_at, best};
}

// The power at lo and at each doubling up to top (top last), and the hump,
// if any, climbed to its peak. Powers that all lie within flat of each other
// have no hump to climb: a flat power's rounding would only be walked. An
// error of any evaluation is returned.
std::expected<Profile, ComputeError> profile(SizeObjective f, double lo, double top, double goal,
                                             bool whole, double flat) {
    std::vector<double> sizes;
    for (double x = lo; x < top; x *= 2)
        sizes.push_back(x);
    sizes.push_back(top);
    std::vector<double> powers;
    powers.reserve(sizes.size());
    for (const double x : sizes) {
        const auto v = f(x);
        if (!v) return std::unexpected(v.error());
        powers.push_back(*v + goal);
    }
    const auto peak = std::max_element(powers.begin(), powers.end());
    const std::size_t i = static_cast<std::size_t>(peak - powers.begin());
    Profile out{lo, top, powers.front(), powers.back(), *peak, sizes[i]};
    out.lowest = *std::min_element(powers.begin(), powers.end());
    out.interior = i > 0 && i + 1 < sizes.size() &&
                   *peak - *std::min_element(powers.begin(), powers.end()) > flat;
    if (!out.interior) return out;
    const auto climbed = climb(f, sizes[i - 1], sizes[i + 1], goal, whole);
    if (!climbed) return std::unexpected(climbed.error());
    if (climbed->second > out.best) {
        out.best_at = climbed->first;
        out.best = climbed->second;
    }
    return out;
}

ComputeError unreached(const UnreachedTarget& search, std::string detail) {
    return ComputeError::no_solution(std::string(search.failure_name), std::move(detail));
}

// An exact test whose power stays at the level up to its top. toward: the
// effect is known to lie off the value the test compares against, on the
// side the test looks for, so that only its size can be the cause.
ComputeError exact_at_level(const UnreachedTarget& search, const Profile& p, bool at_limit,
                            std::string_view along, bool toward) {
    const std::initializer_list<i18n::NamedArg> args = {
        {"alpha", Arg::num(search.analysis.alpha)},
        {"top", Arg::num(p.top)},
        {"along", Arg::from(along)},
        {"power", Arg::apart(p.power_top, search.goal)},
        {"goal", Arg::entered(search.goal)}};
    if (toward) {
        return unreached(
            search,
            at_limit
                ? i18n::render(
                      "core.solve.unreached.at-level-limit.too-small",
                      "the power is no more than the significance level {alpha} at any size up "
                      "to {top} {along}, the largest this method admits (it is {power} there), "
                      "so no size it admits reaches the target {goal}: the effect entered is not "
                      "the value the test compares against, but too small to be detected within "
                      "that size. Enter a larger effect, or size the study by a method without "
                      "that limit",
                      args)
                : i18n::render(
                      "core.solve.unreached.at-level-discrete.too-small",
                      "the power is no more than the significance level {alpha} at any size up "
                      "to {top} {along}, where the search of an exact test stops (it is {power} "
                      "there), so no size reaches the target {goal}: the effect entered is not "
                      "the value the test compares against, but with the other values entered "
                      "no study of that size detects it. Enter a larger effect, or other values "
                      "that make each unit more informative",
                      args));
    }
    if (at_limit) {
        return unreached(
            search,
            i18n::render(
                "core.solve.unreached.at-level-limit",
                "the power is no more than the significance level {alpha} at any size up to {top} "
                "{along}, the largest this method admits (it is {power} there), so no size it "
                "admits reaches the target {goal}: the effect entered is too small to be detected "
                "within that size, unless it is the value the test compares against or points the "
                "other way from the one the test looks for. Enter a larger effect, in the "
                "direction the test looks, or size the study by a method without that limit",
                args));
    }
    return unreached(
        search,
        i18n::render(
            "core.solve.unreached.at-level-discrete",
            "the power is no more than the significance level {alpha} at any size up to {top} "
            "{along} (it is {power} there), so no size reaches the target {goal}: the effect "
            "entered is the value the test compares against, or points the other way from the "
            "one the test looks for. Enter the smallest effect worth detecting, in the direction "
            "the test looks",
            args));
}

// What the search saw, as the opening of the explanation.
enum class Seen { flat, falling, rising };

std::string seen_words(Seen seen, const Profile& p, bool duration, std::string_view along,
                       double goal) {
    // A falling power is named at its highest, a flat or rising one at the top.
    const double power = seen == Seen::falling ? p.best : p.power_top;
    const std::initializer_list<i18n::NamedArg> args = {
        {"power", Arg::apart(power, goal)},
        {"lo", extent_arg(p.lo, duration)},
        {"at", extent_arg(p.best_at, duration)},
        {"power_top", Arg::apart(p.power_top, goal)},
        {"top", extent_arg(p.top, duration)},
        {"along", Arg::from(along)}};
    switch (seen) {
        case Seen::flat:
            return duration ? i18n::render("core.solve.unreached.seen.flat.duration",
                                           "the power is {power} for every {along} from {lo} up to "
                                           "the longest searched ({top})",
                                           args)
                            : i18n::render("core.solve.unreached.seen.flat",
                                           "the power is {power} at every size from {lo} up to the "
                                           "largest searched ({top} {along})",
                                           args);
        case Seen::falling:
            return duration
                       ? i18n::render("core.solve.unreached.seen.falling.duration",
                                      "the power is highest at a {along} of {at}, where it is "
                                      "{power}, and falls as it grows, to {power_top} at the "
                                      "longest searched ({top})",
                                      args)
                       : i18n::render("core.solve.unreached.seen.falling",
                                      "the power is highest at a size of {at} ({along}), where "
                                      "it is {power}, and falls as the size grows, to "
                                      "{power_top} at the largest size searched ({top} {along})",
                                      args);
        case Seen::rising:
            return duration
                       ? i18n::render("core.solve.unreached.seen.rising.duration",
                                      "the power rises with the {along} but is still {power} at "
                                      "the longest searched ({top})",
                                      args)
                       : i18n::render("core.solve.unreached.seen.rising",
                                      "the power rises with the size ({along}) but is still "
                                      "{power} at the largest size searched ({top} {along})",
                                      args);
    }
    return {};
}

// A power that only wavers about the level: how far from it it moves.
std::string near_level_words(const Profile& p, double alpha, bool duration,
                             std::string_view along) {
    const double spread = std::max(std::abs(p.best - alpha), std::abs(p.lowest - alpha));
    const std::initializer_list<i18n::NamedArg> args = {{"spread", Arg::num(spread)},
                                                        {"alpha", Arg::num(alpha)},
                                                        {"lo", extent_arg(p.lo, duration)},
                                                        {"top", extent_arg(p.top, duration)},
                                                        {"along", Arg::from(along)}};
    return duration ? i18n::render("core.solve.unreached.seen.level.duration",
                                   "the power moves no further than {spread} from the "
                                   "significance level {alpha} for any {along} from {lo} up to "
                                   "the longest searched ({top})",
                                   args)
                    : i18n::render("core.solve.unreached.seen.level",
                                   "the power moves no further than {spread} from the "
                                   "significance level {alpha} at any size from {lo} up to the "
                                   "largest searched ({top} {along})",
                                   args);
}


// The truth lies where the test's hypothesis holds.
std::string null_region_cause(const UnreachedTarget& search) {
    if (search.analysis.frame.kind == FrameKind::equivalence) {
        if (search.margin_label.empty()) {
            return i18n::render("core.solve.unreached.cause.outside-equivalence",
                                "the true value lies outside the equivalence limits. Enter an "
                                "assumed true value inside them, or wider limits");
        }
        return i18n::render("core.solve.unreached.cause.outside-equivalence.named",
                            "the true value lies outside the equivalence limits. Enter an assumed "
                            "true value inside them, or a wider “{margin}”",
                            {{"margin", Arg::from(field_label(search.margin_label))}});
    }
    return i18n::render("core.solve.unreached.cause.other-way",
                        "the effect entered points the other way from the one the test looks "
                        "for. Check the direction of the effect, of a one-sided test, or of the "
                        "margin");
}

// The power stays at the level: the effect on the null, or too close to it.
std::string at_level_cause(const UnreachedTarget& search, const std::string& beyond) {
    if (search.effect_on_null.value_or(false))
        return on_null_cause(search.analysis, search.duration);
    NullWords words = null_words(search.analysis.frame);
    const std::initializer_list<i18n::NamedArg> args = {
        {"beyond", Arg::from(beyond)}, {"remedy", Arg::from(std::move(words.remedy))}};
    if (search.effect_on_null) {
        return i18n::render("core.solve.unreached.cause.too-close",
                            "the effect entered is not the value the test compares against, but "
                            "so close to it that the size it needs lies beyond {beyond}. {remedy}",
                            args);
    }
    return i18n::render("core.solve.unreached.cause.null-or-too-close",
                        "the effect entered is the value the test compares against, or so close "
                        "to it that the size it needs lies beyond {beyond}. {remedy}",
                        args);
}

// The power stays at the level, and the effect entered may point the other
// way for all the diagnosis knows.
std::string at_level_or_other_way_cause(const UnreachedTarget& search, const std::string& beyond) {
    if (search.effect_on_null.value_or(false) || search.two_sided)
        return at_level_cause(search, beyond);
    return i18n::render("core.solve.unreached.cause.too-close-or-other-way",
                        "the effect entered is so close to the value the test compares against "
                        "that the size it needs lies beyond {beyond}, or it points the other way "
                        "from the one the test looks for. Check its direction, or enter the "
                        "smallest effect worth detecting",
                        {{"beyond", Arg::from(beyond)}});
}

// The effect entered sits on the value the test compares against, and the
// power does not rise above the level with the size: at the level itself a
// larger study rejects only at the level; below it, as a procedure that
// guards several comparisons or asks several tests to reject does, no more
// often; falling, or flat above the level, it gains nothing.
std::string null_shape_cause(const UnreachedTarget& search, const Profile& p, bool falls) {
    const double alpha = search.analysis.alpha;
    const double level = 1.000001 * alpha + 1e-12;
    if (!falls && p.power_top >= 0.5 * alpha && p.power_top <= level)
        return at_level_cause(search, std::string());
    NullWords words = null_words(search.analysis.frame);
    const std::initializer_list<i18n::NamedArg> args = {
        {"null", Arg::from(std::move(words.null))}, {"remedy", Arg::from(std::move(words.remedy))}};
    if (falls || p.power_top > level) {
        return search.duration
                   ? i18n::render("core.solve.unreached.cause.at-null.no-rise.duration",
                                  "{null}, and a longer study does not raise the power. {remedy}",
                                  args)
                   : i18n::render("core.solve.unreached.cause.at-null.no-rise",
                                  "{null}, and a larger study does not raise the power. {remedy}",
                                  args);
    }
    return search.duration
               ? i18n::render("core.solve.unreached.cause.at-null.below.duration",
                              "{null}, and a longer study never rejects more often than at the "
                              "significance level. {remedy}",
                              args)
               : i18n::render("core.solve.unreached.cause.at-null.below",
                              "{null}, and a larger study never rejects more often than at the "
                              "significance level. {remedy}",
                              args);
}

// The truth lies where the test's hypothesis holds, unless the effect
// entered is known to sit on the value the test compares against (a power
// below the level is then the procedure's own, as when several comparisons
// share the level), or the test is two-sided and the effect is off its
// null: then it can only be too close to it.
std::string below_level_cause(const UnreachedTarget& search, const Profile& p, bool falls,
                              const std::string& beyond) {
    if (search.effect_on_null.value_or(false)) return null_shape_cause(search, p, falls);
    if (search.two_sided && search.effect_on_null == false) return at_level_cause(search, beyond);
    // The other way, a consistent test's power vanishes as the size grows;
    // one that stays clear of 0 below the level may be a procedure's power
    // at, or next to, its null.
    if (p.power_top > 1e-3 * search.analysis.alpha) {
        if (search.effect_on_null == false)
            return at_level_or_other_way_cause(search, beyond);
        return i18n::render("core.solve.unreached.cause.null-or-other-way",
                            "the effect entered is the value the test compares against, or "
                            "points the other way from the one the test looks for. Enter the "
                            "smallest effect worth detecting, in the direction the test looks");
    }
    return null_region_cause(search);
}

std::string too_small_cause(const UnreachedTarget& search, bool at_limit, std::string_view along,
                            const std::string& beyond) {
    if (search.duration && !at_limit) {
        return i18n::render("core.solve.unreached.cause.too-small.duration",
                            "the effect entered is too small for the other sizes entered, however "
                            "long the {along}: enter a larger study or a larger effect",
                            {{"along", Arg::from(along)}});
    }
    return i18n::render("core.solve.unreached.cause.too-small",
                        "the size this effect needs lies beyond {beyond}. Enter a larger effect, "
                        "or a lower target power",
                        {{"beyond", Arg::from(beyond)}});
}

// A power that stays above the level whatever the size.
std::string no_gain_cause() {
    return i18n::render("core.solve.unreached.cause.no-gain",
                        "a larger size does not raise it. Enter a lower target power, or change "
                        "the other values entered");
}

std::string peak_cause(double peak, double goal, bool duration) {
    const std::initializer_list<i18n::NamedArg> args = {{"power", Arg::apart(peak, goal)}};
    return duration ? i18n::render("core.solve.unreached.cause.peak.duration",
                                   "no length does better than that peak. Enter a target power of "
                                   "at most {power}, or a larger study",
                                   args)
                    : i18n::render("core.solve.unreached.cause.peak",
                                   "no size does better than that peak. Enter a target power of "
                                   "at most {power}",
                                   args);
}

ComputeError explained(const UnreachedTarget& search, std::string_view along, std::string seen,
                       std::string cause) {
    const std::initializer_list<i18n::NamedArg> args = {{"seen", Arg::from(std::move(seen))},
                                                        {"along", Arg::from(along)},
                                                        {"goal", Arg::entered(search.goal)},
                                                        {"cause", Arg::from(std::move(cause))}};
    return unreached(search, search.duration
                                 ? i18n::render("core.solve.unreached.duration",
                                                "{seen}, so no {along} reaches the target power "
                                                "{goal}: {cause}",
                                                args)
                                 : i18n::render("core.solve.unreached",
                                                "{seen}, so no size reaches the target power "
                                                "{goal}: {cause}",
                                                args));
}

// Where the diagnosis reads the power: the floor lo (the smallest size that
// can be evaluated, from the axis's smallest up) and the top, the largest
// size the search probed: 1e9, max(lo, 50,000) for an exact test, never
// beyond the search's own cap.
struct Ends {
    double lo;
    double top;
    // The method's own limit, not the diagnosis's, set the top.
    bool at_limit;
};

// Nothing when no size can be evaluated or the floor lies beyond the cap;
// an error only when the job was cancelled.
std::expected<std::optional<Ends>, ComputeError> ends_of(SizeObjective f,
                                                         const UnreachedTarget& search) {
    const auto floor = size_floor(f, search.smallest, saturate_cast<std::int64_t>(size_ceiling));
    if (!floor) {
        if (is_cancelled(floor.error())) return std::unexpected(floor.error());
        return std::nullopt;
    }
    if (*floor > search.cap) return std::nullopt;
    const double lo = static_cast<double>(*floor);
    const double unlimited_top = search.kind == SizeSearch::exhaustive
                                     ? std::max(lo, static_cast<double>(discrete_cap))
                                     : size_ceiling;
    const double top = std::min(unlimited_top, static_cast<double>(search.cap));
    return Ends{lo, top, top < unlimited_top};
}

// The power as seen at the two ends alone.
Profile ends_profile(const Ends& e, double power_lo, double power_top) {
    Profile p{e.lo, e.top, power_lo, power_top, std::max(power_lo, power_top),
              power_lo >= power_top ? e.lo : e.top};
    p.lowest = std::min(power_lo, power_top);
    return p;
}

// The explanation of the power seen along the axis, short of the target at
// the top.
ComputeError explain_profile(const UnreachedTarget& search, const Profile& p, bool at_limit,
                             std::string_view along) {
    const double alpha = search.analysis.alpha;
    const double level = 1.000001 * alpha + 1e-12;
    const double tolerance = alpha * 1e-6;
    const double goal = search.goal;
    const bool on_null = search.effect_on_null.value_or(false);
    const std::string beyond = beyond_words(p.top, at_limit, search.duration, along);
    const bool flat = std::abs(p.power_top - p.power_lo) <= tolerance &&
                      std::abs(p.best - p.power_lo) <= tolerance;
    if (flat) {
        std::string words = seen_words(Seen::flat, p, search.duration, along, goal);
        // At the level the effect sits on the null, or next to it; well
        // below it the truth lies where the hypothesis holds.
        if (p.power_top >= 0.5 * alpha && p.power_top <= level)
            return explained(search, along, std::move(words), at_level_cause(search, beyond));
        if (p.power_top < 0.5 * alpha) {
            return explained(search, along, std::move(words),
                             below_level_cause(search, p, false, beyond));
        }
        return explained(search, along, std::move(words),
                         on_null ? null_shape_cause(search, p, false) : no_gain_cause());
    }
    // A power that wavers about the level by no more than its rounding (an
    // exact correlation of 1e-8 at a billion pairs) neither falls nor rises:
    // the effect is too close to the null for the sizes searched.
    const double wavering = 1e-3 * alpha;
    if (std::abs(p.best - alpha) <= wavering && std::abs(p.lowest - alpha) <= wavering) {
        return explained(search, along, near_level_words(p, alpha, search.duration, along),
                         at_level_or_other_way_cause(search, beyond));
    }
    const bool falls = p.best > p.power_top + tolerance && (p.interior || p.best_at == p.lo);
    if (falls) {
        std::string words = seen_words(Seen::falling, p, search.duration, along, goal);
        return explained(search, along, std::move(words),
                         p.power_top <= level ? below_level_cause(search, p, true, beyond)
                                              : peak_cause(p.best, goal, search.duration));
    }
    // Still at the level where the search ends: the effect on a limit the
    // power only approaches (two one-sided tests), or next to one.
    return explained(search, along, seen_words(Seen::rising, p, search.duration, along, goal),
                     p.power_top <= level ? (on_null ? null_shape_cause(search, p, false)
                                                     : at_level_cause(search, beyond))
                                          : too_small_cause(search, at_limit, along, beyond));
}

}  // namespace

std::string on_null_cause(const Analysis& analysis, bool duration) {
    NullWords words = null_words(analysis.frame);
    const std::initializer_list<i18n::NamedArg> args = {
        {"null", Arg::from(std::move(words.null))}, {"remedy", Arg::from(std::move(words.remedy))}};
    return duration ? i18n::render("core.solve.unreached.cause.at-null.duration",
                                   "{null}, and a longer study only ever rejects at the "
                                   "significance level. {remedy}",
                                   args)
                    : i18n::render("core.solve.unreached.cause.at-null",
                                   "{null}, and a larger study only ever rejects at the "
                                   "significance level. {remedy}",
                                   args);
}

std::string beyond_words(double top, bool at_limit, bool duration, std::string_view along) {
    const std::initializer_list<i18n::NamedArg> args = {{"top", extent_arg(top, duration)},
                                                        {"along", Arg::from(along)}};
    if (at_limit) {
        return duration
                   ? i18n::render("core.solve.unreached.beyond.limit.duration",
                                  "{top}, the longest {along} this method admits", args)
                   : i18n::render("core.solve.unreached.beyond.limit",
                                  "{top} ({along}), the largest size this method admits", args);
    }
    return duration ? i18n::render("core.solve.unreached.beyond.searched.duration",
                                   "the longest {along} searched", args)
                    : i18n::render("core.solve.unreached.beyond.searched",
                                   "the largest size searched", args);
}

std::string sized_beyond_words(double top, bool at_limit, bool duration, std::string_view along) {
    if (at_limit) return beyond_words(top, true, duration, along);
    const std::initializer_list<i18n::NamedArg> args = {{"top", Arg::num(top)},
                                                        {"along", Arg::from(along)}};
    return duration ? i18n::render("core.solve.unreached.beyond.searched.duration.sized",
                                   "the longest {along} searched ({top})", args)
                    : i18n::render("core.solve.unreached.beyond.searched.sized",
                                   "the largest size searched ({top} {along})", args);
}

Arg extent_arg(double x, bool duration) {
    return duration ? Arg::from(i18n::own_time_amount(Arg::num(x), x)) : Arg::num(x);
}

std::string along_axis(std::string_view label) {
    std::string along = field_label(label);
    for (char& c : along) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return along;
}

std::string field_label(std::string_view label) {
    return std::string(label.substr(0, label.find(" (")));
}

std::optional<bool> effect_on_null(const Evaluation& at) {
    const auto entered = at.nums.find(at.kernel.effect_param());
    const auto null = at.kernel.effect_null_at(at.nums);
    if (entered == at.nums.end() || !null) return std::nullopt;
    const double departure = at.effect_scale * (entered->second - null->value);
    const double oriented =
        at.analysis.direction == Direction::lower_better ? -departure : departure;
    const double m = at.analysis.frame.margin;
    const auto on = [m](double x, double margin) { return std::abs(x - margin) <= 1e-12 * m; };
    switch (at.analysis.frame.kind) {
        case FrameKind::equality:
            return departure == 0;
        case FrameKind::superiority_margin:
            return on(oriented, m);
        case FrameKind::non_inferiority:
            return on(oriented, -m);
        case FrameKind::equivalence:
            return on(std::abs(departure), m);
    }
    return std::nullopt;
}

ComputeError diagnose_unreached(SizeObjective f, const UnreachedTarget& search,
                                ComputeError search_error) {
    if (!std::holds_alternative<ComputeError::NoSolution>(search_error.kind)) return search_error;
    const auto ends = ends_of(f, search);
    if (!ends) return ends.error();
    if (!*ends) return search_error;
    const Ends& e = **ends;
    const double alpha = search.analysis.alpha;
    const double level = 1.000001 * alpha + 1e-12;
    const std::string along = along_axis(search.axis_label);
    if (search.kind == SizeSearch::exhaustive) {
        // An exact test's saw-toothed power is read at its two ends only.
        const auto at_top = f(e.top);
        if (!at_top) return is_cancelled(at_top.error()) ? at_top.error() : search_error;
        const double power_top = *at_top + search.goal;
        if (power_top > level || power_top >= search.goal) return search_error;
        const auto at_lo = f(e.lo);
        if (!at_lo) return is_cancelled(at_lo.error()) ? at_lo.error() : search_error;
        const double power_lo = *at_lo + search.goal;
        if (search.effect_on_null.value_or(false))
            return explain_profile(search, ends_profile(e, power_lo, power_top), e.at_limit, along);
        // Off the null, a power that grows from lo to top (however slowly)
        // or a two-sided test looks the effect's way: only its size is short.
        const bool toward = search.effect_on_null == false &&
                            (search.two_sided || power_top > power_lo + alpha * 1e-6);
        return exact_at_level(search, Profile{e.lo, e.top, power_lo, power_top, 0, 0}, e.at_limit,
                              along, toward);
    }

    const auto seen = profile(f, e.lo, e.top, search.goal, !search.duration, alpha * 1e-6);
    if (!seen) return is_cancelled(seen.error()) ? seen.error() : search_error;
    if (seen->power_top >= search.goal) return search_error;
    return explain_profile(search, *seen, e.at_limit, along);
}

std::optional<ComputeError> refuse_on_null(SizeObjective f, const UnreachedTarget& search) {
    if (!search.effect_on_null.value_or(false)) return std::nullopt;
    if (search.kind != SizeSearch::continuous && search.kind != SizeSearch::exhaustive)
        return std::nullopt;
    const auto ends = ends_of(f, search);
    if (!ends) return ends.error();
    if (!*ends) return std::nullopt;
    const Ends& e = **ends;
    const auto at_lo = f(e.lo);
    if (!at_lo) return is_cancelled(at_lo.error()) ? std::optional(at_lo.error()) : std::nullopt;
    const auto at_top = f(e.top);
    if (!at_top) return is_cancelled(at_top.error()) ? std::optional(at_top.error()) : std::nullopt;
    // Met at either end, the search answers (the floor), or the power rises
    // to the target in between, which no effect on the null does.
    if (*at_lo >= 0 || *at_top >= 0) return std::nullopt;
    const double power_lo = *at_lo + search.goal;
    const double power_top = *at_top + search.goal;
    const double alpha = search.analysis.alpha;
    const double level = 1.000001 * alpha + 1e-12;
    // A power that rises above the level with the size belongs to an effect
    // the declared null does not hold for the test (a bioequivalence ratio
    // of 1 is the best case, not the null): the search goes on.
    if (power_top > level && power_top > power_lo + alpha * 1e-6) return std::nullopt;
    return explain_profile(search, ends_profile(e, power_lo, power_top), e.at_limit,
                           along_axis(search.axis_label));
}

ComputeError peak_unreached(const DurationScan& scan, double goal, std::string_view axis_label,
                            std::string_view failure_name) {
    const Analysis analysis;
    const UnreachedTarget search{
        goal, SizeSearch::continuous, analysis, axis_label, failure_name, 0, true};
    const Profile p{0, scan.top_at, 0, scan.top + goal, scan.best + goal, scan.best_at, true};
    const std::string along = along_axis(axis_label);
    return explained(search, along, seen_words(Seen::falling, p, true, along, goal),
                     peak_cause(p.best, goal, true));
}

}  // namespace sorvelt::engine
