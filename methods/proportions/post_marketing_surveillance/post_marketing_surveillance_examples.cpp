// The published worked examples of "proportions-post-marketing-surveillance":
// the two examples of PASS chapter 132, Machin's Example 6.6 with its
// multiplicity variants, and Machin's Table 6.2, each solved for the cohort
// under the default one-sided test in the catalogue's validation.

#include <array>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/proportions/post_marketing_surveillance/post_marketing_surveillance.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::proportions {
namespace {

using engine::format_num_en;
using example::choose;

// The citation has no trailing separator, so add_pass appends ", Example 1 (p. 2)", while the
// Machin prefix below already ends in a comma and a space and its callers add the section straight
// after it.
const std::string pass =
    "PASS 2026 chapter 132, Tests for One Poisson Rate with Known Background Incidence "
    "(Post-Marketing Surveillance)";
const std::string machin = "Machin, Campbell, Tan & Tan 2018, ";

// Sets no tails, so the method's default test applies, and carries alpha exactly as given. Callers
// that want a corrected level either pass it here already divided or go through several.
RawValues cohort(double background, double excess, double alpha, double power) {
    return RawValues()
        .set("background_incidence", background)
        .set("additional_incidence", excess)
        .set("alpha", alpha)
        .set("power_target", power);
}

// k reactions monitored at once, each tested at α/k by Bonferroni's procedure.
RawValues several(int k, double background, double excess, double alpha) {
    // Power is fixed at 0.9 because the multiplicity examples here share it. Alpha goes in
    // undivided: the procedure and the number of tests are what lower it, so dividing it here as
    // well would correct twice.
    RawValues v = cohort(background, excess, alpha, 0.9);
    choose(v, "procedure", "bonferroni");
    v.values.insert_or_assign("tests", ParamValue::integer(k));
    return v;
}

// Holds what the examples have in common: each solves for the sample size and compares the
// participants axis. A tolerance of 0 asks for the printed number itself, while 1 allows for a
// source that rounds differently.
Fixture sized(example::Texts texts, std::vector<std::string> modifiers, RawValues values,
              double expected, double tolerance) {
    return example::expecting(std::move(texts), InferenceTarget::sample_size,
                              std::move(modifiers), std::move(values), "participants", expected,
                              tolerance);
}

// The three arrays are parallel: excesses[i] belongs with one[i] and five[i], so a new excess
// needs an entry in both size arrays at the same position.
void add_pass(std::vector<Fixture>& out) {
    constexpr std::array<double, 5> excesses = {0.001, 0.003, 0.005, 0.007, 0.009};
    constexpr std::array<int, 5> one = {35496, 4744, 1971, 1132, 758};
    constexpr std::array<int, 5> five = {49345, 6419, 2615, 1479, 978};
    // PASS rounds the size to the nearest whole number, this method rounds up.
    for (std::size_t i = 0; i < excesses.size(); ++i) {
        // The tolerance of 1 is needed at the first excess, 0.001, where PASS prints 35,496 and
        // the method returns 35,497. The excess is part of the id, which keeps the five fixtures
        // of this loop apart.
        out.push_back(sized(
            {"pass-132-example-1-d" + format_num_en(excesses[i]), pass + ", Example 1 (p. 2)",
             "Background incidence 0.003, additional incidence " + format_num_en(excesses[i]) +
                 ", one-sided alpha 0.025, power 0.90 => " + format_num_en(one[i]) +
                 " patients (PASS rounds to nearest here)"},
            {}, cohort(0.003, excesses[i], 0.025, 0.9), one[i], 1));
    }
    for (std::size_t i = 0; i < excesses.size(); ++i) {
        // Naming the multiplicity modifier means these five cannot run where it is not registered.
        // The overall 0.025 is what is entered; the 0.005 in the text is the level each of the
        // five tests ends up with.
        out.push_back(sized(
            {"pass-132-example-2-d" + format_num_en(excesses[i]), pass + ", Example 2 (p. 5)",
             "Example 1 with five adverse reactions monitored, each tested at 0.025/5 = 0.005 "
             "=> " +
                 format_num_en(five[i]) + " patients"},
            {"multiplicity"}, several(5, 0.003, excesses[i], 0.025), five[i], 1));
    }
}

void add_machin_example(std::vector<Fixture>& out) {
    const std::string source = machin + "§6.3, Example 6.6 (printed p. 101)";
    out.push_back(sized({"machin-example-6-6", source,
                         "Background 0.01, excess 0.005 (unacceptable at 1.5%), one-sided alpha "
                         "0.05, power 0.90 => 4,134 patients, as does Table 6.2"},
                        {}, cohort(0.01, 0.005, 0.05, 0.9), 4134, 0));
    // Two tests at an overall 0.05 leave 0.025 for each, so the answer has to equal that of a
    // single test entered at 0.025, which the method's own tests also pin at 4,984.
    out.push_back(sized({"machin-example-6-6-two-event-types", source,
                         "The same with cardiovascular events monitored as well: two event "
                         "types, each tested at 0.05/2 => 4,984 patients"},
                        {"multiplicity"}, several(2, 0.01, 0.005, 0.05), 4984, 0));
    // Entered without the modifier on purpose: Bonferroni with three tests would use the exact
    // 0.05/3 and give 5,469, which misses the printed 5,467 at a tolerance of 0.
    out.push_back(sized({"machin-example-6-6-three-event-types-at-his-alpha", source,
                         "Three event types: he sets alpha/3 = 0.0167 and prints 5,467; entered "
                         "as that alpha with one reaction. The exact third gives 5,469"},
                        {}, cohort(0.01, 0.005, 0.0167, 0.9), 5467, 0));
}

// Machin's Table 6.2 by power (outermost), background, then excess. The
// source prints the rows of (0.8, 0.0025), (0.8, 0.075), (0.9, 0.01) and
// (0.9, 0.1) quoted in the tests; the others are its Equation 6.8,
// ⌈(z(0.95)·√λ + z(γ)·√(λ + ε))² / ε²⌉, computed offline by
// tests/reference/make_machin_table_6_2.R, which reproduces those four. The
// cell of power 0.8, background 0.075 and excess 0.001 is empty in the table.
void add_machin_table(std::vector<Fixture>& out) {
    constexpr std::array<double, 2> powers = {0.8, 0.9};
    constexpr std::array<double, 8> backgrounds = {0.0025, 0.005, 0.0075, 0.01,
                                                   0.025,  0.05,  0.075,  0.1};
    constexpr std::array<double, 8> excesses = {0.001, 0.0025, 0.005, 0.01,
                                                0.025, 0.05,   0.075, 0.1};
    // Indexed as sizes[power][background][excess], in the order of the three arrays above, so
    // reordering one of them means reordering the table. For example sizes[1][3][2] is power 0.9,
    // background 0.01, excess 0.005: (1.6449·√0.01 + 1.2816·√0.015)² / 0.005² is about 4133.02,
    // which rounds up to 4134.
    constexpr std::array<std::array<std::array<int, 8>, 8>, 2> sizes = {{
        {{
            {17433, 3216, 963, 311, 79, 31, 18, 13},
            {32943, 5728, 1608, 482, 110, 40, 23, 16},
            {48419, 8217, 2239, 645, 139, 48, 27, 18},
            {63886, 10699, 2864, 804, 166, 55, 30, 20},
            {156644, 25555, 6589, 1744, 322, 97, 50, 32},
            {311214, 50291, 12778, 3295, 573, 161, 79, 49},
            {0, 75024, 18962, 4842, 822, 224, 108, 65},
            {620345, 99755, 25146, 6389, 1070, 287, 136, 81},
        }},
        {{
            {24984, 4782, 1494, 509, 140, 57, 35, 25},
            {46474, 8267, 2391, 747, 184, 70, 41, 29},
            {67914, 11717, 3266, 974, 224, 81, 47, 32},
            {89339, 15156, 4134, 1196, 262, 92, 52, 35},
            {217826, 35736, 9295, 2499, 479, 150, 79, 51},
            {431933, 70001, 17868, 4648, 827, 240, 120, 75},
            {646032, 104260, 26435, 6792, 1172, 327, 160, 98},
            {860130, 138517, 35001, 8934, 1516, 414, 199, 120},
        }},
    }};
    for (std::size_t g = 0; g < powers.size(); ++g) {
        for (std::size_t b = 0; b < backgrounds.size(); ++b) {
            for (std::size_t e = 0; e < excesses.size(); ++e) {
                const int n = sizes[g][b][e];
                // Zero marks the cell the source leaves empty, not a size of zero. Skipping it
                // leaves 127 fixtures out of 128 cells; without the skip a cohort of 0 would be
                // expected.
                if (n == 0) continue;
                const std::string power = format_num_en(powers[g]);
                const std::string background = format_num_en(backgrounds[b]);
                const std::string excess = format_num_en(excesses[e]);
                // A tolerance of 0 fits here because the table, like the method, rounds up. The id
                // spells out all three coordinates, and the tests look fixtures up by that text.
                out.push_back(sized(
                    {"machin-table-6-2-power" + power + "-background" + background + "-excess" +
                         excess,
                     machin + "Table 6.2 (printed p. 96 of the tables)",
                     "Background " + background + ", excess " + excess +
                         ", one-sided alpha 0.05, power " + power + " => " + format_num_en(n) +
                         " patients"},
                    {}, cohort(backgrounds[b], excesses[e], 0.05, powers[g]), n, 0));
            }
        }
    }
}

}  // namespace

// The order of the three calls fixes each fixture's position, which the tests rely on: 0 to 9 from
// PASS, 10 to 12 from Example 6.6, and the table from 13 on. The reserve matches the total, 10 + 3
// + 127 = 140.
std::vector<Fixture> PostMarketingSurveillance::fixtures() const {
    std::vector<Fixture> out;
    out.reserve(140);
    add_pass(out);
    add_machin_example(out);
    add_machin_table(out);
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::proportions
