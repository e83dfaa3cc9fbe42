// The published worked examples of "cluster-parallel-proportions": PASS
// chapter 230's power table, its cluster size and cluster counts for a
// target power, its reproduction of Donner and Klar's pooled test, and
// Ruda's surgical-site infections.

#include <array>
#include <string>

#include "methods/cluster/parallel_proportions/parallel_proportions.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::cluster {
namespace {

using example::choose;
using example::fixed;
using example::num;

// Sets what the examples share, including the 5% significance level. Sizes and target power are
// left to the callers, since a solving example must omit the size it solves for.
RawValues proportions(double p_control, double difference, double icc, std::string_view variance) {
    RawValues v = RawValues()
                      .set("p_control", p_control)
                      .set("difference", difference)
                      .set("icc", icc)
                      .set("alpha", 0.05);
    return std::move(choose(v, "variance", variance));
}

// The base of PASS chapter 230's examples.
RawValues pass_base() {
    // Proportions of 0.44 and 0.51 with the unpooled variance. The examples by correlation set
    // "icc" again on top of this base.
    return proportions(0.44, 0.07, 0.02, "unpooled");
}

void add_power_table(std::vector<Fixture>& out) {
    constexpr std::array<double, 4> clusters = {10, 15, 20, 25};
    constexpr std::array<double, 5> sizes = {10, 20, 30, 40, 50};
    // Rows follow the clusters and columns the cluster sizes. The first cell can be traced by
    // hand: the variance factor 0.0118 puts the difference 0.915 standard errors from zero, the
    // near tail beyond 1.96 holds about 0.148 and the far tail 0.002, together 0.14998.
    constexpr std::array<std::array<double, 5>, 4> powers = {{
        {0.14998, 0.2233, 0.27777, 0.3193, 0.35181},
        {0.20158, 0.31063, 0.3887, 0.44611, 0.48963},
        {0.25316, 0.39437, 0.49061, 0.55827, 0.60761},
        {0.30407, 0.47271, 0.58119, 0.65365, 0.70424},
    }};
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        for (std::size_t j = 0; j < sizes.size(); ++j) {
            const double k = clusters[i];
            const double m = sizes[j];
            // Both sizes go into the id, as in "pass-230-ex1-k10-m10", which keeps the twenty
            // fixtures distinct. The tolerance is half a unit in the fifth decimal, the precision
            // of the table, so a computed power has to round to the listed figure.
            out.push_back(example::expecting(
                {"pass-230-ex1-k" + fixed(k, 0) + "-m" + fixed(m, 0),
                 "PASS chapter 230, Example 1 (printed p. 230-4)",
                 "p2 0.44, difference 0.07, ICC 0.02, " + fixed(k, 0) + " clusters of " +
                     fixed(m, 0) + " per arm, unpooled z => power " + num(powers[i][j])},
                InferenceTarget::power, {},
                pass_base().set("clusters_per_arm", k).set("cluster_size", m), "power",
                powers[i][j], 0.000005));
        }
    }
}

// Exercises the cluster size axis. At 281 participants the factor is 6.6 / 7025 and power just
// passes 90%; at 280 it is 6.58 / 7000 and power falls just short.
Fixture cluster_size_for_power() {
    return example::sized(
        {"pass-230-ex2-solve-cluster-size", "PASS chapter 230, Example 2 (printed p. 230-6)",
         "p2 0.44, difference 0.07, ICC 0.02, 25 clusters per arm, 90% power => 281 participants "
         "per cluster"},
        {}, pass_base().set("clusters_per_arm", 25).set("power_target", 0.9), 281, "cluster_size");
}

// Shows the clusters growing with the correlation at a fixed cluster size. At 0.025 the design
// effect is 1 + 299 · 0.025 = 8.475, which calls for about 30.07 clusters, hence 31.
void add_clusters_by_icc(std::vector<Fixture>& out) {
    constexpr std::array<std::pair<double, double>, 5> rows = {
        {{0.01, 15}, {0.015, 20}, {0.02, 25}, {0.025, 31}, {0.03, 36}}};
    for (const auto& [icc, clusters] : rows) {
        out.push_back(example::sized(
            {"pass-230-ex3-icc" + num(icc), "PASS chapter 230, Example 3 (printed p. 230-7)",
             "p2 0.44, difference 0.07, ICC " + num(icc) + ", clusters of 300, 90% power => " +
                 fixed(clusters, 0) + " clusters per arm"},
            {}, pass_base().set("icc", icc).set("cluster_size", 300).set("power_target", 0.9),
            clusters, "clusters_per_arm"));
    }
}

// The one fixture on the pooled variance, and one with a negative effect. The proportions 0.06 and
// 0.04 pool to 0.05, and with a design effect of 1.99 the search needs about 37.07 clusters, hence
// 38.
Fixture donner_klar() {
    return example::sized(
        {"pass-230-ex4-donner-klar",
         "PASS chapter 230, Example 4 (printed p. 230-8), reproducing Donner & Klar 2000 p. 63",
         "p2 0.06, difference −0.02, ICC 0.01, clusters of 100, 80% power by the pooled z => 38 "
         "clusters per arm"},
        {},
        proportions(0.06, -0.02, 0.01, "pooled").set("cluster_size", 100).set("power_target", 0.8),
        38, "clusters_per_arm");
}

// Rare outcomes in very large clusters: the design effect is 1 + 2749 · 0.01 = 28.49. The exact
// solution is about 302.08, so a whole count that reaches the target is 303 although the book
// gives about 302.
Fixture ruda_surgical_site_infection() {
    return example::sized(
        {"ruda-15.2-surgical-site-infection",
         "Ruda, Vodi, Vazu & Zodovazozo 2017, Example 15.2 (printed p. 341)",
         "SSI rate 1% reduced to 0.75%, ICC 0.01, 2,750 procedures per hospital, 90% power => "
         "303 hospitals per group where Ruda prints approximately 302"},
        {},
        proportions(0.01, -0.0025, 0.01, "unpooled")
            .set("cluster_size", 2750)
            .set("power_target", 0.9),
        303, "clusters_per_arm");
}

}  // namespace

// Gathers 28 fixtures that between them check power directly and solve along both size axes.
std::vector<Fixture> ClusterParallelProportions::fixtures() const {
    std::vector<Fixture> out;
    add_power_table(out);
    out.push_back(cluster_size_for_power());
    add_clusters_by_icc(out);
    out.push_back(donner_klar());
    out.push_back(ruda_surgical_site_infection());
    return out;
}

}  // namespace sorvelt::cluster
