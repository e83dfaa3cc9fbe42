// The published worked examples of "diagnostic-two-sensitivities" and
// "diagnostic-two-specificities": PASS's two independent sensitivities
// (chapter 275) and specificities (chapter 274) with Machin et al.'s example
// through them, and Machin's equation 21.16, each run as a full computation
// by the catalogue's validation.

#include <array>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/diagnostic/two_independent/two_independent.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::diagnostic {
namespace {

using engine::format_num_en;
using example::num;

constexpr std::string_view pass_274 = "PASS chapter 274, Tests for Two Independent Specificities";
constexpr std::string_view pass_275 = "PASS chapter 275, Tests for Two Independent Sensitivities";

// The entries every example holds: test 2's value entered as such, the
// pooled variance, two-sided.
RawValues entries(double value_1, double value_2, double prevalence, std::string_view method) {
    // Each setter adds one entry, and naming "value_2" as the chosen variant of the "effect" group
    // makes test 2's value the entered form of the effect instead of the difference. With 0.75 and
    // 0.7875 the difference is 0.0375.
    RawValues v = RawValues()
                      .set("value_1", value_1)
                      .set("value_2", value_2)
                      .set("prevalence", prevalence)
                      .set("alpha", 0.05)
                      .select_variant("effect", "value_2");
    // The first two results are dropped, so the choices must land in v itself; the last call's
    // result is what gets returned. The caller still has to add either a group size or a power
    // target.
    example::choose(v, "method", method);
    example::choose(v, "variance", "pooled");
    return example::choose(v, "tails", "two_sided");
}

// One published power at a given stratum size n per group, where value is test 2's proportion. The
// rows are filled by position and every field is a double, so two swapped numbers would still
// compile. The realised size is 0 in the chapter 274 rows, where nothing reads it.
struct PowerRow {
    double n;
    double value;
    double power;
    double realised;
};
// One published size for a target power. Here value comes before n, the reverse of PowerRow, so a
// row can't be copied from one table to the other unchanged.
struct SizeRow {
    double value;
    double n;
};

// PASS chapter 274, Example 1: Sp₁ 0.75, the normal approximation.
constexpr std::array<PowerRow, 5> pass_274_example_1 = {{
    {240, 0.7875, 0.16356, 0},
    {1200, 0.7875, 0.58663, 0},
    {2400, 0.7875, 0.8691, 0},
    {240, 0.825, 0.51943, 0},
    {720, 0.825, 0.93638, 0},
}};
// Doubling the difference from 0.0375 to 0.075 cuts the size from 2655 to 624, a little more than
// fourfold.
constexpr std::array<SizeRow, 2> pass_274_example_2 = {{{0.7875, 2655}, {0.825, 624}}};

// PASS chapter 275, Example 1: Se₁ 0.71, enumerated, with the realised size.
constexpr std::array<PowerRow, 6> pass_275_example_1 = {{
    {60, 0.781, 0.14899, 0.0512},
    {300, 0.781, 0.51535, 0.05037},
    {600, 0.781, 0.8077, 0.05009},
    {60, 0.8165, 0.28422, 0.04852},
    {240, 0.8165, 0.7879, 0.05},
    {600, 0.8165, 0.99197, 0.0502},
}};
// These sizes can be checked against the powers above: at 0.8165, 240 per group gives 0.7879 and
// 600 gives 0.99197, so 331 for 90% power falls between them.
constexpr std::array<SizeRow, 4> pass_275_example_2 = {{
    {0.781, 788},
    {0.8165, 331},
    {0.852, 175},
    {0.8875, 103},
}};

std::vector<Fixture> specificities() {
    std::vector<Fixture> out;
    // The size is the input here and the power the result. The published powers carry five
    // decimals, so 5e-6 is half a unit in the last one.
    for (const PowerRow& row : pass_274_example_1) {
        RawValues v = entries(0.75, row.value, 0.2, "normal");
        v.set("non_diseased_per_group", row.n);
        out.push_back(example::expecting(
            {"pass-274-example-1-nnd" + num(row.n) + "-sp" + format_num_en(row.value),
             std::string(pass_274),
             "Example 1: Sp₁ 0.75, Sp₂ " + num(row.value) + ", " + num(row.n) +
                 " non-diseased per group, pooled z by the normal approximation => power " +
                 num(row.power)},
            InferenceTarget::power, {}, std::move(v), "power", row.power, 5e-6));
    }
    // The direction is reversed: a power target goes in, no size is set, and the size found on the
    // non-diseased axis is compared with the table.
    for (const SizeRow& row : pass_274_example_2) {
        RawValues v = entries(0.75, row.value, 0.2, "normal");
        v.set("power_target", 0.9);
        out.push_back(example::sized(
            {"pass-274-example-2-sp" + format_num_en(row.value), std::string(pass_274),
             "Example 2: 90% power by the normal approximation => " + num(row.n) +
                 " non-diseased per group"},
            {}, std::move(v), row.n, "non_diseased_per_group"));
    }
    // A prevalence of 0.75 leaves a share of 0.25 non-diseased, which mirrors the 0.25 diseased in
    // the sensitivity version of this example, and both expect 24 per group. The enumeration has
    // to be chosen, since the normal approximation rounds up to 25 for the same proportions.
    RawValues machin = entries(0.27, 0.66, 0.75, "enumeration");
    machin.set("power_target", 0.8);
    out.push_back(example::sized(
        {"pass-274-example-3-machin-2009", "Machin et al. 2009, through PASS 274 Example 3",
         "Sp₁ 0.27, Sp₂ 0.66, 'prevalence' 0.75, two-sided 0.05, 80% power, enumerated => 24 "
         "non-diseased per group"},
        {}, std::move(machin), 24, "non_diseased_per_group"));
    return out;
}

// Each row of the first table yields two fixtures from the same inputs, one for the power and one
// for the realised size, so its six rows give twelve.
std::vector<Fixture> sensitivities() {
    std::vector<Fixture> out;
    for (const PowerRow& row : pass_275_example_1) {
        RawValues v = entries(0.71, row.value, 0.2, "enumeration");
        v.set("diseased_per_group", row.n);
        // Kept in a variable because both fixtures build on it; the second appends "-alpha" so
        // that the two ids stay distinct.
        const std::string id =
            "pass-275-example-1-nd" + num(row.n) + "-se" + format_num_en(row.value);
        // v is copied here, not moved, because the next fixture needs the same entries. The
        // title's screened count is the stratum over the prevalence, for example 60 / 0.2 = 300.
        out.push_back(
            example::expecting({id, std::string(pass_275),
                                "Example 1: Se₁ 0.71, Se₂ " + num(row.value) + ", " + num(row.n) +
                                    " diseased per group (20% of " + num(row.n / 0.2) +
                                    "), pooled z enumerated => power " + num(row.power)},
                               InferenceTarget::power, {}, v, "power", row.power, 5e-6));
        // The target is still the power at a given size; only the output looked up changes, to the
        // "actual_alpha" row. This is the last use of v, so it can be moved.
        out.push_back(example::expecting(
            {id + "-alpha", std::string(pass_275),
             "Example 1: the realised size at " + num(row.n) + " per group, " + num(row.realised)},
            InferenceTarget::power, {}, std::move(v), "actual_alpha", row.realised, 5e-6));
    }
    for (const SizeRow& row : pass_275_example_2) {
        RawValues v = entries(0.71, row.value, 0.2, "enumeration");
        v.set("power_target", 0.9);
        out.push_back(example::sized(
            {"pass-275-example-2-se" + format_num_en(row.value), std::string(pass_275),
             "Example 2: 90% power => " + num(row.n) + " diseased per group"},
            {}, std::move(v), row.n, "diseased_per_group"));
    }
    // At a prevalence of 0.25, 24 diseased per group means 24 / 0.25 = 96 screened per group.
    RawValues enumerated = entries(0.27, 0.66, 0.25, "enumeration");
    enumerated.set("power_target", 0.8);
    out.push_back(example::sized(
        {"pass-275-example-3-machin-2009",
         "Machin et al. 2009, pp. 166–167, through PASS 275 Example 3",
         "Se₁ 0.27, Se₂ 0.66, prevalence 0.25, two-sided 0.05, 80% power, enumerated => 24 "
         "diseased per group, 96 screened per group (Machin's formula gives 98 per group)"},
        {}, std::move(enumerated), 24, "diseased_per_group"));
    RawValues normal = entries(0.27, 0.66, 0.25, "normal");
    normal.set("power_target", 0.8);
    // The expected value is the book's 196 with a tolerance of 4. The stratum of 24.46 is rounded
    // up to 25, so each group screens 25 / 0.25 = 100 and both together 200, exactly 4 away. A
    // tighter tolerance would fail this example, although the rounding is intended.
    out.push_back(example::expecting(
        {"machin-2018-example-21.4-parallel-196", "Machin, Campbell, Tan & Tan 2018, Example 21.4",
         "Se_A 0.27, Se_B 0.66, prevalence 0.25, two-sided 5%, 80% power by equation 21.16 => his "
         "195.70, 196 screened in all; this engine rounds the stratum first (24.46 → 25 per "
         "group) and screens 200"},
        InferenceTarget::sample_size, {}, std::move(normal), "participants_screened", 196, 4));
    return out;
}

}  // namespace

// The measure must pick the matching list, because each list sets or expects a size on its own
// stratum axis, and the schema declares just the one axis that belongs to the measure.
std::vector<Fixture> TwoIndependent::fixtures() const {
    return measure_ == Measure::sensitivity ? sensitivities() : specificities();
}

}  // namespace sorvelt::diagnostic
