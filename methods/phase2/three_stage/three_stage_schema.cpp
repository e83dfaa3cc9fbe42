// The parameter schema of "phase2-three-stage": the one-sided level, the two
// rates, the design criterion and the first-stage rule, the three critical
// counts of an entered design, the three cumulative size axes and the
// targets.

#include "methods/phase2/three_stage/three_stage.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::phase2 {

// Builds the method's input form afresh on each call: parameters first, then size axes, then
// targets. The keys and choice ids written here are the ones the fixtures set, so renaming
// "criterion" or "ensign" means changing both places. Critical counts and sizes serve two
// directions, being found by the search or entered together to evaluate a design's power.
ParameterSchema ThreeStage::schema() const {
    ParameterSchema s;
    s.params.push_back(one_sided_alpha("Chen (1997) and PASS chapter 130"));
    // A non-const reference, so that each spec can be moved out instead of copied; the container
    // is not read again.
    for (ParamSpec& rate : rate_specs())
        s.params.push_back(std::move(rate));
    // When the search is free to choose n, both answers come from one list: candidates_until keeps
    // a design only if its expected size beats that of every smaller maximum size. Its first entry
    // is therefore the minimax design and its last the optimal one, as with 16 and 19 participants
    // in PASS's Example 1.
    s.params.push_back(params::choice(
        "criterion", "Design criterion",
        "Which of the designs meeting the error constraints to report.",
        {ChoiceOption::make("optimal", "Optimal — smallest expected size under p₀",
                            "Chen's optimal design: the smallest average number of patients when "
                            "the treatment is poor."),
         ChoiceOption::make("minimax", "Minimax — smallest maximum size",
                            "Chen's minimax design: the smallest total if the trial runs to the "
                            "end, and within that total the smallest expected size.")},
        "optimal")
                           .used_only_under({InferenceTarget::sample_size}));
    // The five-patient floor does real work: at p₁ 0.40 and β 0.20, stopping on 0 of 4 has
    // probability 0.6⁴ ≈ 0.13 and would fit within β.
    s.params.push_back(params::choice(
        "first_stage", "First-stage rule",
        "Whether the first stage may stop on any count (Chen) or only on no responses at all, "
        "with at least five patients (Ensign et al.).",
        {ChoiceOption::make("chen", "Chen 1997 — unrestricted",
                            "Every first-stage critical count is searched."),
         ChoiceOption::make("ensign", "Ensign et al. 1994 — stop only on no responses",
                            "r₁ = 0 and n₁ ≥ 5: the first stage ends the trial only on a run of "
                            "failures, as Ruda's §5.4.3 describes.")},
        "chen")
                           .used_only_under({InferenceTarget::sample_size}));
    s.params.push_back(critical_count_spec(
        "critical_count_1", "First-stage critical count (r₁)",
        "Stop and reject the treatment after the first stage if this many or fewer respond. "
        "Chosen by the search when solving for the design; enter all three counts, with the "
        "three sizes, to evaluate a design's power."));
    // Compared with the running total, not the second stage alone: under 0/8, 1/13, one response
    // among the first eight and none in the next five stops the trial.
    s.params.push_back(critical_count_spec(
        "critical_count_2", "Second-stage critical count (r₂)",
        "Stop and reject the treatment after the second stage if this many or fewer of all "
        "participants so far respond."));
    // The limit itself still rejects: with 2/19, two responses reject the treatment and three
    // accept it.
    s.params.push_back(critical_count_spec(
        "critical_count", "Final critical count (r₃)",
        "Reject the treatment at the end if this many or fewer of all participants respond; "
        "accept it otherwise."));

    s.size_axes.push_back(
        SizeAxis::participants(three_stage::total_axis, "Maximum sample size (N)")
            .with_help("The total if the trial continues through the third stage. Solved with "
                       "the two interim sizes; enter all three, with the critical counts, to "
                       "evaluate a design's power."));
    s.size_axes.push_back(
        SizeAxis::participants(three_stage::first_axis, "Sample size through stage one (n₁)")
            .with_help("Participants treated before the first look."));
    // The label's n₂ is the second stage alone, while n2 in the search and the fixtures is already
    // the sum: 13 for stages of 8 and 5.
    s.size_axes.push_back(
        SizeAxis::participants(three_stage::second_axis, "Sample size through stage two (n₁ + n₂)")
            .with_help("Participants treated, in all, before the second look."));
    s.targets = design_targets("three-stage design");
    return s;
}

}  // namespace sorvelt::phase2
