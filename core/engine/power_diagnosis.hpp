#pragma once
// The explanation of a target power that a size search or a detectable-effect
// search did not reach: the one place where such a refusal is worded. A
// failed search says only how it failed (no sign change up to its cap, the
// discrete cap, a walk that did not settle, a method that cannot be
// evaluated beyond some effect); the cause is nearly always in the entered
// values. Every explanation says what the search saw of the power (the
// highest power reached and where, and what the power does beyond it), the
// cause that points to, and what to enter instead. A bound of the search
// itself (the largest size or effect it tries, 1e9 or half the largest
// double) is never named as if it belonged to the design: it is "the largest
// size searched", with the size in parentheses where the power there is
// quoted, "however large the effect" where the power has settled, or "the
// farthest the search goes"; a bound of the method's own (the largest size
// it admits, the range of a parameter) is named with its value.
//
// Along a size axis (diagnose_unreached) the power is evaluated at the floor
// lo (the smallest size that can be evaluated, from the axis's smallest size
// up), at each doubling of it, and at the top, the largest size the search
// probed: 1e9, max(lo, 50,000) for an exact test, never beyond the search's
// own cap, so a size the method does not admit is not looked at. A hump
// between two doublings is climbed to its peak. By the shape seen:
//
//   flat at the level    the effect sits on the value the test compares
//                        against (the method's null, moved by the frame's
//                        margin), or is so close to it that the size it
//                        needs lies beyond the largest size searched; a
//                        power that only wavers about the level by its
//                        rounding (within a thousandth of the level) is read
//                        as flat, not as falling or rising
//   flat below the level, falling to the level, or a hump ending there
//                        the truth lies where the test's hypothesis holds:
//                        the effect points the other way, or under an
//                        equivalence frame the true value lies outside the
//                        equivalence limits (naming the margin's field)
//   a hump above the level
//                        the power peaks: a target of at most the peak
//   rising               the size the effect needs lies beyond the largest
//                        size searched, or beyond the method's own limit
//   exact test at the level
//                        at-level-discrete, or at-level-limit where the
//                        method's own limit is the top; an effect known to
//                        lie off the value the test compares against, on
//                        the side it looks for (a two-sided test, or a power
//                        that rises from lo to top), is too small for the
//                        largest size searched
//
// An effect entered off the null of a two-sided test of equality is never
// said to point the other way. An effect known to sit on the null (the
// method's, moved by the frame's margin) is named so whatever the power does
// short of rising above the level: a procedure that guards several
// comparisons at once, or asks several tests to reject, has a power below
// its level there (Tukey's per-comparison power at no difference, 0.025 to
// 0.019 at a family-wise 0.05), which falls or stays flat as the size grows
// without pointing anywhere.
//
// The diagnosis never makes things worse: when one of its evaluations fails,
// when lo exceeds the cap, when the power at top does meet the target (the
// search failed for another reason), or when an exact test's power at top is
// above the level, the search's own error is returned; a cancellation passes
// through. Only no_solution errors are explained. Along a duration axis the
// explanations speak of lengths.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/contract/analysis.hpp"
#include "core/contract/method_records.hpp"
#include "core/engine/duration_scan.hpp"
#include "core/engine/evaluation.hpp"
#include "core/engine/size_objective.hpp"
#include "core/i18n/arg.hpp"
#include "core/values/compute_error.hpp"

