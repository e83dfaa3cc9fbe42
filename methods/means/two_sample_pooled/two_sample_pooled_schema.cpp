// The parameter schema of "means-two-sample-pooled".

#include "methods/means/two_sample_parallel.hpp"
#include "methods/means/two_sample_pooled/two_sample_pooled.hpp"

namespace sorvelt::means {

ParameterSchema TwoSampleMeansPooled::schema() const {
    return two_sample::schema("Standard deviation",
                              "The anticipated standard deviation of the outcome, assumed common "
                              "to both groups. Take it from a pilot study or published data.",
                              admitted_modifiers());
}

}  // namespace sorvelt::means
