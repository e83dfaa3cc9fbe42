// The published worked examples of "survey-mean-cluster": PASS's table of
// clusters for a mean with a standard deviation of 35, an ICC of 0.01 and
// cluster sizes varying with a CV of 0.3, each run as a full computation by
// the catalogue's validation.

#include <array>

#include "core/i18n/format_num.hpp"
#include "methods/epidemiology/survey_cluster.hpp"
#include "methods/epidemiology/survey_mean_cluster/survey_mean_cluster.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::epidemiology {
namespace {

using engine::format_num_en;

struct Row {
    double d;
    double m;
    double k;
};

constexpr std::array<Row, 10> pass_119_rows = {{
    {1, 3, 1605},
    {1, 5, 984},
    {1, 10, 518},
    {1, 15, 362},
    {1, 20, 285},
    {1.5, 3, 713},
    {1.5, 5, 437},
    {1.5, 10, 230},
    {1.5, 15, 161},
    {1.5, 20, 127},
}};

}  // namespace

std::vector<Fixture> survey_mean_cluster_examples() {
    std::vector<Fixture> out;
    for (const Row& r : pass_119_rows) {
        out.push_back(example::precise(
            {"pass-119-ex1-d" + format_num_en(r.d) + "-m" + format_num_en(r.m),
             "PASS chapter 119, Example 1 (printed p. 119-4), after Zur, Ruv & Vodir 2015",
             "standard deviation 35, ICC 0.01, " + format_num_en(r.m) +
                 " subjects a cluster on average with a CV of 0.3, half-width " +
                 format_num_en(r.d) + ", 95% => " + format_num_en(r.k) + " clusters"},
            {},
            RawValues()
                .set("sd", 35)
                .set("cluster_size", r.m)
                .set("cluster_size_cv", 0.3)
                .set("icc", 0.01)
                .set("half_width_target", r.d)
                .set("alpha", 0.05),
            r.k, std::string(survey::clusters_axis)));
    }
    return out;
}

std::vector<Fixture> SurveyMeanCluster::fixtures() const {
    return survey_mean_cluster_examples();
}

}  // namespace sorvelt::epidemiology
