// The TITE-CRM's simulated probability of correct selection against an
// independent simulation (NumPy streams, the weighted likelihood formed
// afresh at each arrival, Simpson's rule on a grid of its own:
// tests/reference/tite_crm_reference.inc), within four standard errors of
// the difference.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/numeric/sim/simulation.hpp"
#include "methods/pharma/tite_crm/tite_crm.hpp"

namespace sorvelt::pharma {
namespace {

// `scenario` is an index into the list built in the test, so the order of that list must match the
// included table. `se` is the reference's own simulation error and `trials` its number of trials.
struct Reference {
    std::size_t scenario;
    double pcs;
    double se;
    std::uint64_t trials;
};

const std::vector<Reference> references = {
#include "methods/pharma/tite_crm/tests/reference/tite_crm_reference.inc"
};

struct Scenario {
    std::vector<double> truth;
    std::vector<double> skeleton;
    double theta;
    double n;
    std::string prior;
    std::string onset;
    double interval;
    std::string restrictions;
};

TEST(TiteCrmReference, AgreesWithAnIndependentSimulation) {
    // The first two scenarios share these initial guesses. In the first they equal the true
    // probabilities, in the second they do not.
    const std::vector<double> cheung = {0.05, 0.10, 0.20, 0.30, 0.50, 0.70};
    const std::vector<Scenario> scenarios = {
        {{0.05, 0.10, 0.20, 0.30, 0.50, 0.70},
         cheung,
         0.2,
         25,
         "exponential",
         "uniform",
         0.5,
         "none"},
        {{0.06, 0.08, 0.12, 0.18, 0.40, 0.71},
         cheung,
         0.2,
         25,
         "exponential",
         "weibull",
         0.5,
         "none"},
        {{0.05, 0.05, 0.25, 0.45, 0.55},
         {0.05, 0.12, 0.25, 0.4, 0.55},
         0.25,
         20,
         "normal",
         "log_logistic",
         2.0,
         "no_skipping"},
    };
    // Equal counts guard against a scenario added without its reference row, or the reverse.
    ASSERT_EQ(references.size(), scenarios.size());
    const TiteCrmKernel method;
    for (const Reference& r : references) {
        const Scenario& s = scenarios[r.scenario];
        // A window of 6 with arrivals every 0.5 enrols 12 patients per window, and 3 when they
        // come every 2. The target, prior, onset and restrictions vary by scenario; the prior
        // variance, the starting level and the window do not.
        const IdMap<double> nums = {{"target_toxicity", s.theta},
                                    {"prior_variance", 1.34},
                                    {"start_dose", 3},
                                    {"observation_window", 6},
                                    {"arrival_interval", s.interval}};
        const IdMap<std::string> choices = {{"prior", s.prior},
                                            {"toxicity_onset", s.onset},
                                            {"escalation_restrictions", s.restrictions}};
        const IdMap<std::vector<double>> vectors = {{"true_toxicity", s.truth},
                                                    {"skeleton", s.skeleton}};
        const IdMap<double> sizes = {{"participants", s.n}};
        // A new simulation for each row, so the standard error read below belongs to this
        // scenario's run.
        sim::Simulation simulation;
        simulation.spec.replications = r.trials;
        simulation.seed = 11;
        const auto pcs = method.power({nums, choices, vectors, sizes, {}, &simulation});
        ASSERT_TRUE(pcs) << r.scenario;
        // `last` is filled by the power run, so it is read after the run is known to have
        // succeeded.
        const double se = simulation.last->mc_se;
        // Independent errors add in squares: with 0.005 on both sides the allowed gap is 4 ·
        // 0.0071, about 0.028. The fixed seed makes the outcome repeatable.
        EXPECT_LE(std::fabs(*pcs - r.pcs), 4 * std::hypot(se, r.se))
            << r.scenario << ": " << *pcs << " against " << r.pcs;
    }
}

}  // namespace
}  // namespace sorvelt::pharma
