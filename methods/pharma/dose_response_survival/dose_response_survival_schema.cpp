// The parameter schema of "pharma-dose-response-survival": the one-sided
// level, the groups, the contrast, the groups' relative sizes, the hazard of
// each group, the accrual period and the study's total duration; the size
// axis of group 1 and the targets.

#include <string>

#include "core/engine/shared_params.hpp"
#include "methods/pharma/dose_response_schema.hpp"
#include "methods/pharma/dose_response_survival/dose_response_survival.hpp"
#include "methods/shared/assurance_target.hpp"

namespace sorvelt::pharma {
namespace {

// Appended to the help of every time and hazard.
constexpr std::string_view one_unit =
    " Times and hazards are in one unit of your choosing — months in Ruda's example — and are "
    "never converted.";

// Builds one of the two time parameters. It is declared dimensionless and in its own unit because
// only products of a hazard and a time matter, such as 0.0459 × 16 = 0.7344, and these are the
// same in months or years as long as both use one unit. That the study is at least as long as its
// accrual involves two parameters, so no bound here can express it; the method refuses such a pair
// itself.
ParamSpec duration(std::string_view id, std::string_view label, std::string_view help,
                   double default_value) {
    return ParamSpec::real(id, label, std::string(help) + std::string(one_unit),
                           Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false})
        .with_default(ParamValue::real(default_value))
        .in_own_time_unit();
}

}  // namespace

// The ids given here are the names under which the sentence and the computation look their values
// up, so renaming one means changing every place that reads it.
ParameterSchema DoseResponseSurvival::schema() const {
    // Starts from the shared alpha parameter and replaces only its label and help, so whatever
    // else the shared definition sets still applies.
    ParamSpec alpha = engine::alpha_param();
    alpha.label = "Significance level (alpha, one-sided)";
    alpha.help =
        "The type I error of the contrast test, one-sided by construction: Ruda states the test "
        "of a contrast above zero, and no source on disk prints its two-sided form. Enter it as "
        "Ruda prints it — 0.05 is a one-sided 5% level, not a two-sided level to be halved. The "
        "tail is the one on the side of the contrast's sign.";

    // One hazard per group. The number of hazards is checked against the number of coefficients by
    // the method, with a refusal that names `hazard_rate`.
    ParamSpec hazards = dose_response::profile_spec(
        "hazard_rate", "Hazard rate in each group",
        "The constant hazard of the event in each group, in the order the coefficients are "
        "listed, control first; a median survival time m is a hazard of ln 2 / m, so a median of "
        "14 months is 0.0495 per month. The table prints each group's median." +
            std::string(one_unit),
        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false});
    // The pointer is used without a check, so this relies on `profile_spec` returning a vector
    // parameter. The two ends must differ: one hazard for all groups gives a contrast of zero when
    // the coefficients sum to zero, and the method refuses that.
    hazards.param_type.if_vector()->fill = VectorFill::linear(0.05, 0.03);

    ParameterSchema s;
    // `alpha` and `hazards` are moved from here and must not be used afterwards. The two default
    // times fit together: with 9 and 16 the last participant entered is followed for 7.
    s.params = {
        std::move(alpha),
        dose_response::groups_spec(),
        dose_response::coefficients_spec(),
        dose_response::shares_spec(),
        std::move(hazards),
        duration("accrual_duration", "Accrual period (T₀)",
                 "How long recruitment lasts, with participants entering uniformly over it.", 9),
        duration("study_duration", "Total study duration (T)",
                 "The time from the first participant's entry to the end of the study, accrual "
                 "included: the last participant entered is followed for T − T₀.",
                 16),
    };
    // Only group 1 has a size axis; the other groups follow from it through their relative sizes,
    // as a share of 0.711 with 180 in group 1 gives 128.
    s.size_axes.push_back(dose_response::size_axis_spec());
    // A target that is not offered carries the reason shown to the user, and an offered one
    // carries none.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, false,
         "The effect here is a hazard per group, not one number: the variances depend on the "
         "hazards themselves, so a single detectable value would have to assume the whole "
         "profile. Enter the hazards and read the achieved power instead."},
        {InferenceTarget::precision, false,
         "No source on disk sizes a confidence interval for a contrast of hazards, so it is not "
         "offered rather than offered unchecked."},
        targets::assurance_not_admitted(),
        {InferenceTarget::duration, false,
         "The accrual period and the study duration are entered and the size is solved; no "
         "source on disk solves this design for a duration, so it is not offered rather than "
         "offered unchecked."},
    };
    return s;
}

}  // namespace sorvelt::pharma
