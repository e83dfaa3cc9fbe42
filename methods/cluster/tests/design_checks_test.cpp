// The refusals the cluster designs share: where each bound lies (a value
// that is not a number refused too), the input each one names, and the
// method's own text picked by its key prefix in English and in French.

#include <gtest/gtest.h>

#include <expected>
#include <functional>
#include <limits>
#include <string>

#include "core/i18n/lang.hpp"
#include "methods/cluster/design_checks.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::cluster {
namespace {

using refusal_text::refusal_of;

// Every ordered comparison with it is false, so a check that only looks for values beyond its
// bound would accept it.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
const std::string prefix = "kernel.cluster-parallel-means";

using Check = std::function<std::expected<void, ComputeError>(const std::string&, double)>;

// Gives "accepted" when the check passes, and otherwise the input's id, a colon and the message,
// so one string comparison covers both outcomes.
std::string answer(const Check& check, double value) {
    return refusal_of(check(prefix, value), "accepted");
}

TEST(ClusterDesignChecks, EachBoundAndTheInputItNames) {
    const std::string icc = "icc: the intracluster correlation must be at least 0 and below 1";
    const std::string clusters =
        "clusters_per_arm: at least two clusters per arm are required for a between-cluster "
        "comparison";
    const std::string size = "cluster_size: a cluster must hold at least one participant";
    struct Case {
        const char* what;
        Check check;
        double value;
        std::string expected;
    };
    // The correlation's range is closed at 0 and open at 1, while two clusters and one participant
    // are themselves accepted. Values as near as −1e-12 and 1.999999 are refused, so the bounds
    // allow nothing for rounding.
    const Case cases[] = {
        {"icc at 0", check_icc_under, 0, "accepted"},
        {"icc just below 1", check_icc_under, 0.999999, "accepted"},
        {"icc below 0", check_icc_under, -1e-12, icc},
        {"icc at 1", check_icc_under, 1, icc},
        {"icc not a number", check_icc_under, nan, icc},
        {"two clusters", check_clusters_per_arm_under, 2, "accepted"},
        {"a hair below two", check_clusters_per_arm_under, 1.999999, clusters},
        {"clusters not a number", check_clusters_per_arm_under, nan, clusters},
        {"one participant", check_cluster_size_under, 1, "accepted"},
        {"below one participant", check_cluster_size_under, 0.999, size},
        {"size not a number", check_cluster_size_under, nan, size},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answer(c.check, c.value), c.expected) << c.what;
}

TEST(ClusterDesignChecks, TheMethodsOwnFrenchText) {
    // Held in a variable so that French stays in force until the test ends.
    const auto french = i18n::scope(i18n::Lang::Fr);
    // Only the message is translated; the id before the colon is the same as in English. The
    // values sit on the refused side of each bound: 1, 1 and 0.
    EXPECT_EQ(answer(check_icc_under, 1),
              "icc: la corrélation intraclasse doit être au moins égale à 0 et inférieure à 1");
    EXPECT_EQ(answer(check_clusters_per_arm_under, 1),
              "clusters_per_arm: une comparaison entre grappes demande au moins deux grappes par "
              "bras");
    EXPECT_EQ(answer(check_cluster_size_under, 0),
              "cluster_size: une grappe doit compter au moins un participant");
}

}  // namespace
}  // namespace sorvelt::cluster
