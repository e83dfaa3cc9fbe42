// The one-stage cluster sample the survey designs share: the checks of the
// three cluster parameters in their order, the reading with the
// coefficient of variation left blank, the design effect and the derived
// rows of a design effect of 1.45 and 1,000 units.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "methods/epidemiology/survey_cluster.hpp"
#include "methods/shared/tests/catalogue_checks.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::epidemiology::survey {
namespace {

using refusal_text::refusal_of;

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(SurveyCluster, ChecksInTheirOrder) {
    struct Case {
        double size, cv, icc;
        std::string refusal;
    };
    const std::string size = "cluster_size: a cluster holds on average at least one sampled unit";
    const std::string cv =
        "cluster_size_cv: the coefficient of variation of the cluster sizes is zero or more";
    const std::string icc = "icc: the intracluster correlation lies in [0, 1)";
    const std::string too_large =
        "the design effect of these clusters, 1 + ρ(M(1 + C²) − 1), is larger than the largest "
        "number the program can hold";
    const std::vector<Case> cases = {
        {0.5, -0.1, 1, size},     {nan, 0, 0, size},         {infinity, 0, 0, size},
        {1, -0.1, 1, cv},         {1, infinity, 0, cv},      {1, nan, 0, cv},
        {10, 0.3, 1, icc},        {10, 0.3, -0.01, icc},     {10, 0.3, nan, icc},
        {1, -0.0, 0, "accepted"}, {1, 0, 0.999, "accepted"},
        // A design effect beyond the doubles, from M or from C.
        {1.7e308, 0.3, 0.01, "cluster_size: " + too_large},
        {10, 1e200, 0.01, "cluster_size_cv: " + too_large},
        {1.7e308, 0, 0.01, "accepted"},
    };
    for (const Case& c : cases) {
        const auto checked = check_cluster(c.size, c.cv, c.icc);
        EXPECT_EQ(
            checked
                ? "accepted"
                : refusal_of(std::expected<double, ComputeError>(std::unexpected(checked.error()))),
            c.refusal)
            << c.size << " " << c.cv << " " << c.icc;
    }
}

TEST(SurveyCluster, ReadingNeedsTheSizeAndTheCorrelationButNotTheVariation) {
    EXPECT_EQ(refusal_of(read_cluster({{"icc", 0.05}}), "read"), "missing cluster_size");
    EXPECT_EQ(refusal_of(read_cluster({{"cluster_size", 10}}), "read"), "missing icc");
    const auto c = read_cluster({{"cluster_size", 10}, {"icc", 0.05}});
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->cv, 0.0);
    EXPECT_DOUBLE_EQ(design_effect(*c), 1.45);
    // One unit a cluster leaves only the variation of the sizes.
    EXPECT_DOUBLE_EQ(design_effect({1, 0.3, 0.1}), 1 + 0.1 * 0.09);
}

TEST(SurveyCluster, DerivedRowsOfADesignEffectAndTheUnits) {
    const IdMap<double> nums{{"cluster_size", 10}, {"icc", 0.05}};
    const std::vector<DerivedExtra> rows = cluster_rows(nums, {{"clusters", 100}}, "D", "U");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (DerivedExtra{"design_effect", "D", 1.45}));
    EXPECT_EQ(rows[1], (DerivedExtra{"units_sampled", "U", 1000}));
    // A fractional M gives a fractional count.
    EXPECT_DOUBLE_EQ(
        cluster_rows({{"cluster_size", 2.5}, {"icc", 0}}, {{"clusters", 99.2}}, "D", "U")[1].value,
        250);
    EXPECT_EQ(cluster_rows(nums, {}, "D", "U").size(), 1u);
    EXPECT_TRUE(cluster_rows({{"cluster_size", 10}}, {{"clusters", 100}}, "D", "U").empty());
    EXPECT_TRUE(cluster_rows({{"cluster_size", 0.5}, {"icc", 0.05}}, {{"clusters", 100}}, "D", "U")
                    .empty());
}

// Clusters so large that a few of them hold more units than a double: the
// most clusters whose K × M is finite, and none where that is 2⁵³ or more.
TEST(SurveyCluster, TheMostClustersWhoseUnitsCanBeCounted) {
    const auto limit = [](double size) {
        return clusters_limit({{"cluster_size", size}, {"icc", 0.01}}, clusters_axis);
    };
    EXPECT_FALSE(limit(10).has_value());
    EXPECT_FALSE(limit(1e292).has_value());
    EXPECT_FALSE(clusters_limit({{"cluster_size", 1e307}, {"icc", 0.01}}, "participants"));
    EXPECT_FALSE(clusters_limit({{"cluster_size", 1e307}, {"icc", 1.0}}, clusters_axis));
    for (const double size : {1e293, 1e307, 1e308, std::numeric_limits<double>::max()}) {
        const auto most = limit(size);
        ASSERT_TRUE(most.has_value()) << size;
        EXPECT_EQ(most->value, std::floor(most->value)) << size;
        EXPECT_TRUE(std::isfinite(most->value * size)) << size;
        EXPECT_TRUE(std::isinf((most->value + 1) * size)) << size;
    }
    EXPECT_EQ(limit(1e308)->value, 1.0);
    EXPECT_EQ(limit(1e307)->value, 17.0);
}

// Through the catalogue, both cluster designs: clusters of 1e300 units are
// sized as the closed form K = z²·σ²·DEFF/(M·d²) sizes them (the units'
// share (1 − ρ)/M gone), while with 1e307 or 1e308 units the clusters the
// target needs would hold more units than a double, which is said, not a
// half-width of 0 at 2 or 18 clusters.
TEST(SurveyCluster, ClustersOfTheLargestSizesAreSizedOrRefused) {
    struct Case {
        const char* method;
        double size, cv;
        std::string answer;
    };
    const Case cases[] = {
        {"survey-mean-cluster", 1e300, 0.3, "52 clusters"},
        {"survey-proportion-cluster", 1e300, 0, "37 clusters"},
        {"survey-mean-cluster", 1e307, 0.3, "no_solution"},
        {"survey-proportion-cluster", 1e308, 0, "no_solution"},
        {"survey-mean-cluster", 1.7e308, 0.3, "cluster_size: the design effect of these clusters"},
    };
    for (const Case& c : cases) {
        ComputeRequest r;
        r.method_id = c.method;
        r.target = InferenceTarget::precision;
        r.values = RawValues().set("cluster_size", c.size).set("cluster_size_cv", c.cv);
        if (std::string(c.method) == "survey-mean-cluster") {
            r.values.set("sd", 35).set("icc", 0.01).set("half_width_target", 1);
        } else {
            r.values.set("p_anticipated", 0.4).set("icc", 0.1).set("half_width_target", 0.05);
        }
        const auto answer = catalogue_checks::facade().compute(r);
        const std::string where = std::string(c.method) + " M " + std::to_string(c.size);
        if (answer) {
            EXPECT_EQ(std::to_string(answer->size.analysed("clusters").value_or(0)) + " clusters",
                      c.answer)
                << where;
        } else if (c.answer == "no_solution") {
            EXPECT_EQ(answer.error().kind_name(), "no_solution") << where;
            EXPECT_NE(answer.error().text().find("more clusters would make the units sampled in "
                                                 "all, K × M, larger than the largest number"),
                      std::string::npos)
                << where << ": " << answer.error().text();
        } else {
            EXPECT_EQ(refusal_of(answer).substr(0, c.answer.size()), c.answer) << where;
        }
    }
}

}  // namespace
}  // namespace sorvelt::epidemiology::survey
