// The published worked examples of "cluster-partially-nested-proportions":
// PASS chapter 153's power for Riredezu and Wong's health-care consumption
// design, the control-arm size they derive for it, and PASS's clusters at two
// sizes of the individual arm. Every one enters the clustered arm's
// proportion.

#include <array>

#include "methods/cluster/partially_nested_proportions/partially_nested_proportions.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::cluster {
namespace {

using example::num;

RawValues nested(double p_control, double p_treatment, double icc, double cluster_size) {
    RawValues v = RawValues()
                      .set("p_control", p_control)
                      .set("p_treatment", p_treatment)
                      .set("icc", icc)
                      .set("cluster_size", cluster_size)
                      .set("alpha", 0.05);
    v.select_variant("effect", "proportion");
    return v;
}

}  // namespace

std::vector<Fixture> ClusterPartiallyNestedProportions::fixtures() const {
    std::vector<Fixture> out;
    out.push_back(example::expecting(
        {"pass-153-example-2-riredezu-wong", "PASS chapter 153, Example 2 (Riredezu & Wong 2008)",
         "23 clusters of 8 against 146 individuals, 0.397 against 0.243, ρ 0.05, two-sided 0.05 "
         "=> power 0.80062"},
        InferenceTarget::power, {},
        nested(0.243, 0.397, 0.05, 8).set("clusters", 23).set("individuals", 146), "power", 0.80062,
        0.0001));
    out.push_back(example::sized(
        {"riredezu-wong-2008-health-care-consumption",
         "Riredezu & Wong 2008, §5 (Statistics in Medicine 27)",
         "0.397 against 0.243, ρ 0.05, 23 groups of 8, 80%, two-sided 0.05 => 146 controls"},
        {}, nested(0.243, 0.397, 0.05, 8).set("power_target", 0.8).set("clusters", 23), 146,
        "individuals"));
    constexpr std::array<std::pair<double, double>, 2> rows = {{{210, 21}, {160, 32}}};
    for (const auto& [individuals, clusters] : rows) {
        out.push_back(example::sized(
            {"pass-153-example-1-n2-" + num(individuals), "PASS chapter 153, Example 1",
             "0.25 against 0.4, ρ 0.01, clusters of 10, " + num(individuals) +
                 " individuals, 90% power => " + num(clusters) + " clusters"},
            {},
            nested(0.4, 0.25, 0.01, 10).set("power_target", 0.9).set("individuals", individuals),
            clusters, "clusters"));
    }
    return out;
}

}  // namespace sorvelt::cluster
