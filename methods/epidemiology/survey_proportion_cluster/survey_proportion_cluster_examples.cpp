// The published worked examples of "survey-proportion-cluster": PASS's table
// of practices for a proportion of 0.4 with an ICC of 0.1 and practice sizes
// varying with a CV of 0.3, and Bennett and colleagues' prevalence of 20%
// with and without the design effect, each run as a full computation by the
// catalogue's validation.

#include <array>
#include <cmath>

#include "core/i18n/format_num.hpp"
#include "methods/epidemiology/survey_cluster.hpp"
#include "methods/epidemiology/survey_proportion_cluster/survey_proportion_cluster.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::epidemiology {
namespace {

using engine::format_num_en;

// Fixes what the examples here share: k is the expected number of clusters, counted on the
// clusters axis. The texts and values are taken by value and moved on, so callers can pass
// temporaries.
Fixture precise(example::Texts texts, RawValues values, double k) {
    return example::precise(std::move(texts), {}, std::move(values), k,
                            std::string(survey::clusters_axis));
}

// d is the half-width asked for, m the average units in a cluster and k the published number of
// clusters, already rounded up to a whole one.
struct PassRow {
    double d;
    double m;
    double k;
};

// Larger clusters save clusters but cost units, as the design effect grows with m. For d 0.05, 151
// clusters of 3 are 453 units, while 57 clusters of 20 are 1140. The last row checks as 1.96² ×
// 0.24 × 3.08 / (20 × 0.01) ≈ 14.2, hence 15.
constexpr std::array<PassRow, 10> pass_114_rows = {{
    {0.05, 3, 151},
    {0.05, 5, 107},
    {0.05, 10, 74},
    {0.05, 15, 63},
    {0.05, 20, 57},
    {0.1, 3, 38},
    {0.1, 5, 27},
    {0.1, 10, 19},
    {0.1, 15, 16},
    {0.1, 20, 15},
}};

struct BennettRow {
    double icc;
    const char* label;
    double k;
};

// With z = 2, P 0.2, M 20 and d 0.05 the bare count is 4 × 0.16 / (20 × 0.0025) = 12.8, hence 13.
// Multiplied by 1 + 0.02 × 19 = 1.38 it is 17.66, hence 18.
constexpr std::array<BennettRow, 2> bennett_rows = {{
    {0.02, "roh 0.02, so D = 1.38", 18},
    {0, "the design effect ignored", 13},
}};

}  // namespace

// The tests pick examples by position, so the table of ten comes first and the pair after it. The
// fixed values stand both in the printed description and in the RawValues, and the two must be
// changed together.
std::vector<Fixture> survey_proportion_cluster_examples() {
    std::vector<Fixture> out;
    for (const PassRow& r : pass_114_rows) {
        out.push_back(
            precise({"pass-114-ex1-d" + format_num_en(r.d) + "-m" + format_num_en(r.m),
                     "PASS chapter 114, Example 1 (printed p. 114-5), after Zur, Ruv & Vodir 2015",
                     "P 0.4, ICC 0.1, " + format_num_en(r.m) +
                         " patients a practice on average with a CV of 0.3, half-width " +
                         format_num_en(r.d) + ", 95% => " + format_num_en(r.k) + " practices"},
                    RawValues()
                        .set("p_anticipated", 0.4)
                        .set("cluster_size", r.m)
                        .set("cluster_size_cv", 0.3)
                        .set("icc", 0.1)
                        .set("half_width_target", r.d)
                        .set("alpha", 0.05),
                    r.k));
    }
    // The level matters to the result: at alpha 0.05 (z about 1.96) the row with ICC 0.02 would
    // come to 16.96 and so 17 clusters, not the published 18.
    for (const BennettRow& r : bennett_rows) {
        out.push_back(precise(
            {"bennett-1991-p102-icc" + example::num(r.icc),
             "Bennett, Woods, Liyanage & Smith 1991, \"Estimating sample size\" (printed p. 102)",
             "p 20%, " + std::string(r.label) +
                 ", 20 responses a cluster, ±5% as two standard errors (z = 2) => " +
                 example::num(r.k) + " clusters"},
            RawValues()
                .set("p_anticipated", 0.2)
                .set("cluster_size", 20)
                .set("cluster_size_cv", 0)
                .set("icc", r.icc)
                .set("half_width_target", 0.05)
                // The two-sided level whose normal quantile is exactly 2.
                .set("alpha", std::erfc(std::sqrt(2.0))),
            r.k));
    }
    return out;
}

std::vector<Fixture> SurveyProportionCluster::fixtures() const {
    return survey_proportion_cluster_examples();
}

}  // namespace sorvelt::epidemiology
