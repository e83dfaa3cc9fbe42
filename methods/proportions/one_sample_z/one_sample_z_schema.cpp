// The parameter schema of "proportions-one-sample-z": the reference rate,
// the effect as a difference from it or as the anticipated rate, the null
// variance, the continuity correction and the sidedness; the participants
// axis and the targets.

#include "methods/proportions/one_sample_parts.hpp"
#include "methods/proportions/one_sample_z/one_sample_z.hpp"
#include "methods/proportions/schema_parts.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions {
namespace {

using probability_params::rate;

// The two defaults together describe a rate of 0.3 + 0.2 = 0.5. The ids and option names set here
// are the ones power, half_width and the sentence read back.
void add_params(std::vector<ParamSpec>& params) {
    params.push_back(one_sample_parts::reference_param(0.3));
    // Carries its own range, `open_difference`, because a difference may be negative, which a rate
    // may not.
    params.push_back(rate("difference", "Difference to detect (p − p₀)",
                          "The anticipated true rate minus the reference rate; positive means the "
                          "group does better than the reference. Under a margin frame this is the "
                          "assumed true difference, which is often zero.",
                          probability_params::open_difference)
                         .with_default(ParamValue::real(0.2))
                         .in_variant("effect", "difference"));
    // The other way to enter the same effect. It belongs to the variant "proportion" as the
    // difference belongs to "difference", and to_canonical turns it into the difference before
    // anything is computed.
    params.push_back(one_sample_parts::anticipated_param());
    // The first text describes the score form, the second the Wald form; swapping them would
    // compile but mislabel both.
    params.push_back(z_approx::variance_spec(
        "Critical value against p₀(1 − p₀)/n, power against p(1 − p)/n — Machin's Equation 3.6, "
        "PASS's z-test using S(P0). Under the precision target this form inverts to the Wilson "
        "score interval.",
        "Both against p(1 − p)/n — Ruda's Equation 4.2. Under the precision target this form "
        "inverts to the simple asymptotic (Wald) interval."));
    params.push_back(z_approx::continuity_spec(
        "Whether the analysis will subtract 1/(2n) from the observed difference before referring "
        "it to the normal, as the corrected test does to approximate the exact binomial test. "
        "Under the precision target it selects the continuity-corrected form of the interval."));
    params.push_back(z_approx::tails_spec(
        "Ruda's equality test is two-sided; Machin recommends one-sided when the reference rate "
        "is known with certainty, and his examples are. Ignored under a margin frame, which is "
        "one-sided by construction."));
}

ParameterSchema build_schema() {
    ParameterSchema s;
    add_params(s.params);
    s.groups.push_back(one_sample_parts::group());
    // The first argument is the id under which read_sample looks up the size.
    s.size_axes.push_back(SizeAxis::participants("participants", "Participants"));
    s.targets = schema_parts::targets(false);
    return s;
}

}  // namespace

ParameterSchema OneProportionZ::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    // The static is initialised on the first call, which the language guarantees happens once even
    // with concurrent callers. Returning by value keeps a caller's edits away from the shared
    // copy.
    return built;
}

}  // namespace sorvelt::proportions
