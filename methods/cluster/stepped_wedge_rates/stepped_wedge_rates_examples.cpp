// The published worked examples of "cluster-stepped-wedge-rates": PASS
// chapter 441's powers of Revodiz & Varuriz's complete design of harms per
// patient-day and its reproduction of Ruza et al.'s clusters for a count
// outcome, with the paper's two tables, where the rate read as the total
// variance and as the within-cluster variance give different sizes. Every
// example enters the effect as a rate ratio.

#include <array>
#include <string>

#include "methods/cluster/stepped_wedge_rates/stepped_wedge_rates.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::cluster {
namespace {

using example::choose;
using example::count;
using example::num;

// The inputs common to all the examples. Selecting the "ratio" variant tells the conversion to
// derive the canonical difference from "ratio"; no difference is entered.
RawValues by_ratio(double rate, double ratio, double icc, std::int64_t steps) {
    RawValues v = RawValues()
                      .set("rate_control", rate)
                      .set("ratio", ratio)
                      .set("icc", icc)
                      .set("alpha", 0.05);
    v.select_variant("effect", "ratio");
    return std::move(count(v, "steps", steps));
}

// Here the sizes are given and power is the result: 20 clusters over 10 steps means 2 wards cross
// at each step, and only the patient-days per ward per period vary.
void add_harms(std::vector<Fixture>& out) {
    // Each pair is the exposure per ward per period and the published power, which rises with the
    // exposure.
    constexpr std::array<std::pair<double, double>, 7> rows = {{{200, 0.66869},
                                                                {210, 0.68893},
                                                                {220, 0.70818},
                                                                {230, 0.72645},
                                                                {240, 0.74377},
                                                                {250, 0.76017},
                                                                {260, 0.77569}}};
    for (const auto& [m, power] : rows) {
        // The size goes into the id to keep the seven ids distinct. The tolerance of 0.000005 is
        // half a unit in the fifth decimal, the precision the powers are printed to.
        out.push_back(example::expecting(
            {"pass-491-example-1-m" + num(m),
             "PASS chapter 441, Example 1 (Revodiz & Varuriz 2014 §4.4, the complete design)",
             "20 wards, 10 steps of 2, " + num(m) +
                 " patient-days per ward per period, 0.021 harms per patient-day, a rate ratio of "
                 "0.75, ICC 0.007 => power " +
                 num(power)},
            InferenceTarget::power, {},
            by_ratio(0.021, 0.75, 0.007, 10)
                .set("clusters", 20)
                .set("participants_per_cluster_period", m),
            "power", power, 0.000005));
    }
}

// No cluster count is set, since that is what these examples solve for; the target is 80% power at
// 20 participants per cluster per period.
RawValues ruza(double icc) {
    return by_ratio(1.5, 0.8, icc, 5)
        .set("participants_per_cluster_period", 20)
        .set("power_target", 0.8);
}

void add_pass_ruza(std::vector<Fixture>& out) {
    // Pairs of ICC and clusters. The count is not monotone: it climbs from 7 at ICC 0 to 11 at
    // 0.1, then falls back to 7 at 0.5, so a value out of line with its neighbours is not
    // necessarily a typing error.
    constexpr std::array<std::pair<double, double>, 6> rows = {
        {{0, 7}, {0.1, 11}, {0.2, 10}, {0.3, 9}, {0.4, 8}, {0.5, 7}}};
    for (const auto& [icc, clusters] : rows) {
        out.push_back(example::sized(
            {"pass-491-example-3-icc" + num(icc),
             "PASS chapter 441, Example 3 (Ruza et al. 2015, Table 1)",
             "5 steps, 20 per cluster per period, a rate of 1.5, a rate ratio of 0.8, ICC " +
                 num(icc) + ", 80% power => " + num(clusters) + " clusters"},
            {}, ruza(icc), clusters, "clusters"));
    }
}

// At these rates σ² is about 1.346. Read as the total, an ICC of 0.5 leaves only half of it, about
// 0.673, within clusters; read as the within-cluster variance, all of it stays there. That is why
// Table 2 stays at 13 clusters while Table 1 falls as the ICC grows.
void add_ruza_tables(std::vector<Fixture>& out) {
    // The table number is data, not just a label: it decides how the variance is read.
    struct Row {
        int table;
        double icc, clusters;
    };
    constexpr std::array<Row, 8> rows = {{{1, 0.1, 11},
                                          {1, 0.2, 10},
                                          {1, 0.3, 9},
                                          {1, 0.4, 8},
                                          {2, 0.2, 13},
                                          {2, 0.3, 13},
                                          {2, 0.4, 13},
                                          {2, 0.5, 13}}};
    for (const Row& row : rows) {
        RawValues v = ruza(row.icc);
        // Table 1 rows leave the option unset, which this method's own conversions read as
        // "total".
        if (row.table == 2) choose(v, "variance_is", "within");
        const std::string table = std::to_string(row.table);
        // ICCs 0.1 to 0.4 of Table 1 repeat rows of `add_pass_ruza`; the different id prefix keeps
        // the two sets apart.
        out.push_back(example::sized(
            {"ruza-2015-table-" + table + "-icc" + num(row.icc),
             "Ruza et al. 2015, Table " + table + " (count outcome, analytical power based on HH)",
             "5 steps, 20 per cluster per period, a rate of 1.5, a rate ratio of 0.8, the variance "
             "as the " +
                 std::string(row.table == 1 ? "total" : "within-cluster") + " variance, ICC " +
                 num(row.icc) + ", 80% power => " + num(row.clusters) + " clusters"},
            {}, std::move(v), row.clusters, "clusters"));
    }
}

}  // namespace

std::vector<Fixture> ClusterSteppedWedgeRates::fixtures() const {
    std::vector<Fixture> out;
    add_harms(out);
    add_pass_ruza(out);
    add_ruza_tables(out);
    return out;
}

}  // namespace sorvelt::cluster
