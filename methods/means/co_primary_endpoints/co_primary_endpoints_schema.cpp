// The parameter schema of "means-co-primary-endpoints".

#include "methods/means/co_primary_endpoints/co_primary_endpoints.hpp"
#include "methods/shared/fixed_follow_up.hpp"
#include "methods/shared/z_approximation.hpp"

namespace sorvelt::means {
namespace {

using co_primary_endpoints::size_axis;

}  // namespace

ParameterSchema CoPrimaryEndpoints::schema() const {
    ParameterSchema s;
    // Two is both the lower bound and the default, so the bounds include their ends. Power does
    // not read this number but takes the count from the effect vector.
    s.params.push_back(
        ParamSpec::integer("endpoints", "Number of co-primary endpoints",
                           "How many endpoints the trial must succeed on. All of them must reach "
                           "significance for the trial to be positive; one endpoint is an "
                           "ordinary two-sample comparison.",
                           Dimension::count, Bounds{2.0, 64.0, false, false})
            .with_default(ParamValue::integer(2))
            .with_typical("beyond about four co-primary endpoints the trial becomes very large", 2,
                          4));
    // The name "endpoints" ties the vector to the count declared above and must match its id.
    // Unlike the other bounds here, the lower one excludes its end, so an effect of zero is not
    // admitted.
    s.params.push_back(ParamSpec::vector(
        "standardised_effect", "Standardised effect at each endpoint",
        "The difference between arms divided by the within-arm standard deviation, for each "
        "endpoint: 0.2 is a small effect, 0.5 a moderate one. The weakest endpoint tends to "
        "decide the trial — once one effect is about 1.5 times another, the size is close to "
        "what the smaller one would need on its own.",
        Dimension::dimensionless, Bounds{0.0, std::nullopt, true, false}, "endpoints",
        "Endpoint {i}", 0.3));
    // The range is the one power itself enforces, with both ends allowed. The default 0 gives the
    // largest size: for two effects of 0.2 it is 516 per group, against 458 at 0.8.
    s.params.push_back(
        ParamSpec::real("endpoint_correlation", "Correlation between the endpoints",
                        "The correlation between any two of the endpoints, taken the same for "
                        "every pair. Correlation helps here: at equal effects of 0.2, going from "
                        "uncorrelated to 0.8 saves about a tenth of the trial. Enter 0 if you have "
                        "nothing to go on, which is the conservative choice.",
                        Dimension::dimensionless, Bounds{0.0, 1.0, false, false})
            .with_default(ParamValue::real(0))
            .with_typical("0 is conservative; endpoints measuring related things often sit near "
                          "0.5",
                          0, 0.8));
    s.params.push_back(z_approx::tails_spec(
        "Sozu's tables test each endpoint one-sided at 0.025, which is the usual regulatory "
        "shape and equals a two-sided 0.05. Either spelling gives the same critical value."));

    // The axis counts the control arm, and power takes the treatment arm as the allocation ratio
    // times it. The shared size_axis constant keeps this key the same as the one power looks up.
    s.size_axes.push_back(SizeAxis::participants(
        size_axis, "Participants per group (control arm when allocation is unequal)"));
    // Must run before the replacement below, since it assigns the whole list.
    s.targets = targets::fixed_follow_up(
        "A confidence interval for several endpoints at once is a region, not a width, and the "
        "precision target sizes one interval.",
        admitted_modifiers());
    // Replaces an entry by position, so it relies on the list having the detectable-effect target
    // third. If that order changed, a different target would be overwritten. The refusal goes with
    // effect_param, which names an id that no parameter here has.
    s.targets[2] = {InferenceTarget::detectable_effect, false,
                    "The effect here is one number per endpoint, not one number: a single "
                    "detectable value would have to assume how the endpoints share it, and any "
                    "such assumption would be the answer rather than an input. Enter the effects "
                    "and read the power instead."};
    return s;
}

}  // namespace sorvelt::means
