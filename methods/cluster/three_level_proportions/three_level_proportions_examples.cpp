// The published worked examples of "cluster-three-level-proportions": PASS
// chapters 377 to 379 (powers at level-3, level-2 and level-1 randomisation
// and one size on each axis), then the power tables of Zur, Ruv & Vodir's
// §6.7, half of their rows at a 3:2 allocation.

#include <array>
#include <string>

#include "methods/cluster/three_level_proportions/three_level_proportions.hpp"
#include "methods/cluster/three_level_tables.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::cluster {
namespace {

using example::num;

// 0.6 against 0.5 entered as the two proportions unless the example says
// otherwise.
RawValues design(double icc2, double icc3, std::int64_t k, std::string_view level,
                 double p_control = 0.5, double p_treatment = 0.6) {
    // p_control precedes p_treatment in the arguments, the reverse of the descriptions: 0.4, 0.5
    // here is "0.5 against 0.4" there. The level-1 and level-3 units are left unset, so a caller
    // adds both to ask for a power, or one and a power_target to ask for the other.
    RawValues v = RawValues()
                      .set("alpha", 0.05)
                      .set("p_control", p_control)
                      .set("p_treatment", p_treatment)
                      .set("icc_level2", icc2)
                      .set("icc_level3", icc3);
    // The schema defaults to the difference variant, so p_treatment needs this explicit choice;
    // the method then derives 0.6 − 0.5 = 0.1.
    v.select_variant("effect", "proportion");
    example::count(v, "level2_units", k);
    example::choose(v, "randomisation", level);
    return v;
}

void add_pass_examples(std::vector<Fixture>& out) {
    // c is the level-3 units per group and m the level-1 units per level-2 unit. The ids vary only
    // by these two, so a new row needs a new pair.
    struct Cm {
        double c, m, power;
    };
    constexpr std::array<Cm, 5> level3 = {
        {{6, 10, 0.6759}, {6, 20, 0.7896}, {8, 10, 0.7972}, {10, 20, 0.9466}, {12, 10, 0.928}}};
    for (const Cm& row : level3) {
        // The printed powers have up to four decimals; 0.0002 allows two units in the last.
        out.push_back(example::expecting(
            {"pass-379-example-1-c" + num(row.c) + "-m" + num(row.m),
             "PASS chapter 379, Example 1 (Zur, Ruv & Vodir 2015 §6.7.1)",
             "level-3 randomisation, " + num(row.c) + " units per group, K 10, M " + num(row.m) +
                 ", 0.6 against 0.5, ρ₁ 0.02, ρ₂ 0.01 => power " + num(row.power)},
            InferenceTarget::power, {},
            design(0.02, 0.01, 10, "level_3").set("level3_units", row.c).set("level1_units", row.m),
            "power", row.power, 0.0002));
    }
    // level3_units is left out because it is the answer. The first row of table_6_11 is the same
    // design with C 42 filled in, at power 0.803, so search and power are checked against each
    // other.
    out.push_back(example::sized(
        {"pass-379-example-4-zur-ruv-vodir",
         "PASS chapter 379, Example 4 (Zur, Ruv & Vodir 2015, p. 226)",
         "level-3 randomisation, K 4, M 5, 0.5 against 0.4, ρ₁ 0.1, ρ₂ 0.05, 80% power => 42 "
         "units per group"},
        {},
        design(0.1, 0.05, 4, "level_3", 0.4, 0.5).set("level1_units", 5).set("power_target", 0.8),
        42, "level3_units"));

    // Shared by the level-2 and level-1 examples, where both groups sit inside each level-3 unit:
    // C is the whole trial's count, and "per group" applies to K at level 2 and to M at level 1.
    struct Km {
        std::int64_t k;
        double m, power;
    };
    constexpr std::array<Km, 4> level2 = {
        {{5, 5, 0.4029}, {5, 10, 0.6595}, {10, 10, 0.9188}, {15, 5, 0.8452}}};
    for (const Km& row : level2) {
        out.push_back(example::expecting(
            {"pass-378-example-1-k" + std::to_string(row.k) + "-m" + num(row.m),
             "PASS chapter 378, Example 1 (Zur, Ruv & Vodir 2015 §6.7.2)",
             "level-2 randomisation, C 6, K " + std::to_string(row.k) + " per group, M " +
                 num(row.m) + ", 0.6 against 0.5, ρ₁ 0.02, ρ₂ 0.01 => power " + num(row.power)},
            InferenceTarget::power, {},
            design(0.02, 0.01, row.k, "level_2").set("level3_units", 6).set("level1_units", row.m),
            "power", row.power, 0.0002));
    }
    // Held to half a unit in the fourth decimal, tighter than the rows above.
    out.push_back(example::expecting(
        {"pass-378-example-3-zur-ruv-vodir",
         "PASS chapter 378, Example 3 (Zur, Ruv & Vodir 2015, p. 228)",
         "level-2 randomisation, C 24, K 4 per group, M 5, 0.5 against 0.4, ρ₁ 0.1, ρ₂ 0.05 => "
         "power 0.8286"},
        InferenceTarget::power, {},
        design(0.1, 0.05, 4, "level_2", 0.4, 0.5).set("level3_units", 24).set("level1_units", 5),
        "power", 0.8286, 0.00005));

    constexpr std::array<Km, 4> level1 = {
        {{6, 5, 0.4197}, {6, 10, 0.7018}, {6, 20, 0.9412}, {8, 10, 0.8202}}};
    for (const Km& row : level1) {
        // The description leaves out ρ₂, though design still sets icc_level3 to 0.01.
        out.push_back(example::expecting(
            {"pass-377-example-1-k" + std::to_string(row.k) + "-m" + num(row.m),
             "PASS chapter 377, Example 1 (Zur, Ruv & Vodir 2015 §6.7.3)",
             "level-1 randomisation, C 5, K " + std::to_string(row.k) + ", M " + num(row.m) +
                 " per group, 0.6 against 0.5, ρ₁ 0.02 => power " + num(row.power)},
            InferenceTarget::power, {},
            design(0.02, 0.01, row.k, "level_1").set("level3_units", 5).set("level1_units", row.m),
            "power", row.power, 0.0002));
    }
    // Solves for M. The first row of table_6_13 is this design at M 5 with power 0.851: M moves in
    // whole units, so the 0.8 target is passed rather than met.
    out.push_back(example::sized(
        {"pass-377-example-3-zur-ruv-vodir",
         "PASS chapter 377, Example 3 (Zur, Ruv & Vodir 2015, p. 231)",
         "level-1 randomisation, C 20, K 4, 0.5 against 0.4, ρ₁ 0.1, 80% power => 5 per group "
         "per level-2 unit"},
        {},
        design(0.1, 0.05, 4, "level_1", 0.4, 0.5).set("level3_units", 20).set("power_target", 0.8),
        5, "level1_units"));
}

using three_level::TableRow;

// Columns follow TableRow: λ, treatment proportion, ρ₁, M, K, C, power. Doubling K in the first
// two rows lowers C only from 42 to 31, since more level-2 units do not remove the variation
// between the level-3 units being assigned.
constexpr TableRow table_6_11[] = {
    {1, 0.5, 0.1, 5, 4, 42, 0.803},   {1, 0.5, 0.1, 5, 8, 31, 0.806},
    {1, 0.5, 0.2, 5, 4, 50, 0.805},   {1, 0.5, 0.2, 5, 8, 35, 0.807},
    {1, 0.6, 0.1, 5, 4, 11, 0.821},   {1, 0.6, 0.1, 5, 8, 8, 0.818},
    {1, 0.6, 0.2, 5, 4, 13, 0.82},    {1, 0.6, 0.2, 5, 8, 9, 0.818},
    {1.5, 0.5, 0.1, 5, 4, 35, 0.803}, {1.5, 0.5, 0.1, 5, 8, 26, 0.808},
    {1.5, 0.5, 0.2, 5, 4, 42, 0.807}, {1.5, 0.5, 0.2, 5, 8, 29, 0.804},
    {1.5, 0.6, 0.1, 5, 4, 9, 0.815},  {1.5, 0.6, 0.1, 5, 8, 7, 0.837},
    {1.5, 0.6, 0.2, 5, 4, 11, 0.826}, {1.5, 0.6, 0.2, 5, 8, 8, 0.842},
};

// K and C trade off exactly here: 4 × 24 and 8 × 12 level-2 units both give 0.829.
constexpr TableRow table_6_12[] = {
    {1, 0.5, 0.1, 5, 4, 24, 0.829},    {1, 0.5, 0.1, 5, 8, 12, 0.829},
    {1, 0.5, 0.1, 10, 4, 14, 0.813},   {1, 0.5, 0.1, 10, 8, 7, 0.813},
    {1, 0.5, 0.2, 5, 4, 32, 0.825},    {1, 0.5, 0.2, 5, 8, 16, 0.825},
    {1, 0.6, 0.1, 5, 4, 6, 0.829},     {1, 0.6, 0.1, 5, 8, 3, 0.829},
    {1, 0.6, 0.2, 5, 4, 8, 0.824},     {1, 0.6, 0.2, 5, 8, 4, 0.824},
    {1, 0.6, 0.2, 10, 4, 6, 0.829},    {1, 0.6, 0.2, 10, 8, 3, 0.829},
    {1.5, 0.5, 0.1, 5, 4, 20, 0.828},  {1.5, 0.5, 0.1, 5, 8, 10, 0.828},
    {1.5, 0.5, 0.1, 10, 4, 12, 0.823}, {1.5, 0.5, 0.1, 10, 8, 6, 0.823},
    {1.5, 0.5, 0.2, 5, 4, 26, 0.815},  {1.5, 0.5, 0.2, 5, 8, 13, 0.815},
    {1.5, 0.6, 0.1, 5, 4, 6, 0.891},   {1.5, 0.6, 0.1, 5, 8, 3, 0.891},
    {1.5, 0.6, 0.2, 5, 4, 8, 0.888},   {1.5, 0.6, 0.2, 5, 8, 4, 0.888},
    {1.5, 0.6, 0.2, 10, 4, 6, 0.891},  {1.5, 0.6, 0.2, 10, 8, 3, 0.891},
};

// A higher ρ₁ helps when groups are compared within level-2 units: from 0.1 to 0.2 the first C
// falls from 20 to 16, where in table_6_12 it rises from 24 to 32.
constexpr TableRow table_6_13[] = {
    {1, 0.5, 0.1, 5, 4, 20, 0.851},   {1, 0.5, 0.1, 5, 8, 10, 0.851},
    {1, 0.5, 0.2, 5, 4, 16, 0.813},   {1, 0.5, 0.2, 5, 8, 8, 0.813},
    {1, 0.6, 0.1, 5, 4, 6, 0.909},    {1, 0.6, 0.1, 5, 8, 3, 0.909},
    {1, 0.6, 0.2, 5, 4, 4, 0.812},    {1, 0.6, 0.2, 5, 8, 2, 0.812},
    {1, 0.6, 0.2, 10, 2, 4, 0.812},   {1, 0.6, 0.2, 10, 4, 2, 0.812},
    {1.5, 0.5, 0.1, 5, 4, 16, 0.836}, {1.5, 0.5, 0.1, 5, 8, 8, 0.836},
    {1.5, 0.5, 0.1, 10, 4, 8, 0.836}, {1.5, 0.5, 0.1, 10, 8, 4, 0.836},
    {1.5, 0.5, 0.2, 5, 4, 14, 0.83},  {1.5, 0.5, 0.2, 5, 8, 7, 0.83},
    {1.5, 0.6, 0.1, 5, 4, 4, 0.837},  {1.5, 0.6, 0.1, 5, 8, 2, 0.837},
    {1.5, 0.6, 0.2, 5, 4, 4, 0.878},  {1.5, 0.6, 0.2, 5, 8, 2, 0.878},
    {1.5, 0.6, 0.2, 10, 2, 4, 0.878}, {1.5, 0.6, 0.2, 10, 4, 2, 0.878},
};

// The control proportion 0.4 stands in both the wording and the values, and the two must agree. ρ₂
// has to be 0.05 because add_table writes that number into each description as fixed text.
three_level::TableSpelling spelling() {
    return {"p", [](const TableRow& row) { return num(row.effect) + " against 0.4"; },
            [](const TableRow& row, std::string_view level) {
                return design(row.icc2, 0.05, row.k, level, 0.4, row.effect);
            }};
}

}  // namespace

std::vector<Fixture> ClusterThreeLevelProportions::fixtures() const {
    std::vector<Fixture> out;
    add_pass_examples(out);
    // The level string serves both as the randomisation choice and as text in the description.
    three_level::add_table(out, {"6.11", "level_3", 226, table_6_11}, spelling());
    three_level::add_table(out, {"6.12", "level_2", 228, table_6_12}, spelling());
    three_level::add_table(out, {"6.13", "level_1", 231, table_6_13}, spelling());
    return out;
}

}  // namespace sorvelt::cluster
