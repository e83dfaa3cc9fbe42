// The parameter schema of "survival-competing-risks": the approach, the time
// T₀ of the incidence and survival spellings, the control risks of the event
// of interest and of the competing causes in three spellings each, the
// treatment's competing hazard, the effect, the accrual and the sidedness;
// the two size axes and the targets.

#include <cmath>

#include "methods/shared/choice_param.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/competing_risks/competing_risks.hpp"
#include "methods/survival/schema_parts.hpp"

namespace sorvelt::survival {
namespace {

using schema_parts::group;
using schema_parts::not_negative;
using schema_parts::open_unit;
using schema_parts::positive;
using schema_parts::real;

// (0, 1]: a proportion free of the competing causes, 1 for none.
constexpr Bounds up_to_one{0.0, 1.0, true, false};

// The order of the pushes matters to the wording: the event's incidence points to the competing
// incidence "below", and that one points back "above".
void add_risks(std::vector<ParamSpec>& p) {
    // The two option ids are matched as plain strings elsewhere, by the condition on the
    // treatment's competing hazard, by the fixtures and by the justification's choice of texts, so
    // renaming one means changing them all.
    p.push_back(params::choice(
        "approach", "Approach",
        "Which hazard the trial compares and which test it will run. The cause-specific hazard is "
        "the rate of the event of interest among those still at risk of it, compared by the "
        "log-rank test with competing events censored (Pintilie). The subdistribution hazard is "
        "the rate that drives the cumulative incidence, compared by Gray's test or the Fine–Gray "
        "model (Latouche & Porcher). The two hazard ratios are different numbers for the same "
        "trial.",
        {ChoiceOption::make("cause_specific",
                            "Cause-specific hazard, log-rank test (Pintilie 2002)",
                            "The hazard ratio is h_ev,T / h_ev,C; the treatment's competing hazard "
                            "enters the events expected."),
         ChoiceOption::make("subdistribution",
                            "Subdistribution hazard, Gray's test (Latouche & Porcher 2007)",
                            "The hazard ratio is the Fine–Gray one: 1 − F_T(t) = (1 − F_C(t))^HR "
                            "for the cumulative incidence of the event of interest.")},
        "cause_specific"));
    // Belongs to no variant because both control groups share it: one T₀ serves the event and the
    // competing causes alike. It must be above zero since every conversion divides by it. At the
    // default of 1 a survival proportion S converts to simply −ln S.
    p.push_back(real("incidence_time",
                     "Time T₀ at which incidences or survival proportions are stated",
                     "Any time unit, the same for the accrual, the follow-up and every hazard; "
                     "nothing is converted. Used by the incidence and survival spellings only.",
                     positive, 1.0));
    // The group and variant names given here must match those declared in schema(), which lists
    // this parameter under the same variant. Zero is excluded, unlike for the competing hazard:
    // without events of interest there is nothing to test.
    p.push_back(real("hazard_event_control", "Control hazard of the event of interest",
                     "The cause-specific hazard of the event of interest in the control arm, per "
                     "unit time, taken constant.",
                     positive, 0.2)
                    .in_variant("event_control", "hazard"));
    // The range limits one value at a time, while the inversion takes the logarithm of 1 − F_ev −
    // F_cr, so the two incidences must also sum to less than 1. With the defaults 0.15 and 0.08 at
    // T₀ = 1 the factor is −ln(0.77) / 0.23 = 1.136, giving hazards of 0.170 and 0.091.
    p.push_back(real("incidence_event_control",
                     "Control cumulative incidence of the event of interest at T₀",
                     "The probability of having had the event of interest by T₀ in the presence "
                     "of the competing risks. Enter the competing incidence below as well: the two "
                     "convert to hazards together (Pintilie), h_ev = F_ev · [−ln(1 − F_ev − F_cr) "
                     "/ (T₀ (F_ev + F_cr))].",
                     open_unit, 0.15, Dimension::probability)
                    .in_variant("event_control", "incidence"));
    // The default is written as exp(−0.2) so that at T₀ = 1 it converts back to the default hazard
    // 0.2, and switching between these two spellings keeps the same design. Unlike an incidence,
    // it converts without reference to the competing causes.
    p.push_back(real("survival_event_control",
                     "Control proportion free of the event of interest at T₀",
                     "The Kaplan–Meier proportion at T₀ with competing events censored: h_ev = "
                     "−ln S / T₀.",
                     open_unit, std::exp(-0.2), Dimension::probability)
                    .in_variant("event_control", "survival"));
    p.push_back(real("hazard_competing_control", "Control hazard of the competing risks",
                     "The hazard of failing from any competing cause first, per unit time, taken "
                     "constant. Zero for no competing risk, which is the ordinary log-rank design.",
                     not_negative, 0.1)
                    .in_variant("competing_control", "hazard"));
    // Zero is outside the open range, so a design without competing risks is entered through the
    // other spellings, as hazard 0 or survival 1.
    p.push_back(real("incidence_competing_control",
                     "Control cumulative incidence of the competing risks at T₀",
                     "The probability of having failed from a competing cause by T₀. Converts "
                     "together with the event's incidence above.",
                     open_unit, 0.08, Dimension::probability)
                    .in_variant("competing_control", "incidence"));
    // The upper end is closed so that S = 1 is accepted and gives −ln(1) / T₀ = 0. The lower end
    // stays open because S = 0 would mean an infinite hazard. The default exp(−0.1) matches the
    // default hazard 0.1 at T₀ = 1.
    p.push_back(real("survival_competing_control",
                     "Control proportion free of the competing risks at T₀",
                     "The Kaplan–Meier proportion at T₀ with the event of interest censored: h_cr "
                     "= −ln S / T₀. One (no competing risk) is the ordinary log-rank design.",
                     up_to_one, std::exp(-0.1), Dimension::probability)
                    .in_variant("competing_control", "survival"));
    // It sits outside the control groups and has a single spelling, so a treatment incidence pair
    // must be converted by hand first. For 0.177 and 0.61 at three years that is 0.61 · 0.6550 =
    // 0.3996.
    ParamSpec treated = real(
        "hazard_competing_treatment", "Treatment hazard of the competing risks, if different",
        "Leave blank for the control's — the usual assumption that the treatment does not touch "
        "the competing causes. From a treatment incidence pair at T₀ it is F_cr,T · [−ln(1 − "
        "F_ev,T − F_cr,T) / (T₀ (F_ev,T + F_cr,T))]. Not used by the subdistribution approach, "
        "whose incidence model needs no competing hazard.",
        not_negative, std::nullopt)
                            .used_only_when("approach", {"cause_specific"});
    // With no default value either, a blank stays distinguishable from an entered 0: blank means
    // the control's hazard, while 0 means no competing risk under treatment.
    treated.required = false;
    treated.advanced = true;
    // The flags are set before this because the move hands the spec over to the list.
    p.push_back(std::move(treated));
}

void add_design(std::vector<ParamSpec>& p) {
    // Strictly positive because its logarithm is the canonical effect. The default 0.6 and the log
    // reduction's default below are the same effect, −ln(0.6) = 0.5108.
    p.push_back(real("hazard_ratio", "Hazard ratio to detect (treatment / control)",
                     "The cause-specific or the subdistribution hazard ratio, as the approach "
                     "says; below 1 favours the treatment.",
                     positive, 0.6)
                    .in_variant("effect", "hazard_ratio"));
    // The sign carries the direction, so it is not held to positive values: a ratio of 2.04, with
    // the treatment worse, is −0.713 on this scale.
    p.push_back(real("log_hazard_reduction", "Log hazard reduction, −ln HR",
                     "Positive favours the treatment; the scale the test lives on.", Bounds{},
                     0.5108256237659907)
                    .in_variant("effect", "log_reduction"));
    // As zero is admitted, a calculation that averages over the entry period must treat R = 0 as a
    // separate case instead of dividing by it.
    p.push_back(real("accrual_duration", "Accrual period (R)",
                     "Participants enter uniformly over it; zero puts everyone in at once. The "
                     "same time unit as the hazards.",
                     not_negative, 2.0)
                    .in_own_time_unit());
    p.push_back(z_approx::tails_spec(
        "PASS and Latouche & Porcher state the two-sided test; a one-sided test spends alpha on "
        "the side that favours treatment."));
}

}  // namespace

ParameterSchema CompetingRisks::schema() const {
    ParameterSchema s;
    add_risks(s.params);
    add_design(s.params);
    // The first "hazard" is the spelling used when none is selected and the second the canonical
    // one that the others convert to. Here they coincide, so a hazard entered directly needs no
    // conversion.
    s.groups.push_back(group(
        "event_control", "Control arm — event of interest",
        "The control arm's risk of the event of interest, as a hazard, a cumulative incidence at "
        "T₀ or a proportion free of it at T₀.",
        "hazard", "hazard",
        {ParameterisationVariant::make("hazard", "Hazard rate", "h_ev directly.",
                                       {"hazard_event_control"}),
         ParameterisationVariant::make("incidence", "Cumulative incidence at T₀",
                                       "F_ev(T₀); needs the competing incidence spelling too.",
                                       {"incidence_event_control"}),
         ParameterisationVariant::make("survival", "Proportion event-free at T₀",
                                       "S_ev(T₀), competing events censored.",
                                       {"survival_event_control"})}));
    // The two control groups are chosen separately, and hazard and survival spellings may be mixed
    // across them. Only incidence has to be selected in both, since neither incidence determines a
    // hazard without the other.
    s.groups.push_back(group(
        "competing_control", "Control arm — competing risks",
        "The control arm's risk of the competing causes, as a hazard, a cumulative incidence at "
        "T₀ or a proportion free of them at T₀.",
        "hazard", "hazard",
        {ParameterisationVariant::make("hazard", "Hazard rate", "h_cr directly.",
                                       {"hazard_competing_control"}),
         ParameterisationVariant::make("incidence", "Cumulative incidence at T₀",
                                       "F_cr(T₀); needs the event's incidence spelling too.",
                                       {"incidence_competing_control"}),
         ParameterisationVariant::make("survival", "Proportion free of competing risks at T₀",
                                       "S_cr(T₀), the event of interest censored.",
                                       {"survival_competing_control"})}));
    // Here the default and canonical spellings differ: users normally enter a ratio, while the
    // design works with θ = −ln HR. The meaning of the number follows the approach, so changing
    // the approach without restating the ratio describes a different effect.
    s.groups.push_back(group(
        "effect", "Effect size",
        "The hazard ratio of the selected approach, or its log reduction. From incidences at T₀: "
        "cause-specific, the ratio of the hazards Pintilie's inversion gives; subdistribution, "
        "ln(1 − F_T) / ln(1 − F_C).",
        "hazard_ratio", "log_reduction",
        {schema_parts::hazard_ratio_variant(), schema_parts::log_reduction_variant()}));
    s.size_axes.push_back(
        // A two-arm trial: two participants at least.
        SizeAxis::participants("participants_total", "Participants in total, both arms")
            .at_least(2));
    // Under constant hazards an arm's event probability tends to h_ev / (h_ev + h_cr), not to 1.
    // The default hazards 0.2 and 0.1 with ratio 0.6 give ceilings of 0.667 for control and 0.12 /
    // 0.22 = 0.545 for treatment, so with too few participants no length of follow-up reaches the
    // target power.
    s.size_axes.push_back(schema_parts::follow_up_axis(
        "Follow-up after accrual (F)",
        "How long the last recruited participant is followed; the study closes at R + F. Any time "
        "unit, the same as the hazards; nothing is converted. Follow-up buys events of interest "
        "until the competing risks have taken the rest — see the power ceiling on the "
        "assumptions table.",
        2.0));
    // The text gives the reason why the design is sized by a test and not by the width of an
    // interval.
    s.targets = schema_parts::targets(
        "A confidence interval for a cause-specific or subdistribution hazard ratio is a "
        "regression model's; these sources size the test.",
        false);
    return s;
}

}  // namespace sorvelt::survival