namespace sorvelt::engine {

// What the failed size search knew.
struct UnreachedTarget {
    // The target power.
    double goal;
    SizeSearch kind;
    const Analysis& analysis;
    // The solved axis's label, in the thread's language.
    std::string_view axis_label;
    // The target of the explanation's no_solution.
    std::string_view failure_name;
    // The search's whole-number size cap.
    std::int64_t cap;
    // The solved axis is a duration.
    bool duration = false;
    // The axis's smallest size, where the floor is looked for.
    std::int64_t smallest = 1;
    // Whether the effect entered sits on the value the test compares against
    // (effect_on_null); absent when the method does not say.
    std::optional<bool> effect_on_null = std::nullopt;
    // The margin's label as the form shows it ("Equivalence limit, as a
    // ratio"), named when the true value lies outside equivalence limits;
    // empty when unknown.
    std::string_view margin_label = {};
    // A two-sided test of equality: an effect off the value it compares
    // against cannot point the other way.
    bool two_sided = false;
};

// f is the search's power objective (power − goal).
ComputeError diagnose_unreached(SizeObjective f, const UnreachedTarget& search,
                                ComputeError search_error);

// Before any search: an effect known to sit on the null, whose power at the
// floor and at the top is short of the target and not above the level, or
// not higher at the top than at the floor, is refused at once with the
// diagnosis's explanation of those two powers; nothing otherwise (an effect
// off the null or not known to be on it, a Monte Carlo or design search, a
// power that rises above the level, as a declared null the test does not
// hold for lets it: a bioequivalence ratio of 1). A cancellation is
// returned as the refusal.
std::optional<ComputeError> refuse_on_null(SizeObjective f, const UnreachedTarget& search);

// The explanation when a scan along a duration axis found the power highest
// strictly inside the axis and short of the target there: the peak and where,
// and the power at the scan's last length.
ComputeError peak_unreached(const DurationScan& scan, double goal, std::string_view axis_label,
                            std::string_view failure_name);

// Whether the effect entered, diluted by the effect scale, sits on the value
// the test compares against: the method's null under equality, null ±
// margin (oriented by the direction) under a margin frame, to 1e-12 of the
// margin; absent when the values hold no effect.
std::optional<bool> effect_on_null(const Evaluation& at);

// The cause of a target power out of reach of an effect on the null, by the
// frame: "{null}, and a larger study only ever rejects at the significance
// level. {remedy}" (a longer study along a duration).
std::string on_null_cause(const Analysis& analysis, bool duration);

// How a refusal shows an effect: the label of the field it is read in (the
// variant the user entered it in) and its value there.
struct ShownEffect {
    std::string label;
    double value = 0.0;
};

// What a detectable-effect search saw before it gave up, its effects as the
// refusal shows them.
struct EffectSeen {
    double goal;
    // The highest power reached and where.
    double best_power;
    ShownEffect best_at;
    // The power at the last effect evaluated before the search stopped.
    double last_power;
    ShownEffect last_at;
    // Why the search stopped there: the parameter's bound, the method
    // refusing (or failing to compute) larger effects, no bound at all (the
    // power settled), or the farthest effect the search can take, the power
    // still rising there.
    enum class Edge { bound, method, none, range } edge;
};

// The highest power is reached inside the effects tried and the power falls
// beyond it, or it rises to the edge without reaching the goal.
ComputeError effect_unreached(const EffectSeen& seen);

// Whether a power next to the null is the test's level alpha: within 1e-6 of
// it relative to it, the accuracy to which the laws of the approximate tests
// hold their level (a one-sample cure-model test's power there is 2e-10 of
// it below, Cohen's kappa's 3e-9), far closer than a discrete test's size
// comes by chance.
bool holds_the_level(double power, double alpha);

// The target is not above the power at no effect (equality frame), computed
// at the null, or next to it where the method answers no power there. A
// power that holds the level is quoted as the level, with its digits as
// entered, where the target as shown is not above the level; otherwise the
// power is quoted with the digits that keep it off the target. A target
// taken as the level, within the rounding of the goal, above the power
// computed there, is said to lie within that rounding.
ComputeError effect_no_smallest(double goal, double power_at_null, double alpha,
                                const ShownEffect& null);

// The equivalence power at no true difference is already short of the goal.
ComputeError effect_equivalence_short(double goal, double power_at_null);

// The parameter's bound sits on its null in the direction searched.
ComputeError effect_bound_at_null(bool above, double null);

// No effect along the direction searched raises the power above its value
// next to the null (the effect shown at the null): at this size the design
// cannot tell an effect from none.
ComputeError effect_no_rise(double goal, double power_at_null, const ShownEffect& null);

// The values entered leave the effect less room along the direction searched
// than the search's first step (above the null, as the effect is shown, when
// above): the method refuses even that.
ComputeError effect_no_room(bool above, const ShownEffect& null);

// Every effect from the first step to the edge reaches the goal.
ComputeError effect_all_reach(double goal, double power);

// The largest size a search looked at, as a refusal names it: "the largest
// size searched", or, where the method's own limit set it, the limit with
// its axis; lengths along a duration axis.
std::string beyond_words(double top, bool at_limit, bool duration, std::string_view along);

// The same for a refusal that quotes nothing at that size and so has not
// given it: "the largest size searched (1000000000 participants per arm)",
// "the longest follow-up searched (1000000000)", or the limit as
// beyond_words names it.
std::string sized_beyond_words(double top, bool at_limit, bool duration, std::string_view along);

// A size or a length as a refusal quotes it: a size as a number, its axis
// named beside it; a length along a duration axis in the method's own time
// units, which no axis label carries ("1000000000 time units").
i18n::Arg extent_arg(double x, bool duration);

// The axis label as a sentence names it: cut before its first " (", in lower
// case ("Clusters sampled (m)" -> "clusters sampled").
std::string along_axis(std::string_view label);

// A field's label as a refusal quotes it: cut before its first " ("
// ("Equivalence limit, as a ratio (1.25 for …)" -> "Equivalence limit, as a
// ratio").
std::string field_label(std::string_view label);

}  // namespace sorvelt::engine
