// The parameter schema of "pharma-biosimilar-analytical": the level of each
// one-sided test, the reference lots' SD, the ratio of reference to test lots,
// the true difference and the acceptance criterion each entered as a multiple
// of σR or in the attribute's units; the test lots; the targets.

#include "core/engine/shared_params.hpp"
#include "methods/pharma/biosimilar_analytical/biosimilar_analytical.hpp"

namespace sorvelt::pharma {
namespace {

// The lower bound is 0 with no upper bound, shared by σR, the lot ratio and both forms of the
// criterion. The difference takes an empty Bounds{} instead, because a test mean below the
// reference mean is a legitimate negative value.
constexpr Bounds positive{0.0, std::nullopt, true, false};

// Takes the finished spec by value and moves it through, so a whole builder chain can be wrapped
// in one call and the symbolic label for statisticians stands last, after the plain label and the
// help.
ParamSpec expert(ParamSpec spec, std::string_view label) {
    return std::move(spec).with_expert_label(label);
}

// Builds a two-way group by a naming rule: the variant "multiple" owns the parameter `id` +
// "_multiple", and "absolute" owns the parameter named `id` itself. For "eac" these are
// `eac_multiple` and `eac`. The ids and the in_variant() calls in schema() must follow the same
// rule, or a variant would point at a parameter that does not exist.
ParameterisationGroup group(std::string_view id, std::string_view label, std::string_view help,
                            std::string_view multiple_help, std::string_view absolute_help,
                            bool outcome_scale) {
    return ParameterisationGroup{
        std::string(id),
        std::string(label),
        std::string(help),
        "multiple",
        "absolute",
        {ParameterisationVariant::make("multiple", "Multiple of σR", multiple_help,
                                       {std::string(id) + "_multiple"}),
         ParameterisationVariant::make("absolute", "In the attribute's units", absolute_help,
                                       {std::string(id)})},
        outcome_scale};
}

}  // namespace

ParameterSchema BiosimilarAnalytical::schema() const {
    // Starts from the shared alpha parameter and replaces only its label and help; whatever else
    // it carries stays as the shared definition has it. The wording matters because the level
    // applies to each of the two tests: 0.05 corresponds to a 1 − 2 × 0.05 = 90% interval, and
    // halving it again would give a different test.
    ParamSpec alpha = engine::alpha_param();
    alpha.label = "Significance level (alpha, one-sided)";
    alpha.help =
        "The level of each of the two one-sided t tests, so that similarity is concluded when "
        "the 1 − 2α confidence interval for the difference lies inside the acceptance criterion. "
        "FDA's Tier 1 test uses 0.05 — a 90% interval — as Ruda §10.6 does; PASS's example uses "
        "0.025. It is a one-sided level, not a two-sided level to be halved.";

    ParameterSchema s;
    // With the defaults, σR = 1, r = 0.125 and c = 1.5 give a difference of 0.125 and a criterion
    // of 1.5 in the attribute's units. The multiples can have defaults because they do not depend
    // on the attribute; the absolute forms have none, since a sensible value depends on its units.
    // σR belongs to no variant: it is needed even when the difference and the criterion are
    // entered in units, as the variability of the lots.
    s.params = {
        std::move(alpha),
        expert(ParamSpec::real("sd_reference", "Standard deviation of the reference product (σR)",
                               "The lot-to-lot standard deviation of the quality attribute in "
                               "the reference product, estimated from the reference lots (one "
                               "value per lot). FDA scales the acceptance criterion and the "
                               "assumed difference by it, and the test product is assumed as "
                               "variable (σT = σR).",
                               Dimension::outcome_scale, positive)
                   .with_default(ParamValue::real(1)),
               "σ_R (reference lot-to-lot SD)"),
        expert(
            ParamSpec::real("reference_lots_per_test_lot", "Reference lots per test lot (nR / nT)",
                            "How many reference-product lots are tested for each lot of the "
                            "proposed biosimilar: 1 for equal numbers, 1.5 for Dong, Tsong and "
                            "Vazu's rule that Ruda §10.6.2 discusses. Ruda writes the "
                            "reciprocal, k = nT / nR.",
                            Dimension::dimensionless, positive)
                .with_default(ParamValue::real(1))
                .with_typical("reference lots are usually at least as many", 1, 2),
            "n_R / n_T (= 1/k)"),
        expert(ParamSpec::real("difference_multiple",
                               "True difference, in reference standard deviations (r)",
                               "The difference between the test and reference means at which "
                               "the power is computed, as a multiple of σR. FDA evaluates the "
                               "power at σR/8, so 0.125.",
                               Dimension::dimensionless, Bounds{})
                   .with_default(ParamValue::real(0.125))
                   .with_typical("FDA: 1/8", 0, 0.25)
                   .in_variant("difference", "multiple"),
               "r = (μ_T − μ_R) / σ_R"),
        expert(ParamSpec::real("difference", "True difference in means (test − reference)",
                               "The difference μT − μR at which the power is computed, in the "
                               "units of the quality attribute.",
                               Dimension::outcome_scale, Bounds{})
                   .in_variant("difference", "absolute"),
               "μ_T − μ_R (true difference)"),
        expert(ParamSpec::real("eac_multiple",
                               "Equivalence acceptance criterion, in reference standard "
                               "deviations (c)",
                               "The margin δ = c σR: similarity is concluded when the difference "
                               "in means is shown to lie inside ±c σR. FDA recommends c = 1.5.",
                               Dimension::dimensionless, positive)
                   .with_default(ParamValue::real(1.5))
                   .with_typical("FDA: 1.5", 1, 2)
                   .in_variant("eac", "multiple"),
               "c = EAC / σ_R"),
        expert(ParamSpec::real("eac", "Equivalence acceptance criterion (δ)",
                               "The margin itself, in the units of the quality attribute: "
                               "similarity is concluded when the difference in means is shown to "
                               "lie inside ±δ.",
                               Dimension::outcome_scale, positive)
                   .in_variant("eac", "absolute"),
               "δ = EAC (equivalence acceptance criterion)"),
    };
    // The ids "difference" and "eac" are also the names the parameters above give to in_variant(),
    // so renaming a group means renaming it there too. The absolute ids are the ones
    // justification() reads, whichever form the user filled in.
    s.groups = {
        group("difference", "True difference",
              "How far apart the test and reference means are assumed to be.",
              "FDA's convention: the difference as a fraction of the reference standard "
              "deviation.",
              "The difference itself.", true),
        group("eac", "Equivalence acceptance criterion",
              "The similarity margin, symmetric about no difference.",
              "FDA's convention: EAC = c σR.", "The margin itself.", false),
    };

    // The test lots are the only axis, so a sample size search moves a single number and the
    // reference lots follow it: at a ratio of 1.5, 9 test lots go with 13.5 reference lots in the
    // arithmetic, shown as 14. The axis id comes from the header constant so that the schema and
    // the sentence look up the same name.
    SizeAxis lots =
        SizeAxis::participants(biosimilar_analytical::size_axis,
                               "Test-product lots (proposed biosimilar)")
            .with_help(
                "Lots of the proposed biosimilar, one value of the quality attribute per "
                "lot; the reference lots follow from the ratio. In a clinical "
                "biosimilarity comparison the units are participants and the arithmetic "
                "is the same.");
    // A lot is measured once and does not drop out, so no allowance for attrition is to be added
    // to the count. The flag has to be set before the next line moves the axis into the schema.
    lots.attrition_applies = false;
    s.size_axes.push_back(std::move(lots));

    // Each admitted target carries no text, and each target that is not admitted carries the
    // reason to give for it. A target switched from one state to the other needs its third field
    // changed as well.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "The equivalence test is a confidence interval held inside a margin; sizing that "
         "interval to a width without the margin is a different question, and no source on disk "
         "works it for analytical similarity."},
        {InferenceTarget::assurance, false,
         "Assurance requires a prior distribution on the difference; the assurance modifier "
         "is not admitted on this method."},
        {InferenceTarget::duration, false,
         "Lots are tested once; there is no follow-up time in the design."},
    };
    return s;
}

}  // namespace sorvelt::pharma
