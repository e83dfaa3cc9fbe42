// The published worked examples of "cluster-stepped-wedge-proportions": PASS
// chapter 231's reproduction of Zededa & Dirazu's chlamydia design through
// the ratio and the coefficient of variation, of Revodiz & Varuriz's ten
// steps, and of Ruza et al.'s clusters for an odds ratio, which are not
// monotone in the ICC; and Revodiz et al.'s decaying correlation.

#include <array>
#include <string>

#include "methods/cluster/stepped_wedge_proportions/stepped_wedge_proportions.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::cluster {
namespace {

using example::choose;
using example::count;
using example::fixed;
using example::num;

// Crosses two coefficients of variation with seven ratios, giving fourteen fixtures whose ids
// differ by that pair.
void add_chlamydia(std::vector<Fixture>& out) {
    constexpr std::array<double, 7> ratios = {0.50, 0.55, 0.60, 0.65, 0.70, 0.75, 0.80};
    // The i-th power belongs to the i-th entry of ratios, so the two lists must keep the same
    // order and length.
    struct Column {
        double cov;
        std::array<double, 7> powers;
    };
    constexpr std::array<Column, 2> columns = {{
        {0.3, {0.96458, 0.92361, 0.85387, 0.75065, 0.61788, 0.46947, 0.32539}},
        {0.5, {0.94839, 0.89805, 0.819, 0.70974, 0.5768, 0.43445, 0.30041}},
    }};
    for (const Column& column : columns) {
        for (std::size_t i = 0; i < ratios.size(); ++i) {
            const double r = ratios[i];
            const double power = column.powers[i];
            RawValues v = RawValues()
                              .set("p_control", 0.05)
                              .set("ratio", r)
                              .set("outcome_cov", column.cov)
                              .set("alpha", 0.05)
                              .set("clusters", 24)
                              .set("participants_per_cluster_period", 100);
            // The effect group starts at the difference, so the ratio has to be selected for the
            // value set above to be the one converted.
            v.select_variant("effect", "ratio");
            v.select_variant("between_cluster", "outcome_cov");
            count(v, "steps", 4);
            // With no variance formula chosen, the control's applies: σ² = 0.05 × 0.95 = 0.0475.
            // Read as the within-cluster variance, with COV 0.3, τ² = (0.3 × 0.05)² = 0.000225 and
            // the ICC is 0.000225/0.047725 ≈ 0.0047.
            choose(v, "variance_is", "within");
            // The tolerance is half a unit in the fifth decimal, the precision to which the powers
            // are listed.
            out.push_back(example::expecting(
                {"pass-490-example-1-cov" + num(column.cov) + "-ratio" + fixed(r, 2),
                 "PASS chapter 231, Example 1 (Zededa & Dirazu 2007's chlamydia design)",
                 "24 counties, 4 steps of 6, 100 per county per interval, P₂ 0.05, ratio " +
                     fixed(r, 2) + ", COV " + num(column.cov) + ", two-sided 0.05 => power " +
                     num(power)},
                InferenceTarget::power, {}, std::move(v), "power", power, 0.000005));
        }
    }
}

Fixture revodiz_varuriz() {
    RawValues v = RawValues()
                      .set("p_control", 0.4)
                      .set("p_treatment", 0.5)
                      .set("icc", 0.01)
                      .set("alpha", 0.05)
                      .set("clusters", 10)
                      .set("participants_per_cluster_period", 12);
    v.select_variant("effect", "proportion");
    count(v, "steps", 10);
    choose(v, "variance_is", "total");
    return example::expecting({"pass-490-example-2-revodiz-varuriz",
                               "PASS chapter 231, Example 2 (Revodiz & Varuriz 2014)",
                               "10 clusters, 10 steps, 12 per cluster per period, 0.4 against "
                               "0.5, ICC 0.01, the control variance as the total => power 0.69978"},
                              InferenceTarget::power, {}, std::move(v), "power", 0.69978, 0.000005);
}

// These fixtures solve for clusters, which is why they set a power target and no cluster count.
void add_odds_ratio(std::vector<Fixture>& out) {
    // Pairs of ICC and expected clusters. The step from 9 to 14 and back down to 8 is the
    // published pattern and not a slip in the table. Most counts are not multiples of the five
    // steps, so the design must also cope with steps of unequal size.
    constexpr std::array<std::pair<double, double>, 6> rows = {
        {{0, 9}, {0.1, 14}, {0.2, 12}, {0.3, 11}, {0.4, 10}, {0.5, 8}}};
    for (const auto& [icc, clusters] : rows) {
        RawValues v = RawValues()
                          .set("p_control", 0.26)
                          .set("odds_ratio", 0.56)
                          .set("icc", icc)
                          .set("alpha", 0.05)
                          .set("participants_per_cluster_period", 20)
                          .set("power_target", 0.8);
        v.select_variant("effect", "odds_ratio");
        count(v, "steps", 5);
        // The odds ratio gives P₁ ≈ 0.1644, so the pooled proportion is about 0.2122 and σ² about
        // 0.1672. Without this choice the control's 0.26 × 0.74 = 0.1924 would be used.
        choose(v, "variance", "pooled");
        choose(v, "variance_is", "total");
        out.push_back(example::sized(
            {"pass-490-example-4-icc" + num(icc),
             "PASS chapter 231, Example 4 (Ruza et al. 2015, Table 1)",
             "5 steps, 20 per cluster per period, P₂ 0.26, odds ratio 0.56, the pooled variance as "
             "the total, ICC " +
                 num(icc) + ", 80% power => " + num(clusters) + " clusters"},
            {}, std::move(v), clusters, "clusters"));
    }
}

// The one example here with a correlation that decays over periods and with the averaged variance:
// (0.28 × 0.72 + 0.38 × 0.62)/2 = 0.2186. The clusters are given and the expected quantity is
// power, although a power target is set too.
Fixture pithia_decay() {
    RawValues v = RawValues()
                      .set("p_control", 0.28)
                      .set("p_treatment", 0.38)
                      .set("icc", 0.03)
                      .set("alpha", 0.025)
                      .set("power_target", 0.8)
                      .set("clusters", 20)
                      .set("participants_per_cluster_period", 20)
                      .set("cluster_autocorrelation", 0.9);
    v.select_variant("effect", "proportion");
    count(v, "steps", 5);
    // The cluster autocorrelation of 0.9 set above is the decay that goes with this structure.
    choose(v, "correlation_structure", "exponential_decay");
    choose(v, "variance", "group_average");
    choose(v, "variance_is", "total");
    // The source gives 78.6%, so the tolerance is half of its last digit, wider than in the PASS
    // examples.
    return example::expecting(
        {"revodiz-2020-pithia-decay",
         "Revodiz et al. 2020, Example 2 (International Journal of Epidemiology 49)",
         "five sequences × 4 clusters, m 20, 28% v 38%, two-sided 0.025, ICC 0.03, exponential "
         "decay 0.90 => power 78.6%"},
        InferenceTarget::power, {}, std::move(v), "power", 0.786, 0.0005);
}

}  // namespace

std::vector<Fixture> ClusterSteppedWedgeProportions::fixtures() const {
    // The order is fixed: fourteen chlamydia fixtures, one of ten steps, six odds-ratio sizes and
    // the decay example, 22 in all.
    std::vector<Fixture> out;
    add_chlamydia(out);
    out.push_back(revodiz_varuriz());
    add_odds_ratio(out);
    out.push_back(pithia_decay());
    return out;
}

}  // namespace sorvelt::cluster
