// The published worked examples of "reference-interval-normal": PASS chapter
// 814's exact-t and normal routes (after Harris and Boyd) and Machin, Campbell,
// Tan and Tan's Table 21.1 by the large-sample equation, each run as a full
// computation by the catalogue's validation.

#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/variances/reference_interval_normal/reference_interval_normal.hpp"

namespace sorvelt::variances {
namespace {

using engine::format_num_en;

// Turns one published row into a fixture: coverage, α and margin go in as fractions, and n is the
// size expected on the participants axis.
Fixture precise(example::Texts texts, std::string_view route, double coverage, double alpha,
                double margin, double n) {
    RawValues values = RawValues()
                           .set("reference_coverage", coverage)
                           .set("alpha", alpha)
                           .set("half_width_target", margin);
    example::choose(values, "method", route);
    return example::precise(std::move(texts), {}, std::move(values), n,
                            std::string(reference_interval_normal::size_axis));
}

// One row of the large-sample table. α is the complement of the confidence level, so {0.9, 0.2,
// 0.025, 2914} is a 90% reference interval with 80% confidence intervals.
struct Row {
    double coverage, alpha, margin, n;
};

}  // namespace

// The order of appending matters, since the tests pick fixtures by position: three exact-t rows,
// one normal row, then seven large-sample rows.
std::vector<Fixture> ReferenceIntervalNormal::fixtures() const {
    std::vector<Fixture> out;
    // ci and ri are the widths as printed in the source. They only go into the description and are
    // not compared with computed widths.
    struct Exact {
        double margin, n;
        const char* ci;
        const char* ri;
    };
    for (const Exact& r : {Exact{0.1, 203, "0.395", "3.953"}, Exact{0.2, 48, "0.811", "4.065"},
                           Exact{0.3, 19, "1.29", "4.311"}}) {
        // The percentage also ends the fixture's id, so a margin of 0.1 gives pass-814-ex1-me-10.
        const std::string me = format_num_en(100 * r.margin);
        out.push_back(precise(
            {"pass-814-ex1-me-" + me, "PASS chapter 814, Example 1 (printed p. 814-5)",
             "exact t route, 95% reference interval, 90% confidence intervals, "
             "margin of error " +
                 me + "% => N " + format_num_en(r.n) + " (Wcl " + r.ci + ", Wri " + r.ri + ")"},
            "t_exact", 0.95, 0.1, r.margin, r.n));
    }
    // The 51.4 comes from leaving out the factor (N + 1)/N. With it the same algebra gives N + 1 =
    // 51.43, so N = 50.43, which rounds up to 51.
    out.push_back(precise({"pass-814-ex2-harris-boyd",
                           "PASS chapter 814, Example 2 (printed p. 814-8), after Harris & Boyd "
                           "1995 p. 69",
                           "normal route, 95% reference interval, 90% confidence intervals, "
                           "margin of error 20% => N 51 (Harris and Boyd's closed form gives "
                           "51.4)"},
                          "normal", 0.95, 0.1, 0.2, 51));
    // The row with 1200 is an exact tie: coverage 0.95 and α = 0.05 share one quantile, which
    // cancels, and 3 / 0.05² is 1200. It holds only because coverage_tail makes the two tails
    // identical.
    const Row machin[] = {
        {0.95, 0.1, 0.1, 212}, {0.95, 0.1, 0.2, 53},     {0.9, 0.2, 0.025, 2914},
        {0.9, 0.1, 0.3, 34},   {0.95, 0.05, 0.05, 1200}, {0.99, 0.05, 0.4, 11},
        {0.99, 0.2, 0.1, 75},
    };
    for (const Row& r : machin) {
        const std::string ri = format_num_en(100 * r.coverage);
        const std::string ci = format_num_en(100 * (1 - r.alpha));
        const std::string rho = format_num_en(r.margin);
        // The id needs all three figures, because rows share margins: ρ = 0.1 occurs both at 95%
        // coverage with 90% confidence and at 99% with 80%.
        out.push_back(precise({"machin-table-21.1-ri" + ri + "-ci" + ci + "-rho" + rho,
                               "Machin, Campbell, Tan & Tan 2018, Table 21.1 (printed p. 350) and "
                               "Example 21.1",
                               "large-sample equation 21.6: " + ri + "% reference interval, " + ci +
                                   "% confidence interval for the cut-off, ratio " + rho +
                                   " => N " + format_num_en(r.n)},
                              "large_sample", r.coverage, r.alpha, r.margin, r.n));
    }
    return out;
}

}  // namespace sorvelt::variances
