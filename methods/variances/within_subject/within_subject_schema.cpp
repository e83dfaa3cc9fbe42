// The parameter schema of "variance-within-subject": the reference
// within-subject SD, the test product's variability in four spellings, the
// design and its replicates, the sidedness; the size axis and the targets.

#include "methods/shared/choice_param.hpp"
#include "methods/variances/ratio_effect.hpp"
#include "methods/variances/variance_schema.hpp"
#include "methods/variances/within_subject/within_subject.hpp"

namespace sorvelt::variances {

// Assembles the schema in the order the parameters are listed: the two SDs, the shared ratio
// spellings, then design, replicates and tails, followed by the effect group, the size axis and
// the targets. The ids are plain strings that tie the parts together: the design and replicates
// ids are the ones the justification sentence and the published examples use, so renaming one here
// means renaming it there too. The default SDs 0.45 and 0.3 are the values of the first published
// example.
ParameterSchema VarianceWithinSubject::schema() const {
    // The lower limit is 0 with no upper one; at an SD of 0 the log of the variance ratio has no
    // finite value.
    const Bounds above_zero{0.0, std::nullopt, true, false};
    ParameterSchema s;
    s.params = {
        ParamSpec::real("sd_within_control", "Reference within-subject standard deviation (σ_WR)",
                        "The intra-subject standard deviation of the reference product, in the "
                        "outcome's units — on the log scale it is approximately the "
                        "intra-subject CV.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(0.45))
            .used_only_in_variants("effect", {"sd_within_treatment"}),
        ParamSpec::real("sd_within_treatment", "Test within-subject standard deviation (σ_WT)",
                        "The intra-subject standard deviation of the test product; the reduction "
                        "ln(σ²_WR/σ²_WT) is derived.",
                        Dimension::outcome_scale, above_zero)
            .with_default(ParamValue::real(0.3))
            .in_variant("effect", "sd_within_treatment"),
    };
    // The returned list lives until the loop ends, so its entries can be moved out instead of
    // copied.
    for (ParamSpec& p : ratio_effect_params("within-subject"))
        s.params.push_back(std::move(p));
    // The default is the same id the sentence falls back on when no design was reported, so both
    // describe the same design.
    s.params.push_back(params::choice(
        "design", "Design",
        "Where the replicates come from: a parallel design in which each subject receives one "
        "product m times, or a 2×2m replicated crossover in which each subject receives both "
        "products m times each.",
        {ChoiceOption::make("parallel_replicates", "Parallel design with replicates",
                            "Degrees of freedom n_T(m − 1) and n_R(m − 1); Ruda §9.1.1, PASS "
                            "466."),
         ChoiceOption::make(within_subject::crossover, "2×2m replicated crossover",
                            "Degrees of freedom (n₁ + n₂ − 2)(m − 1) each; Ruda §9.1.2, PASS "
                            "144.")},
        "parallel_replicates"));
    s.params.push_back(replicates_param(
        "How many times each subject is measured on a product: Ruda's m, 2 in the FDA's 2×4 "
        "crossover."));
    s.params.push_back(
        params::tails_spec("Whether the test rejects in one direction or both. Ignored under a "
                           "margin frame, which is one-sided by construction."));

    // Adds this method's own spelling to the shared ratio variants. Its id must match the one
    // named in the in_variant and used_only_in_variants calls above, which tie both SDs to it.
    s.groups = {ratio_effect_group(
        "Within-subject", "sd_ratio",
        {ParameterisationVariant::make("sd_within_treatment", "Test within-subject SD",
                                       "σ_WT beside the reference σ_WR.",
                                       {"sd_within_treatment"})})};
    s.size_axes.push_back(SizeAxis::participants(
        within_subject::size_axis,
        "Subjects per arm (parallel) or per sequence (crossover); the reference side when "
        "allocation is unequal"));
    s.targets = tested_targets(
        "No source on disk sizes a confidence interval for a ratio of within-subject "
        "variances; the ratio-of-variances method sizes the interval for total variances.");
    return s;
}

}  // namespace sorvelt::variances
