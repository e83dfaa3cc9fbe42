// The published worked example of "cluster-multisite-proportions":
// Riredezu & Zavuzizava's jail trial, 15% against 7.5% with 40 inmates per
// jail, one-sided, sized with the second-order PQL factor; its number of
// jails, its power at 15 jails, and the ranges of the sites' odds ratios at
// three variances of the log odds ratio. None uses a modifier.

#include <array>

#include "methods/cluster/multisite_proportions/multisite_proportions.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::cluster {
namespace {

using example::filled;
using example::num;

constexpr const char* source = "Riredezu & Zavuzizava 2016, §6.5";

// The common inputs without the target power.
RawValues jails_at(double variance) {
    RawValues values = RawValues()
                           .set("p_control", 0.15)
                           .set("p_treatment", 0.075)
                           .set("treatment_by_site_variance", variance)
                           .set("alpha", 0.05)
                           .set("participants_per_site", 40);
    values.select_variant("effect", "proportion");
    example::choose(values, "tails", "one_sided");
    return values;
}

RawValues jails(double variance) {
    return jails_at(variance).set("power_target", 0.8);
}

}  // namespace

std::vector<Fixture> ClusterMultisiteProportions::fixtures() const {
    std::vector<Fixture> out;
    out.push_back(example::expecting(
        {"riredezu-zavuzizava-2016-jails", source,
         "15% against 7.5%, σ²_τ 0.1, 40 per jail, one-sided 0.05, 80%, second-order PQL => 15 "
         "jails"},
        InferenceTarget::sample_size, {}, jails(0.1), "sites", 15, 1));
    out.push_back(example::expecting(
        {"riredezu-zavuzizava-2016-jails-power", source,
         "15 jails of 40, 15% against 7.5%, σ²_τ 0.1, one-sided 0.05, second-order PQL => power "
         "80%"},
        InferenceTarget::power, {}, jails_at(0.1).set("sites", 15), "power", 0.8, 0.0005));

    struct Range {
        double variance, lower, upper;
    };
    constexpr std::array<Range, 3> ranges = {{
        {0.1, 0.247, 0.854},
        {0.3, 0.157, 1.345},
        {0.5, 0.115, 1.838},
    }};
    for (const Range& r : ranges) {
        const std::string description =
            filled("OR 0.459, σ²_τ {} => sites' odds ratios from {} to {}",
                   {num(r.variance), num(r.lower), num(r.upper)});
        for (const auto& [key, expected] : {std::pair{"site_odds_ratio_lower", r.lower},
                                            std::pair{"site_odds_ratio_upper", r.upper}}) {
            out.push_back(example::expecting(
                {filled("riredezu-zavuzizava-2016-eq-6-33-var{}-{}", {num(r.variance), key}),
                 "Riredezu & Zavuzizava 2016, §6.5 (eq. 6.33)", description},
                InferenceTarget::power, {}, jails(r.variance).set("sites", 15), key, expected,
                0.0015));
        }
    }
    return out;
}

}  // namespace sorvelt::cluster
