// The parameter schema of "means-crossover-williams": the number of
// treatments, the smallest pairwise difference raw or standardised, the
// variability in three spellings, the size per sequence and the targets.

#include "methods/means/crossover_2x2.hpp"
#include "methods/means/crossover_parts.hpp"
#include "methods/means/crossover_williams/crossover_williams.hpp"

namespace sorvelt::means {
namespace {

using crossover::outcome_param;

// Declares what a user can enter for this design and how the entries are grouped, then assembles
// both with the size axis and the targets into one schema. params supplies a spec for each id that
// the effect and spread variants name, and the conversions and power in the method's main source
// read those same ids, so a renamed id must be changed in all of these places. Help texts state
// the conversion factors in words and have to follow the formulas if those change.
std::vector<ParamSpec> params() {
    // The first flag of the treatments' bounds is false, so 2 itself is admitted, in line with
    // power, which refuses values below 2. The default of 3 treatments leads to 6 sequences. The
    // defaults 0.5 and 3.5 belong to the canonical difference and SD; the alternative spellings
    // are given no default here.
    return {
        ParamSpec::integer("treatments", "Number of treatments",
                           "How many treatments each participant receives, one per period. "
                           "Three and four are the usual bioequivalence designs. The number of "
                           "sequences follows from this and is reported beside the answer: an "
                           "even number of treatments gives that many sequences, an odd number "
                           "gives twice as many, so three treatments means six sequences.",
                           Dimension::count, Bounds{2.0, std::nullopt, false, false})
            .with_default(ParamValue::integer(3))
            .with_typical("three and four are the common Ruzaduda designs", 3, 4),
        crossover::difference_param(
            "Smallest pairwise difference to detect",
            "The smallest difference between any two treatment means that the trial should be "
            "able to detect, in the units of the outcome. The smallest, not the largest: every "
            "pairwise comparison here has the same standard error, so the design is driven by "
            "the closest pair.",
            0.5),
        crossover::standardised_param("Standardised smallest difference",
                                      "The smallest pairwise difference divided by the standard "
                                      "deviation of the paired differences."),
        outcome_param(
            "sd_paired_differences", "SD of the paired differences",
            "The standard deviation of one subject's difference between two treatments — "
            "Ruda's σ_d, and the number PASS asks for as \"Standard Deviation\". This is the "
            "canonical form; the other two convert to it.",
            "spread", "paired_differences")
            .with_default(ParamValue::real(3.5)),
        outcome_param(
            "sd_within", "Within-subject standard deviation",
            "The standard deviation of a single measurement about that subject's own "
            "treatment mean. A difference of two such measurements has twice the variance, "
            "so the paired-difference SD is this times √2.",
            "spread", "sd_within"),
        crossover::measurement_sd_param(
            "The ordinary standard deviation of the outcome across subjects, as a parallel-group "
            "publication reports it. Needs the within-subject correlation beside it."),
        crossover::correlation_param(
            "The correlation between two of a subject's measurements. The paired-difference SD "
            "is the measurement SD times √(2(1 − correlation)), so a correlation of 0.8 makes it "
            "0.63 of the measurement SD instead of 1.41 of it."),
    };
}

ParameterisationGroup effect_group() {
    // The crossover:: qualifier selects the shared builder; without it the name would find this
    // local function. No further variants are passed, so the group holds the raw and the
    // standardised difference.
    return crossover::effect_group("The smallest pairwise treatment difference worth detecting.",
                                   "The difference over the paired-difference SD.");
}

ParameterisationGroup spread_group() {
    // Order matters: the shared builder makes the first variant canonical and the default.
    // "paired_differences" has to stay first, because the conversions produce that SD and power
    // reads it. The correlation variant is appended by the builder, so listing it here would
    // duplicate it.
    return crossover::spread_group(
        "How variable a within-subject treatment difference is. The three forms differ by "
        "factors of √2, which is the commonest way to size a crossover twice as large as it "
        "needs to be.",
        {ParameterisationVariant::make("paired_differences", "SD of the paired differences",
                                       "The canonical form — Ruda's σ_d.",
                                       {"sd_paired_differences"}),
         ParameterisationVariant::make("sd_within", "Within-subject SD",
                                       "The crossover ANOVA's residual SD.", {"sd_within"})});
}

}  // namespace

ParameterSchema CrossoverRuzaduda::schema() const {
    ParameterSchema s;
    s.params = params();
    // Each parameter id inside these groups needs its spec in params(), including "sd_measurement"
    // and "correlation", which come in through the shared variant.
    s.groups = {effect_group(), spread_group()};
    // Each sequence gives the paired differences a degree of freedom: two per sequence at least.
    s.size_axes.push_back(
        SizeAxis::participants(williams::size_axis,
                               "Participants per sequence (all sequences are of equal size)")
            .at_least(2));
    // The two-period crossover's targets, with this design's own reason for
    // offering no duration.
    s.targets = crossover_2x2::targets();
    // This relies on the shared list being non-empty and on its last target being the duration. If
    // that order changed, the text would be attached to another target.
    s.targets.back().reason =
        "A crossover has periods, not calendar time: the number of treatment periods and "
        "washouts fixes the study's length by protocol, and no part of the power function "
        "depends on it.";
    // With the floor of two per sequence, three treatments start at 12 participants and 12 − 6 = 6
    // degrees of freedom, which passes the check in power.
    return s;
}

}  // namespace sorvelt::means
