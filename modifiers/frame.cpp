/*
 * Declares the hypothesis frame, direction and margin parameters, turns the chosen frame into the
 * run's analysis settings and words it for the report. analysis() and justification_clause() read
 * the values back by the ids that fragment() declares, both falling back to plain equality. They
 * treat an absent margin differently: analysis() refuses it under a margin frame, while
 * justification_clause() simply gives no sentence. Direction is declared and worded here, but
 * analysis() does not read it.
 */
#include "modifiers/frame.hpp"

#include <cmath>

#include "core/i18n/render.hpp"
#include "methods/shared/choice_param.hpp"
#include "modifiers/canonical_read.hpp"

namespace sorvelt::modifiers {

using i18n::Arg;

std::string_view FrameModifier::id() const {
    return "frame";
}

ModifierFragment FrameModifier::fragment() const {
    // The four ids are repeated as literals in analysis(), in justification_clause() and,
    // equivalence excepted, in the used_only_when list of direction. An id added here alone would
    // be offered to the user and then refused by analysis() as unknown.
    ParamSpec frame = params::choice(
        "frame", "Hypothesis tested",
        "What the study wants to conclude. Margin frames are tested one-sided at the entered "
        "alpha; plain equality is two-sided.",
        {ChoiceOption::make("equality_two_sided", "Difference (two-sided)",
                            "The default RCT: conclude the groups differ."),
         ChoiceOption::make("superiority_margin", "Superiority by a margin",
                            "Conclude the new treatment is better by at least the margin."),
         ChoiceOption::make("non_inferiority", "Non-inferiority",
                            "Conclude the new treatment is not worse by more than the margin."),
         ChoiceOption::make("equivalence", "Equivalence (TOST)",
                            "Conclude the treatments are the same to within the margin.")},
        "equality_two_sided");
    // Equivalence tests both sides of symmetric limits: no side is better.
    ParamSpec direction = params::choice(
        "direction", "Direction in which the treatment is better",
        "Whether a higher value of the outcome is the better one (a cure rate, a score that rises "
        "with health) or a lower one (an adverse-event rate, a symptom score). A margin frame is "
        "tested one-sided in this direction, and the detectable effect is solved in it; under "
        "plain two-sided equality it changes nothing but the sign of that solved effect.",
        {ChoiceOption::make("higher_better", "Higher is better",
                            "Treatment is better when the outcome is higher."),
         ChoiceOption::make("lower_better", "Lower is better",
                            "Treatment is better when the outcome is lower.")},
        "higher_better")
        .used_only_when("frame", {"equality_two_sided", "superiority_margin", "non_inferiority"});
    // The lower bound excludes 0: with a zero margin an equivalence frame would have no room
    // between its two limits.
    ParamSpec margin = ParamSpec::on_kernel_scale(
        "margin", "Margin",
        "The clinically justified margin, on the same scale as the effect above. Required for "
        "every frame except plain equality.",
        Bounds{0.0, std::nullopt, true, false});
    // Whether a margin is needed depends on the frame chosen, so the schema leaves it optional and
    // analysis() enforces it.
    margin.required = false;
    return ModifierFragment{"Hypothesis frame",
                            {std::move(frame), std::move(direction), std::move(margin)}};
}

std::expected<void, ComputeError> FrameModifier::analysis(const CanonicalSet& values,
                                                          Analysis& analysis) const {
    const std::string_view frame = choice(values, "frame", "equality_two_sided");
    // Equality returns before the margin is read, so a margin left over from another frame is
    // ignored and analysis.frame keeps what the caller put there.
    if (frame == "equality_two_sided") return {};
    const std::optional<double> margin = number(values, "margin");
    if (!margin) return std::unexpected(ComputeError::missing_parameter("margin"));
    // A ratio margin of 0.8 on a log scale arrives as ln 0.8 = -0.223 and becomes 0.223, the same
    // distance from no effect as a ratio of 1.25.
    const double m = std::fabs(*margin);
    if (frame == "superiority_margin") {
        analysis.frame = Frame::superiority(m);
    } else if (frame == "non_inferiority") {
        analysis.frame = Frame::non_inferiority(m);
    } else if (frame == "equivalence") {
        analysis.frame = Frame::equivalence(m);
    } else {
        // An unknown id is refused rather than read as equality, which would silently change the
        // hypothesis. The margin is checked first, so an unknown frame without one is reported as
        // a missing margin.
        return std::unexpected(ComputeError::invalid_parameter(
            "frame", i18n::render("modifier.frame.refusal.frame", "unknown frame `{other}`",
                                  {{"other", Arg::from(frame)}})));
    }
    return {};
}

std::optional<std::string> FrameModifier::justification_clause(const CanonicalSet& values,
                                                               const Reported& reported) const {
    const std::optional<double> margin = number(values, "margin");
    if (!margin) return std::nullopt;
    const Arg quoted = Arg::from(reported.quote("margin", *margin));
    // Empty when higher is better, so the sentence then ends at "tested one-sided." The clause
    // brings its own leading comma for the other case.
    const std::string direction = reported.choice("direction", "higher_better") == "lower_better"
                                      ? i18n::render("modifier.frame.clause.direction",
                                                     ", a lower value being the better "
                                                     "outcome")
                                      : std::string();
    const std::string_view frame = choice(values, "frame", "equality_two_sided");
    if (frame == "superiority_margin") {
        return i18n::render("modifier.frame.sentence.superiority_margin",
                            "Superiority is claimed only if the effect exceeds a margin of "
                            "{margin}, tested one-sided{direction}.",
                            {{"margin", quoted}, {"direction", Arg::from(direction)}});
    }
    if (frame == "non_inferiority") {
        return i18n::render("modifier.frame.sentence.non_inferiority",
                            "The trial is designed as a non-inferiority comparison with a margin "
                            "of {margin}, tested one-sided{direction}.",
                            {{"margin", quoted}, {"direction", Arg::from(direction)}});
    }
    // Direction is left out because the limits are symmetric and neither side is the better one.
    if (frame == "equivalence") {
        return i18n::render("modifier.frame.sentence.equivalence",
                            "Equivalence is assessed by two one-sided tests against a margin of "
                            "{margin}.",
                            {{"margin", quoted}});
    }
    // Reached under equality when a margin was entered all the same.
    return std::nullopt;
}

}  // namespace sorvelt::modifiers
