// The published worked examples of "cluster-multisite-means": Duduvovazi &
// Zov's powers at their twelve optimal allocations (Table 1), each at three
// standardised average differences, and the Optimal Design manual's sites
// for 80% power and detectable effects at 20 classrooms, with and without a
// pretest. None uses a modifier.

#include <array>

#include "methods/cluster/multisite_means/multisite_means.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::cluster {
namespace {

using example::filled;
using example::num;

// Fixtures are gathered in one vector by two helpers run in a fixed order, 36 table rows and then
// four manual rows. The test reads entries by index, so a row inserted early shifts the ones
// behind it. Each row pairs entered values with a published result: example::expecting takes a
// power or a detectable effect with its tolerance, example::sized a number of sites. The manual's
// rows start from the shared base of optimal_design_manual and add their own difference, sites and
// power target.
void add_duduvovazi_zov(std::vector<Fixture>& out) {
    // power[i] answers to deltas[i] below, so both arrays must keep one order: the first design
    // reaches 0.405 at 0.2, 0.732 at 0.3 and 0.93 at 0.4.
    struct Design {
        double cost_ratio, variance, n, sites;
        std::array<double, 3> power;
    };
    constexpr std::array<Design, 12> designs = {{
        {2, 0.15, 8, 50, {0.405, 0.732, 0.93}},
        {2, 0.1, 8, 50, {0.433, 0.766, 0.947}},
        {2, 0.05, 12, 36, {0.47, 0.807, 0.965}},
        {5, 0.15, 12, 29, {0.322, 0.612, 0.849}},
        {5, 0.1, 14, 26, {0.352, 0.658, 0.884}},
        {5, 0.05, 20, 20, {0.397, 0.721, 0.924}},
        {10, 0.15, 16, 19, {0.257, 0.499, 0.741}},
        {10, 0.1, 20, 17, {0.294, 0.564, 0.807}},
        {10, 0.05, 28, 13, {0.327, 0.619, 0.854}},
        {20, 0.15, 24, 11, {0.187, 0.359, 0.567}},
        {20, 0.1, 28, 10, {0.21, 0.405, 0.629}},
        {20, 0.05, 40, 8, {0.244, 0.472, 0.708}},
    }};
    constexpr std::array<double, 3> deltas = {0.2, 0.3, 0.4};
    for (const Design& d : designs) {
        for (std::size_t i = 0; i < deltas.size(); ++i) {
            const std::string c = num(d.cost_ratio);
            const std::string v = num(d.variance);
            const std::string delta = num(deltas[i]);
            // With sd at 1 the standardised differences and variances equal those in the outcome's
            // units, so the table's δ can be entered as a plain difference.
            RawValues values = RawValues()
                                   .set("difference", deltas[i])
                                   .set("sd", 1)
                                   .set("treatment_by_site_variance_standardised", d.variance)
                                   .set("alpha", 0.05)
                                   .set("sites", d.sites)
                                   .set("participants_per_site", d.n);
            // The variance is set under its standardised id, so the selected variant has to name
            // that same form.
            values.select_variant("heterogeneity", "standardised");
            // The tolerance 0.0005 is half a unit in the third decimal, the precision to which the
            // powers are listed.
            out.push_back(example::expecting(
                {filled("duduvovazi-zov-2000-table-1-c{}-var{}-d{}", {c, v, delta}),
                 "Duduvovazi & Zov 2000, Table 1 (Psychological Methods 5)",
                 filled("cost ratio {}: {} sites of {}, σ²_τ {}, δ {}, two-sided 0.05, t on J − 1 "
                        "=> power {}",
                        {c, num(d.sites), num(d.n), v, delta, num(d.power[i])})},
                InferenceTarget::power, {}, std::move(values), "power", d.power[i], 0.0005));
        }
    }
}

}  // namespace

namespace multisite_means {

// The variance is entered in the outcome's units, unlike the schema's default variant, so that
// variant is selected explicitly. As an absolute 0.01 it stays the same for both values of sd
// instead of scaling with σ².
RawValues optimal_design_manual(double sd) {
    RawValues values = RawValues()
                           .set("sd", sd)
                           .set("treatment_by_site_variance", 0.01)
                           .set("alpha", 0.05)
                           .set("participants_per_site", 20);
    values.select_variant("heterogeneity", "variance");
    return values;
}

}  // namespace multisite_means

namespace {

void add_optimal_design_manual(std::vector<Fixture>& out) {
    struct Setting {
        const char* name;
        double sd;
        const char* suffix;
        const char* locator;
        double sites;
        double detectable;
    };
    // Each sd is the root of the variance left when the total is 1: blocking 30% leaves 0.7, whose
    // root is 0.83666, and a pretest with R² 0.50 halves that to 0.35, whose root is 0.59161.
    // Differences are therefore in total standard deviations.
    const Setting settings[] = {
        {"blocking", 0.8366600265340756, "", "§5.12, Figure 5.2 / §5.13, Figure 5.5", 21, 0.26},
        {"blocking-and-pretest", 0.5916079783099616, ", pretest R² 0.50",
         "§5.12, Figure 5.3 / §5.13, Figure 5.6", 13, 0.19},
    };
    for (const Setting& s : settings) {
        const std::string source =
            filled("Zivozede et al. 2011, Optimal Design manual {}", {s.locator});
        out.push_back(example::sized(
            {filled("optimal-design-manual-5.12-{}", {s.name}), source,
             filled("20 per classroom, effect 0.25 SD, effect-size variability 0.01, blocking 30 "
                    "%{}, two-sided 0.05, F(1, J − 1), power 0.80 => {} classrooms",
                    {s.suffix, num(s.sites)})},
            {},
            multisite_means::optimal_design_manual(s.sd)
                .set("difference", 0.25)
                .set("power_target", 0.8),
            s.sites, "sites"));
        // Here the 20 sites are given and the difference is left unset because it is the answer.
        // The tolerance 0.005 is half a unit in the second decimal of the detectable effect.
        out.push_back(example::expecting(
            {filled("optimal-design-manual-5.13-{}", {s.name}), source,
             filled("20 classrooms of 20, effect-size variability 0.01, blocking 30 %{}, two-sided "
                    "0.05, F(1, J − 1), power 0.80 => detectable effect about {} SD",
                    {s.suffix, num(s.detectable)})},
            InferenceTarget::detectable_effect, {},
            multisite_means::optimal_design_manual(s.sd).set("sites", 20).set("power_target", 0.8),
            "detectable_effect", s.detectable, 0.005));
    }
}

}  // namespace

std::vector<Fixture> ClusterMultisiteMeans::fixtures() const {
    std::vector<Fixture> out;
    add_duduvovazi_zov(out);
    add_optimal_design_manual(out);
    return out;
}

}  // namespace sorvelt::cluster
