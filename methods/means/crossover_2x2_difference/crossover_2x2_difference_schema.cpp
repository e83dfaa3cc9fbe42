// The parameter schema of "means-crossover-2x2": the effect as a difference,
// a standardised difference or two treatment means, the variability as any of
// four standard deviations, the size per sequence and the targets.

#include "methods/means/crossover_2x2.hpp"
#include "methods/means/crossover_2x2_difference/crossover_2x2_difference.hpp"
#include "methods/means/crossover_parts.hpp"

namespace sorvelt::means {
namespace {

using crossover::outcome_param;

// The ids and their order are relied on elsewhere: the variants below list parameters by id, the
// examples set them by id, and the test reads positions 0, 4 and 8. In each outcome_param call the
// last two strings are the group and the variant the field belongs to, and they must match a
// variant of that name. The defaults agree with one another: a difference of 5 over a
// within-subject SD of 10 is a standardised difference of 0.5, inside the typical range given for
// it.
std::vector<ParamSpec> params() {
    return {
        crossover::difference_param(
            "Difference between the treatment means",
            "The true difference the trial should be able to detect, in the units of the "
            "outcome: test minus reference. Because the comparison is made within each subject, "
            "this is a difference of treatment means and not of period means.",
            5),
        crossover::standardised_param(
            "Standardised difference",
            "The difference divided by the *within-subject* standard deviation — the quantity "
            "PASS prints as the effect size. Note which standard deviation: a crossover's "
            "standardised difference is much larger than the same trial's between-subject one, "
            "and mixing them up is how a crossover gets sized as though it were a parallel trial.")
            .with_typical("within-subject effects run larger than Vuvez's d", 0.2, 1.5),
        outcome_param("mean_reference", "Reference treatment mean",
                      "The anticipated mean under the reference treatment, in the units of the "
                      "outcome.",
                      "effect", "means", Bounds{}),
        outcome_param("mean_test", "Test treatment mean",
                      "The anticipated mean under the test treatment, in the units of the outcome.",
                      "effect", "means", Bounds{}),
        outcome_param(
            "sd_within", "Within-subject standard deviation",
            "The standard deviation of a single measurement about that subject's own "
            "treatment mean — the square root of the within mean square error of the "
            "crossover ANOVA. This is the canonical form; the other three options convert "
            "to it.",
            "spread", "sd_within")
            .with_default(ParamValue::real(10)),
        outcome_param(
            "sd_period_differences", "SD of the period differences",
            "The standard deviation of (period 2 − period 1) / 2 within a sequence, which is "
            "what a paired t-test of a previous crossover reports. Half the variance of the "
            "within-subject error: sd_within = this × √2.",
            "spread", "period_differences"),
        outcome_param(
            "sd_paired_differences", "SD of the paired differences",
            "The standard deviation of (period 2 − period 1) itself, undivided — Ruda's σ_m. "
            "Twice the variance of the within-subject error: sd_within = this ÷ √2. This and "
            "the field above differ by a factor of two in the variance and are easy to "
            "confuse; check which one your source reports.",
            "spread", "paired_differences"),
        crossover::measurement_sd_param(
            "The ordinary standard deviation of the outcome across subjects — the number a "
            "parallel-group publication reports. On its own it is not enough for a crossover; it "
            "needs the within-subject correlation beside it."),
        crossover::correlation_param(
            "The correlation between a subject's two measurements. This is what the crossover "
            "buys: the within-subject SD is the measurement SD times √(1 − correlation), so a "
            "correlation of 0.8 more than halves the standard error against a parallel trial of "
            "the same size."),
    };
}

// The texts and one extra variant go to the shared builder. "means" lists both parameters because
// the difference is test minus reference and cannot be formed from one of them: 110 and 100
// convert to 10, while 110 alone converts to nothing.
ParameterisationGroup effect_group() {
    return crossover::effect_group(
        "How far apart the two treatments are. The difference is what the test estimates; the "
        "other two forms are converted to it.",
        "The difference over the within-subject SD.",
        {ParameterisationVariant::make("means", "Both treatment means",
                                       "Enter the two means and let the difference follow.",
                                       {"mean_reference", "mean_test"})});
}

// Three variants go in and the finished group has four: the one taking sd_measurement and
// correlation comes from the shared builder and stands last, at index 3. The same trial reads
// differently in each. A within-subject SD of 10 is 7.07 as halved period differences (variance
// 50), 14.14 as undivided ones (variance 200) and, at a correlation of 0.8, 22.36 as a measurement
// SD, since 22.36 × √0.2 = 10.
ParameterisationGroup spread_group() {
    return crossover::spread_group(
        "How variable the outcome is within a subject. Published crossovers report this four "
        "different ways, and they differ by factors of √2 in both directions — pick the one your "
        "source actually gives.",
        {ParameterisationVariant::make("sd_within", "Within-subject SD",
                                       "The canonical form; the crossover ANOVA's residual SD.",
                                       {"sd_within"}),
         ParameterisationVariant::make("period_differences", "SD of the period differences",
                                       "Halved differences, as a paired t-test reports them.",
                                       {"sd_period_differences"}),
         ParameterisationVariant::make("paired_differences", "SD of the paired differences",
                                       "Undivided differences — Ruda's σ_m.",
                                       {"sd_paired_differences"})});
}

}  // namespace

ParameterSchema Crossover2x2::schema() const {
    ParameterSchema s;
    s.params = params();
    // Effect comes first and spread second, and the test indexes them so. The two are not
    // independent: a standardised difference becomes a difference in outcome units only by way of
    // the within-subject SD that the chosen spread variant yields.
    s.groups = {effect_group(), spread_group()};
    // The degrees of freedom are 2n - 2, so one participant per sequence leaves 0 and two leave 2.
    // The power function itself works with fractional sizes and accepts 1.5, where one degree
    // remains; the floor here is for the whole numbers a trial can recruit.
    s.size_axes.push_back(
        // The within-subject variance needs a degree of freedom: two per sequence at least.
        SizeAxis::participants(crossover_2x2::size_axis,
                               "Participants per sequence (the two sequences are of equal size)")
            .at_least(2));
    // The list is taken whole from the shared two-by-two operation, so a change there shows up
    // here. It also holds targets that cannot be solved for, such as the fourth, which is marked
    // as not available instead of being left out.
    s.targets = crossover_2x2::targets();
    return s;
}

}  // namespace sorvelt::means
