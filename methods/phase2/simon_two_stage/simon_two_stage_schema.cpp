// The parameter schema of "phase2-simon-two-stage": the one-sided level, the
// two rates, the design criterion with Vare's weight, the two critical counts
// of an entered design, the two size axes and the targets.

#include "methods/phase2/simon_two_stage/simon_two_stage.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::phase2 {
// Assembles the method's inputs in a fixed sequence: parameters, then size axes, then targets. The
// criterion and its weight are limited to sample-size runs, while the critical counts carry no
// such limit because a power run reads them as part of the entered design. The string keys are a
// contract with the search and the published examples, which use the same literals, so renaming
// one here means renaming it there.
ParameterSchema SimonTwoStage::schema() const {
    ParameterSchema s;
    s.params.push_back(one_sided_alpha("Simon (1989) and PASS chapter 125"));
    for (ParamSpec& rate : rate_specs())
        s.params.push_back(std::move(rate));
    // The search's select compares against "minimax" and "admissible" and treats any other key as
    // optimal, so a key renamed only here would silently report the optimal design.
    s.params.push_back(params::choice(
        "criterion", "Design criterion", "Which of the designs meeting the error constraints to report.",
        {ChoiceOption::make("optimal", "Optimal — smallest expected size under p₀",
                            "Simon's optimal design: the smallest average number of patients when "
                            "the treatment is poor, at the price of a larger maximum size."),
         ChoiceOption::make("minimax", "Minimax — smallest maximum size",
                            "Simon's minimax design: the smallest total if the trial runs to the "
                            "end, and within that total the smallest expected size."),
         ChoiceOption::make("admissible", "Admissible — weighted compromise (Vare 2004)",
                            "The design minimising q × maximum size + (1 − q) × expected size for "
                            "the weight q below; every such design lies on the lower convex hull "
                            "between the minimax (q = 1) and the optimal (q = 0).")},
        "optimal")
                           .used_only_under({InferenceTarget::sample_size}));
    // Two conditions apply together: a sample-size run and the admissible criterion. This matches
    // select, which leaves q out of the score otherwise.
    ParamSpec q = ParamSpec::real("q_weight", "Weight on the maximum size (q)",
                                  "Vare et al.'s weight for the admissible criterion: 1 favours "
                                  "the minimax design, 0 the optimal; a value between them trades "
                                  "a few more patients at the maximum for fewer on average. Read "
                                  "only under the admissible criterion.",
                                  Dimension::dimensionless, Bounds{0.0, 1.0, false, false})
                      .with_default(ParamValue::real(0.5))
                      .used_only_under({InferenceTarget::sample_size})
                      .used_only_when("criterion", {"admissible"});
    // Set as a plain field after the builder chain, which is why the spec is a named local before
    // being moved into the list.
    q.advanced = true;
    s.params.push_back(std::move(q));
    // The limit is inclusive: with r₁ = 2 and n₁ = 18, two responses stop the trial and three
    // continue it.
    s.params.push_back(critical_count_spec(
        "critical_count_1", "First-stage critical count (r₁)",
        "Stop and reject the treatment after the first stage if this many or fewer respond. "
        "Chosen by the search when solving for the design; enter it, with the final count and "
        "both sizes, to evaluate a design's power."));
    // Counts responses from both stages together, not the second stage alone: with r = 7 and 3
    // responses in stage 1, the treatment is rejected if stage 2 adds 4 or fewer.
    s.params.push_back(critical_count_spec(
        "critical_count", "Final critical count (r)",
        "Reject the treatment at the end if this many or fewer of all participants respond; "
        "accept it otherwise. Chosen by the search when solving for the design."));

    // The axis names come from the header's constants; the examples spell the same names out as
    // literals.
    s.size_axes.push_back(
        SizeAxis::participants(simon_two_stage::total_axis, "Maximum sample size (n)")
            .with_help("The total if the trial continues to the second stage. Solved together "
                       "with the first-stage size; enter both, with the two critical counts, to "
                       "evaluate a design's power."));
    // The search tries n₁ from 1 to n − 1, so a solved design leaves at least one participant for
    // the second stage.
    s.size_axes.push_back(
        SizeAxis::participants(simon_two_stage::first_axis, "First-stage sample size (n₁)")
            .with_help("Participants treated before the interim look. Solved together with the "
                       "maximum size; enter both to evaluate a design's power."));
    s.targets = design_targets("two-stage design");
    return s;
}

}  // namespace sorvelt::phase2
