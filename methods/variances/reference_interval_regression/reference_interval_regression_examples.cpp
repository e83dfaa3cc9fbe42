// The published worked examples of "reference-interval-regression": PASS
// chapter 821's grid of confidence levels and margins, its rerun of Bellera
// and Hanley's example, and Bellera and Hanley's sizes over the percentile
// and the covariate's spread, each run as a full computation by the
// catalogue's validation.

#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/variances/reference_interval_regression/reference_interval_regression.hpp"

namespace sorvelt::variances {
namespace {

using engine::format_num_en;

// The common inputs: a 95th-percentile limit against a 95% interval.
RawValues inputs(double alpha, double margin, double percentile = 0.95,
                 std::string_view distribution = "uniform") {
    // The coverage is fixed at 0.95, so at alpha 0.05 the quantiles for confidence and coverage
    // cancel, and the expected size is (z_p²/2 + D)/margin², rounded up.
    RawValues values = RawValues()
                           .set("reference_limit_percentile", percentile)
                           .set("reference_coverage", 0.95)
                           .set("alpha", alpha)
                           .set("half_width_target", margin);
    example::choose(values, "covariate_distribution", distribution);
    return values;
}

// Ties the expected n to the same axis name that half_width() reads the size from.
Fixture precise(example::Texts texts, RawValues values, double n) {
    return example::precise(std::move(texts), {}, std::move(values), n,
                            std::string(reference_interval_regression::size_axis));
}

// One published row. The percentage is held twice, as an integer for the name and text and as a
// fraction for the inputs, and the two must agree: std::to_string on 0.95 would give 0.950000 in
// the name.
struct BelleraHanley {
    int percent;
    double percentile;
    const char* option;
    const char* phrase;
    const char* source;
    double n;
};

}  // namespace

// Returns 22 fixtures: 15 from the grid, one rerun and six table rows.
std::vector<Fixture> ReferenceIntervalRegression::fixtures() const {
    std::vector<Fixture> out;
    // Indexes the rows of the grid below, so the order of both must change together: confidence
    // 80%, 90%, 95%.
    constexpr double alphas[] = {0.2, 0.1, 0.05};
    // Columns are margins of 6% to 10%. The first cell traces as 1.2816²·5.353/(1.96²·0.06²) ≈
    // 635.7, hence 636. Sizes fall along a row as the margin loosens and rise down a column with
    // the confidence.
    constexpr double grid[3][5] = {
        {636, 468, 358, 283, 229}, {1048, 770, 590, 466, 377}, {1487, 1093, 837, 661, 536}};
    for (int i = 0; i < 3; ++i) {
        const std::string level = format_num_en((1 - alphas[i]) * 100);
        for (int m = 6; m <= 10; ++m) {
            const double n = grid[i][m - 6];
            // Level and margin both go into the name to keep the 15 names distinct. Dividing by
            // 100.0 keeps the margin a fraction; integer division would make it 0.
            out.push_back(
                precise({"pass-821-ex1-cl" + level + "-me" + std::to_string(m),
                         "PASS chapter 821, Example 1 (printed p. 821-6)",
                         "uniform covariate, 95th-percentile limit against a 95% interval, " +
                             level + "% confidence, margin of error " + std::to_string(m) +
                             "% => N " + format_num_en(n)},
                        inputs(alphas[i], m / 100.0), n));
        }
    }
    // Same inputs and size as the grid's last cell, kept under a name of its own for the second
    // source.
    out.push_back(precise({"pass-821-ex2-bellera-hanley",
                           "PASS chapter 821, Example 2 (printed p. 821-9), after Bellera & "
                           "Hanley 2007 p. 612",
                           "uniform ages, 95% confidence interval for the 95th-percentile limit, "
                           "10% of a 95% interval => 536, Bellera and Hanley's own number"},
                          inputs(0.05, 0.1), 536));
    // The rows vary only percentile and spread. For the 80th percentile z_p²/2 is about 0.354, so
    // at a margin of 0.1 the size is 100·(0.354 + D) rounded up: D = 4 gives 435.4, hence 436, and
    // D = 2.5 gives 286. Each unit of D costs 100 participants.
    const BelleraHanley rows[] = {
        {95, 0.95, "uniform", "uniform ages", "Example 1", 536},
        {95, 0.95, "at_mean", "the limit at the average age", "Example 1", 236},
        {80, 0.8, "uniform", "uniform ages", "Table 1", 436},
        {80, 0.8, "three_groups", "a third at each end and at the midpoint", "Table 1", 286},
        {80, 0.8, "normal", "normally distributed ages", "Table 1", 536},
        {80, 0.8, "at_mean", "the limit at the average age", "Table 1", 136},
    };
    for (const BelleraHanley& row : rows) {
        const std::string percent = std::to_string(row.percent);
        // The name needs both percentile and option, as uniform and at_mean each occur at 95 and
        // at 80.
        out.push_back(
            precise({"bellera-hanley-2007-p" + percent + "-" + row.option,
                     std::string("Bellera & Hanley 2007, §4, ") + row.source + " (printed p. 612)",
                     std::string(row.phrase) + ", a 95% confidence interval for the " + percent +
                         "% limit, 10% of a 95% reference range => " + format_num_en(row.n)},
                    inputs(0.05, 0.1, row.percentile, row.option), row.n));
    }
    return out;
}

}  // namespace sorvelt::variances
