// The published worked examples of "meta-mean-difference": PASS chapters
// 630, 631, 643 and 644, each sizing a review for 90% power and then giving
// the power of the review found, Hedges and Pigott's two examples as PASS
// reproduces them, Griffin's fixed-effect review and Harrer et al.'s pair.

#include <string>
#include <vector>

#include "methods/meta/mean_difference/mean_difference.hpp"
#include "methods/meta/review_examples.hpp"

namespace sorvelt::meta {
namespace {

using example::num;

// One sized review and its power: the value that varies, the studies found
// and the power PASS prints at them.
struct Row {
    // Holds δ in the tables of chapters 630 and 643, R in chapter 631 and I² in chapter 644.
    double varied;
    double studies;
    double power;
};

// PASS's cluster-randomised studies: ICC 0.04, clusters of 15, CV 0.65.
RawValues clustered(RawValues values) {
    // These figures give a design effect of 1 + ((1 + 0.65²) × 15 − 1) × 0.04 = 1.8135.
    return with_clusters(std::move(values), 0.04, 15, 0.65);
}

// Sets no heterogeneity, so τ² keeps its default of 0 and the review is fixed-effect unless a
// caller adds R or I². The number of studies is likewise left for the caller to set or solve for.
RawValues review_inputs(double delta, double per_group) {
    return RawValues()
        .set("standardised_difference", delta)
        .set("participants_per_group", per_group)
        .set("alpha", 0.05);
}

}  // namespace

std::vector<Fixture> MetaMeanDifference::fixtures() const {
    std::vector<Fixture> out;
    const std::string pass_630 = "PASS chapter 630, Example 1 (printed p. 630-5)";
    // By hand for δ 0.3: v = 0.0809, and ten studies give a standard error of √0.00809 ≈ 0.0899.
    // Then 0.3/0.0899 − 1.96 ≈ 1.375, whose normal probability is 0.9155. Nine studies reach only
    // about 0.886, so ten is the smallest count for 90%.
    for (const Row& row : {Row{0.2, 22, 0.91124}, Row{0.3, 10, 0.9155}, Row{0.4, 6, 0.92922}}) {
        add_sized_review(
            out, "pass-630-ex1-d" + num(row.varied), pass_630,
            "fixed effect, groups of 25, δ " + num(row.varied) + ", 90% power two-sided",
            review_inputs(row.varied, 25), 0.9, row.studies, row.power);
    }
    // The ratio of 3 turns 12 into a second group of 36, so v = 48/432 + 0.04/96 ≈ 0.1115. The
    // closing 6e-6 is just above half a unit in the fifth decimal, the most that rounding to
    // 0.71934 can hide.
    out.push_back(review_power({"pass-630-ex2-hedges-pigott-p207",
                                "Hedges & Pigott 2001 p. 207, as PASS chapter 630 Example 2 "
                                "reproduces it (printed p. 630-7)",
                                "fixed effect, 18 studies with groups of 12 and 36, δ 0.2 => power "
                                "0.71934 (0.72 in the paper)"},
                               review_inputs(0.2, 12).set("group_size_ratio", 3).set("studies", 18),
                               0.71934, 6e-6));

    const std::string pass_631 = "PASS chapter 631, Example 1 (printed p. 631-5)";
    // The row with R = 0 repeats the fixed-effect result for δ 0.3, ten studies and 0.9155, so it
    // ties the ratio spelling to the fixed-effect model. R = 1 doubles the variance per study and
    // raises the count to 19.
    for (const Row& row : {Row{0, 10, 0.9155}, Row{0.333, 13, 0.90888}, Row{0.667, 16, 0.90451},
                           Row{1, 19, 0.90164}}) {
        add_sized_review(out, "pass-631-ex1-r" + num(row.varied), pass_631,
                         "random effects R " + num(row.varied) + ", groups of 25, δ 0.3, 90% power",
                         with_ratio(review_inputs(0.3, 25), row.varied), 0.9, row.studies,
                         row.power);
    }
    // The same review as the fixed-effect one of 12 against 36, with the variance per study
    // multiplied by 1.333; that alone lowers the power from 0.71934 to 0.59513.
    out.push_back(review_power(
        {"pass-631-ex2-hedges-pigott-p213",
         "Hedges & Pigott 2001 p. 213, as PASS chapter 631 Example 2 "
         "reproduces it (printed p. 631-7)",
         "random effects R 0.333, 18 studies with groups of 12 and 36, δ 0.2 => "
         "power 0.59513 (0.60 in the paper)"},
        with_ratio(review_inputs(0.2, 12), 0.333).set("group_size_ratio", 3).set("studies", 18),
        0.59513, 6e-6));

    const std::string pass_643 = "PASS chapter 643, Example 1 (printed p. 643-5)";
    for (const Row& row : {Row{0.1, 26, 0.9061}, Row{0.15, 12, 0.91573}, Row{0.2, 7, 0.92428}}) {
        // The 150 per group is the entered size, 10 clusters of 15; the design effect is applied
        // later, when the study is built.
        add_sized_review(
            out, "pass-643-ex1-d" + num(row.varied), pass_643,
            "fixed effect, cluster-randomised studies (10 clusters of 15 per group, CV 0.65, "
            "ICC 0.04), δ " +
                num(row.varied) + ", 90% power",
            clustered(review_inputs(row.varied, 150)), 0.9, row.studies, row.power);
    }
    // Feeds the 26 studies found in the first row of the table back in as an input. The allowance
    // is wider here, 6e-5, because 0.9061 has only four decimals.
    out.push_back(
        review_power({"pass-643-ex2-power", "PASS chapter 643, Example 2 (printed p. 643-7)",
                      "26 cluster-randomised studies, δ 0.1 => power 0.9061 (design effect "
                      "1.8135, effective groups of 82.713)"},
                     clustered(review_inputs(0.1, 150)).set("studies", 26), 0.9061, 6e-5));

    const std::string pass_644 = "PASS chapter 644, Example 1 (printed p. 644-6)";
    // I² multiplies the variance per study by 1/(1 − I²). At 0.25 that is 4/3, so 16 studies match
    // the 12 of the fixed-effect row for δ 0.15 and share its power, 0.91573. At 0.5 and 0.75 it
    // is 2 and 4, so 23 and 46 studies have equal power.
    for (const Row& row : {Row{0.25, 16, 0.91573}, Row{0.5, 23, 0.90434}, Row{0.75, 46, 0.90434}}) {
        add_sized_review(out, "pass-644-ex1-i2-" + num(row.varied), pass_644,
                         "random effects I² " + num(row.varied) +
                             ", cluster-randomised studies, δ 0.15, 90% power",
                         with_i_squared(clustered(review_inputs(0.15, 150)), row.varied), 0.9,
                         row.studies, row.power);
    }
    out.push_back(
        review_power({"pass-644-ex2-power", "PASS chapter 644, Example 2 (printed p. 644-10)",
                      "23 cluster-randomised studies, I² 0.5, δ 0.15 => power 0.90434"},
                     with_i_squared(clustered(review_inputs(0.15, 150)), 0.5).set("studies", 23),
                     0.90434, 6e-6));

    // The power is given to seven decimals, hence the much tighter 5e-8.
    out.push_back(
        review_power({"griffin-2021-p31-fixed",
                      "Griffin 2021, The Quantitative Methods for Psychology 17:24-39, p. 31",
                      "fixed effect, twenty studies of 20 against 20, δ 0.4, two-sided 0.05 "
                      "=> power 0.9998643"},
                     review_inputs(0.4, 20).set("studies", 20), 0.9998643, 5e-8));
    const std::string harrer =
        "Harrer, Cuijpers, Furukawa & Ebert 2021, Doing Meta-Analysis with R, §14.1-14.2";
    out.push_back(
        review_power({"harrer-2021-14-fixed", harrer,
                      "fixed heterogeneity, ten studies of 25 against 25, δ 0.2, two-sided "
                      "0.05 => power 0.6066"},
                     review_inputs(0.2, 25).set("studies", 10), 0.6066, 5e-5));
    // This case shows that both tails count: the near one gives about 0.40751 and the far one
    // about 0.00011, and only their sum rounds to 0.4076.
    out.push_back(review_power({"harrer-2021-14-moderate", harrer,
                                "moderate heterogeneity, ten studies of 25 against 25, δ 0.2, "
                                "two-sided 0.05 => power 0.4076"},
                               with_ratio(review_inputs(0.2, 25), 0.67).set("studies", 10), 0.4076,
                               5e-5));
    return out;
}

}  // namespace sorvelt::meta
