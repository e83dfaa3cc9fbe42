// The published worked examples of "pharma-biosimilar-analytical": PASS
// chapter 685's three examples, Vezazez's table of equivalence sizes for
// standardised limits, and Wu and colleagues' Tier 1 table and text.

#include <array>
#include <string>

#include "core/i18n/format_num.hpp"
#include "methods/pharma/biosimilar_analytical/biosimilar_analytical.hpp"
#include "methods/shared/published_example.hpp"

namespace sorvelt::pharma {
namespace {

using biosimilar_analytical::size_axis;
using engine::format_num_en;
using example::expecting;

// Shared by the eight power rows of Example 1; Examples 2 and 3 name their own pages where they
// are added.
constexpr std::string_view pass_example_1 = "PASS 2026 chapter 685, Example 1 (p. 685-5)";

// PASS's examples on the attribute's own scale: EAC ±27, difference 2.25, σ 18.
RawValues pass_inputs(double difference, double eac, double sd) {
    // These figures are in the attribute's own units, so the absolute variant is selected for both
    // groups; the other inputs in this file are multiples of σR and select no variant. Neither the
    // lots nor the target power is set here, because that choice depends on what the caller solves
    // for.
    return RawValues()
        .set("difference", difference)
        .set("eac", eac)
        .set("sd_reference", sd)
        .set("reference_lots_per_test_lot", 1)
        .set("alpha", 0.025)
        .select_variant("difference", "absolute")
        .select_variant("eac", "absolute");
}

// Adds eight power checks and then one sample-size check on the same inputs, so both directions
// are tested against each other: 12 lots give 0.86299, short of 0.90, while 14 give 0.9235, and 14
// is the size expected for a 0.90 target.
void add_pass_example_1(std::vector<Fixture>& out) {
    struct Row {
        int lots;
        double power;
    };
    // Powers are held to five decimals, with a dropped trailing zero at 14 lots (0.9235 for
    // 0.92350). The tolerance below relies on that precision.
    constexpr std::array<Row, 8> rows = {{{6, 0.33611},
                                          {8, 0.58274},
                                          {10, 0.75798},
                                          {12, 0.86299},
                                          {14, 0.9235},
                                          {16, 0.95773},
                                          {18, 0.97685},
                                          {20, 0.98741}}};
    for (const Row& row : rows) {
        // The lot count goes into the fixture id as well as the text, which keeps the eight ids
        // distinct.
        const std::string n = std::to_string(row.lots);
        out.push_back(expecting({"pass-685-example-1-n" + n, std::string(pass_example_1),
                                 "EAC ±27, true difference 2.25, sigma 18, alpha 0.025, " + n +
                                     " lots each => power " + format_num_en(row.power)},
                                InferenceTarget::power, {},
                                pass_inputs(2.25, 27, 18).set(std::string(size_axis), row.lots),
                                "power", row.power, 5e-6));
    }
    out.push_back(expecting({"pass-685-example-2", "PASS 2026 chapter 685, Example 2 (p. 685-8)",
                             "EAC ±27, true difference 2.25, sigma 18, alpha 0.025, power 0.90 => "
                             "14 lots each (actual power 0.9235)"},
                            InferenceTarget::sample_size, {},
                            pass_inputs(2.25, 27, 18).set("power_target", 0.9),
                            std::string(size_axis), 14, 0));
}

// Vezazez's Table III: sizes per arm at a standardised limit L and a true
// difference of a share s of it, one-sided 0.025, 90% power.
void add_vezazez_table_iii(std::vector<Fixture>& out) {
    // The column headings: the position of a share here must match the position of its size in
    // every row below, since one index reads both.
    constexpr std::array<double, 5> shares = {0, 0.1, 0.15, 0.2, 0.25};
    // The limit is in units of the standard deviation, and sizes are whole numbers per arm, which
    // is why they can be compared exactly.
    struct Row {
        double limit;
        std::array<int, 5> sizes;
    };
    constexpr std::array<Row, 30> rows = {{
        {0.05, {10397, 11042, 11915, 13218, 14960}},
        {0.1, {2600, 2762, 2980, 3306, 3741}},
        {0.15, {1157, 1228, 1325, 1470, 1664}},
        {0.2, {651, 691, 746, 827, 936}},
        {0.25, {417, 443, 478, 530, 600}},
        {0.3, {290, 308, 332, 369, 417}},
        {0.35, {214, 227, 245, 271, 307}},
        {0.4, {164, 174, 188, 208, 235}},
        {0.45, {130, 138, 149, 165, 186}},
        {0.5, {105, 112, 121, 134, 151}},
        {0.55, {87, 93, 100, 111, 125}},
        {0.6, {74, 78, 84, 93, 105}},
        {0.65, {63, 67, 72, 80, 90}},
        {0.7, {55, 58, 62, 69, 78}},
        {0.75, {48, 51, 54, 60, 68}},
        {0.8, {42, 45, 48, 53, 60}},
        {0.85, {37, 40, 43, 47, 53}},
        {0.9, {34, 36, 38, 42, 48}},
        {0.95, {30, 32, 34, 38, 43}},
        {1, {27, 29, 31, 35, 39}},
        {1.05, {25, 27, 29, 31, 35}},
        {1.1, {23, 24, 26, 29, 32}},
        {1.15, {21, 22, 24, 26, 30}},
        {1.2, {20, 21, 22, 24, 27}},
        {1.25, {18, 19, 21, 23, 25}},
        {1.3, {17, 18, 19, 21, 24}},
        {1.35, {16, 17, 18, 20, 22}},
        {1.4, {15, 16, 17, 18, 21}},
        {1.45, {14, 15, 16, 17, 19}},
        {1.5, {13, 14, 15, 16, 18}},
    }};
    // Crosses 30 limits with 5 shares for 150 fixtures; the id carries both numbers because
    // neither is unique by itself.
    for (const Row& row : rows) {
        for (std::size_t j = 0; j < shares.size(); ++j) {
            // The share is a fraction in the calculation and a percentage in the texts: 0.15
            // appears as 15 in the id and the description.
            const double s = shares[j];
            const std::string limit = format_num_en(row.limit);
            const std::string share = format_num_en(100 * s);
            out.push_back(
                expecting({"vezazez-2004-table-iii-limit" + limit + "-share" + share,
                           "Vezazez 2004, Statist. Med. 23:1921-1986, Table III (p. 1941)",
                           "standardised limit " + limit + ", true difference " + share +
                               "% of it, one-sided alpha 0.025, power 0.90, equal allocation => " +
                               std::to_string(row.sizes[j]) + " per arm"},
                          InferenceTarget::sample_size, {},
                          RawValues()
                              .set("difference_multiple", row.limit * s)
                              .set("eac_multiple", row.limit)
                              .set("sd_reference", 1)
                              .set("reference_lots_per_test_lot", 1)
                              .set("alpha", 0.025)
                              .set("power_target", 0.9),
                          std::string(size_axis), row.sizes[j], 0));
        }
    }
}

// The same case as limit 0.1 and share 0 in the table above, 2600 per arm, but entered in absolute
// units: 10 over a sigma of 100 is 0.1. It thus checks that the two ways of entering the inputs
// lead to one size.
void add_pass_example_3(std::vector<Fixture>& out) {
    out.push_back(expecting(
        {"pass-685-example-3-no-difference",
         "PASS 2026 chapter 685, Example 3 (p. 685-10), restating Vezazez",
         "EAC ±10, true difference 0, sigma 100, alpha 0.025, power 0.90 => 2600 per group"},
        InferenceTarget::sample_size, {}, pass_inputs(0, 10, 100).set("power_target", 0.9),
        std::string(size_axis), 2600, 0));
}

// FDA's defaults: margin 1.5 σR, difference σR/8, one-sided 0.05.
RawValues tier_1(double reference_per_test) {
    // The difference of 0.125 is the 1/8 in σR/8. σR can be 1 because both the difference and the
    // criterion scale with it, which leaves the power unchanged. Callers add either the lots or a
    // target power.
    return RawValues()
        .set("difference_multiple", 0.125)
        .set("eac_multiple", 1.5)
        .set("sd_reference", 1)
        .set("reference_lots_per_test_lot", reference_per_test)
        .set("alpha", 0.05);
}

// Wu and colleagues' Table 1: test lots n_T for n_R = n_T + j reference lots.
void add_wu_2018(std::vector<Fixture>& out) {
    // One row per target power; the position in test_lots is j, the number of reference lots
    // beyond the test lots, from 0 to 5.
    struct Row {
        double power;
        std::array<int, 6> test_lots;
    };
    constexpr std::array<Row, 3> rows = {
        {{0.8, {9, 9, 8, 8, 7, 7}}, {0.85, {10, 10, 9, 9, 8, 8}}, {0.9, {11, 11, 10, 10, 10, 9}}}};
    for (const Row& row : rows) {
        const std::string percent = format_num_en(100 * row.power);
        for (int j = 0; j < 6; ++j) {
            // The printed answer has two uses: it is the expected size, and it enters the
            // allocation ratio. The table fixes a surplus of lots, whereas the method takes a
            // ratio, so the ratio must be rebuilt for each cell.
            const int n_test = row.test_lots[j];
            const std::string extra = std::to_string(j);
            out.push_back(expecting(
                {"wu-2018-table-1-power" + percent + "-k" + extra,
                 "Wu, Pan, Li et al. 2018, Table 1 (printed p. 7)",
                 "Tier 1: margin 1.5 σ_R, true difference σ_R/8, σ_T = σ_R, alpha 0.05, " +
                     percent + "% power, n_R = n_T + " + extra + " => n_T " +
                     std::to_string(n_test) + " (n_R " + std::to_string(n_test + j) + ")"},
                InferenceTarget::sample_size, {},
                tier_1(static_cast<double>(n_test + j) / n_test).set("power_target", row.power),
                std::string(size_axis), n_test, 0));
        }
    }
    // The source prints this power as a whole percentage, so the tolerance is half a point:
    // anything from 0.865 to 0.875 agrees. The inputs amount to 18 degrees of freedom.
    out.push_back(
        expecting({"wu-2018-p6-ten-lots-each", "Wu, Pan, Li et al. 2018, text (printed p. 6)",
                   "Tier 1: margin 1.5 σ_R, true difference σ_R/8, σ_T = σ_R, alpha "
                   "0.05, 10 test and 10 reference lots => power 87%"},
                  InferenceTarget::power, {}, tier_1(1).set(std::string(size_axis), 10), "power",
                  0.87, 0.005));
}

}  // namespace

std::vector<Fixture> biosimilar_analytical_examples() {
    std::vector<Fixture> out;
    // The total is 9 from the first call, 150 from the table, 1 from Example 3 and 19 from the
    // last call (3 × 6 cells plus the text's example). It only reserves room, so a stale number
    // costs a reallocation and changes no result, but it is worth updating when examples are
    // added.
    out.reserve(179);
    // The order of these four calls is the order of the returned list, so moving one changes the
    // sequence callers see.
    add_pass_example_1(out);
    add_vezazez_table_iii(out);
    add_pass_example_3(out);
    add_wu_2018(out);
    return out;
}

// Forwards to the free function, so the method and direct callers of that function get the same
// list, built anew on each call.
std::vector<Fixture> BiosimilarAnalytical::fixtures() const {
    return biosimilar_analytical_examples();
}

}  // namespace sorvelt::pharma
