// The one-stage cluster sample the survey designs share: the checks of the
// three cluster parameters in their order, the reading with the
// coefficient of variation left blank, the design effect and the derived
// rows of a design effect of 1.45 and 1,000 units.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "methods/epidemiology/survey_cluster.hpp"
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
    const std::vector<Case> cases = {
        {0.5, -0.1, 1, size},     {nan, 0, 0, size},         {infinity, 0, 0, size},
        {1, -0.1, 1, cv},         {1, infinity, 0, cv},      {1, nan, 0, cv},
        {10, 0.3, 1, icc},        {10, 0.3, -0.01, icc},     {10, 0.3, nan, icc},
        {1, -0.0, 0, "accepted"}, {1, 0, 0.999, "accepted"},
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

}  // namespace
}  // namespace sorvelt::epidemiology::survey
