// The parameter schema of "proportions-one-sample-exact": the reference
// rate, the effect as a difference from it or as the anticipated rate, and
// the sidedness; the participants axis and the targets of the one-proportion
// z test.

#include "methods/proportions/one_sample_exact/one_sample_exact.hpp"
#include "methods/proportions/one_sample_parts.hpp"
#include "methods/proportions/schema_parts.hpp"
#include "methods/shared/probability_params.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::proportions {
namespace {

ParameterSchema build_schema() {
    ParameterSchema s;
    s.params.push_back(one_sample_parts::reference_param(0.1));
    s.params.push_back(probability_params::rate(
                           "difference", "Difference to detect (p − p₀)",
                           "The anticipated true rate minus the reference rate; positive means "
                           "the group does better than the reference and sets the direction of a "
                           "one-sided test. Under a margin frame this is the assumed true "
                           "difference.",
                           probability_params::open_difference)
                           .with_default(ParamValue::real(0.2))
                           .in_variant("effect", "difference"));
    s.params.push_back(one_sample_parts::anticipated_param());
    s.params.push_back(z_approx::tails_spec(
        "Two-sided spends α/2 on each tail with its own critical count (G*Power's first option, "
        "PASS's convention). One-sided spends α on the tail in the direction of the anticipated "
        "difference — what Ruda's Tables 5.1 and 5.2 tabulate, and what A'Hern's single-stage "
        "phase II design is (PASS chapter 120, Machin's Table 17.1): choose it to reproduce "
        "those tables, whose α is one-sided. Ignored under a margin frame, which is one-sided "
        "by construction."));
    s.groups.push_back(one_sample_parts::group());
    s.size_axes.push_back(SizeAxis::participants("participants", "Participants"));
    s.targets = schema_parts::targets(false);
    return s;
}

}  // namespace

ParameterSchema OneProportionExact::schema() const {
    // The same for every request: built once, copied for each caller.
    static const ParameterSchema built = build_schema();
    return built;
}

}  // namespace sorvelt::proportions
