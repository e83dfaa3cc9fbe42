// The parameter schema of "means-two-sample-pooled".

#include <utility>

#include "methods/means/two_sample_parallel.hpp"
#include "methods/means/two_sample_pooled/two_sample_pooled.hpp"

namespace sorvelt::means {

ParameterSchema TwoSampleMeansPooled::schema() const {
    ParameterSchema s =
        two_sample::schema("Standard deviation",
                           "The anticipated standard deviation of the outcome, assumed common to "
                           "both groups. Take it from a pilot study or published data.",
                           admitted_modifiers());
    // The pooled variance needs a degree of freedom: two per arm at least.
    s.size_axes.front() = std::move(s.size_axes.front()).at_least(2);
    return s;
}

}  // namespace sorvelt::means
