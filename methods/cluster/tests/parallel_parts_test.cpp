// The pieces the parallel cluster designs share: what read_clustering reads
// and refuses in its order, and the arms clause, the size-row labels and the
// ceiling note rendered under a method's own keys in English and in French.

#include <gtest/gtest.h>

#include <string>

#include "core/i18n/lang.hpp"
#include "methods/cluster/parallel_parts.hpp"
#include "methods/shared/tests/refusal_text.hpp"

namespace sorvelt::cluster {
namespace {

using refusal_text::refusal_of;

const std::string prefix = "kernel.cluster-parallel-proportions";

TEST(ParallelClusterParts, ReadClusteringReadsTheRequiredInputsInTheirOrder) {
    const IdMap<double> nums{{"icc", 0.02}, {"allocation_ratio", 1.5}};
    const IdMap<double> sizes{{"clusters_per_arm", 8}, {"cluster_size", 25}};
    const auto read = read_clustering(nums, sizes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->icc, 0.02);
    EXPECT_EQ(read->allocation_ratio, 1.5);
    EXPECT_EQ(read->clusters, 8);
    EXPECT_EQ(read->cluster_size, 25);
    // No allocation ratio is equal allocation; values are read, not checked.
    const auto equal = read_clustering({{"icc", -3}}, sizes);
    ASSERT_TRUE(equal);
    EXPECT_EQ(equal->allocation_ratio, 1);
    EXPECT_EQ(equal->icc, -3);

    EXPECT_EQ(refusal_of(read_clustering({}, {})), "missing icc");
    EXPECT_EQ(refusal_of(read_clustering(nums, {{"cluster_size", 25}})),
              "missing clusters_per_arm");
    EXPECT_EQ(refusal_of(read_clustering(nums, {{"clusters_per_arm", 8}})), "missing cluster_size");
}

TEST(ParallelClusterParts, TextsUnderTheMethodsOwnKeys) {
    const ClusterCounts equal = cluster_counts(1200, 1);
    const ClusterCounts unequal = cluster_counts(10, 1.5);
    EXPECT_EQ(arms_clause_under(prefix, equal), "1200 clusters per arm (2400 in all)");
    EXPECT_EQ(arms_clause_under(prefix, unequal),
              "10 control clusters and 15 treatment clusters (25 in all)");
    EXPECT_EQ(cluster_size_ceiling_under(prefix, 12, 0.05),
              "at 12 clusters per arm the participants per cluster can grow without bound and "
              "the between-cluster share of the variance (ICC 0.05) remains; add clusters");
    const SizeRowLabels labels = size_row_labels_under(prefix);
    EXPECT_EQ(labels.clusters_total, "Clusters in total");
    EXPECT_EQ(labels.participants_total, "Participants in total, clusters times cluster size");

    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(arms_clause_under(prefix, equal),
              "1\u202F200 grappes par bras (2\u202F400 au total)");
    EXPECT_EQ(arms_clause_under(prefix, unequal),
              "10 grappes contrôles et 15 grappes traitées (25 au total)");
    EXPECT_EQ(size_row_labels_under(prefix).clusters_total, "Grappes au total");
}

}  // namespace
}  // namespace sorvelt::cluster
