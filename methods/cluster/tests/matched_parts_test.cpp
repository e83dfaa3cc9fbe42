// The wording the matched cluster designs share, under a method's own keys:
// the balancing's adjective, where the between-cluster variation is taken
// and the units, for matched pairs and strata, in English and in French.

#include <gtest/gtest.h>

#include <string>

#include "core/base/exact_count.hpp"
#include "core/i18n/lang.hpp"
#include "methods/cluster/matched_parts.hpp"

namespace sorvelt::cluster::matched_means {
namespace {

const std::string prefix = "kernel.cluster-matched-proportions";

std::string joined(const Wording& w) {
    return w.design + " | " + w.within + " | " + w.units;
}

TEST(MatchedClusterParts, WordingOfEachBalancing) {
    EXPECT_EQ(joined(wording_under(prefix, "matched_pair", 1200)),
              "matched-pair | within a pair | 1200 pairs of clusters — 2400 clusters in all —");
    EXPECT_EQ(joined(wording_under(prefix, "stratified", 15)),
              "stratified | within a stratum | 15 clusters per arm — 30 clusters in all —");
    // Anything but strata is worded as matched pairs, the default design.
    EXPECT_EQ(wording_under(prefix, "", 3).design, "matched-pair");
    // A total beyond the exact counts tells the watching computation, which
    // refuses the result; the bound stands in for it.
    {
        const counts::Watch watch;
        EXPECT_EQ(wording_under(prefix, "matched_pair", 6342550516183537431).units,
                  "6.34255e18 pairs of clusters — 9007199254740991 clusters in all —");
        EXPECT_TRUE(watch.passed());
    }

    const auto french = i18n::scope(i18n::Lang::Fr);
    EXPECT_EQ(joined(wording_under(prefix, "matched_pair", 1200)),
              "en paires appariées | au sein d’une paire | 1\u202F200 paires de grappes — "
              "2\u202F400 grappes au total —");
    EXPECT_EQ(joined(wording_under(prefix, "stratified", 15)),
              "stratifié | au sein d’une strate | 15 grappes par bras — 30 grappes au total —");
}

}  // namespace
}  // namespace sorvelt::cluster::matched_means
