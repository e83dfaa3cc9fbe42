// The parameter schema of "means-two-sample-known-variance".

#include "methods/means/two_sample_known_variance/two_sample_known_variance.hpp"
#include "methods/means/two_sample_parallel.hpp"

namespace sorvelt::means {

// The texts stress that the standard deviation is known, which is what sets this schema apart from
// the pooled one. Passing the admitted modifiers lets the shared builder fit the targets to them.
ParameterSchema TwoSampleMeansKnownVariance::schema() const {
    return two_sample::schema(
        "Known standard deviation",
        "The standard deviation of the outcome, taken as known rather than estimated from the "
        "trial — from a large body of prior data, a documented assay precision, or a planning "
        "convention. If it will in fact be estimated from these data, use the pooled-variance or "
        "Welch method instead.",
        admitted_modifiers());
}

}  // namespace sorvelt::means
