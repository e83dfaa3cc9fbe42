// The published worked examples of "cluster-partially-nested-means": PASS
// chapter 152's powers for Riredezu and Wong's and Vezazez's designs,
// Riredezu and Wong's Table I of control-arm sizes, the designs of their
// text, and the powers under their Figure 1 at fractional numbers of
// clusters. Every one uses the normal approximation.

#include <array>

#include "methods/cluster/partially_nested_means/partially_nested_means.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::cluster {
namespace {

using example::num;

// Holds σ₂ at 1, so the difference is already the standardised δ_s and θ is itself the treated
// arm's variance, and CV at 0, so the design effect is 1 + ρ(m̄ − 1). No sizes are set here: the
// callers add them. The four arguments are all doubles, with θ before ρ.
RawValues nested(double difference, double theta, double icc, double cluster_size) {
    return RawValues()
        .set("difference", difference)
        .set("sd_control", 1)
        .set("variance_ratio", theta)
        .set("icc", icc)
        .set("cluster_size", cluster_size)
        .set("cluster_size_cv", 0)
        .set("alpha", 0.05);
}

// The values must already carry both sizes, as nothing is solved for. The tolerance follows the
// printed precision: 0.0001 for the PASS powers, 0.005 for powers printed to two decimals.
Fixture power_at(example::Texts texts, RawValues values, double expected, double tolerance) {
    return example::expecting(std::move(texts), InferenceTarget::power, {}, std::move(values),
                              "power", expected, tolerance);
}

// Fixes the clusters and 80% power and expects the number of individuals. For 15 clusters of 5
// with δ_s 0.5, θ 0.9 and ρ 0.1, the variance allowed is (0.5 / 2.8016)² ≈ 0.03185; less the
// treated part 0.0168 that leaves 0.01505, and 1 / 0.01505 ≈ 66.4 rounds up to 67.
Fixture controls(example::Texts texts, RawValues values, double clusters, double expected) {
    return example::sized(std::move(texts), {},
                          std::move(values).set("clusters", clusters).set("power_target", 0.8),
                          expected, "individuals");
}

void add_table_1(std::vector<Fixture>& out) {
    struct Row {
        double rho, theta, m, k, n2;
    };
    // Three values each of ρ, θ and m̄ make the 27 rows. The length is fixed, so an extra row
    // fails to compile, but a dropped one would leave a row of zeros at the end.
    constexpr std::array<Row, 27> rows = {{
        {0.1, 0.9, 5, 15, 67}, {0.1, 0.9, 10, 10, 68},  {0.1, 0.9, 15, 8, 73},
        {0.1, 1, 5, 16, 70},   {0.1, 1, 10, 10, 78},    {0.1, 1, 15, 8, 85},
        {0.1, 1.1, 5, 17, 73}, {0.1, 1.1, 10, 11, 78},  {0.1, 1.1, 15, 9, 82},
        {0.2, 0.9, 5, 18, 73}, {0.2, 0.9, 10, 13, 81},  {0.2, 0.9, 15, 11, 90},
        {0.2, 1, 5, 20, 73},   {0.2, 1, 10, 14, 85},    {0.2, 1, 15, 12, 94},
        {0.2, 1.1, 5, 21, 77}, {0.2, 1.1, 10, 15, 89},  {0.2, 1.1, 15, 13, 97},
        {0.4, 0.9, 5, 24, 81}, {0.4, 0.9, 10, 19, 100}, {0.4, 0.9, 15, 18, 102},
        {0.4, 1, 5, 27, 80},   {0.4, 1, 10, 21, 101},   {0.4, 1, 15, 19, 116},
        {0.4, 1.1, 5, 29, 83}, {0.4, 1.1, 10, 23, 102}, {0.4, 1.1, 15, 21, 114},
    }};
    for (const Row& r : rows) {
        // The id is built from ρ, θ and m̄, which together differ in each row. Row lists ρ first
        // while nested takes θ first, hence the changed order in the call.
        out.push_back(controls({"riredezu-wong-2008-table-1-rho" + num(r.rho) + "-theta" +
                                    num(r.theta) + "-n" + num(r.m),
                                "Riredezu & Wong 2008 (Statistics in Medicine 27)",
                                "Table I, δ_s 0.5, ρ " + num(r.rho) + ", θ " + num(r.theta) +
                                    ", groups of " + num(r.m) + ", " + num(r.k) +
                                    " groups, 80%, two-sided 0.05 => " + num(r.n2) + " controls"},
                               nested(0.5, r.theta, r.rho, r.m), r.k, r.n2));
    }
}

void add_text_designs(std::vector<Fixture>& out) {
    struct Row {
        const char* id;
        const char* label;
        double delta, theta, rho, m, k, n2;
    };
    // The first row has one cluster fewer than Table I's first cell, 14 against 15, and needs 73
    // controls instead of 67. The last sets ρ to 0, so its design effect is 1.
    const Row rows[] = {
        {"riredezu-wong-2008-p2855-rounded-down",
         "p. 2855, Table I's first cell rounded to 70 in the treated arm", 0.5, 0.9, 0.1, 5, 14,
         73},
        {"riredezu-wong-2008-pain-coping", "§5, pain coping, δ_s 0.4, θ 0.94, ρ 0.05, groups of 8",
         0.4, 0.94, 0.05, 8, 15, 102},
        {"riredezu-wong-2008-pain-coping-rho0", "§5, pain coping with the nesting ignored, ρ 0",
         0.4, 0.94, 0, 8, 12, 95},
    };
    for (const Row& r : rows) {
        out.push_back(controls({r.id, "Riredezu & Wong 2008 (Statistics in Medicine 27)",
                                std::string(r.label) + ", " + num(r.k) +
                                    " groups, 80%, two-sided 0.05 => " + num(r.n2) + " controls"},
                               nested(r.delta, r.theta, r.rho, r.m), r.k, r.n2));
    }
}

void add_figure_1(std::vector<Fixture>& out) {
    // Dividing 63 by m̄ keeps k m̄ at 63, so only the design effect moves the power. Groups of 5
    // give 12.6 clusters, a variance of 1.4/63 + 1/63 ≈ 0.0381 and a power of about 0.726, printed
    // as 0.73.
    constexpr std::array<std::pair<double, double>, 3> rows = {{{5, 0.73}, {10, 0.64}, {15, 0.58}}};
    for (const auto& [m, power] : rows) {
        // 63 treated participants in groups of m̄: not a whole number of groups.
        out.push_back(power_at(
            {"riredezu-wong-2008-figure-1-n" + num(m), "Riredezu & Wong 2008, §3 (Figure 1's text)",
             "63 per arm, groups of " + num(m) + ", δ_s 0.5, θ 1, ρ 0.1, two-sided 0.05 => power " +
                 num(power)},
            nested(0.5, 1, 0.1, m).set("clusters", 63 / m).set("individuals", 63), power, 0.005));
    }
}

}  // namespace

