// The published worked examples of "cluster-three-level-means": PASS
// chapters 380 to 382 (powers at level-3, level-2 and level-1 randomisation
// and one size on each axis), then the power tables of Zur, Ruv & Vodir's
// chapter 6, half of their rows at a 3:2 allocation.

#include <array>
#include <string>

#include "methods/cluster/three_level_means/three_level_means.hpp"
#include "methods/cluster/three_level_tables.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::cluster {
namespace {

using example::num;

// Holds what the PASS examples and the table rows share; callers add the level-3 and level-1 sizes
// or a power target. k goes in as a count, while those two sizes are set as plain numbers, being
// the axes that can be solved for. Under level_2 randomisation k is the number of level-2 units
// per group within each level-3 unit, otherwise the number in each level-3 unit.
RawValues design(double difference, double sd, double icc2, double icc3, std::int64_t k,
                 std::string_view level) {
    RawValues v = RawValues()
                      .set("alpha", 0.05)
                      .set("difference", difference)
                      .set("sd", sd)
                      .set("icc_level2", icc2)
                      .set("icc_level3", icc3);
    example::count(v, "level2_units", k);
    example::choose(v, "randomisation", level);
    return v;
}

void add_pass_examples(std::vector<Fixture>& out) {
    struct Cm {
        double c, m, power;
    };
    // First row traced: the factor is 1 + 9 · 0.1 + 9 · 10 · 0.05 = 6.4 over 10 · 10 · 10 = 1000
    // participants per group, so v = 0.0128 and the standard error is 2.6 · √0.0128 ≈ 0.294. Then
    // 0.6/0.294 ≈ 2.04, just above 1.96, which gives 0.5318. Tripling M to 30 adds only about
    // 0.04, because the correlation terms grow with M too.
    constexpr std::array<Cm, 6> level3 = {{{10, 10, 0.5318},
                                           {10, 20, 0.5618},
                                           {10, 30, 0.5725},
                                           {15, 10, 0.7048},
                                           {20, 20, 0.8489},
                                           {25, 30, 0.9233}}};
    for (const Cm& row : level3) {
        out.push_back(example::expecting(
            {"pass-382-example-1-c" + num(row.c) + "-m" + num(row.m),
             "PASS chapter 382, Example 1 (Zur, Ruv & Vodir 2015 §6.3.1)",
             "level-3 randomisation, " + num(row.c) + " units per group, K 10, M " + num(row.m) +
                 ", δ 0.6, σ 2.6, ρ₁ 0.1, ρ₂ 0.05 => power " + num(row.power)},
            InferenceTarget::power, {},
            design(0.6, 2.6, 0.1, 0.05, 10, "level_3")
                .set("level3_units", row.c)
                .set("level1_units", row.m),
            "power", row.power, 0.0002));
    }
    // Here the size is the answer, so level3_units is left out of the inputs and a power target is
    // set. The factor is 1 + 0.4 + 0.75 = 2.15; 19 units reach a power of about 0.805, whereas 18
    // reach only about 0.784.
    out.push_back(example::sized(
        {"pass-382-example-4-zur-ruv-vodir",
         "PASS chapter 382, Example 4 (Zur, Ruv & Vodir 2015, p. 226)",
         "level-3 randomisation, K 4, M 5, δ 0.3, σ 1, ρ₁ 0.1, ρ₂ 0.05, 80% power => 19 units per "
         "group"},
        {}, design(0.3, 1, 0.1, 0.05, 4, "level_3").set("level1_units", 5).set("power_target", 0.8),
        19, "level3_units"));

    // k is an integer here because design takes it as a count, while m remains a real number.
    struct Km {
        std::int64_t k;
        double m, power;
    };
    // With both groups inside each level-3 unit, ρ₂ lowers the variance: for K 3 and M 5 the
    // factor is 1 + 4 · 0.01 − 5 · 0.005 = 1.015 over 5 · 3 · 5 = 75 participants per group.
    constexpr std::array<Km, 4> level2 = {
        {{3, 5, 0.4643}, {3, 10, 0.7431}, {4, 10, 0.8548}, {5, 15, 0.9831}}};
    for (const Km& row : level2) {
        out.push_back(example::expecting(
            {"pass-381-example-1-k" + std::to_string(row.k) + "-m" + num(row.m),
             "PASS chapter 381, Example 1 (Zur, Ruv & Vodir 2015 §6.3.2)",
             "level-2 randomisation, C 5, K " + std::to_string(row.k) + " per group, M " +
                 num(row.m) + ", δ 0.8, σ 2.6, ρ₁ 0.01, ρ₂ 0.005 => power " + num(row.power)},
            InferenceTarget::power, {},
            design(0.8, 2.6, 0.01, 0.005, row.k, "level_2")
                .set("level3_units", 5)
                .set("level1_units", row.m),
            "power", row.power, 0.0002));
    }
    // The bound of 0.00005 is half a unit in the fourth decimal, tighter than the 0.0002 used for
    // the rows above.
    out.push_back(example::expecting(
        {"pass-381-example-3-zur-ruv-vodir",
         "PASS chapter 381, Example 3 (Zur, Ruv & Vodir 2015, p. 228)",
         "level-2 randomisation, C 12, K 4 per group, M 5, δ 0.3, σ 1, ρ₁ 0.1, ρ₂ 0.05 => power "
         "0.8653"},
        InferenceTarget::power, {},
        design(0.3, 1, 0.1, 0.05, 4, "level_2").set("level3_units", 12).set("level1_units", 5),
        "power", 0.8653, 0.00005));

    // At level-1 randomisation the factor is 1 − ρ₁ = 0.9 and ρ₂ drops out, which is why the
    // descriptions omit it although design still receives 0.05. For M 5 there are 125 participants
    // per group, v = 0.9 · 2 / 125 = 0.0144 and the standard error is 0.12 · 2.6 = 0.312.
    constexpr std::array<std::pair<double, double>, 3> level1 = {
        {{5, 0.3604}, {10, 0.6204}, {20, 0.8935}}};
    for (const auto& [m, power] : level1) {
        out.push_back(example::expecting(
            {"pass-380-example-1-m" + num(m),
             "PASS chapter 380, Example 1 (Zur, Ruv & Vodir 2015 §6.3.3)",
             "level-1 randomisation, C 5, K 5, M " + num(m) +
                 " per group, δ 0.5, σ 2.6, ρ₁ 0.1 => power " + num(power)},
            InferenceTarget::power, {},
            design(0.5, 2.6, 0.1, 0.05, 5, "level_1").set("level3_units", 5).set("level1_units", m),
            "power", power, 0.0002));
    }
    // Solves the other axis: level3_units is fixed and level1_units is left out. Five per group
    // give v = 1.8 / 160 = 0.01125 and power of about 0.807; four give only about 0.716.
    out.push_back(example::sized(
        {"pass-380-example-3-zur-ruv-vodir",
         "PASS chapter 380, Example 3 (Zur, Ruv & Vodir 2015, p. 231)",
         "level-1 randomisation, C 8, K 4, δ 0.3, σ 1, ρ₁ 0.1, 80% power => 5 per group per "
         "level-2 unit"},
        {}, design(0.3, 1, 0.1, 0.05, 4, "level_1").set("level3_units", 8).set("power_target", 0.8),
        5, "level1_units"));
}

using three_level::TableRow;

// Columns are the allocation ratio, the effect, ρ₁, M, K, C and the power. At a ratio of 1.5, C
// counts the control group: the row with C 16 has 24 treated units, and v = 2.15 · (1/1.5 + 1) /
// 320 ≈ 0.0112 gives 0.809. Doubling K does not halve C here, since the level-3 correlation
// remains.
constexpr TableRow table_6_1[] = {
    {1, 0.3, 0.1, 5, 4, 19, 0.805},   {1, 0.3, 0.1, 5, 8, 14, 0.807},
    {1, 0.3, 0.2, 5, 4, 23, 0.813},   {1, 0.3, 0.2, 5, 8, 16, 0.813},
    {1, 0.4, 0.1, 5, 4, 11, 0.816},   {1, 0.4, 0.1, 5, 8, 8, 0.813},
    {1, 0.4, 0.2, 5, 4, 13, 0.815},   {1, 0.4, 0.2, 5, 8, 9, 0.813},
    {1.5, 0.3, 0.1, 5, 4, 16, 0.809}, {1.5, 0.3, 0.1, 5, 8, 12, 0.818},
    {1.5, 0.3, 0.2, 5, 4, 19, 0.81},  {1.5, 0.3, 0.2, 5, 8, 13, 0.803},
    {1.5, 0.4, 0.1, 5, 4, 9, 0.809},  {1.5, 0.4, 0.1, 5, 8, 7, 0.832},
    {1.5, 0.4, 0.2, 5, 4, 11, 0.821}, {1.5, 0.4, 0.2, 5, 8, 8, 0.837},
};

// The level-2 factor does not depend on K, so rows with the same M and the same product K · C
// share their power: 4 · 12 and 8 · 6 both give 0.865.
constexpr TableRow table_6_2[] = {
    {1, 0.3, 0.1, 5, 4, 12, 0.865},   {1, 0.3, 0.1, 5, 8, 6, 0.865},
    {1, 0.3, 0.2, 5, 4, 14, 0.814},   {1, 0.3, 0.2, 5, 8, 7, 0.814},
    {1, 0.4, 0.1, 5, 4, 6, 0.824},    {1, 0.4, 0.1, 5, 8, 3, 0.824},
    {1, 0.4, 0.2, 5, 4, 8, 0.82},     {1, 0.4, 0.2, 5, 8, 4, 0.82},
    {1, 0.4, 0.2, 10, 4, 6, 0.824},   {1, 0.4, 0.2, 10, 8, 3, 0.824},
    {1.5, 0.3, 0.1, 5, 4, 10, 0.865}, {1.5, 0.3, 0.1, 5, 8, 5, 0.865},
    {1.5, 0.3, 0.1, 10, 4, 6, 0.861}, {1.5, 0.3, 0.1, 10, 8, 3, 0.861},
    {1.5, 0.3, 0.2, 5, 4, 12, 0.824}, {1.5, 0.3, 0.2, 5, 8, 6, 0.824},
    {1.5, 0.4, 0.1, 5, 4, 6, 0.886},  {1.5, 0.4, 0.1, 5, 8, 3, 0.886},
    {1.5, 0.4, 0.2, 5, 4, 8, 0.883},  {1.5, 0.4, 0.2, 5, 8, 4, 0.883},
    {1.5, 0.4, 0.2, 10, 4, 6, 0.886}, {1.5, 0.4, 0.2, 10, 8, 3, 0.886},
};

// Only the product M · K · C matters at level 1: 5 · 4 · 8, 5 · 8 · 4 and 10 · 4 · 4 are all 160
// and give 0.807. A larger ρ₁ raises the power here, from 0.807 to 0.851 when it goes from 0.1 to
// 0.2.
constexpr TableRow table_6_3[] = {
    {1, 0.3, 0.1, 5, 4, 8, 0.807},    {1, 0.3, 0.1, 5, 8, 4, 0.807},
    {1, 0.3, 0.1, 10, 4, 4, 0.807},   {1, 0.3, 0.1, 10, 8, 2, 0.807},
    {1, 0.3, 0.2, 5, 4, 8, 0.851},    {1, 0.3, 0.2, 5, 8, 4, 0.851},
    {1, 0.4, 0.1, 5, 4, 6, 0.904},    {1, 0.4, 0.1, 5, 8, 3, 0.904},
    {1, 0.4, 0.2, 5, 4, 4, 0.807},    {1, 0.4, 0.2, 5, 8, 2, 0.807},
    {1, 0.4, 0.2, 10, 2, 4, 0.807},   {1, 0.4, 0.2, 10, 4, 2, 0.807},
    {1.5, 0.3, 0.1, 5, 4, 8, 0.873},  {1.5, 0.3, 0.1, 5, 8, 4, 0.873},
    {1.5, 0.3, 0.1, 10, 4, 4, 0.873}, {1.5, 0.3, 0.1, 10, 8, 2, 0.873},
    {1.5, 0.3, 0.2, 5, 4, 6, 0.812},  {1.5, 0.3, 0.2, 5, 8, 3, 0.812},
    {1.5, 0.4, 0.1, 5, 4, 4, 0.832},  {1.5, 0.4, 0.1, 5, 8, 2, 0.832},
    {1.5, 0.4, 0.2, 5, 4, 4, 0.873},  {1.5, 0.4, 0.2, 5, 8, 2, 0.873},
    {1.5, 0.4, 0.2, 10, 2, 4, 0.873}, {1.5, 0.4, 0.2, 10, 4, 2, 0.873},
};

// Supplies the outcome's part of a table row: how its effect is worded and which inputs it sets.
// The tables have no columns for σ and ρ₂, so they are fixed at 1 and 0.05; with σ = 1 the effect
// is both the raw and the standardised difference.
three_level::TableSpelling spelling() {
    return {"d", [](const TableRow& row) { return "Δ " + num(row.effect); },
            [](const TableRow& row, std::string_view level) {
                return design(row.effect, 1, row.icc2, 0.05, row.k, level);
            }};
}

}  // namespace

// The 16 PASS examples come first, so a new one shifts the index of every table row. Each table is
// paired with its level of randomisation here, as the rows do not carry it.
std::vector<Fixture> ClusterThreeLevelMeans::fixtures() const {
    std::vector<Fixture> out;
    add_pass_examples(out);
    three_level::add_table(out, {"6.1", "level_3", 192, table_6_1}, spelling());
    three_level::add_table(out, {"6.2", "level_2", 195, table_6_2}, spelling());
    three_level::add_table(out, {"6.3", "level_1", 198, table_6_3}, spelling());
    return out;
}

}  // namespace sorvelt::cluster
