// The published worked examples of "cluster-parallel-rates": Ruda's
// hospital-acquired infections, once across hospitals and once within the
// hospitals of a crossover, and PASS chapter 439's reproduction of Hayes and
// Moulton's power.

#include "methods/cluster/parallel_rates/parallel_rates.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::cluster {
namespace {

using example::choose;

// Holds what the three examples share, at a level of 0.05. Each caller adds the person-time and
// then either a power target, to solve for the clusters, or a cluster count, to ask for the power.
RawValues rates(double control, double treatment, double cv, std::string_view denominator) {
    RawValues v = RawValues()
                      .set("rate_control", control)
                      .set("rate_treatment", treatment)
                      .set("rate_cv", cv)
                      .set("alpha", 0.05);
    // The denominator is always passed in because it changes the answer: "ruda" divides the
    // variance by the clusters per arm, "hayes_bennett" by one fewer.
    return std::move(choose(v, "denominator", denominator));
}

}  // namespace

std::vector<Fixture> ClusterParallelRates::fixtures() const {
    // Built ahead of the list because it needs a second choice, the matched-pair design. The
    // formula asks for about 30.5 clusters, which rounds up to the 31 expected.
    RawValues crossover =
        rates(4.5, 3.6, 0.3, "ruda").set("person_years_per_cluster", 50).set("power_target", 0.8);
    // Matched pairs are accepted only with equal arms. No allocation ratio is set here, and an
    // absent one counts as 1.
    choose(crossover, "cluster_design", "matched_pair");
    // In the power example the variance 8.695e-5 over 27 gives a standard error of about 0.001795,
    // so 0.0044 lies 2.452 errors from zero and the power is 0.6886. In the room-cleaning example
    // the formula asks for about 53.06 clusters: 53 fall just short of 80%, hence 54 where the
    // book prints 53.
    return {
        example::sized({"ruda-15.6-crossover-pairs",
                        "Ruda, Vodi, Vazu & Zodovazozo 2017, Example 15.6 (printed p. 347)",
                        "the same HAI rates as Example 15.3 run as a crossover, within-hospital "
                        "coefficient of variation 0.3, 80% power => 31 hospitals, which he also "
                        "prints"},
                       {}, std::move(crossover), 31, "clusters_per_arm"),
        example::expecting({"pass-439-ex2-hayes-moulton",
                            "PASS chapter 439, Example 2 (printed p. 439-6), reproducing Hayes & "
                            "Moulton 2009 p. 109",
                            "rates 0.0148 and 0.0104 per person-year, CV 0.29, 28 clusters of 424 "
                            "person-years per arm => power 0.6886"},
                           InferenceTarget::power, {},
                           rates(0.0148, 0.0104, 0.29, "hayes_bennett")
                               .set("clusters_per_arm", 28)
                               .set("person_years_per_cluster", 424),
                           "power", 0.6886, 0.00005),
        example::sized({"ruda-15.3-room-cleaning",
                        "Ruda, Vodi, Vazu & Zodovazozo 2017, Example 15.3 (printed p. 342)",
                        "HAI rates 4.5 and 3.6 per thousand patient-days, 50 thousand "
                        "patient-days per hospital, CV 0.4, 80% power => 54 hospitals per group "
                        "where Ruda prints 53"},
                       {},
                       rates(4.5, 3.6, 0.4, "ruda")
                           .set("person_years_per_cluster", 50)
                           .set("power_target", 0.8),
                       54, "clusters_per_arm"),
    };
}

}  // namespace sorvelt::cluster
