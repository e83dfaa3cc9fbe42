// The published worked examples of "survey-cluster-two-stage": Levy and
// Lemeshow's housing developments (one stage), nurse practitioners' patients
// (a total and a ratio, clusters of one size) and hospital deaths (a ratio,
// clusters of different sizes), each run as a full computation by the
// catalogue's validation.

#include "core/numeric/dist/normal.hpp"
#include "methods/epidemiology/survey_cluster_two_stage/survey_cluster_two_stage.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::epidemiology {
namespace {

// The first-stage inputs, the relative error and the level, in that order,
// then what is estimated.
RawValues first_stage(double clusters, double between, double mean, double error, double alpha,
                      std::string_view estimate) {
    // The keys are the parameter ids of the schema, so a renamed id has to be changed here too.
    // Nothing of the second stage is set: the caller adds its inputs and selects a variant on the
    // returned values.
    RawValues v = RawValues()
                      .set("clusters_population", clusters)
                      .set("variance_between", between)
                      .set("mean_per_cluster", mean)
                      .set("half_width_target", error)
                      .set("alpha", alpha);
    // The choice sets no number. A ratio differs from a total in the variance passed as between,
    // 328.76 against 567.44 for the same five centres, which the caller has to supply.
    example::choose(v, "estimate", estimate);
    return v;
}

// Fixes the size axis as the key under which the expected m is looked up, so a fixture is compared
// with a number of clusters.
Fixture precise(example::Texts texts, RawValues values, double m) {
    return example::precise(std::move(texts), {}, std::move(values), m,
                            std::string(survey_cluster_two_stage::size_axis));
}

}  // namespace

// The tests address these fixtures by position, so inserting one shifts the indices used there.
std::vector<Fixture> survey_cluster_two_stage_examples() {
    // "Virtual certainty": z = 3.
    const double certain = 2 * dist::norm_cdf(-3);
    // Solved for m, the relation is (M·V₁²/(M − 1) + B)/(ε²/z² + V₁²/(M − 1)), rounded up. For the
    // practitioners' total V₁² is 567.44/84.4² = 0.0797 and B is 0.0506, so m = (0.0996 +
    // 0.0506)/(0.0234 + 0.0199) = 3.47 and 4 is expected. For the hospitals B is
    // 0.00064/(10·65.1²), about 1.5e-8, and the first stage alone decides the 1.76.
    return {
        precise(
            {"levy-lemeshow-9.4-one-stage", "Levy & Lemeshow 2008, §9.4 (printed p. 254), Box 9.4",
             "persons over 65 in five housing developments: σ²₁ 6.8 about a mean of 34 a "
             "development, the total within 10% with virtual certainty => 2.85, so 3 "
             "developments"},
            first_stage(5, 6.8, 34, 0.1, certain, "total_or_mean")
                .select_variant("second_stage", "one_stage"),
            3),
        precise({"levy-lemeshow-10.1.5-total",
                 "Levy & Lemeshow 2008, §10.1.5 (printed pp. 289–291), relation (10.6)",
                 "patients seen by nurse practitioners: 5 health centres of 3 practitioners, 2 "
                 "sampled in each, σ²₁ 567.44 about 84.4 a centre, σ²₂ 160.27, the total within "
                 "30% at 95% => 3.47, so 4 centres"},
                first_stage(5, 567.44, 84.4, 0.3, 0.05, "total_or_mean")
                    .set("listing_units_per_cluster", 3)
                    .set("sampled_per_cluster", 2)
                    .set("variance_within", 160.27)
                    .select_variant("second_stage", "equal_sizes"),
                4),
        precise({"levy-lemeshow-10.1.5-ratio",
                 "Levy & Lemeshow 2008, §10.1.5 (printed p. 291), relation (10.7)",
                 "the proportion of those patients referred to a physician, σ²₁R 328.76 and "
                 "σ²₂R 25.82, within 30% at 95% => 1.88, so 2 centres"},
                first_stage(5, 328.76, 84.4, 0.3, 0.05, "ratio")
                    .set("listing_units_per_cluster", 3)
                    .set("sampled_per_cluster", 2)
                    .set("variance_within", 25.82)
                    .select_variant("second_stage", "equal_sizes"),
                2),
        precise({"levy-lemeshow-10.2.5-ratio",
                 "Levy & Lemeshow 2008, §10.2.5 (printed p. 316), relation (10.17)",
                 "the proportion of deaths among admissions with life-threatening conditions, "
                 "σ²₁R 81.39, second-stage sum 0.00064, within 30% with virtual certainty => "
                 "1.76, so 2 hospitals"},
                first_stage(10, 81.39, 65.1, 0.3, certain, "ratio")
                    .set("second_stage_sum", 0.00064)
                    .select_variant("second_stage", "unequal_sizes"),
                2),
    };
}

// Hands out the free function's list, so the examples can also be had without a method object.
std::vector<Fixture> SurveyClusterTwoStage::fixtures() const {
    return survey_cluster_two_stage_examples();
}

}  // namespace sorvelt::epidemiology
