// The parameter schema of "pharma-dose-response-binary": the groups, the
// contrast, the groups' relative sizes, the response rate of each group and
// the sidedness; the size axis of group 1 and the targets.

#include "methods/pharma/dose_response_binary/dose_response_binary.hpp"
#include "methods/pharma/dose_response_schema.hpp"
#include "methods/shared/assurance_target.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::pharma {

ParameterSchema DoseResponseBinary::schema() const {
    // The open unit interval keeps out 0 and 1, matching the refusal in terms(): at those rates a
    // group's pᵢ(1 − pᵢ) would be zero and it would add nothing to V₁.
    ParamSpec rates = dose_response::profile_spec(
        "response_rate", "Anticipated response rate in each group",
        "The probability of a response in each group, in the order the coefficients are listed, "
        "control first. The test is sized on this profile's component along the contrast: a "
        "profile the contrast does not follow needs many more participants, and one with no "
        "component along it is refused.",
        Dimension::probability, probability_params::open_unit);
    // The result of if_vector is dereferenced without a test, which relies on profile_spec
    // building a vector parameter. The fill must be set before rates is moved into the list below.
    rates.param_type.if_vector()->fill = VectorFill::linear(0.1, 0.7);

    ParameterSchema s;
    s.params = {
        dose_response::groups_spec(),
        dose_response::coefficients_spec(),
        dose_response::shares_spec(),
        std::move(rates),
        z_approx::tails_spec(
            "Ruda states the one-sided test of a contrast above zero, and his Table 11.3 is "
            "one-sided at 0.05; PASS's Cochran-Armitage examples are two-sided. One-sided, alpha "
            "is spent on the side of the contrast's sign."),
    };
    s.size_axes.push_back(dose_response::size_axis_spec());
    // A target marked false carries the reason shown for it. A single detectable value is not
    // defined because equal contrasts can have different variances: with coefficients -1, 1 and
    // equal groups, rates 0.1 and 0.3 give δ = 0.2 and V₁ = 0.30, while 0.4 and 0.6 give the same
    // δ and V₁ = 0.48.
    s.targets = {
        {InferenceTarget::sample_size, true, std::nullopt},
        {InferenceTarget::power, true, std::nullopt},
        {InferenceTarget::detectable_effect, false,
         "The effect here is a response rate per group, not one number: the variances depend on "
         "the rates themselves, so a single detectable value would have to assume the whole "
         "profile. Enter the profile and read the achieved power instead."},
        {InferenceTarget::precision, false,
         "No source on disk sizes a confidence interval for a contrast of proportions, so it is "
         "not offered rather than offered unchecked."},
        targets::assurance_not_admitted(),
        dose_response::no_time_axis(),
    };
    return s;
}

}  // namespace sorvelt::pharma
