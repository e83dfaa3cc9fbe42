// The published worked examples of "cluster-parallel-survival": PASS chapter
// 699's powers, its reproductions of Xie and Waksman's example and of Gao
// and colleagues' sizes, and Xie and Waksman's Table I, every one entering
// the treated proportion surviving.

#include <array>

#include "methods/cluster/parallel_survival/parallel_survival.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::cluster {
namespace {

using example::fixed;
using example::num;

RawValues surviving(double control, double treatment, double icc) {
    RawValues v = RawValues()
                      .set("survival_control", control)
                      .set("survival_treatment", treatment)
                      .set("icc", icc)
                      .set("alpha", 0.05);
    v.select_variant("effect", "survival");
    return v;
}

// The tolerance is absolute and is chosen by the caller as half a unit in the last decimal its
// source prints.
Fixture power_at(example::Texts texts, RawValues values, double expected, double tolerance) {
    return example::expecting(std::move(texts), InferenceTarget::power, {}, std::move(values),
                              "power", expected, tolerance);
}

void add_pass_powers(std::vector<Fixture>& out) {
    struct Row {
        double k, m, power;
    };
    // The rows 15 by 8 and 20 by 4 share the power 0.1726 because clustering leaves them the same
    // information: 120 / 2.4 and 80 / 1.6 are both 50 effective participants per arm.
    constexpr std::array<Row, 10> rows = {{{5, 4, 0.0732},
                                           {5, 8, 0.0848},
                                           {10, 4, 0.1072},
                                           {10, 8, 0.1291},
                                           {15, 4, 0.14},
                                           {15, 8, 0.1726},
                                           {20, 4, 0.1726},
                                           {20, 8, 0.2157},
                                           {40, 4, 0.3004},
                                           {40, 8, 0.3817}}};
    // k and m are both in the id, which keeps the ten ids distinct. The tolerance 0.00005 is half
    // a unit of the fourth decimal.
    for (const Row& row : rows) {
        out.push_back(power_at(
            {"pass-699-ex1-k" + num(row.k) + "-m" + num(row.m),
             "PASS chapter 699, Example 1 (printed p. 699-4)",
             "S1 0.50, S2 0.60 (HR 0.737), ICC 0.20, " + num(row.k) + " clusters of " + num(row.m) +
                 " per arm => power " + num(row.power)},
            surviving(0.5, 0.6, 0.2).set("clusters_per_arm", row.k).set("cluster_size", row.m),
            row.power, 0.00005));
    }
}

// Each row holds two figures for one design. Only power, to four decimals, is compared with the
// result; printed is the coarser published figure and appears in the description alone.
void add_xie_waksman_example(std::vector<Fixture>& out) {
    struct Row {
        double icc, power, printed;
    };
    constexpr std::array<Row, 6> rows = {{{0, 0.9021, 0.9},
                                          {0.2, 0.8026, 0.8},
                                          {0.4, 0.709, 0.71},
                                          {0.6, 0.6291, 0.63},
                                          {0.8, 0.5628, 0.56},
                                          {0.9, 0.5341, 0.53}}};
    // The average cluster size of 2.7 enters unrounded, so at ICC 0.2 the design effect is 1 + 1.7
    // · 0.2 = 1.34. Rounding it to 3 would give 1.4 and miss the expected powers.
    for (const Row& row : rows) {
        out.push_back(power_at(
            {"pass-699-ex2-xie-waksman-icc" + num(row.icc),
             "PASS chapter 699, Example 2 (printed p. 699-6), reproducing Xie & Waksman 2003 p. "
             "2840",
             "S1 0.223, S2 0.129, 100 clusters per arm of an average 2.7, ICC " + num(row.icc) +
                 " => power " + fixed(row.power, 4) + ", which Xie & Waksman print as " +
                 num(row.printed)},
            surviving(0.223, 0.129, row.icc).set("clusters_per_arm", 100).set("cluster_size", 2.7),
            row.power, 0.00005));
    }
}

// These examples run the other way round: power_target goes in and clusters_per_arm is the answer,
// so that size must not be set among the inputs. Here the treated arm survives less, which puts
// the hazard ratio above 1, at ln 0.6 / ln 0.75 = 1.776.
void add_gao(std::vector<Fixture>& out) {
    constexpr std::array<std::pair<double, double>, 2> rows = {{{0.05, 82}, {0.1, 86}}};
    for (const auto& [icc, clusters] : rows) {
        out.push_back(example::sized(
            {"pass-699-ex3-gao-icc" + num(icc),
             "PASS chapter 699, Example 3 (printed p. 699-8), reproducing Gao et al. 2015 p. 49",
             "S1 0.75, S2 0.60, clusters of 2, ICC " + num(icc) + ", 80% power => " +
                 num(clusters) + " clusters per group"},
            {}, surviving(0.75, 0.6, icc).set("cluster_size", 2).set("power_target", 0.8), clusters,
            "clusters_per_arm"));
    }
}

// The table crosses four totals with six correlations, giving 24 fixtures. Half of n goes in as
// the clusters per arm, so the row for 200 is the design of add_xie_waksman_example again, held
// here to two decimals.
void add_xie_waksman_table(std::vector<Fixture>& out) {
    constexpr std::array<double, 6> iccs = {0, 0.2, 0.4, 0.6, 0.8, 0.9};
    struct Row {
        double n;
        std::array<double, 6> powers;
    };
    // The powers stand in the order of iccs and are paired with it by index, so a change to one
    // order needs the same change in the other. The 1 in the last row is a rounded figure: the
    // formula gives about 0.996 there, still within the tolerance of 0.005.
    constexpr std::array<Row, 4> rows = {{{100, {0.63, 0.51, 0.43, 0.37, 0.32, 0.3}},
                                          {200, {0.9, 0.8, 0.71, 0.63, 0.56, 0.53}},
                                          {300, {0.98, 0.93, 0.87, 0.8, 0.74, 0.71}},
                                          {400, {1, 0.98, 0.94, 0.9, 0.85, 0.82}}}};
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < iccs.size(); ++i) {
            out.push_back(power_at(
                {"xie-waksman-2003-table-1-n" + num(row.n) + "-icc" + num(iccs[i]),
                 "Xie & Waksman 2003, Table I (p. 2840)",
                 num(row.n) + " subjects (" + num(row.n / 2) +
                     " per arm), clusters of an average 2.7, S1 0.223, S2 0.129, ICC " +
                     num(iccs[i]) + ", two-sided 0.05 => computed power " + num(row.powers[i])},
                surviving(0.223, 0.129, iccs[i])
                    .set("clusters_per_arm", row.n / 2)
                    .set("cluster_size", 2.7),
                row.powers[i], 0.005));
        }
    }
}

}  // namespace

// The order here is the order of the returned list: 10 powers, 6 powers, 2 sizes and 24 powers.
std::vector<Fixture> ClusterParallelSurvival::fixtures() const {
    std::vector<Fixture> out;
    add_pass_powers(out);
    add_xie_waksman_example(out);
    add_gao(out);
    add_xie_waksman_table(out);
    return out;
}

}  // namespace sorvelt::cluster
