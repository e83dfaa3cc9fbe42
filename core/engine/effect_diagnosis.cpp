// The refusals of the detectable-effect search (power_diagnosis.hpp).

#include <cmath>
#include <string>

#include "core/engine/power_diagnosis.hpp"
#include "core/i18n/carried_digits.hpp"
#include "core/i18n/render.hpp"

namespace sorvelt::engine {

namespace {

using i18n::Arg;
using i18n::shown_above;

// Gives the refusals below one kind and one name, so only the text tells them apart.
ComputeError unreached(std::string detail) {
    return ComputeError::no_solution("detectable_effect", std::move(detail));
}

// Where an effect lies, as a phrase: in the field it is read in, or as a
// bare value. The value the test compares against is often entered (a null
// sensitivity of 0.999999999), and is quoted as entered.
std::string where_words(const ShownEffect& effect, bool at_null = false) {
    // Callers that pass the null set at_null. effect_unreached passes an effect the search tried
    // and leaves it false, so that value is printed as a computed number.
    const Arg at = at_null ? Arg::entered(effect.value) : Arg::num(effect.value);
    // Without a label the phrase names the effect alone, since the other wording would quote an
    // empty field name.
    if (effect.label.empty())
        return i18n::render("core.effect.where.unlabelled", "at an effect of {at}", {{"at", at}});
    return i18n::render("core.effect.where", "where “{field}” is {at}",
                        {{"field", Arg::from(field_label(effect.label))}, {"at", at}});
}

}  // namespace

// Explains a search that ended with the target still unmet. The highest power seen is compared
// with the last one to tell a peak from a rise, and for a rise the edge where the search stopped
// picks the sentence.
ComputeError effect_unreached(const EffectSeen& seen) {
    // The comparison is strict, so a power that levels off counts as still rising. A best of 0.62
    // against a last of 0.55 is a peak and 0.62 is quoted; 0.62 against 0.62 is not, and the edge
    // decides.
    const bool peaked = seen.best_power > seen.last_power;
    const ShownEffect& at = peaked ? seen.best_at : seen.last_at;
    // Shared by each sentence below, so power and place always come from the same point, the peak
    // or the last effect tried. The unbounded sentence leaves the place unused.
    const std::initializer_list<i18n::NamedArg> args = {
        {"power", Arg::apart(peaked ? seen.best_power : seen.last_power, seen.goal)},
        {"where", Arg::from(where_words(at))},
        {"goal", Arg::entered(seen.goal)}};
    // Tested before the edge, because the edge sentences all say that the power rises with the
    // effect, which is untrue once it has peaked.
    if (peaked) {
        return unreached(i18n::render(
            "core.effect.unreached.peak",
            "the power peaks at {power} {where} and falls for larger effects, so no effect reaches "
            "the target power {goal} at this size. Enter a target power of at most {power}, or a "
            "larger sample",
            args));
    }
    switch (seen.edge) {
        case EffectSeen::Edge::bound:
            return unreached(i18n::render(
                "core.effect.unreached.bound",
                "the power rises with the effect but is still {power} {where}, the largest value "
                "the "
                "field admits, so no effect reaches the target power {goal} at this size. Enter a "
                "lower target power, or a larger sample",
                args));
        case EffectSeen::Edge::method:
            return unreached(i18n::render(
                "core.effect.unreached.method-edge",
                "the power rises with the effect but is still {power} {where}, the largest effect "
                "this design admits in that direction, so no effect reaches the target power "
                "{goal} "
                "at this size. Enter a lower target power, or a larger sample",
                args));
        case EffectSeen::Edge::range:
            return unreached(i18n::render(
                "core.effect.unreached.range",
                "the power rises with the effect but is still {power} {where}, the farthest the "
                "search goes in that direction (half the largest number it computes with), so no "
                "effect it can try reaches the target power {goal} at this size. Check the units "
                "of the values entered, or enter a lower target power, or a larger sample",
                args));
        // No edge stopped the search, so control leaves the switch for the sentence that names no
        // place.
        case EffectSeen::Edge::none:
            break;
    }
    return unreached(i18n::render(
        "core.effect.unreached.unbounded",
        "the power rises with the effect but no higher than {power}, however large the effect, "
        "so no effect reaches the target power {goal} at this size. Enter a lower target power, "
        "or a larger sample",
        args));
}

// The tolerance is relative to the level. At 0.05 it is 5e-8, so 0.050000002 holds the level and
// 0.050183 does not.
bool holds_the_level(double power, double alpha) {
    return std::abs(power - alpha) <= 1e-6 * alpha;
}

// Explains why no smallest effect exists when the power next to the null already meets the target.
// Powers up to 1.01 times the level, 0.0505 at a level of 0.05, get a sentence about no effect;
// higher ones, such as 0.08, get the last sentence, which names the null.
ComputeError effect_no_smallest(double goal, double power_at_null, double alpha,
                                const ShownEffect& null) {
    // Next to the null a test rejects at its level, unless the method's
    // null is not where its test holds its level.
    if (power_at_null <= 1.01 * alpha) {
        // The level is quoted as entered only where the target as shown is
        // not above it: a target of 0.050000001 is not "not above 0.05",
        // though the power next to the null, 0.050000002, holds the level.
        const bool quote_level = !shown_above(goal, alpha) && holds_the_level(power_at_null, alpha);
        // Comes before the sentences that call the target not above the power, which would be
        // false here. With a target of 0.05 and a computed power of 0.04999999999, quote_level is
        // true and this branch is skipped, since quoting the level of 0.05 keeps that sentence
        // true.
        if (!quote_level && power_at_null < goal) {
            // A target a hair above the level, taken as the level to the
            // rounding of the goal, above the power computed next to the null.
            return unreached(i18n::render(
                "core.effect.no-smallest.within-rounding",
                "the target power {target} lies within the rounding of the significance level "
                "{alpha}, the power at no effect: to that rounding every effect is detected at "
                "least that often, so there is no smallest one. Enter a target power further "
                "above the level",
                {{"target", Arg::entered(goal)}, {"alpha", Arg::entered(alpha)}}));
        }
        // Past the branch above, either the level is quoted or the power is at least the goal, so
        // the number shown never contradicts "not above".
        const Arg at_zero = quote_level ? Arg::entered(alpha) : Arg::apart(power_at_null, goal);
        if (holds_the_level(power_at_null, alpha)) {
            return unreached(i18n::render(
                "core.effect.no-smallest",
                "the target power {target} is not above the power at no effect, {at_zero} (the "
                "significance level): every effect is detected at least that often, so there is "
                "no smallest one",
                {{"target", Arg::entered(goal)}, {"at_zero", at_zero}}));
        }
        // A test whose size at no effect is not its level (0.050183 at a
        // level of 0.05) is not said to reject at the level.
        return unreached(i18n::render(
            "core.effect.no-smallest.off-level",
            "the target power {target} is not above the power at no effect, {at_zero}: every "
            "effect is detected at least that often, so there is no smallest one",
            {{"target", Arg::entered(goal)}, {"at_zero", at_zero}}));
    }
    // This sentence says the power is not below the target without testing it, so the caller must
    // have found the goal to be at most power_at_null.
    return unreached(i18n::render(
        "core.effect.no-smallest.above-level",
        "the power is already {at_zero} {where}, next to the value the test compares against, "
        "and not below the target power {target}, so there is no smallest effect that reaches "
        "it. Enter a higher target power, or a smaller sample",
        {{"at_zero", Arg::apart(power_at_null, goal)},
         {"where", Arg::from(where_words(null, true))},
         {"target", Arg::entered(goal)}}));
}

// The sentence speaks for every true difference on the strength of the power at zero alone, so the
// caller must pass the power found there, and it must be below the goal.
ComputeError effect_equivalence_short(double goal, double power_at_null) {
    return unreached(i18n::render(
        "core.effect.equivalence-short",
        "at a true difference of zero the equivalence power is {at_zero}, below the target "
        "{target}: no true difference reaches the target at this size, and a larger sample or a "
        "wider margin would be needed",
        {{"at_zero", Arg::apart(power_at_null, goal)}, {"target", Arg::entered(goal)}}));
}

// Takes neither power nor target: with the bound on the null there is no effect to try, whatever
// the target.
ComputeError effect_bound_at_null(bool above, double null) {
    const std::string direction = above ? i18n::render("core.effect.direction.above", "above")
                                        : i18n::render("core.effect.direction.below", "below");
    return unreached(i18n::render(
        "core.effect.bound-at-null",
        "the effect cannot move {direction} its null of {null}: the parameter's bound sits there",
        {{"direction", Arg::from(direction)}, {"null", Arg::num(null)}}));
}

// The power passed is that of the smallest effect the design admits, not the power at the null
// that effect_no_smallest reports, and it must be at least the goal for the sentence to hold.
ComputeError effect_all_reach(double goal, double power) {
    return unreached(i18n::render(
        "core.effect.all-reach",
        "every effect this design admits in that direction, down to the smallest, reaches the "
        "target power {goal} at this size (the power there is already {power}), so there is no "
        "smallest one; a smaller sample would answer the question",
        {{"goal", Arg::entered(goal)}, {"power", Arg::apart(power, goal)}}));
}

// The counterpart of effect_no_smallest: here the power next to the null is below the goal and no
// effect tried improves on it. Unlike effect_unreached it quotes the power at the null, as there
// is no rise or peak to describe.
ComputeError effect_no_rise(double goal, double power_at_null, const ShownEffect& null) {
    return unreached(i18n::render(
        "core.effect.unreached.no-rise",
        "no effect in the direction the test looks for raises the power above {power}, its "
        "value next to the value the test compares against ({where}), so no effect reaches the "
        "target power {goal} at this size: the design cannot tell an effect from none. Enter a "
        "larger sample, or check the other values entered",
        {{"power", Arg::apart(power_at_null, goal)},
         {"where", Arg::from(where_words(null, true))},
         {"goal", Arg::entered(goal)}}));
}

// Differs from effect_bound_at_null in that the parameter's own bound is not the cause: the method
// turns down even the smallest step away from the null, so the text points to the other values
// entered.
ComputeError effect_no_room(bool above, const ShownEffect& null) {
    const std::string direction = above ? i18n::render("core.effect.direction.above", "above")
                                        : i18n::render("core.effect.direction.below", "below");
    return unreached(i18n::render(
        "core.effect.no-room",
        "the values entered leave the effect too little room {direction} the value the test "
        "compares against ({where}) for any effect to be found: the method refuses even the "
        "smallest the search tries. Check the values entered that bound the effect, such as a "
        "rate at the end of its range",
        {{"direction", Arg::from(direction)}, {"where", Arg::from(where_words(null, true))}}));
}

}  // namespace sorvelt::engine
