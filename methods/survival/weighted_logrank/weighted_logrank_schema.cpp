// The parameter schema of "survival-weighted-logrank": the control survival
// and the effect after the delay, each in three spellings; the delay, the
// accrual and the follow-up; the Fleming–Harrington exponents; the
// recursion's sub-intervals, the route and the sidedness; the one size axis
// and the targets.

#include <cmath>

#include "methods/shared/choice_param.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/schema_parts.hpp"
#include "methods/survival/weighted_logrank/weighted_logrank.hpp"

namespace sorvelt::survival {
namespace {

using schema_parts::group;
using schema_parts::not_negative;
using schema_parts::positive;
using schema_parts::real;

// Seven parameters for two quantities. The two strings in in_variant tie a field to a group and
// one of its variants, so they have to match the ids that schema() declares and to_canonical
// branches on. The defaults tell one story in every spelling: hazard 0.3 is median ln 2 / 0.3 ≈
// 2.31 and survival e^(−0.3) ≈ 0.741 at τ = 1, and ratio 0.6 is log reduction 0.511. Change one
// default and its siblings must move with it.
void add_survival(std::vector<ParamSpec>& p) {
    p.push_back(real("hazard_control", "Control hazard rate (λ)",
                     "The control arm's constant hazard per unit time — and the treatment arm's "
                     "until the delayed-onset time.",
                     positive, 0.3)
                    .in_variant("baseline", "hazard"));
    p.push_back(real("median_control", "Control median survival time",
                     "λ = ln 2 / median, in the same time unit as the accrual, follow-up and "
                     "delay.",
                     positive, 2.3104906018664844)
                    .in_variant("baseline", "median"));
    // The ends of the unit interval give no usable hazard: −ln 1 is 0 and −ln 0 is infinite.
    p.push_back(real("survival_control", "Control proportion surviving at time τ", "λ = −ln S / τ.",
                     schema_parts::open_unit, std::exp(-0.3), Dimension::probability)
                    .in_variant("baseline", "survival"));
    // The second field of the survival variant. A proportion fixes the hazard only together with
    // its time, so both ids are listed in that variant's declaration.
    p.push_back(real("survival_time", "Time τ at which the proportion surviving is stated",
                     "Same unit as the other times; used by the proportion-surviving spelling "
                     "only.",
                     positive, 1.0)
                    .in_variant("baseline", "survival"));
    p.push_back(real("hazard_ratio", "Hazard ratio after the delay (ψ = λ_T / λ_C)",
                     "The treatment arm's hazard over the control's once the treatment works; "
                     "below 1 favours the treatment.",
                     positive, 0.6)
                    .in_variant("effect", "hazard_ratio"));
    // The one effect field that may be negative: a ratio of 1.25, favouring the control, is −ln
    // 1.25 ≈ −0.223. The positive bound of the two neighbouring fields would shut such effects
    // out.
    p.push_back(real("log_hazard_reduction", "Log hazard reduction after the delay, −ln ψ",
                     "Positive favours the treatment; the scale the test lives on.", Bounds{},
                     0.5108256237659907)
                    .in_variant("effect", "log_reduction"));
    // The default is 2.3105 / 0.6, which matches a ratio of 0.6 at the default delay of 0. Under a
    // delay of 1 the same two medians mean 1.3105 / 2.8508 ≈ 0.46, so this spelling shifts with
    // the delay while the other two do not.
    p.push_back(real("median_treatment", "Treatment median survival time",
                     "Hasegawa's spelling: with a control median m_C and a delay T_ε, the hazard "
                     "ratio after the delay is (m_C − T_ε)/(m_T − T_ε), which needs m_T above the "
                     "delay.",
                     positive, 3.850817669777474)
                    .in_variant("effect", "median_treatment"));
}

void add_design(std::vector<ParamSpec>& p) {
    // Zero is allowed and is also what the conversions assume when no delay is present.
    p.push_back(real("delay", "Delayed-onset time (T_ε)",
                     "How long after randomisation the treatment starts to work; its hazard is "
                     "the control's until then. Zero for an immediate, proportional effect.",
                     not_negative, 0.0));
    // Zero accrual is accepted, as is zero follow-up below. A bound looks at one field at a time,
    // so it cannot say that the two must not both be zero.
    p.push_back(real("accrual_duration", "Accrual period (T_a)",
                     "Participants enter uniformly over it; the same time unit as the hazard.",
                     not_negative, 2.0)
                    .in_own_time_unit());
    p.push_back(real("follow_up_duration", "Follow-up after accrual (T_f)",
                     "The analysis is at T_a + T_f; the last participant in is followed for T_f.",
                     not_negative, 2.0)
                    .in_own_time_unit());
    p.push_back(real("fh_rho", "Fleming–Harrington ρ (exponent on Ŝ)",
                     "The weight is Ŝ(t)^ρ (1 − Ŝ(t))^γ. ρ = γ = 0 is the log-rank test; ρ = 1, "
                     "γ = 0 weights early differences.",
                     not_negative, 0.0));
    // With the default ρ = 0 and γ = 1 the weight is 1 − Ŝ: 0.1 while 90% survive, 0.6 once 40%
    // do. The default test is therefore a weighted one, even though the default delay is 0.
    p.push_back(real("fh_gamma", "Fleming–Harrington γ (exponent on 1 − Ŝ)",
                     "γ = 1 with ρ = 0 weights late differences, which is what a delayed effect "
                     "leaves; Hasegawa's §5 finds the best γ grows with the delay.",
                     not_negative, 1.0));
    // The count is per unit of time, so the work grows with the length of the study: 30 over the
    // default 2 + 2 units makes 120 sub-intervals. The upper bound comes from the constant in
    // weighted_logrank.hpp, so the form and the model share one limit. It is a named local because
    // a field is still to be set on it.
    ParamSpec intervals =
        ParamSpec::integer("intervals_per_unit", "Sub-intervals per unit time (b)",
                           "How finely the study is cut for the recursion: Hasegawa uses 30 for "
                           "monthly data, PASS 360 for yearly.",
                           Dimension::count,
                           Bounds{1.0, static_cast<double>(weighted_logrank::max_intervals), false,
                                  false})
            .with_default(ParamValue::integer(30));
    // Has to be set before the move on the next line, which gives the object away.
    intervals.advanced = true;
    p.push_back(std::move(intervals));
    // The ids "formula" and "simulation" are what other code compares against: the justification
    // picks its route wording by testing for "simulation" and falls back to "formula". Renaming
    // one here without the other would silently print the wrong route.
    p.push_back(params::choice(
        "route", "Route",
        "Hasegawa's recursion, or the same trial drawn and analysed by the weighted log-rank test "
        "as many times as the replication budget allows, with the power's Monte Carlo standard "
        "error beside it. The simulation solves for the sample size and the power only.",
        {ChoiceOption::make("formula", "Formula (Hasegawa 2014)", "The recursion; every target."),
         ChoiceOption::make("simulation", "Simulation of the weighted log-rank test",
                            "The trial drawn and tested; the replication budget and the seed are "
                            "set in the calculation's simulation settings.")},
        "formula"));
    p.push_back(z_approx::tails_spec(
        "Hasegawa states the one-sided test at 2.5%; PASS the two-sided at 5%."));
}

}  // namespace

// Fills the schema from parameters to groups, size axis and targets. The groups refer to
// parameters by id, so a parameter that is renamed in the helpers must be renamed in the variant
// lists here and in the conversions too.
ParameterSchema WeightedLogrank::schema() const {
    ParameterSchema s;
    add_survival(s.params);
    add_design(s.params);
    // Whichever variant is entered, to_canonical reduces it to hazard_control, the value that the
    // justification and the derived rows read.
    s.groups.push_back(group(
        "baseline", "Control survival",
        "The control arm's exponential survival, as a hazard, a median or a proportion surviving "
        "at a time.",
        "hazard", "hazard",
        {ParameterisationVariant::make("hazard", "Hazard rate", "λ directly.", {"hazard_control"}),
         ParameterisationVariant::make("median", "Median survival", "ln 2 / λ.", {"median_control"}),
         ParameterisationVariant::make("survival", "Proportion surviving at τ", "e^(−λτ).",
                                       {"survival_control", "survival_time"})}));
    // Entry starts from one variant while the calculation runs on another: the entered ratio
    // becomes log_hazard_reduction. The treatment median is the variant that cannot be converted
    // alone, since it also needs the delay and the control survival.
    s.groups.push_back(group(
        "effect", "Effect size",
        "The effect once the treatment works: a hazard ratio, its log reduction, or the treatment "
        "median it implies.",
        "hazard_ratio", "log_reduction",
        {ParameterisationVariant::make("hazard_ratio", "Hazard ratio",
                                       "The quantity a protocol prints.", {"hazard_ratio"}),
         ParameterisationVariant::make("log_reduction", "Log hazard reduction",
                                       "−ln ψ, the canonical scale.", {"log_hazard_reduction"}),
         ParameterisationVariant::make("median_treatment", "Treatment median",
                                       "ψ = (m_C − T_ε)/(m_T − T_ε).", {"median_treatment"})}));
    // The id is a key shared with derived_extras and the justification, which look the size up
    // under exactly this name.
    s.size_axes.push_back(
        // A two-arm trial: two participants at least.
        SizeAxis::participants("participants_total", "Participants in total, both arms")
            .at_least(2));
    // A target marked false carries the reason it is not offered; one marked true has none. The
    // flags speak for the method as a whole: detectable_effect is true because the formula route
    // solves it, although the simulation route is described as limited to size and power.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "Under a delayed effect there is no single hazard ratio to put an interval around; the "
         "test is what the sources size."},
        {InferenceTarget::assurance, false, std::string(schema_parts::assurance_reason)},
        {InferenceTarget::duration, false,
         "The follow-up is entered here; lengthen it and read the size. A calendar axis for this "
         "model is a later addition."},
    };
    return s;
}

}  // namespace sorvelt::survival
