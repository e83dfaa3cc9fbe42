// The parameter schema of "diagnostic-mrmc": the readers, the difference in
// mean accuracy, the test-by-reader variance, the pilot's error variance
// with its case count and three covariances, and the denominator degrees of
// freedom; no parameterisation group, the one size axis "cases" and the
// targets.

#include "methods/diagnostic/mrmc/mrmc.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/choice_param.hpp"

namespace sorvelt::diagnostic {
namespace {

// The two differ only in the flag that opens the lower end: here zero itself is refused, as for
// the difference, the error variance and the pilot's case count, which a zero would make
// meaningless.
constexpr Bounds above_zero{0.0, std::nullopt, true, false};
// Zero is a legitimate value here: a test-by-reader variance of 0 means that cases alone limit the
// power, and covariances may vanish.
constexpr Bounds at_least_zero{0.0, std::nullopt, false, false};

// Shortens the seven real-valued parameters. All are declared dimensionless, the pilot's case
// count included, and each gets a default, so a form can start from a complete design.
ParamSpec real(std::string_view id, std::string_view label, std::string_view help, Bounds bounds,
               double fallback) {
    return ParamSpec::real(id, label, help, Dimension::dimensionless, bounds)
        .with_default(ParamValue::real(fallback));
}

}  // namespace

// States the limits that concern one parameter at a time. The rule linking two of them, that
// covariance 1 must stay below the error variance, cannot be put as a bound and is enforced by
// mrmc::design_from. Covariance 2 may lie below covariance 3 even though the help texts describe
// the usual order.
ParameterSchema Mrmc::schema() const {
    // Built ahead of the list because its advanced flag is set afterwards; it is then moved into
    // the last place. The option ids are the strings that justification and the tests compare
    // against, so renaming one changes behaviour as well as the label.
    ParamSpec ddf = params::choice(
        "denominator_df", "Denominator degrees of freedom",
        "Hillis's ddf_H (2007) is what current OR and DBM analyses use; Obuchowski & Rockette's "
        "original (t − 1)(r − 1) is conservative.",
        {ChoiceOption::make("hillis", "Hillis (ddf_H)", "Hillis 2007; the 2011 procedure."),
         ChoiceOption::make("obuchowski_rockette", "Obuchowski–Rockette, (t − 1)(r − 1)",
                            "The 1995 paper's.")},
        "hillis");
    // The one parameter marked advanced; the schema test checks that the others are not.
    ddf.advanced = true;
    ParameterSchema s;
    // The order is part of the contract: mrmc_test.cpp compares the whole id sequence and reads
    // the readers at index 0 and the degrees of freedom at index 8. The significance level and the
    // target power are not declared here, though the calculation reads both.
    s.params = {
        ParamSpec::integer("readers", "Readers (r)",
                           "Radiologists or other readers, each scoring every case under both "
                           "tests; Hillis's Table 5 walks 3 to 15.",
                           Dimension::count, Bounds{2.0, std::nullopt, false, false})
            .with_default(ParamValue::integer(5)),
        real("accuracy_difference", "Difference in mean accuracy to detect (δ)",
             "The absolute difference between the two tests' population AUCs (or partial areas, "
             "or sensitivities at a specificity) — 0.05 in Hillis's example.",
             above_zero, 0.05),
        real("variance_test_reader", "Test-by-reader variance (σ²_TR)",
             "How readers' preferences between the tests vary; zero when a pilot estimate is "
             "negative, or a small conjectured value — Hillis's 0.0001 corresponds to a 95% bound "
             "of 0.04 on the difference of two readers' AUC differences.",
             at_least_zero, 0.0001),
        real("variance_error", "Error variance (σ²_ε) at the pilot's case count",
             "The variance of one reader's AUC under one test, cases random — a jackknife or "
             "DeLong estimate from a pilot, or a binormal one plus a within-reader component; "
             "Hillis's example has 0.001394 at 114 cases.",
             above_zero, 0.0014),
        real("pilot_cases", "Cases the error variance refers to (c*)",
             "The pilot's case count, or the count a conjectured variance was reckoned at; the "
             "planned study's variance scales as c*/c.",
             above_zero, 114),
        real("covariance_1", "Covariance 1 (same reader, different tests)",
             "Cov₁; as a correlation times σ²_ε if the pilot reports correlations. The largest of "
             "the three.",
             at_least_zero, 0.00035),
        real("covariance_2", "Covariance 2 (different readers, same test)",
             "Cov₂, between Cov₁ and Cov₃.", at_least_zero, 0.00035),
        real("covariance_3", "Covariance 3 (different readers, different tests)",
             "Cov₃, the smallest.", at_least_zero, 0.00022),
        std::move(ddf),
    };
    // The variance components need two cases at least.
    s.size_axes.push_back(
        SizeAxis::participants(
            mrmc::axis, "Cases (images or patients, each read by every reader under both tests)")
            .at_least(2));
    // Three targets are offered and three are declined with a reason. The test relies on this
    // order, taking the first three as available and the fourth as precision.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, true, std::nullopt},
        {InferenceTarget::precision, false,
         "Hillis's interval for the difference rests on the observed mean squares of the planned "
         "study; no source on disk sizes it in advance."},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "This design has no time axis: every case is read once by every reader, so calendar "
         "time does not enter the power function."},
    };
    return s;
}

}  // namespace sorvelt::diagnostic
