// The parameter schema of "variance-within-subject-cv": the reference CV, the
// test product's CV in three spellings, the random-effects model with its
// replicates or its entered σ*, the sidedness; the size axis and the targets.

#include "methods/shared/choice_param.hpp"
#include "methods/variances/variance_schema.hpp"
#include "methods/variances/within_subject_cv/within_subject_cv.hpp"

namespace sorvelt::variances {
namespace {

// Builds one of the two σ* fields, which differ only in id and label. The bounds run from 0,
// itself excluded, with no upper limit, so an entered standard deviation must be strictly
// positive.
ParamSpec sigma_star(std::string_view id, std::string_view label) {
    ParamSpec p = ParamSpec::real(
        id, label,
        "Under the conditional model: the standard deviation σ* of the per-subject quantity "
        "whose mean is the CV, from earlier studies (Ruda's 0.30 and 0.35). Ignored under the "
        "simple model.",
        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false});
    // Not required, because both σ* fields stay on the schema whichever model is chosen and the
    // simple model ignores them. Making them required would force a value on every request that
    // uses the default model.
    p.required = false;
    return p;
}

// Builds the group of three interchangeable spellings of the effect. Each variant lists exactly
// one parameter id, and that id, together with the group id "effect", must match the in_variant
// tag of a ParamSpec in schema(). With a reference CV of 0.7, a test CV of 0.5, a difference of
// −0.2 and a reduction of 0.2 all describe the same effect.
ParameterisationGroup effect_group() {
    ParameterisationGroup group;
    group.id = "effect";
    group.label = "Within-subject CV of the test product against the reference";
    group.help =
        "The test product's CV beside the reference's, their difference, or the reduction the "
        "test is computed on. A smaller CV is the better one.";
    // The default and the canonical variant differ on purpose: the first is the spelling assumed
    // when none is chosen, the second the scale the test is computed on. The assurance modifier
    // finds the effect's group through the first parameter of the canonical variant, so changing
    // the canonical one affects that search too.
    group.default_variant = "cv_treatment";
    group.canonical_variant = within_subject_cv::reduction;
    group.is_outcome_scale = true;
    group.variants = {
        ParameterisationVariant::make("cv_treatment", "Test CV", "CV_T beside the reference CV_R.",
                                      {"cv_treatment"}),
        ParameterisationVariant::make("cv_difference", "CV difference", "PASS's D1 = CV_T − CV_R.",
                                      {"cv_difference"}),
        ParameterisationVariant::make(within_subject_cv::reduction, "CV reduction",
                                      "The canonical scale.",
                                      {std::string(within_subject_cv::reduction)}),
    };
    return group;
}

}  // namespace

// Assembles the schema from a flat parameter list, the single effect group, the size axis and the
// targets. Parameter ids are the contract with other code: justification() reads "cv_control",
// "model", "replicates" and the reduction by the same names, so an id renamed here must be renamed
// there.
ParameterSchema VarianceWithinSubjectCv::schema() const {
    // Both CVs must be strictly positive, with no upper limit: a CV is a fraction here, and values
    // above 1 (over 100%) are accepted.
    const Bounds above_zero{0.0, std::nullopt, true, false};
    ParameterSchema s;
    // Built ahead of the list because its advanced flag is set by assignment rather than by a
    // chained call. The bounds are open on both sides since the reduction is negative whenever the
    // test product is the more variable: CV_R 0.5 and CV_T 0.7 give −0.2.
    ParamSpec reduction =
        ParamSpec::real(within_subject_cv::reduction, "CV reduction (CV_R − CV_T)",
                        "The scale the test and any margin are computed on: positive when the "
                        "test product is less variable. A margin is a CV difference on this "
                        "scale — Ruda's δ, PASS's D0.",
                        Dimension::dimensionless, Bounds{})
            .in_variant("effect", within_subject_cv::reduction);
    reduction.advanced = true;
    // The defaults of 0.7 and 0.5 amount to a reduction of 0.2. The difference has the opposite
    // sign to the reduction, so it needs open bounds as well. By the simple formula quoted in the
    // model's help, a CV of 0.5 with m = 2 gives σ*² = 0.25/4 + 0.0625 = 0.125. The local
    // reduction spec is moved into the list here and must not be read afterwards.
    s.params = {
        ParamSpec::real("cv_control", "Reference within-subject CV (CV_R)",
                        "The intra-subject coefficient of variation of the reference product, as "
                        "a fraction (0.3 for 30%).",
                        Dimension::dimensionless, above_zero)
            .with_default(ParamValue::real(0.7))
            .with_typical("intra-subject CVs of pharmacokinetic measures", 0.1, 0.8),
        ParamSpec::real("cv_treatment", "Test within-subject CV (CV_T)",
                        "The intra-subject coefficient of variation of the test product; the "
                        "reduction CV_R − CV_T is derived.",
                        Dimension::dimensionless, above_zero)
            .with_default(ParamValue::real(0.5))
            .in_variant("effect", "cv_treatment"),
        ParamSpec::real("cv_difference", "CV difference (CV_T − CV_R)",
                        "PASS's D1: the test CV minus the reference CV, negative when the test "
                        "product is less variable.",
                        Dimension::dimensionless, Bounds{})
            .in_variant("effect", "cv_difference"),
        std::move(reduction),
        params::choice(
            "model", "Random-effects model",
            "Quan & Shih's simple model, whose σ*² follows from the CV and the replicates, or "
            "Ruda & Tse's conditional model, in which the variability grows with the mean and σ* "
            "is taken from earlier studies and entered.",
            {ChoiceOption::make("simple", "Simple random effects (Quan & Shih)",
                                "σ*² = CV²/(2m) + CV⁴; Ruda §9.2.1, PASS 149."),
             ChoiceOption::make("conditional", "Conditional random effects (Ruda & Tse)",
                                "σ* entered for each product; Ruda §9.2.2.")},
            "simple"),
        replicates_param("How many times each subject is measured: Ruda's m, 2 in his examples."),
        sigma_star("sd_star_treatment", "σ* of the test product (conditional model)"),
        sigma_star("sd_star_control", "σ* of the reference product (conditional model)"),
        params::tails_spec("Whether the test rejects in one direction or both. Ignored under a "
                           "margin frame, which is one-sided by construction."),
    };
    s.groups = {effect_group()};
    // Sizes are counted per arm, not in total, and under unequal allocation the count refers to
    // the reference arm. The sentence code looks the size up by the same axis constant.
    s.size_axes.push_back(
        SizeAxis::participants(within_subject_cv::size_axis,
                               "Subjects per arm (reference arm when allocation is unequal)"));
    // The text passed along is the reason given for having no confidence-interval target, so it
    // should be reworded if such a target is ever added.
    s.targets = tested_targets(
        "No source on disk sizes a confidence interval for a difference of within-subject CVs.");
    return s;
}

}  // namespace sorvelt::variances
