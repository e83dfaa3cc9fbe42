// The published worked examples of "cluster-matched-means": Ruda's paired
// schools, and PASS chapter 491's pairs with Hayes and Moulton's two extra
// pairs, whose inputs (two means, two within-cluster standard deviations and
// the coefficient of variation of the cluster means within a pair) are
// turned into this method's difference and two standard deviations.

#include <array>
#include <cmath>

#include "methods/cluster/matched_means/matched_means.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::cluster {
namespace {

using example::choose;
using example::fixed;
using example::num;

RawValues paired(double difference, double sd_within, double sd_between, double cluster_size,
                 double power) {
    RawValues v = RawValues()
                      .set("difference", difference)
                      .set("sd_within", sd_within)
                      .set("sd_between_pair", sd_between)
                      .set("cluster_size", cluster_size)
                      .set("power_target", power)
                      .set("alpha", 0.05);
    return std::move(choose(v, "cluster_design", "matched_pair"));
}

// PASS 491's inputs: the difference μ₁ − μ₂, the within-cluster standard
// deviation √((σ₁² + σ₂²)/2) and the between-cluster one CV·√((μ₁² + μ₂²)/2),
// with the correction.
RawValues pass_491(double mu1, double mu2, double sd1, double sd2, double cv, double m,
                   double power) {
    RawValues v = paired(mu1 - mu2, std::sqrt((sd1 * sd1 + sd2 * sd2) / 2),
                         cv * std::sqrt((mu1 * mu1 + mu2 * mu2) / 2), m, power);
    return std::move(choose(v, "pair_correction", "hayes_moulton"));
}

Fixture pairs_of(example::Texts texts, RawValues values, double expected) {
    return example::sized(std::move(texts), {}, std::move(values), expected, "cluster_pairs");
}

}  // namespace

std::vector<Fixture> ClusterMatchedMeans::fixtures() const {
    std::vector<Fixture> out;
    out.push_back(pairs_of({"ruda-15.4-paired-schools",
                            "Ruda, Vodi, Vazu & Zodovazozo 2017, Example 15.4 (printed p. 344)",
                            "schools paired on location, income and composition: 20 children "
                            "each, difference 0.2 z-score units, within-school variance 0.48, "
                            "within-pair between-school variance 0.05, 80% power => 30 pairs "
                            "where Ruda prints 29"},
                           paired(0.2, std::sqrt(0.48), std::sqrt(0.05), 20, 0.8), 30));
    constexpr std::array<std::pair<double, double>, 10> rows = {{{0.05, 5},
                                                                 {0.10, 11},
                                                                 {0.15, 20},
                                                                 {0.20, 33},
                                                                 {0.25, 50},
                                                                 {0.30, 71},
                                                                 {0.35, 95},
                                                                 {0.40, 124},
                                                                 {0.45, 156},
                                                                 {0.50, 191}}};
    for (const auto& [cv, pairs] : rows) {
        out.push_back(pairs_of(
            {"pass-491-example-1-cvm" + fixed(cv, 2),
             "PASS 2026 chapter 491, Example 1 (printed p. 491-5)",
             "Means 8.4 against 7.1, within-cluster SD 2.8, 120 per cluster, within-pair CV " +
                 fixed(cv, 2) +
                 ", two-sided 0.05, power 0.90, with Hayes & Moulton's two extra pairs => " +
                 num(pairs) + " pairs"},
            pass_491(8.4, 7.1, 2.8, 2.8, cv, 120, 0.9), pairs));
    }
    out.push_back(pairs_of(
        {"pass-491-example-2-direct", "PASS 2026 chapter 491, Example 2 (printed p. 491-8)",
         "Means 4.5 against 5.7, within-cluster SDs 3.3 and 3.9, 200 per "
         "cluster, within-pair CV 0.25, two-sided 0.05, power 0.80, with Hayes "
         "& Moulton's two extra pairs => 21 pairs (20.678)"},
        pass_491(4.5, 5.7, 3.3, 3.9, 0.25, 200, 0.8), 21));
    return out;
}

}  // namespace sorvelt::cluster
