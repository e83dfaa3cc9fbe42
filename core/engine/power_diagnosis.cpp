#include "core/engine/power_diagnosis.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "core/base/saturate.hpp"
#include "core/engine/discrete_search.hpp"
#include "core/engine/size_floor.hpp"
#include "core/engine/solved_size.hpp"
#include "core/i18n/render.hpp"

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

// The largest lo·2^k not above the ceiling, by doubling a double.
double doubled_top(double lo, double ceiling) {
    double top = lo;
    while (2 * top <= ceiling) top *= 2;
    return top;
}

}  // namespace

std::string along_axis(std::string_view label) {
    std::string along(label.substr(0, label.find(" (")));
    for (char& c : along) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return along;
}

ComputeError diagnose_unreached(SizeObjective f, const UnreachedTarget& search,
                                ComputeError search_error) {
    if (!std::holds_alternative<ComputeError::NoSolution>(search_error.kind)) return search_error;
    const bool discrete = search.kind == SizeSearch::exhaustive;

    const auto floor = size_floor(f, saturate_cast<std::int64_t>(size_ceiling));
    if (!floor || *floor > search.cap) return search_error;
    const double lo = static_cast<double>(*floor);
    const double cap = static_cast<double>(search.cap);
    const double unlimited_top =
        discrete ? std::max(lo, static_cast<double>(discrete_cap)) : doubled_top(lo, size_ceiling);
    const double top = std::min(unlimited_top, cap);
    // The method's own limit, not the diagnosis's, set the largest size looked at.
    const bool at_limit = top < unlimited_top;

    const auto at_lo = f(lo);
    if (!at_lo) return search_error;
    const auto at_top = f(top);
    if (!at_top || *at_top >= 0) return search_error;
    const double goal = search.goal;
    const double power_lo = *at_lo + goal;
    const double power_top = *at_top + goal;
    const double alpha = search.analysis.alpha;
    const double level = 1.000001 * alpha + 1e-12;
    const std::string along = along_axis(search.axis_label);

    auto unreached = [&](std::string detail) {
        return ComputeError::no_solution(std::string(search.failure_name), std::move(detail));
    };
    auto too_small = [&] {
        const std::initializer_list<i18n::NamedArg> args = {{"top", Arg::num(top)},
                                                            {"along", Arg::from(along)},
                                                            {"goal", Arg::num(goal)},
                                                            {"power", Arg::num(power_top)}};
        if (search.duration) {
            return unreached(i18n::render(
                "core.solve.unreached.too-small.duration",
                "no {along} up to {top} reaches the target power {goal}: the power there is "
                "{power}. The effect entered is too small for the other sizes entered, however "
                "long the {along}: enter a larger study or a larger effect",
                args));
        }
        return unreached(i18n::render(
            "core.solve.unreached.too-small",
            "no size up to {top} {along} reaches the target power {goal}: the power there is "
            "{power}. The effect entered is too small for any study of that size",
            args));
    };

    if (power_top > level) return discrete ? search_error : too_small();
    if (discrete && at_limit) {
        return unreached(i18n::render(
            "core.solve.unreached.at-level-limit",
            "the power is no more than the significance level {alpha} at any size up to {top} "
            "{along}, the largest this method admits (it is {power} there), so no size it admits "
            "reaches the target {goal}: the effect entered is too small to be detected within "
            "that size, unless it is the value the test compares against or points the other "
            "way from the one the test looks for. Enter a larger effect, in the direction the "
            "test looks, or size the study by a method without that limit",
            {{"alpha", Arg::num(alpha)},
             {"top", Arg::num(top)},
             {"along", Arg::from(along)},
             {"power", Arg::num(power_top)},
             {"goal", Arg::num(goal)}}));
    }
    if (discrete) {
        return unreached(i18n::render(
            "core.solve.unreached.at-level-discrete",
            "the power is no more than the significance level {alpha} at any size up to {top} "
            "{along} (it is {power} there), so no size reaches the target {goal}: the effect "
            "entered is the value the test compares against, or points the other way from the "
            "one the test looks for. Enter the smallest effect worth detecting, in the direction "
            "the test looks",
            {{"alpha", Arg::num(alpha)},
             {"top", Arg::num(top)},
             {"along", Arg::from(along)},
             {"power", Arg::num(power_top)},
             {"goal", Arg::num(goal)}}));
    }
    if (std::abs(power_top - power_lo) <= alpha * 1e-6) {
        NullWords words = null_words(search.analysis.frame);
        const std::initializer_list<i18n::NamedArg> args = {
            {"power", Arg::num(power_top)},
            {"lo", Arg::num(lo)},
            {"top", Arg::num(top)},
            {"along", Arg::from(along)},
            {"goal", Arg::num(goal)},
            {"null", Arg::from(std::move(words.null))},
            {"remedy", Arg::from(std::move(words.remedy))}};
        if (search.duration) {
            return unreached(i18n::render(
                "core.solve.unreached.at-null.duration",
                "the power is {power} for every {along} from {lo} to {top}, so none reaches the "
                "target {goal}: {null}, and a longer study only ever rejects at the significance "
                "level. {remedy}",
                args));
        }
        return unreached(i18n::render(
            "core.solve.unreached.at-null",
            "the power is {power} at every size from {lo} to {top} {along}, so no size reaches "
            "the target {goal}: {null}, and a larger study only ever rejects at the significance "
            "level. {remedy}",
            args));
    }
    if (power_lo > power_top) {
        const std::initializer_list<i18n::NamedArg> args = {
            {"power_lo", Arg::num(power_lo)},   {"lo", Arg::num(lo)},
            {"power_top", Arg::num(power_top)}, {"top", Arg::num(top)},
            {"along", Arg::from(along)},        {"goal", Arg::num(goal)}};
        if (search.duration) {
            return unreached(i18n::render(
                "core.solve.unreached.falling.duration",
                "the power falls as the {along} grows, from {power_lo} at {lo} to {power_top} at "
                "{top}, so none reaches the target {goal}: the effect entered points the other way "
                "from the one the test looks for. Check the direction of the effect, of a "
                "one-sided test, or of the margin",
                args));
        }
        return unreached(i18n::render(
            "core.solve.unreached.falling",
            "the power falls as the size grows, from {power_lo} at {lo} to {power_top} at {top} "
            "{along}, so no size reaches the target {goal}: the effect entered points the other "
            "way from the one the test looks for. Check the direction of the effect, of a "
            "one-sided test, or of the margin",
            args));
    }
    return too_small();
}

ComputeError peak_unreached(const DurationScan& scan, double goal, std::string_view axis_label,
                            std::string_view failure_name) {
    return ComputeError::no_solution(
        std::string(failure_name),
        i18n::render("core.solve.unreached.peak",
                     "no {along} up to {top} reaches the target power {goal}: the power is "
                     "highest at {at}, where it is {power}, and falls to {power_top} at {top}. "
                     "Enter a target of at most {power}, or a larger study",
                     {{"along", Arg::from(along_axis(axis_label))},
                      {"top", Arg::num(scan.top_at)},
                      {"goal", Arg::num(goal)},
                      {"at", Arg::num(scan.best_at)},
                      {"power", Arg::num(scan.best + goal)},
                      {"power_top", Arg::num(scan.top + goal)}}));
}

}  // namespace sorvelt::engine
