// The published worked examples of "survey-mean-simple-random": Levy and
// Lemeshow's pharmacies (a relative error under the exact correction, z = 3)
// and PASS's two validations of the interval for one mean with a known
// standard deviation, each run as a full computation by the catalogue's
// validation.

#include "core/numeric/dist/normal.hpp"
#include "methods/epidemiology/simple_random.hpp"
#include "methods/epidemiology/survey_mean_simple_random/survey_mean_simple_random.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::epidemiology {
namespace {

Fixture precise(example::Texts texts, RawValues values, double n) {
    return example::precise(std::move(texts), {}, std::move(values), n,
                            std::string(simple_random::size_axis));
}

}  // namespace

std::vector<Fixture> survey_mean_simple_random_examples() {
    RawValues pharmacies = RawValues()
                               .set("sd", 14)
                               .set("mean_anticipated", 70)
                               .set("relative_error", 0.1)
                               .set("population_size", 2500)
                               .set("alpha", 2 * dist::norm_cdf(-3))
                               .select_variant("precision", "relative_error");
    example::choose(pharmacies, "finite_population_correction", "n_minus_one");
    return {
        precise({"levy-lemeshow-3.7-pharmacies",
                 "Levy & Lemeshow 2008, §3.7 (printed pp. 73–75), relation (3.15)",
                 "2,500 pharmacies, average price $70 with a standard deviation of $14 (V² 0.04), "
                 "virtually certain (z = 3) to within 10% => 36"},
                pharmacies, 36),
        precise({"pass-420-ex2-moore-mccabe",
                 "PASS chapter 420, Example 2 (printed p. 420-7), validation against Moore & "
                 "McCabe 1999",
                 "known standard deviation 3, half-width 2, 95%, infinite population => 9"},
                RawValues().set("sd", 3).set("half_width_target", 2).set("alpha", 0.05), 9),
        precise({"pass-420-ex3-ostle-malone",
                 "PASS chapter 420, Example 3 (printed p. 420-8), validation against Ostle & "
                 "Malone 1988",
                 "known standard deviation 7, half-width 5, 95%, infinite population => 8"},
                RawValues().set("sd", 7).set("half_width_target", 5).set("alpha", 0.05), 8),
    };
}

std::vector<Fixture> SurveyMeanSimpleRandom::fixtures() const {
    return survey_mean_simple_random_examples();
}

}  // namespace sorvelt::epidemiology
