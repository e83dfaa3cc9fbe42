// The published worked examples of "means-two-sample-pooled": sizes,
// assurances and interval half-widths printed in the sources below, each run
// as a full computation by the catalogue's validation.

#include <array>
#include <cmath>
#include <utility>

#include "methods/means/fdr_examples.hpp"
#include "methods/means/published_example.hpp"
#include "methods/means/two_sample_pooled/two_sample_pooled.hpp"
#include "methods/shared/built_modifiers.hpp"
#include "methods/shared/priors.hpp"

namespace sorvelt::means {
namespace {

using example::append;
using example::assured;
using example::choose;
using example::num;
using example::precise;
using example::sized;

// Builds the list of known answers that the pooled t method is checked against, each record
// pairing raw inputs with a printed size, assurance or half-width and the modifiers it needs. Four
// helpers append to one vector in turn: hand-written records first, then two tables expanded by
// loops, then the interval records. fixtures() takes that list, adds records from shared builders
// and filters the whole. Inputs are raw, so a parameter left unset falls to the method's own
// default. Expected sizes are control-arm counts, not totals.
RawValues frame_values(double difference, double sd, double margin, std::string_view frame) {
    RawValues v = RawValues()
                      .set("difference", difference)
                      .set("sd", sd)
                      .set("alpha", 0.025)
                      .set("power_target", 0.9)
                      .set("margin", margin);
    return choose(v, "frame", frame);
}

void add_fixed_records(std::vector<Fixture>& out) {
    const std::string ruda = "Ruda, Vodi, Vazu & Zodovazozo 2017, ";
    const std::string vezazez = "Vezazez 2004, Statist. Med. 23:1921-1986, ";

    // Neither alpha nor power_target is set, so this record also depends on the defaults being
    // 0.05 two-sided and 0.80. With sd/difference = 2 the normal formula gives 2·(1.960 +
    // 0.842)²·4 ≈ 62.8, hence 63, and the exact t test needs one more.
    out.push_back(sized({"ruda-table-3.2-equality",
                         ruda + "§3.2.4.1 with Table 3.2 (theta 0.50, alpha 2.5%, power 80%)",
                         "delta 0.05, sd 0.10, two-sided alpha 0.05, power 0.80 => 64 per arm by "
                         "exact t (Equation 3.11's normal approximation prints 63 on the same "
                         "page)"},
                        {}, RawValues().set("difference", 0.05).set("sd", 0.1), 64));
    // Alpha stays unset here too, but under non-inferiority the default 0.05 is spent on one side:
    // 2·(1.645 + 0.842)²·4 ≈ 49.5 rounds to 50, and exact t gives 51. With a true difference of 0,
    // the distance to be detected is the margin alone.
    RawValues ruda_ni = RawValues().set("difference", 0).set("sd", 0.1).set("margin", 0.05);
    out.push_back(sized({"ruda-table-3.2-noninferiority",
                         ruda + "§3.2.4.2 with Table 3.2 (theta 0.50, alpha 5%, power 80%)",
                         "delta 0, margin 0.05, sd 0.10, one-sided alpha 0.05, power 0.80 => 51 "
                         "per arm by exact t (Equation 3.12's normal approximation prints 50)"},
                        {"frame"}, choose(ruda_ni, "frame", "non_inferiority"), 51));

    // Shared by the equal and the 2:1 record, and const so that neither can change the other's
    // inputs.
    const RawValues hypertension =
        RawValues().set("difference", 8).set("sd", 40).set("alpha", 0.05).set("power_target", 0.9);
    out.push_back(sized({"vezazez-2.1.1-equality",
                         vezazez + "§2.1.1, pp. 1929-1930 (hypertension example, Table I)",
                         "d 8 mmHg, sd 40, two-sided alpha 0.05, power 0.90 => 527 per arm by "
                         "exact t; nQuery agrees, and the normal approximation on the same page "
                         "gives 526"},
                        {}, hypertension, 527));
    // The expected value is the control arm, with the treatment arm following as 2·395 = 790. The
    // clone keeps allocation_ratio out of the shared inputs, and "allocation" has to be listed
    // because the record sets that ratio.
    out.push_back(
        sized({"vezazez-2.1.1-allocation-2to1", vezazez + "§2.1.1, p. 1930 (unequal allocation)",
               "same design, 2:1 allocation => 395 control-arm participants (treatment "
               "arm 790); nQuery and PASS agree"},
              {"allocation"}, hypertension.clone().set("allocation_ratio", 2), 395));

    // The normal formula gives 2·(1.960 + 1.282)²·(40/10)² ≈ 336.2, so 337, one below the exact t
    // size.
    out.push_back(sized({"vezazez-4.1.1-noninferiority",
                         vezazez + "§4.1.1, pp. 1949-1950 (hypertension non-inferiority, Table V)",
                         "margin 10 mmHg, true difference 0, sd 40, one-sided alpha 0.025, power "
                         "0.90 => 338 per arm"},
                        {"frame"}, frame_values(0, 40, 10, "non_inferiority"), 338));
    // A positive difference is in the favourable direction and adds to the margin. The distance
    // becomes 10 + 2 = 12, which is why the size falls from 338 to 235; a sign error would leave 8
    // and raise it instead.
    out.push_back(sized({"vezazez-4.1.1-noninferiority-favourable",
                         vezazez + "§4.1.1, p. 1950 (favourable true difference)",
                         "margin 10, true difference +2 mmHg, sd 40, alpha 0.025, power 0.90 => "
                         "235 per arm"},
                        {"frame"}, frame_values(2, 40, 10, "non_inferiority"), 235));
    // At a true difference of 0 both one-sided tests are equally likely to fail, so β is split
    // between them: 2·(1.960 + 1.645)²·(50/10)² ≈ 649.7, close to the exact 651.
    out.push_back(sized({"vezazez-3.4.3-equivalence",
                         vezazez + "§3.4.3, pp. 1940-1942 (VAS pain equivalence, Table III)",
                         "margin 10 mm, true difference 0, sd 50, one-sided alpha 0.025, power "
                         "0.90 => 651 per arm by exact TOST (PASS and nQuery agree)"},
                        {"frame"}, frame_values(0, 50, 10, "equivalence"), 651));
    // The shift leaves 8 to the nearer limit and 12 to the farther one. Nearly all of β then falls
    // on the nearer side, so splitting it evenly, as the approximation does, overstates the size.
    out.push_back(sized({"vezazez-3.4.3-equivalence-shifted",
                         vezazez + "§3.4.3, pp. 1941-1942 (2 mm true difference)",
                         "margin 10, true difference 2 mm, sd 50, alpha 0.025, power 0.90 => 827 "
                         "per arm by exact TOST; Ruda's z_(β/2) approximation would give "
                         "~1016"},
                        {"frame"}, frame_values(2, 50, 10, "equivalence"), 827));

    // Both priors are short tables, so assurance is a finite weighted sum over 3 × 3 = 9 pairs of
    // δ and σ. With no integration rule to differ over, the tolerance can be as tight as the five
    // printed decimals.
    out.push_back(assured(
        {"pass-267-example-2-assurance", "PASS 2026 chapter 267, Example 2 (validation by hand)",
         "one-sided 0.025, 70 per arm, δ over {5, 7, 9} with {0.3, 0.4, 0.3}, "
         "σ over {12, 16, 20} with {0.2, 0.6, 0.2} => assurance 0.70207"},
        {"frame", "assurance"}, example::tabulated_priors_example(), 0.70207, 0.00001));

    RawValues normal_priors = RawValues()
                                  .set("difference", 10.2)
                                  .set("sd", 17.5)
                                  .set("participants_per_arm", 40)
                                  .set("alpha", 0.05);
    // The effect prior is left unbounded, while the SD prior is cut at 17.5 ± 4·3, that is 5.5 and
    // 29.5, which keeps every SD it covers positive. Both calls write into normal_priors, so they
    // must come before the records that use it.
    priors::normal(normal_priors, priors::Slot::effect(), std::nullopt, 10.2, 8);
    priors::normal(normal_priors, priors::Slot::nuisance_of('a', "sd"),
                   priors::Truncation{5.5, 29.5}, 17.5, 3);
    // The printed figure carries the error of a 50-point rule, hence a tolerance of 0.001 and not
    // the 0.00001 used for the tabulated priors.
    out.push_back(assured({"pass-267-example-1-assurance-n40", "PASS 2026 chapter 267, Example 1",
                           "two-sided 0.05, 40 per arm, δ ~ N(10.2, 8), σ ~ N(17.5, 3) on [5.5, "
                           "29.5] => assurance 0.63016 by PASS's 50-point rule"},
                          {"assurance"}, normal_priors, 0.63016, 0.001));
    // The clone carries both priors along, and set replaces the 40 per arm with 200.
    out.push_back(assured({"pass-267-example-1-assurance-n200", "PASS 2026 chapter 267, Example 1",
                           "the same priors at 200 per arm => assurance 0.84292"},
                          {"assurance"}, normal_priors.clone().set("participants_per_arm", 200),
                          0.84292, 0.001));

    // The point values are the means of the priors added below: 0.3·5 + 0.4·6 + 0.3·7 = 6 for the
    // difference and 0.2·12 + 0.6·16 + 0.2·20 = 16 for the SD.
    RawValues non_inferior = RawValues()
                                 .set("difference", 6)
                                 .set("sd", 16)
                                 .set("participants_per_arm", 70)
                                 .set("alpha", 0.025)
                                 .set("margin", 1);
    // The result is dropped because choose also writes the frame into its argument.
    choose(non_inferior, "frame", "non_inferiority");
    // Values and weights pair up by position, and the weights sum to 1.
    priors::table(non_inferior, "effect_prior", std::array{5.0, 6.0, 7.0},
                  std::array{0.3, 0.4, 0.3});
    example::tabulated_sd_prior(non_inferior);
    out.push_back(assured(
        {"pass-277-example-2-assurance", "PASS 2026 chapter 277, Example 2 (validation by hand)",
         "non-inferiority at a margin of 1, 0.025, 70 per arm, δ over {5, 6, 7} "
         "with {0.3, 0.4, 0.3}, σ over {12, 16, 20} with {0.2, 0.6, 0.2} => "
         "assurance 0.72315"},
        {"frame", "assurance"}, non_inferior, 0.72315, 0.00001));
}

// Vezazez 2004, Table IX: control-arm sizes for a two-sided 95% interval of
// half-width d standard deviations, allocation r:1 for r = 1 to 4.
struct HalfWidthRow {
    double d;
    // Indexed by allocation: n[0] is the size at 1:1 and n[3] at 4:1. add_table_ix turns the index
    // back into the ratio, so the column order matters.
    std::array<int, 4> n;
};
// Worked entry, d = 0.5 at 1:1: with 32 per arm there are 62 degrees of freedom and the half-width
// is 1.999·√(2/32) ≈ 0.4997, within the target, whereas 31 per arm gives about 0.508.
constexpr std::array<HalfWidthRow, 30> table_ix = {{
    {0.05, {3075, 2306, 2050, 1922}},
    {0.1, {770, 578, 513, 481}},
    {0.15, {343, 257, 229, 214}},
    {0.2, {194, 145, 129, 121}},
    {0.25, {125, 94, 83, 78}},
    {0.3, {87, 65, 58, 54}},
    {0.35, {64, 48, 43, 40}},
    {0.4, {50, 37, 33, 31}},
    {0.45, {40, 30, 26, 25}},
    {0.5, {32, 24, 22, 20}},
    {0.55, {27, 20, 18, 17}},
    {0.6, {23, 17, 15, 14}},
    {0.65, {20, 15, 13, 12}},
    {0.7, {17, 13, 12, 11}},
    {0.75, {15, 12, 10, 10}},
    {0.8, {14, 10, 9, 9}},
    {0.85, {12, 9, 8, 8}},
    {0.9, {11, 8, 7, 7}},
    {0.95, {10, 8, 7, 6}},
    {1, {9, 7, 6, 6}},
    {1.05, {9, 7, 6, 5}},
    {1.1, {8, 6, 5, 5}},
    {1.15, {8, 6, 5, 5}},
    {1.2, {7, 5, 5, 4}},
    {1.25, {7, 5, 4, 4}},
    {1.3, {6, 5, 4, 4}},
    {1.35, {6, 5, 4, 4}},
    {1.4, {6, 4, 4, 3}},
    {1.45, {6, 4, 4, 3}},
    {1.5, {5, 4, 3, 3}},
}};

// Expands the table into 30 × 4 = 120 records. The SD is set to 1, so a half-width in standard
// deviations can be passed on as it stands.
void add_table_ix(std::vector<Fixture>& out) {
    for (const HalfWidthRow& row : table_ix) {
        for (int i = 0; i < 4; ++i) {
            const double r = i + 1;
            const int n = row.n[i];
            RawValues v =
                RawValues().set("sd", 1).set("alpha", 0.05).set("half_width_target", row.d);
            std::vector<std::string> modifiers;
            // At 1:1 both the modifier and the ratio are left out, so that column tests the plain
            // design, where an absent ratio counts as 1. For r = 2 to 4 the two go in together,
            // since the ratio belongs to the modifier.
            if (std::fabs(r - 1) > 1e-12) modifiers.push_back("allocation");
            if (r > 1) v.set("allocation_ratio", r);
            // Half-width and ratio both go into the id, which keeps the 120 ids distinct.
            out.push_back(
                precise({"vezazez-2004-table-ix-d" + num(row.d) + "-r" + num(r),
                         "Vezazez 2004, Statist. Med. 23:1921-1986, Table IX (printed p. 1977)",
                         "two-sided 95% interval for a difference in means, half-width " +
                             num(row.d) + " SDs, allocation " + num(r) + ":1 => " +
                             std::to_string(n) + " in the control arm"},
                        std::move(modifiers), std::move(v), n));
        }
    }
}

// Machin, Campbell, Tan & Tan 2018, Table 9.5(b): total sizes N for a
// two-sided 90% and a 95% interval of total width L standard deviations.
struct TotalWidthRow {
    double width;
    // Both columns count the two groups together, unlike the control-arm sizes of the table above,
    // and hold even numbers throughout.
    int n90;
    int n95;
};
// The two tables meet where their designs coincide: total width 1 at 95% gives 64 in all, or 32 a
// group, the same as half-width 0.5 at 1:1 above.
constexpr std::array<TotalWidthRow, 30> table_9_5b = {{
    {0.05, 17318, 24588}, {0.1, 4332, 6150}, {0.15, 1926, 2736}, {0.2, 1086, 1540},
    {0.25, 696, 986},     {0.3, 484, 686},   {0.35, 356, 506},   {0.4, 274, 388},
    {0.45, 216, 306},     {0.5, 176, 250},   {0.55, 146, 206},   {0.6, 124, 174},
    {0.65, 106, 148},     {0.7, 92, 128},    {0.75, 80, 112},    {0.8, 70, 100},
    {0.85, 62, 88},       {0.9, 56, 80},     {0.95, 50, 72},     {1, 46, 64},
    {1.1, 38, 54},        {1.2, 34, 46},     {1.3, 28, 40},      {1.4, 26, 34},
    {1.5, 22, 30},        {1.6, 20, 28},     {1.7, 18, 24},      {1.8, 16, 22},
    {1.9, 16, 20},        {2, 14, 18},
}};

void add_table_9_5b(std::vector<Fixture>& out) {
    for (const TotalWidthRow& row : table_9_5b) {
        // Each row yields one record per confidence level, so 30 rows make 60 records.
        for (const auto& [confidence, total] : {std::pair{90, row.n90}, std::pair{95, row.n95}}) {
            const std::string c = std::to_string(confidence);
            // Three conversions take the table to the method's terms. Confidence 90 becomes alpha
            // 0.1, where the divisor 100.0 avoids an integer division that would give 0; the total
            // width is halved; and the total size is halved too, which is exact because the totals
            // are even.
            out.push_back(
                precise({"machin-2018-table-9.5b-l" + num(row.width) + "-conf" + c,
                         "Machin, Campbell, Tan & Tan 2018, Table 9.5(b) (printed p. 155)",
                         "two-sided " + c + "% interval of total width " + num(row.width) +
                             " SDs for a difference in means, equal groups => N = " +
                             std::to_string(total) + ", " + std::to_string(total / 2) + " a group"},
                        {},
                        RawValues()
                            .set("sd", 1)
                            .set("alpha", 1 - confidence / 100.0)
                            .set("half_width_target", row.width / 2),
                        total / 2));
        }
    }
}

void add_zar_intervals(std::vector<Fixture>& out) {
    // The square root of Zar's pooled variance 0.5193.
    constexpr double zar_sd = 0.7206247289678588;
    // With 18 per group there are 34 degrees of freedom and the half-width is 2.032·0.7206·√(2/18)
    // ≈ 0.488; 17 per group gives about 0.503, over the 0.5 allowed.
    out.push_back(precise(
        {"zar-1999-example-8.3", "Zar 1999 (4th ed.), Example 8.3 (printed p. 132)",
         "95% interval no wider than 1.0 (half-width 0.5), pooled variance 0.5193 => 18 "
         "from each population"},
        {}, RawValues().set("sd", zar_sd).set("alpha", 0.05).set("half_width_target", 0.5), 18));

    // 6 control and 7 treatment participants; the half-width reported beside
    // the power at that size.
    const auto interval = [](std::string id, std::string source, double sd, double expected,
                             double tolerance) {
        // The size is an input here, so the target is power and expect_key picks the half-width
        // out of the results. A ratio of 7/6 on 6 controls gives 7 treated and 6 + 7 − 2 = 11
        // degrees of freedom: 2.201·0.7206·√(1/6 + 1/7) ≈ 0.8824.
        return Fixture{.id = std::move(id),
                       .source = std::move(source),
                       .description = "6 and 7 participants, SD " + example::fixed(sd, 4) +
                                      ", two-sided 95% pooled t interval => half-width " +
                                      num(expected),
                       .target = InferenceTarget::power,
                       .modifiers = {"allocation"},
                       .values = RawValues()
                                     .set("sd", sd)
                                     .set("alpha", 0.05)
                                     .set("half_width_target", 0.5)
                                     .set("allocation_ratio", 7.0 / 6.0)
                                     .set("participants_per_arm", 6),
                       .expect_key = "half_width",
                       .expected = expected,
                       .tolerance = tolerance};
    };
    // Both records come from the same data; each tolerance is half a unit in the last printed
    // digit, 0.005 for 0.88 and 0.0005 for 0.882.
    out.push_back(interval("zar-1999-section-8.2-example-8.1",
                           "Zar 1999 (4th ed.), §8.2, Example 8.1's interval (printed p. 130)",
                           zar_sd, 0.88, 0.005));
    out.push_back(interval("pass-471-ex3-zar", "PASS chapter 471, Example 3 (printed p. 471-8)",
                           0.7206, 0.882, 0.0005));
}

}  // namespace

std::vector<Fixture> two_sample_pooled_examples() {
    std::vector<Fixture> out;
    // The exact count: 12 fixed records, 120 and 60 from the two tables, and 3 intervals. Adding a
    // record without changing this costs a reallocation, nothing more.
    out.reserve(195);
    add_fixed_records(out);
    add_table_ix(out);
    add_table_9_5b(out);
    add_zar_intervals(out);
    return out;
}

std::vector<Fixture> TwoSampleMeansPooled::fixtures() const {
    std::vector<Fixture> out = two_sample_pooled_examples();
    // The shared records are told which method and which size parameter to address.
    append(out, priors::ciarleglio_2016(id(), "participants_per_arm"));
    append(out, fdr_sources::pass_615_pooled());
    append(out, fdr_sources::zov_hwang_2007_pooled());
    // Filtering comes last so that it covers the appended records as well as this method's own.
    return examples::runnable(std::move(out));
}

}  // namespace sorvelt::means
