// The published worked examples of "cluster-stepped-wedge-means": PASS
// chapter 489's powers and sizes on both axes, which reproduce Revodiz &
// Zororuro's tables and Ruza et al.'s balanced search, and Vediri et al.'s
// closed-cohort trial with its correlation between cell means.

#include <array>
#include <string>

#include "methods/cluster/stepped_wedge_means/stepped_wedge_means.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::cluster {
namespace {

using example::num;

// The entries shared by all the examples. None sets "variance_is", so the sd is read as the total:
// with sd 1 and ICC 0.01, the between-cluster part is 0.01 and the within-cluster part 0.99.
RawValues effect(double difference, double sd) {
    return RawValues().set("difference", difference).set("sd", sd).set("alpha", 0.05);
}

// Power at given sizes. In the first row, 10 clusters over 5 steps are seen in 6 periods, so 17
// per cluster-period makes 10 × 6 × 17 = 1020 participants.
void add_example_1(std::vector<Fixture>& out) {
    struct Row {
        double icc, m, power;
    };
    constexpr std::array<Row, 4> rows = {
        {{0.01, 17, 0.54844}, {0.1, 17, 0.48864}, {0.01, 50, 0.91489}, {0.1, 50, 0.90211}}};
    for (const Row& row : rows) {
        RawValues v = effect(0.2, 1)
                          .set("clusters", 10)
                          .set("icc", row.icc)
                          .set("participants_per_cluster_period", row.m);
        // The powers are printed to five decimals, so the tolerance is half a unit of the fifth.
        // The entries can be moved out because v is built anew for each row.
        out.push_back(example::expecting(
            {"pass-489-example-1-icc" + num(row.icc) + "-m" + num(row.m),
             "PASS chapter 489, Example 1 (Revodiz & Zororuro 2016, Table 5)",
             "10 clusters, 5 steps, " + num(row.m) + " per cluster per period, ICC " +
                 num(row.icc) + ", a standardised difference of 0.2, two-sided 0.05 => power " +
                 num(row.power)},
            InferenceTarget::power, {}, std::move(example::count(v, "steps", 5)), "power",
            row.power, 5e-6));
    }
}

// Solves for the clusters, which are therefore not entered. The answers include numbers the steps
// do not divide, such as 85 over 2 steps and 17 over 9, so the placing of leftover clusters is
// exercised too.
void add_example_3(std::vector<Fixture>& out) {
    struct Row {
        std::int64_t steps;
        double icc, clusters;
    };
    constexpr std::array<Row, 4> rows = {
        {{2, 0.01, 85}, {2, 0.25, 85}, {9, 0.01, 17}, {9, 0.25, 18}}};
    for (const Row& row : rows) {
        RawValues v = effect(0.2, 1)
                          .set("participants_per_cluster_period", 10)
                          .set("power_target", 0.8)
                          .set("icc", row.icc);
        out.push_back(example::sized(
            {"pass-489-example-3-s" + std::to_string(row.steps) + "-icc" + num(row.icc),
             "PASS chapter 489, Example 3 (Revodiz & Zororuro 2016, Table 3)",
             std::to_string(row.steps) + " steps, 10 per cluster per period, ICC " + num(row.icc) +
                 ", a standardised difference of 0.2, 80% power => " + num(row.clusters) +
                 " clusters"},
            {}, std::move(example::count(v, "steps", row.steps)), row.clusters, "clusters"));
    }
}

// The clusters do not rise steadily with the ICC: they go from 8 at 0 to 12 at 0.1, then fall to 7
// at 0.5. The first row also covers an ICC of exactly 0, the lowest the design accepts.
void add_example_4(std::vector<Fixture>& out) {
    constexpr std::array<std::pair<double, double>, 6> rows = {
        {{0, 8}, {0.1, 12}, {0.2, 11}, {0.3, 10}, {0.4, 9}, {0.5, 7}}};
    for (const auto& [icc, clusters] : rows) {
        // A negative effect, with the treatment mean below the control mean; its size is 0.3785 /
        // 1.55, about 0.244 standard deviations.
        RawValues v = effect(-0.3785, 1.55)
                          .set("participants_per_cluster_period", 20)
                          .set("power_target", 0.8)
                          .set("icc", icc);
        out.push_back(example::sized(
            {"pass-489-example-4-icc" + num(icc),
             "PASS chapter 489, Example 4 (Ruza et al. 2015, Table 1)",
             "5 steps, 20 per cluster per period, σ 1.55, a difference of −0.3785, ICC " +
                 num(icc) + ", 80% power => " + num(clusters) + " clusters by the balanced search"},
            {}, std::move(example::count(v, "steps", 5)), clusters, "clusters"));
    }
}

// Solves the other axis: the clusters are entered and the participants per cluster-period are left
// out. Here the steps divide the clusters evenly, 15 per step for 30 over 2 and 12 for 60 over 5.
void add_example_5(std::vector<Fixture>& out) {
    struct Row {
        double clusters;
        std::int64_t steps;
        double icc, m;
    };
    constexpr std::array<Row, 4> rows = {
        {{30, 2, 0.01, 31}, {30, 2, 0.25, 29}, {60, 5, 0.01, 5}, {60, 5, 0.25, 5}}};
    for (const Row& row : rows) {
        RawValues v = effect(0.2, 1)
                          .set("power_target", 0.8)
                          .set("clusters", row.clusters)
                          .set("icc", row.icc);
        // The ICC is part of the id because rows come in pairs with the same clusters and steps.
        out.push_back(example::sized(
            {"pass-489-example-5-k" + num(row.clusters) + "-s" + std::to_string(row.steps) +
                 "-icc" + num(row.icc),
             "PASS chapter 489, Example 5 (Revodiz & Zororuro 2016, Table 4)",
             num(row.clusters) + " clusters, " + std::to_string(row.steps) + " steps, ICC " +
                 num(row.icc) + ", a standardised difference of 0.2, 80% power => " + num(row.m) +
                 " per cluster per period"},
            {}, std::move(example::count(v, "steps", row.steps)), row.m,
            "participants_per_cluster_period"));
    }
}

// The one example away from the default structure and cohort. A single set of entries serves two
// fixtures, one checking the power and one the correlation between cell means.
void add_closed_cohort(std::vector<Fixture>& out) {
    RawValues v = effect(2, 5)
                      .set("icc", 0.33)
                      .set("power_target", 0.8)
                      .set("clusters", 12)
                      .set("participants_per_cluster_period", 10)
                      .set("cluster_autocorrelation", 0.9)
                      .set("individual_autocorrelation", 0.7);
    example::count(v, "steps", 3);
    // Both choices are needed for the autocorrelations to count: the cluster one is not read under
    // the exchangeable structure, and the individual one is read for a closed cohort.
    example::choose(v, "correlation_structure", "block_exchangeable");
    example::choose(v, "cohort", "closed_cohort");
    const std::string source =
        "Vediri, Zavuzizava, ro Duzi & Zedazaro 2016, §4.1 (Statistics in Medicine 35)";
    const std::string inputs =
        "three-step closed cohort, m 10, ICC 0.33, CAC 0.9, IAC 0.7, δ 2, σ 5, 5% => ";
    // v is copied here and moved only into the second fixture, so the order of the two matters.
    // The power is printed as 89.3%, hence a tolerance of half a unit in the third decimal.
    out.push_back(example::expecting(
        {"vediri-2016-girls-on-the-go-power", source, inputs + "power 89.3% at 12 clusters"},
        InferenceTarget::power, {}, v, "power", 0.893, 0.0005));
    // With the total variance as 1, the between part is 0.33 and the within part of a cell mean
    // 0.67 / 10 = 0.067. The part shared across periods is 0.9 × 0.33 + 0.7 × 0.067 = 0.3439, and
    // 0.3439 / 0.397 = 0.8662.
    out.push_back(example::expecting(
        {"vediri-2016-girls-on-the-go-cell_mean_correlation", source,
         inputs + "the correlation between two cell means, r_CC = 0.8662"},
        InferenceTarget::power, {}, std::move(v), "cell_mean_correlation", 0.8662, 5e-5));
}

}  // namespace

std::vector<Fixture> ClusterSteppedWedgeMeans::fixtures() const {
    std::vector<Fixture> out;
    add_example_1(out);
    add_example_3(out);
    add_example_4(out);
    add_example_5(out);
    add_closed_cohort(out);
    return out;
}

}  // namespace sorvelt::cluster
