// The published worked examples of "meta-paired-means": PASS chapters 638
// and 639, each sizing a review for 90% power and then giving the power of
// the review found, and each chapter's second example.

#include <string>
#include <vector>

#include "methods/meta/paired_means/paired_means.hpp"
#include "methods/meta/review_examples.hpp"

namespace sorvelt::meta {
namespace {

using example::num;

// One published line: the study count is both the answer expected of the sizing and the input from
// which the power is recomputed.
struct Row {
    double delta;
    double studies;
    double power;
};

// Leaves out the study count, the power target and the heterogeneity, which each example adds for
// itself.
RawValues review_inputs(double delta) {
    return RawValues()
        .set("standardised_difference", delta)
        .set("pairs_per_study", 25)
        .set("correlation", 0.3)
        .set("alpha", 0.05);
}

}  // namespace

std::vector<Fixture> MetaPairedMeans::fixtures() const {
    std::vector<Fixture> out;
    const std::string pass_638 = "PASS chapter 638, Example 1 (printed p. 638-5)";
    // Each row adds two fixtures, a sizing and a power check, so this loop yields six. For δ 0.2
    // the pooled standard error is √(0.05712/16) ≈ 0.0598, and δ over it, less 1.96, is about
    // 1.387, which gives the power 0.917.
    for (const Row& row : {Row{0.2, 16, 0.91733}, Row{0.3, 7, 0.90677}, Row{0.4, 4, 0.902}}) {
        add_sized_review(
            out, "pass-638-ex1-d" + num(row.delta), pass_638,
            "fixed effect, 25 pairs per study, r 0.3, δ " + num(row.delta) + ", 90% power",
            review_inputs(row.delta), 0.9, row.studies, row.power);
    }
    // The tolerance is just over half a unit in the fifth decimal, the precision to which the
    // power is printed.
    out.push_back(
        review_power({"pass-638-ex2-power", "PASS chapter 638, Example 2 (printed p. 638-8)",
                      "fixed effect, 10 studies of 25 pairs, r 0.3, δ 0.2 => power 0.75375"},
                     review_inputs(0.2).set("studies", 10), 0.75375, 0.000006));
    const std::string pass_639 = "PASS chapter 639, Example 1 (printed p. 639-5)";
    // The ratio 0.667 raises the variance of each study's effect to 1.667 times its within-study
    // part, hence 26 studies where the fixed-effect model needs 16 at δ 0.2.
    for (const Row& row : {Row{0.2, 26, 0.91067}, Row{0.3, 12, 0.91424}, Row{0.4, 7, 0.91513}}) {
        add_sized_review(out, "pass-639-ex1-d" + num(row.delta), pass_639,
                         "random effects R 0.667, 25 pairs per study, r 0.3, δ " + num(row.delta) +
                             ", 90% power",
                         with_ratio(review_inputs(row.delta), 0.667), 0.9, row.studies, row.power);
    }
    out.push_back(
        review_power({"pass-639-ex2-power", "PASS chapter 639, Example 2 (printed p. 639-8)",
                      "random effects R 1, 10 studies of 25 pairs, r 0.3, δ 0.2 => power "
                      "0.4646997"},
                     with_ratio(review_inputs(0.2), 1).set("studies", 10), 0.4646997, 0.000006));
    return out;
}

}  // namespace sorvelt::meta
