// The published worked examples of "reference-interval-nonparametric": PASS
// chapter 813's two examples and Machin, Campbell, Tan and Tan's Table 21.2,
// each run as a full computation by the catalogue's validation.

#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/shared/published_example.hpp"
#include "methods/variances/reference_interval_nonparametric/reference_interval_nonparametric.hpp"

namespace sorvelt::variances {
namespace {

using engine::format_num_en;

// Binds the inputs to the ids this method reads and names the size axis as the place where n is
// expected. Coverage, alpha and margin are fractions, not percentages.
Fixture precise(example::Texts texts, double coverage, double alpha, double margin, double n) {
    return example::precise(std::move(texts), {},
                            RawValues()
                                .set("reference_coverage", coverage)
                                .set("alpha", alpha)
                                .set("half_width_target", margin),
                            n, std::string(reference_interval_nonparametric::size_axis));
}

struct Row {
    double coverage, alpha, margin, n;
};

}  // namespace

std::vector<Fixture> ReferenceIntervalNonparametric::fixtures() const {
    // The order of the three blocks is part of the contract: the tests pick examples by position,
    // 0 to 2, 3 to 5 and 6 to 12.
    std::vector<Fixture> out;
    // Coverage and alpha are the same for these three rows, so they are passed as constants below.
    // The width is text because it only goes into the description and is not checked against a
    // result.
    struct Pass1 {
        double margin, n;
        const char* width;
    };
    // The sizes follow the inverse square of the margin: about 257.8 at 0.1, then 64.4 at 0.2 and
    // 28.6 at 0.3, each rounded up.
    for (const Pass1& r :
         {Pass1{0.1, 258, "0.433"}, Pass1{0.2, 65, "0.862"}, Pass1{0.3, 29, "1.291"}}) {
        const std::string me = format_num_en(100 * r.margin);
        out.push_back(
            precise({"pass-813-ex1-me-" + me, "PASS chapter 813, Example 1 (printed p. 813-3)",
                     "95% reference interval, 90% confidence intervals, margin of error " + me +
                         "% => N " + format_num_en(r.n) + " (Wcl " + r.width + ", Wri 4.33)"},
                    0.95, 0.1, r.margin, r.n));
    }
    // Only alpha changes between these rows, so the confidence level alone is enough to keep their
    // ids apart.
    for (const Row& r :
         {Row{0.9, 0.2, 0.025, 2876}, Row{0.9, 0.1, 0.025, 5857}, Row{0.9, 0.05, 0.025, 10512}}) {
        const std::string level = format_num_en(100 * (1 - r.alpha));
        out.push_back(
            precise({"pass-813-ex2-ci-" + level,
                     "PASS chapter 813, Example 2 (printed p. 813-6), reproducing "
                     "Machin's Table 21.2 first row",
                     "90% reference interval, " + level +
                         "% confidence intervals, margin of error 2.5% => N " + format_num_en(r.n)},
                    r.coverage, r.alpha, r.margin, r.n));
    }
    // The first three rows repeat the inputs of the first block under ids of their own. The row
    // with n = 12 puts the lower limit at rank 12 · 0.05 = 0.6, which draws a warning yet still
    // has a size.
    const Row machin[] = {
        {0.95, 0.1, 0.1, 258},    {0.95, 0.1, 0.2, 65}, {0.95, 0.1, 0.3, 29},
        {0.99, 0.05, 0.05, 1072}, {0.9, 0.2, 0.4, 12},  {0.95, 0.05, 0.1, 463},
        {0.99, 0.2, 0.025, 1173},
    };
    for (const Row& r : machin) {
        const std::string ri = format_num_en(100 * r.coverage);
        const std::string ci = format_num_en(100 * (1 - r.alpha));
        const std::string rho = format_num_en(r.margin);
        // Coverage, confidence level and margin all go into the id, because rows here differ in
        // any of the three.
        out.push_back(precise({"machin-table-21.2-ri" + ri + "-ci" + ci + "-rho" + rho,
                               "Machin, Campbell, Tan & Tan 2018, Table 21.2 (printed p. 351) and "
                               "Example 21.2",
                               "equation 21.14: " + ri + "% reference interval, " + ci +
                                   "% confidence interval for the cut-off, ratio " + rho +
                                   " => N " + format_num_en(r.n)},
                              r.coverage, r.alpha, r.margin, r.n));
    }
    return out;
}

}  // namespace sorvelt::variances
