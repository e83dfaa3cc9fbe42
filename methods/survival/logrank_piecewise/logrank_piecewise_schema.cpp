// The parameter schema of "survival-logrank-piecewise": the study's periods,
// the entry and its accrual pattern, the control hazard, the effect and its
// onset, the losses, the switching and the weights, each list one entry per
// period; the sub-intervals and the sidedness; the one size axis and the
// targets.

#include <cmath>

#include "methods/shared/choice_param.hpp"
#include "methods/shared/z_approximation.hpp"
#include "methods/survival/logrank_piecewise/logrank_piecewise.hpp"
#include "methods/survival/schema_parts.hpp"

namespace sorvelt::survival {
namespace {

using schema_parts::below_one;
using schema_parts::count;
using schema_parts::not_negative;
using schema_parts::per_period;

// Starts with a space because it is glued to the end of a finished sentence. The drop-in and
// non-compliance texts share it.
constexpr std::string_view switching_zero = " Zero for none.";

// Appends the study's length, its entry and the control hazard. The order of the pushes matters to
// the wording: the help for "periods" speaks of the lists "below", so it has to come ahead of
// them.
void add_design(std::vector<ParamSpec>& params) {
    // The last two arguments are the upper limit and then the starting value, here 64 and 3, in
    // the same order as the limit and the 100 given for the sub-intervals further down.
    params.push_back(count("periods", "Study length, in whole time periods (K)",
                           "Accrual plus follow-up, in the unit every rate below is per — years "
                           "for yearly hazards and yearly losses, months for monthly. Every list "
                           "below has one entry per period.",
                           64, 3));
    // The ids "staggered" and "simultaneous" are compared as plain text elsewhere: the conditions
    // on the two accrual parameters and the sentence's entry clause both depend on them. Renaming
    // one here without the others would silently change which branch is taken.
    params.push_back(params::choice(
        "entry", "Entry",
        "Whether participants enter over an accrual period, or all at once at the start — "
        "Lakatos's simultaneous entry, an accrual time of zero in PASS.",
        {ChoiceOption::make("staggered", "Staggered over the accrual periods",
                            "Entry over the first periods at the pattern's relative rates; "
                            "everyone is followed to the study's end."),
         ChoiceOption::make("simultaneous", "Everyone at once",
                            "All enter at time zero and are followed for the whole study; the "
                            "accrual periods and pattern are not used.")},
        "staggered"));
    // The limit of 64 matches that of "periods", but a fixed limit can't tie one parameter to the
    // other. An accrual of 3 periods in a study of 2 passes this limit and is refused only when
    // the inputs are read for the power, and then only under staggered entry.
    params.push_back(count("accrual_periods", "Accrual, in whole periods",
                           "How many of the study's first periods participants enter during; the "
                           "rest is follow-up. Not used when everyone enters at once.",
                           64, 1)
                         .used_only_when("entry", {"staggered"}));
    // The final argument makes this list follow "accrual_periods" for its length, unlike the other
    // lists here, which go with the study's periods. A study of 3 periods with accrual in the
    // first 1 takes a single rate.
    params.push_back(per_period("accrual_pattern", "Relative entry rate in each accrual period",
                                "How fast participants enter in each accrual period, as relative "
                                "rates: all ones is uniform entry; 1, 2, 2 puts twice the rate in "
                                "the second and third periods. Within a period entry is uniform.",
                                not_negative, 1.0, Dimension::dimensionless, "accrual_periods")
                         .used_only_when("entry", {"staggered"}));
    // As a worked case, 60% surviving a one-year period gives −ln 0.6 = 0.511 per year, and a
    // median of 2 years gives ln 2 / 2 = 0.347. The default of 0.5 leaves e^−0.5, about 61%,
    // event-free after one period.
    params.push_back(per_period("hazard_control", "Control hazard in each period",
                                "The control arm's hazard rate, per unit time, in each period of "
                                "the study — a constant for exponential survival, or a different "
                                "rate per period. From a survival proportion S over a period, the "
                                "hazard is −ln S; from a median M, ln 2 / M.",
                                not_negative, 0.5));
}

// Appends two ways of entering one effect, as variants of the group "effect", and then the
// per-period fractions that scale it. The computation reads the log hazard reduction, so a hazard
// ratio is converted first: 0.7 becomes −ln 0.7 = 0.357.
void add_effect(std::vector<ParamSpec>& params) {
    // Must be above zero because its logarithm is taken; a ratio of 0 has no canonical value and
    // its conversion yields nothing.
    params.push_back(schema_parts::real("hazard_ratio",
                                        "Hazard ratio to detect (λ_T / λ_C), where the effect is "
                                        "in force",
                                        "Treatment hazard over control hazard in a period where "
                                        "the onset fraction below is 1; below 1 favours the "
                                        "treatment.",
                                        schema_parts::positive, 0.7)
                         .in_variant("effect", "hazard_ratio"));
    // No limits are set, so a negative value, meaning a treatment that raises the hazard, can be
    // entered. The default is computed from 0.7 instead of being typed as a decimal, which keeps
    // both variants starting at the same effect.
    params.push_back(schema_parts::real("log_hazard_reduction",
                                        "Log hazard reduction, ln(λ_C / λ_T) = −ln HR",
                                        "Positive favours the treatment; the scale the test lives "
                                        "on.",
                                        Bounds{}, -std::log(0.7))
                         .in_variant("effect", "log_reduction"));
    // To have a hazard ratio of 0.85 in one period when the full effect is 0.7, enter ln 0.85 / ln
    // 0.7 = 0.456. The fractions aren't confined to 0 to 1: a negative one reverses the effect in
    // that period, and one above 1 exceeds the full effect. The division has no meaning at a full
    // hazard ratio of 1, where ln HR is zero.
    params.push_back(per_period("effect_onset", "Fraction of the effect in force in each period",
                                "The share of the log hazard ratio acting in each period: 1 "
                                "everywhere is proportional hazards; 0, 1, 1, … a treatment that "
                                "does nothing in the first period and works fully after; 0.5 a "
                                "period at half the effect on the log scale. Any per-period "
                                "hazard ratio HR_k is ln HR_k / ln HR.",
                                Bounds{}, 1.0));
}

// Appends what dilutes the comparison, then the weights, the fineness of the chain and the
// sidedness. The defaults describe an undiluted trial: no losses, no switching and weights of one,
// so a user who leaves them alone gets the plain log-rank test.
void add_switching(std::vector<ParamSpec>& params) {
    // The proportion applies to those remaining, so losses compound. Setting events aside, 0.1 in
    // each of three periods leaves 0.9 × 0.9 × 0.9 = 0.729 of the arm, not 0.7.
    params.push_back(per_period("loss_control", "Proportion of the control arm lost in each period",
                                "Lost to follow-up, censored, during the period — of those still "
                                "on study at its start. Zero for none.",
                                below_one, 0.0, Dimension::probability));
    params.push_back(per_period("loss_treatment",
                                "Proportion of the treatment arm lost in each period",
                                "As for the control arm.", below_one, 0.0, Dimension::probability));
    // Dropping in differs from being lost: the participant stays under observation and only the
    // hazard changes. The suffix is wrapped in a std::string because a string_view has not
    // traditionally had a + with a string.
    params.push_back(per_period(
        "dropin", "Proportion of the control arm dropping in to the treatment in each period",
        std::string("Controls who take up the treatment — or something with its effect — during "
                    "the period, and are at the treatment hazard from then on while still "
                    "analysed as controls (intention to treat).") +
            std::string(switching_zero),
        below_one, 0.0, Dimension::probability));
    params.push_back(per_period(
        "noncompliance", "Proportion of the treatment arm stopping the treatment in each period",
        std::string("Treated participants who stop during the period and are at the control "
                    "hazard from then on, still analysed as treated.") +
            std::string(switching_zero),
        below_one, 0.0, Dimension::probability));
    // Weights of 2, 2 give the same power as 1, 1, yet the sentence calls them weighted because it
    // looks for exact ones. A zero drops a period from the statistic; a list of zeros passes entry
    // by entry here and is refused when the power is computed.
    params.push_back(per_period("period_weights", "Weight of each period in the log-rank statistic",
                                "All ones is the log-rank test. A delayed effect is served by "
                                "weighting the later periods more; only the weights' proportions "
                                "matter. Fleming–Harrington weights for a delayed onset have "
                                "their own method.",
                                not_negative, 1.0));
    // The limit is the constant shared with the piecewise model, so the form and the computation
    // can't drift apart. Work grows with periods times sub-intervals: 3 periods at the default of
    // 100 make 300 steps. The spec is held in a variable so that a flag can be set on it before it
    // is moved into the list.
    ParamSpec intervals =
        count("intervals_per_period", "Sub-intervals per period (B)",
              "How finely each period is cut for the Markov chain. Wu finds 20 to 200 adequate; "
              "PASS uses 100. Lakatos's own table used 10.",
              piecewise::max_intervals_per_period, 100);
    intervals.advanced = true;
    params.push_back(std::move(intervals));
    params.push_back(z_approx::tails_spec(
        "Lakatos, Wu and PASS state the two-sided test; a one-sided test spends alpha on the side "
        "that favours treatment."));
}

// A target marked true carries no reason, and one marked false carries the text explaining why it
// isn't offered. The catalogue row lists the available ones in this same order, so moving or
// switching an entry changes what its test expects.
std::vector<TargetAvailability> targets() {
    return {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "A confidence interval for a hazard ratio under non-proportional hazards has no single "
         "width to size to; the test is what these sources size."},
        {InferenceTarget::assurance, false, std::string(schema_parts::assurance_reason)},
        {InferenceTarget::duration, false,
         "The study's length is a whole number of periods with a rate for each; add periods and "
         "read the size rather than solving for a length."},
    };
}

}  // namespace

// Assembles the schema from the three helpers above. Their order is the order of the parameters,
// which the help texts rely on when they point to something "below". The group added afterwards
// has to agree with the group and variant names given in add_effect.
ParameterSchema LogrankPiecewise::schema() const {
    ParameterSchema s;
    add_design(s.params);
    add_effect(s.params);
    add_switching(s.params);
    s.groups.push_back(schema_parts::period_effect_group());
    // The id "participants_total" is the key under which the power, the derived rows and the
    // justification sentence find the size, so it has to stay the same in all of them.
    s.size_axes.push_back(
        // A two-arm trial: two participants at least.
        SizeAxis::participants("participants_total", "Participants in total, both arms")
            .at_least(2));
    s.targets = targets();
    return s;
}

}  // namespace sorvelt::survival
