// The published worked examples of "cluster-matched-proportions": Ruda's
// paired hospitals, and PASS chapter 158's pairs with Hayes and Moulton's two
// extra pairs, whose inputs (two proportions and the coefficient of
// variation k of the cluster proportions within a pair) are turned into this
// method's difference and between-cluster standard deviation.

#include <array>
#include <cmath>

#include "methods/cluster/matched_proportions/matched_proportions.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::cluster {
namespace {

using example::choose;
using example::fixed;
using example::num;

RawValues paired(double p_control, double difference, double sd_between, double cluster_size,
                 double power) {
    RawValues v = RawValues()
                      .set("p_control", p_control)
                      .set("difference", difference)
                      .set("sd_between_pair", sd_between)
                      .set("cluster_size", cluster_size)
                      .set("power_target", power)
                      .set("alpha", 0.05);
    return std::move(choose(v, "cluster_design", "matched_pair"));
}

// PASS 158's inputs: the control proportion a, the difference b − a and the
// between-cluster standard deviation √((a² + b²)·k²·m/(2(m − 1))), which
// equates this method's between-cluster part 2σ_bm²(m − 1)/m with k²(a² + b²),
// with the correction.
RawValues pass_158(double a, double b, double k, double m, double power) {
    RawValues v =
        paired(a, b - a, std::sqrt((a * a + b * b) * k * k * m / (2 * (m - 1))), m, power);
    return std::move(choose(v, "pair_correction", "hayes_moulton"));
}

Fixture pairs_of(example::Texts texts, RawValues values, double expected) {
    return example::sized(std::move(texts), {}, std::move(values), expected, "cluster_pairs");
}

}  // namespace

std::vector<Fixture> ClusterMatchedProportions::fixtures() const {
    std::vector<Fixture> out;
    out.push_back(pairs_of({"ruda-15.5-paired-hospitals",
                            "Ruda, Vodi, Vazu & Zodovazozo 2017, Example 15.5 (printed p. 345)",
                            "SSI rate 1% reduced to 0.75%, hospitals paired down to a within-pair "
                            "rate SD of 0.75%, 2,750 procedures each, 90% power => 200 hospital "
                            "pairs"},
                           paired(0.01, -0.0025, 0.0075, 2750, 0.9), 200));
    constexpr std::array<std::pair<double, double>, 10> rows = {{{0.05, 4},
                                                                 {0.10, 6},
                                                                 {0.15, 8},
                                                                 {0.20, 12},
                                                                 {0.25, 17},
                                                                 {0.30, 23},
                                                                 {0.35, 30},
                                                                 {0.40, 38},
                                                                 {0.45, 47},
                                                                 {0.50, 57}}};
    for (const auto& [k, pairs] : rows) {
        out.push_back(pairs_of(
            {"pass-158-example-1-cvm" + fixed(k, 2),
             "PASS 2026 chapter 158, Example 1 (printed p. 158-5)",
             "Proportions 0.80 against 0.58, 80 per cluster, within-pair CV " + fixed(k, 2) +
                 ", two-sided 0.05, power 0.90, with Hayes & Moulton's two extra pairs => " +
                 num(pairs) + " pairs"},
            pass_158(0.8, 0.58, k, 80, 0.9), pairs));
    }
    out.push_back(pairs_of({"pass-158-example-2-hayes-moulton",
                            "PASS 2026 chapter 158, Example 2 (printed p. 158-7), validating Hayes "
                            "& Moulton 2009",
                            "Proportions 0.02 against 0.01, 1,000 per cluster, within-pair CV "
                            "0.25, two-sided 0.05, power 0.80, with Hayes & Moulton's two extra "
                            "pairs => 7 pairs (6.8)"},
                           pass_158(0.02, 0.01, 0.25, 1000, 0.8), 7));
    return out;
}

}  // namespace sorvelt::cluster