std::vector<Fixture> ClusterPartiallyNestedMeans::fixtures() const {
    std::vector<Fixture> out;
    out.push_back(power_at({"pass-152-example-2-riredezu-wong",
                            "PASS chapter 152, Example 2 (Riredezu & Wong 2008, p. 2855)",
                            "15 clusters of 5 against 67 individuals, δ 0.5, θ 0.9, ρ 0.1, "
                            "two-sided 0.05 => power 0.8015"},
                           nested(0.5, 0.9, 0.1, 5).set("clusters", 15).set("individuals", 67),
                           0.8015, 0.0001));
    // Exercises a fractional m̄: 18 × 20.555 = 369.99 treated participants enter the variance
    // unrounded.
    out.push_back(power_at(
        {"pass-152-example-3-vezazez", "PASS chapter 152, Example 3 (Vezazez 2023, p. 88)",
         "18 clusters of 20.555 against 234 individuals, δ 0.3, θ 1, ρ 0.03, "
         "two-sided 0.05 => power 0.90003"},
        nested(0.3, 1, 0.03, 20.555).set("clusters", 18).set("individuals", 234), 0.90003, 0.0001));
    add_table_1(out);
    add_text_designs(out);
    add_figure_1(out);
    return out;
}

}  // namespace sorvelt::cluster
