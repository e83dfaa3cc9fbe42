// The parameter schema of "means-rate-of-change".

#include "methods/means/multi_arm_targets.hpp"
#include "methods/means/rate_of_change/rate_of_change.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::means {
namespace {

using rate_of_change::size_axis;

}  // namespace

// Builds the whole input description in one pass: the parameters first, then the group tying three
// of them together as alternative spellings, then the size axis and the targets. The ids are plain
// strings that other code matches, so "time_spread", "visits", "slope_difference", "sd" and
// "correlation" have to stay equal to the names the power, sentence and tests read.
ParameterSchema RateOfChange::schema() const {
    ParameterSchema s;
    // In Bounds the two flags mark an end as excluded: correlation takes 0 but not 1, while visits
    // takes both 2 and 64. The slope difference has no bounds, since a negative difference gives
    // the same power as a positive one. The defaults agree with each other: 3 visits at spacing 1
    // are times 0, 1 and 2, whose spread is 5 − 3²/3 = 2, the default of time_spread. Change one
    // of the three and the others need the same care. visit_time has no default, and its length
    // follows "visits".
    s.params = {
        ParamSpec::integer("visits", "Number of measurements per participant",
                           "How many times each participant's outcome is measured, counting the "
                           "baseline one. A slope needs at least two.",
                           Dimension::count, Bounds{2.0, 64.0, false, false})
            .with_default(ParamValue::integer(3))
            .with_typical("more visits help far less than a longer follow-up", 3, 10),
        ParamSpec::real("time_spread", "Spread of the visit times (D_t²)",
                        "Machin's Equation 10.10: the sum of squared visit times minus their "
                        "squared sum over the number of visits. Measurements at 0, 2 and 5 years "
                        "give 12.67. Enter the visit times or an even spacing instead and this is "
                        "computed for you.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(2.0))
            .in_variant("schedule", "spread"),
        ParamSpec::real("visit_spacing", "Interval between visits",
                        "The time between consecutive measurements, when they are evenly spaced. "
                        "In the same time unit the slope is expressed in: yearly visits with a "
                        "slope in units per year is a spacing of 1.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(1.0))
            .in_variant("schedule", "equally_spaced"),
        ParamSpec::vector("visit_time", "Time of each measurement",
                          "When each measurement is taken, from baseline, in the same time unit "
                          "as the slope. Diggle's blood-pressure trial measures at 0, 2 and 5 "
                          "years. Only the spread of these matters, so 0, 2, 5 and 1, 3, 6 size "
                          "the same trial; moving the last one later is worth much more than "
                          "adding one in the middle.",
                          Dimension::dimensionless, Bounds{}, "visits", "Visit {i}", std::nullopt)
            .in_variant("schedule", "times"),
        ParamSpec::real("slope_difference", "Difference in slopes to detect",
                        "How much faster the outcome changes on one arm than the other, in "
                        "outcome units per unit of time. Diggle's trial looks for half a "
                        "millimetre of mercury per year.",
                        Dimension::dimensionless, Bounds{})
            .with_default(ParamValue::real(0.5)),
        ParamSpec::real("sd", "Standard deviation of the outcome",
                        "The between-participant standard deviation of the measurements — the "
                        "spread of the intercepts in a random-intercepts model. In the outcome's "
                        "own units, not per unit time.",
                        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
            .with_default(ParamValue::real(10.0)),
        ParamSpec::real("correlation", "Correlation between measurements on the same participant",
                        "Compound symmetry: the same correlation between any two of a "
                        "participant's measurements. Correlation helps here, unlike in a "
                        "single-visit comparison — a participant consistent with themselves gives "
                        "a cleaner slope, so the trial gets smaller as this rises.",
                        Dimension::dimensionless, Bounds{0.0, 1.0, false, true})
            .with_default(ParamValue::real(0.2))
            .with_typical("repeated clinical measurements on one person", 0.2, 0.8),
        z_approx::tails_spec("Machin's Equation 10.7 is two-sided, which is the usual shape "
                             "for a comparison of two rates of change."),
    };

    // Each variant here has to name the parameter that declared itself with in_variant under the
    // same group and variant id. "visits" stays outside the group because the evenly spaced
    // spelling needs the count as well as the interval, and the sentence reports it under every
    // spelling.
    ParameterisationGroup schedule;
    schedule.id = "schedule";
    schedule.label = "Visit schedule";
    schedule.help =
        "When the measurements are taken. The design turns on how spread out they are, which is "
        "the one number these three spellings all reduce to.";
    // The form opens on even spacing while the calculation works on the spread, so an untouched
    // form passes through to_canonical before power is computed.
    schedule.default_variant = "equally_spaced";
    schedule.canonical_variant = "spread";
    // For the evenly spaced spelling, 6 visits at 0.2 give 0.2² · 6 · 35 / 12 = 0.7. Only this
    // variant can be recovered from a spread; a list of times cannot, because shifted or
    // rearranged times may share one spread.
    schedule.variants = {
        ParameterisationVariant::make("spread", "Spread of the visit times",
                                      "Machin's D_t², the one number the power depends on.",
                                      {"time_spread"}),
        ParameterisationVariant::make("equally_spaced", "Evenly spaced visits",
                                      "One interval; the spread follows as s² w(w² − 1)/12.",
                                      {"visit_spacing"}),
        ParameterisationVariant::make("times", "One time per visit",
                                      "The schedule as the protocol states it.", {"visit_time"}),
    };
    // The group is moved from here, so schedule must not be read after this line.
    s.groups.push_back(std::move(schedule));

    // The floor of two applies to the total across both arms, not to each arm, and power refuses a
    // smaller total such as 1.5 as well.
    s.size_axes.push_back(
        // A two-arm trial: two participants at least.
        SizeAxis::participants(size_axis, "Participants in total, across both arms").at_least(2));
    // The two texts are the reasons given for the targets this method does not offer: first the
    // confidence-interval half-width, then the follow-up length.
    s.targets = multi_arm::targets(
        "Sizing to a confidence-interval half-width for the difference in slopes is well "
        "defined, but no source on disk works an example of it, so it is not offered rather than "
        "offered unchecked.",
        "Solving for the follow-up length that reaches a target power is a real question here — "
        "the spread of the visit times grows with its square — but the duration target has no "
        "solver yet; vary the schedule and read the size instead.");
    return s;
}

}  // namespace sorvelt::means
