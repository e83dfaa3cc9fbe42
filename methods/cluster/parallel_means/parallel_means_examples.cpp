// The published worked examples of "cluster-parallel-means": PASS chapter
// 482's powers for uneven clusters, its reproduction of Donner and Klar's
// cluster-level t and of Campbell and Walters's sizes, and Ruda's
// school-based activity programme sized by the normal approximation.

#include <array>
#include <cmath>
#include <string>

#include "methods/cluster/parallel_means/parallel_means.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::cluster {
namespace {

using example::choose;
using example::num;

// Builds the inputs the examples have in common, with alpha held at 0.05 throughout. It sets no
// size and no target: the power examples add clusters_per_arm and cluster_size to the result, and
// the sizing examples add cluster_size and power_target and leave the clusters to be solved.
RawValues design(double difference, double sd, double icc, double cv, std::string_view analysis) {
    RawValues v = RawValues()
                      .set("difference", difference)
                      .set("sd", sd)
                      .set("icc", icc)
                      .set("cluster_size_cv", cv)
                      .set("alpha", 0.05);
    // The move lets the finished set be moved into the return value instead of copied.
    return std::move(choose(v, "analysis", analysis));
}

Fixture power_at(example::Texts texts, RawValues values, double expected) {
    return example::expecting(std::move(texts), InferenceTarget::power, {}, std::move(values),
                              "power", expected, 0.00005);
}

void add_uneven_clusters(std::vector<Fixture>& out) {
    struct Row {
        double k, m, power;
    };
    // The pairs show why clusters count for more than their size. 5 clusters of 10 and 10 clusters
    // of 5 both hold 50 participants per arm, but the design effect is 1.09 in the first and 1.04
    // in the second, and the power rises from 0.6439 to 0.6714.
    constexpr std::array<Row, 8> rows = {{{5, 5, 0.3908},
                                          {5, 10, 0.6439},
                                          {10, 5, 0.6714},
                                          {10, 10, 0.9115},
                                          {15, 5, 0.8399},
                                          {15, 10, 0.9822},
                                          {20, 5, 0.9274},
                                          {20, 10, 0.9969}}};
    for (const Row& row : rows) {
        // The id is built from k and m alone, so a new row needs a pair not yet in the table.
        out.push_back(
            power_at({"pass-482-ex1-k" + num(row.k) + "-m" + num(row.m),
                      "PASS chapter 482, Example 1 (printed p. 482-4)",
                      "difference 1, SD 2, ICC 0.01, CV 0.65, " + num(row.k) + " clusters of " +
                          num(row.m) + " per arm, subject-level t => power " + num(row.power)},
                     design(1, 2, 0.01, 0.65, "t_subjects")
                         .set("clusters_per_arm", row.k)
                         .set("cluster_size", row.m),
                     row.power));
    }
}

// Three clusters per arm leave the cluster-level t with 3 + 3 − 2 = 4 degrees of freedom at each
// of these cluster sizes, so the power climbs only through the smaller standard error.
void add_donner_klar(std::vector<Fixture>& out) {
    constexpr std::array<std::pair<double, double>, 3> rows = {
        {{100, 0.4301}, {300, 0.7924}, {500, 0.9091}}};
    for (const auto& [m, power] : rows) {
        out.push_back(power_at(
            {"pass-482-ex2-donner-klar-m" + num(m),
             "PASS chapter 482, Example 2 (printed p. 482-6), reproducing Donner & Klar 1996 p. "
             "436",
             "difference 0.2, SD 1, ICC 0.001, 3 clusters of " + num(m) +
                 " per arm, cluster-level t => power " + num(power)},
            design(0.2, 1, 0.001, 0, "t_clusters")
                .set("clusters_per_arm", 3)
                .set("cluster_size", m),
            power));
    }
}

void add_campbell_walters(std::vector<Fixture>& out) {
    // Each pair is a CV and the clusters per arm it needs. With λ = 0.5/1.45, about 0.345, a CV of
    // 0.725 gives CV²λ(1 − λ) of about 0.119 and a factor of about 1.135, which takes 29 clusters
    // to 33.
    constexpr std::array<std::pair<double, double>, 2> rows = {{{0, 29}, {0.725, 33}}};
    for (const auto& [cv, clusters] : rows) {
        out.push_back(example::sized(
            {"pass-482-ex3-campbell-walters-cv" + num(cv),
             "PASS chapter 482, Example 3 (printed p. 482-7), reproducing Campbell & Walters 2014 "
             "p. 71",
             "difference 0.3247, SD 1, ICC 0.05, clusters of 10, CV " + num(cv) +
                 ", 90% power => " + num(clusters) + " clusters per arm"},
            {},
            design(0.3247, 1, 0.05, cv, "t_subjects")
                .set("cluster_size", 10)
                .set("power_target", 0.9),
            clusters, "clusters_per_arm"));
    }
}

// The source gives a variance, so its square root is entered as the SD. By hand: (1.960 + 0.842)²
// × 2 × 0.6 / 0.2² is about 235.5 children per group, the design effect 1 + 19 × 0.2 = 4.8 makes
// that about 1130, and 1130/20 = 56.5 rounds up to 57 schools.
Fixture ruda_bone_density() {
    return example::sized(
        {"ruda-15.1-bone-density",
         "Ruda, Vodi, Vazu & Zodovazozo 2017, Example 15.1 (printed p. 340)",
         "school-level activity programme: 20 children per school, difference 0.2 z-score units, "
         "variance 0.6, ICC 0.2, 80% power by the normal approximation => 57 schools per group"},
        {},
        design(0.2, std::sqrt(0.6), 0.2, 0, "z").set("cluster_size", 20).set("power_target", 0.8),
        57, "clusters_per_arm");
}

}  // namespace

std::vector<Fixture> ClusterParallelMeans::fixtures() const {
    std::vector<Fixture> out;
    add_uneven_clusters(out);
    add_donner_klar(out);
    add_campbell_walters(out);
    out.push_back(ruda_bone_density());
    return out;
}

}  // namespace sorvelt::cluster
