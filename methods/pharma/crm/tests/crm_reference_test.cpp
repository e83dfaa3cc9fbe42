// The simulated probability of correct selection against an independent
// simulation (NumPy streams, Simpson's rule on a grid of its own:
// tests/reference/crm_reference.inc), within four standard errors of the
// difference.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/numeric/sim/simulation.hpp"
#include "methods/pharma/crm/crm.hpp"

namespace sorvelt::pharma {
namespace {

// One row of the included table: the index of a scenario in the test's list, the other
// simulation's proportion of correct selections, its standard error, and the number of trials to
// run here.
struct Reference {
    std::size_t scenario;
    double pcs;
    double se;
    std::uint64_t trials;
};

// The included text supplies the initialisers themselves, so the order of the fields in Reference
// is part of that table's format.
const std::vector<Reference> references = {
#include "methods/pharma/crm/tests/reference/crm_reference.inc"
};

// The three strings go to the kernel unchanged as its choices, and the size is a double because
// the size map holds doubles.
struct Scenario {
    std::vector<double> truth;
    std::vector<double> skeleton;
    double theta;
    double n;
    std::string prior;
    std::string rule;
    std::string restrictions;
};

// Maps each dose label x to (tanh(x) + 1) / 2, which rises with x: -1.47 gives about 0.0502 and 0
// gives exactly 0.5.
std::vector<double> oquigley_skeleton() {
    std::vector<double> s;
    for (const double x : {-1.47, -1.1, -0.69, -0.42, 0.0, 0.42})
        s.push_back((std::tanh(x) + 1) / 2);
    return s;
}

TEST(CrmReference, AgreesWithAnIndependentSimulation) {
    // The table refers to these by position, so reordering them would compare a design with
    // another design's reference.
    const std::vector<Scenario> scenarios = {
        {{0.05, 0.25, 0.4, 0.45, 0.55},
         {0.05, 0.12, 0.25, 0.4, 0.55},
         0.25,
         20,
         "normal",
         "probability",
         "no_skipping"},
        {{0.06, 0.08, 0.12, 0.18, 0.4, 0.71},
         {0.05, 0.1, 0.2, 0.3, 0.5, 0.7},
         0.2,
         25,
         "exponential",
         "probability",
         "none"},
        {{0.06, 0.08, 0.14, 0.23, 0.53, 0.84},
         oquigley_skeleton(),
         0.2,
         25,
         "exponential",
         "tanh_dose",
         "none"},
        {{0.05, 0.05, 0.25, 0.45, 0.55},
         {0.05, 0.12, 0.25, 0.4, 0.55},
         0.25,
         40,
         "normal",
         "probability",
         "none"},
    };
    // Stops before the loop if a scenario was added on one side only.
    ASSERT_EQ(references.size(), scenarios.size());
    const CrmKernel method;
    for (const Reference& r : references) {
        const Scenario& s = scenarios[r.scenario];
        // The variance is supplied for all scenarios, though the exponential prior does not read
        // it.
        const IdMap<double> nums = {
            {"target_toxicity", s.theta}, {"prior_variance", 1.34}, {"start_dose", 3}};
        const IdMap<std::string> choices = {{"prior", s.prior},
                                            {"allocation_rule", s.rule},
                                            {"escalation_restrictions", s.restrictions}};
        const IdMap<std::vector<double>> vectors = {{"true_toxicity", s.truth},
                                                    {"skeleton", s.skeleton}};
        const IdMap<double> sizes = {{"participants", s.n}};
        // A new simulation for each reference, so that no result of an earlier scenario can be
        // picked up.
        sim::Simulation simulation;
        simulation.spec.replications = r.trials;
        simulation.seed = 7;
        const auto pcs = method.power({nums, choices, vectors, sizes, {}, &simulation});
        ASSERT_TRUE(pcs) << r.scenario;
        // Filled in by the power run above; it must be read after that call has succeeded.
        const double se = simulation.last->mc_se;
        // For independent estimates the standard error of the difference is the root of the summed
        // squares: two errors of 0.01 give 0.0141, hence a margin of about 0.057. The seed is
        // fixed, so the outcome does not vary from run to run.
        EXPECT_LE(std::fabs(*pcs - r.pcs), 4 * std::hypot(se, r.se))
            << r.scenario << ": " << *pcs << " against " << r.pcs;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
